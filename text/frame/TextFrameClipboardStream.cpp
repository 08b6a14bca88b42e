// The program's own clipboard form of frame text, "Text Object": the characters with the run
// and paragraph records that format them, and the two ways text comes in at the caret. Any
// program can put bytes under that name on the clipboard, so a stream is read whole and
// checked against its own text before the story changes; one that does not add up is refused
// with the archive's exception and the story stays as it was.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <new>
#include <utility>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/mfc/ArchiveException.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoTextPasteQuick.h"

namespace {

// The text's length prefix: one byte below 255, else 255 and a 16-bit length below 65534,
// else 255, 65535 and a 32-bit length. 65534 after 255 would announce 16-bit characters,
// which the stream never holds.
constexpr BYTE kClipWideLength = 0xFF;
constexpr WORD kClipLongLength = 0xFFFF;
constexpr WORD kClipUnicodeMark = 0xFFFE;

[[noreturn]] void ClipStreamRefuse(const CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

int ClipStreamCountEnds(const CString& text)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == CStory::kParagraphEnd)
            ++count;
    return count;
}

// Only tab and paragraph ends of the control characters live in a story.
BOOL ClipStreamIsStoryChar(char ch)
{
    const unsigned char byte = static_cast<unsigned char>(ch);
    return byte >= 0x20 || byte == '\t' || byte == static_cast<unsigned char>(CStory::kParagraphEnd);
}

template <typename Record>
void ClipStreamWriteRecords(CArchive& ar, const CPtrArray& records)
{
    ar.WriteCount(static_cast<DWORD>(records.GetSize()));
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        static_cast<const Record*>(records[i])->Write(ar);
}

// Reads a counted list of records, each checked by the caller's test; returns the sum of the
// amounts (characters or paragraphs) they claim.
template <typename Record, typename Amount>
ULONGLONG ClipStreamReadRecords(CArchive& ar, CPtrArray& records, Amount amountOf)
{
    const DWORD count = ar.ReadCount();
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * Record::kByteSize);
    ULONGLONG total = 0;
    for (DWORD i = 0; i < count; ++i) {
        Record* pRecord = new Record;
        records.Add(pRecord);
        pRecord->Read(ar);
        const LONG amount = amountOf(*pRecord);
        if (amount <= 0)
            ClipStreamRefuse(ar);
        total += static_cast<ULONGLONG>(amount);
    }
    return total;
}

// The records the text needs: runs covering every character, and paragraph records counting
// the paragraphs it touches (none for a piece of one paragraph without its end). A whole story
// ends with its paragraph end and is counted by its ends.
void ClipStreamCheckCounts(const CArchive& ar, const CTextSnapshot& snapshot, ULONGLONG characters,
                           ULONGLONG paragraphs, BOOL bWholeStory)
{
    const int length = snapshot.text.GetLength();
    if (characters != static_cast<ULONGLONG>(length))
        ClipStreamRefuse(ar);
    const int ends = ClipStreamCountEnds(snapshot.text);
    const BOOL endsParagraph = length > 0 && snapshot.text[length - 1] == CStory::kParagraphEnd;
    if (bWholeStory) {
        if (!endsParagraph || paragraphs != static_cast<ULONGLONG>(ends))
            ClipStreamRefuse(ar);
        return;
    }
    if (snapshot.paragraphs.GetSize() == 0) {
        if (ends != 0)
            ClipStreamRefuse(ar);
        return;
    }
    if (paragraphs != static_cast<ULONGLONG>(ends + (endsParagraph ? 0 : 1)))
        ClipStreamRefuse(ar);
}

}  // namespace

// ---- The stream's parts -----------------------------------------------------------------------

void CTextFrame::WriteTextObjectText(CArchive& ar, const CString& text)
{
    const DWORD length = static_cast<DWORD>(text.GetLength());
    if (length < kClipWideLength) {
        ar << static_cast<BYTE>(length);
    } else {
        ar << kClipWideLength;
        if (length < kClipUnicodeMark) {
            ar << static_cast<WORD>(length);
        } else {
            ar << kClipLongLength;
            ar << length;
        }
    }
    ar.Write(text.GetString(), length);
}

void CTextFrame::WriteTextObject(CArchive& ar, const CString& text, const CPtrArray& runs, const CPtrArray& paragraphs)
{
    WriteTextObjectText(ar, text);
    ClipStreamWriteRecords<CharFormat>(ar, runs);
    ClipStreamWriteRecords<ParaFormat>(ar, paragraphs);
}

CString CTextFrame::ReadTextObjectText(CArchive& ar)
{
    BYTE shortLength = 0;
    ar >> shortLength;
    DWORD length = shortLength;
    if (shortLength == kClipWideLength) {
        WORD wideLength = 0;
        ar >> wideLength;
        length = wideLength;
        if (wideLength == kClipUnicodeMark)
            ClipStreamRefuse(ar);
        if (wideLength == kClipLongLength)
            ar >> length;
    }
    ar.CheckAvailable(length);
    if (length > 0x7FFFFFFFu)
        ClipStreamRefuse(ar);
    CString text;
    if (length > 0) {
        LPSTR buffer = text.GetBufferSetLength(static_cast<int>(length));
        if (ar.Read(buffer, length) != length)
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    }
    for (int i = 0; i < text.GetLength(); ++i)
        if (!ClipStreamIsStoryChar(text[i]))
            ClipStreamRefuse(ar);
    return text;
}

void CTextFrame::ReadTextObject(CArchive& ar, CTextSnapshot& snapshot, BOOL bWholeStory)
{
    try {
        snapshot.text = ReadTextObjectText(ar);
        const ULONGLONG characters =
            ClipStreamReadRecords<CharFormat>(ar, snapshot.runs, [](const CharFormat& run) { return run.length; });
        const ULONGLONG paragraphs = ClipStreamReadRecords<ParaFormat>(
            ar, snapshot.paragraphs, [](const ParaFormat& para) { return para.paragraphCount; });
        ClipStreamCheckCounts(ar, snapshot, characters, paragraphs, bWholeStory);
    } catch (...) {
        snapshot.DeleteRecords();
        throw;
    }
}

// ---- Copy -------------------------------------------------------------------------------------

int CTextFrame::WriteSelection(CArchive& ar, int nFlag)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return TRUE;
    if (nFlag) {
        WriteTextObject(ar, pStory->text, pStory->runs, pStory->paragraphs);
        return TRUE;
    }
    // The counts go out as collection counts: 16 bits as they always were, and a marked 32-bit
    // count for a selection with more records than 16 bits hold.
    return WriteCopiedTextObject(ar, [this](CTextSnapshot& snapshot) { GetSelText(snapshot); });
}

BOOL CTextFrame::WriteCopiedTextObject(CArchive& ar, const std::function<void(CTextSnapshot&)>& copy)
{
    CTextSnapshot snapshot;
    try {
        copy(snapshot);
    } catch (const std::bad_alloc&) {
        snapshot.DeleteRecords();
        return FALSE;
    }
    try {
        WriteTextObject(ar, snapshot.text, snapshot.runs, snapshot.paragraphs);
    } catch (...) {
        snapshot.DeleteRecords();
        throw;
    }
    snapshot.DeleteRecords();
    return TRUE;
}

// ---- Paste ------------------------------------------------------------------------------------

CUndoTextPasteQuick* CTextFrame::RecordStoryForPaste(CObjectView* pView)
{
    CStory* pStory = GetStory();
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (!pStory || !pDoc)
        return nullptr;
    CUndoTextPasteQuick* pRecord = nullptr;
    try {
        pRecord = MakeUndoRecord<CUndoTextPasteQuick>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
        pRecord->m_nPosition = editState ? GetCaretCharIndex() : 0;
        pRecord->m_text = pStory->text;
        AppendRecordCopies<CharFormat>(pRecord->m_runs, pStory->runs);
        AppendRecordCopies<ParaFormat>(pRecord->m_paragraphs, pStory->paragraphs);
    } catch (const std::bad_alloc&) {
        delete pRecord;
        return nullptr;
    }
    return pRecord;
}

void CTextFrame::RestoreStoryFromRecord(CUndoTextPasteQuick& record)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return;
    pStory->Clear();
    pStory->text = std::move(record.m_text);
    MoveRecordArray(pStory->runs, record.m_runs);
    MoveRecordArray(pStory->paragraphs, record.m_paragraphs);
    FitCharArrays(*pStory);
}

void CTextFrame::FinishPaste(CObjectView* pView, int position, int length)
{
    CStory* pStory = GetStory();
    RefreshAfterEdit(pView);
    if (editState && pStory) {
        const int caret = std::max(0, std::min(position + length, pStory->GetTextLength() - 1));
        SetEmptySelectionAt(caret);
        SetCaretIndex(caret);
        editState->caretIndex = caret;
        RefreshTypingFormats();
        if (pView)
            CreateTextCaret(pView);
    }
    ReflowChainAfter(pView);
}

int CTextFrame::PasteNative(CObjectView* pView, CArchive& ar, int nFlag)
{
    CTextSnapshot snapshot;
    try {
        ReadTextObject(ar, snapshot, nFlag);
        if (snapshot.text.IsEmpty() || (!GetStory() && !MakeStoryForEdit(pView)) || !GetStory()) {
            snapshot.DeleteRecords();
            return TRUE;
        }
    } catch (const std::bad_alloc&) {
        snapshot.DeleteRecords();
        return FALSE;
    }
    CUndoTextPasteQuick* pRecord = RecordStoryForPaste(pView);
    if (!pRecord) {
        snapshot.DeleteRecords();
        return FALSE;
    }
    CStory& story = *GetStory();
    const int position = std::min<int>(pRecord->m_nPosition, story.GetTextLength() - 1);
    try {
        if (nFlag) {
            // The stream is the whole story: its records replace the story's, in their order.
            story.TakeContentFrom(snapshot);
            FitCharArrays(story);
        } else {
            InsertText(pView, snapshot, position);
        }
        story.MergeParagraphRecords(pView);
        pRecord->m_nLength = snapshot.text.GetLength();
        PushEditRecord(pView, pRecord);
    } catch (const std::bad_alloc&) {
        RestoreStoryFromRecord(*pRecord);
        delete pRecord;
        snapshot.DeleteRecords();
        return FALSE;
    }
    const int length = snapshot.text.GetLength();
    snapshot.DeleteRecords();
    FinishPaste(pView, nFlag ? 0 : position, nFlag ? 0 : length);
    return TRUE;
}

int CTextFrame::PasteText(CObjectView* pView, const CString& text)
{
    CString chars = text;
    chars.Remove('\n');
    const int length = chars.GetLength();
    try {
        if (length == 0 || (!GetStory() && !MakeStoryForEdit(pView)) || !GetStory())
            return TRUE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    CUndoTextPasteQuick* pRecord = RecordStoryForPaste(pView);
    if (!pRecord)
        return FALSE;
    CStory& story = *GetStory();
    const int position = std::min<int>(pRecord->m_nPosition, story.GetTextLength() - 1);
    try {
        // The text takes the format of the character after the caret and the paragraph format
        // of the caret's paragraph.
        InsertPlainChars(story, position, chars);
        pRecord->m_nLength = length;
        PushEditRecord(pView, pRecord);
    } catch (const std::bad_alloc&) {
        RestoreStoryFromRecord(*pRecord);
        delete pRecord;
        return FALSE;
    }
    FinishPaste(pView, position, length);
    return TRUE;
}

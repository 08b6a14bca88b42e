// The Edit menu's Select All, Copy and Paste while a block's text is edited, and a symbol from
// the symbol window. Copy offers the program's own "Text Object" stream, in the layout text
// frames write and read, and plain text in one clipboard item; Paste takes the stream when it is
// there and sound, else the plain text, which may come from any program. The stream is outside
// input: it is read whole and checked against its own text before the block changes.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/File.h"
#include "platform/mfc/SharedFile.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OleDataObject.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/View.h"
#include "platform/win/CodePage.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/RegisteredIds.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"
#include "text/frame/TextRangeEditor.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoTextPasteQuick.h"

namespace {

constexpr UINT kBlockClipBufferSize = 4096;
const char kBlockClipOutOfMemory[] = "Out Of Memory";
constexpr int kBlockPasteNothing = 0;
constexpr int kBlockPasteDone = 1;
constexpr int kBlockPasteOutOfMemory = 2;

UINT BlockClipTextObjectFormat()
{
    static const UINT format = RegisterClipboardFormat("Text Object");
    return format;
}

HWND BlockClipOwnerOf(CObjectView* pView)
{
    CWnd* pWnd = CObjectView::AsFrameworkView(pView);
    return pWnd ? pWnd->GetSafeHwnd() : nullptr;
}

// A moveable global block holding the units and a terminating zero unit.
template <typename Unit>
HGLOBAL BlockClipTextBlock(const std::basic_string<Unit>& units)
{
    const size_t size = (units.size() + 1) * sizeof(Unit);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    if (!block)
        return nullptr;
    std::memcpy(GlobalLock(block), units.c_str(), size);
    GlobalUnlock(block);
    return block;
}

template <typename Record>
void BlockClipWriteRecords(CArchive& ar, const CPtrArray& records)
{
    ar.WriteCount(static_cast<DWORD>(records.GetSize()));
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        static_cast<const Record*>(records[i])->Write(ar);
}

void BlockClipWriteSnapshot(CArchive& ar, const CString& text, const CPtrArray& runs, const CPtrArray& paragraphs)
{
    CTextFrame::WriteTextObjectText(ar, text);
    BlockClipWriteRecords<CharFormat>(ar, runs);
    BlockClipWriteRecords<ParaFormat>(ar, paragraphs);
}

// Only tab, paragraph ends and what prints live in a block's text.
BOOL BlockClipIsTextChar(UINT nChar)
{
    return nChar <= 0xFF && (nChar >= 0x20 || nChar == '\t' || nChar == '\r');
}

}  // namespace

// ---- Select All -----------------------------------------------------------------------------

void COTTextBlock::OnEditSelectAll(CObjectView* pView)
{
    if (!m_pTEP)
        return;
    CTextEditState& edit = *m_pTEP;
    const int length = m_strText.GetLength();
    edit.charMode = 1;
    edit.selectionStart = edit.anchorChar = 0;
    edit.selectionEnd = std::max(length - 1, 0);
    edit.currentChar = length;
    if (pView && length > 0)
        InvertRange(pView, edit.selectionStart, edit.selectionEnd);
    UpdateTextUI();
}

// ---- Copy -----------------------------------------------------------------------------------

void COTTextBlock::OnEditCopy(CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        return;
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, kBlockClipBufferSize);
    BOOL written = FALSE;
    {
        CArchive ar(&file, CArchive::store, kBlockClipBufferSize);
        if (CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument)
            ar.m_pDocument = pDoc;
        written = WriteSelection(ar, FALSE);
        ar.Close();
    }
    if (!written) {
        AfxMessageBox(kBlockClipOutOfMemory, MB_OK);
        return;
    }
    auto* pSource = new COleDataSource;
    try {
        pSource->CacheGlobalData(static_cast<CLIPFORMAT>(BlockClipTextObjectFormat()), file.Detach());
        pSource->SetClipboard();   // the clipboard owns the source from here on
    } catch (...) {
        delete pSource;
        throw;
    }
    CopyPlainText(pView);
}

void COTTextBlock::CopyPlainText(CObjectView* pView)
{
    if (!m_pTEP)
        return;
    // The same characters the native copy carries: the selection start to its end inclusive.
    const int length = m_strText.GetLength();
    const int first = std::max<int>(std::min(m_pTEP->selectionStart, m_pTEP->selectionEnd), 0);
    const int last = std::min<int>(std::max(m_pTEP->selectionStart, m_pTEP->selectionEnd), length - 1);
    if (!OpenClipboard(BlockClipOwnerOf(pView)))
        return;
    if (last < first) {
        CloseClipboard();
        return;
    }
    // Every paragraph end goes out as CR LF, the line end of plain text.
    std::string ansi;
    std::u16string wide;
    for (int i = first; i <= last; ++i) {
        const char ch = m_strText[i];
        ansi += ch;
        wide += AnsiToUnicode(static_cast<unsigned char>(ch));
        if (ch == CTextRangeEditor::kParagraphEnd) {
            ansi += '\n';
            wide += u'\n';
        }
    }
    if (HGLOBAL ansiBlock = BlockClipTextBlock(ansi)) {
        SetClipboardData(CF_TEXT, ansiBlock);
        if (HGLOBAL wideBlock = BlockClipTextBlock(wide))
            SetClipboardData(CF_UNICODETEXT, wideBlock);
    }
    CloseClipboard();
}

int COTTextBlock::WriteSelection(CArchive& ar, int nFlag)
{
    if (nFlag) {
        BlockClipWriteSnapshot(ar, m_strText, m_charRuns, m_paraFormats);
        return TRUE;
    }
    CTextSnapshot snapshot;
    try {
        GetSelText(snapshot);
    } catch (const std::bad_alloc&) {
        snapshot.DeleteRecords();
        return FALSE;
    }
    try {
        BlockClipWriteSnapshot(ar, snapshot.text, snapshot.runs, snapshot.paragraphs);
    } catch (...) {
        snapshot.DeleteRecords();
        throw;
    }
    snapshot.DeleteRecords();
    return TRUE;
}

// ---- Paste ----------------------------------------------------------------------------------

void COTTextBlock::OnEditPaste(CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        return;
    BOOL changed = FALSE;
    if (m_pTEP && (m_pTEP->charMode == 0 || m_pTEP->anchorChar != m_pTEP->currentChar)) {
        const CString before = m_strText;
        OnEditClear(pView);
        changed = m_strText != before;
    }
    int result = PasteTextObjectFromClipboard(pView);
    if (result == kBlockPasteNothing)
        result = PastePlainTextFromClipboard(pView);
    if (result == kBlockPasteOutOfMemory)
        AfxMessageBox(kBlockClipOutOfMemory, MB_OK);
    // Nothing on the clipboard to paste leaves the document as it was.
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (pDoc && (changed || result == kBlockPasteDone))
        pDoc->SetModifiedFlag(TRUE);
}

int COTTextBlock::PasteTextObjectFromClipboard(CObjectView* pView)
{
    COleDataObject data;
    const CLIPFORMAT format = static_cast<CLIPFORMAT>(BlockClipTextObjectFormat());
    if (!data.AttachClipboard() || !data.IsDataAvailable(format))
        return kBlockPasteNothing;
    std::unique_ptr<CFile> pFile(data.GetFileData(format));
    if (!pFile)
        return kBlockPasteNothing;
    const CString before = m_strText;
    try {
        CArchive ar(pFile.get(), CArchive::load | CArchive::bNoFlushOnDelete, kBlockClipBufferSize);
        if (CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument)
            ar.m_pDocument = pDoc;
        BOOL pasted = FALSE;
        try {
            pasted = PasteNative(pView, ar, FALSE);
        } catch (...) {
            ar.Abort();
            throw;
        }
        ar.Close();
        if (!pasted)
            return kBlockPasteOutOfMemory;
    } catch (CException* e) {
        // Another program's bytes under the program's name: what does not add up is refused and
        // the plain text beside it is pasted instead.
        e->Delete();
        return kBlockPasteNothing;
    } catch (const std::bad_alloc&) {
        return kBlockPasteOutOfMemory;
    }
    return m_strText != before ? kBlockPasteDone : kBlockPasteNothing;
}

int COTTextBlock::PastePlainTextFromClipboard(CObjectView* pView)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) && !IsClipboardFormatAvailable(CF_TEXT))
        return kBlockPasteNothing;
    if (!OpenClipboard(BlockClipOwnerOf(pView)))
        return kBlockPasteNothing;
    // The Unicode form when there is one: it tells which characters code page 1252 lacks.
    CString text;
    int replaced = 0;
    if (HANDLE unicode = GetClipboardData(CF_UNICODETEXT)) {
        const size_t units = GlobalSize(unicode) / sizeof(WCHAR);
        const WCHAR* pText = static_cast<const WCHAR*>(GlobalLock(unicode));
        text = ClipboardUnicodeToAnsi(pText, static_cast<int>(units), &replaced);
        GlobalUnlock(unicode);
    } else if (HANDLE ansi = GetClipboardData(CF_TEXT)) {
        const size_t size = GlobalSize(ansi);
        const char* pText = static_cast<const char*>(GlobalLock(ansi));
        text = CString(pText, static_cast<int>(strnlen(pText, size)));
        GlobalUnlock(ansi);
    }
    CloseClipboard();
    if (replaced > 0 && pView) {
        char message[160];
        std::snprintf(message, sizeof message,
                      replaced == 1 ? "%d pasted character has no place in the text's character set and became \"?\"."
                                    : "%d pasted characters have no place in the text's character set and became \"?\".",
                      replaced);
        pView->ShowStatusMessage(message);
    }
    const CString before = m_strText;
    if (!PasteText(pView, text))
        return kBlockPasteOutOfMemory;
    return m_strText != before ? kBlockPasteDone : kBlockPasteNothing;
}

int COTTextBlock::PasteNative(CObjectView* pView, CArchive& ar, int nFlag)
{
    CTextSnapshot snapshot;
    try {
        CTextFrame::ReadTextObject(ar, snapshot, nFlag);
    } catch (const std::bad_alloc&) {
        snapshot.DeleteRecords();
        return FALSE;
    }
    if (snapshot.text.IsEmpty()) {
        snapshot.DeleteRecords();
        return TRUE;
    }
    if (m_strText.IsEmpty() || m_charRuns.GetSize() == 0 || m_paraFormats.GetSize() == 0)
        ClearText(nullptr);
    CUndoTextState* pRecord = RecordWholeText(pView, CUndoTextPasteQuick::kAction);
    if (!pRecord) {
        snapshot.DeleteRecords();
        return FALSE;
    }
    const int position = nFlag ? 0 : pRecord->m_nPosition;
    const int length = snapshot.text.GetLength();
    try {
        if (nFlag)
            SetTextFrom(snapshot);   // the stream is a whole text: its records replace the block's
        else
            InsertText(pView, snapshot, position);
        PushTextRecord(pView, pRecord);
    } catch (const std::bad_alloc&) {
        RestoreTextFrom(*pRecord);
        delete pRecord;
        snapshot.DeleteRecords();
        return FALSE;
    }
    snapshot.DeleteRecords();
    RefreshAfterTextEdit(pView);
    PlaceEditCaret(pView, nFlag ? 0 : position + length);
    return TRUE;
}

int COTTextBlock::PasteText(CObjectView* pView, const CString& text)
{
    CString chars = text;
    chars.Remove('\n');
    if (chars.IsEmpty())
        return TRUE;
    if (m_strText.IsEmpty() || m_charRuns.GetSize() == 0 || m_paraFormats.GetSize() == 0)
        ClearText(nullptr);
    CUndoTextState* pRecord = RecordWholeText(pView, CUndoTextPasteQuick::kAction);
    if (!pRecord)
        return FALSE;
    const int position = pRecord->m_nPosition;
    const int length = chars.GetLength();
    try {
        // The text takes the format of the run holding the caret and of the caret's paragraph.
        RangeEditor().InsertInPlace(position, chars);
        if (position <= m_charExtra.GetSize())
            m_charExtra.InsertAt(position, 0, length);
        if (position <= m_charPos.GetSize())
            m_charPos.InsertAt(position, CPoint(0, 0), length);
        FitTextCharArrays();
        PushTextRecord(pView, pRecord);
    } catch (const std::bad_alloc&) {
        RestoreTextFrom(*pRecord);
        delete pRecord;
        return FALSE;
    }
    RefreshAfterTextEdit(pView);
    PlaceEditCaret(pView, position + length);
    return TRUE;
}

// ---- A symbol -------------------------------------------------------------------------------

void COTTextBlock::InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName)
{
    InsertSymbol(pView, nChar, fontName, DEFAULT_CHARSET);
}

void COTTextBlock::InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR faceName, BYTE charSet)
{
    // A symbol is a character of the text: a control character would corrupt it.
    if (!BlockClipIsTextChar(nChar) || nChar == '\t') {
        if (pView)
            pView->Beep();
        return;
    }
    if (m_strText.IsEmpty() || m_charRuns.GetSize() == 0 || m_paraFormats.GetSize() == 0)
        ClearText(nullptr);
    CUndoTextState* pRecord = RecordWholeText(pView, CUndoTextPasteQuick::kAction);
    if (!pRecord)
        return;
    const int pos = pRecord->m_nPosition;
    const char ch = static_cast<char>(nChar);
    char face[sizeof(CharFormat::faceName)] = {};
    std::strncpy(face, faceName ? faceName : "", sizeof(face) - 1);
    try {
        CTextRangeEditor editor = RangeEditor();
        const int runIndex = std::min<int>(editor.SplitRunAt(pos), static_cast<int>(m_charRuns.GetSize()) - 1);
        CharFormat& run = *editor.GetRun(runIndex);
        if (std::strncmp(run.faceName, face, sizeof(face)) == 0) {
            ++run.length;
        } else {
            CharFormat* pSymbol = new CharFormat(run);
            pSymbol->length = 1;
            std::memcpy(pSymbol->faceName, face, sizeof(face));
            pSymbol->charSet = charSet;
            m_charRuns.InsertAt(runIndex, pSymbol);
        }
        if (ch == CTextRangeEditor::kParagraphEnd)
            ++editor.GetParagraph(editor.ParagraphRecordAt(pos, nullptr))->paragraphCount;
        m_strText.Insert(pos, ch);
        if (pos <= m_charExtra.GetSize())
            m_charExtra.InsertAt(pos, 0);
        if (pos <= m_charPos.GetSize())
            m_charPos.InsertAt(pos, CPoint(0, 0));
        FitTextCharArrays();
        PushTextRecord(pView, pRecord);
    } catch (const std::bad_alloc&) {
        RestoreTextFrom(*pRecord);
        delete pRecord;
        return;
    }
    if (CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument)
        pDoc->SetModifiedFlag(TRUE);
    RefreshAfterTextEdit(pView);
    PlaceEditCaret(pView, pos + 1);
}

// The Edit menu's Select All, Copy and Paste while a block's text is edited, and a symbol from
// the symbol window. Copy offers the program's own "Text Object" stream, in the layout text
// frames write and read, and plain text in one clipboard item; Paste takes the stream when it is
// there and sound, else the plain text, which may come from any program. The stream is outside
// input: it is read whole and checked against its own text before the block changes.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "text/frame/TextClipboardTransfer.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"
#include "text/frame/TextRangeEditor.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoTextPasteQuick.h"

namespace {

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
    if (pView)
        SetCharSelection(pView);
    UpdateTextUI();
}

// ---- Copy -----------------------------------------------------------------------------------

void COTTextBlock::OnEditCopy(CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        return;
    if (CTextClipboardTransfer::CopyTextObject(pView, m_pDocument,
                                               [this](CArchive& ar) { return WriteSelection(ar, FALSE); }))
        CopyPlainText(pView);
}

void COTTextBlock::CopyPlainText(CObjectView* pView)
{
    if (!m_pTEP)
        return;
    // The same characters the native copy carries: the selection start to its end inclusive.
    const int first = std::max<int>(std::min(m_pTEP->selectionStart, m_pTEP->selectionEnd), 0);
    const int last = std::min<int>(std::max(m_pTEP->selectionStart, m_pTEP->selectionEnd), m_strText.GetLength() - 1);
    CTextClipboardTransfer::PutPlainText(pView, m_strText.GetString() + first, last - first + 1);
}

int COTTextBlock::WriteSelection(CArchive& ar, int nFlag)
{
    if (nFlag) {
        CTextFrame::WriteTextObject(ar, m_strText, m_charRuns, m_paraFormats);
        return TRUE;
    }
    return CTextFrame::WriteCopiedTextObject(ar, [this](CTextSnapshot& snapshot) { GetSelText(snapshot); });
}

// ---- Paste ----------------------------------------------------------------------------------

void COTTextBlock::OnEditPaste(CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        return;
    BOOL changed = FALSE;
    if (HasSelection()) {
        const CString beforeClear = m_strText;
        OnEditClear(pView);
        RedrawSelection(pView);
        changed = m_strText != beforeClear;
    }
    const CString before = m_strText;
    const int result = CTextClipboardTransfer::Paste(
        pView, m_pDocument, [&](CArchive& ar) { return PasteNative(pView, ar, FALSE); },
        [&](const CString& text) { return PasteText(pView, text); }, [&]() { return m_strText != before; });
    // Nothing on the clipboard to paste leaves the document as it was.
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (pDoc && (changed || result == CTextClipboardTransfer::kPasteDone))
        pDoc->SetModifiedFlag(TRUE);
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
        // The split comes first: it may add the run the symbol goes beside.
        const int split = editor.SplitRunAt(pos);
        const int runIndex = std::min<int>(split, static_cast<int>(m_charRuns.GetSize()) - 1);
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

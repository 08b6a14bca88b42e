// The Edit menu's Select All, Copy and Paste while a frame's text is edited. Copy offers the
// program's own "Text Object" stream and plain text in one clipboard item; Paste takes the
// stream when it is there and sound, else the plain text, which may come from any program.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/TextClipboardTransfer.h"
#include "text/frame/TextEditState.h"

// ---- Select All -------------------------------------------------------------------------------

void CTextFrame::OnEditSelectAll(CObjectView* pView)
{
    if (!editState)
        return;
    CTextEditState& edit = *editState;
    edit.charMode = 1;
    edit.selectionStart = edit.anchorChar = firstChar;
    edit.selectionEnd = lastChar;
    edit.currentChar = lastChar + 1;
    SetCharSelection(pView);
    UpdateTextUI();
}

// ---- Copy -------------------------------------------------------------------------------------

void CTextFrame::OnEditCopy(CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool || !GetStory())
        return;
    if (!CTextClipboardTransfer::CopyTextObject(pView, m_pDocument,
                                                [this](CArchive& ar) { return WriteSelection(ar, FALSE); }))
        return;
    if (editState)
        CopyPlainText(pView);
}

void CTextFrame::CopyPlainText(CObjectView* pView)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState)
        return;
    const int first = std::max<int>(editState->selectionStart, 0);
    const int last = std::min<int>(editState->selectionEnd, pStory->GetTextLength() - 1);
    CTextClipboardTransfer::PutPlainText(pView, pStory->text.GetString() + first, last - first + 1);
}

// ---- Paste ------------------------------------------------------------------------------------

void CTextFrame::OnEditPaste(CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        return;
    CStory* pStory = GetStory();
    if (pStory && firstChar == pStory->GetTextLength()) {
        // A frame past the end of the text: the paste goes to the frame that shows the end.
        const int length = pStory->GetTextLength();
        if (CTextFrame* pEnd = MoveEditToFrame(pView, FindFrameHoldingEnd(*pStory), length - 1))
            if (pEnd != this)
                pEnd->OnEditPaste(pView);
        return;
    }
    BOOL changed = FALSE;
    if (editState && (editState->charMode == 0 || editState->anchorChar != editState->currentChar)) {
        const CString before = pStory ? pStory->text : CString();
        OnEditClear(pView);
        RedrawSelection(pView);
        changed = GetStory() && GetStory()->text != before;
    }
    const CString before = GetStory() ? GetStory()->text : CString();
    const int result = CTextClipboardTransfer::Paste(
        pView, m_pDocument, [&](CArchive& ar) { return PasteNative(pView, ar, FALSE); },
        [&](const CString& text) { return PasteText(pView, text); },
        [&]() { return GetStory() && GetStory()->text != before; });
    // Nothing on the clipboard to paste leaves the document as it was.
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (pDoc && (changed || result == CTextClipboardTransfer::kPasteDone))
        pDoc->SetModifiedFlag(TRUE);
}

// The caret of an edited frame: its line and column for a story index, its re-creation for the
// line's height, and what focus changes do to it.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

void CTextFrame::SetCaretIndex(int nIndex)
{
    const int lines = layout.GetLineCount();
    if (!editState || lines == 0)
        return;
    const CStory* pStory = GetStory();
    if (pStory && nIndex == pStory->GetTextLength()) {
        editState->caretColumn = 0;
        return;
    }
    if (HasFlowData()) {
        SetFlowCaretIndex(nIndex);
        return;
    }
    int start = firstChar;
    for (int n = 0; n < lines; ++n) {
        const int end = start + static_cast<int>(layout.lineCharCount[n]);
        if (end > nIndex) {
            editState->caretLine = n;
            editState->caretColumn = nIndex - start;
            return;
        }
        start = end;
    }
    if (nIndex == firstChar) {
        editState->caretLine = 0;
        editState->caretColumn = 0;
        return;
    }
    // Past the frame's lines: the caret stays at the end of its last line.
    const int last = lines - 1;
    editState->caretLine = last;
    editState->caretColumn = lastChar - (start - static_cast<int>(layout.lineCharCount[last]));
}

// A new caret of the caret line's height; the point it stands at.
CPoint CTextFrame::CreateLineCaret(CObjectView* pView)
{
    editState->caretHeight = ComputeCaretHeight(pView);
    CreateCaretOfHeight(pView, editState->caretHeight);
    CPoint caret;
    GetCaretPoint(caret, pView);
    return caret;
}

void CTextFrame::ShowCaretAt(CObjectView* pView, const CPoint& caret)
{
    pView->SetEditCaretPos(caret);
    pView->ShowEditCaret();
}

void CTextFrame::CreateTextCaret(CObjectView* pView)
{
    if (!editState)
        return;
    pView->HideEditCaret();
    if (editState->caretLine >= layout.GetLineCount())
        return;
    ShowCaretAt(pView, CreateLineCaret(pView));
}

void CTextFrame::OnSetFocus(CObjectView* pView)
{
    redrawMode = 2;
    pView->SetQuickTextUpdate(FALSE);
    if (!editState || layout.GetLineCount() == 0)
        return;
    ShowCaretAt(pView, CreateLineCaret(pView));
}

void CTextFrame::OnKillFocus(CObjectView* pView)
{
    pView->HideEditCaret();
    pView->DestroyEditCaret();
}

BOOL CTextFrame::IsEditingText(CObjectView* pView)
{
    // A frame without text is edited without an edit state: its first character makes the
    // story, so the view must hand it the keys while the Edit Text tool holds it.
    const BOOL bWaitsForText = storyId == 0 && CCurrentTool::Get() == CCurrentTool::kEditTextTool;
    if (!bWaitsForText && (!GetStory() || !editState))
        return FALSE;
    CPoint caret;
    GetCaretPoint(caret, pView);
    return pView->IsPointVisible(caret.x, caret.y, 0) ? TRUE : FALSE;
}

void CTextFrame::MoveCaretToPoint(CObjectView* pView)
{
    CPoint caret;
    GetCaretPoint(caret, pView);
    pView->HideEditCaret();
    pView->SetEditCaretPos(caret);
    pView->ShowEditCaret();
}

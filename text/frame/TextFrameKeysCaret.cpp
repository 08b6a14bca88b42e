// What the keys ask of edit mode and the chain: a story for a frame without one, editing moved
// into another frame, the caret kept in sight and the highlight taken away.
#include "text/frame/TextFrame.h"

#include "model/ObjectView.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"

BOOL CTextFrame::MakeStoryForEdit(CObjectView* pView)
{
    return CreateStoryAndEdit(pView);
}

CTextFrame* CTextFrame::MoveEditToFrame(CObjectView* pView, int nFrame, int nPosition)
{
    CStory* pStory = GetStory();
    if (!pStory || nFrame < 0 || nFrame >= pStory->GetFrameCount())
        return nullptr;
    StoryFrameEntry* pEntry = pStory->GetFrameEntry(nFrame);
    CTextFrame* pTarget = pEntry ? pEntry->frame : nullptr;
    if (!pTarget)
        return nullptr;
    if (EditLinkedFrameAt(pView, nFrame, nPosition) != nFrame)
        return nullptr;
    return pTarget->editState ? pTarget : nullptr;
}

void CTextFrame::ScrollCaretIntoSight(CObjectView* pView)
{
    if (!pView || !editState)
        return;
    CPoint point;
    GetCaretPoint(point, pView);
    if (!pView->IsPointVisible(point.x, point.y, 8)) {
        const int index = editState->caretIndex;
        EndTextEdit(pView);
        pView->ScrollCaretIntoView(this, point.x, point.y);
        BeginTextEditAt(pView, index, FALSE);
        if (!editState)
            return;
        GetCaretPoint(point, pView);
    }
    pView->SetEditCaretPos(point);
}

void CTextFrame::RestartEditAtCaret(CObjectView* pView, BOOL /*bScroll*/)
{
    if (!editState)
        return;
    const int index = editState->caretIndex;
    EndTextEdit(pView);
    if (pView)
        pView->ScrollRectIntoView(this);
    BeginTextEditAt(pView, index, FALSE);
}

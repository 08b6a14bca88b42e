// What the edit steps need of the frame's story creation, chain reflow and edit mode until
// those land: they do nothing yet.
#include "text/frame/TextFrame.h"

BOOL CTextFrame::MakeStoryForEdit(CObjectView* /*pView*/)
{
    return FALSE;
}

void CTextFrame::ScrollCaretIntoSight(CObjectView* /*pView*/) {}

void CTextFrame::ReflowStoryFrames(CObjectView* /*pView*/, int /*nFirst*/, int /*nLast*/) {}

CTextFrame* CTextFrame::MoveEditToFrame(CObjectView* /*pView*/, int /*nFrame*/, int /*nPosition*/)
{
    return nullptr;
}

void CTextFrame::CollapseHighlight(CObjectView* /*pView*/)
{
    if (!editState)
        return;
}

void CTextFrame::RestartEditAtCaret(CObjectView* /*pView*/, BOOL /*bScroll*/) {}

void CTextFrame::MoveCaretToPoint(CObjectView* /*pView*/) {}

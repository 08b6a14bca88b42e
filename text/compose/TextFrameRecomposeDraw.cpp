// The redraw after typing: the character that waited in the edit state goes into the story and
// the frame's text is composed and drawn again on the edit state's off-screen DC.
#include "text/frame/TextFrame.h"

#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

void CTextFrame::DrawFlowText(CDC* pDC, CObjectView* pView)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState)
        return;
    InsertPendingIntoStory(flowRegion == nullptr);
    DrawFrameAndText(pDC, pView);
    SetCaretIndex(editState->caretIndex);
}

// Stand-ins for the chain's reflow until the composition passes define it: the frames keep the
// lines they have and are only repainted.
#include "model/ObjectView.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

void CStory::ReflowFrames(CObjectView* pView, int first, int last)
{
    if (pView == nullptr)
        return;
    for (int i = first < 0 ? 0 : first; i <= last; ++i)
        if (StoryFrameEntry* pEntry = GetFrameEntry(i))
            if (pEntry->frame)
                pView->InvalidateObject(pEntry->frame);
}

void CStory::RecomposeAll(CObjectView* pView)
{
    ReflowFrames(pView, 0, GetFrameCount() - 1);
}

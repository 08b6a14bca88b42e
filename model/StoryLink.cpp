/*
 * Searches and empties lists of story links; the searches pass over entries that dynamic_cast
 * finds to be another type.
 */
#include "model/StoryLink.h"

CStoryLink* CStoryLink::Find(const CObList& links, const CTelvaObj* pFrame)
{
    for (POSITION pos = links.GetHeadPosition(); pos;) {
        CStoryLink* pLink = dynamic_cast<CStoryLink*>(links.GetNext(pos));
        if (pLink && pLink->frame == pFrame)
            return pLink;
    }
    return nullptr;
}

BOOL CStoryLink::ListNamesStory(const CObList& links, DWORD nStoryId)
{
    for (POSITION pos = links.GetHeadPosition(); pos;) {
        const CStoryLink* pLink = dynamic_cast<const CStoryLink*>(links.GetNext(pos));
        if (pLink && pLink->storyId == nStoryId)
            return TRUE;
    }
    return FALSE;
}

// The list must own its elements. Each is unlinked before its delete, so the list holds no
// dangling pointer.
void CStoryLink::DeleteAll(CObList& links)
{
    while (!links.IsEmpty())
        delete links.RemoveHead();
}

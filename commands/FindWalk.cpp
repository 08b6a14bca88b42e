/*
 * Collects the page's objects once in the constructor, then NextHolding moves m_next forward
 * through them, one hit per call. The ids in m_searchedStories, seeded with the starting frame's,
 * keep a story from being asked twice. The index never goes back, so a new search needs a new
 * walk.
 */
#include "commands/FindWalk.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "text/frame/TextFrame.h"

CFindWalk::CFindWalk(CTelvaDoc* pDoc, CTelvaObj* pStart)
{
    CObList objects;
    if (pDoc)
        pDoc->GetCurrentPageObjects(objects);
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        m_objects.push_back(static_cast<CTelvaObj*>(objects.GetNext(pos)));
    // An object not on the page (or none) leaves nothing to walk: the search does not jump.
    m_next = m_objects.size();
    // With A, B, C on the page and B as the start, m_next becomes 2 and the walk goes on at C.
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i] == pStart)
            m_next = i + 1;
    if (const LONG story = GetStoryKey(pStart))
        m_searchedStories.insert(story);
}

CTelvaObj* CFindWalk::NextHolding(LPCSTR text, BOOL bMatchCase)
{
    if (!text || text[0] == '\0')
        return nullptr;
    while (m_next < m_objects.size()) {
        CTelvaObj* pObj = m_objects[m_next++];
        if (pObj->m_bLocked || IsSearched(pObj))
            continue;
        // Marked before the test, so a story without the text is not asked again at its next
        // frame. A locked frame is skipped earlier and marks nothing.
        if (const LONG story = GetStoryKey(pObj))
            m_searchedStories.insert(story);
        if (pObj->ContainsFindText(text, bMatchCase))
            return pObj;
    }
    return nullptr;
}

int CFindWalk::GetSearchStart(CTelvaObj* pObj)
{
    const CTextFrame* pFrame = dynamic_cast<const CTextFrame*>(pObj);
    return pFrame ? static_cast<int>(pFrame->firstChar) : 0;
}

LONG CFindWalk::GetStoryKey(CTelvaObj* pObj)
{
    // The cast gives null for a null pointer too, so a missing start object gets key 0.
    const CTextFrame* pFrame = dynamic_cast<const CTextFrame*>(pObj);
    return pFrame ? pFrame->storyId : 0;
}

BOOL CFindWalk::IsSearched(CTelvaObj* pObj) const
{
    const LONG story = GetStoryKey(pObj);
    return story != 0 && m_searchedStories.count(story) != 0;
}

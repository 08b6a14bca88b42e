// The walk of Find and Replace across the current page: the objects after the one the search
// started in, in drawing order, each asked whether its text holds the search text. Each object
// is met once, and the frames of a story already searched (the one the walk started in among
// them) are passed over, since a frame's search runs on through the rest of its chain.
#pragma once

#include <set>
#include <vector>

#include "platform/win/WinTypes.h"

class CTelvaDoc;
class CTelvaObj;

class CFindWalk {
public:
    CFindWalk(CTelvaDoc* pDoc, CTelvaObj* pStart);

    // The next object whose text holds the text, or null at the end of the page.
    CTelvaObj* NextHolding(LPCSTR text, BOOL bMatchCase);
    // Where a search of the object's text starts: a frame's first character, else 0.
    static int GetSearchStart(CTelvaObj* pObj);

private:
    // The text frame's story id, 0 for any other object.
    static LONG GetStoryKey(CTelvaObj* pObj);
    BOOL IsSearched(CTelvaObj* pObj) const;

    std::vector<CTelvaObj*> m_objects;
    size_t m_next = 0;
    std::set<LONG> m_searchedStories;
};

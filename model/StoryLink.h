// The link a story frame leaves when it is taken out of the document (Delete, Delete Page): the
// story it belonged to, its place in the story's chain and the frame itself (not owned). The
// undo record that took the frame out keeps the links while the frame is out; the text classes
// make them and take them back.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaObj;

class CStoryLink : public CObject {
public:
    CStoryLink() = default;
    CStoryLink(const CStoryLink&) = delete;
    CStoryLink& operator=(const CStoryLink&) = delete;

    // The link the frame left in the list; null when there is none.
    static CStoryLink* Find(const CObList& links, const CTelvaObj* pFrame);
    // Some link of the list belongs to the story: its id must not go to a new story.
    static BOOL ListNamesStory(const CObList& links, DWORD nStoryId);
    // Deletes the listed links and empties the list.
    static void DeleteAll(CObList& links);

    DWORD storyId = 0;
    int frameIndex = 0;
    CTelvaObj* frame = nullptr;
};

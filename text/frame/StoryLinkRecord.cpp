/*
 * Frees a snapshot still held, its records first; TakeSnapshot clears the pointer so the
 * destructor skips one already taken.
 */
#include "text/frame/StoryLinkRecord.h"

#include "text/frame/TextSnapshot.h"

CStoryLinkRecord::~CStoryLinkRecord()
{
    if (snapshot) {
        snapshot->DeleteRecords();
        delete snapshot;
    }
}

CTextSnapshot* CStoryLinkRecord::TakeSnapshot()
{
    CTextSnapshot* pSnapshot = snapshot;
    snapshot = nullptr;
    return pSnapshot;
}

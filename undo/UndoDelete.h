// Edit > Delete: the deleted objects, out of the document while the record is in the undo array
// (the record owns them then) and back in it while the record is in the redo array.
#pragma once

#include "model/ObjectPlaces.h"
#include "model/UndoAction.h"

class CUndoDelete : public CUndoAction {
public:
    static constexpr WORD kAction = 14;

    CUndoDelete(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoDelete() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
    // The stories the deleted frames left keep their ids while the record can bring them back.
    BOOL NamesStory(DWORD nStoryId) const override;

    CObList m_storyLinks;    // the links the deleted story frames left, in deletion order
    CObList m_storyFrames;   // the deleted text frames that belonged to a story
    BOOL m_bInDocument;      // 0: the record owns m_objects; 1: the document does
    // Where the deleted objects lay, one per object of m_objects: Undo puts each back at its
    // old depth instead of on top. The deleting command fills it before it takes them out.
    ObjectPlaces m_places;

private:
    // Each object leaves the document and gives up its links; an object the document no
    // longer held is not the record's and is dropped from it.
    void TakeOutOfDocument(CTelvaDoc* pDoc, CObjectView* pView);
};

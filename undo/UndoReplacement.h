// The records of the commands that take one set of objects out of the document and put another
// in (Group, Ungroup, Combine, Break Apart): the objects on each side are kept themselves, never
// copied. Undo puts the replaced objects back at the depths they had and holds the new ones;
// Redo holds the replaced objects again and puts the same new ones back on top.
#pragma once

#include "model/ObjectPlaces.h"
#include "model/UndoAction.h"

class CUndoReplacement : public CUndoAction {
public:
    CUndoReplacement(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoReplacement() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    // The command fills these: the objects it replaced, in drawing order, with the places they
    // had, and the objects it made. The command's replaced objects start out held.
    CObList m_replaced;
    ObjectPlaces m_places;
    CObList m_made;
    CObList m_held;   // owned: exactly the objects of the record that are out of the document

protected:
    // What each command does besides, with the regroup list, once the swap is made.
    virtual void AfterUndo(CObjectView* pView);
    virtual void AfterRedo(CObjectView* pView);
};

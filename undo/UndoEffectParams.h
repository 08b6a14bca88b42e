// An effect applied or changed through its parameter block: with the new flag set the step added
// the effect and the block holds its parameters; otherwise it changed one that existed and the
// block holds what the effect had before. Undo and redo swap the block with the object's, which
// restores itself.
#pragma once

#include "model/TelvaObj.h"
#include "model/UndoAction.h"


template <class Params>
class CUndoEffectParams : public CUndoAction {
public:
    CUndoEffectParams(WORD nAction, int nPage, int bMaster, int nTool, CObList* pSelection)
        : CUndoAction(nAction, nPage, bMaster, nTool, pSelection)
    {
    }

    Params m_params;
    LONG m_bNew = 0;

protected:
    // The object the record was made for: the first of its objects.
    CTelvaObj* GetOwner() const
    {
        return m_objects.IsEmpty() ? nullptr : static_cast<CTelvaObj*>(m_objects.GetHead());
    }
    // The page, the selection, then the owner's own step.
    template <class Step>
    void Restore(CTelvaDoc* pDoc, CObjectView* pView, Step step)
    {
        ActivatePage(pDoc, pView);
        SelectList(pView, m_objects);
        if (CTelvaObj* pOwner = GetOwner())
            step(pOwner);
    }
};

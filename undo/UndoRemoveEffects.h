// Remove Effects on one object: the passive effects it detached, the objects a removed clip
// released onto the page, and which kinds were asked for. Until the record is undone it owns
// the detached effects; the released objects belong to the document meanwhile.
#pragma once

#include "model/UndoAction.h"

class CTelvaObj;

class CUndoRemoveEffects : public CUndoAction {
public:
    static constexpr WORD kAction = 88;
    static constexpr int kFlagCount = 7;

    CUndoRemoveEffects(WORD nAction, int nPage, int bMaster, int nTool, CObList* pSelection);
    ~CUndoRemoveEffects() override;   // deletes the effects still held

    // Undo gives the effects and the released objects back to the owner (its RestoreEffects);
    // Redo detaches the same kinds again into this record.
    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    // The record a redo refills: the owner's RemoveEffects fills it instead of pushing a new one.
    static CUndoRemoveEffects* GetRedoTarget() { return s_pRedoTarget; }

    CTelvaObj* m_pOwner = nullptr;   // not owned
    LONG m_flags[kFlagCount] = {};
    CObArray m_effects;              // the detached effects, owned while held, in detach order
    CObList m_released;              // the clipped objects put on the page

private:
    static CUndoRemoveEffects* s_pRedoTarget;
};

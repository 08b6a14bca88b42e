/*
 * Passes undo and redo on to the owner, which does the restoring and detaching. s_pRedoTarget
 * points to this record only while Redo's RemoveEffects call runs.
 */
#include "undo/UndoRemoveEffects.h"

#include "model/TelvaObj.h"

CUndoRemoveEffects* CUndoRemoveEffects::s_pRedoTarget = nullptr;

CUndoRemoveEffects::CUndoRemoveEffects(WORD nAction, int nPage, int bMaster, int nTool, CObList* pSelection)
    : CUndoAction(nAction, nPage, bMaster, nTool, pSelection)
{
}

CUndoRemoveEffects::~CUndoRemoveEffects()
{
    // Only effects are deleted; the objects in m_released are left alone.
    for (INT_PTR i = 0; i < m_effects.GetSize(); ++i)
        delete m_effects[i];
}

void CUndoRemoveEffects::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    if (m_pOwner)
        m_pOwner->RestoreEffects(pView, 0, m_pOwner, this);
}

void CUndoRemoveEffects::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    if (!m_pOwner)
        return;
    // The owner gets a copy, so m_flags stays intact whatever the call does with its array.
    LONG flags[kFlagCount];
    for (int i = 0; i < kFlagCount; ++i)
        flags[i] = m_flags[i];
    s_pRedoTarget = this;
    m_pOwner->RemoveEffects(pView, flags);
    s_pRedoTarget = nullptr;
}

/*
 * Detaches and reattaches one effect on the first live object, flipping m_bHeld with each move.
 */
#include "undo/UndoPerspectiveEffect.h"

#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"

CUndoPerspectiveEffect::CUndoPerspectiveEffect(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoPerspectiveEffect::~CUndoPerspectiveEffect()
{
    if (m_bHeld)
        delete m_pEffect;
}

void CUndoPerspectiveEffect::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    // On an early return the flag stays as it is, so ownership changes only when the effect moves.
    if (live.IsEmpty() || m_bHeld)
        return;
    static_cast<CTelvaObj*>(live.GetHead())->RemovePerspective(pView, m_nRemove, 0);
    m_bHeld = TRUE;
}

void CUndoPerspectiveEffect::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    if (live.IsEmpty() || !m_bHeld)
        return;
    static_cast<CTelvaObj*>(live.GetHead())->ReAddPerspective(pView, m_pEffect);
    // The pointer is kept for the next Undo; the flag alone stops the destructor from deleting the
    // effect.
    m_bHeld = FALSE;
}

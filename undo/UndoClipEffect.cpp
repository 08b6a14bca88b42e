/*
 * Keeps the clipping curve as the single entry of the made list inherited from the replacement
 * record.
 */
#include "undo/UndoClipEffect.h"

#include "model/TelvaObj.h"

CUndoClipEffect::CUndoClipEffect(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoReplacement(nAction, nPage, bMaster, nTool, pObjects)
{
}

CTelvaObj* CUndoClipEffect::GetClip() const
{
    return m_made.IsEmpty() ? nullptr : static_cast<CTelvaObj*>(m_made.GetHead());
}

void CUndoClipEffect::SetClip(CTelvaObj* pClip)
{
    // Emptying first keeps the list at one object at most; null leaves it empty.
    m_made.RemoveAll();
    if (pClip)
        m_made.AddTail(pClip);
}

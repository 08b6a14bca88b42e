/*
 * Swaps line-end styles between the record's objects and two parallel arrays, where index i in
 * both belongs to the i-th object. SaveLineEnds fills them before the command; each Undo applies
 * them and keeps what it replaced.
 */
#include "undo/UndoLineStyle.h"

#include "model/TelvaObj.h"

CUndoLineStyle::CUndoLineStyle(int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoFormatChange(kAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoLineStyle::SaveLineEnds()
{
    m_startEnds.RemoveAll();
    m_endEnds.RemoveAll();
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        int nStart = 0;
        int nEnd = 0;
        static_cast<CTelvaObj*>(m_objects.GetNext(pos))->GetArrows(&nStart, &nEnd);
        m_startEnds.Add(static_cast<UINT>(nStart));
        m_endEnds.Add(static_cast<UINT>(nEnd));
    }
}

void CUndoLineStyle::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    BeginChange(pDoc, pView);
    CUIntArray starts;
    CUIntArray ends;
    INT_PTR i = 0;
    for (POSITION pos = m_objects.GetHeadPosition(); pos; ++i) {
        auto* pObj = static_cast<CTelvaObj*>(m_objects.GetNext(pos));
        int nStart = 0;
        int nEnd = 0;
        // Read before SetArrows overwrites them. If the object has ends 2 and 5 and the record
        // holds 0 and 0, the object gets 0 and 0 and the record keeps 2 and 5.
        pObj->GetArrows(&nStart, &nEnd);
        starts.Add(static_cast<UINT>(nStart));
        ends.Add(static_cast<UINT>(nEnd));
        if (i < m_startEnds.GetSize() && i < m_endEnds.GetSize())
            pObj->SetArrows(static_cast<int>(m_startEnds[i]), static_cast<int>(m_endEnds[i]));
    }
    // Copied only after the loop, as the old values are still being read inside it.
    m_startEnds.Copy(starts);
    m_endEnds.Copy(ends);
    EndChange(pDoc, pView);
}

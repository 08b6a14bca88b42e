/*
 * Swaps the stored paper colour with the document's, so one routine works both ways.
 */
#include "model/UndoPaperColor.h"

#include "model/TelvaDoc.h"

CUndoPaperColor::CUndoPaperColor(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoPaperColor::Undo(CTelvaDoc* pDoc, CObjectView* /*pView*/)
{
    // Read before the set, which would otherwise lose it.
    const COLORREF present = pDoc->GetPaperColor();
    pDoc->SetPaperColor(m_crPaper);
    m_crPaper = present;
}

/*
 * Swaps the document's colour list with the recorded one and marks the document modified.
 */
#include "undo/UndoUserColors.h"

#include "model/TelvaDoc.h"

CUndoUserColors::CUndoUserColors(int nPage, int bMaster, int nTool, const CDWordArray& colours)
    : CUndoAction(kAction, nPage, bMaster, nTool, nullptr)
{
    m_colours.Copy(colours);
}

void CUndoUserColors::Undo(CTelvaDoc* pDoc, CObjectView* /*pView*/)
{
    CDWordArray present;
    // Copied first, as the next line overwrites the document's list.
    present.Copy(pDoc->m_userColors);
    pDoc->m_userColors.Copy(m_colours);
    m_colours.Copy(present);
    pDoc->SetModifiedFlag(TRUE);
}

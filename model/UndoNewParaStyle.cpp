/*
 * Adds and removes one paragraph style, after showing the record's page and selecting its objects.
 */
#include "model/UndoNewParaStyle.h"

#include "model/TelvaDoc.h"

CUndoNewParaStyle::CUndoNewParaStyle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoNewParaStyle::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    SelectList(pView, m_objects);
    pDoc->DeleteParagraphStyleByName(m_style.name);
}

void CUndoNewParaStyle::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    SelectList(pView, m_objects);
    // The list gets its own heap copy, so m_style stays in the record for later rounds.
    pDoc->m_paragraphStyles.Add(new ParagraphStyle(m_style));
}

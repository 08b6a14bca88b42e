/*
 * Replaces one version of a paragraph style by the other; Undo and Redo differ only in which
 * stored version they pass to Apply as the one to put in place.
 */
#include "model/UndoModifyParaStyle.h"

#include "model/TelvaDoc.h"

CUndoModifyParaStyle::CUndoModifyParaStyle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoModifyParaStyle::Apply(CTelvaDoc* pDoc, CObjectView* pView, ParagraphStyle& applied,
                                 ParagraphStyle& replaced)
{
    ActivatePage(pDoc, pView);
    SelectList(pView, m_objects);
    pDoc->ApplyParagraphStyleChange(&applied, &replaced);
    // The entry is looked up under the replaced name because it still carries that name if the
    // change renamed the style. Without such an entry the list stays as it is.
    if (ParagraphStyle* pEntry = pDoc->FindParagraphStyle(replaced.name))
        *pEntry = applied;
    pDoc->RefreshParagraphStyles();
}

void CUndoModifyParaStyle::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Apply(pDoc, pView, m_styleB, m_styleA);
}

void CUndoModifyParaStyle::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Apply(pDoc, pView, m_styleA, m_styleB);
}

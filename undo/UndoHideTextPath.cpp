/*
 * Toggles whether the path of a text on a path is shown. Undo acts only if the record's first
 * object is still in the document and offers CTextPathVisibility; Redo repeats the same call.
 */
#include "undo/UndoHideTextPath.h"

#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewUpdateHint.h"
#include "undo/TextPathVisibility.h"

CUndoHideTextPath::CUndoHideTextPath(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoHideTextPath::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    // A text on a path that left the document (a later command took it) is not the record's
    // to change.
    if (m_objects.IsEmpty() || !CUndoLiveObjects::IsInDocument(pDoc, m_objects.GetHead()))
        return;
    // Asked at run time because the list stores plain CObject pointers; an object without this
    // interface ends the call before the page or the views are touched.
    auto* pVisibility = dynamic_cast<CTextPathVisibility*>(m_objects.GetHead());
    if (!pVisibility)
        return;
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    // Being an inversion, this needs no saved state: a path hidden by the command is shown by Undo
    // and hidden again by Redo.
    pVisibility->InvertPathShown();
    Settle(pDoc, pView);
    if (pView) {
        CRect handles = pView->GetStoredSelectionRect();
        handles.NormalizeRect();
        pView->SetRotationCentre(handles.CenterPoint());
    }
    pDoc->SetModifiedFlag(TRUE);
}

void CUndoHideTextPath::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}

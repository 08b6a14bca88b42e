/*
 * Undo takes a finished curve out of the document into the record; Redo adds the same curve back,
 * selects it and makes a drawing tool current. m_pObject names the curve throughout, and m_pHeld
 * is non-null only while the record has to delete it.
 */
#include "undo/UndoCreateBezier.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoCreateBezier::CUndoCreateBezier(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_pObject(nullptr), m_pHeld(nullptr)
{
}

CUndoCreateBezier::~CUndoCreateBezier()
{
    // Null after a Redo, when the document owns the curve; deleting null does nothing.
    delete m_pHeld;
}

void CUndoCreateBezier::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    pView->ClearSelectionList();
    // The curve is held only if it was in the document and the removal took it out, so the record
    // never deletes one it did not take.
    if (CUndoLiveObjects::IsInDocument(pDoc, m_pObject)) {
        pDoc->Remove(m_pObject);
        if (!CUndoLiveObjects::IsInDocument(pDoc, m_pObject))
            m_pHeld = m_pObject;
    }
    const int nTool = CCurrentTool::Get();
    // Only the two curve tools give way to the select tool; any other current tool stays.
    if (nTool == CCurrentTool::kBezierTool || nTool == CCurrentTool::kPolygonTool) {
        pView->ForgetCurveInProgress();
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }
}

void CUndoCreateBezier::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    // A second Redo in a row finds nothing held, so the curve cannot enter the document twice.
    if (!m_pHeld)
        return;
    pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    m_pHeld->RecalcBounds();
    pView->InvalidateTrackerRect(m_pHeld->m_rcBounds);
    pDoc->Add(m_pHeld);
    // Cleared so that the destructor leaves the curve to the document; m_pObject still names it
    // for the selection below.
    m_pHeld = nullptr;
    // The tool that drew the curve comes back: a polygon is not taken on by the Bezier tool.
    CCurrentTool::Set(m_nTool == CCurrentTool::kPolygonTool ? CCurrentTool::kPolygonTool : CCurrentTool::kBezierTool);
    pView->ClearSelectionList();
    pView->AddToSelectionList(m_pObject);
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
}

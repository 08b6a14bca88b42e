/*
 * Moves one drawn object between the document and the record. m_pObject names it throughout, while
 * m_pHeld is set only while the record owns it: Undo sets it once the document has let go, Redo
 * clears it after handing the object back, and the destructor deletes what is still held.
 */
#include "undo/UndoCreate.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoCreate::CUndoCreate(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_pObject(nullptr), m_pHeld(nullptr)
{
}

CUndoCreate::~CUndoCreate()
{
    // The held object is deleted wherever it lies: one the record could not put back is still
    // the record's alone.
    delete m_pHeld;
}

void CUndoCreate::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    // Asked before the object is used: the pointer may name one that has left the document, and
    // only a live one is passed to the views.
    const BOOL bInDocument = CUndoLiveObjects::IsInDocument(pDoc, m_pObject);
    if (bInDocument)
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, m_pObject);
    const int nTool = CCurrentTool::Get();
    if (nTool != CCurrentTool::kSelectTool) {
        pView->EndCurrentTool();
        if (pView->IsTextEditing())
            pView->PrepareFirstSelected();
        // The tool is read again, so the change starts from whatever is current after the calls
        // above.
        CObjectView::ChangeToolOf(pView, CCurrentTool::Get(), CCurrentTool::kSelectTool);
    }
    pView->ClearSelectionList();
    // The record takes the object only from the document: one that left it some other way is
    // not the record's to delete.
    if (bInDocument) {
        pDoc->Remove(m_pObject);
        // Checked again after the removal: if the document kept the object, holding it here would
        // let the destructor delete it under the document.
        if (!CUndoLiveObjects::IsInDocument(pDoc, m_pObject))
            m_pHeld = m_pObject;
    }
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
}

void CUndoCreate::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    // With nothing held there is nothing to add, so a second Redo cannot insert the object twice.
    // An object out of range stays in m_pHeld and is freed with the record.
    if (!m_pHeld || !IsRectInRange(m_pHeld->m_rcBounds))
        return;
    pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    m_pHeld->RecalcBounds();
    pView->InvalidateTrackerRect(m_pHeld->m_rcBounds);
    if (CCurrentTool::Get() != CCurrentTool::kSelectTool) {
        pView->EndCurrentTool();
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }
    pDoc->Add(m_pHeld);
    // The document owns the object now; a pointer left here would let the destructor delete a live
    // object.
    m_pHeld = nullptr;
    pView->ClearSelectionList();
    pView->AddToSelectionList(m_pObject);
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
}
BOOL CUndoCreate::IsRectInRange(const CRect& rect)
{
    // The limits are inclusive: 28800 and -28800 pass, 28801 fails, and one edge outside rejects
    // the whole rectangle.
    constexpr LONG kLimit = 28800;
    auto inRange = [](LONG v) { return v >= -kLimit && v <= kLimit; };
    return inRange(rect.left) && inRange(rect.top) && inRange(rect.right) && inRange(rect.bottom);
}

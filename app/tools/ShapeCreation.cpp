#include "app/tools/ShapeCreation.h"

#include "app/tools/SelectTool.h"
#include "commands/TelvaView.h"
#include "app/tools/ViewTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"

namespace {

// The shapes' creation modes are these two bits.
constexpr UINT kFromCentre = 1;
constexpr UINT kEqualSides = 2;
// The view's drag mode of a handle drag.
constexpr int kCreationHandleDrag = 3;

}  // namespace

UINT CShapeCreation::ModeFromFlags(UINT nFlags)
{
    UINT mode = 0;
    if (nFlags & MK_CONTROL)
        mode |= kFromCentre;
    if (nFlags & MK_SHIFT)
        mode |= kEqualSides;
    return mode;
}

void CShapeCreation::ClearSelections(CTelvaView* pView)
{
    // One selected object first hears that a drawing tool takes over.
    pView->NotifyToolChanged();
    if (!pView->m_selection.IsEmpty()) {
        pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &pView->m_selection);
        pView->InvalidateTrackerRect(pView->m_rcSelection);
        pView->m_selection.RemoveAll();
        pView->UpdateWindow();
    }
    if (!pView->m_lockedList.IsEmpty()) {
        pView->InvalidateTrackerRect(pView->GetLockedRect());
        pView->m_lockedList.RemoveAll();
        pView->UpdateWindow();
    }
}

CPoint CShapeCreation::SnappedDocPoint(CTelvaView* pView, const CPoint& point)
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    if (pView->IsSnapToGridOn())
        pView->SnapToGrid(docPt);
    return docPt;
}

void CShapeCreation::BeginCreating(CTelvaView* pView, CTelvaObj* pObj, int nHandle, const CPoint& docPt)
{
    pView->GetDocument()->Add(pObj);
    pView->Select(pObj, FALSE);
    pView->m_bHandlesHidden = TRUE;
    pView->m_nDragMode = kCreationHandleDrag;
    pView->m_nDragHandle = nHandle;
    pView->m_ptDragAnchor = docPt;
}

void CShapeCreation::MoveCreating(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CSelectTool::Get()->OnMouseMove(pView, nFlags, point);
    ::SetCursor(pView->LoadStandardCursor(IDC_CROSS));
}

void CShapeCreation::RecordCreated(CTelvaView* pView, CTelvaObj* pObj)
{
    pView->InvalidateTrackerRect(pObj->m_rcBounds);
    pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pObj);
    pView->AddCreateUndo();
    pView->UpdateTransformPages();
}

void CShapeCreation::Discard(CTelvaView* pView, CTelvaObj* pObj)
{
    CRect area = pObj->m_rcBounds;
    area.NormalizeRect();
    area.InflateRect(kDiscardMargin, kDiscardMargin);
    pView->InvalidateTrackerRect(area);
    // Removing it takes it out of every view's selection too.
    pView->GetDocument()->Remove(pObj);
    pView->m_selection.RemoveAll();
    delete pObj;
}

CTelvaObj* CShapeCreation::StillCreated(CTelvaView* pView, CTelvaObj* pObj)
{
    // Compared as a pointer only: an object taken away may be gone already.
    return pObj && pView->m_bHandlesHidden && pView->m_selection.Find(pObj) ? pObj : nullptr;
}

void CShapeCreation::Cancel(CViewTool* pTool, CTelvaView* pView, CTelvaObj*& pNewObject)
{
    if (pView->HasCapture()) {
        if (pView->m_nTrackMode != 0)
            pView->SetCreateTrackDC(0);
        if (CTelvaObj* pObj = StillCreated(pView, pNewObject))
            Discard(pView, pObj);
        pView->m_bHandlesHidden = FALSE;
    }
    pNewObject = nullptr;
    pTool->CViewTool::OnCancel(pView);
}

BOOL CShapeCreation::IsLargeEnough(const CRect& bounds)
{
    return bounds.Width() > kLargestDiscardedSide && bounds.Height() > kLargestDiscardedSide;
}

CTelvaObj* CShapeCreation::PressFramedShape(CTelvaView* pView, UINT nFlags, const CPoint& point, MakeShape make)
{
    ClearSelections(pView);
    const CPoint docPt = SnappedDocPoint(pView, point);
    // The keys count at the press only: the shape keeps its mode for the whole drag.
    CTelvaObj* pObj = make(docPt, ModeFromFlags(nFlags));
    BeginCreating(pView, pObj, kBottomRightHandle, docPt);
    pView->m_rcTrack = pObj->m_rcBounds;
    return pObj;
}

BOOL CShapeCreation::ReleaseFramedShape(CTelvaView* pView, CTelvaObj* pObj, SetCorners setCorners)
{
    if (pView->m_nTrackMode != 0) {
        pView->SetSelectTrackDC(0);
        pObj->m_rcBounds.NormalizeRect();
        pView->m_rcSelection = pObj->m_rcBounds;
    }
    if (!IsLargeEnough(pObj->m_rcBounds)) {
        Discard(pView, pObj);
        return FALSE;
    }
    pView->m_bHandlesHidden = FALSE;
    pObj->m_rcBounds.NormalizeRect();
    setCorners(pObj);
    pObj->RecalcBounds();
    pView->m_rcSelection = pObj->m_rcBounds;
    RecordCreated(pView, pObj);
    return TRUE;
}

void CShapeCreation::EndFramedShape(CViewTool* pTool, CTelvaView* pView, CTelvaObj*& pNewObject, UINT nFlags,
                                    const CPoint& point, SetCorners setCorners)
{
    if (CTelvaObj* pObj = StillCreated(pView, pNewObject))
        ReleaseFramedShape(pView, pObj, setCorners);
    else if (pView->m_nTrackMode != 0)
        pView->SetSelectTrackDC(0);
    pNewObject = nullptr;
    pTool->CViewTool::OnLButtonUp(pView, nFlags, point);
    pView->m_bHandlesHidden = FALSE;
}

/*
 * Carries a new object from press to release for the tools that drag one out. A press empties both
 * selections, adds the object to the document, selects it and gives the tool a creation drag.
 * Moves are forwarded to the select tool, and the release or Esc ends the drag. No state is kept
 * here: what must last between mouse messages lives in the tool's interaction and in the view.
 */
#include "app/tools/ShapeCreation.h"

#include <memory>
#include <utility>

#include "app/tools/InteractiveTool.h"
#include "app/tools/SelectTool.h"
#include "app/tools/ShapeCreationDrag.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"

namespace {

// The shapes' creation modes are these two bits.
constexpr UINT kFromCentre = 1;
constexpr UINT kEqualSides = 2;

}  // namespace

// Other bits, such as the left button's, are dropped: left, Shift and Ctrl together (0x000D) give
// 3.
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
    if (!pView->GetSelection().IsEmpty()) {
        // The repaint requests come before the list is emptied, while the view still holds the
        // selection they describe; UpdateWindow then paints at once without it.
        pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
        pView->ClearSelectionList();
        pView->UpdateWindow();
    }
    if (!pView->GetLockedList().IsEmpty()) {
        pView->InvalidateTrackerRect(pView->GetLockedRect());
        pView->ClearLockedList();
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

CShapeCreationDrag& CShapeCreation::BeginCreating(CInteractiveTool* pTool, CTelvaView* pView, CTelvaObj* pObj,
                                                  int nHandle, const CPoint& docPt)
{
    pView->GetDocument()->Add(pObj);
    pView->Select(pObj, FALSE);
    auto pCreation = std::make_unique<CShapeCreationDrag>(pView, pObj, nHandle, docPt);
    // Taken before the move below, which leaves pCreation null. It stays valid only until the tool
    // ends or replaces its interaction.
    CShapeCreationDrag& creation = *pCreation;
    pTool->BeginInteraction(std::move(pCreation));
    return creation;
}

void CShapeCreation::MoveCreating(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    // The cross is set after this call so that it wins over any cursor the select tool sets.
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
    // Copied because the object is deleted below, and normalized before it grows: left 500 and
    // right 300 would otherwise inflate to 428 and 372, a narrower strip instead of 228 to 572.
    CRect area = pObj->m_rcBounds;
    area.NormalizeRect();
    area.InflateRect(kDiscardMargin, kDiscardMargin);
    pView->InvalidateTrackerRect(area);
    // Removing it takes it out of every view's selection too.
    pView->GetDocument()->Remove(pObj);
    pView->ClearSelectionList();
    // Last, once the document and the selection have let go of it; callers must not use pObj
    // afterwards.
    delete pObj;
}

CShapeCreationDrag* CShapeCreation::GetCreation(const CInteractiveTool* pTool, const CTelvaView* pView)
{
    CShapeCreationDrag* pCreation = pTool->GetInteractionAs<CShapeCreationDrag>();
    // A drag begun in another view counts as none.
    return pCreation && pCreation->IsFor(pView) ? pCreation : nullptr;
}

CTelvaObj* CShapeCreation::StillCreated(const CInteractiveTool* pTool, const CTelvaView* pView)
{
    const CShapeCreationDrag* pCreation = GetCreation(pTool, pView);
    return pCreation ? pCreation->GetStillCreated(pView) : nullptr;
}

void CShapeCreation::Cancel(CInteractiveTool* pTool, CTelvaView* pView)
{
    CShapeCreationDrag* pCreation = GetCreation(pTool, pView);
    if (pCreation && pView->HasCapture())
        pCreation->Cancel(pView);
    // Frees the drag even without the capture, so pCreation must not be used from here on.
    pTool->EndInteraction();
    // The qualified name skips virtual dispatch, so a tool's own OnCancel can call Cancel without
    // recursing.
    pTool->CViewTool::OnCancel(pView);
}

BOOL CShapeCreation::IsLargeEnough(const CRect& bounds)
{
    // Both sides must pass: 19 by 500 is discarded, 20 by 20 stays.
    return bounds.Width() > kLargestDiscardedSide && bounds.Height() > kLargestDiscardedSide;
}

void CShapeCreation::PressFramedShape(CInteractiveTool* pTool, CTelvaView* pView, UINT nFlags, const CPoint& point,
                                      MakeShape make)
{
    ClearSelections(pView);
    const CPoint docPt = SnappedDocPoint(pView, point);
    // The keys count at the press only: the shape keeps its mode for the whole drag.
    CTelvaObj* pObj = make(docPt, ModeFromFlags(nFlags));
    BeginCreating(pTool, pView, pObj, kBottomRightHandle, docPt).SetTrackRect(pObj->m_rcBounds);
}

BOOL CShapeCreation::ReleaseFramedShape(CTelvaView* pView, CShapeCreationDrag& creation, CTelvaObj* pObj,
                                        SetCorners setCorners)
{
    if (pView->GetTrackMode() != 0) {
        pView->SetSelectTrackDC(0);
        pObj->m_rcBounds.NormalizeRect();
        pView->SetStoredSelectionRect(pObj->m_rcBounds);
    }
    if (!IsLargeEnough(pObj->m_rcBounds)) {
        Discard(pView, pObj);
        return FALSE;
    }
    creation.SetHandlesHidden(FALSE);
    pObj->m_rcBounds.NormalizeRect();
    setCorners(pObj);
    // This may change the bounds, so the stored selection rectangle is taken again after it.
    pObj->RecalcBounds();
    pView->SetStoredSelectionRect(pObj->m_rcBounds);
    RecordCreated(pView, pObj);
    return TRUE;
}

void CShapeCreation::EndFramedShape(CInteractiveTool* pTool, CTelvaView* pView, UINT nFlags, const CPoint& point,
                                    SetCorners setCorners)
{
    // A non-null object implies a creation drag, so dereferencing GetCreation needs no further
    // check.
    if (CTelvaObj* pObj = StillCreated(pTool, pView))
        ReleaseFramedShape(pView, *GetCreation(pTool, pView), pObj, setCorners);
    else if (pView->GetTrackMode() != 0)
        pView->SetSelectTrackDC(0);
    // Only after the release, which still uses the drag through its reference.
    pTool->EndInteraction();
    pTool->CViewTool::OnLButtonUp(pView, nFlags, point);
}

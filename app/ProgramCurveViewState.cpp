/*
 * Maps the state that curve editing asks for onto fields of the view, so curves and the view's own
 * tools work on the same values. Nothing is stored here: with a view the field is read or written
 * directly, and without one most calls go to the base class. IsBuildingCurve() and
 * SetTrackerRect() have no such fallback.
 */
#include "app/ProgramCurveViewState.h"

#include "app/TelvaView.h"
#include "curves/DrawBezier.h"

namespace {

CProgramCurveViewState s_curveViewState;
const bool s_curveViewStateRegistered = (CCurveViewState::Register(&s_curveViewState), true);

}  // namespace

// Without a view (a curve edited on its own) the base class keeps the state.
int CProgramCurveViewState::GetNodeEditMode(CTelvaView* pView)
{
    // The qualified call names the base version outright; an unqualified one would re-enter this
    // override without end.
    return pView ? pView->m_nToolState : CCurveViewState::GetNodeEditMode(pView);
}

void CProgramCurveViewState::SetNodeEditMode(CTelvaView* pView, int nMode)
{
    if (pView)
        pView->m_nToolState = nMode;
    else
        CCurveViewState::SetNodeEditMode(pView, nMode);
}

BOOL CProgramCurveViewState::IsBuildingCurve(CTelvaView* pView)
{
    // The current tool is static, shared by all views, so it cannot tell which view is drawing.
    // The view's m_bHandlesHidden decides that: with the Bezier tool current and two views open,
    // only a view with the flag set answers TRUE. A null view gives FALSE.
    const int nTool = CTelvaView::GetCurrentTool();
    const BOOL bCurveTool = nTool == CDrawBezier::kBezierTool || nTool == CDrawBezier::kFreeformTool ||
                            nTool == CDrawBezier::kPolygonTool;
    return pView && bCurveTool && pView->m_bHandlesHidden;
}

int CProgramCurveViewState::GetHitCode(CTelvaView* pView)
{
    return pView ? pView->m_nDragHandle : CCurveViewState::GetHitCode(pView);
}

void CProgramCurveViewState::SetHitCode(CTelvaView* pView, int nCode)
{
    if (pView)
        pView->m_nDragHandle = nCode;
    else
        CCurveViewState::SetHitCode(pView, nCode);
}

BOOL CProgramCurveViewState::GetPressed(CTelvaView* pView)
{
    return pView ? pView->m_bHandleHit : CCurveViewState::GetPressed(pView);
}

void CProgramCurveViewState::SetPressed(CTelvaView* pView, BOOL bPressed)
{
    if (pView)
        pView->m_bHandleHit = bPressed;
    else
        CCurveViewState::SetPressed(pView, bPressed);
}

BOOL CProgramCurveViewState::GetNodeHit(CTelvaView* pView)
{
    return pView ? pView->m_bNodeOnPoint : CCurveViewState::GetNodeHit(pView);
}

void CProgramCurveViewState::SetNodeHit(CTelvaView* pView, BOOL bNodeHit)
{
    if (pView)
        pView->m_bNodeOnPoint = bNodeHit;
    else
        CCurveViewState::SetNodeHit(pView, bNodeHit);
}

CPoint CProgramCurveViewState::GetLastMousePoint(CTelvaView* pView)
{
    // CProgramShapeTrackServices::GetDragAnchor() hands out this same field, so a shape drag and a
    // curve drag in one view overwrite each other's point.
    return pView ? pView->m_ptDragAnchor : CCurveViewState::GetLastMousePoint(pView);
}

void CProgramCurveViewState::SetLastMousePoint(CTelvaView* pView, CPoint point)
{
    if (pView)
        pView->m_ptDragAnchor = point;
    else
        CCurveViewState::SetLastMousePoint(pView, point);
}

void CProgramCurveViewState::SetTrackerRect(CTelvaView* pView, const CRect& rect)
{
    // Without a view the rectangle is dropped, not passed to the base class as in the other
    // setters.
    if (pView)
        pView->m_rcSelection = rect;
}

int CProgramCurveViewState::GetNudgeStep(CTelvaView* pView)
{
    return pView ? pView->GetNudgeStep() : CCurveViewState::GetNudgeStep(pView);
}

BOOL CProgramCurveViewState::IsInPasteboard(CTelvaView* pView, int x, int y)
{
    return pView ? pView->IsInPasteboard(x, y) : CCurveViewState::IsInPasteboard(pView, x, y);
}

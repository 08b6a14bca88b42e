/*
 * Picks the place of each piece of editing state by the view pointer alone: a view keeps it in its
 * own tool state, drag handle and drag anchor, while a null view leads to one record shared by the
 * whole process. A value set with a view is therefore not seen by a call without one, so a drag
 * must pass the same pointer from press to release. The remaining calls query the view or convert
 * pixel lengths, with fixed fallbacks for null.
 */
#include "curves/CurveViewState.h"

#include "curves/DrawBezier.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"

namespace {

// The node-edit mode and drag of a curve edited without a view.
struct UnviewedDrag {
    // Zero is none of the kNodeMode values, so node marks stay off until a mode is set.
    int nMode = 0;
    int nHitCode = 0;
    BOOL bPressed = FALSE;
    BOOL bNodeHit = FALSE;
    CPoint lastPoint{0, 0};
};

UnviewedDrag& Unviewed()
{
    // Created at the first call and kept until the process ends; nothing here resets it, so one
    // drag's values remain until the next overwrites them.
    static UnviewedDrag drag;
    return drag;
}

}  // namespace

int CCurveViewState::GetNodeEditMode(CObjectView* pView)
{
    return pView ? pView->GetToolState() : Unviewed().nMode;
}

void CCurveViewState::SetNodeEditMode(CObjectView* pView, int nMode)
{
    if (pView)
        pView->SetToolState(nMode);
    else
        Unviewed().nMode = nMode;
}

int CCurveViewState::GetHitCode(CObjectView* pView)
{
    return pView ? pView->GetDragHandle() : Unviewed().nHitCode;
}

void CCurveViewState::SetHitCode(CObjectView* pView, int nCode)
{
    if (pView)
        pView->SetDragHandle(nCode);
    else
        Unviewed().nHitCode = nCode;
}

BOOL CCurveViewState::GetPressed(CObjectView* pView)
{
    return pView ? pView->IsHandleHit() : Unviewed().bPressed;
}

void CCurveViewState::SetPressed(CObjectView* pView, BOOL bPressed)
{
    if (pView)
        pView->SetHandleHit(bPressed);
    else
        Unviewed().bPressed = bPressed;
}

BOOL CCurveViewState::GetNodeHit(CObjectView* pView)
{
    return pView ? pView->IsNodeOnPoint() : Unviewed().bNodeHit;
}

void CCurveViewState::SetNodeHit(CObjectView* pView, BOOL bNodeHit)
{
    if (pView)
        pView->SetNodeOnPoint(bNodeHit);
    else
        Unviewed().bNodeHit = bNodeHit;
}

CPoint CCurveViewState::GetLastMousePoint(CObjectView* pView)
{
    return pView ? pView->GetDragAnchor() : Unviewed().lastPoint;
}

void CCurveViewState::SetLastMousePoint(CObjectView* pView, CPoint point)
{
    if (pView)
        pView->SetDragAnchor(point);
    else
        Unviewed().lastPoint = point;
}

void CCurveViewState::SetTrackerRect(CObjectView* pView, const CRect& rect)
{
    if (pView)
        pView->SetStoredSelectionRect(rect);
}

int CCurveViewState::GetNudgeStep(CObjectView* pView)
{
    constexpr int kDefaultNudgePixels = 4;
    // The fallback runs only with a null view, where PixelsToDoc converts nothing, so the step is
    // then 4.
    return pView ? pView->GetNudgeStep() : PixelsToDoc(pView, kDefaultNudgePixels);
}

BOOL CCurveViewState::IsInPasteboard(CObjectView* pView, int x, int y)
{
    // Without a view there is no pasteboard to leave, so every point is accepted.
    return pView ? pView->IsInPasteboard(x, y) : TRUE;
}

BOOL CCurveViewState::IsBuildingCurve(CObjectView* pView)
{
    const int nTool = CCurrentTool::Get();
    const BOOL bCurveTool = nTool == CDrawBezier::kBezierTool || nTool == CDrawBezier::kFreeformTool ||
                            nTool == CDrawBezier::kPolygonTool;
    // A current curve tool is not enough: the view must also have its handles hidden, which is how
    // a curve in the making is told from a finished one.
    return pView && bCurveTool && pView->AreHandlesHidden();
}

int CCurveViewState::GetHandleSize(CObjectView* pView)
{
    const int size = pView ? pView->GetHandleSize() : 2;
    // A view that answers 0 or 1 still yields 2, so a handle never shrinks to nothing.
    return size >= 2 ? size : 2;
}

CSize CCurveViewState::PixelsToDocSize(CObjectView* pView, int nPixels)
{
    CSize size(nPixels, nPixels);
    if (pView)
        pView->ClientToDocSize(size);
    return size;
}

int CCurveViewState::PixelsToDoc(CObjectView* pView, int nPixels)
{
    // Only the horizontal extent is used, so callers get one length for both axes.
    return PixelsToDocSize(pView, nPixels).cx;
}

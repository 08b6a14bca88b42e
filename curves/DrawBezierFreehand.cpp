// The freeform tool's stroke: its point buffer, the stroke's bounds while it is drawn, and the
// two ways of turning it into segments when the button is released.
#include <cmath>
#include <vector>

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "curves/CurveFitter.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "curves/DrawBezier.h"
#include "curves/FreehandBuffer.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"

namespace {

// The differences are taken in double, so points far apart cannot overflow a LONG.
double Distance(POINT a, POINT b)
{
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

CBezierSegment FreehandStraightSegment(POINT from, POINT to)
{
    return CBezierSegment::Line(from, to);
}

// The turn at point i of the stroke is sharp: both neighbouring steps have length and the
// direction changes by more than the limit.
bool IsSharpTurn(const CFreehandBuffer& buffer, int i)
{
    // Reads the points on both sides of i, so the caller must keep i between 1 and count - 2. A
    // step of (10, 0) followed by (0, 10) turns by about 1.57 radians, which is above the limit of
    // 0.785, roughly 45 degrees.
    const double vx = static_cast<double>(buffer[i].x) - buffer[i - 1].x;
    const double vy = static_cast<double>(buffer[i].y) - buffer[i - 1].y;
    const double wx = static_cast<double>(buffer[i + 1].x) - buffer[i].x;
    const double wy = static_cast<double>(buffer[i + 1].y) - buffer[i].y;
    // A step without length has no direction, so no angle can be measured.
    if (std::hypot(vx, vy) < 1.0 || std::hypot(wx, wy) < 1.0)
        return false;
    return std::fabs(CDrawUtils::GetVectorAngle(vx, vy, wx, wy)) > CDrawBezier::kSharpTurn;
}

}  // namespace

// Any stroke still held is dropped first, so the curve owns at most one buffer.
void CDrawBezier::AllocFreehandBuffer()
{
    delete freehandBuffer;
    freehandBuffer = new CFreehandBuffer;
}

void CDrawBezier::FreeFreehandBuffer()
{
    delete freehandBuffer;
    freehandBuffer = nullptr;
}

void CDrawBezier::AddFreehandPoint(CPoint point, CObjectView* pView)
{
    if (!freehandBuffer)
        AllocFreehandBuffer();
    // The mouse can report the same position repeatedly; a repeated point would only add a step of
    // zero length.
    const POINT* pLast = freehandBuffer->Last();
    if (pLast && pLast->x == point.x && pLast->y == point.y)
        return;
    freehandBuffer->Add(point);
    // A single point has no piece to draw yet.
    if (pView && freehandBuffer->count > 1) {
        if (CDC* pDC = pView->CreateClientDC()) {
            pView->PrepareDC(pDC);
            m_bNewPieceOnly = TRUE;
            Draw(pDC, pView);
            // Must be reset straight after the call, or later full repaints would also show just
            // the newest piece.
            m_bNewPieceOnly = FALSE;
            delete pDC;
        }
    }
    MarkModified();
}

CRect CDrawBezier::CalcFreehandBounds()
{
    // Without stroke points the stored bounds stand unchanged.
    if (!freehandBuffer || freehandBuffer->count == 0)
        return m_rcBounds;
    CRect box(freehandBuffer->points[0], freehandBuffer->points[0]);
    for (int i = 1; i < freehandBuffer->count; ++i) {
        const POINT& p = freehandBuffer->points[i];
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    // Besides returning the box, this overwrites the object's bounds. Points (10, 20) and (30, 5)
    // give left 10, top 5, right 30, bottom 20.
    m_rcBounds = box;
    return box;
}

BOOL CDrawBezier::UpdateFreehandBounds(CObjectView* pView)
{
    if (!IsBuildingWith(pView, kFreeformTool) || !freehandBuffer || freehandBuffer->count == 0)
        return FALSE;
    // Copied first, because CalcFreehandBounds replaces m_rcBounds. The old box is needed for the
    // comparison and to repaint the area the tracker leaves.
    const CRect old = m_rcBounds;
    const CRect box = CalcFreehandBounds();
    if (box == old)
        return FALSE;
    if (pView && pView->GetTrackDC() == nullptr) {
        pView->InvalidateTrackerRect(old);
        pView->InvalidateTrackerRect(box);
    }
    return TRUE;
}

CCurveSubpath* CDrawBezier::StartFirstSubpath()
{
    CCurveSubpath* pSubpath = new CCurveSubpath;
    // The list takes over the subpath. Inserting at 0 would shift existing subpaths, so callers
    // start one when the list is empty.
    subpaths.InsertAt(0, pSubpath);
    currentSubpath = 0;
    currentNode = 0;
    return pSubpath;
}

CCurveSubpath* CDrawBezier::GetOrStartTargetSubpath()
{
    if (GetSubpathCount() == 0)
        return StartFirstSubpath();
    // A stale index falls back to the first subpath, so that a stroke always has somewhere to go.
    if (currentSubpath < 0 || currentSubpath >= GetSubpathCount())
        currentSubpath = 0;
    return GetSubpath(currentSubpath);
}

BOOL CDrawBezier::IsEndNearStart(CObjectView* pView) const
{
    const CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath || pSubpath->GetSegmentCount() == 0)
        return FALSE;
    // Both sides must be large enough, so a long flat stroke stays open however close its ends
    // are.
    if (m_rcBounds.Height() < kCloseMinimumSide || m_rcBounds.Width() < kCloseMinimumSide)
        return FALSE;
    CSize reach(kClosePixels, 8);
    // Without a view the reach stays at 6 and is compared directly with document units.
    if (pView)
        pView->ClientToDocSize(reach);
    const int gap = static_cast<int>(Distance(pSubpath->GetLastSegment()->end, pSubpath->GetFirstSegment()->start));
    // The gap is cut to a whole number and must be strictly smaller: if 6 pixels come to 90 units,
    // a gap of 89.7 closes and 90 does not.
    return gap < reach.cx;
}

void CDrawBezier::FitFreehandCurve(CObjectView* pView)
{
    if (!freehandBuffer) {
        return;
    }
    if (FitErrorSetting() == 0) {
        FitStrokeAsLines(pView);
        return;
    }
    const int spacing = CCurveViewState::PixelsToDoc(pView, kThinPixels);
    // Coordinates are stored flat as x, y, x, y, which is why the fitter is given half the
    // vector's size as its point count.
    std::vector<double> points;
    POINT kept = (*freehandBuffer)[0];
    points.push_back(kept.x);
    points.push_back(kept.y);
    for (int i = 1; i < freehandBuffer->count; ++i) {
        const POINT& p = (*freehandBuffer)[i];
        // Measured from the last kept point, not the previous one, so slow movement still adds up.
        // With spacing 30, points at x = 0, 20, 35, 50, 70 leave 0, 35, 70.
        if (Distance(p, kept) >= spacing) {
            kept = p;
            points.push_back(p.x);
            points.push_back(p.y);
        }
    }
    CCurveSubpath* pTarget = GetOrStartTargetSubpath();
    CCurveFitter fitter(pView, FitErrorSetting());
    fitter.Fit(points.data(), static_cast<int>(points.size() / 2), pTarget);
    // Has to come before the closing test, which checks the size of m_rcBounds.
    RecalcBounds();
    if (IsEndNearStart(pView))
        CloseSubpath(pView, currentSubpath);
    FreeFreehandBuffer();
}

void CDrawBezier::FitStrokeAsLines(CObjectView* pView)
{
    // The caller has checked that the buffer exists. This reference ends with FreeFreehandBuffer
    // below, so nothing may use it after that.
    const CFreehandBuffer& buffer = *freehandBuffer;
    std::vector<POINT> kept;
    if (buffer.count > 0)
        kept.push_back(buffer[0]);
    for (int i = 1; i < buffer.count; ++i) {
        // With points at x = 0, 60, 120, 180, 240 on a straight stroke, 0, 120 and 240 are kept.
        const bool far = Distance(buffer[i], kept.back()) >= kLineFitSpacing;
        // The last point has no following step, so the index check must come before IsSharpTurn
        // reads point i + 1.
        if (far || (i < buffer.count - 1 && IsSharpTurn(buffer, i)))
            kept.push_back(buffer[i]);
    }
    // One kept point makes no line, and in that case no subpath is started for it either.
    if (kept.size() >= 2) {
        CCurveSubpath* pTarget = GetOrStartTargetSubpath();
        for (size_t i = 1; i < kept.size(); ++i)
            pTarget->AddSegmentCopy(FreehandStraightSegment(kept[i - 1], kept[i]));
    }
    RecalcBounds();
    if (IsEndNearStart(pView))
        CloseSubpath(pView, currentSubpath);
    FreeFreehandBuffer();
}

// Transforms of the curve's points (and of the paths behind its distortion effects), the
// saved-coordinate drags, the bounds and the handle drags of the blend.
#include <cmath>
#include <cstdlib>

#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/win/Arithmetic.h"

namespace {

// 8 doubles per segment: the four points as (x - cx, -(y - cy)).
constexpr int kSavedPerSegment = 8;
// A degenerate extent is widened by this much on each side.
constexpr int kZeroExtentMargin = 4;

// MulDiv that leaves a coordinate unchanged for a zero extent instead of answering -1.
int ScaleDelta(int delta, int change, int extent)
{
    return extent == 0 ? 0 : MulDiv(delta, change, extent);
}

POINT* SegmentPoints(CBezierSegment& segment, int index)
{
    // This order, start, control1, control2, end, is also the order of the saved coordinates;
    // SaveCoords writes through it and MapFromSaved reads in the same sequence. The index must be
    // 0 to 3.
    POINT* points[4] = {&segment.start, &segment.control1, &segment.control2, &segment.end};
    return points[index];
}

}  // namespace

// Applies the map to all four points of each segment, control points of straight ones included. A
// joint is stored twice, as one segment's end and the next one's start, so the map must give equal
// results for equal points or the path would come apart.
template <typename Map>
void CCurveCore::MapPoints(CObArray& array, Map map)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        CCurveSubpath* pSubpath = static_cast<CCurveSubpath*>(array[i]);
        for (int s = 0; s < pSubpath->GetSegmentCount(); ++s) {
            CBezierSegment& segment = *pSubpath->GetSegment(s);
            for (int k = 0; k < 4; ++k) {
                POINT* p = SegmentPoints(segment, k);
                *p = map(*p);
            }
        }
    }
}

// The paths behind the distortion move together with the shown path, so that mapping them through
// the effects again gives a result in the new place.
template <typename Map>
void CCurveCore::MapAllPaths(Map map)
{
    MapPoints(subpaths, map);
    if (!effects)
        return;
    if (effectSourcePaths)
        MapPoints(*effectSourcePaths, map);
    if (lastEffectSourcePaths)
        MapPoints(*lastEffectSourcePaths, map);
}

// ---- Transforms -----------------------------------------------------------------------------------

void CCurveCore::MoveTo(const CRect& position, CObjectView* pView)
{
    // An unchanged position returns before the document is marked as modified.
    if (position == m_rcBounds)
        return;
    if (pView)
        pView->InvalidateObject(this);
    // The shift comes from the top left corners alone, while the whole rectangle is stored as the
    // new bounds without recalculation. It must therefore have the size of the old one.
    const int dx = position.left - m_rcBounds.left;
    const int dy = position.top - m_rcBounds.top;
    MapPoints(subpaths, [=](POINT p) { return POINT{p.x + dx, p.y + dy}; });
    m_rcBounds = position;
    Invalidate();
    if (m_pDocument)
        m_pDocument->SetModifiedFlag(TRUE);
}

// RecalcBounds can call back into Offset through KeepOnPasteboard, so the curve may end up
// elsewhere than dx and dy say if it would leave the pasteboard.
void CCurveCore::Offset(int dx, int dy)
{
    MapAllPaths([=](POINT p) { return POINT{p.x + dx, p.y + dy}; });
    OffsetEffects(dx, dy);
    RecalcBounds();
}

void CCurveCore::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    // The rectangle may come with its edges swapped; normalizing gives the extents that ScaleDelta
    // divides by.
    CRect size(left, top, right, bottom);
    size.NormalizeRect();
    const int w = size.Width();
    const int h = size.Height();
    CTelvaObj::ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    // Each point moves in proportion to its distance from the fixed point. With ax = 100, w = 200
    // and dx = 50, x = 300 becomes 300 + 200 * 50 / 200 = 350, and x = 100 stays.
    MapAllPaths([=](POINT p) {
        return POINT{p.x + ScaleDelta(p.x - ax, dx, w), p.y + ScaleDelta(p.y - ay, dy, h)};
    });
    ScaleEffects(ax, ay, dx, dy, left, top, right, bottom);
    RecalcBounds();
}

void CCurveCore::Rotate(double c, double s, int cx, int cy)
{
    // The y difference is taken upwards, so a positive angle turns counter-clockwise where y grows
    // downwards: with c = 0 and s = 1, (cx + 10, cy) goes to (cx, cy - 10). The casts cut off
    // fractions, so repeated turns add up their errors; a drag uses RotateSaved instead.
    auto rotate = [=](POINT p) {
        const double dx = static_cast<double>(p.x) - cx;
        const double dy = static_cast<double>(cy) - p.y;
        return POINT{cx + static_cast<LONG>(c * dx - s * dy), cy - static_cast<LONG>(s * dx + c * dy)};
    };
    MapAllPaths(rotate);
    RotateDistortion(c, s, cx, cy);
    RecalcBounds();
    // The bounds just calculated do not reflect the turned passive effects yet, so they are taken
    // again if there are some.
    if (RotatePassive(c, s, cx, cy))
        RecalcBounds();
}

void CCurveCore::RotateAbout(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CCurveCore::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    // The shift grows with the distance from the centre line. With factor 0.5, a point 20 above cy
    // moves 10 to the right; in the vertical case a point 20 to the right of cx moves 10 up.
    MapAllPaths([=](POINT p) {
        if (bHorizontal)
            return POINT{p.x + static_cast<LONG>(factor * (static_cast<double>(cy) - p.y)), p.y};
        return POINT{p.x, p.y - static_cast<LONG>(factor * (static_cast<double>(p.x) - cx))};
    });
    SkewEffects(cx, cy, factor, bHorizontal);
    RecalcBounds();
}

void CCurveCore::Flip(int cx, int cy, int nDirection)
{
    // A quarter turn in whole numbers, without rounding. A non-zero direction takes (cx + 10, cy)
    // to (cx, cy - 10), as Rotate does with s = 1; zero takes it to (cx, cy + 10).
    MapAllPaths([=](POINT p) {
        if (nDirection)
            return POINT{cx + (p.y - cy), cy - (p.x - cx)};
        return POINT{cx - (p.y - cy), cy + (p.x - cx)};
    });
    FlipEffects(cx, cy, nDirection);
    RecalcBounds();
}

void CCurveCore::Mirror(int ax, int ay, BOOL bHorizontal)
{
    CTelvaObj::Mirror(ax, ay, bHorizontal);
    // Reflects one coordinate about the axis and keeps the other: with ax = 100, x = 130 becomes
    // 70.
    MapAllPaths([=](POINT p) { return bHorizontal ? POINT{2 * ax - p.x, p.y} : POINT{p.x, 2 * ay - p.y}; });
    MirrorEffects(ax, ay, bHorizontal);
}

// ---- Saved-coordinate drags ------------------------------------------------------------------------

void CCurveCore::SaveCoords(int cx, int cy)
{
    for (int i = 0; i < GetSubpathCount(); ++i) {
        CCurveSubpath* pSubpath = GetSubpath(i);
        // Coordinates left from an earlier save are released first, as the pointer is overwritten
        // just below.
        pSubpath->FreeSavedCoords();
        const int n = pSubpath->GetSegmentCount();
        // The loops write and read 8 values per segment; the one extra element keeps the size
        // above zero for a subpath without segments.
        pSubpath->savedCoords = new double[static_cast<size_t>(n) * kSavedPerSegment + 1];
        double* out = pSubpath->savedCoords;
        for (int s = 0; s < n; ++s) {
            CBezierSegment& segment = *pSubpath->GetSegment(s);
            for (int k = 0; k < 4; ++k) {
                const POINT* p = SegmentPoints(segment, k);
                *out++ = static_cast<double>(p->x) - cx;
                *out++ = -(static_cast<double>(p->y) - cy);
            }
        }
    }
    // The passive effects save theirs about the same centre, so that both follow the drag alike.
    SavePassiveCoords(cx, cy);
}

// Recomputes the points from the saved doubles, so each step of a drag starts from the original
// and rounding does not pile up. The number of segments must not change between SaveCoords and
// this call. The map gets the point by reference and may leave one coordinate alone.
template <typename Map>
static void MapFromSaved(CCurveCore& curve, Map map)
{
    for (int i = 0; i < curve.GetSubpathCount(); ++i) {
        CCurveSubpath* pSubpath = curve.GetSubpath(i);
        const double* in = pSubpath->savedCoords;
        // A subpath without saved coordinates stays where it is.
        if (!in)
            continue;
        for (int s = 0; s < pSubpath->GetSegmentCount(); ++s) {
            CBezierSegment& segment = *pSubpath->GetSegment(s);
            POINT* points[4] = {&segment.start, &segment.control1, &segment.control2, &segment.end};
            for (POINT* p : points) {
                map(*p, in[0], in[1]);
                in += 2;
            }
        }
    }
}

// The angle is the whole turn since SaveCoords, not the step since the last call, and the centre
// must be the one given there, since the saved values are relative to it.
void CCurveCore::RotateSaved(double c, double s, int cx, int cy)
{
    MapFromSaved(*this, [=](POINT& p, double sx, double sy) {
        p.x = cx + static_cast<LONG>(c * sx - s * sy);
        p.y = cy - static_cast<LONG>(s * sx + c * sy);
    });
    RotateSavedPassive(c, s, cx, cy);
    RecalcBounds();
}

void CCurveCore::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    // Just one coordinate is written; the other keeps its value. With factor 0.5, a point saved 30
    // above the centre lands 15 to the right of its saved x.
    MapFromSaved(*this, [=](POINT& p, double sx, double sy) {
        if (bHorizontal)
            p.x = cx + static_cast<LONG>(sy * factor) + static_cast<LONG>(sx);
        else
            p.y = cy - static_cast<LONG>(sy) - static_cast<LONG>(factor * sx);
    });
    SkewSavedPassive(cx, cy, factor, bHorizontal);
    RecalcBounds();
    RefreshEffectRollups();
}

void CCurveCore::FreeSavedCoords(CObjectView* pView)
{
    for (int i = 0; i < GetSubpathCount(); ++i)
        GetSubpath(i)->FreeSavedCoords();
    // Rebuilds the passive effects from the outline as well, so it comes after the curve's own
    // coordinates are settled.
    FreeSavedPassiveCoords(pView);
}

// ---- Bounds -------------------------------------------------------------------------------------------

BOOL CCurveCore::IsOutlineHidden() const
{
    return m_outline.GetDashKind() == OutlineRecord::kDashNone;
}

BOOL CCurveCore::IsThickOutline() const
{
    // Selects the stroke bounds in RecalcBounds. A hidden outline does not count, however wide it
    // is.
    return m_outline.width >= kThickOutline && !IsOutlineHidden();
}

namespace {

// A Bezier curve lies within the hull of its four points, so this box holds the path without
// flattening it, though it may be larger. The first subpath must have a segment; both callers
// check that with HasFirstSegment.
CRect ControlPointBox(const CCurveCore& curve)
{
    const CBezierSegment* first = curve.GetSubpath(0)->GetFirstSegment();
    CRect box(first->start.x, first->start.y, first->start.x, first->start.y);
    for (int i = 0; i < curve.GetSubpathCount(); ++i) {
        const CCurveSubpath* pSubpath = curve.GetSubpath(i);
        for (int s = 0; s < pSubpath->GetSegmentCount(); ++s) {
            const CBezierSegment& segment = *pSubpath->GetSegment(s);
            const POINT points[4] = {segment.start, segment.control1, segment.control2, segment.end};
            for (const POINT& p : points) {
                box.left = p.x < box.left ? p.x : box.left;
                box.top = p.y < box.top ? p.y : box.top;
                box.right = p.x > box.right ? p.x : box.right;
                box.bottom = p.y > box.bottom ? p.y : box.bottom;
            }
        }
    }
    box.NormalizeRect();
    return box;
}

BOOL HasFirstSegment(const CCurveCore& curve)
{
    return curve.GetSubpathCount() > 0 && curve.GetSubpath(0)->GetSegmentCount() > 0;
}

void UniteArrowHeads(const CCurveCore& curve, CRect& rect)
{
    for (int i = 0; i < curve.GetSubpathCount(); ++i) {
        // A closed subpath has no ends to carry arrowheads.
        if (curve.GetSubpath(i)->closed)
            continue;
        POINT head[4];
        // The four points are read just when the calculation succeeds. FALSE asks for the head at
        // the beginning, TRUE for the one at the end.
        if (curve.beginArrow != 0 && curve.CalcSubpathArrowHead(head, i, FALSE))
            CCurveCore::UniteBox(rect, CTelvaObj::GetPolyBounds(head, 4));
        if (curve.endArrow != 0 && curve.CalcSubpathArrowHead(head, i, TRUE))
            CCurveCore::UniteBox(rect, CTelvaObj::GetPolyBounds(head, 4));
    }
}

}  // namespace

void CCurveCore::RecalcBounds()
{
    // A curve without a first segment keeps the bounds it has.
    if (!HasFirstSegment(*this))
        return;
    CObjectView* pView = GetActiveView();
    CRect rect;
    // Flattening takes its step from the view. Without one, and while the curve is still being
    // built, the box of the control points is used.
    if (!pView || CCurveViewState::IsBuildingCurve(pView))
        rect = ControlPointBox(*this);
    else if (IsThickOutline())
        CalcStrokeBounds(rect, pView);
    else
        CalcPolylineBounds(rect, pView);
    UniteArrowHeads(*this, rect);
    rect.NormalizeRect();
    UnitePassiveBounds(rect);
    // Compared, not subtracted: a damaged file's arrowheads can span the whole 32-bit range.
    if (rect.left == rect.right) {
        // A vertical line at x = 100 gets the edges 96 and 104. Bounds of zero width would make
        // ScaleDelta leave x unchanged, so the curve could not be widened.
        rect.left -= kZeroExtentMargin;
        rect.right += kZeroExtentMargin;
    }
    if (rect.top == rect.bottom) {
        rect.top -= kZeroExtentMargin;
        rect.bottom += kZeroExtentMargin;
    }
    // Stored before the call below, which reads m_rcBounds and may shift the curve; that shift
    // runs this method again.
    m_rcBounds = rect;
    KeepOnPasteboard();
}

// Needs no view and changes nothing in the curve. Unlike RecalcBounds it leaves out the outline's
// width, the passive effects and the widening of flat extents.
CRect CCurveCore::CalcBounds() const
{
    if (!HasFirstSegment(*this))
        return CRect(0, 0, 0, 0);
    CRect rect = ControlPointBox(*this);
    UniteArrowHeads(*this, rect);
    rect.NormalizeRect();
    return rect;
}

void CCurveCore::GetPathBounds(CRect& rect)
{
    rect = CalcBounds();
    rect.OffsetRect(m_outline.width, m_outline.width);
    rect.NormalizeRect();
}

void CCurveCore::KeepOnPasteboard()
{
    CObjectView* pView = GetActiveView();
    if (!pView || !pView->GetDocument())
        return;
    const CRect board = pView->GetDocument()->GetPasteboardRect();
    // A curve as large as the pasteboard or larger is left alone. Moving one edge of an oversized
    // curve inside would push the opposite edge out, and Offset and RecalcBounds would keep
    // calling each other.
    if (m_rcBounds.Height() >= board.Height() || m_rcBounds.Width() >= board.Width())
        return;
    // Each Offset refreshes m_rcBounds through RecalcBounds, so the tests that follow see the
    // position already corrected.
    if (m_rcBounds.left < board.left)
        Offset(board.left - m_rcBounds.left, 0);
    if (m_rcBounds.right > board.right)
        Offset(board.right - m_rcBounds.right, 0);
    if (m_rcBounds.top < board.top)
        Offset(0, board.top - m_rcBounds.top);
    if (m_rcBounds.bottom > board.bottom)
        Offset(0, board.bottom - m_rcBounds.bottom);
}

// ---- Handle drags of the blend ------------------------------------------------------------------------

CRect CCurveCore::CalcHandleDragRect(int nHandle, int x, int y)
{
    CRect old = m_rcBounds;
    old.NormalizeRect();
    const int w = old.Width();
    const int h = old.Height();
    CRect rect = m_rcBounds;
    int ox = old.right;
    int oy = old.bottom;
    // Handles run clockwise from the top left corner, 1, to the left side, 8. The fixed point (ox,
    // oy) lies opposite: the far corner, or the middle of the far side. Handle 1 and any other
    // number take the default.
    switch (nHandle) {
    case 2: rect.top = y; ox = old.left + std::abs(w / 2); oy = old.bottom; break;
    case 3: rect.right = x; rect.top = y; ox = old.left; oy = old.bottom; break;
    case 4: rect.right = x; ox = old.left; oy = old.top + std::abs(h / 2); break;
    case 5: rect.right = x; rect.bottom = y; ox = old.left; oy = old.top; break;
    case 6: rect.bottom = y; ox = old.left + std::abs(w / 2); oy = old.top; break;
    case 7: rect.left = x; rect.bottom = y; ox = old.right; oy = old.top; break;
    case 8: rect.left = x; ox = old.right; oy = old.top + std::abs(h / 2); break;
    default: rect.left = x; rect.top = y; ox = old.right; oy = old.bottom; break;
    }
    rect.NormalizeRect();
    const int dw = (nHandle == 2 || nHandle == 6) ? 0 : rect.Width() - w;
    const int dh = (nHandle == 4 || nHandle == 8) ? 0 : rect.Height() - h;
    // With bounds (0, 0, 100, 50), dragging handle 3 to (150, -10) gives dw = 50 and dh = 10 about
    // (0, 50), so the corner (100, 0) lands on (150, -10). The return value is the dragged
    // rectangle, while m_rcBounds is calculated anew.
    ScaleToRect(ox, oy, dw, dh, m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom);
    return rect;
}

// Handle 9 moves the rotation centre, corners rotate, sides 4 and 8 skew vertically, the rest skew
// horizontally. The curve follows just if SaveCoords was called before, with the same centre.
CRect CCurveCore::ApplyHandleDrag(CObjectView* pView, int nHandle, int x, int y, int cx, int cy)
{
    if (nHandle == 9) {
        // The rotation centre moves; the curve stays as it is.
        if (pView)
            if (pView)
                pView->SetRotationCentre(CPoint(x, y));
        return m_rcBounds;
    }
    const CPoint handle = GetHandle(nHandle, pView);
    if (nHandle == 1 || nHandle == 3 || nHandle == 5 || nHandle == 7) {
        // Both angles are measured from the centre with y upwards, to suit RotateSaved. Centre (0,
        // 0), handle (10, 0) and pointer (0, -10) give 0 and 90 degrees, so c = 0 and s = 1.
        const double a0 = std::atan2(static_cast<double>(cy) - handle.y, static_cast<double>(handle.x) - cx);
        const double a1 = std::atan2(static_cast<double>(cy) - y, static_cast<double>(x) - cx);
        const double d = a1 - a0;
        RotateSaved(std::cos(d), std::sin(d), cx, cy);
        return m_rcBounds;
    }
    const double w = m_rcBounds.Width();
    const double h = m_rcBounds.Height();
    // A side handle of a flat curve has nothing to skew against.
    if (nHandle == 4 || nHandle == 8) {
        if (w == 0)
            return m_rcBounds;
        // The sign depends on the side so that the dragged edge follows the pointer. With w = 100,
        // pulling handle 4 up by 10 gives 0.1 and handle 8 gives -0.1; either way the points on
        // that side of the centre move up.
        const double factor = nHandle == 4 ? (handle.y - y) / w : (y - handle.y) / w;
        SkewSaved(cx, cy, factor, FALSE);
        return m_rcBounds;
    }
    if (h == 0)
        return m_rcBounds;
    // The same holds for top and bottom: with h = 100, 10 to the right gives 0.1 at the top handle
    // and -0.1 at handle 6, where the saved y is negative below the centre, so the shift is again
    // to the right.
    const double factor = nHandle == 6 ? -(x - handle.x) / h : (x - handle.x) / h;
    SkewSaved(cx, cy, factor, TRUE);
    return m_rcBounds;
}

/*
 * Builds an envelope's default outline as eight Bezier segments, two to a side, and routes mouse
 * and node commands by edit mode. In unconstrained mode they go to the segment-list editing
 * inherited from CShapeCurve. In the other modes ButtonDown sets the current node, Drag passes it
 * to ConstrainedMove, and that recomputes the two segments meeting there from m_corners. Only the
 * constructors here set the corners, so successive drags are measured against the same box.
 */
#include "effects/EnvelopeShape.h"

#include <cmath>

#include "core/DrawUtils.h"
#include "core/EnvelopeRecord.h"
#include "curves/CurveViewState.h"
#include "effects/EffectPathPoints.h"
#include "effects/EnvelopeDlg.h"
#include "model/ViewClientDC.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/CmdUI.h"

namespace {

constexpr double kRightAngle = 1.5707963;

// Returns a segment made with new. CPtrArray stores bare pointers and does not delete them, so the
// segment lives until the owner of the list frees it.
CBezierSegment* NewSegment(WORD kind, POINT start, POINT c1, POINT c2, POINT end)
{
    auto* pSegment = new CBezierSegment;
    pSegment->kind = kind;
    pSegment->start = start;
    pSegment->control1 = c1;
    pSegment->control2 = c2;
    pSegment->end = end;
    return pSegment;
}

}  // namespace

CEnvelopeShape::CEnvelopeShape(int left, int top, int right, int bottom, const WORD settings[3])
    : m_editMode(settings[0]), m_mapMode(settings[1]), m_keepLines(settings[2])
{
    m_corners[0] = CPoint(left, top);
    m_corners[1] = CPoint(right, top);
    m_corners[2] = CPoint(right, bottom);
    m_corners[3] = CPoint(left, bottom);
    // The list has to exist before BuildDefaultOutline, which adds to it.
    segments = new CPtrArray;
    BuildDefaultOutline(CRect(left, top, right, bottom));
}

CEnvelopeShape::CEnvelopeShape(const CEnvelopeRecord& record)
    : CShapeCurve(record.segments, record.segmentCount), m_editMode(record.mode1), m_mapMode(record.mode2),
      m_keepLines(record.keepLine)
{
    for (int i = 0; i < 4; ++i)
        m_corners[i] = record.corners[i];
}

void CEnvelopeShape::BuildDefaultOutline(const CRect& box)
{
    const int L = box.left, T = box.top, R = box.right, B = box.bottom;
    const CPoint c = box.CenterPoint();
    // Corners and side midpoints in turn, with the first corner repeated so that ends[i + 1]
    // closes the eighth segment.
    const POINT ends[9] = {{L, T}, {c.x, T}, {R, T}, {R, c.y}, {R, B}, {c.x, B}, {L, B}, {L, c.y}, {L, T}};
    // A mode above 3 leaves the list empty, and ConstrainedMove then ignores it because it
    // requires eight segments.
    if (m_editMode > kUnconstrained)
        return;
    const int w = box.Width(), h = box.Height();
    // The direction each side runs in: +x on the top, +y on the right, -x on the bottom, -y on the left.
    const POINT steps[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < kDefaultSegments; ++i) {
        const POINT& s = ends[i];
        const POINT& e = ends[i + 1];
        if (m_editMode == kStraightLine) {
            // A straight piece keeps its control points on its own ends, as ConstrainedMove does
            // when it moves the midpoint.
            segments->Add(NewSegment(SEG_LINE_CUSP, s, s, e, e));
            continue;
        }
        // Segments 2n and 2n + 1 share side n. Each covers half the side, so sixths of the whole
        // side are thirds of the segment: a top side from 0 to 600 gives its first half controls
        // at 100 and 200. Even segments end at a midpoint and are symmetrical; odd ones end at a
        // corner and are cusps.
        const POINT dir = steps[i / 2];
        const int extent = dir.x != 0 ? w : h;
        const int first = extent / 6, second = 2 * extent / 6;
        const POINT c1 = {s.x + dir.x * first, s.y + dir.y * first};
        const POINT c2 = {s.x + dir.x * second, s.y + dir.y * second};
        segments->Add(NewSegment(i % 2 == 0 ? SEG_CURVE_SYMMETRICAL : SEG_CURVE_CUSP, s, c1, c2, e));
    }
}

void CEnvelopeShape::SetState(const CEnvelopeRecord& record)
{
    SetSegments(record);
    m_editMode = record.mode1;
    m_mapMode = record.mode2;
    m_keepLines = record.keepLine;
}

CPoint CEnvelopeShape::GetCenter() const
{
    // The mean of the four corners also holds for a turned or slanted box; the division drops
    // fractions towards zero.
    LONG x = 0, y = 0;
    for (const CPoint& corner : m_corners)
        x += corner.x, y += corner.y;
    return CPoint(x / 4, y / 4);
}

void CEnvelopeShape::RefreshModes()
{
    // Only the mode fields change; the segments keep their shape until the next drag. With no
    // dialog the present modes stay.
    if (const CEnvelopeDlg* pDialog = CEnvelopeDlg::GetInstance()) {
        m_editMode = pDialog->m_settings[0];
        m_mapMode = pDialog->m_settings[1];
        m_keepLines = pDialog->m_settings[2];
    }
}

// ---- Drawing --------------------------------------------------------------------------------------

void CEnvelopeShape::DrawEnvelopeTracker(CDC* pDC, CObjectView* pView)
{
    if (!pDC)
        return;
    if (IsConstrained())
        DrawOutline(pDC, pView);
    else
        DrawTracker(pDC, pView);
}

void CEnvelopeShape::DrawEnvelopeWireframe(CDC* pDC, CObjectView* pView)
{
    DrawEnvelopeTracker(pDC, pView);
}

void CEnvelopeShape::DrawEnvelopeMarks(CDC* pDC, CObjectView* pView)
{
    if (pDC && !IsConstrained())
        DrawNodeMarks(pDC, pView);
}

// ---- Mouse ----------------------------------------------------------------------------------------

void CEnvelopeShape::ButtonDown(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!pView)
        return;
    int hit = 0;
    if (IsConstrained()) {
        DrawOnClientDC(pView, [&](CDC* pDC) { DrawNodeHandles(pDC, pView); });
        hit = HitTest(x, y, pView, TRUE);
    } else {
        PickAt(x, y, pView);
        hit = CCurveViewState::GetHitCode(pView);
    }
    // A miss is recorded too: the stored 0 is what makes a constrained Drag return early.
    pView->SetDragHandle(hit);
    if (hit == 0)
        return;
    pView->SetHandleHit(TRUE);
    if (IsConstrained())
        currentNode = hit;
    pView->SetToolState(3);
}

void CEnvelopeShape::Drag(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (!IsConstrained()) {
        OnMouseDrag(pView, nFlags, x, y);
        return;
    }
    if (!pView || pView->GetDragHandle() == 0)
        return;
    CDC* pTrackDC = pView->GetTrackDC();
    // The outline is drawn with the old points here and with the new ones after the move, so
    // ConstrainedMove has to stay between the two calls.
    if (pTrackDC)
        DrawOutline(pTrackDC, pView);
    ConstrainedMove(GetCurrentNode(), x, y);
    if (pTrackDC)
        DrawOutline(pTrackDC, pView);
}

void CEnvelopeShape::ButtonUp(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (!IsConstrained())
        OnLButtonUp(pView, nFlags, x, y);
}

void CEnvelopeShape::EndEdit(CObjectView* pView)
{
    if (!pView)
        return;
    if (!IsConstrained()) {
        DrawEditMarks(pView);
        DrawOnClientDC(pView, [&](CDC* pDC) { DrawCurrentNode(pDC, pView); });
        return;
    }
    if (pView->GetTrackMode() == 0)
        return;
    DrawOnClientDC(pView, [&](CDC* pDC) { DrawNodeHandles(pDC, pView); });
}

void CEnvelopeShape::MoveEnvelopeNode(int nHandle, int x, int y, CObjectView* pView)
{
    if (!IsConstrained()) {
        MoveHandleTo(nHandle, x, y, pView);
        return;
    }
    // A handle outside the list leaves the current node as it was, and that node is the one moved.
    if (nHandle >= 1 && nHandle <= GetSegmentCount())
        currentNode = nHandle;
    ConstrainedMove(GetCurrentNode(), x, y);
}

void CEnvelopeShape::NodeCommand(WORD nCommand, CObjectView* pView)
{
    if (!IsConstrained())
        DoNodeCommand(nCommand, pView);
}

void CEnvelopeShape::UpdateCommand(WORD nCommand, CCmdUI* pCmdUI, CObjectView* pView)
{
    if (!IsConstrained())
        UpdateNodeCommand(nCommand, pCmdUI, pView);
    else if (pCmdUI)
        pCmdUI->Enable(FALSE);
}

// ---- The constrained drag -----------------------------------------------------------------------------

void CEnvelopeShape::ConstrainedMove(int nNode, int x, int y)
{
    // Node n is the start of segment n - 1, so even nodes are side midpoints and odd ones are
    // corners, which are refused. An outline with another segment count has no such layout and is
    // left alone.
    if (GetSegmentCount() != kDefaultSegments || nNode < 2 || nNode > 8 || nNode % 2 != 0)
        return;
    CBezierSegment& first = *GetSegment(nNode - 2);
    CBezierSegment& second = *GetSegment(nNode - 1);
    if (m_editMode == kStraightLine) {
        first.end = first.control2 = POINT{x, y};
        second.start = second.control1 = POINT{x, y};
        return;
    }
    if (m_editMode != kSingleArc && m_editMode != kTwoCurves)
        return;
    // The side opposite the dragged one (A to B) and the side next to it (A to C).
    static const int kCorners[4][3] = {{3, 2, 0}, {0, 3, 1}, {1, 0, 2}, {2, 1, 3}};
    // Node 2, the top midpoint, picks the row {3, 2, 0}: A is bottom-left, B bottom-right and C
    // top-left.
    const int* abc = kCorners[nNode / 2 - 1];
    const CPoint A = m_corners[abc[0]], B = m_corners[abc[1]], C = m_corners[abc[2]];
    const CPoint centre = GetCenter();
    // The opposite side's length divides the direction vector below, so a side of no length ends
    // the drag.
    const double W = CDrawUtils::GetDistance(B, A);
    if (W == 0.0)
        return;
    const double ux = (B.x - A.x) / W, uy = -(B.y - A.y) / W;
    // Screen y grows downwards, so y differences are negated and the work is done with y up. The
    // normal n then points from the opposite side towards the dragged one.
    const double nx = -uy, ny = ux;
    const double mx = x - centre.x, my = centre.y - y;
    const double theta = CDrawUtils::GetLineAngle(B, A);
    const double phi = CDrawUtils::GetVectorAngle(ux, uy, C.x - A.x, -(C.y - A.y));
    // The shear slants the upright local side to match the box: with phi at 60 degrees it is tan
    // 30, about 0.577, and a point 100 above the centre moves 57 along the side.
    double shear = 0.0;
    if (phi < kRightAngle)
        shear = std::tan(kRightAngle - phi);
    else if (phi > kRightAngle)
        shear = -std::tan(phi - kRightAngle);
    const double h = std::sin(phi) * CDrawUtils::GetDistance(C, A);
    // Only the pointer's distance along the normal counts; moving it along the side changes
    // nothing. k is how far it lies beyond the side's rest position. In a 600 by 400 box, a
    // pointer 240 above the centre gives h = 400, k = 40, e = 240 and, for a single arc, y1 = 230.
    // Two curves keep y1 at 200, so the outer controls stay level with the corners.
    const double k = nx * mx + ny * my - h / 2;
    const LONG e = TruncCoordinate(h / 2 + k);
    const LONG y1 = TruncCoordinate(m_editMode == kSingleArc ? h / 2 + 3 * k / 4 : h / 2);
    const LONG side = TruncCoordinate(h / 2);
    const LONG w2 = TruncCoordinate(W / 2), w3 = TruncCoordinate(W / 3), w6 = TruncCoordinate(W / 6);
    POINT* points[8] = {&first.start, &first.control1, &first.control2, &first.end,
                        &second.start, &second.control1, &second.control2, &second.end};
    const POINT local[8] = {{-w2, side}, {-w3, y1}, {-w6, e}, {0, e}, {0, e}, {w6, e}, {w3, y1}, {w2, side}};
    const double c = std::cos(-theta), s = std::sin(-theta);
    // The side's ends are corners, which no drag moves.
    const POINT firstStart = first.start, secondEnd = second.end;
    // The shear runs along the local x axis and must therefore come before the turn by theta;
    // adding the centre and flipping y back to screen direction come last.
    for (int i = 0; i < 8; ++i) {
        double px = local[i].x, py = local[i].y;
        if (shear != 0.0)
            px += std::trunc(py * shear);
        if (theta != 0.0) {
            const double rx = px * c - py * s, ry = px * s + py * c;
            px = TruncCoordinate(rx), py = TruncCoordinate(ry);
        }
        *points[i] = POINT{TruncCoordinate(centre.x + px), TruncCoordinate(centre.y - py)};
    }
    // The loop has overwritten both ends with computed, truncated values. Putting the saved
    // corners back keeps this side joined to its neighbours.
    first.start = firstStart;
    second.end = secondEnd;
}

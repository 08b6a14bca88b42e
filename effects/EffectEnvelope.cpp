/*
 * Bends curve paths so that a four-cornered box fills an outline of segments. The envelope stores
 * outline, corners and modes itself, and an optional editing shape receives the mouse, key and
 * drawing calls. Edits reach the stored data only through UpdateFromShape, while BuildShape makes
 * a new shape from that data. ApplyToPath reads the stored data alone: it brings the path into an
 * upright frame of the box, maps it and turns it back. State travels to and from undo records,
 * clones and shapes as CEnvelopeRecord copies, whose segment arrays have to be released with
 * FreeState.
 */
#include "effects/EffectEnvelope.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/DrawUtils.h"
#include "core/SegmentGeometry.h"
#include "core/EnvelopeRecord.h"
#include "curves/StoredSegment.h"
#include "model/EffectKindStorage.h"
#include "effects/EffectPathPoints.h"
#include "effects/EnvelopeShape.h"
#include "model/ObjectView.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"

// The schema number is stored with the class in an archive, so changing it affects whether objects
// saved earlier can still be loaded.
IMPLEMENT_SERIAL(CEffectEnvelope, CEffectBase, 1)

namespace {

// The corners and the flattened outline of one mapping, in the frame of the box: centred, y
// upwards, the bottom edge horizontal and the box sheared upright.
struct EnvelopeMapping {
    // Corners 3 and 2 span the bottom edge; 0 stands over 3 and 1 over 2. The divisions below rely
    // on this order.
    POINT corners[4];
    std::vector<POINT> outline;

    // The crossings of the outline with the line at the given height (bVertical: the vertical
    // line at the given x), as the other coordinate.
    int Crossings(double at, bool bVertical, double& lowest, double& highest) const
    {
        // The limits start out infinite and stay so if nothing is crossed, so callers must check
        // the count before using them.
        int count = 0;
        lowest = std::numeric_limits<double>::infinity();
        highest = -lowest;
        auto add = [&](double value) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            ++count;
        };
        // The search stops at kMostCrossings; pieces after that no longer widen the range.
        for (size_t i = 1; i < outline.size() && count < CEffectEnvelope::kMostCrossings; ++i) {
            const POINT& p1 = outline[i - 1];
            const POINT& p2 = outline[i];
            // a is the coordinate compared with the line and b the one reported. For a piece from
            // (0,0) to (10,20) and the horizontal line at 5, the result is 0 + 10 * 5 / 20 = 2.5.
            const double a1 = bVertical ? p1.x : p1.y, a2 = bVertical ? p2.x : p2.y;
            const double b1 = bVertical ? p1.y : p1.x, b2 = bVertical ? p2.y : p2.x;
            // A piece lying on the line adds just its first point, as its end opens the next
            // piece. A corner point on the line is reported by both pieces that meet there, so it
            // counts twice.
            if (a1 == at && a2 == at)
                add(b1);
            else if (at == a1)
                add(b1);
            else if (at == a2)
                add(b2);
            else if ((a1 < at && at < a2) || (a2 < at && at < a1))
                add(b1 + (b2 - b1) * (at - a1) / (a2 - a1));
        }
        return count;
    }

    // The scan map of one point along x (bVertical: along y).
    void Scan(POINT& p, bool bVertical) const
    {
        double m = 0.0, M = 0.0;
        const double at = bVertical ? p.x : p.y;
        // Fewer than two crossings give no span to stretch across, so the point stays where it is.
        if (Crossings(at, bVertical, m, M) < 2)
            return;
        // Zero is the centre of the box. If the whole span lies to one side of it and the point is
        // level with a corner, the point is not pulled over.
        if ((m < 0 && M < 0) || (m > 0 && M > 0))
            for (const POINT& c : corners)
                if ((bVertical ? c.x : c.y) == at)
                    return;
        if (!bVertical) {
            const double left = std::min(corners[2].x, corners[3].x), right = std::max(corners[2].x, corners[3].x);
            // The position along the bottom edge becomes the same fraction of the span. With an
            // edge from -50 to 50 and crossings at -20 and 40, x = 0 moves to -20 + 50 * 60 / 100
            // = 10.
            p.x = TruncCoordinate(m + (p.x - left) * (M - m) / (right - left));
        } else {
            // The same rule along y, with the right-hand side, corners 1 and 2, giving the height.
            const double bottom = std::min(corners[1].y, corners[2].y), top = std::max(corners[1].y, corners[2].y);
            p.y = TruncCoordinate(m + (p.y - bottom) * (M - m) / (top - bottom));
        }
    }

    // The linear map of one axis onto the outline's extent: y (bVertical) or x.
    void Linear(std::vector<POINT*>& points, bool bVertical) const
    {
        double low = std::numeric_limits<double>::infinity(), high = -low;
        for (const POINT& q : outline) {
            low = std::min<double>(low, bVertical ? q.y : q.x);
            high = std::max<double>(high, bVertical ? q.y : q.x);
        }
        // The box side is stretched over the full extent of the outline. With a box from -50 to 50
        // and an outline from -60 to 80, the value 0 becomes -60 + 50 * 140 / 100 = 10.
        const double origin = bVertical ? std::min(corners[3].y, corners[2].y) : std::min(corners[3].x, corners[2].x);
        const double extent = bVertical ? std::fabs(static_cast<double>(corners[0].y) - corners[3].y)
                                        : std::fabs(static_cast<double>(corners[1].x) - corners[0].x);
        for (POINT* p : points) {
            LONG& v = bVertical ? p->y : p->x;
            v = TruncCoordinate(low + (v - origin) * (high - low) / extent);
        }
    }

    // The box has width and height and every map has an extent to divide by.
    bool IsBoxUsable() const
    {
        // These four differences are the divisors in Scan and Linear, so a zero in one of them
        // rules the mapping out beforehand.
        return corners[2].x != corners[3].x && corners[1].y != corners[2].y && corners[1].x != corners[0].x
               && corners[0].y != corners[3].y && outline.size() >= 2;
    }
};

POINT RotatePoint(const POINT& p, double c, double s)
{
    return POINT{TruncCoordinate(p.x * c - p.y * s), TruncCoordinate(p.x * s + p.y * c)};
}

// Straight segments become curves with their controls on their chords, so that they can bend.
void CurveStraightSegments(CPtrArray* pPaths)
{
    for (INT_PTR p = 0; p < pPaths->GetSize(); ++p) {
        auto* pSubpath = static_cast<CCurveSubpath*>(pPaths->GetAt(p));
        if (!pSubpath)
            continue;
        pSubpath->selectedNodes.RemoveAll();
        for (int s = 0; s < pSubpath->GetSegmentCount(); ++s) {
            CBezierSegment& segment = *pSubpath->GetSegment(s);
            if (segment.IsCurve())
                continue;
            // The controls sit at one and two thirds of the chord, which leaves the line's course
            // unchanged until the points are mapped. From (0,0) to (30,9) they are (10,3) and
            // (20,6); integer division drops fractions.
            const LONG dx = segment.end.x - segment.start.x, dy = segment.end.y - segment.start.y;
            segment.control1 = {segment.start.x + dx / 3, segment.start.y + dy / 3};
            segment.control2 = {segment.start.x + 2 * dx / 3, segment.start.y + 2 * dy / 3};
            // Only line becomes curve; whether the node is a cusp or smooth is kept.
            if (segment.kind == SEG_LINE_CUSP)
                segment.kind = SEG_CURVE_CUSP;
            else if (segment.kind == SEG_LINE_SMOOTH)
                segment.kind = SEG_CURVE_SMOOTH;
        }
    }
}

}  // namespace

CEffectEnvelope::CEffectEnvelope() : CEffectBase(kEnvelope) {}

// The envelope owns both its segment array and the shape handed to TakeShape.
CEffectEnvelope::~CEffectEnvelope()
{
    delete[] m_segments;
    delete m_pShape;
}

void CEffectEnvelope::ReplaceSegments(const CBezierSegment* pSegments, int nCount)
{
    // The old array goes before the new one is copied, so pSegments must not point into
    // m_segments. The caller keeps its own array, and an empty or null input leaves a null pointer
    // with count 0.
    delete[] m_segments;
    m_segments = nullptr;
    m_segmentCount = static_cast<WORD>(nCount);
    if (nCount > 0 && pSegments) {
        m_segments = new CBezierSegment[nCount];
        std::copy(pSegments, pSegments + nCount, m_segments);
    } else {
        m_segmentCount = 0;
    }
}

void CEffectEnvelope::Serialize(CArchive& ar)
{
    CEffectBase::Serialize(ar);
    if (ar.IsStoring()) {
        // An envelope without segments writes a count of 0 and nothing more, neither corners nor
        // modes. The reader stops at the same place, so the two branches have to change together.
        const WORD count = m_segments ? m_segmentCount : 0;
        ar << count;
        if (count == 0)
            return;
        for (int i = 0; i < count; ++i)
            m_segments[i].Write(ar);
        for (const POINT& corner : m_corners)
            ar << corner.x << corner.y;
        ar << m_editMode << m_mapMode << m_keepLines;
        return;
    }
    WORD count = 0;
    ar >> count;
    // The old outline is dropped before anything further is read, so a failed load leaves no
    // segments instead of a mixture.
    ReplaceSegments(nullptr, 0);
    if (count == 0)
        return;
    // The check precedes the allocation sized by count, and the product is formed in 64 bits so
    // that it cannot wrap.
    ar.CheckAvailable(static_cast<ULONGLONG>(CBezierSegment::kByteSize) * count);
    std::vector<CBezierSegment> segments(count);
    for (CBezierSegment& segment : segments) {
        segment.Read(ar);
        if (!IsStoredSegment(segment))
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    }
    for (POINT& corner : m_corners) {
        ar >> corner.x >> corner.y;
        if (!IsStoredPoint(corner))
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    }
    ar >> m_editMode >> m_mapMode >> m_keepLines;
    // The upper limits are the last valid edit mode and map mode, and the flag may only be 0 or 1.
    if (m_editMode > CEnvelopeShape::kUnconstrained || m_mapMode > kPutty || m_keepLines > 1)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    // Segments are installed only after every check has passed; until then they live in the local
    // vector, which an exception cleans up.
    ReplaceSegments(segments.data(), count);
}

// ---- State -------------------------------------------------------------------------------------------

void CEffectEnvelope::SetFromShape(const CEnvelopeShape& shape)
{
    for (int i = 0; i < 4; ++i)
        m_corners[i] = shape.m_corners[i];
    std::vector<CBezierSegment> segments;
    for (int i = 0; i < shape.GetSegmentCount(); ++i)
        segments.push_back(*shape.GetSegment(i));
    // The segments are copied, so later edits in the shape stay there until this method runs
    // again.
    ReplaceSegments(segments.data(), static_cast<int>(segments.size()));
    m_editMode = shape.m_editMode;
    m_mapMode = shape.m_mapMode;
    m_keepLines = shape.m_keepLines;
}

void CEffectEnvelope::GetState(CEnvelopeRecord& record) const
{
    record.segmentCount = m_segments ? m_segmentCount : 0;
    record.mode1 = m_editMode;
    record.mode2 = m_mapMode;
    record.keepLine = m_keepLines;
    for (int i = 0; i < 4; ++i)
        record.corners[i] = m_corners[i];
    // The pointer is overwritten without being freed, so the record must not own an array on
    // entry. Afterwards the caller owns the new one and has to release it with FreeState or hand
    // it on.
    record.segments = nullptr;
    if (record.segmentCount > 0) {
        record.segments = new CBezierSegment[record.segmentCount];
        std::copy(m_segments, m_segments + record.segmentCount, record.segments);
    }
}

void CEffectEnvelope::SetState(const CEnvelopeRecord& record)
{
    for (int i = 0; i < 4; ++i)
        m_corners[i] = record.corners[i];
    // The envelope makes its own copy and the record keeps its array. A live shape is not changed
    // here and has to be updated separately.
    ReplaceSegments(record.segments, record.segments ? record.segmentCount : 0);
    m_editMode = record.mode1;
    m_mapMode = record.mode2;
    m_keepLines = record.keepLine;
}

void CEffectEnvelope::FreeState(CEnvelopeRecord& record)
{
    delete[] record.segments;
    // Clearing pointer and count makes a second call harmless.
    record.segments = nullptr;
    record.segmentCount = 0;
}

void CEffectEnvelope::TakeShape(CEnvelopeShape* pShape)
{
    // Taking the shape already held must do nothing, or the delete below would destroy the shape
    // being installed.
    if (pShape == m_pShape)
        return;
    delete m_pShape;
    m_pShape = pShape;
}

CEffectBase* CEffectEnvelope::Clone()
{
    auto* pCopy = new CEffectEnvelope;
    CEnvelopeRecord record{};
    GetState(record);
    // The copy gets its own segments, corners and modes but no editing shape; one is built when it
    // is needed.
    pCopy->SetState(record);
    FreeState(record);
    return pCopy;
}

int CEffectEnvelope::BuildShape(int /*nFlag*/)
{
    CEnvelopeRecord record{};
    GetState(record);
    // An earlier shape is deleted, and edits in it that were not copied back are lost. The new
    // shape must not keep the record's array, which is freed right after.
    TakeShape(new CEnvelopeShape(record));
    FreeState(record);
    return 1;
}

void CEffectEnvelope::FreeShape()
{
    // Nothing is copied back first; call UpdateFromShape beforehand if the edits are to be kept.
    delete m_pShape;
    m_pShape = nullptr;
}

int CEffectEnvelope::SetShapeCurrentNode(int /*a*/, int b, int c)
{
    if (!m_pShape)
        BuildShape(0);
    // The node a handle record replays is the handle it dragged.
    m_pShape->SetCurrentNode(0, c > 0 ? c : b, 0);
    return GetEffectType();
}

void CEffectEnvelope::TakeEnvelopeModes()
{
    if (m_pShape)
        m_pShape->RefreshModes();
}

void CEffectEnvelope::UpdateFromShape()
{
    // Without a shape the stored outline is already the current one and stays as it is.
    if (m_pShape)
        SetFromShape(*m_pShape);
}

CRect CEffectEnvelope::GetBoundingRect()
{
    // During an edit the shape may be ahead of the stored segments, so its bounds take precedence.
    if (m_pShape)
        return m_pShape->GetBounds();
    if (!m_segments || m_segmentCount == 0)
        return CRect(0, 0, 0, 0);
    // Starting from a real point keeps the origin out of the result. Control points are included
    // as well, so the rectangle holds the whole curve but can be larger than it.
    CRect rect(m_segments[0].start, m_segments[0].start);
    for (int i = 0; i < m_segmentCount; ++i)
        for (const POINT* p : {&m_segments[i].start, &m_segments[i].control1, &m_segments[i].control2,
                               &m_segments[i].end}) {
            rect.left = std::min(rect.left, p->x);
            rect.top = std::min(rect.top, p->y);
            rect.right = std::max(rect.right, p->x);
            rect.bottom = std::max(rect.bottom, p->y);
        }
    return rect;
}

// ---- The mapping ----------------------------------------------------------------------------------------

void CEffectEnvelope::ApplyToPath(CPtrArray* pPaths, int nPathKind)
{
    // Artistic text, the only owner of glyph paths, is not there to hand one over.
    if (!pPaths || nPathKind == kGlyphPath)
        return;
    // With m_keepLines set, lines stay straight and just their mapped ends move.
    if (!m_keepLines)
        CurveStraightSegments(pPaths);
    if (m_mapMode > kPutty || !m_segments || m_segmentCount == 0)
        return;

    EnvelopeMapping m;
    LONG sx = 0, sy = 0;
    for (const POINT& corner : m_corners)
        sx += corner.x, sy += corner.y;
    // The centre is the mean of the four corners in whole units; the same value is added back at
    // the end, so its rounding cancels out.
    const POINT centre = {sx / 4, sy / 4};
    auto toBox = [&](POINT& p) { p = POINT{p.x - centre.x, -(p.y - centre.y)}; };
    std::vector<CBezierSegment> outline(m_segments, m_segments + m_segmentCount);
    for (int i = 0; i < 4; ++i) {
        m.corners[i] = m_corners[i];
        toBox(m.corners[i]);
    }
    // Turning by -a lays the edge between corners 3 and 2 horizontal.
    const double a = GetAngle(m.corners[2], m.corners[3], FALSE);
    // phi is the angle at corner 3 between the side to corner 0 and the bottom edge.
    const double phi = CDrawUtils::GetVectorAngle(
        static_cast<double>(m.corners[0].x) - m.corners[3].x, static_cast<double>(m.corners[0].y) - m.corners[3].y,
        static_cast<double>(m.corners[2].x) - m.corners[3].x, static_cast<double>(m.corners[2].y) - m.corners[3].y);
    // A box whose sides lie along one line has no shear and nothing to fill.
    if (std::sin(phi) == 0.0)
        return;
    // The factor moves each point sideways in proportion to its height until the side stands
    // upright. At phi = 45 degrees it is -1, and a corner at (10,10) lands at (0,10); at 90
    // degrees it vanishes and the step is skipped.
    const double shear = -std::cos(phi) / std::sin(phi);
    const double c = std::cos(-a), s = std::sin(-a);
    auto shearPoint = [&](POINT& p) { p.x = TruncCoordinate(p.x + p.y * shear); };
    for (POINT& corner : m.corners) {
        if (-a != 0.0)
            corner = RotatePoint(corner, c, s);
        if (std::fabs(shear) > 1e-9)
            shearPoint(corner);
    }
    // The outline is centred and turned but not sheared, so it keeps the slant that the corners
    // and path points lose.
    for (CBezierSegment& segment : outline)
        for (POINT* p : {&segment.start, &segment.control1, &segment.control2, &segment.end}) {
            toBox(*p);
            if (-a != 0.0)
                *p = RotatePoint(*p, c, s);
        }
    // Curves become short chords at parameter steps of 0.025, so sample 20 lies at 0.5; the scan
    // then needs only straight pieces.
    m.outline.push_back(outline[0].start);
    for (const CBezierSegment& segment : outline) {
        if (segment.IsCurve())
            for (int k = 1; k <= kCurveSamples; ++k)
                m.outline.push_back(GetSegmentPoint(segment, k * 0.025));
        else
            m.outline.push_back(segment.end);
    }
    // Repeating the start closes the outline. Without it a scan line through an open gap would
    // miss a crossing.
    m.outline.push_back(outline[0].start);
    // A box without width or height, or an outline without extent, leaves nothing to divide by:
    // the path keeps its shape.
    if (!m.IsBoxUsable())
        return;

    // These are pointers into the paths, so the mapping writes in place, and the paths must not be
    // rebuilt while the list is in use.
    std::vector<POINT*> points;
    ForEachCurvePathPoint(pPaths, [&](POINT& p) { points.push_back(&p); });
    for (POINT* p : points) {
        toBox(*p);
        if (-a != 0.0)
            *p = RotatePoint(*p, c, s);
        if (std::fabs(shear) > 1e-9)
            shearPoint(*p);
    }
    // The heights are first fitted to the outline as a whole, then x is stretched between the
    // crossings at each new height. Scan reads the y that Linear has just set, so the order
    // matters.
    if (m_mapMode == kHorizontal) {
        m.Linear(points, true);
        for (POINT* p : points)
            m.Scan(*p, false);
    } else if (m_mapMode == kVertical) {
        // The mirror case: x is fitted first, then y is stretched between the crossings above each
        // new x.
        m.Linear(points, false);
        for (POINT* p : points)
            m.Scan(*p, true);
    } else {
        // The remaining modes scan both ways without the linear fit. The second pass must wait
        // until the first has moved all points, since it looks up crossings at their new x.
        for (POINT* p : points)
            m.Scan(*p, false);
        for (POINT* p : points)
            m.Scan(*p, true);
    }
    // Turn, flip and centre are undone in reverse order. The shear needs no reversal, because the
    // mapped points took their slant from the unsheared outline.
    const double cb = std::cos(a), sb = std::sin(a);
    for (POINT* p : points) {
        if (a != 0.0)
            *p = RotatePoint(*p, cb, sb);
        *p = POINT{p->x + centre.x, -p->y + centre.y};
    }
}

// ---- What the shape does while the envelope is edited --------------------------------------------

void CEffectEnvelope::DrawTracker(CDC* pDC, int /*nState*/, CObjectView* pView)
{
    // Without a shape there is nothing being edited, so this and the forwarding calls below do
    // nothing.
    if (m_pShape)
        m_pShape->DrawEnvelopeTracker(pDC, pView);
}

void CEffectEnvelope::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    if (m_pShape)
        m_pShape->DrawEnvelopeWireframe(pDC, pView);
}

void CEffectEnvelope::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    if (m_pShape)
        m_pShape->MoveEnvelopeNode(nHandle, x, y, pView);
}

CPoint CEffectEnvelope::GetHandle(CObjectView* pView)
{
    // (0,0) stands in when there is no shape, and cannot be told from a handle at that position.
    return m_pShape ? m_pShape->GetCurrentNodePos(pView) : CPoint(0, 0);
}

int CEffectEnvelope::HitTestHandle(int x, int y, CObjectView* pView, int /*nFlag*/)
{
    return m_pShape ? m_pShape->HitTest(x, y, pView, TRUE) : 0;
}

void CEffectEnvelope::OnNodeCommand(WORD nCommand, CObjectView* pView)
{
    if (m_pShape)
        m_pShape->NodeCommand(nCommand, pView);
}

void CEffectEnvelope::OnUpdateNodeCommand(UINT nCommand, CCmdUI* pCmdUI, CObjectView* pView)
{
    // Without a shape the base class decides the state of the menu item, so this call is not
    // simply dropped.
    if (m_pShape)
        m_pShape->UpdateCommand(static_cast<WORD>(nCommand), pCmdUI, pView);
    else
        CEffectBase::OnUpdateNodeCommand(nCommand, pCmdUI, pView);
}

void CEffectEnvelope::OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (m_pShape)
        m_pShape->ButtonDown(pView, nFlags, x, y);
}

void CEffectEnvelope::FinishNodeDrag(CObjectView* pView, UINT nFlags, int x, int y)
{
    // Ending a node drag needs the button position; the closing of the whole edit is the separate
    // OnLButtonUp.
    if (m_pShape)
        m_pShape->ButtonUp(pView, nFlags, x, y);
}

void CEffectEnvelope::OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (m_pShape)
        m_pShape->Drag(pView, nFlags, x, y);
}

void CEffectEnvelope::OnLButtonUp(CObjectView* pView)
{
    // This goes to EndEdit, not ButtonUp, and FinishDistortionDrag calls it before copying the
    // outline back.
    if (m_pShape)
        m_pShape->EndEdit(pView);
}

void CEffectEnvelope::OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pShape)
        m_pShape->OnKeyDown(pView, nChar, nRepCnt, nFlags);
}

void CEffectEnvelope::DrawFrame(CDC* pDC, CObjectView* pView)
{
    if (m_pShape)
        m_pShape->DrawEnvelopeMarks(pDC, pView);
}

void CEffectEnvelope::DrawFeedback(CObjectView* pView)
{
    if (m_pShape)
        m_pShape->RedrawNodeMarks(pView);
}

// ---- Transformations --------------------------------------------------------------------------------

template <typename Map>
void CEffectEnvelope::MapGeometry(Map map)
{
    // Outline and corners go through the same map, which keeps the box and its outline matched. A
    // null segment array leaves just the corners to move. A live shape is not transformed here.
    for (int i = 0; m_segments && i < m_segmentCount; ++i)
        for (POINT* p : {&m_segments[i].start, &m_segments[i].control1, &m_segments[i].control2, &m_segments[i].end})
            map(*p);
    for (POINT& corner : m_corners)
        map(corner);
}

void CEffectEnvelope::Offset(int dx, int dy)
{
    MapGeometry([&](POINT& p) { p.x += dx, p.y += dy; });
}

void CEffectEnvelope::Mirror(int ax, int ay, BOOL bVerticalAxis)
{
    // Only the coordinate across the axis changes: with ax = 100, an x of 130 becomes 70, and ay
    // is not used.
    MapGeometry([&](POINT& p) {
        if (bVerticalAxis)
            p.x = 2 * ax - p.x;
        else
            p.y = 2 * ay - p.y;
    });
}

void CEffectEnvelope::Flip(int cx, int cy, int nDirection)
{
    MapGeometry([&](POINT& p) {
        // A quarter turn without rounding; the offsets are saved first because p is overwritten as
        // a whole. About (0,0) the point (10,0) goes to (0,-10) if nDirection is set, else to
        // (0,10).
        const LONG rx = p.x - cx, ry = p.y - cy;
        if (nDirection)
            p = POINT{cx + ry, cy - rx};
        else
            p = POINT{cx - ry, cy + rx};
    });
}

void CEffectEnvelope::Rotate(double c, double s, int cx, int cy)
{
    MapGeometry([&](POINT& p) {
        // Y is negated to point upwards and negated back in the result. With c = 0 and s = 1 about
        // (0,0), the point (10,0) goes to (0,-10). Fractions of the offset are cut towards zero.
        const double X = p.x - cx, Y = -(p.y - cy);
        p = POINT{cx + TruncCoordinate(std::trunc(c * X - s * Y)), cy - TruncCoordinate(std::trunc(s * X + c * Y))};
    });
}

void CEffectEnvelope::RotateAbout(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CEffectEnvelope::RotateSaved(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CEffectEnvelope::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    MapGeometry([&](POINT& p) {
        // The shift grows with the distance from the fixed line. With factor 0.5, cy = 100 and y =
        // 60, x gains 20; in the other direction, cx = 100 and x = 140 lower y by 20.
        if (bHorizontal)
            p.x += TruncCoordinate(std::trunc(factor * (cy - p.y)));
        else
            p.y -= TruncCoordinate(std::trunc(factor * (p.x - cx)));
    });
}

void CEffectEnvelope::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    SkewSaved(cx, cy, factor, bHorizontal);
}

void CEffectEnvelope::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    // The growth and size values are worked out once, so segments and corners are all scaled by
    // the same figures although they are passed one point at a time.
    const ScaleAxes axes(dx, dy, left, top, right, bottom);
    MapGeometry([&](POINT& p) { CDrawUtils::ScalePoints(&p, 1, ax, ay, axes.growX, axes.growY, axes.sizeX, axes.sizeY); });
}

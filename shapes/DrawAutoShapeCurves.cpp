// The auto-shape as Bezier subpaths: the polygon converter and the converters of the curved kinds
// and the cube, the temporary curve that flattens the curved kinds, the paths handed to the
// boolean and effect code, and the export through a temporary curve of the same outline.
#include "shapes/DrawAutoShape.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/BezierSegment.h"
#include "core/GradientStopBlock.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "model/ExportOutput.h"
#include "model/PassiveEffects.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "shapes/AutoShapeFrame.h"
#include "shapes/ExportCurve.h"
#include "core/Truncation.h"

namespace {

// The usual constant of a quarter circle as one cubic Bezier.
const double kQuarterControl = (std::sqrt(2.0) - 1) * 4 / 3;

CBezierSegment MakeSegment(WORD kind, const POINT& start, const POINT& c1, const POINT& c2, const POINT& end)
{
    CBezierSegment s;
    s.kind = kind;
    s.start = start;
    s.control1 = c1;
    s.control2 = c2;
    s.end = end;
    return s;
}

// A straight edge is stored as a cubic whose control points sit on its two ends, so lines and
// curves share one four-point form.
CBezierSegment Straight(WORD kind, const POINT& start, const POINT& end)
{
    return MakeSegment(kind, start, start, end, end);
}

// The subpath is created with new and ownership passes to the caller. BuildCurve hands each one
// straight to PutSubpath.
CCurveSubpath* MakeSubpath(const std::vector<CBezierSegment>& segments, LONG closed)
{
    CCurveSubpath* pPath = new CCurveSubpath;
    pPath->closed = closed;
    for (const CBezierSegment& s : segments)
        pPath->AddSegmentCopy(s);
    return pPath;
}

// The subpath becomes element index of the curve's subpaths, replacing what was there.
void PutSubpath(CCurveCore* pCurve, INT_PTR index, CCurveSubpath* pPath)
{
    // An existing element is deleted before its slot is reused. Past the end the array grows, and
    // BuildCurve fills indexes 0, 1, 2 in that order, so it skips no slot.
    if (index < pCurve->subpaths.GetSize()) {
        delete pCurve->subpaths[index];
        pCurve->subpaths[index] = pPath;
    } else {
        pCurve->subpaths.SetAtGrow(index, pPath);
    }
}

// Segments built in integer frame coordinates, each point then mapped into the document.
class FrameSegments {
public:
    explicit FrameSegments(const AutoShapeFrame& frame) : m_frame(frame) {}

    void Curve(WORD kind, CPoint c1, CPoint c2, CPoint end) { Add(kind, c1, c2, end); }
    void Line(WORD kind, CPoint end) { Add(kind, m_last, end, end); }
    // Sets the pen without adding a segment. It has to come before the first Curve or Line,
    // because each segment begins at m_last.
    void Start(CPoint p) { m_last = p; }

    std::vector<CBezierSegment> segments;

private:
    void Add(WORD kind, CPoint c1, CPoint c2, CPoint end)
    {
        // m_last stays in unrotated frame coordinates and is mapped again as the next start. The
        // same input gives the same document point, so neighbouring segments meet exactly despite
        // the rounding.
        segments.push_back(MakeSegment(kind, Map(m_last), Map(c1), Map(c2), Map(end)));
        m_last = end;
    }
    POINT Map(const CPoint& p) const
    {
        // Rotates the point and flips y: frame y grows upwards, document y downwards. With cosA 0
        // and sinA 1, the frame point (10, 0) lands 10 units above the centre. The offset is
        // truncated before the centre is added, so rounding does not depend on where the shape
        // lies.
        const double u = p.x, v = p.y;
        return POINT{TruncToLong(u * m_frame.cosA - v * m_frame.sinA) + m_frame.centre.x,
                     m_frame.centre.y - TruncToLong(u * m_frame.sinA + v * m_frame.cosA)};
    }

    // Held by reference, so the frame must outlive this object.
    const AutoShapeFrame& m_frame;
    CPoint m_last;
};

LONG T(double v)
{
    return TruncToLong(v);
}

}  // namespace

// ---- Converters -------------------------------------------------------------------------------------

void CDrawAutoShape::BuildCurve(CCurveCore* pCurve) const
{
    // A null curve or an invalid kind leaves the curve as it was. That is why callers that read
    // subpath 0 test for an empty array first.
    if (!pCurve || !IsValidKind(m_kind))
        return;
    DoublePoint c[4];
    DoublePoint a;
    // The corner offsets in c set the size and the adjusting point a sets the corner radius or the
    // balloon's tip. Both are relative to the frame, not to the document.
    ToFrameOffsets(c, &a);
    // The balloon's segments are placed about the frame centre, the others about the drawing one.
    const AutoShapeFrame frame(m_corners, m_kind == kBalloon ? GetFrameCentre() : GetDrawingCentre());
    const double k = kQuarterControl;
    FrameSegments f(frame);
    switch (m_kind) {
    case kEllipse: {
        // The absolute values keep the half axes positive whichever way the shape was dragged. For
        // c[0] = (-100, 50) they are 100 and 50, and with k about 0.5523 the control distances are
        // 55 and 27.
        const LONG rx = T(std::fabs(c[0].x)), ry = T(std::fabs(c[0].y));
        const LONG kx = T(rx * k), ky = T(ry * k);
        // Four quarters run from the left point over the top and back to the left point, so the
        // last end equals the start.
        f.Start(CPoint(-rx, 0));
        f.Curve(SEG_CURVE_SYMMETRICAL, CPoint(-rx, ky), CPoint(-kx, ry), CPoint(0, ry));
        f.Curve(SEG_CURVE_SYMMETRICAL, CPoint(kx, ry), CPoint(rx, ky), CPoint(rx, 0));
        f.Curve(SEG_CURVE_SYMMETRICAL, CPoint(rx, -ky), CPoint(kx, -ry), CPoint(0, -ry));
        f.Curve(SEG_CURVE_SYMMETRICAL, CPoint(-kx, -ry), CPoint(-rx, -ky), CPoint(-rx, 0));
        break;
    }
    case kRoundedRectangle:
    case kPlaque: {
        const LONG rx = T(std::fabs(c[0].x)), ry = T(std::fabs(c[0].y));
        // The horizontal distance of a from the corner is the corner size in both directions.
        const LONG r = T(std::fabs(a.x - c[0].x));
        // Distance of the control points from the outer corner in the rounded case. For r = 20
        // this is 8, which puts each control point 12 units along from the end of its edge.
        const LONG e = T((1 - k) * r);
        const bool rounded = m_kind == kRoundedRectangle;
        // A rounded corner leaves its edge along the same tangent, so the joins are smooth. A
        // plaque corner turns inwards at a right angle to the edge, so its joins are cusps.
        const WORD edge = rounded ? SEG_LINE_SMOOTH : SEG_LINE_CUSP;
        const WORD corner = rounded ? SEG_CURVE_SMOOTH : SEG_CURVE_CUSP;
        // The outline starts at the left end of the top edge and alternates edge and corner
        // through right, bottom and left. Both kinds use the same end points and differ in the
        // control points.
        f.Start(CPoint(r - rx, ry));
        f.Line(edge, CPoint(rx - r, ry));
        if (rounded)
            f.Curve(corner, CPoint(rx - e, ry), CPoint(rx, ry - e), CPoint(rx, ry - r));
        else
            f.Curve(corner, CPoint(rx - r, ry - e), CPoint(rx - e, ry - r), CPoint(rx, ry - r));
        f.Line(edge, CPoint(rx, r - ry));
        if (rounded)
            f.Curve(corner, CPoint(rx, e - ry), CPoint(rx - e, -ry), CPoint(rx - r, -ry));
        else
            f.Curve(corner, CPoint(rx - e, r - ry), CPoint(rx - r, e - ry), CPoint(rx - r, -ry));
        f.Line(edge, CPoint(r - rx, -ry));
        if (rounded)
            f.Curve(corner, CPoint(e - rx, -ry), CPoint(-rx, e - ry), CPoint(-rx, r - ry));
        else
            f.Curve(corner, CPoint(r - rx, e - ry), CPoint(e - rx, r - ry), CPoint(-rx, r - ry));
        f.Line(edge, CPoint(-rx, ry - r));
        if (rounded)
            f.Curve(corner, CPoint(-rx, ry - e), CPoint(e - rx, ry), CPoint(r - rx, ry));
        else
            f.Curve(corner, CPoint(e - rx, ry - r), CPoint(r - rx, ry - e), CPoint(r - rx, ry));
        break;
    }
    case kBalloon: {
        const LONG w = T(c[1].x), h = T(c[1].y);
        const LONG rx = T(c[1].x * 0.25), ry = T(c[1].y * 0.25);
        // Bottom edge of the body, leaving a seventh of the full height below it. With h = 70 it
        // is 20 - 70 = -50, so the body reaches from 70 down to -50.
        const LONG yb = T(h * 2 / 7.0) - h;
        const LONG kx = T(rx * k), ky = T(ry * k);
        f.Start(CPoint(-w, h - ry));
        f.Curve(SEG_CURVE_SMOOTH, CPoint(-w, h - ry + ky), CPoint(rx - w - kx, h), CPoint(rx - w, h));
        f.Line(SEG_LINE_SMOOTH, CPoint(w - rx, h));
        f.Curve(SEG_CURVE_SMOOTH, CPoint(w - rx + kx, h), CPoint(w, h - ry + ky), CPoint(w, h - ry));
        f.Line(SEG_LINE_SMOOTH, CPoint(w, yb + ry));
        f.Curve(SEG_CURVE_SMOOTH, CPoint(w, yb + ry - ky), CPoint(w - rx + kx, yb), CPoint(w - rx, yb));
        // The bottom edge runs from right to left and is broken here for the tail: out to a, then
        // back to the start of the left corner. With w = 120 and rx = 30 the tail's base lies
        // between -70 and -90. The tip is used as given, without clamping to the frame.
        f.Line(SEG_LINE_CUSP, CPoint(rx + w / 6 - w, yb));
        f.Line(SEG_LINE_CUSP, CPoint(T(a.x), T(a.y)));
        f.Line(SEG_LINE_CUSP, CPoint(rx - w, yb));
        f.Curve(SEG_CURVE_SMOOTH, CPoint(rx - w - kx, yb), CPoint(-w, yb + ry - ky), CPoint(-w, yb + ry));
        f.Line(SEG_LINE_CUSP, CPoint(-w, h - ry));
        break;
    }
    case kCube: {
        // These points are already in document coordinates, so the frame mapping is bypassed.
        // Points 0 to 5 are the silhouette and point 6 is the inner corner where the three visible
        // edges meet.
        const std::vector<CPoint> p = GetDocOutline(nullptr);
        std::vector<CBezierSegment> outer;
        for (int i = 0; i < 6; ++i)
            outer.push_back(Straight(SEG_LINE_CUSP, p[i], p[(i + 1) % 6]));
        // The silhouette has to be subpath 0, because Flatten, FlattenTyped and GetBooleanPaths
        // read that one alone. The inner edges follow as open subpaths.
        PutSubpath(pCurve, 0, MakeSubpath(outer, 1));
        PutSubpath(pCurve, 1, MakeSubpath({Straight(SEG_LINE_CUSP, p[1], p[6]), Straight(SEG_LINE_CUSP, p[6], p[3])}, 0));
        PutSubpath(pCurve, 2, MakeSubpath({Straight(SEG_LINE_CUSP, p[5], p[6])}, 0));
        return;
    }
    default: {
        // The polygon converter: the plain outline without its repeated points, closed.
        const int n = GetOutlinePointCount();
        // The buffer needs its full size beforehand, since BuildOutlinePoints writes into it by
        // pointer.
        std::vector<DoublePoint> local(static_cast<size_t>(n));
        BuildOutlinePoints(local.data(), n);
        // A repeated point would become a segment of zero length, so repeats are dropped before
        // the mapping. The count m can therefore be smaller than n.
        std::vector<DoublePoint> distinct;
        AppendDistinctPoints(distinct, local.data(), n);
        const int m = static_cast<int>(distinct.size());
        std::vector<CPoint> p(static_cast<size_t>(m));
        FrameToDocPoints(GetDrawingCentre(), distinct.data(), p.data(), m);
        std::vector<CBezierSegment> segments;
        for (int i = 0; i < m; ++i)
            segments.push_back(Straight(SEG_LINE_CUSP, p[i], p[(i + 1) % m]));
        PutSubpath(pCurve, 0, MakeSubpath(segments, 1));
        return;
    }
    }
    // Reached by the kinds that were built through f; the cube and the polygons have stored their
    // own subpaths and returned.
    PutSubpath(pCurve, 0, MakeSubpath(f.segments, 1));
}

void CDrawAutoShape::ConvertToCurve(CTelvaObj* pObject)
{
    // An object that is not a curve is refused before anything changes, so the shape still has its
    // effects in that case.
    CCurveCore* pCurve = dynamic_cast<CCurveCore*>(pObject);
    if (!pCurve)
        return;
    BuildCurve(pCurve);
    // The old indexes may refer to subpaths or nodes that were just replaced, so the selection
    // returns to the first ones.
    pCurve->currentSubpath = 0;
    pCurve->currentNode = 0;
    // The effects go with the curve: the shape it replaces keeps none.
    if (m_pEffects) {
        // Ownership moves: the curve's previous effects are deleted, the pointer is handed over
        // and the shape's own is cleared, so the two objects never both hold it. A shape without
        // effects leaves those of the curve alone.
        delete pCurve->passiveEffects;
        pCurve->passiveEffects = m_pEffects;
        m_pEffects = nullptr;
    }
}

void CDrawAutoShape::GetPaths(CObArray& paths)
{
    CCurveCore curve(m_rcBounds);
    BuildCurve(&curve);
    for (INT_PTR i = 0; i < curve.subpaths.GetSize(); ++i)
        paths.Add(curve.subpaths[i]);
    // Emptying the array does not delete the subpaths, so they outlive the temporary curve and now
    // belong to the caller.
    curve.subpaths.RemoveAll();
}

void CDrawAutoShape::GetBooleanPaths(CObArray& paths)
{
    // The cube takes part with its silhouette alone.
    CCurveCore curve(m_rcBounds);
    BuildCurve(&curve);
    if (curve.subpaths.IsEmpty())
        return;
    // The first subpath goes to the caller and is taken out of the array. Any inner edges of the
    // cube stay behind with the temporary curve.
    paths.Add(curve.subpaths[0]);
    curve.subpaths.RemoveAt(0);
}

// ---- Flattening ---------------------------------------------------------------------------------------

int CDrawAutoShape::Flatten(std::vector<CPoint>& points, int precision) const
{
    CCurveCore curve(m_rcBounds);
    BuildCurve(&curve);
    CArray<CPoint, CPoint> flat;
    const int n = curve.subpaths.IsEmpty() ? 0 : curve.GetSubpathPolyline(0, flat, precision);
    points.assign(flat.GetData(), flat.GetData() + n);
    return n;
}

int CDrawAutoShape::FlattenTyped(std::vector<CPoint>& points, std::vector<int>& types, int precision) const
{
    CCurveCore curve(m_rcBounds);
    BuildCurve(&curve);
    CArray<CPoint, CPoint> flat;
    CUIntArray flags;
    const int n = curve.subpaths.IsEmpty() ? 0 : curve.GetSubpathPolylineFlags(0, flat, flags, precision);
    points.assign(flat.GetData(), flat.GetData() + n);
    // One entry per point, starting at 0, so types matches points in length even if fewer flags
    // came back. Nonzero flags are reduced to 1.
    types.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n && i < flags.GetSize(); ++i)
        types[static_cast<size_t>(i)] = flags[i] ? 1 : 0;
    return n;
}

// Re-cuts a closed polyline so that it starts and ends in the middle of its longest segment. The
// input must repeat its first point at the end and carry one type per point. The points (0,0),
// (4,0), (4,10), (0,10), (0,0) become (4,5), (4,10), (0,10), (0,0), (4,0), (4,5): one point more
// than before.
void CDrawAutoShape::StartAtLongestSegment(std::vector<CPoint>& outPoints, std::vector<int>& outTypes,
                                           const std::vector<CPoint>& points, const std::vector<int>& types)
{
    const int n = static_cast<int>(points.size());
    // The outputs are cleared before the inputs are read, so they must be different vectors.
    outPoints.clear();
    outTypes.clear();
    if (n < 2) {
        outPoints = points;
        outTypes = types;
        return;
    }
    int longest = 1;
    // Starting below zero lets even a segment of zero length be taken. The strict comparison below
    // keeps the first of several equally long ones.
    double best = -1;
    for (int i = 1; i < n; ++i) {
        const double d = std::hypot(double(points[i].x) - points[i - 1].x, double(points[i].y) - points[i - 1].y);
        if (d > best) {
            best = d;
            longest = i;
        }
    }
    const CPoint mid((points[longest - 1].x + points[longest].x) / 2, (points[longest - 1].y + points[longest].y) / 2);
    outPoints.push_back(mid);
    // The midpoint lies inside a straight segment, so it is not marked as a join at either end.
    outTypes.push_back(0);
    for (int i = longest; i < n; ++i) {
        outPoints.push_back(points[i]);
        outTypes.push_back(types[i]);
    }
    // The old start and end point becomes a proper join.
    outTypes.back() = 1;
    // Starts at 1 because point 0 equals the last point, which the loop above has already written.
    for (int i = 1; i < longest; ++i) {
        outPoints.push_back(points[i]);
        outTypes.push_back(types[i]);
    }
    outPoints.push_back(mid);
    outTypes.push_back(0);
}

// ---- Outlines for the effect and path code --------------------------------------------------------------

BOOL CDrawAutoShape::GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d)
{
    if (nTag == 1)
        return CTelvaObj::GetOutlinePolygon(pPolygon, nTag, a, b, c, d);
    CCurveCore curve(m_rcBounds);
    BuildCurve(&curve);
    return curve.GetOutlinePolygon(pPolygon, nTag, a, b, c, d);
}

BOOL CDrawAutoShape::GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d)
{
    // The base class answers for tag 1, and also whenever the shape has effects; otherwise the
    // plain outline is enough.
    if (nTag == 1 || m_pEffects)
        return CTelvaObj::GetBezierPath(pPath, nTag, a, b, c, d);
    CCurveCore curve(m_rcBounds);
    BuildCurve(&curve);
    return curve.GetBezierPath(pPath, nTag, a, b, c, d);
}

void CDrawAutoShape::BuildEffectPath(CPtrArray& polygons)
{
    CCurveCore curve(m_rcBounds);
    BuildCurve(&curve);
    curve.BuildEffectPath(polygons);
}

void CDrawAutoShape::ApplyEffectPath(CPtrArray& polygons, BOOL /*bSplit*/)
{
    CCurveCore curve(m_rcBounds);
    BuildCurve(&curve);
    // The split flag of the caller is ignored and FALSE is passed on.
    curve.ApplyEffectPath(polygons, FALSE);
}

// ---- Export ------------------------------------------------------------------------------------------------

namespace {

// The temporary curve of the export: the outline, copies of the outline and fill records, and
// copies of the effects, which stay with the shape afterwards.
std::unique_ptr<CCurveCore> MakeAutoShapeExportCurve(CDrawAutoShape* pShape)
{
    // ConvertToCurve gives m_pEffects away, so a clone stands in while the export curve is made.
    // Whatever is left in the member afterwards is deleted, which does nothing if it was taken,
    // and the saved pointer returns to the shape.
    CPassiveEffects* pOwn = pShape->m_pEffects;
    pShape->m_pEffects = CPassiveEffects::CloneOf(pOwn);
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(pShape));
    delete pShape->m_pEffects;
    pShape->m_pEffects = pOwn;
    return pCurve;
}

}  // namespace

// With text, the outline and the text go into one Illustrator group.
void CDrawAutoShape::WriteAI(CObjectView* pView, CDC* pDC)
{
    // The output is looked up only when there is text. The same pointer decides about the closing
    // operator, so the group marks stay paired.
    CExportOutput* output = m_pTextBlock ? CExportOutput::Find(pView) : nullptr;
    if (output)
        output->Printf("u\n");
    // The export curve lives just for this statement. The outline is written before the text, so
    // the text is painted over it.
    MakeAutoShapeExportCurve(this)->WriteAI(pView, pDC);
    if (m_pTextBlock)
        m_pTextBlock->WriteAI(pView, pDC);
    if (output)
        output->Printf("U\n");
}

void CDrawAutoShape::WritePDF(CObjectView* pView, CDC* pDC)
{
    // The same order as in WriteAI, outline and then text, but without group operators.
    MakeAutoShapeExportCurve(this)->WritePDF(pView, pDC);
    if (m_pTextBlock)
        m_pTextBlock->WritePDF(pView, pDC);
}

void CDrawAutoShape::WriteEPS(CObjectView* pView, CDC* pDC)
{
    CExportOutput* output = m_pTextBlock ? CExportOutput::Find(pView) : nullptr;
    if (output)
        output->Printf("u\n");
    MakeAutoShapeExportCurve(this)->WriteEPS(pView, pDC);
    if (m_pTextBlock)
        m_pTextBlock->WriteEPS(pView, pDC);
    if (output)
        output->Printf("U\n");
}

void CDrawAutoShape::CollectPDFResources(CObjectView* pView)
{
    // Through the same export curve as WritePDF, so the names the curve looks up are the ones
    // registered here.
    MakeAutoShapeExportCurve(this)->CollectPDFResources(pView);
    if (m_pTextBlock)
        m_pTextBlock->CollectPDFResources(pView);
}

// The four values depend on the gradient: centre x, centre y and the radius twice for a radial
// one, otherwise the start and end points of the gradient line.
void CDrawAutoShape::GetGradientExtent(CObjectView* pView, LONG extent[4], const FillRecord& fill) const
{
    const BOOL radial = fill.subKind == FillRecord::kRadial ||
                        (fill.stopBlock && fill.IsMultiColorGradient() && fill.stopBlock->shape == 1);
    CRect r = m_rcBounds;
    r.NormalizeRect();
    if (radial) {
        LONG cx = r.left + r.Width() / 2, cy = r.top + r.Height() / 2;
        const int hw = r.Width() / 2, hh = r.Height() / 2;
        // Half the diagonal, so that a centred circle reaches the corners: a box of 60 by 80 gives
        // a radius of 50.
        const LONG radius = T(std::sqrt(double(hw) * hw + double(hh) * hh));
        if (fill.centerOffsetX != 0 || fill.centerOffsetY != 0) {
            // The offsets are percentages of the half width and half height. An offset of 50 with
            // hw = 30 moves the centre 15 to the right; y is subtracted because document y grows
            // downwards.
            cx += T(double(fill.centerOffsetX) * hw / 100);
            cy -= T(double(fill.centerOffsetY) * hh / 100);
        }
        extent[0] = cx, extent[1] = cy, extent[2] = radius, extent[3] = radius;
        return;
    }
    // Flattening precision used when there is no view or no device context to derive one from.
    int precision = 60;
    if (pView) {
        std::unique_ptr<CDC> pDC(pView->CreateClientDC());
        if (pDC) {
            pView->PrepareDC(pDC.get());
            precision = GetPrecision(pDC.get(), nullptr);
        }
    }
    std::vector<CPoint> points;
    Flatten(points, precision);
    const CPoint centre = r.CenterPoint();
    // Starting from the centre of the bounds keeps the box defined even if flattening yields no
    // points.
    CRect box(centre, centre);
    for (const CPoint& p : points) {
        box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y), box.bottom = std::max(box.bottom, p.y);
    }
    box.NormalizeRect();
    const double cx = box.left + box.Width() / 2, cy = box.top + box.Height() / 2;
    double angle = fill.gradientAngle;
    if (fill.subKind == FillRecord::kLinear || fill.subKind == FillRecord::kCenterLinear)
        angle -= 90;
    const double c = std::cos(angle * CTelvaObj::kPi / 180), s = std::sin(angle * CTelvaObj::kPi / 180);
    double low = 0, high = 0;
    for (const CPoint& p : points) {
        // Projects each point onto the gradient direction, measured from the box centre, with the
        // sign of y turned for the document axis. Low and high start at 0, so the centre stays
        // between them.
        const double t = T((p.x - cx) * c - (p.y - cy) * s);
        low = std::min(low, t);
        high = std::max(high, t);
    }
    // Turns the two extremes back into document points. With an effective angle of 0 and an
    // outline from x = 0 to 200, the projections are -100 and 100, so the line runs from 0 to 200
    // at the height of the centre.
    extent[0] = T(low * c + cx), extent[1] = T(-low * s + cy);
    extent[2] = T(high * c + cx), extent[3] = T(-high * s + cy);
}

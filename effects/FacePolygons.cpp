/*
 * Holds an extruded shape as polygons and coloured four-cornered faces, and stores, draws,
 * hit-tests, exports and transforms it. Each polygon's point list has two equal halves, the front
 * outline and then the back, with point j joined to point m + j. Faces refer to points by index,
 * so transforms change only the points and the faces follow. A dragged rotation or skew runs
 * SaveCoords, then RotateSaved or SkewSaved as often as needed, then FreeSavedCoords. ReadFaces
 * checks the indices that FaceCorners later uses unchecked.
 */
#include "effects/FacePolygons.h"

#include <algorithm>
#include <cmath>

#include "core/DrawUtils.h"
#include "core/StoredCoordinates.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/PolyPolygonRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "shapes/PointTransforms.h"
#include "shapes/SelectionScope.h"

// Loading creates the object through the default constructor, and Serialize then fills it.
IMPLEMENT_SERIAL(CFacePolygons, CDrawPenBrush, 1)

namespace {

constexpr ULONGLONG kPointBytes = 8;
// Six four-byte values: the polygon index, four vertex indices and the colour.
constexpr ULONGLONG kFaceBytes = 24;

[[noreturn]] void ThrowFacesDamaged(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

// The sign of the turn a -> b -> c: 1 left, -1 right, 0 in line.
int Turn(const POINT& a, const POINT& b, const POINT& c)
{
    // The products are taken in double because they outgrow 32 bits: differences of 100000 already
    // multiply to 10000000000.
    const double cross = static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(b.y - a.y) * (c.x - a.x);
    return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
}

bool OnSegment(const POINT& a, const POINT& b, const POINT& p)
{
    // A box test is enough only because the callers have already found p in line with a and b.
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(const POINT& a, const POINT& b, const POINT& c, const POINT& d)
{
    // Each segment's ends must lie on opposite sides of the other for a true crossing. A zero turn
    // means an end in line with the other segment, which counts only if it lies within it:
    // (5,0)-(5,5) touches (0,0)-(10,0) at its start.
    const int d1 = Turn(c, d, a), d2 = Turn(c, d, b), d3 = Turn(a, b, c), d4 = Turn(a, b, d);
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) || (d3 == 0 && OnSegment(a, b, c)) ||
           (d4 == 0 && OnSegment(a, b, d));
}

// A quadrilateral and a normalised rectangle share a point.
bool QuadMeetsRect(const POINT quad[4], const CRect& rect)
{
    // Three tests are needed. A quadrilateral's corner inside the rectangle settles most small
    // faces; a rectangle's corner inside the quadrilateral finds a face that surrounds the
    // rectangle; the edge test finds a narrow face that passes right across with no corner of
    // either inside the other.
    for (int i = 0; i < 4; ++i)
        if (quad[i].x >= rect.left && quad[i].x <= rect.right && quad[i].y >= rect.top && quad[i].y <= rect.bottom)
            return true;
    const POINT corners[4] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                              {rect.left, rect.bottom}};
    for (const POINT& corner : corners)
        if (PolygonRgnContains(quad, 4, ALTERNATE, corner.x, corner.y))
            return true;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            if (SegmentsMeet(quad[i], quad[(i + 1) % 4], corners[k], corners[(k + 1) % 4]))
                return true;
    return false;
}

}  // namespace

CFacePolygons::CFacePolygons() = default;

CFacePolygons::CFacePolygons(const CRect& bounds) : CDrawPenBrush(bounds)
{
    m_rcBounds = bounds;
}

// ---- The record -------------------------------------------------------------------------------

void CFacePolygons::Serialize(CArchive& ar)
{
    CDrawPenBrush::Serialize(ar);
    // The order written here is the one ReadPolygons and ReadFaces expect: shade, cap index,
    // polygons with their point counts, then faces. The saved coordinates belong to a drag and are
    // not stored.
    if (ar.IsStoring()) {
        ar << m_dCapShade << m_wCapIndex;
        ar << static_cast<LONG>(m_polygons.size());
        for (const Polygon& polygon : m_polygons) {
            ar << static_cast<LONG>(polygon.points.size());
            for (const POINT& p : polygon.points)
                ar << static_cast<LONG>(p.x) << static_cast<LONG>(p.y);
        }
        ar << static_cast<LONG>(m_faces.size());
        for (const Face& face : m_faces) {
            ar << face.polygon;
            for (LONG v : face.vertices)
                ar << v;
            ar << face.colour;
        }
        return;
    }
    // The values go to locals first, so a refused record leaves the members alone. Written as a
    // negated range, the shade test also refuses a NaN, for which both comparisons are false.
    double shade = 0.0;
    WORD capIndex = 0;
    ar >> shade >> capIndex;
    // The shade multiplies the owner's fill colour: only 0 to 1 keeps each channel a byte.
    if (!(shade >= 0.0 && shade <= 1.0) || capIndex > kBackCap)
        ThrowFacesDamaged(ar);
    m_dCapShade = shade;
    m_wCapIndex = capIndex;
    // The polygons must be in place before the faces, whose indices are checked against them.
    ReadPolygons(ar);
    ReadFaces(ar);
    RecalcBounds();
}

void CFacePolygons::ReadPolygons(CArchive& ar)
{
    LONG count = 0;
    ar >> count;
    if (count < 0)
        ThrowFacesDamaged(ar);
    // Each polygon takes at least its count, and the face count follows.
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * 4 + 4);
    // The size check comes before this allocation, so a damaged count is met before memory is
    // taken for it. Two polygons, for instance, need at least 12 more bytes.
    std::vector<Polygon> polygons(static_cast<size_t>(count));
    for (Polygon& polygon : polygons) {
        LONG points = 0;
        ar >> points;
        // An odd count cannot be split into a front and a back half.
        if (points < 0 || points % 2 != 0)
            ThrowFacesDamaged(ar);
        // Eight points ask for 68 bytes: 64 for the points and 4 for the count that follows,
        // either the next polygon's or the faces'.
        ar.CheckAvailable(static_cast<ULONGLONG>(points) * kPointBytes + 4);
        polygon.points.resize(static_cast<size_t>(points));
        for (POINT& p : polygon.points) {
            LONG x = 0, y = 0;
            ar >> x >> y;
            p = {x, y};
            if (!IsStoredPoint(p))
                ThrowFacesDamaged(ar);
        }
    }
    // The swap comes after the last point is read, so an exception on the way leaves the former
    // polygons in place.
    m_polygons.swap(polygons);
}

void CFacePolygons::ReadFaces(CArchive& ar)
{
    LONG count = 0;
    ar >> count;
    if (count < 0)
        ThrowFacesDamaged(ar);
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * kFaceBytes);
    std::vector<Face> faces(static_cast<size_t>(count));
    for (Face& face : faces) {
        ar >> face.polygon;
        for (LONG& v : face.vertices)
            ar >> v;
        ar >> face.colour;
        // These two checks are what lets FaceCorners index without testing: the polygon must
        // exist, and each vertex must lie in that polygon's own list. With 8 points, vertices 0 to
        // 7 pass.
        if (face.polygon < 0 || face.polygon >= static_cast<LONG>(m_polygons.size()))
            ThrowFacesDamaged(ar);
        const LONG points = static_cast<LONG>(m_polygons[static_cast<size_t>(face.polygon)].points.size());
        for (LONG v : face.vertices)
            if (v < 0 || v >= points)
                ThrowFacesDamaged(ar);
    }
    m_faces.swap(faces);
}

// ---- Faces, caps and hit tests ----------------------------------------------------------------

void CFacePolygons::FaceCorners(const Face& face, POINT corners[4]) const
{
    // The face must hold valid indices; nothing is checked here.
    const std::vector<POINT>& points = m_polygons[static_cast<size_t>(face.polygon)].points;
    for (int i = 0; i < 4; ++i)
        corners[i] = points[static_cast<size_t>(face.vertices[i])];
}

// Gives one cap as closed outlines, the back one when m_wCapIndex is kBackCap and the front one
// otherwise. The two arrays are made with new[] and handed over in pFace, whose former pointers
// are overwritten without being freed. The result is 0 only for a null pFace.
int CFacePolygons::GetFrontFace(PolyPolygonRecord* pFace, double* pShade) const
{
    if (pFace == nullptr)
        return 0;
    size_t total = 0;
    // Each outline takes half the polygon's points plus one to close it, so 8 points give 5
    // entries. An empty polygon still takes one, which keeps the total in step with the loop
    // below.
    for (const Polygon& polygon : m_polygons)
        total += polygon.points.size() / 2 + 1;
    pFace->points = new POINT[std::max<size_t>(total, 1)];
    pFace->polyCounts = new INT[std::max<size_t>(m_polygons.size(), 1)];
    size_t at = 0;
    for (size_t i = 0; i < m_polygons.size(); ++i) {
        const std::vector<POINT>& points = m_polygons[i].points;
        const size_t m = points.size() / 2;
        // The back outline starts at the middle of the list.
        const size_t first = m_wCapIndex == kBackCap ? m : 0;
        for (size_t j = 0; j < m; ++j)
            pFace->points[at++] = points[first + j];
        // An empty outline closes on nothing: the cap point repeats the origin.
        pFace->points[at++] = m > 0 ? points[first] : POINT{0, 0};
        pFace->polyCounts[i] = static_cast<INT>(m + 1);
    }
    pFace->pointCount = static_cast<LONG>(total);
    pFace->polygonCount = static_cast<LONG>(m_polygons.size());
    pFace->reserved = 0;
    if (pShade)
        *pShade = m_dCapShade;
    return 1;
}

BOOL CFacePolygons::PtInFaces(int x, int y) const
{
    // The copy is normalised because the inclusive comparisons below need left and top to be the
    // smaller sides. This quick test spares points outside the bounds the walk through the faces.
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    if (x < bounds.left || x > bounds.right || y < bounds.top || y > bounds.bottom)
        return FALSE;
    // Only the side faces are tested; a point that lies on a cap alone is not found.
    for (const Face& face : m_faces) {
        POINT corners[4];
        FaceCorners(face, corners);
        if (PolygonRgnContains(corners, 4, ALTERNATE, x, y))
            return TRUE;
    }
    return FALSE;
}

int CFacePolygons::HitTest(int x, int y, CObjectView* /*pView*/, BOOL /*bSelected*/, CPoint* /*pHandlePoint*/)
{
    return PtInFaces(x, y) ? 1 : 0;
}

BOOL CFacePolygons::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    // The base class's test runs first, and the exact test of each face follows only if it passes.
    if (!CTelvaObj::Intersects(rect, pView, nFlag))
        return FALSE;
    CRect r = rect;
    r.NormalizeRect();
    for (const Face& face : m_faces) {
        POINT corners[4];
        FaceCorners(face, corners);
        if (QuadMeetsRect(corners, r))
            return TRUE;
    }
    return FALSE;
}

BOOL CFacePolygons::HitTestShape(const CRect& /*rect*/, CObjectView* /*pView*/, int /*nFlag*/)
{
    return FALSE;
}

// ---- Drawing ----------------------------------------------------------------------------------

void CFacePolygons::FillFaces(CDC* pDC) const
{
    // With the null pen the faces get no outline, only their fill. They are painted in list order,
    // so a later face covers an earlier one.
    CSelectionScope pens(pDC, pDC->SelectStockObject(NULL_PEN));
    for (const Face& face : m_faces) {
        POINT corners[4];
        FaceCorners(face, corners);
        // The brush is declared before its scope. Locals are destroyed in reverse order, so the
        // scope ends before the brush is deleted.
        CBrush brush(GetPaletteColor(face.colour));
        CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
        pDC->Polygon(corners, 4);
    }
}

void CFacePolygons::Draw(CDC* pDC, CObjectView* pView)
{
    const BOOL viewed = pView != nullptr;
    // While tracking, the wireframe uses the pen already selected in the DC; in view mode 1 a
    // black pen is selected for it instead. Without a view neither case applies and the faces are
    // filled.
    if (viewed && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    if (viewed && pView->GetViewMode() == 1) {
        CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
        CSelectionScope pens(pDC, pDC->SelectObject(&pen));
        CSelectionScope brushes(pDC, pDC->SelectStockObject(NULL_BRUSH));
        DrawWireframe(pDC, pView);
        return;
    }
    FillFaces(pDC);
}

void CFacePolygons::DrawWireframe(CDC* pDC, CObjectView* /*pView*/)
{
    for (const Polygon& polygon : m_polygons) {
        const size_t m = polygon.points.size() / 2;
        // These are the edges along the depth, from each front point to its partner in the back
        // half.
        for (size_t j = 0; j < m; ++j) {
            pDC->MoveTo(polygon.points[j].x, polygon.points[j].y);
            pDC->LineTo(polygon.points[m + j].x, polygon.points[m + j].y);
        }
    }
    // The front outlines, then the back ones, each closed.
    for (size_t half = 0; half < 2; ++half)
        for (const Polygon& polygon : m_polygons) {
            const size_t m = polygon.points.size() / 2;
            // An empty outline has to be skipped, since first[m - 1] would reach before its start.
            if (m == 0)
                continue;
            const POINT* first = polygon.points.data() + half * m;
            pDC->Polyline(first, static_cast<int>(m));
            pDC->MoveTo(first[m - 1].x, first[m - 1].y);
            pDC->LineTo(first[0].x, first[0].y);
        }
}

// ---- Export -----------------------------------------------------------------------------------

void CFacePolygons::WriteFaces(CObjectView* pView, const char* lineTo)
{
    // Without an export context for the view nothing is written. lineTo is a printf format that
    // takes two doubles; the callers differ only in the case of its operator.
    CExportContext* pContext = CExportContext::Find(pView);
    if (pContext == nullptr)
        return;
    for (const Face& face : m_faces) {
        double cmyk[4];
        // The mask drops the high byte, which in a COLORREF can hold a palette flag and is no part
        // of the colour.
        CDrawUtils::RGBToCMYKD(cmyk, GetPaletteColor(face.colour) & 0xFFFFFF);
        pContext->Printf("%-.4f %-.4f %-.4f %-.4f k\n", cmyk[0], cmyk[1], cmyk[2], cmyk[3]);
        POINT corners[4];
        FaceCorners(face, corners);
        DoublePoint p = pContext->ToPage(corners[0]);
        pContext->Printf("%-.4f %-.4f m\n", p.x, p.y);
        // The count runs to 4 so that 4 % 4 leads back to corner 0 and closes the path before the
        // fill.
        for (int i = 1; i <= 4; ++i) {
            p = pContext->ToPage(corners[i % 4]);
            pContext->Printf(lineTo, p.x, p.y);
        }
        pContext->Printf("f\n");
    }
}

void CFacePolygons::WriteAI(CObjectView* pView, CDC* /*pDC*/)
{
    WriteFaces(pView, "%-.4f %-.4f L\n");
}

void CFacePolygons::WritePDF(CObjectView* pView, CDC* /*pDC*/)
{
    CExportContext* pContext = CExportContext::Find(pView);
    if (pContext == nullptr)
        return;
    // q and Q save and restore the graphics state, so the fill colours set for the faces do not
    // carry over to what follows in the page.
    pContext->Printf("q\n");
    WriteFaces(pView, "%-.4f %-.4f l\n");
    pContext->Printf("Q\n");
}

// ---- Transforms -------------------------------------------------------------------------------

template <class Transform>
void CFacePolygons::ForEachPoint(Transform transform)
{
    // The callback gets a whole polygon, not a point, so that it can work on the points and their
    // saved copies together.
    for (Polygon& polygon : m_polygons)
        transform(polygon);
}

void CFacePolygons::OffsetToCentre(int cx, int cy)
{
    // Moves the points to the centre and turns y over: with a centre of (100, 200), the point (10,
    // 30) becomes (110, 170). The bounds are not recomputed here.
    ForEachPoint([&](Polygon& polygon) {
        for (POINT& p : polygon.points)
            p = {p.x + cx, cy - p.y};
    });
}

void CFacePolygons::RecalcBounds()
{
    bool any = false;
    CRect bounds(0, 0, 0, 0);
    for (const Polygon& polygon : m_polygons)
        for (const POINT& p : polygon.points) {
            // The first point starts the box, so the origin does not widen it; with no points it
            // stays empty at 0. Right and bottom are the largest coordinates themselves, which
            // suits the inclusive comparisons in PtInFaces.
            if (!any) {
                bounds.SetRect(p.x, p.y, p.x, p.y);
                any = true;
                continue;
            }
            bounds.left = std::min<LONG>(bounds.left, p.x);
            bounds.top = std::min<LONG>(bounds.top, p.y);
            bounds.right = std::max<LONG>(bounds.right, p.x);
            bounds.bottom = std::max<LONG>(bounds.bottom, p.y);
        }
    m_rcBounds = bounds;
}

void CFacePolygons::Offset(int dx, int dy)
{
    CTelvaObj::Offset(dx, dy);
    ForEachPoint([&](Polygon& polygon) {
        for (POINT& p : polygon.points)
            p = {p.x + dx, p.y + dy};
    });
}

void CFacePolygons::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    CTelvaObj::ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    const CRect reference(left, top, right, bottom);
    ForEachPoint([&](Polygon& polygon) {
        ScalePointsByHandle(polygon.points.data(), static_cast<int>(polygon.points.size()), ax, ay, dx, dy, reference);
    });
}

void CFacePolygons::SaveCoords(int cx, int cy)
{
    ForEachPoint([&](Polygon& polygon) {
        // The matching size marks the saved copy as usable; RotateSaved and SkewSaved both test
        // it.
        polygon.saved.resize(polygon.points.size());
        SaveOffsets(polygon.saved.data(), polygon.points.data(), static_cast<int>(polygon.points.size()), cx, cy);
    });
}

void CFacePolygons::FreeSavedCoords(CObjectView* /*pView*/)
{
    // Swapping with an empty vector releases the memory, which clear() need not do, and the size
    // no longer matches a polygon that has points.
    ForEachPoint([](Polygon& polygon) { std::vector<DoublePoint>().swap(polygon.saved); });
}

void CFacePolygons::RotateSaved(double c, double s, int cx, int cy)
{
    CTelvaObj::RotateSaved(c, s, cx, cy);
    // Each step starts from the saved doubles, so rounding does not build up over a long drag. A
    // polygon without a matching copy is not turned.
    ForEachPoint([&](Polygon& polygon) {
        if (polygon.saved.size() == polygon.points.size())
            RotatePoints(polygon.points.data(), polygon.saved.data(), static_cast<int>(polygon.points.size()), c, s, cx,
                         cy);
    });
    RecalcBounds();
}

void CFacePolygons::Rotate(double c, double s, int cx, int cy)
{
    // The null saved pointer makes this a single turn of the current points, independent of any
    // saved copy.
    ForEachPoint([&](Polygon& polygon) {
        RotatePoints(polygon.points.data(), static_cast<const DoublePoint*>(nullptr),
                     static_cast<int>(polygon.points.size()), c, s, cx, cy);
    });
    RecalcBounds();
}

void CFacePolygons::RotateAbout(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CFacePolygons::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    CTelvaObj::SkewSaved(cx, cy, factor, bHorizontal);
    ForEachPoint([&](Polygon& polygon) {
        // Unlike RotateSaved, a polygon without a matching copy is still skewed, from its current
        // points.
        const DoublePoint* saved = polygon.saved.size() == polygon.points.size() && !polygon.saved.empty()
                                       ? polygon.saved.data()
                                       : nullptr;
        SkewPoints(polygon.points.data(), saved, static_cast<int>(polygon.points.size()), cx, cy, factor, bHorizontal);
    });
    RecalcBounds();
}

void CFacePolygons::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    CTelvaObj::Skew(cx, cy, factor, bHorizontal);
    ForEachPoint([&](Polygon& polygon) {
        SkewPoints(polygon.points.data(), static_cast<const DoublePoint*>(nullptr),
                   static_cast<int>(polygon.points.size()), cx, cy, factor, bHorizontal);
    });
    RecalcBounds();
}

void CFacePolygons::Flip(int cx, int cy, int nDirection)
{
    // Despite the method's name the points make a quarter turn about (cx, cy), with nDirection
    // choosing the way.
    ForEachPoint([&](Polygon& polygon) {
        QuarterTurnPoints(polygon.points.data(), static_cast<int>(polygon.points.size()), cx, cy, nDirection);
    });
    RecalcBounds();
}

void CFacePolygons::Mirror(int ax, int ay, BOOL bHorizontal)
{
    CTelvaObj::Mirror(ax, ay, bHorizontal);
    ForEachPoint([&](Polygon& polygon) {
        MirrorPoints(polygon.points.data(), static_cast<int>(polygon.points.size()), ax, ay, bHorizontal);
    });
}

// ---- Copies -----------------------------------------------------------------------------------

CTelvaObj* CFacePolygons::Clone()
{
    auto* pCopy = new CFacePolygons(m_rcBounds);
    CopyPenBrushTo(pCopy);
    pCopy->m_rcBounds = m_rcBounds;
    pCopy->m_dCapShade = m_dCapShade;
    pCopy->m_wCapIndex = m_wCapIndex;
    pCopy->m_polygons.resize(m_polygons.size());
    // Only the points are copied. The copy's saved lists stay empty, so it needs its own
    // SaveCoords before RotateSaved can turn it.
    for (size_t i = 0; i < m_polygons.size(); ++i)
        pCopy->m_polygons[i].points = m_polygons[i].points;
    // The face indices hold for the copy because its polygons keep their order and point counts.
    pCopy->m_faces = m_faces;
    return pCopy;
}

CTelvaObj* CFacePolygons::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pCopy = Clone();
    // With a null document the copy is returned without being added anywhere, and the caller has
    // the only pointer to it.
    if (pDoc)
        pDoc->Add(pCopy);
    return pCopy;
}

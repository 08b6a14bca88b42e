/*
 * Keeps a shape of several polygons as one shared point array with a count per polygon, and draws,
 * hit-tests, transforms and stores it. The counts must add up to the point total, since drawing
 * walks the array by them; SetPolygons and Serialize check this before they replace the arrays.
 * Transforms rewrite the points in place, and m_rcBounds has to follow because hit tests look at
 * it first. For a turn in many steps SaveCoords comes first, then RotateSaved or SkewSaved, and
 * FreeSavedCoords last.
 */
#include "shapes/PolyPolygon.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "core/StoredCoordinates.h"
#include "core/OutlineRenderer.h"
#include "model/PolyPolygonRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/win/Arithmetic.h"
#include "model/FillBrushScope.h"
#include "shapes/SelectionScope.h"
#include "shapes/PointTransforms.h"

IMPLEMENT_SERIAL(CPolyPolygon, CDrawPenBrush, 1)

namespace {

constexpr LONG kPolyThickOutline = COutlineRenderer::kPolygonWidth;

// The counts of a record agree with its point total when none is negative and they add up to it.
BOOL CountsAgree(const INT* counts, int nPolygons, LONG nPoints)
{
    // The wide sum cannot overflow on large counts. Negative counts are refused singly, as 5 and
    // -2 would add up to 3 and still lead the walk backwards.
    long long sum = 0;
    for (int i = 0; i < nPolygons; ++i) {
        if (counts[i] < 0)
            return FALSE;
        sum += counts[i];
    }
    return sum == nPoints;
}

}  // namespace

CPolyPolygon::CPolyPolygon()
    : m_nPoints(0), m_pPoints(nullptr), m_pCounts(nullptr), m_nPolygons(0), m_pSavedPoints(nullptr)
{
}

CPolyPolygon::CPolyPolygon(const CRect& bounds)
    : CDrawPenBrush(bounds), m_nPoints(0), m_pPoints(nullptr), m_pCounts(nullptr), m_nPolygons(0),
      m_pSavedPoints(nullptr)
{
}

CPolyPolygon::~CPolyPolygon()
{
    FreePolygons();
}

// Resets pointers and totals too, so the destructor or a second call finds nothing left to delete.
// The saved offsets go along because they match the old points one for one.
void CPolyPolygon::FreePolygons()
{
    delete[] m_pPoints;
    delete[] m_pCounts;
    delete[] m_pSavedPoints;
    m_pPoints = nullptr;
    m_pCounts = nullptr;
    m_pSavedPoints = nullptr;
    m_nPoints = 0;
    m_nPolygons = 0;
}

// Takes copies, and answers FALSE before touching anything when the input does not fit together,
// so the old polygons survive a refusal. The input must not be this object's own arrays, which are
// freed before the copy.
BOOL CPolyPolygon::SetPolygons(const POINT* points, int nPoints, const INT* counts, int nPolygons)
{
    if (nPoints < 0 || nPolygons < 0 || (nPolygons > 0 && !counts) || (nPoints > 0 && !points) ||
        !CountsAgree(counts, nPolygons, nPoints))
        return FALSE;
    FreePolygons();
    m_pPoints = new POINT[std::max(nPoints, 1)];
    m_pCounts = new INT[std::max(nPolygons, 1)];
    std::copy(points, points + nPoints, m_pPoints);
    std::copy(counts, counts + nPolygons, m_pCounts);
    m_nPoints = nPoints;
    m_nPolygons = nPolygons;
    RecalcBounds();
    return TRUE;
}

// ---- The record -------------------------------------------------------------------------------

void CPolyPolygon::Serialize(CArchive& ar)
{
    CDrawPenBrush::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nPoints;
        for (LONG i = 0; i < m_nPoints; ++i)
            ar << LONG(m_pPoints[i].x) << LONG(m_pPoints[i].y);
        ar << m_nPolygons;
        for (LONG i = 0; i < m_nPolygons; ++i)
            ar << LONG(m_pCounts[i]);
        return;
    }
    // Every count is checked against the bytes left before anything is allocated from it, and
    // the polygon counts must add up to the point total the drawing code walks.
    LONG nPoints = 0;
    ar >> nPoints;
    if (nPoints < 0)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    // Eight bytes for each point and four for the polygon count that follows; the cast keeps
    // 600,000,000 points from overflowing 32 bits.
    ar.CheckAvailable(static_cast<ULONGLONG>(nPoints) * 8 + 4);
    // Until all checks have passed the data stays in local owners: a throw frees them and leaves
    // the present polygons in place.
    std::unique_ptr<POINT[]> points(new POINT[std::max<LONG>(nPoints, 1)]);
    for (LONG i = 0; i < nPoints; ++i) {
        LONG x = 0, y = 0;
        ar >> x >> y;
        points[i] = {x, y};
        if (!IsStoredPoint(points[i]))
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    }
    LONG nPolygons = 0;
    ar >> nPolygons;
    if (nPolygons < 0)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    ar.CheckAvailable(static_cast<ULONGLONG>(nPolygons) * 4);
    std::unique_ptr<INT[]> counts(new INT[std::max<LONG>(nPolygons, 1)]);
    for (LONG i = 0; i < nPolygons; ++i) {
        LONG count = 0;
        ar >> count;
        counts[i] = count;
    }
    if (!CountsAgree(counts.get(), nPolygons, nPoints))
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    FreePolygons();
    m_pPoints = points.release();
    m_pCounts = counts.release();
    m_nPoints = nPoints;
    m_nPolygons = nPolygons;
    RecalcBounds();
}

// ---- Drawing ----------------------------------------------------------------------------------

void CPolyPolygon::PolyPolylineAll(CDC* pDC) const
{
    if (m_nPolygons <= 0)
        return;
    // PolyPolyline wants DWORD counts where PolyPolygon takes INT, hence the copy. It does not
    // join a list's last point to its first.
    std::vector<DWORD> counts(m_pCounts, m_pCounts + m_nPolygons);
    pDC->PolyPolyline(m_pPoints, counts.data(), m_nPolygons);
}

void CPolyPolygon::DrawShape(CDC* pDC, CObjectView* /*pView*/)
{
    PolyPolylineAll(pDC);
}

void CPolyPolygon::DrawWireframe(CDC* pDC, CObjectView* /*pView*/)
{
    PolyPolylineAll(pDC);
}

// The cases are tried in order: tracking draws bare lines with whatever pen is selected, view mode
// 1 uses a black hairline, no fill leaves only the outline, and the rest goes to DrawPathFilled.
void CPolyPolygon::Draw(CDC* pDC, CObjectView* pView)
{
    const BOOL viewed = pView != nullptr;
    if (viewed && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    if (viewed && pView->GetViewMode() == 1) {
        CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
        // The scopes are declared after the pen and so end before it; a pen must not be deleted
        // while still selected.
        CSelectionScope pens(pDC, pDC->SelectObject(&pen));
        CSelectionScope brushes(pDC, pDC->SelectStockObject(NULL_BRUSH));
        PolyPolylineAll(pDC);
        return;
    }
    if (m_fill.kind == FillRecord::kNone) {
        if (m_outline.GetDashKind() == OutlineRecord::kDashNone)
            return;
        // Thick outlines of an unfilled polygon are drawn as a hairline.
        CPen pen(PS_SOLID, m_outline.width < kPolyThickOutline ? m_outline.width : 0, GetPaletteColor(m_outline.colour));
        CSelectionScope pens(pDC, pDC->SelectObject(&pen));
        DrawShape(pDC, pView);
        return;
    }
    if (NeedsSpecialFill(pDC, pView)) {
        DrawPathFilled(pDC, pView);
        return;
    }
    // The brush scope has to last through the call, since DrawPathFilled fills with the brush
    // selected in the DC.
    CFillBrushScope brush(this, pDC, pView);
    DrawPathFilled(pDC, pView);
}

void CPolyPolygon::DrawPathFilled(CDC* pDC, CObjectView* pView)
{
    if (m_nPoints <= 0 || m_nPolygons <= 0)
        return;
    // Every polygon is a plain point list: no corner flags.
    const std::vector<int> flags(m_nPoints, 0);
    if (!NeedsSpecialFill(pDC, pView)) {
        // Without the null pen PolyPolygon would also draw a border with the current pen; the
        // outline follows separately, on top of the fill.
        CSelectionScope pens(pDC, pDC->SelectStockObject(NULL_PEN));
        pDC->PolyPolygon(m_pPoints, m_pCounts, m_nPolygons);
    } else {
        // The renderer converts the points it is given in place.
        std::vector<POINT> converted(m_pPoints, m_pPoints + m_nPoints);
        PolyPolygonRecord polygons;
        polygons.pointCount = m_nPoints;
        polygons.points = converted.data();
        polygons.polyCounts = m_pCounts;
        polygons.polygonCount = m_nPolygons;
        FillPolygon(pDC, pView, &polygons, 1.0, nullptr);
    }
    if (m_outline.GetDashKind() == OutlineRecord::kDashNone)
        return;
    const COLORREF colour = GetPaletteColor(m_outline.colour);
    if (m_outline.width > kPolyThickOutline - 1) {
        CBrush brush(colour);
        CPen pen(PS_SOLID, 0, colour);
        CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
        CSelectionScope pens(pDC, pDC->SelectObject(&pen));
        DrawOutlineRenderer(pDC, flags.data());
        return;
    }
    // Thin outlines are solid: dashes only come with the renderer.
    CPen pen(PS_SOLID, m_outline.width, colour);
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    PolyPolylineAll(pDC);
}

void CPolyPolygon::DrawOutlineRenderer(CDC* pDC, const int* flags)
{
    COutlineRenderer renderer(m_outline, pDC);
    renderer.ResetDash();
    // first is where the current polygon begins in the shared array: counts 4 and 3 give 0 and 4.
    int first = 0;
    for (LONG i = 0; i < m_nPolygons; ++i) {
        renderer.StrokePath(m_pPoints + first, flags ? flags + first : nullptr, m_pCounts[i]);
        first += m_pCounts[i];
    }
}

// ---- Hit tests --------------------------------------------------------------------------------

BOOL CPolyPolygon::PtInPolygon(int x, int y, int /*nFlag*/) const
{
    if (!m_rcBounds.PtInRect(CPoint(x, y)) || m_nPolygons <= 0)
        return FALSE;
    // Alternate filling makes a polygon inside another a hole, so a point in the inner one is not
    // a hit.
    return PolyPolygonRgnContains(m_pPoints, m_pCounts, m_nPolygons, ALTERNATE, x, y);
}

int CPolyPolygon::HitTest(int x, int y, CObjectView* /*pView*/, BOOL /*bSelected*/, CPoint* /*pHandlePoint*/)
{
    return PtInPolygon(x, y, 0) ? 1 : 0;
}

BOOL CPolyPolygon::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    // The base answers whether the rectangle overlaps the bounds at all.
    if (!CTelvaObj::Intersects(rect, pView, nFlag))
        return FALSE;
    CRect r = rect;
    r.NormalizeRect();
    return PtInPolygon(r.left, r.top, 0);
}

BOOL CPolyPolygon::HitTestShape(const CRect& /*rect*/, CObjectView* /*pView*/, int /*nFlag*/)
{
    return FALSE;
}

// ---- Transforms -------------------------------------------------------------------------------

void CPolyPolygon::RecalcBounds()
{
    // Without points the bounds shrink to nothing at their old top-left, so the shape keeps its
    // place.
    m_rcBounds = m_nPoints > 0 ? GetPointsBounds(m_pPoints, m_nPoints) : CRect(m_rcBounds.TopLeft(), m_rcBounds.TopLeft());
    m_rcBounds.NormalizeRect();
}

// Answers TRUE only if the bounds changed. The object is invalidated before the change for its old
// area and after it for the new one; while tracking, neither is done.
BOOL CPolyPolygon::SetBoundsFromPoints(CObjectView* pView)
{
    if (m_nPoints <= 0)
        return FALSE;
    CRect bounds = GetPointsBounds(m_pPoints, m_nPoints);
    bounds.NormalizeRect();
    if (bounds == m_rcBounds)
        return FALSE;
    const BOOL tracking = pView && pView->GetTrackMode() != 0;
    if (!tracking && pView)
        pView->InvalidateObject(this);
    m_rcBounds = bounds;
    if (!tracking && pView)
        pView->InvalidateObject(this);
    return TRUE;
}

void CPolyPolygon::Offset(int dx, int dy)
{
    CTelvaObj::Offset(dx, dy);
    for (LONG i = 0; i < m_nPoints; ++i) {
        m_pPoints[i].x += dx;
        m_pPoints[i].y += dy;
    }
}

void CPolyPolygon::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    // The bounds are taken from the scaled points, which a reference of no extent leaves alone on
    // that axis.
    ScalePointsByHandle(m_pPoints, m_nPoints, ax, ay, dx, dy, CRect(left, top, right, bottom));
    if (m_nPoints > 0)
        RecalcBounds();
    else
        CTelvaObj::ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
}

// The centre must be the one later given to RotateSaved or SkewSaved, as the offsets are measured
// from it. An earlier set is dropped first.
void CPolyPolygon::SaveCoords(int cx, int cy)
{
    delete[] m_pSavedPoints;
    m_pSavedPoints = new DoublePoint[std::max<LONG>(m_nPoints, 1)];
    SaveOffsets(m_pSavedPoints, m_pPoints, m_nPoints, cx, cy);
}

void CPolyPolygon::FreeSavedCoords(CObjectView* /*pView*/)
{
    delete[] m_pSavedPoints;
    m_pSavedPoints = nullptr;
}

// Each call starts from the saved offsets, so truncation does not add up over many steps as it
// would with repeated calls of Rotate. Without saved offsets the points stay put.
void CPolyPolygon::RotateSaved(double c, double s, int cx, int cy)
{
    CTelvaObj::RotateSaved(c, s, cx, cy);
    if (!m_pSavedPoints)
        return;
    RotatePoints(m_pPoints, m_pSavedPoints, m_nPoints, c, s, cx, cy);
    RecalcBounds();
}

// With c = 0 and s = 1 about (100, 100) the point (130, 100) goes to (100, 70).
void CPolyPolygon::Rotate(double c, double s, int cx, int cy)
{
    RotatePoints(m_pPoints, nullptr, m_nPoints, c, s, cx, cy);
    RecalcBounds();
}

void CPolyPolygon::RotateAbout(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CPolyPolygon::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    CTelvaObj::SkewSaved(cx, cy, factor, bHorizontal);
    // Without saved offsets the current points stand in for them.
    SkewPoints(m_pPoints, m_pSavedPoints, m_nPoints, cx, cy, factor, bHorizontal);
    RecalcBounds();
}

void CPolyPolygon::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    CTelvaObj::Skew(cx, cy, factor, bHorizontal);
    // At a factor of 0.5 a horizontal skew moves a point 40 above the centre 20 to the right.
    SkewPoints(m_pPoints, nullptr, m_nPoints, cx, cy, factor, bHorizontal);
    RecalcBounds();
}

// Turns by a quarter rather than mirroring: a nonzero nDirection takes (130, 100) about (100, 100)
// to (100, 70). It works in integers, so four turns restore the points.
void CPolyPolygon::Flip(int cx, int cy, int nDirection)
{
    QuarterTurnPoints(m_pPoints, m_nPoints, cx, cy, nDirection);
    RecalcBounds();
}

void CPolyPolygon::Mirror(int ax, int ay, BOOL bHorizontal)
{
    // No RecalcBounds follows, so the bounds are left to this base call.
    CTelvaObj::Mirror(ax, ay, bHorizontal);
    MirrorPoints(m_pPoints, m_nPoints, ax, ay, bHorizontal);
}

// ---- Copies and conversion --------------------------------------------------------------------

CTelvaObj* CPolyPolygon::Clone()
{
    // The copy owns its own arrays. Saved offsets are not taken over, so it needs its own
    // SaveCoords before RotateSaved.
    CPolyPolygon* pCopy = new CPolyPolygon(m_rcBounds);
    // Document, wrap mode, lock flag, outline and fill.
    CopyPenBrushTo(pCopy);
    pCopy->m_pPoints = new POINT[std::max<LONG>(m_nPoints, 1)];
    pCopy->m_pCounts = new INT[std::max<LONG>(m_nPolygons, 1)];
    std::copy(m_pPoints, m_pPoints + m_nPoints, pCopy->m_pPoints);
    std::copy(m_pCounts, m_pCounts + m_nPolygons, pCopy->m_pCounts);
    pCopy->m_nPoints = m_nPoints;
    pCopy->m_nPolygons = m_nPolygons;
    return pCopy;
}

CTelvaObj* CPolyPolygon::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pCopy = Clone();
    if (pDoc)
        pDoc->Add(pCopy);
    return pCopy;
}

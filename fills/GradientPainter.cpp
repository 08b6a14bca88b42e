// Gradient dispatch and the pieces every gradient painter shares: colour runs, band brushes and
// pens, the reflected frame of rotated gradients and the moved centre of round ones.
#include "fills/GradientPainter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/ResourceException.h"

CGradientPainter::CGradientPainter(Variant variant) : m_variant(variant) {}

// The kind of gradient picks the painter; an unknown kind, a multi-colour fill without stops or a
// stop shape other than 0 and 1 paints nothing.
void CGradientPainter::FillGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const
{
    if (!pDC || !pFill)
        return;
    switch (pFill->subKind) {
    case FillRecord::kLinear:
        FillLinearGradient(pDC, bounds, pFill);
        break;
    case FillRecord::kCenterLinear:
        FillCenterLinearGradient(pDC, bounds, pFill);
        break;
    case FillRecord::kRadial:
        FillRadialGradient(pDC, bounds, pFill);
        break;
    case FillRecord::kConical:
        FillConicalGradient(pDC, bounds, pFill);
        break;
    case FillRecord::kSquare:
        FillSquareGradient(pDC, bounds, pFill);
        break;
    case FillRecord::kMultiColor:
        if (!pFill->stopBlock)
            break;
        if (pFill->stopBlock->shape == 0)
            FillMultiLinearGradient(pDC, bounds, pFill);
        else if (pFill->stopBlock->shape == 1)
            FillMultiRadialGradient(pDC, bounds, pFill);
        break;
    default:
        break;
    }
}

// Corners go round from left/top, the order Polygon needs, and are taken as they stand, so an
// inverted rectangle of the reflected frame works too.
void CGradientPainter::RectToPolygon(POINT pts[4], const CRect& rc)
{
    pts[0] = {rc.left, rc.top};
    pts[1] = {rc.right, rc.top};
    pts[2] = {rc.right, rc.bottom};
    pts[3] = {rc.left, rc.bottom};
}

// Takes offsets from the centre and flips the y axis as it turns. This makes the mapping its own
// inverse for one angle, apart from truncation: at 90 degrees about the origin (10,0) becomes
// (0,-10), and a second pass gives (10,0) again. The reflected frame uses it in both directions
// for that reason.
void CGradientPainter::RotatePoints(POINT* pts, int count, double sine, double cosine, int cx, int cy)
{
    for (int i = 0; i < count; ++i) {
        // Both coordinates are read before either is written, as each result needs the two old
        // values.
        const double x = pts[i].x, y = pts[i].y;
        pts[i].x = cx + Trunc(x * cosine - y * sine);
        pts[i].y = cy - Trunc(x * sine + y * cosine);
    }
}

// --- Colour runs ---------------------------------------------------------------------------------

CGradientPainter::ColourRun::ColourRun(COLORREF from, COLORREF to, int count)
{
    const BYTE target[3] = {GetRValue(to), GetGValue(to), GetBValue(to)};
    m_from[0] = GetRValue(from);
    m_from[1] = GetGValue(from);
    m_from[2] = GetBValue(from);
    // Dividing by count - 1 places the target colour on the last band: 0 to 200 in 5 bands steps
    // by 50. A single band keeps the starting colour and avoids a division by zero.
    for (int c = 0; c < 3; ++c)
        m_step[c] = count > 1 ? (target[c] - m_from[c]) / double(count - 1) : 0.0;
}

COLORREF CGradientPainter::ColourRun::operator[](int band) const
{
    BYTE channel[3];
    // Offsets are cut toward zero: 255 down to 0 in 3 bands has a step of -127.5, so band 1 gets
    // 255 - 127 = 128. The mask wraps a value outside 0 to 255, so band should stay below the
    // run's count.
    for (int c = 0; c < 3; ++c)
        channel[c] = static_cast<BYTE>((m_from[c] + Trunc(band * m_step[c])) & 0xFF);
    return RGB(channel[0], channel[1], channel[2]);
}

// --- Brushes and pens ----------------------------------------------------------------------------

CGradientPainter::BandObjects::BandObjects(CDC* pDC, COLORREF colour, bool outline)
    : m_pDC(pDC), m_brush(colour)
{
    // Both objects exist before either is selected, so a refusal leaves the DC untouched.
    if (outline && !m_pen.CreatePen(PS_SOLID, 1, colour))
        AfxThrowResourceException();
    m_pOldBrush = pDC->SelectObject(&m_brush);
    if (outline)
        m_pOldPen = pDC->SelectObject(&m_pen);
}

CGradientPainter::BandObjects::~BandObjects()
{
    // The old objects go back here, before the member pen and brush are destroyed, since GDI
    // objects must not be deleted while selected.
    if (m_pOldPen)
        m_pDC->SelectObject(m_pOldPen);
    if (m_pOldBrush)
        m_pDC->SelectObject(m_pOldBrush);
}

CGradientPainter::NullPenScope::NullPenScope(CDC* pDC) : m_pDC(pDC), m_pOldPen(pDC->SelectStockObject(NULL_PEN)) {}

CGradientPainter::NullPenScope::~NullPenScope()
{
    m_pDC->SelectObject(m_pOldPen);
}

void CGradientPainter::PaintRect(CDC* pDC, const CRect& rect, COLORREF colour)
{
    BandObjects band(pDC, colour, false);
    pDC->FillRect(&rect, band.Brush());
}

// Without outline the DC's current pen still draws the border, so a caller wanting none must have
// a null pen selected.
void CGradientPainter::PaintPolygon(CDC* pDC, const POINT pts[4], COLORREF colour, bool outline)
{
    BandObjects band(pDC, colour, outline);
    pDC->Polygon(pts, 4);
}

void CGradientPainter::PaintRectangle(CDC* pDC, const CRect& rect, COLORREF colour, bool outline)
{
    BandObjects band(pDC, colour, outline);
    pDC->Rectangle(&rect);
}

void CGradientPainter::PaintEllipse(CDC* pDC, const CRect& rect, COLORREF colour)
{
    BandObjects band(pDC, colour, false);
    pDC->Ellipse(&rect);
}

void CGradientPainter::PaintPie(CDC* pDC, const CRect& rect, POINT start, POINT end, COLORREF colour)
{
    // Pie would otherwise draw the arc and both radius lines with the current pen.
    NullPenScope noPen(pDC);
    BandObjects band(pDC, colour, false);
    pDC->Pie(&rect, start, end);
}

// --- The reflected frame -------------------------------------------------------------------------

CGradientPainter::ReflectedFrame::ReflectedFrame(const CRect& rect, double radians)
    : m_cx((rect.left + rect.right) / 2),
      m_cy((rect.top + rect.bottom) / 2),
      m_sine(std::sin(radians)),
      m_cosine(std::cos(radians))
{
}

POINT CGradientPainter::ReflectedFrame::FromDevice(int x, int y) const
{
    // The frame's origin is the rectangle's centre, so the offset is taken before the turn and no
    // centre is added back.
    POINT point = {x - m_cx, y - m_cy};
    RotatePoints(&point, 1, m_sine, m_cosine, 0, 0);
    return point;
}

CRect CGradientPainter::ReflectedFrame::ReflectedBox(const CRect& rect) const
{
    POINT corners[4];
    RectToPolygon(corners, rect);
    // Starts inside out, so that the first corner replaces all four sides. The frame's y axis
    // points up, so top ends as the largest y: at angle 0 a 100 by 40 rectangle gives left -50,
    // top 20, right 50, bottom -20, and its Height is negative.
    CRect box(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
    for (const POINT& corner : corners) {
        const POINT p = FromDevice(corner.x, corner.y);
        box.left = std::min<LONG>(box.left, p.x);
        box.right = std::max<LONG>(box.right, p.x);
        box.top = std::max<LONG>(box.top, p.y);
        box.bottom = std::min<LONG>(box.bottom, p.y);
    }
    return box;
}

void CGradientPainter::ReflectedFrame::ToDevice(const CRect& frameRect, POINT pts[4]) const
{
    RectToPolygon(pts, frameRect);
    // The same turn as in FromDevice, now with the centre added, leads back to device coordinates.
    RotatePoints(pts, 4, m_sine, m_cosine, m_cx, m_cy);
}

CGradientPainter::BandStrip::BandStrip(const ReflectedFrame& frame, int left, int right, int top)
    : m_frame(frame), m_left(left), m_right(right), m_near(top)
{
}

// Each call returns the quadrilateral between the previous boundary and the new one. The result
// points into the strip's own array and is overwritten by the next call.
const POINT* CGradientPainter::BandStrip::Next(int boundary)
{
    POINT fresh[4];
    m_frame.ToDevice(CRect(m_left, m_near, m_right, boundary), fresh);
    if (m_started) {
        // The old far edge becomes the near edge, so neighbouring bands share their corners
        // exactly. This has to happen before entries 2 and 3 are replaced.
        m_pts[0] = m_pts[3];
        m_pts[1] = m_pts[2];
    } else {
        m_pts[0] = fresh[0];
        m_pts[1] = fresh[1];
        m_started = true;
    }
    m_pts[2] = fresh[2];
    m_pts[3] = fresh[3];
    m_near = boundary;
    return m_pts;
}

// --- Numbers -------------------------------------------------------------------------------------

bool CGradientPainter::CanPaint(const CDC* pDC, const FillRecord* pFill)
{
    return pDC && pFill && pFill->gradientSteps >= 1;
}

int CGradientPainter::Trunc(double value)
{
    // Saturates where a conversion would overflow (degenerate sizes), and gives 0 for NaN.
    if (std::isnan(value))
        return 0;
    if (value <= double(INT_MIN))
        return INT_MIN;
    if (value >= double(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

double CGradientPainter::Radians(int degrees)
{
    return degrees * kTwoPi / 360;
}

CGradientPainter::CentreAndRadius CGradientPainter::MovedCentre(const CRect& bounds, const FillRecord& fill)
{
    const int halfWidth = bounds.Width() / 2, halfHeight = bounds.Height() / 2;
    CentreAndRadius centre = {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2, 0.0};
    if (fill.centerOffsetX == 0 && fill.centerOffsetY == 0) {
        // From an unmoved centre all corners are equally far, so the half diagonal is the radius.
        centre.radius = std::sqrt(double(halfWidth) * halfWidth + double(halfHeight) * halfHeight);
        return centre;
    }
    // Offsets are percentages of the half sizes, with positive y pointing up. For bounds from
    // (0,0) to (200,100), offsets of 50 and 50 move the centre from (100,50) to (150,25). The
    // 64-bit product keeps large values from overflowing.
    centre.cx += static_cast<int>(LONGLONG(fill.centerOffsetX) * halfWidth / 100);
    centre.cy -= static_cast<int>(LONGLONG(fill.centerOffsetY) * halfHeight / 100);
    POINT corners[4];
    RectToPolygon(corners, bounds);
    for (const POINT& corner : corners) {
        const double dx = double(corner.x) - centre.cx, dy = double(corner.y) - centre.cy;
        // The farthest corner sets the radius, so the circle covers the whole bounds; in the
        // example above that is (0,100), at about 167.7.
        centre.radius = std::max(centre.radius, std::sqrt(dx * dx + dy * dy));
    }
    return centre;
}

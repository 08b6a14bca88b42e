// The auto-shape's frame: corners from a rectangle, the frame angle and centres, the default
// adjustment of each kind, the frame coordinates every outline is built in, and the text area.
#include "shapes/DrawAutoShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/DrawUtils.h"
#include "shapes/AutoShapeFrame.h"
#include "shapes/PointTransforms.h"
#include "core/Truncation.h"

namespace {

// The cosine of 45 degrees: the box inscribed in an ellipse has its corners at this fraction of
// the half axes.
constexpr double kHalfDiagonal = 0.70710678;

DoublePoint P(double u, double v)
{
    return DoublePoint{u, v};
}

// The line p1-p2 crossed with p3-p4; the fallback when they are parallel.
DoublePoint Cross(const DoublePoint& p1, const DoublePoint& p2, const DoublePoint& p3, const DoublePoint& p4,
                  const DoublePoint& fallback)
{
    // The result is preset because the return value of IntersectLinesD is not looked at.
    DoublePoint out = fallback;
    CDrawUtils::IntersectLinesD(p1, p2, p3, p4, out);
    return out;
}

// T1, T2 and T3 of a box symmetric about the origin from its top-left corner T0.
void Symmetric(DoublePoint t[4])
{
    // Corners run top left, top right, bottom right, bottom left, with y upwards. From (-30, 20)
    // come (30, 20), (30, -20) and (-30, -20).
    t[1] = P(-t[0].x, t[0].y);
    t[2] = P(-t[0].x, -t[0].y);
    t[3] = P(t[0].x, -t[0].y);
}

// T1, T2 and T3 mirrored through the midpoint M from T0, as the slanted kinds place them.
void MirroredThrough(DoublePoint t[4], const DoublePoint& m)
{
    // With T0 at (-30, 20) and M at (5, 0), the offset is (-35, 20), so T1 is (40, 20), T2 (40,
    // -20) and T3 (-30, -20).
    const DoublePoint d = P(t[0].x - m.x, t[0].y - m.y);
    t[1] = P(m.x - d.x, t[0].y);
    t[2] = P(m.x - d.x, m.y - d.y);
    t[3] = P(t[0].x, m.y - d.y);
}

// Moves the four corners inwards by e on both axes; the signs rely on y growing upwards.
void Inset(DoublePoint t[4], const DoublePoint c[4], double e)
{
    t[0] = P(c[0].x + e, c[0].y - e);
    t[1] = P(c[1].x - e, c[1].y - e);
    t[2] = P(c[2].x - e, c[2].y + e);
    t[3] = P(c[3].x + e, c[3].y + e);
}

}  // namespace

// ---- Frame ------------------------------------------------------------------------------------------

double CDrawAutoShape::GetFrameAngle() const
{
    return AutoShapeFrame::EdgeAngle(m_corners);
}

CPoint CDrawAutoShape::GetFrameCentre() const
{
    return CPoint((m_corners[0].x + m_corners[2].x) / 2, (m_corners[0].y + m_corners[2].y) / 2);
}

CPoint CDrawAutoShape::GetDrawingCentre() const
{
    // This takes the other diagonal than GetFrameCentre. The two agree for an upright rectangle,
    // but can differ by a unit once the corners have been rounded after a rotation.
    return CPoint((m_corners[1].x + m_corners[3].x) / 2, (m_corners[1].y + m_corners[3].y) / 2);
}

void CDrawAutoShape::ToFrameOffsets(DoublePoint corners[4], DoublePoint* pAdjust) const
{
    // The offsets are taken from GetFrameCentre, and CalcTextArea must add the same centre back.
    // pAdjust may be null when only the corners are wanted.
    const AutoShapeFrame frame(m_corners, GetFrameCentre());
    for (int i = 0; i < 4; ++i)
        corners[i] = frame.ToFrame(m_corners[i]);
    if (pAdjust)
        *pAdjust = frame.ToFrame(m_adjust[0]);
}

void CDrawAutoShape::ResetCorners()
{
    // m_rcBounds becomes the frame, so an earlier rotation is lost, and bounds widened by a thick
    // stroke or by effects would widen the shape. The corners must be set before the adjustment,
    // whose frame is built from them.
    SetRectCorners(m_corners, m_rcBounds);
    SetDefaultAdjust();
}

// ---- Default adjustment --------------------------------------------------------------------------------

DoublePoint CDrawAutoShape::DefaultAdjustOf(int nKind, int w2, int h2)
{
    // The result is an offset from the centre with y upwards, from half the width and height. With
    // w2 = 100 and h2 = 60, m is 60: a rounded rectangle gets (-90, 60), ten units in from its
    // corner, and a cube (-100, 30).
    const int m = std::min(w2, h2);
    switch (nKind) {
    case kParallelogram:
    case kTrapezoid:
    case kHexagon: return P(-w2 / 2, h2);
    case kRoundedRectangle:
    case kPlaque: return P(m / 6 - w2, h2);
    case kOctagon: return P(TruncToLong(m * 1.414 / 3) - w2, h2);
    case kCross: return P(m / 2 - w2, h2);
    case kCube: return P(-w2, h2 - m / 2);
    case kBalloon: return P(-w2, -h2);
    case kPentagon:
    case kIsoscelesTriangle: return P(0, h2);
    case kStar16:
    // Four fifths of the half width to the left of the centre: w2 = 100 gives (-80, 0).
    case kStar32: return P(-TruncToLong(w2 * 4 / 5.0), 0);
    case kRightArrow:
    case kLeftArrow: return P(0, h2 / 2);
    case kUpArrow:
    case kDownArrow: return P(-w2 / 2, 0);
    default: return P(0, 0);
    }
}

void CDrawAutoShape::SetDefaultAdjust()
{
    // The bounds are normalised even for a kind without adjustments, which then returns with
    // m_adjust untouched.
    m_rcBounds.NormalizeRect();
    if (GetAdjustCount() == 0)
        return;
    const int w2 = std::abs(m_rcBounds.Width() / 2);
    const int h2 = std::abs(m_rcBounds.Height() / 2);
    const AutoShapeFrame frame(m_corners, GetDrawingCentre());
    m_adjust[0] = frame.ToDoc(DefaultAdjustOf(m_kind, w2, h2));
}

CPoint CDrawAutoShape::GetDefaultAdjustUnrotated() const
{
    const int w2 = std::abs(m_rcBounds.Width() / 2);
    const int h2 = std::abs(m_rcBounds.Height() / 2);
    const DoublePoint a = DefaultAdjustOf(m_kind, w2, h2);
    const CPoint centre = GetDrawingCentre();
    // The default offset is added without the frame angle, so this matches SetDefaultAdjust only
    // while the frame is upright.
    return CPoint(centre.x + TruncToLong(a.x), centre.y - TruncToLong(a.y));
}

// ---- Text area -----------------------------------------------------------------------------------------

void CDrawAutoShape::CalcTextArea(CPoint area[4], double sinA, double cosA) const
{
    // The area is worked out upright in frame coordinates, with the origin at the centre and y
    // upwards, and is turned by the caller's sine and cosine at the end. T0 to T3 run clockwise
    // from the top left.
    DoublePoint c[4];
    DoublePoint a;
    ToFrameOffsets(c, &a);
    const DoublePoint m = P((c[1].x + c[3].x) / 2, (c[1].y + c[3].y) / 2);
    const double h = c[0].y - c[3].y;
    const double w = c[1].x - c[0].x;
    // The whole frame is the starting value and remains the text area for kinds without a case
    // below.
    DoublePoint t[4] = {c[0], c[1], c[2], c[3]};
    switch (m_kind) {
    case kEllipse:
        t[0] = P(-kHalfDiagonal * w / 2, kHalfDiagonal * h / 2);
        Symmetric(t);
        break;
    case kParallelogram: {
        const DoublePoint e = P(a.x - c[3].x, a.y - c[3].y);
        const DoublePoint g = P(c[1].x - c[3].x, c[1].y - c[3].y);
        const double le = std::hypot(e.x, e.y);
        const double phi = CDrawUtils::GetVectorAngle(e.x, e.y, g.x, g.y);
        // The corner lies on the slanted side at equal distance from both ends of the diagonal
        // c[3]-c[1], which is half the diagonal divided by the cosine of the angle between them.
        // The negated test also catches a NaN, and r never exceeds the side's length.
        double r = std::hypot(g.x, g.y) / (2 * std::cos(phi));
        if (!(r <= le))
            r = le;
        t[0] = le > 0 ? P(c[3].x + e.x * r / le, c[3].y + e.y * r / le) : c[3];
        MirroredThrough(t, m);
        break;
    }
    case kTrapezoid:
        // The corner is where the frame's diagonal meets the slanted side from c[3] to the
        // adjustment point.
        t[0] = Cross(c[0], c[2], c[3], a, c[0]);
        MirroredThrough(t, m);
        break;
    case kDiamond:
        // A quarter of the frame's size each way puts the corners on the middle of the diamond's
        // sides: 200 by 100 gives (-50, 25).
        t[0] = P(-std::hypot(c[1].x - c[0].x, c[1].y - c[0].y) / 4, std::hypot(c[3].x - c[0].x, c[3].y - c[0].y) / 4);
        Symmetric(t);
        break;
    // The factor is 1 minus the cosine of 45 degrees, so the corner touches the arc at its middle.
    // A radius of 100 insets by about 29.3.
    case kRoundedRectangle: Inset(t, c, 0.292893 * (a.x - c[0].x)); break;
    // Half the cut puts the corner on the middle of the slanted edge.
    case kOctagon: Inset(t, c, (a.x - c[0].x) / 2); break;
    case kCross: {
        const double e = a.x - c[0].x;
        t[0] = P(c[0].x + e, c[0].y - e);
        Symmetric(t);
        break;
    }
    case kPlaque: Inset(t, c, std::sin(0.78539815) * (a.x - c[0].x)); break;
    case kCard:
    case kInput:
        t[0].y -= h / 5;
        t[1].y -= h / 5;
        break;
    case kCube: {
        // d is the depth of the cube, and the text gets the front face. With the top at 50 and the
        // adjustment at 30, the face starts 20 lower and ends 20 before the right side.
        const double d = c[0].y - a.y;
        t[0] = P(c[0].x, c[0].y - d);
        t[1] = P(c[1].x - d, c[1].y - d);
        t[2] = P(c[1].x - d, c[2].y);
        t[3] = c[3];
        break;
    }
    case kBalloon: {
        const double eu = 0.292893 * c[1].x / 4;
        const double ev = 0.292893 * c[1].y / 4;
        t[0] = P(c[0].x + eu, c[0].y - ev);
        t[1] = P(-t[0].x, t[0].y);
        t[2] = P(-t[0].x, 2 * c[1].x / 7 + c[2].y + ev);
        t[3] = P(t[0].x, t[2].y);
        break;
    }
    case kPentagon:
        t[0] = P(c[0].x, a.y / 2);
        // This is the midpoint of the slanted edge from the adjustment point to the middle of the
        // right side.
        t[1] = P((a.x + c[1].x) / 2, a.y / 2);
        t[2] = P(t[1].x, -a.y / 2);
        t[3] = P(c[3].x, -a.y / 2);
        break;
    case kHexagon:
        t[0] = Cross(c[0], c[2], P(c[0].x, 0), a, c[0]);
        Symmetric(t);
        break;
    case kIsoscelesTriangle:
        // The upper corners are where the triangle's sides cross the line at mid-height; the area
        // reaches down from there by a third of the height.
        t[0] = Cross(c[3], a, P(c[0].x, 0), P(c[1].x, 0), P(c[3].x, 0));
        t[1] = Cross(c[2], a, P(c[0].x, 0), P(c[1].x, 0), P(c[2].x, 0));
        t[2] = P(t[1].x, t[1].y - h / 3);
        t[3] = P(t[0].x, t[2].y);
        break;
    case kRightTriangle:
        t[0] = P(c[0].x + w / 12, m.y - h / 12);
        // With the centre at 0 this is (w / 12, -h / 12), which lies on the diagonal from c[0] to
        // c[2].
        t[1] = P(m.x + w / 12, t[0].y);
        t[2] = P(t[1].x, t[0].y - h / 3);
        t[3] = P(t[0].x, t[2].y);
        break;
    case kStar: {
        DoublePoint p[10];
        BuildOutlinePoints(p, 10);
        // These indices depend on the order in which BuildOutlinePoints writes the star's points.
        t[0] = P(p[6].x, p[8].y);
        t[1] = P(p[2].x, p[1].y);
        t[2] = P(p[2].x, p[4].y);
        t[3] = P(p[6].x, p[4].y);
        break;
    }
    case kStar16:
    case kStar32: {
        // q is the adjusted radius as a share of the half width: with w = 200 and the adjustment
        // 20 in from the left, q is 0.8 and T0.x about -56.6. A zero width uses 1 to avoid the
        // division.
        const double q = w != 0 ? (w / 2 - (a.x - c[0].x)) / (w / 2) : 1.0;
        t[0] = P(-kHalfDiagonal * q * w / 2, kHalfDiagonal * q * h / 2);
        Symmetric(t);
        break;
    }
    case kRightArrow:
    case kLeftArrow: {
        const double dy = c[0].y - a.y;
        const double dx = m_kind == kRightArrow ? c[1].x - a.x : a.x - c[0].x;
        // k is how far the text may run into the arrow's head before meeting its slope. With h =
        // 100, dy = 25 and a head 60 long, k is 30, half the head.
        const double k = h != 0 ? 2 * dx * dy / h : 0.0;
        if (m_kind == kRightArrow) {
            t[0] = P(c[0].x, c[0].y - dy);
            t[1] = P(a.x + k, t[0].y);
            t[2] = P(t[1].x, -t[0].y);
            t[3] = P(c[0].x, -t[0].y);
        } else {
            t[0] = P(a.x - k, c[0].y - dy);
            t[1] = P(c[1].x, t[0].y);
            t[2] = P(c[1].x, -t[0].y);
            t[3] = P(t[0].x, -t[0].y);
        }
        break;
    }
    case kUpArrow:
    case kDownArrow: {
        const double dx = a.x - c[0].x;
        const double dy = m_kind == kUpArrow ? c[0].y - a.y : a.y - c[3].y;
        // The same rule as for the horizontal arrows, with width and height exchanged.
        const double k = w != 0 ? 2 * dx * dy / w : 0.0;
        if (m_kind == kUpArrow) {
            t[0] = P(c[0].x + dx, a.y + k);
            t[1] = P(-t[0].x, t[0].y);
            t[2] = P(-t[0].x, c[2].y);
            t[3] = P(t[0].x, c[2].y);
        } else {
            t[0] = P(c[0].x + dx, c[0].y);
            t[1] = P(-t[0].x, c[0].y);
            t[2] = P(-t[0].x, a.y - k);
            t[3] = P(t[0].x, t[2].y);
        }
        break;
    }
    default: break;
    }
    const CPoint centre = GetFrameCentre();
    // The turn is made with y upwards, so y is subtracted from the centre to get back to the
    // document.
    for (int i = 0; i < 4; ++i)
        area[i] = CPoint(centre.x + TruncToLong(cosA * t[i].x - sinA * t[i].y),
                         centre.y - TruncToLong(sinA * t[i].x + cosA * t[i].y));
}

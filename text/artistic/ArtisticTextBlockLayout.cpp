// Fitting a freshly built glyph to the text's frame and style: the frame's scale, the style's
// size, the character and line spacing the frame carries, then its skew and rotation; and the
// small vector measures the line layout works with. The builder makes every glyph upright at ten
// times its size with its baseline origin where the character goes, so the fitting turns and
// scales about that origin.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/DrawUtils.h"
#include "text/artistic/GlyphOutline.h"

namespace {

// The quarter turn the skew is measured from, as the frame's angles are.
constexpr double kArtLayoutQuarterTurn = 1.5707963;

using Glyph = CGlyphOutline;

double ArtLayoutDistance(const POINT& a, const POINT& b)
{
    return CTelvaObj::PointDistance(a.x, a.y, b.x, b.y);
}

// Every point of the glyph's ten moves about the origin by the factors (offsets truncated).
void ArtLayoutScalePoints(Glyph& glyph, double xFactor, double yFactor)
{
    // Copied by value because the loop rewrites the baseline origin too; its own offset is zero,
    // so it stays put. The factors act along x and y, so the glyph must still be upright here.
    const POINT origin = glyph.m_points[Glyph::kBaselineOrigin];
    for (POINT& point : glyph.m_points) {
        point.x = origin.x + CArtisticTextBlock::TruncTwips((point.x - origin.x) * xFactor);
        point.y = origin.y + CArtisticTextBlock::TruncTwips((point.y - origin.y) * yFactor);
    }
}

// The skew and rotation of one offset from the origin, as a document point.
POINT ArtLayoutTurnOffset(const POINT& origin, double x, double y, double skew, double c, double s)
{
    // A shear followed by a rotation: x first becomes x - skew * y, then the pair turns by the
    // angle whose cosine and sine are c and s. As y grows downward, a positive skew leans what is
    // above the baseline to the right. With skew 0, c 0 and s 1 the offset (10, 0) becomes (0,
    // -10), straight up.
    return POINT{CArtisticTextBlock::TruncTwips(origin.x + x * c + (s - skew * c) * y),
                 CArtisticTextBlock::TruncTwips(origin.y - x * s + (c + skew * s) * y)};
}

}  // namespace

// ---- Measures -------------------------------------------------------------------------------

LONG CArtisticTextBlock::TruncTwips(double value)
{
    // Converting a double beyond the range of LONG is undefined, so NaN, infinities and magnitudes
    // above 2.0e9 give 0. Other values lose their fraction toward zero: 3.7 gives 3 and -3.7 gives
    // -3.
    if (!std::isfinite(value) || std::fabs(value) > 2.0e9)
        return 0;
    return static_cast<LONG>(value);
}

double CArtisticTextBlock::PointDistance(const POINT& a, const POINT& b)
{
    return ArtLayoutDistance(a, b);
}

double CArtisticTextBlock::VectorLength(const SIZE& v)
{
    return CTelvaObj::VectorLength(v.cx, v.cy);
}

// The step of the given length from p in the direction of q: toward (30, 40) from (0, 0) with
// length 10 it is (6, 8). Coinciding points have no direction and give a zero vector, which also
// avoids the division by zero.
CSize CArtisticTextBlock::VectorToward(const POINT& p, const POINT& q, double length)
{
    const double distance = ArtLayoutDistance(p, q);
    if (distance == 0)
        return CSize(0, 0);
    return CSize(CArtisticTextBlock::TruncTwips(length * (q.x - p.x) / distance), CArtisticTextBlock::TruncTwips(length * (q.y - p.y) / distance));
}

// The bottom edge of the cell as a vector, so it follows the glyph's rotation and includes the
// character spacing that ApplyFrameSpacing adds to the right corners.
CSize CArtisticTextBlock::GetAdvanceVector(const CGlyphOutline& glyph)
{
    const POINT& right = glyph.m_points[Glyph::kCellBottomRight];
    const POINT& left = glyph.m_points[Glyph::kCellBottomLeft];
    return CSize(right.x - left.x, right.y - left.y);
}

// Measured to kTopLeft, which MakeUniformCell leaves alone, so a line laid out again still finds
// the glyph's own ascent and not the line's.
double CArtisticTextBlock::GetGlyphAscent(const CGlyphOutline& glyph)
{
    return ArtLayoutDistance(glyph.m_points[Glyph::kBaselineOrigin], glyph.m_points[Glyph::kTopLeft]);
}

double CArtisticTextBlock::GetGlyphDescent(const CGlyphOutline& glyph)
{
    return ArtLayoutDistance(glyph.m_points[Glyph::kBaselineOrigin], glyph.m_points[Glyph::kDescentPoint]);
}

double CArtisticTextBlock::GetGlyphGap(const CGlyphOutline& glyph)
{
    return ArtLayoutDistance(glyph.m_points[Glyph::kCellTopLeft], glyph.m_points[Glyph::kLineTop]);
}

double CArtisticTextBlock::GetGlyphFullHeight(const CGlyphOutline& glyph)
{
    return ArtLayoutDistance(glyph.m_points[Glyph::kCellBottomLeft], glyph.m_points[Glyph::kLineTop]);
}

// Runs from the line top down to the cell's bottom, so adding it to a glyph moves the glyph down
// by one line height, also in a rotated text.
CSize CArtisticTextBlock::GetFullHeightVector(const CGlyphOutline& glyph)
{
    const POINT& bottom = glyph.m_points[Glyph::kCellBottomLeft];
    const POINT& top = glyph.m_points[Glyph::kLineTop];
    return CSize(bottom.x - top.x, bottom.y - top.y);
}

double CArtisticTextBlock::GetGlyphAngle(const CGlyphOutline& glyph)
{
    const POINT& left = glyph.m_points[Glyph::kCellTopLeft];
    const POINT& right = glyph.m_points[Glyph::kCellTopRight];
    return GetLineAngleFlip(right.x, right.y, left.x, left.y, TRUE);
}

void CArtisticTextBlock::OffsetGlyph(CGlyphOutline& glyph, const SIZE& v)
{
    glyph.Offset(v.cx, v.cy);
}

// Both ends are included. A range whose first index lies past its last moves nothing, so callers
// can pass the part after a line's last glyph without a test.
void CArtisticTextBlock::OffsetGlyphRange(int nFirst, int nLast, const SIZE& v)
{
    for (int i = std::max(nFirst, 0); i <= nLast; ++i)
        if (CGlyphOutline* pGlyph = GetGlyph(i))
            OffsetGlyph(*pGlyph, v);
}

// ---- Fitting --------------------------------------------------------------------------------

void CArtisticTextBlock::FitTypedGlyph(int /*nLine*/, CGlyphOutline* pGlyph, LONG nSize)
{
    if (!pGlyph)
        return;
    double xScale = 1.0, yScale = 1.0, skew = 0.0, angle = 0.0;
    // Changes the glyph's ten points at once but only reports the factors for the contours. The
    // next call must apply them, or the outline no longer matches its cell.
    ComputeGlyphFit(*pGlyph, nSize, xScale, yScale, skew, angle);
    TransformGlyphContours(*pGlyph, xScale, yScale, skew, angle);
}

void CArtisticTextBlock::ComputeGlyphFit(CGlyphOutline& glyph, LONG nSize, double& xScale, double& yScale,
                                         double& skew, double& angle) const
{
    const POINT* frame = m_framePoints;
    angle = GetLineAngleFlip(frame[3].x, frame[3].y, frame[0].x, frame[0].y, TRUE);
    // The angle between the frame's sides 0-3 and 0-1. What it lacks to a quarter turn is the
    // slant: a right angle gives a skew of about 0 and c of about 1, while 60 degrees gives a skew
    // of about 0.577 and c of about 0.866. Multiplying by c turns the length of the slanted side
    // into the upright height.
    const double theta = CDrawUtils::GetVectorAngle(frame[3].x - frame[0].x, frame[3].y - frame[0].y,
                                                    frame[1].x - frame[0].x, frame[1].y - frame[0].y);
    skew = std::tan(kArtLayoutQuarterTurn - theta);
    const double c = std::cos(kArtLayoutQuarterTurn - theta);
    // Has to come before the turn below, since the scaling and the spacing work on plain x and y
    // of an upright glyph.
    const double m = ScaleGlyphToFrame(glyph, nSize, c);

    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    const POINT origin = glyph.m_points[Glyph::kBaselineOrigin];
    for (POINT& point : glyph.m_points)
        point = ArtLayoutTurnOffset(origin, point.x - origin.x, point.y - origin.y, skew, cosA, sinA);

    // The contours are still at the built size, so their factors combine the frame's scale and the
    // size factor m, which the ten points received in two separate steps.
    xScale = m * ArtLayoutDistance(frame[0], frame[5]) / kFrameSide;
    yScale = m * ArtLayoutDistance(frame[0], frame[4]) * c / kFrameSide;
}

double CArtisticTextBlock::ScaleGlyphToFrame(CGlyphOutline& glyph, LONG nSize, double c) const
{
    const POINT* frame = m_framePoints;
    const double width = ArtLayoutDistance(frame[0], frame[5]);
    const double height = ArtLayoutDistance(frame[0], frame[4]);
    // The frame's scale goes in first and the em height is measured after it, so m cancels the
    // vertical part and the frame's height changes only the proportions. With an upright em of
    // 2400, size 240 and frame scales of 3 across and 2 down, the em becomes 4800 and m 0.05,
    // giving 0.15 across and 0.1 down in total.
    ArtLayoutScalePoints(glyph, width / kFrameSide, height * c / kFrameSide);
    // The style's size against the em height of the font the glyph came from.
    const double em = ArtLayoutDistance(glyph.m_points[Glyph::kDescentPoint], glyph.m_points[Glyph::kAscentPoint]);
    // The size may be negative, so its magnitude counts. An em height of zero keeps the points at
    // the frame's scale.
    const double m = em > 0 ? std::abs(static_cast<double>(nSize)) / em : 1.0;
    ArtLayoutScalePoints(glyph, m, m);
    ApplyFrameSpacing(glyph, c);
    return m;
}

void CArtisticTextBlock::ApplyFrameSpacing(CGlyphOutline& glyph, double c) const
{
    const POINT* frame = m_framePoints;
    const double width = ArtLayoutDistance(frame[0], frame[5]);
    const double height = ArtLayoutDistance(frame[0], frame[4]);
    POINT* points = glyph.m_points;
    if (width > 0) {
        // Spacing is in proportion to the glyph's width. For a width of 200, with 0-5 measuring
        // 1000 and 0-3 measuring 1200 along one line, the cell grows by 40; with 0-3 at 900 it
        // shrinks by 20.
        double cs = ArtLayoutDistance(points[Glyph::kTopLeft], points[Glyph::kTopRight]) *
                    ArtLayoutDistance(frame[3], frame[5]) / width;
        if (ArtLayoutDistance(frame[0], frame[3]) < width)
            cs = -cs;
        const LONG grow = CArtisticTextBlock::TruncTwips(cs);
        // Only the right corners of the cell move, which lengthens the advance while the letter
        // and its origin stay in place.
        points[Glyph::kCellTopRight].x += grow;
        points[Glyph::kCellBottomRight].x += grow;
    }
    if (height > 0) {
        // The same rule for lines, with c making the slanted side upright. A cell 300 high, with
        // 0-4 at 1000, 0-1 at 1100 and c 1, raises the line top by 30. This alters the gap, not
        // the cell's height.
        double ls = ArtLayoutDistance(points[Glyph::kCellBottomLeft], points[Glyph::kCellTopLeft]) *
                    ArtLayoutDistance(frame[1], frame[4]) / height * c;
        if (ArtLayoutDistance(frame[0], frame[1]) < height)
            ls = -ls;
        points[Glyph::kLineTop].y -= CArtisticTextBlock::TruncTwips(ls);
    }
}

void CArtisticTextBlock::TransformGlyphContours(CGlyphOutline& glyph, double xScale, double yScale, double skew,
                                                double angle)
{
    if (xScale == 1.0 && yScale == 1.0 && skew == 0.0 && angle == 0.0)
        return;
    // ComputeGlyphFit leaves the origin where it was, so contours and cell are fitted about the
    // same point.
    const POINT origin = glyph.m_points[Glyph::kBaselineOrigin];
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    auto transform = [&](POINT& point) {
        // Scaled offsets stay in floating point until the turn is done, so each contour point is
        // truncated once.
        point = ArtLayoutTurnOffset(origin, (point.x - origin.x) * xScale, (point.y - origin.y) * yScale, skew,
                                    cosA, sinA);
    };
    for (LONG i = 0; i < glyph.m_nContourCount; ++i) {
        CGlyphContour& contour = glyph.m_pContours[i];
        // A contour's start is stored apart from its curves' points and needs the same transform.
        transform(contour.m_ptStart);
        for (LONG j = 0; j < contour.m_nCurveCount; ++j) {
            CGlyphCurve& curve = contour.m_pCurves[j];
            for (WORD k = 0; k < curve.m_nPointCount; ++k)
                transform(curve.m_pPoints[k]);
        }
    }
}

void CArtisticTextBlock::FitGlyphScaled(LONG nSize, CGlyphOutline* pGlyph, double factor)
{
    if (!pGlyph)
        return;
    // With c 1 and no angle, the frame gives only scale and spacing, and the glyph stays upright.
    // The extra factor reaches the contours alone; the ten points keep the full size.
    const double m = ScaleGlyphToFrame(*pGlyph, nSize, 1.0);
    const double xScale = m * PointDistance(m_framePoints[0], m_framePoints[5]) / kFrameSide * factor;
    const double yScale = m * PointDistance(m_framePoints[0], m_framePoints[4]) / kFrameSide * factor;
    TransformGlyphContours(*pGlyph, xScale, yScale, 0.0, 0.0);
}

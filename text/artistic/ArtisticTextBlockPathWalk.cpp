// The walk along a path that fits an artistic text to it, glyph after glyph: from where the last
// glyph ended, the path is sampled until the straight distance first exceeds the glyph's width;
// at a sharp corner the glyph ends there or starts again beyond it, clear of the turn.
#include "text/artistic/ArtisticTextBlock.h"

#include <cmath>

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "curves/CurveSubpath.h"
#include "text/artistic/GlyphOutline.h"
#include "text/artistic/GlyphPathPlacement.h"
#include "text/artistic/PathWalkState.h"

namespace {

// Junctions that turn by more than this are corners.
constexpr double kArtPathCornerAngle = 0.31415926;
// A glyph with no more than this share of its width left at a corner ends at the corner.
constexpr double kArtPathCornerShare = 0.4;
// Beyond an inside corner a glyph starts this much farther from the corner than its clearance.
constexpr double kArtPathClearanceMargin = 0.1;

// A point tried on the path. The distance runs straight from the glyph's begin point, not along
// the curve. WalkPath keeps the last sample still within the width, to interpolate from it or to
// end the glyph there.
struct ArtPathSample {
    LONG segment;
    double t;
    double distance;
};

double ArtPathDistance(CPoint a, CPoint b)
{
    return CTelvaObj::PointDistance(a.x, a.y, b.x, b.y);
}

}  // namespace

// nSegment must name an existing segment, as its pointer is dereferenced at once. The result has
// whole coordinates, so neighbouring samples on a short segment can coincide.
CPoint CArtisticTextBlock::GetPathPoint(const CCurveSubpath& subpath, int nSegment, double t)
{
    return CTelvaObj::GetSegmentPoint(*subpath.GetSegment(nSegment), t);
}

// Directions are taken from the nearest control points, or from the far ends of straight segments.
// nTurnSide is set even when the answer is FALSE: 1 for a right turn, 0 for a left turn or none.
// Going through (0,0), (10,0), (10,10) gives in (10,0) and out (0,-10), so 0*0 - 10*(-10) = 100
// and side 1.
BOOL CArtisticTextBlock::IsPathCorner(const CCurveSubpath& subpath, int nSegment, int nNext, int& nTurnSide)
{
    const CBezierSegment& in = *subpath.GetSegment(nSegment);
    const CBezierSegment& out = *subpath.GetSegment(nNext);
    const POINT corner = in.end;
    const POINT inFrom = in.IsCurve() ? in.control2 : in.start;
    const POINT outTo = out.IsCurve() ? out.control1 : out.end;
    // Both directions with y up.
    const double inX = static_cast<double>(corner.x) - inFrom.x;
    const double inY = -(static_cast<double>(corner.y) - inFrom.y);
    const double outX = static_cast<double>(outTo.x) - corner.x;
    const double outY = -(static_cast<double>(outTo.y) - corner.y);
    nTurnSide = outX * inY - inX * outY > 0 ? 1 : 0;
    return CDrawUtils::GetVectorAngle(inX, inY, outX, outY) > kArtPathCornerAngle;
}

double CArtisticTextBlock::GetCornerClearance(CPoint begin, CPoint corner, CPoint sample, double g,
                                              const CCurveSubpath& subpath, int nCornerSegment)
{
    return GetPathOffset(begin, corner, sample, g, nCornerSegment, subpath.segments);
}

// The first glyph has none before it and is measured itself. A missing glyph counts as 0.
double CArtisticTextBlock::GetPrevGlyphAscent(int nGlyph) const
{
    const CGlyphOutline* pGlyph = GetGlyph(nGlyph > 0 ? nGlyph - 1 : 0);
    if (!pGlyph)
        return 0.0;
    const POINT& origin = pGlyph->m_points[0];
    const POINT& ascent = pGlyph->m_points[6];
    return CTelvaObj::PointDistance(origin.x, origin.y, ascent.x, ascent.y);
}

double CArtisticTextBlock::GetPrevGlyphHeight(int nGlyph) const
{
    const CGlyphOutline* pGlyph = GetGlyph(nGlyph > 0 ? nGlyph - 1 : 0);
    if (!pGlyph)
        return 0.0;
    const POINT& origin = pGlyph->m_points[0];
    const POINT& top = pGlyph->m_points[7];
    return CTelvaObj::PointDistance(origin.x, origin.y, top.x, top.y);
}

// Takes the first clear sample beyond the corner, in path order. The state is written only on
// success: until then the clearance is computed from the old begin point, and after FALSE the
// caller can still fall back to the corner. nSample is the step that belongs to beginT, so
// WalkPath resumes on that very sample.
BOOL CArtisticTextBlock::FindPathRestart(CPathWalkState& state, const CCurveSubpath& subpath, int nCornerSegment,
                                        int nGlyph, int& nSample) const
{
    const int n = state.segmentCount;
    const BOOL bClosed = subpath.closed != 0;
    const double dt = 1.0 / state.steps;
    const CPoint corner = GetPathPoint(subpath, nCornerSegment, 1.0);
    const double g = bClosed ? GetPrevGlyphAscent(nGlyph) : GetPrevGlyphHeight(nGlyph);
    // At most one full turn of a closed path, or up to the end of an open one.
    int nSegment = nCornerSegment;
    for (int visited = 0; visited < n; ++visited) {
        if (nSegment == n - 1 && !bClosed)
            return FALSE;
        nSegment = nSegment == n - 1 ? 0 : nSegment + 1;
        // Step 0 is left out because it repeats the end of the segment before, which on the first
        // round is the corner itself.
        for (int j = 1; j <= state.steps; ++j) {
            const CPoint sample = GetPathPoint(subpath, nSegment, j * dt);
            const double c = GetCornerClearance(state.beginPoint, corner, sample, g, subpath, nCornerSegment);
            const double v = ArtPathDistance(sample, corner);
            // With a clearance of 50 the sample must lie at least 55 from the corner. A clearance
            // of 0 would divide by zero, so there any point other than the corner will do; a
            // negative one never passes.
            const BOOL bClear = c == 0 ? sample != corner : (v - c) / c >= kArtPathClearanceMargin;
            if (bClear) {
                state.beginPoint = sample;
                state.beginSegment = nSegment;
                state.beginT = j * dt;
                nSample = j;
                return TRUE;
            }
        }
    }
    return FALSE;
}

// Expects the begin fields set and fills the end fields only when it returns TRUE. The begin
// fields may have moved past one or more corners, even when the result is FALSE because the path
// ran out.
BOOL CArtisticTextBlock::WalkPath(CPathWalkState& state, double width, const int* /*pValues*/,
                                  const CCurveSubpath& subpath, int nGlyph) const
{
    const int n = state.segmentCount;
    if (n <= 0 || state.steps <= 0)
        return FALSE;
    // A glyph without width ends where it begins; this also keeps the corner test below from
    // dividing by zero.
    if (width <= 0) {
        state.endPoint = state.beginPoint;
        state.endSegment = state.beginSegment;
        state.endT = state.beginT;
        return TRUE;
    }
    const BOOL bClosed = subpath.closed != 0;
    const double dt = 1.0 / state.steps;
    int nSegment = state.beginSegment;
    // Truncation starts the sampling at or just before beginT: with 10 steps and beginT 0.25, k is
    // 2 and the first t is 0.2.
    int k = static_cast<int>(state.beginT / dt);
    ArtPathSample prev{nSegment, state.beginT, 0.0};
    int junctions = 0;
    // However the corners fall, the walk gives up after going round a closed path twice.
    int junctionsInAll = 0;
    for (;;) {
        for (; k <= state.steps; ++k) {
            const double t = k * dt;
            // Back at the begin point of a closed path, no chord was long enough for the width,
            // and going on would only repeat the same samples.
            if (bClosed && junctions > 1 && nSegment == state.beginSegment && std::fabs(t - state.beginT) <= dt)
                return FALSE;
            const CPoint sample = GetPathPoint(subpath, nSegment, t);
            const double d = ArtPathDistance(sample, state.beginPoint);
            if (d <= width) {
                prev = {nSegment, t, d};
                continue;
            }
            LONG endSegment = nSegment;
            double endT = 0.0;
            if (prev.segment == nSegment) {
                // Linear between the two samples around the width: 95 at t 0.5 and 105 at t 0.6
                // give 0.55 for a width of 100. The divisor is positive, since d exceeds the width
                // and prev.distance does not.
                endT = prev.t + (width - prev.distance) / (d - prev.distance) * (t - prev.t);
            } else if (prev.segment == (nSegment == 0 ? n - 1 : nSegment - 1)) {
                const double x = (t + (1 - prev.t)) / 2;
                if (t < 1 - prev.t) {
                    endSegment = prev.segment;
                    endT = prev.t + x;
                } else {
                    endT = x;
                }
            }
            state.endSegment = endSegment;
            state.endT = endT;
            state.endPoint = GetPathPoint(subpath, endSegment, endT);
            return TRUE;
        }
        const BOOL bLast = nSegment == n - 1;
        if (bLast && !bClosed)
            return FALSE;
        // Unlike junctions, this count survives a restart. Without it, corners that keep moving
        // the begin point could keep the loop running for ever.
        if (++junctionsInAll > 2 * n + 2)
            return FALSE;
        const int nNext = bLast ? 0 : nSegment + 1;
        int nTurnSide = 0;
        if (!IsPathCorner(subpath, nSegment, nNext, nTurnSide)) {
            ++junctions;
            nSegment = nNext;
            k = 0;
            continue;
        }
        // All samples up to the junction were within the width, so prev is the corner's own
        // sample. With a width of 100, a corner at distance 70 leaves 0.3 and ends the glyph; one
        // at 50 leaves 0.5 and moves it on.
        if ((width - prev.distance) / width <= kArtPathCornerShare) {
            state.endSegment = prev.segment;
            state.endT = prev.t;
            state.endPoint = GetPathPoint(subpath, prev.segment, prev.t);
            return TRUE;
        }
        // Too much of the glyph is left to bend it round the corner: it starts again beyond it,
        // measured whole from its new begin point.
        int nSample = 0;
        // A right turn needs no clearance, so the glyph starts at the corner itself. A left turn
        // does so only when no clear sample is found.
        if (nTurnSide == 1 || !FindPathRestart(state, subpath, nSegment, nGlyph, nSample)) {
            state.beginPoint = GetPathPoint(subpath, nSegment, 1.0);
            state.beginSegment = nNext;
            state.beginT = 0.0;
            nSample = 0;
        }
        nSegment = state.beginSegment;
        k = nSample;
        prev = {nSegment, state.beginT, 0.0};
        junctions = 0;
    }
}

// Needs a state that WalkPath has completed with TRUE. The glyph's base is the chord from begin to
// end, shifted sideways by the height of the path's middle above that chord.
void CArtisticTextBlock::StorePathPlacement(const CPathWalkState& state, CGlyphPathPlacement& placement,
                                            const CCurveSubpath& subpath)
{
    const int n = state.segmentCount;
    const int s0 = state.beginSegment;
    const int s1 = state.endSegment;
    const double t0 = state.beginT;
    const double t1 = state.endT;
    int s = s0;
    double m = 0.0;
    if (s1 == s0) {
        m = t0 + (t1 - t0) / 2;
    } else if (s1 == s0 + 1) {
        // Half the parameter span, carried over the junction: t0 0.8 and t1 0.6 span 0.8, so m is
        // 1.2 and becomes 0.2 in the next segment.
        m = t0 + (t1 + (1 - t0)) / 2;
        if (m > 1) {
            m -= 1;
            s = s1;
        }
    } else {
        // Whole segments between the two ends, also across the start of a closed path: with n 4,
        // from segment 2 to segment 0 there is 1. For t0 and t1 of 0.5, m is then 1.5, which the
        // loop turns into 0.5 in segment 3.
        const int between = s1 < s0 ? n + s1 - s0 - 1 : s1 - s0 - 1;
        m = t0 + (t1 + (1 - t0 + between)) / 2;
        while (m > 1) {
            m -= 1;
            s = s == n - 1 ? 0 : s + 1;
        }
    }
    const CPoint b = state.beginPoint;
    const CPoint e = state.endPoint;
    const CPoint middle = GetPathPoint(subpath, s, m);
    const double chord = ArtPathDistance(e, b);
    const double r = ArtPathDistance(middle, b);
    double sag = 0.0;
    if (chord > 0 && r > 0) {
        const double dot = (static_cast<double>(e.x) - b.x) * (middle.x - b.x) +
                           (static_cast<double>(e.y) - b.y) * (middle.y - b.y);
        double cosine = dot / (chord * r);
        // Rounding can push the quotient just past 1 or -1, where acos gives no number.
        cosine = cosine < -1 ? -1 : (cosine > 1 ? 1 : cosine);
        sag = r * std::sin(std::acos(cosine));
    }
    const double u = CTelvaObj::GetLineAngleFlip(e.x, e.y, b.x, b.y, TRUE);
    const double su = std::sin(u);
    const double cu = std::cos(u);
    // Both points move by sag at right angles to the chord. With u 0, begin (100,200), chord 50
    // and sag 4 they become (100,196) and (150,196).
    placement.point = CPoint(b.x - static_cast<int>(su * sag), b.y - static_cast<int>(sag * cu));
    placement.secondPoint =
        CPoint(b.x + static_cast<int>(chord * cu - sag * su), b.y - static_cast<int>(sag * cu + chord * su));
    placement.angle = u;
    placement.placed = 1;
}

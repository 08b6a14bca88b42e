/*
 * Fits point strokes with CCurveFitter and checks the number and kind of segments, where the
 * stroke is cut, and how far the result strays from the input. Strokes are built as POINTs,
 * flattened into the doubles that Fit reads, and fitted into a CCurveSubpath, to which Fit
 * appends. The last test goes through CDrawBezier instead: points collect in its freehand buffer,
 * and FitFreehandCurve turns them into straight segments while the fit error setting is 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/BezierSegment.h"
#include "curves/CurveFitter.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "curves/FreehandBuffer.h"
#include "model/TelvaObj.h"
#include "tests/curves/CurveTestSupport.h"

namespace curve_fitter_tests {

using namespace curve_test;

namespace {

// Point i lands at indices 2i and 2i + 1. Fit is given the number of points, which is half the
// size of this vector.
std::vector<double> Flatten(const std::vector<POINT>& points)
{
    std::vector<double> out;
    for (const POINT& p : points) {
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

std::vector<POINT> Arc(int n, double radius, double fromDeg, double toDeg)
{
    std::vector<POINT> points;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 puts the last point exactly on toDeg, so n must be at least 2. With n
        // = 150 from 180 to 360, i = 0 gives 180 and i = 149 gives 360.
        const double a = (fromDeg + (toDeg - fromDeg) * i / (n - 1)) * 3.14159265358979323846 / 180;
        points.push_back(POINT{static_cast<LONG>(std::lround(radius * std::cos(a))),
                               static_cast<LONG>(std::lround(radius * std::sin(a)))});
    }
    return points;
}

// The largest distance of a stroke point from the fitted chain, by dense sampling.
double LargestDistance(const CCurveSubpath& path, const std::vector<POINT>& stroke)
{
    std::vector<CPoint> samples;
    for (int s = 0; s < path.GetSegmentCount(); ++s)
        for (int i = 0; i <= 400; ++i)
            samples.push_back(CTelvaObj::GetSegmentPoint(*path.GetSegment(s), i / 400.0));
    double largest = 0;
    for (const POINT& p : stroke) {
        // With no segments there are no samples and nearest stays 1e300, so the tolerance checks
        // fail instead of passing on an empty fit.
        double nearest = 1e300;
        for (const CPoint& q : samples)
            nearest = std::min(nearest, std::hypot(double(q.x - p.x), double(q.y - p.y)));
        largest = std::max(largest, nearest);
    }
    return largest;
}

}  // namespace

TEST(CurveFitter, ToleranceIsFitErrorAtTheViewsZoomInWholeUnits)
{
    EXPECT_EQ(CCurveFitter::ToleranceFor(80, 1, 1), 80);
    EXPECT_EQ(CCurveFitter::ToleranceFor(80, 2, 1), 40);
    // The last two arguments act as a zoom ratio: 80 * 4 / 3 is 106.67, and the fraction is
    // dropped.
    EXPECT_EQ(CCurveFitter::ToleranceFor(80, 3, 4), 106);
}

TEST(CurveFitter, TwoPointsAndAStraightStrokeGiveOneSegmentOnTheLine)
{
    CCurveSubpath path;
    path.AddSegmentCopy(Line({-5, -5}, {0, 0}));
    const std::vector<double> two = Flatten({{0, 0}, {300, 400}});
    CCurveFitter(80.0).Fit(two.data(), 2, &path);
    ASSERT_EQ(path.GetSegmentCount(), 2);   // appended after what the subpath held
    const CBezierSegment& line = *path.GetSegment(1);
    EXPECT_EQ(line.kind, SEG_LINE_CUSP);
    EXPECT_EQ(CPoint(line.control1), CPoint(0, 0));
    EXPECT_EQ(CPoint(line.end), CPoint(300, 400));

    // Twenty-one points on y = x / 2, from (0, 0) to (1000, 500). Unlike the two-point stroke they
    // come back as a curve segment, so straightness shows only in the control points.
    std::vector<POINT> straight;
    for (int i = 0; i <= 20; ++i)
        straight.push_back(POINT{i * 50, i * 25});
    const std::vector<double> points = Flatten(straight);
    CCurveSubpath fitted;
    CCurveFitter(80.0).Fit(points.data(), static_cast<int>(straight.size()), &fitted);
    ASSERT_EQ(fitted.GetSegmentCount(), 1);
    const CBezierSegment& s = *fitted.GetSegment(0);
    EXPECT_EQ(s.kind, SEG_CURVE_CUSP);
    // Cutting y to a whole unit can move 2y by almost 2, hence the margin.
    for (const POINT& c : {s.control1, s.control2})
        EXPECT_NEAR(c.y * 2.0, c.x, 2.0);
}

TEST(CurveFitter, ASharpCornerCutsTheStrokeAtTheCornerPoint)
{
    // Across to (500, 0), then straight down: the turn is at point 5.
    std::vector<POINT> stroke;
    for (int i = 0; i <= 5; ++i)
        stroke.push_back(POINT{i * 100, 0});
    for (int i = 1; i <= 5; ++i)
        stroke.push_back(POINT{500, i * 100});
    const std::vector<double> points = Flatten(stroke);
    CCurveSubpath path;
    CCurveFitter fitter(20.0);
    fitter.Fit(points.data(), static_cast<int>(stroke.size()), &path);
    ASSERT_EQ(fitter.GetRanges().size(), 2u);
    // A range holds its first and last point index, both inclusive. The corner, point 5 of 0 to
    // 10, ends one range and starts the next, so the two pieces meet there without a gap.
    EXPECT_EQ(fitter.GetRanges()[0], std::make_pair(0, 5));
    EXPECT_EQ(fitter.GetRanges()[1], std::make_pair(5, 10));
    ASSERT_EQ(path.GetSegmentCount(), 2);
    EXPECT_EQ(CPoint(path.GetSegment(0)->end), CPoint(500, 0));
    EXPECT_EQ(CPoint(path.GetSegment(1)->start), CPoint(500, 0));
    EXPECT_EQ(path.GetSegment(0)->kind, SEG_CURVE_CUSP);
    EXPECT_EQ(path.GetSegment(1)->kind, SEG_CURVE_CUSP);
    EXPECT_LT(LargestDistance(path, stroke), 20.0);
}

TEST(CurveFitter, FreehandStrokesStayWithinEachSmoothnessOfTheOptions)
{
    // A wavy stroke: half a circle and back the other way, 300 points.
    std::vector<POINT> stroke = Arc(150, 2000, 180, 360);
    // The first arc ends at (2000, 0). Adding 3000 to x starts the second there too, so the stroke
    // holds that point twice in a row.
    for (const POINT& p : Arc(150, 1000, 180, 0))
        stroke.push_back(POINT{p.x + 3000, -p.y});
    const std::vector<double> points = Flatten(stroke);
    std::vector<int> counts;
    for (int fitError : {20, 40, 80, 160, 240, 288, 360, 480, 720, 1440}) {
        SCOPED_TRACE(fitError);
        CCurveSubpath path;
        CCurveFitter(static_cast<double>(fitError)).Fit(points.data(), static_cast<int>(stroke.size()), &path);
        ASSERT_GE(path.GetSegmentCount(), 1);
        // Truncating the doubles and sampling cost a few units beyond the tolerance.
        EXPECT_LT(LargestDistance(path, stroke), fitError + 4.0);
        counts.push_back(path.GetSegmentCount());
        for (int s = 1; s < path.GetSegmentCount(); ++s)
            EXPECT_EQ(CPoint(path.GetSegment(s)->start), CPoint(path.GetSegment(s - 1)->end));
        // Only the stroke's own end is a cusp; split points inside it are smooth.
        for (int s = 0; s + 1 < path.GetSegmentCount(); ++s)
            EXPECT_EQ(path.GetSegment(s)->kind, SEG_CURVE_SMOOTH) << s;
        EXPECT_EQ(path.GetLastSegment()->kind, SEG_CURVE_CUSP);
    }
    // Splits depend on where the error peaks, so the counts need not fall step by step, but the
    // roughest setting needs far fewer segments than the finest.
    EXPECT_LT(counts.back() * 2, counts.front());
}

TEST(DrawBezierFreehand, StraightLineFitKeepsEveryHundredUnitsAndSharpTurns)
{
    // The setting belongs to the class, not to this curve. It is put back right after the fit,
    // before the first ASSERT, so a failed check can't leave 0 behind for later tests.
    CDrawBezier::FitErrorSetting() = 0;
    CDrawBezier curve(CRect(0, 0, 0, 0));
    curve.AllocFreehandBuffer();
    // 50 units apart along a line, then a right-angle turn at (300, 0) after 50 units only.
    for (int x = 0; x <= 300; x += 50)
        curve.AddFreehandPoint(CPoint(x, 0), nullptr);
    curve.AddFreehandPoint(CPoint(300, 0), nullptr);   // a repeat is not added
    EXPECT_EQ(curve.freehandBuffer->count, 7);
    curve.AddFreehandPoint(CPoint(300, 50), nullptr);
    curve.AddFreehandPoint(CPoint(300, 150), nullptr);
    curve.FitFreehandCurve(nullptr);
    CDrawBezier::FitErrorSetting() = CDrawBezier::kDefaultFitError;
    EXPECT_EQ(curve.freehandBuffer, nullptr);
    ASSERT_EQ(curve.GetSubpathCount(), 1);
    std::vector<CPoint> nodes;
    const CCurveSubpath* pPath = curve.GetSubpath(0);
    for (int s = 0; s < pPath->GetSegmentCount(); ++s) {
        EXPECT_EQ(pPath->GetSegment(s)->kind, SEG_LINE_CUSP);
        nodes.push_back(pPath->GetSegment(s)->end);
    }
    // Only segment ends are listed, so the start (0, 0) is absent. The points at x = 50, 150 and
    // 250 and the one at (300, 50) lie just 50 units past the last kept node and drop out; (300,
    // 150) is 150 away and ends the stroke.
    EXPECT_EQ(nodes, (std::vector<CPoint>{{100, 0}, {200, 0}, {300, 0}, {300, 150}}));
}

}  // namespace curve_fitter_tests

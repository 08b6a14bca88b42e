// Properties of the operations on random overlapping polygons: the areas add up as sets do, and
// no result outline crosses itself.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tests/boolean/BooleanTestSupport.h"

using namespace boolean_test;

namespace {

// A random simple (star-shaped) polygon around the centre.
CCurveSubpath* RandomPolygon(std::mt19937& random, int cx, int cy)
{
    std::uniform_int_distribution<int> vertices(5, 14);
    std::uniform_real_distribution<double> radius(600.0, 1500.0);
    std::uniform_real_distribution<double> phase(0.0, 1.0);
    const int n = vertices(random);
    const double start = phase(random);
    std::vector<POINT> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979 * (i + start) / n;
        const double r = radius(random);
        points.push_back({cx + static_cast<int>(r * std::cos(a)), cy + static_cast<int>(r * std::sin(a))});
    }
    return Polygon(points);
}

CCurveSubpath* Copy(const CCurveSubpath& path)
{
    auto* pCopy = new CCurveSubpath;
    pCopy->closed = 1;
    for (int i = 0; i < path.GetSegmentCount(); ++i)
        pCopy->AddSegmentCopy(*path.GetSegment(i));
    return pCopy;
}

double Operate(int mode, const CCurveSubpath& a, const CCurveSubpath& b, bool& selfCrossing)
{
    PathList sources{Copy(a)};
    PathList targets{Copy(b)};
    auto result = RunEngine(mode, sources, targets);
    for (int i = 0; i < result->GetSubpathCount(); ++i)
        selfCrossing = selfCrossing || SelfCrosses(*result->GetSubpath(i));
    return FilledArea(*result);
}

}  // namespace

// Cut ends are truncated to whole units: the areas may drift by about a unit along the outlines
// (some 30 square units a crossing here); a wrong trace misses by whole pieces instead.
TEST(BooleanProperty, UnionIsBothLessTheirIntersectionAndTrimIsTheRest)
{
    std::mt19937 random(27);
    std::uniform_int_distribution<int> offset(-1500, 1500);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<CCurveSubpath> a(RandomPolygon(random, 0, 0));
        std::unique_ptr<CCurveSubpath> b(RandomPolygon(random, offset(random), offset(random)));
        const double areaA = std::fabs(SignedArea(*a)), areaB = std::fabs(SignedArea(*b));
        bool selfCrossing = false;
        const double both = Operate(CBooleanOperation::kIntersect, *a, *b, selfCrossing);
        const double either = Operate(CBooleanOperation::kWeld, *a, *b, selfCrossing);
        const double rest = Operate(CBooleanOperation::kTrim, *a, *b, selfCrossing);
        const double tolerance = 0.002 * (areaA + areaB) + 200.0;
        EXPECT_NEAR(either, areaA + areaB - both, tolerance);
        EXPECT_NEAR(rest, areaB - both, tolerance);
        EXPECT_LE(both, std::min(areaA, areaB) + tolerance);
        EXPECT_FALSE(selfCrossing);
    }
}

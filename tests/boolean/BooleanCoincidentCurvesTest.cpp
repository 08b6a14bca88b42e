// Damaged outlines whose curves run along one another for thousands of units, as the boolean
// fuzz target found them: each cut of one rounds the rest of it into a new crossing a few
// units on, and the crossings must stay as few as two curves can have.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/boolean/BooleanTestSupport.h"

namespace boolean_coincident_curves_tests {

using namespace boolean_test;

namespace {

// Segments as the engine was handed them: kind, start, controls, end.
struct Piece {
    WORD kind;
    POINT p[4];
};

CCurveSubpath* Outline(const std::vector<Piece>& pieces)
{
    auto* pPath = new CCurveSubpath;
    pPath->closed = 1;
    for (const Piece& piece : pieces) {
        CBezierSegment s;
        s.kind = piece.kind;
        s.start = piece.p[0];
        s.control1 = piece.p[1];
        s.control2 = piece.p[2];
        s.end = piece.p[3];
        pPath->AddSegmentCopy(s);
    }
    return pPath;
}

// A curve from (-637,-477) toward a control point 268 million units out, and an outline of
// curves that head for nearly the same far point from (3, 0) (with a run of empty segments at
// its end): the two run within a unit of each other along y = 0 from x = 6,800 on.
CCurveSubpath* AlongSource()
{
    return Outline({
        {SEG_LINE_SMOOTH, {{-164373235, -123239641}, {-164373235, -123239641}, {-637, -477}, {-637, -477}}},
        {SEG_CURVE_CUSP, {{-637, -477}, {15115, 508}, {268427579, 16802322}, {3, 0}}},
        {SEG_LINE_CUSP, {{3, 0}, {3, 0}, {0, 0}, {0, 0}}},
        {SEG_LINE_CUSP, {{0, 0}, {0, 0}, {-637, -477}, {-637, -477}}},
        {SEG_CURVE_CUSP, {{-637, -477}, {-637, -477}, {-1000, -500}, {-1000, -500}}},
        {SEG_CURVE_CUSP, {{-1000, -500}, {-148, -75}, {-37714, -28274}, {-164373235, -123239641}}},
        {SEG_LINE_CUSP, {{-164373235, -123239641}, {-164373235, -123239641}, {-268435456, -201260802}, {-268435456, -201260802}}},
        {SEG_CURVE_SYMMETRICAL, {{-268435456, -201260802}, {-227931185, -170892526}, {-193576305, -145134787}, {-164373235, -123239641}}},
    });
}

CCurveSubpath* AlongTarget()
{
    CCurveSubpath* pPath = Outline({
        {SEG_CURVE_CUSP, {{3, 0}, {3, 0}, {-268435456, -201260802}, {268435456, 16802816}}},
        {SEG_CURVE_CUSP, {{268435456, 16802816}, {-83, -1}, {3, 0}, {3, 0}}},
        {SEG_CURVE_CUSP, {{3, 0}, {-1000, -500}, {-1000, -500}, {-1000, -500}}},
        {SEG_CURVE_CUSP, {{-1000, -500}, {-1000, -500}, {3, 0}, {-1000, -500}}},
        {SEG_CURVE_CUSP, {{-1000, -500}, {3, 0}, {3, 0}, {268435456, 16802816}}},
        {SEG_CURVE_CUSP, {{268435456, 16802816}, {-1000, -500}, {-268435456, -201260802}, {-1, -1}}},
        {SEG_CURVE_CUSP, {{-1, -1}, {-83, -1}, {3, 0}, {-1000, -500}}},
        {SEG_CURVE_CUSP, {{-1000, -500}, {268435456, 16802816}, {-1000, -500}, {268435456, 16802816}}},
        {SEG_CURVE_CUSP, {{268435456, 16802816}, {-268435456, -201260802}, {-268435456, -201260802}, {3, 0}}},
        {SEG_CURVE_CUSP, {{3, 0}, {268435456, 16802816}, {-1000, -500}, {3, 0}}},
        {SEG_CURVE_CUSP, {{3, 0}, {3, 0}, {3, 0}, {3, 0}}},
        {SEG_CURVE_CUSP, {{3, 0}, {3, 0}, {3, 0}, {3, 0}}},
        {SEG_CURVE_CUSP, {{3, 0}, {268435456, 16802816}, {-268435456, -201260802}, {-1000, -500}}},
        {SEG_CURVE_CUSP, {{-1000, -500}, {201392130, 179454}, {0, 0}, {0, 0}}},
    });
    const CBezierSegment empty = Line({0, 0}, {0, 0});
    for (int i = 0; i < 15; ++i)
        pPath->AddSegmentCopy(empty);
    pPath->AddSegmentCopy(Line({0, 0}, {3, 0}));
    return pPath;
}

TEST(BooleanCoincidentCurves, CurvesRunningAlongEachOtherCrossAFewTimesOnly)
{
    std::unique_ptr<CCurveSubpath> source(AlongSource()), target(AlongTarget());
    CBooleanOperation engine;
    engine.SetMode(kIntersect);
    engine.ComputeIntersections(*source, *target);
    // Two cubics cross at most nine times, and each crossing may be met twice: the rounded cuts
    // along the shared run gave one every nine units, over a hundred of them.
    EXPECT_LE(engine.GetSourceOrder().GetSize(), 2 * 18);
    engine.FreeAll();

    for (int mode : {kIntersect, kWeld, kTrim, kCrop}) {
        SCOPED_TRACE(mode);
        CObArray sources, targets;
        sources.Add(AlongSource());
        targets.Add(AlongTarget());
        CDrawBezier result(CRect(0, 0, 0, 0));
        CBooleanOperation operation;
        operation.SetMode(mode);
        operation.Execute(sources, targets, &result);
        for (int i = 0; i < result.GetSubpathCount(); ++i)
            EXPECT_TRUE(result.GetSubpath(i)->closed);
        CCurveCore::FreeSubpaths(&sources);
        CCurveCore::FreeSubpaths(&targets);
    }
}

}  // namespace

}  // namespace boolean_coincident_curves_tests

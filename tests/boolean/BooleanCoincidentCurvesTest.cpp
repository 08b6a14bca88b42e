// Damaged outlines whose curves run along one another for thousands of units, as the boolean
// fuzz target found them: each cut of one rounds the rest of it into a new crossing a few
// units on, and the crossings must stay as few as two curves can have.
#include <gtest/gtest.h>

#include <memory>

#include "tests/boolean/CoincidentCurvesFixture.h"

namespace boolean_coincident_curves_tests {

using namespace boolean_test;

namespace {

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

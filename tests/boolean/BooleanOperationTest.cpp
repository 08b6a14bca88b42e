#include <gtest/gtest.h>

#include "tests/boolean/BooleanTestSupport.h"

using namespace boolean_test;

TEST(BooleanOperation, OverlappingSquaresSmoke)
{
    for (int mode : {1, 2, 4, 8}) {
        PathList sources{Square(0, 0, 100)};
        PathList targets{Square(50, 50, 100)};
        auto result = RunEngine(mode, sources, targets);
        ASSERT_GT(result->GetSubpathCount(), 0) << mode;
        std::printf("mode %d: %d subpaths, area %.1f\n", mode, result->GetSubpathCount(), FilledArea(*result));
        for (int i = 0; i < result->GetSubpathCount(); ++i) {
            for (POINT p : Nodes(*result->GetSubpath(i)))
                std::printf(" (%d,%d)", p.x, p.y);
            std::printf("\n");
        }
    }
}

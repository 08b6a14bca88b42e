/*
 * Checks the static geometry helpers of CEffectBase, an angle and two distances, on points with
 * known results.
 */
#include <gtest/gtest.h>

#include "model/EffectBase.h"

namespace effect_base_tests {

// The angle is that of p1 as seen from p2, and flip negates the y difference: {13, 10} from {10,
// 13} is (3, -3), which flips to (3, 3) and gives an eighth of a turn.
TEST(EffectBase, AngleUsesTheStoredConstants)
{
    const struct {
        POINT p1, p2;
        BOOL flip;
        double expected;
    } cases[] = {
        {{0, 0}, {0, 0}, FALSE, 4.7123889},
        {{0, 5}, {0, 0}, FALSE, 1.5707963},
        {{0, 5}, {0, 0}, TRUE, 4.7123889},
        {{-1, 0}, {0, 0}, FALSE, 3.1415926},
        {{3, 3}, {0, 0}, FALSE, 0.78539816339744831},
        {{-3, 3}, {0, 0}, FALSE, -0.78539816339744831 + 3.1415926},
        {{13, 10}, {10, 13}, TRUE, 0.78539816339744831},
    };
    for (const auto& c : cases)
        // Close enough to tell the stored constants from full-precision pi.
        EXPECT_NEAR(CEffectBase::GetAngle(c.p1, c.p2, c.flip), c.expected, 1e-12)
            << c.p1.x << "," << c.p1.y << " - " << c.p2.x << "," << c.p2.y;
}

TEST(EffectBase, DistancesBetweenIntegerAndRealPoints)
{
    EXPECT_DOUBLE_EQ(CEffectBase::Distance({1, 2}, {4, 6}), 5.0);
    EXPECT_DOUBLE_EQ(CEffectBase::DistanceToPointD({0, 0}, -0.6, 0.8), 1.0);
}

}  // namespace effect_base_tests

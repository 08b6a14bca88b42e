/*
 * Runs MulDiv over a table of operands and expected results, covering rounding, signs and the
 * limits of int.
 */
#include "platform/win/Arithmetic.h"

#include <gtest/gtest.h>

#include <climits>

namespace arithmetic_tests {

TEST(MulDiv, RoundsHalvesAwayFromZeroAndFailsOutsideInt)
{
    // An expected -1 has two meanings. For {-1, 1, 2} it is the true result, -0.5 rounded away
    // from zero; for a zero denominator or a quotient outside int it reports failure. INT_MAX * 2
    // / 3 still succeeds, because only the quotient has to fit, not the product.
    struct Case {
        int number, numerator, denominator, expected;
    } cases[] = {
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {3, 1, 2, 2},
        {-3, 1, 2, -2},
        {5, -1, 2, -3},
        {-5, -1, 2, 3},
        {5, 1, -2, -3},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {-2, 1, 3, -1},
        {7, 1, 4, 2},  // 1.75
        {5, 1, 4, 1},  // 1.25
        {1440, 72, 1440, 72},
        {720, 72, 1440, 36},
        {1, 72, 1440, 0},   // 0.05
        {10, 72, 1440, 1},  // 0.5
        {-10, 72, 1440, -1},
        {100, 96, 72, 133},  // 133.33
        {0, 5, 7, 0},
        {1, 1, 0, -1},
        {0, 0, 0, -1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the product needs 64 bits
        {INT_MAX, INT_MAX, 1, -1},
        {INT_MAX, 2, 1, -1},
        {INT_MIN, 1, 1, INT_MIN},
        {INT_MIN, -1, 1, -1},  // 2^31 does not fit
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MIN, 1, -1, -1},
        {INT_MAX, 3, 2, -1},
        {INT_MAX, 2, 3, 1431655765},  // 1431655764.67
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MulDiv(c.number, c.numerator, c.denominator))
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

}  // namespace arithmetic_tests

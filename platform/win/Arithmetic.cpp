/*
 * Scales an integer by a ratio, dividing unsigned magnitudes and restoring the sign at the end.
 */
#include "platform/win/Arithmetic.h"

#include <cstdint>
#include <limits>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const int64_t product = static_cast<int64_t>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    // Magnitudes fit in 64 bits unsigned: |product| <= 2^62, |denominator| <= 2^31.
    const uint64_t magnitude = product < 0 ? 0 - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
    const uint64_t divisor = denominator < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(denominator))
                                             : static_cast<uint64_t>(denominator);
    // Half the divisor is added to round: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 gives -3.
    const uint64_t quotient = (magnitude + divisor / 2) / divisor;
    // The negative side reaches one further, so INT_MIN is still a valid result.
    const uint64_t limit = negative ? uint64_t(1) << 31 : uint64_t(std::numeric_limits<int>::max());
    if (quotient > limit)
        return -1;
    // Negated in 64 bits, because 2^31 has no positive int.
    return negative ? static_cast<int>(-static_cast<int64_t>(quotient)) : static_cast<int>(quotient);
}

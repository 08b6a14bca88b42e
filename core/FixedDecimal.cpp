#include "core/FixedDecimal.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr uint64_t kPowersOfTen[CFixedDecimal::kMaxPrecision + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The value's digits, last first; returns their count.
int ReversedDigits(uint64_t value, char* out)
{
    int n = 0;
    do {
        out[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return n;
}

// The magnitude times 10^precision, rounded half to even as printf rounds the exact binary value.
unsigned __int128 ScaledMagnitude(double magnitude, int precision)
{
    uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    const uint64_t mantissa = biased == 0 ? fraction : (fraction | (uint64_t(1) << 52));
    const int exponent = biased == 0 ? -1074 : biased - 1075;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * kPowersOfTen[precision];
    // Below 1e15 a normal value has a fraction part, so its exponent is negative.
    if (exponent >= 0)
        return scaled << exponent;
    const int shift = -exponent;
    // scaled is below 2^83: past 84 bits of shift it is under half a unit.
    if (shift > 84)
        return 0;
    const unsigned __int128 whole = scaled >> shift;
    const unsigned __int128 rest = scaled - (whole << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0))
        return whole + 1;
    return whole;
}

}  // namespace

int CFixedDecimal::Format(double value, int precision, char* out)
{
    if (precision < 0 || precision > kMaxPrecision || !std::isfinite(value))
        return -1;
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15)
        return -1;
    const unsigned __int128 scaled = ScaledMagnitude(magnitude, precision);
    const uint64_t whole = static_cast<uint64_t>(scaled / kPowersOfTen[precision]);
    const uint64_t decimals = static_cast<uint64_t>(scaled % kPowersOfTen[precision]);
    int n = 0;
    if (std::signbit(value))
        out[n++] = '-';
    char digits[24];
    for (int k = ReversedDigits(whole, digits); k > 0; --k)
        out[n++] = digits[k - 1];
    if (precision == 0)
        return n;
    out[n++] = '.';
    for (int k = precision - 1; k >= 0; --k)
        out[n++] = static_cast<char>('0' + decimals / kPowersOfTen[k] % 10);
    return n;
}

// Writes a double with a fixed number of decimals exactly as printf's "%.Nf" does (the binary
// value rounded half to even, the sign of a negative zero kept), without printf's cost.
#pragma once

#include <cstddef>

class CFixedDecimal {
public:
    enum { kMaxPrecision = 9, kMaxLength = 40 };

    // Writes the digits into out (at least kMaxLength bytes, not terminated) and returns their
    // count; returns -1 where it cannot be exact (infinity, NaN, a magnitude of 1e15 or more, or
    // a precision outside 0..kMaxPrecision), so the caller asks printf.
    static int Format(double value, int precision, char* out);
};

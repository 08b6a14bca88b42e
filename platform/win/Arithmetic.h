// Integer arithmetic of the kernel: scaling with a 64-bit intermediate product.
#pragma once

#include "platform/win/WinTypes.h"

// number * numerator / denominator rounded to nearest, halves away from zero;
// -1 for a zero denominator or a result outside 32 bits.
int MulDiv(int number, int numerator, int denominator);

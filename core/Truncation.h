// Doubles to document coordinates by truncation toward zero, as the shapes' geometry does it,
// held inside the 32-bit range so that coordinates far outside any page stay defined.
#pragma once

#include "platform/win/WinTypes.h"

inline LONG TruncToLong(double v)
{
    if (!(v > -2147483648.0))
        return LONG(-2147483647 - 1);
    if (!(v < 2147483647.0))
        return 2147483647;
    return static_cast<LONG>(v);
}

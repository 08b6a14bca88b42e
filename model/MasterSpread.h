// The master page or the two masters of a spread that master mode shows.
#pragma once

#include "platform/win/WinTypes.h"

class CPage;

struct MasterSpread {
    LONG valid = 0;
    LONG twoPage = 0;
    CPage* left = nullptr;
    CPage* right = nullptr;
};

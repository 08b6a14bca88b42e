// Where a scroll bar's notification code moves its position: a line, a page (the bar's page
// size), the dragged thumb, either end. Grids and lists that scroll by rows share it.
#pragma once

#include "platform/ui/UiTypes.h"

class CScrollBarStep {
public:
    // The position the code asks for, unclamped (SetScrollInfo clamps it); FALSE for a code
    // that moves nothing.
    static BOOL Target(const SCROLLINFO& info, UINT nSBCode, int* pPosition);
};

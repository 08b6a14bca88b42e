// The end-arrowhead grid of its drop-down: arrow styles 0 to 5, two a row, the heads at the
// line's end.
#pragma once

#include "dialogs/BeginArrowGridWnd.h"

class CEndArrowGridWnd : public CBeginArrowGridWnd {
public:
    CEndArrowGridWnd() : CBeginArrowGridWnd(TRUE) {}
};

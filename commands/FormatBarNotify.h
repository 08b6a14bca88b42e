// The block the text format bar hands the view with each of its messages (lParam; wParam is the
// bar's control id): the bar, its id, what the message asks, and for the format messages the
// character format to fill in or to apply.
#pragma once

#include "core/CharFormat.h"
#include "platform/ui/UiTypes.h"
#include "platform/win/WinTypes.h"

struct FormatBarNotify {
    static constexpr UINT kCodeSet = 0x1000;
    static constexpr UINT kCodeGet = 0x1001;

    HWND window = nullptr;
    UINT controlId = 0;
    UINT code = 0;
    CharFormat format;
};

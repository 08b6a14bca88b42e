// Internal to platform/ui: the registered window classes and the framework's built-in ones.
#pragma once

#include "platform/ui/UiTypes.h"

// The class of that name (case does not matter), or NULL. The framework's own classes
// ("AfxWnd", "AfxFrameOrView", "AfxMDIFrame", "AfxControlBar", "MDICLIENT") always exist.
const WNDCLASS* FindWindowClass(LPCSTR className);

// The drop effects of OLE drag and drop, and the key states a drop target is told of.
#pragma once

#include "platform/ui/UiTypes.h"

typedef DWORD DROPEFFECT;

#define DROPEFFECT_NONE 0
#define DROPEFFECT_COPY 1
#define DROPEFFECT_MOVE 2
#define DROPEFFECT_LINK 4
#define DROPEFFECT_SCROLL 0x80000000

#define MK_ALT 0x0020

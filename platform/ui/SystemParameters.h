// The system-wide parameters the program asks for: the desktop's work area, the screen less the
// task bars and docks.
#pragma once

#include "platform/ui/UiTypes.h"

#define SPI_GETWORKAREA 0x0030

// SPI_GETWORKAREA fills the RECT that pvParam points to; other actions answer FALSE.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);

// Fills an exception's message buffer from a text with an optional "%1" for the file name.
#pragma once

#include "platform/win/WinTypes.h"

BOOL CopyExceptionMessage(LPSTR error, UINT maxError, LPCSTR text, LPCSTR fileName = nullptr);

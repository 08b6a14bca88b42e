// The calling thread's last-error code, as the kernel calls leave it.
#pragma once

#include "platform/win/WinTypes.h"

DWORD GetLastError();
void SetLastError(DWORD errorCode);

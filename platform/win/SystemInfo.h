// Memory, version and clock figures the program asks the system for.
#pragma once

#include "platform/win/WinTypes.h"

// Physical memory and the commit limit (memory plus swap, which is what Windows reports as
// the page file) from /proc/meminfo; the virtual figures are this process's address space.
void GlobalMemoryStatus(LPMEMORYSTATUS status);
// The memory figures of GlobalMemoryStatus from the text of /proc/meminfo: FALSE when it has
// no MemTotal. MemAvailable, when missing, is taken as MemFree + Buffers + Cached.
BOOL MemoryStatusFromMeminfo(LPCSTR meminfo, LPMEMORYSTATUS status);

// Windows XP: 5.1 build 2600 on the NT platform.
DWORD GetVersion();
// Takes an OSVERSIONINFO or an OSVERSIONINFOEX with dwOSVersionInfoSize set to its size.
BOOL GetVersionEx(LPOSVERSIONINFO versionInfo);

// Milliseconds from a monotonic clock; GetTickCount wraps after 49.7 days as on Windows.
DWORD GetTickCount();
ULONGLONG GetTickCount64();

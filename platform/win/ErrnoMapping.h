// Translation of C library errors into the last-error codes the Win32 calls report.
#pragma once

#include "platform/win/WinTypes.h"

// The Win32 error for an errno value. ENOENT gives ERROR_FILE_NOT_FOUND; callers that
// know the path tell a missing folder (ERROR_PATH_NOT_FOUND) apart themselves.
DWORD Win32ErrorFromErrno(int errnoValue);

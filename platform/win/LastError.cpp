/*
 * Gives each thread its own error code, so threads cannot overwrite one another's.
 */
#include "platform/win/LastError.h"

namespace {
thread_local DWORD t_lastError = ERROR_SUCCESS;
}

DWORD GetLastError()
{
    return t_lastError;
}

void SetLastError(DWORD errorCode)
{
    t_lastError = errorCode;
}

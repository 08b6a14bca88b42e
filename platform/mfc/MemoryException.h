// Raised when memory cannot be had.
#pragma once

#include "platform/mfc/Exception.h"

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() = default;
    BOOL GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext = nullptr) const override;
};

// Throws a pointer, so handlers catch CMemoryException*; callers need no return after a failed
// allocation.
[[noreturn]] void AfxThrowMemoryException();

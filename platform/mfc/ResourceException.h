// Raised when a resource (string, menu, dialog, picture) cannot be found or loaded.
#pragma once

#include "platform/mfc/Exception.h"

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException() = default;
    BOOL GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext = nullptr) const override;
};

[[noreturn]] void AfxThrowResourceException();

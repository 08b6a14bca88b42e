// Ends an operation the user has already been told about; reporting it shows nothing.
#pragma once

#include "platform/mfc/Exception.h"

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException() = default;
    int ReportError(UINT type = 0, UINT messageId = 0) const override;
};

[[noreturn]] void AfxThrowUserException();

// Base of the framework's exceptions: thrown by pointer, deleted by the catcher with Delete().
#pragma once

#include "platform/mfc/Object.h"

class CString;

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}

    // Frees the exception unless it was created as a static object.
    void Delete();
    virtual BOOL GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext = nullptr) const;
    CString GetErrorText() const;
    // Shows the error message to the user (through the installed reporter) and returns its result.
    virtual int ReportError(UINT type = 0, UINT messageId = 0) const;

protected:
    BOOL m_bAutoDelete;
};

// How ReportError shows a message; the window layer installs its message box.
typedef int (*ExceptionReporter)(LPCSTR message, UINT type);
void AfxSetExceptionReporter(ExceptionReporter reporter);
int AfxReportMessage(LPCSTR message, UINT type);

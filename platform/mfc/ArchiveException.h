// An archive error with its cause and the archive's file name.
#pragma once

#include "platform/mfc/Exception.h"
#include "platform/mfc/String.h"

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    explicit CArchiveException(int cause = none, LPCSTR fileName = nullptr)
        : m_cause(cause), m_strFileName(fileName) {}

    BOOL GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext = nullptr) const override;

    int m_cause;
    CString m_strFileName;
    // For badClass raised by a class tag: the stored name of the class no registered class has,
    // so that a program can say which kind of object it cannot read; empty otherwise.
    CString m_strClassName;
};

[[noreturn]] void AfxThrowArchiveException(int cause, LPCSTR fileName = nullptr);

/*
 * Maps each archive cause code to a message template and passes it with the stored file name to
 * CopyExceptionMessage; a helper throws the exception.
 */
#include "platform/mfc/ArchiveException.h"

#include "platform/mfc/ExceptionMessage.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

LPCSTR ArchiveErrorText(int cause)
{
    switch (cause) {
    case CArchiveException::none: return "No error occurred.";
    case CArchiveException::readOnly: return "An attempt was made to write to the reading %1.";
    case CArchiveException::endOfFile: return "An attempt was made to access %1 past its end.";
    case CArchiveException::writeOnly: return "An attempt was made to read from the writing %1.";
    case CArchiveException::badIndex: return "%1 has a bad format.";
    case CArchiveException::badClass: return "%1 contained an unexpected object.";
    case CArchiveException::badSchema: return "%1 contains an incorrect schema.";
    // The generic cause has no case of its own, so it shares this text with values outside the
    // enum.
    default: return "An unknown error occurred while accessing %1.";
    }
}

}  // namespace

BOOL CArchiveException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    return CopyExceptionMessage(error, maxError, ArchiveErrorText(m_cause), m_strFileName);
}

void AfxThrowArchiveException(int cause, LPCSTR fileName)
{
    // Thrown as a pointer to a heap object, so a handler must catch a pointer type; a catch by
    // reference does not match.
    throw new CArchiveException(cause, fileName);
}

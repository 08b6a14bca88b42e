/*
 * Supplies the fixed text for an unsupported operation and a function that throws the exception as
 * a new heap object.
 */
#include "platform/mfc/NotSupportedException.h"

#include "platform/mfc/ExceptionMessage.h"

IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

BOOL CNotSupportedException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    return CopyExceptionMessage(error, maxError, "An unsupported operation was attempted.");
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException();
}

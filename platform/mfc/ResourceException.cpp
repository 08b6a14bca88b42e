/*
 * Supplies a fixed message for an unavailable resource, and throws the exception as a heap object,
 * so handlers catch a pointer.
 */
#include "platform/mfc/ResourceException.h"

#include "platform/mfc/ExceptionMessage.h"

IMPLEMENT_DYNAMIC(CResourceException, CException)

BOOL CResourceException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    return CopyExceptionMessage(error, maxError, "A required resource was unavailable.");
}

void AfxThrowResourceException()
{
    throw new CResourceException();
}

/*
 * Supplies the fixed text for an out-of-memory failure and a function that throws the exception as
 * a new heap object.
 */
#include "platform/mfc/MemoryException.h"

#include "platform/mfc/ExceptionMessage.h"

IMPLEMENT_DYNAMIC(CMemoryException, CException)

BOOL CMemoryException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    return CopyExceptionMessage(error, maxError, "Out of memory.");
}

void AfxThrowMemoryException()
{
    throw new CMemoryException();
}

#include "platform/mfc/UserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

int CUserException::ReportError(UINT, UINT) const
{
    return 0;   // the user has been told already
}

void AfxThrowUserException()
{
    throw new CUserException();
}

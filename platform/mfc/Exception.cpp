#include "platform/mfc/Exception.h"

#include <cstdio>
#include <cstring>

#include "platform/mfc/String.h"

IMPLEMENT_DYNAMIC(CException, CObject)

namespace {

int ReportToStandardError(LPCSTR message, UINT)
{
    std::fprintf(stderr, "%s\n", message);
    return 1;   // IDOK
}

ExceptionReporter g_reporter = ReportToStandardError;

}  // namespace

void AfxSetExceptionReporter(ExceptionReporter reporter)
{
    g_reporter = reporter ? reporter : ReportToStandardError;
}

int AfxReportMessage(LPCSTR message, UINT type)
{
    return g_reporter(message, type);
}

void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

BOOL CException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    if (error && maxError > 0)
        *error = '\0';
    return FALSE;
}

CString CException::GetErrorText() const
{
    char text[512];
    if (!GetErrorMessage(text, sizeof text))
        return CString();
    return CString(text);
}

int CException::ReportError(UINT type, UINT messageId) const
{
    CString message = GetErrorText();
    if (message.IsEmpty()) {
        if (messageId == 0 || !message.LoadString(messageId))
            message = "An unsupported operation was attempted.";
    }
    return AfxReportMessage(message, type);
}

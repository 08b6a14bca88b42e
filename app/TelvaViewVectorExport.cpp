// File > Export to Illustrator, EPS and PDF.
#include "app/TelvaView.h"

#include "platform/ui/MessageBox.h"

BOOL CTelvaView::ExportVectorFile(const CString& path, const CString& extension)
{
    // Until the document writers exist nothing is created, so no empty or partial file is left
    // where the user expects an export.
    (void)path;
    CString message;
    message.Format("Export to %s is not available in this version of Quillomark; nothing was written.",
                   static_cast<LPCSTR>(extension));
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

#include <QPrinter>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/res/DialogIds.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/WinApp.h"
#include "platform/win/GlobalMemory.h"

namespace {

void FreeBlock(HGLOBAL block)
{
    if (block != nullptr)
        GlobalFree(block);
}

// The application's printer, found the first time it is asked for.
BOOL EnsureAppPrinter(CWinApp& app)
{
    if (app.m_hDevNames != nullptr && app.m_hDevMode != nullptr)
        return TRUE;
    CPrintDialog defaults(FALSE, PD_RETURNDEFAULT);
    defaults.m_pd.Flags &= ~PD_RETURNDC;
    if (!defaults.GetDefaults())
        return FALSE;
    app.SelectPrinter(defaults.m_pd.hDevNames, defaults.m_pd.hDevMode, TRUE);
    return TRUE;
}

}  // namespace

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg)
{
    if (pPrintDlg == nullptr || !EnsureAppPrinter(*this))
        return FALSE;
    pPrintDlg->hDevMode = m_hDevMode;
    pPrintDlg->hDevNames = m_hDevNames;
    return TRUE;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc)
{
    CPrintDialog dialog(FALSE);
    if (!GetPrinterDeviceDefaults(&dialog.m_pd))
        return FALSE;
    HDC printerDC = dialog.CreatePrinterDC();
    dialog.m_pd.hDC = nullptr;
    if (printerDC == nullptr)
        return FALSE;
    if (!dc.Attach(printerDC)) {
        ::DeleteDC(printerDC);
        return FALSE;
    }
    return TRUE;
}

INT_PTR CWinApp::DoPrintDialog(CPrintDialog* pPD)
{
    EnsureAppPrinter(*this);
    // The program may have put its own settings in the record; they are the application's.
    if (pPD->m_pd.hDevMode != nullptr && pPD->m_pd.hDevNames != nullptr)
        SelectPrinter(pPD->m_pd.hDevNames, pPD->m_pd.hDevMode, TRUE);
    pPD->m_pd.hDevMode = m_hDevMode;
    pPD->m_pd.hDevNames = m_hDevNames;
    INT_PTR result = pPD->DoModal();
    // The dialog may have replaced the blocks (a new printer); the old ones are gone then.
    m_hDevMode = pPD->m_pd.hDevMode;
    m_hDevNames = pPD->m_pd.hDevNames;
    return result;
}

void CWinApp::SelectPrinter(HGLOBAL hDevNames, HGLOBAL hDevMode, BOOL bFreeOld)
{
    if (bFreeOld) {
        if (m_hDevNames != hDevNames)
            FreeBlock(m_hDevNames);
        if (m_hDevMode != hDevMode)
            FreeBlock(m_hDevMode);
    }
    m_hDevNames = hDevNames;
    m_hDevMode = hDevMode;
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE);
    DoPrintDialog(&dialog);
}

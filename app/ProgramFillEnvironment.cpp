#include "app/ProgramFillEnvironment.h"

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "app/TelvaView.h"

namespace {

CProgramFillEnvironment s_fillEnvironment;
const bool s_fillEnvironmentRegistered = (CFillEnvironment::Register(&s_fillEnvironment), true);

// Zero answers fall back to the defaults of the fill renderers.
constexpr int kNoAnswer = 0;

}  // namespace

int CProgramFillEnvironment::GetFillBitmapLimit()
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp ? pApp->GetMaxBitmapBytes() : kNoAnswer;
}

int CProgramFillEnvironment::GetScreenResolutionX()
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp ? pApp->m_screenDpiX : kNoAnswer;
}

int CProgramFillEnvironment::GetScreenResolutionY()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp && pApp->m_screenDC.GetSafeHdc() ? pApp->m_screenDC.GetDeviceCaps(LOGPIXELSY) : kNoAnswer;
}

BOOL CProgramFillEnvironment::IsWindowsNTPlatform()
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp && pApp->m_platform == VER_PLATFORM_WIN32_NT;
}

CPalette* CProgramFillEnvironment::GetMainFramePalette()
{
    const CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    return pFrame ? pFrame->m_pPalette : nullptr;
}

BOOL CProgramFillEnvironment::IsExportingPicture(CTelvaView* pView)
{
    return pView->m_bExportingPicture;
}

BOOL CProgramFillEnvironment::IsRenderingOffscreen(CTelvaView* pView)
{
    return pView->m_bRenderingOffscreen;
}

int CProgramFillEnvironment::GetPrintResolution(CTelvaView* pView)
{
    return pView->m_printDpi.cx;
}

void CProgramFillEnvironment::GetZoom(CTelvaView* pView, int& num, int& den)
{
    num = pView->m_nZoomNum;
    den = pView->m_nZoomDen;
}

CRect CProgramFillEnvironment::GetVisibleClientRect(CTelvaView* pView)
{
    CRect visible;
    pView->GetClientRect(&visible);
    pView->ClientToDocRect(visible);
    pView->DocToClientRect(visible);
    return visible;
}

CTelvaDoc* CProgramFillEnvironment::GetDocument(CTelvaView* pView)
{
    return pView->GetDocument();
}

#include "fills/FillEnvironment.h"

#include "app/MainFrame.h"
#include "app/TelvaApp.h"

namespace {

constexpr int kDefaultBitmapLimit = 0x1000000;
constexpr int kDefaultResolution = 96;

CTelvaApp* GetProgram()
{
    return dynamic_cast<CTelvaApp*>(AfxGetApp());
}

}  // namespace

int GetFillBitmapLimit()
{
    const CTelvaApp* pApp = GetProgram();
    return pApp ? pApp->GetMaxBitmapBytes() : kDefaultBitmapLimit;
}

int GetScreenResolutionX()
{
    const CTelvaApp* pApp = GetProgram();
    return pApp && pApp->m_screenDpiX > 0 ? pApp->m_screenDpiX : kDefaultResolution;
}

int GetScreenResolutionY()
{
    CTelvaApp* pApp = GetProgram();
    const int dpi = pApp && pApp->m_screenDC.GetSafeHdc() ? pApp->m_screenDC.GetDeviceCaps(LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : kDefaultResolution;
}

BOOL IsWindowsNTPlatform()
{
    const CTelvaApp* pApp = GetProgram();
    return pApp && pApp->m_platform == VER_PLATFORM_WIN32_NT;
}

CPalette* GetMainFramePalette()
{
    const CMainFrame* pFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return pFrame ? pFrame->m_pPalette : nullptr;
}

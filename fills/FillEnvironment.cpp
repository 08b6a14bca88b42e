/*
 * Answers the renderers' questions from the application and main frame objects, looked up on each
 * call, and falls back to fixed values when they are absent.
 */
#include "fills/FillEnvironment.h"

#include "app/MainFrame.h"
#include "app/TelvaApp.h"

namespace {

// 16777216 bytes, enough for 2048 x 2048 pixels of 4 bytes.
constexpr int kDefaultBitmapLimit = 0x1000000;
constexpr int kDefaultResolution = 96;


}  // namespace

int GetFillBitmapLimit()
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp ? pApp->GetMaxBitmapBytes() : kDefaultBitmapLimit;
}

int GetScreenResolutionX()
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    // Never zero or negative, so callers can divide by it.
    return pApp && pApp->m_screenDpiX > 0 ? pApp->m_screenDpiX : kDefaultResolution;
}

int GetScreenResolutionY()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    // The capability is read only once the screen DC has a handle; otherwise 0 selects the
    // default.
    const int dpi = pApp && pApp->m_screenDC.GetSafeHdc() ? pApp->m_screenDC.GetDeviceCaps(LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : kDefaultResolution;
}

BOOL IsWindowsNTPlatform()
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp && pApp->m_platform == VER_PLATFORM_WIN32_NT;
}

CPalette* GetMainFramePalette()
{
    const CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    return pFrame ? pFrame->m_pPalette : nullptr;
}

/*
 * Answers the fill renderers' questions about limits, screen and palette from the live application
 * and main frame. Either may be absent, so each method tests its pointer and falls back to zero,
 * FALSE or null.
 */
#include "app/ProgramFillEnvironment.h"

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "commands/TelvaView.h"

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
    // The horizontal value is a stored field, but this one is asked of the screen context, so the
    // context must have been created first; until then the answer is zero.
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
    // The frame's own palette pointer is returned, not a copy.
    return pFrame ? pFrame->m_pPalette : nullptr;
}

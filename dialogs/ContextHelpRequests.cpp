/*
 * Opens help popups through WinHelp, which finds the control's topic in the table of id pairs.
 */
#include "dialogs/ContextHelpRequests.h"

#include "platform/ui/WinApp.h"
#include "platform/ui/WinHelp.h"

namespace {

LPCSTR HelpFile()
{
    // Without an application object there is no help file to name.
    return AfxGetApp() ? AfxGetApp()->m_pszHelpFilePath : nullptr;
}

}  // namespace

namespace ContextHelpRequests {

void ShowControlTopic(LPARAM lParam, const DWORD* pHelpIds)
{
    const auto* pInfo = reinterpret_cast<const HELPINFO*>(lParam);
    // The item handle is the window of the control asked about.
    if (pInfo)
        ::WinHelp(static_cast<HWND>(pInfo->hItemHandle), HelpFile(), HELP_WM_HELP, reinterpret_cast<ULONG_PTR>(pHelpIds));
}

void ShowContextTopic(WPARAM wParam, const DWORD* pHelpIds)
{
    ::WinHelp(reinterpret_cast<HWND>(wParam), HelpFile(), HELP_CONTEXTMENU, reinterpret_cast<ULONG_PTR>(pHelpIds));
}

}  // namespace ContextHelpRequests

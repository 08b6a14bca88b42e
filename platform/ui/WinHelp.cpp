/*
 * Passes help requests to an installed hook, or answers them with a small popup at the pointer.
 * Without a hook only HELP_WM_HELP and HELP_CONTEXTMENU are handled, and dwData must then point to
 * a table of control and topic ids. The popup only reports why no topic is shown.
 */
#include "platform/ui/WinHelp.h"

#include <QCursor>
#include <QFileInfo>
#include <QWhatsThis>
#include <QWidget>

#include "platform/mfc/String.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WindowSystem.h"

namespace {

WinHelpHook& Hook()
{
    static WinHelpHook hook;
    return hook;
}

void ShowPopup(HWND hWnd, const CString& text)
{
    QWidget* widget = CWindowSystem::IsLive(hWnd) ? hWnd->widget.data() : nullptr;
    QWhatsThis::showText(QCursor::pos(), QString::fromLocal8Bit(text.GetString()), widget);
}

}  // namespace

void SetWinHelpHook(WinHelpHook hook)
{
    Hook() = std::move(hook);
}

// The table is a run of id and topic pairs ended by 0, 0. With {1001, 55, 0, 0}, control 1001
// gives 55 and 1002 gives 0, which means no topic.
DWORD FindHelpContext(const DWORD* pairs, int nCtrlId)
{
    for (const DWORD* p = pairs; p && (p[0] != 0 || p[1] != 0); p += 2)
        if (static_cast<int>(p[0]) == nCtrlId)
            return p[1];
    return 0;
}

BOOL WinHelp(HWND hWndMain, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData)
{
    if (Hook())
        return Hook()(hWndMain, lpszHelp, uCommand, dwData);
    if (uCommand != HELP_WM_HELP && uCommand != HELP_CONTEXTMENU)
        return FALSE;
    const int nCtrlId = CWindowSystem::IsLive(hWndMain) ? ::GetDlgCtrlID(hWndMain) : 0;
    const DWORD context = FindHelpContext(reinterpret_cast<const DWORD*>(dwData), nCtrlId);
    CString text;
    if (context == 0)
        text = "No Help topic is associated with this item.";
    else if (lpszHelp == nullptr || !QFileInfo::exists(QString::fromLocal8Bit(lpszHelp)))
        text.Format("The help file %s cannot be found.", lpszHelp ? lpszHelp : "");
    else
        text.Format("Help topic %lu of %s cannot be shown: no viewer reads this help file.",
                    static_cast<unsigned long>(context), lpszHelp);
    ShowPopup(hWndMain, text);
    // TRUE means that the control has a topic, even though only a message was shown.
    return context != 0 ? TRUE : FALSE;
}

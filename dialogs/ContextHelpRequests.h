// The two help requests of the context-help dialog and page, answered from a control table.
#pragma once

#include "platform/win/WinTypes.h"

namespace ContextHelpRequests {

// WM_HELP: lParam the HELPINFO of the request; the popup topic of the control it names.
void ShowControlTopic(LPARAM lParam, const DWORD* pHelpIds);
// WM_CONTEXTMENU: wParam the window right-clicked.
void ShowContextTopic(WPARAM wParam, const DWORD* pHelpIds);

}  // namespace ContextHelpRequests

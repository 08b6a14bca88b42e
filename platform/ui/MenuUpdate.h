// Update-UI for a popup menu about to open: what a frame's OnInitMenuPopup runs.
#pragma once

#include "platform/win/WinTypes.h"

class CCmdTarget;
class CMenu;

// Runs CCmdUI::DoUpdate with target over each item of popup. Command items are enabled exactly
// when target handles them if disableIfNoHandler is set (never system commands, 0xF000 and up);
// a popup item is routed through its submenu's first command and is never disabled by the rule;
// separators are skipped. Handlers may add or remove items while it runs.
void AfxUpdateMenuPopup(CMenu* popup, CCmdTarget* target, BOOL disableIfNoHandler);

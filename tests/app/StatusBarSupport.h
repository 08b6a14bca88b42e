// A status bar with the message, page, position and selection panes on a test's main window,
// where the view writes its panes.
#pragma once

#include "platform/ui/StatusBar.h"

namespace status_bar_support {

inline bool AttachStatusBar(CStatusBar& bar, CWnd* pMain)
{
    const UINT panes[] = {0, 1, 2, 3};
    if (!bar.Create(pMain))
        return false;
    bar.SetIndicators(panes, 4);
    return true;
}

}  // namespace status_bar_support

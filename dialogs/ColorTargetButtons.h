// The target controls of the colour panels: the Fill and Outline boxes, of which one is ticked,
// the button that names no fill or no line by the target, and the Effects button.
#pragma once

#include "platform/win/WinTypes.h"

class CDialog;

class CColorTargetButtons {
public:
    struct Ids {
        int fill;
        int outline;
        int effects;
        int none;
    };
    static void Show(CDialog* pDialog, const Ids& ids, BOOL bFill);
    static void Hide(CDialog* pDialog, const Ids& ids);
};

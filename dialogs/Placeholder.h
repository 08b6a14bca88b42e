// A static of a dialog template that only marks where a child window of the dialog's own goes:
// it gives its rectangle and makes way, so that the child can take its control id.
#pragma once

#include "platform/mfc/Rect.h"
#include "platform/win/WinTypes.h"

class CDialog;

class CPlaceholder {
public:
    // The placeholder's rectangle in the dialog's client coordinates; the placeholder is gone
    // afterwards. FALSE when the dialog has no such control.
    static BOOL Take(CDialog* pDialog, int nId, CRect& rect);
};

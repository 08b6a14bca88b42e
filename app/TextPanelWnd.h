// A read-only multi-line text panel: takes over a dialog's placeholder control and paints its
// window text in "Arial", wrapped at the panel's width.
#pragma once

#include "platform/gdi/mfc/Font.h"
#include "platform/ui/Wnd.h"

class CTextPanelWnd : public CWnd {
protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;
};

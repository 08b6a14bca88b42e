// A child window showing one solid colour: the Color Mixer's preview swatch.
#pragma once

#include "platform/ui/Wnd.h"

class CColorSampleWnd : public CWnd {
public:
    CColorSampleWnd() = default;

    COLORREF m_color = RGB(255, 255, 255);

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

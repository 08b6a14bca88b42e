// A child window showing a Windows hatch in two colours: the preview of the Hatch page and the
// hatched-brush dialog.
#pragma once

#include "platform/ui/Wnd.h"

class CDC;

class CHatchSampleWnd : public CWnd {
public:
    CHatchSampleWnd() = default;

    void SetHatchStyle(int nStyle) { m_nHatchStyle = nStyle; }
    void SetForeColor(COLORREF colour) { m_foreColor = colour; }
    void SetBackColor(COLORREF colour) { m_backColor = colour; }
    // The nearest palette entry in palette mode, else the colour itself.
    static COLORREF GetPaletteColor(COLORREF colour);
    // The DC's text and background colours from the fore and back colours, mapped that way.
    void SetPaletteColors(CDC* pDC) const;

    int m_nHatchStyle = 0;
    COLORREF m_foreColor = RGB(0, 0, 0);
    COLORREF m_backColor = RGB(255, 255, 255);

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

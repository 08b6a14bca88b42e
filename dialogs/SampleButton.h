// An owner-drawn push button that shows a sample of a setting its host keeps: a colour, a hatch
// style, a dash pattern, a line width or an arrowhead. The host tells it (WM_USER+37) which kind
// and the address of its own field, and the button paints whatever the field holds.
#pragma once

#include "platform/ui/Button.h"

class CDC;

class CSampleButton : public CButton {
public:
    static constexpr UINT kSetSampleMessage = WM_USER + 37;
    static constexpr WORD kColor = 512;
    static constexpr WORD kHatch = 528;
    static constexpr WORD kDash = 530;
    static constexpr WORD kWidth = 532;
    static constexpr WORD kBeginArrow = 536;
    static constexpr WORD kEndArrow = 544;

    CSampleButton() = default;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The colour as the screen shows it: the nearest palette entry in palette mode.
    static COLORREF GetSampleColor(COLORREF colour);

    WORD m_nKind = 0;
    const void* m_pValue = nullptr;

protected:
    LRESULT OnSetSample(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void DrawSample(CDC* pDC, const CRect& rect);
    // The value as an int, never below 0.
    int IntValue() const;
};

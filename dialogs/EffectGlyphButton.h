// An owner-drawn button of the effect roll-ups: a colour swatch, or one of four arrows (1 down,
// 2 up, 4 left, 8 right) for the colour drop-downs and the shadow's nudge buttons.
#pragma once

#include "platform/ui/Button.h"

class CEffectGlyphButton : public CButton {
public:
    static constexpr int kSwatch = 0;
    static constexpr int kDown = 1;
    static constexpr int kUp = 2;
    static constexpr int kLeft = 4;
    static constexpr int kRight = 8;

    void SetKind(int nKind) { m_nKind = nKind; }
    // The swatch's colour; it repaints at once.
    void SetColour(COLORREF colour);
    COLORREF GetColour() const { return m_colour; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    int m_nKind = kSwatch;
    COLORREF m_colour = 0;
};

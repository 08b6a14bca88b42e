// Selects and realises the main frame's palette into a DC while the screen shows a palette (8
// bits a pixel or fewer), and selects the previous one back, in the background, when it ends.
#pragma once

class CDC;
class CPalette;

class CPaletteScope {
public:
    explicit CPaletteScope(CDC* pDC);
    ~CPaletteScope();
    CPaletteScope(const CPaletteScope&) = delete;
    CPaletteScope& operator=(const CPaletteScope&) = delete;

private:
    CDC* m_pDC;
    CPalette* m_pOld = nullptr;
    bool m_bSelected = false;
};

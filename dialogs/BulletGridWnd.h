// The bullet grid of the Bullet dialog: the four bullet presets, each its character drawn in
// its own font and colour; a copy of the presets taken when the grid is made.
#pragma once

#include "core/BulletFormat.h"
#include "dialogs/GridPickerWnd.h"

class CFontDesc;

class CBulletGridWnd : public CGridPickerWnd {
public:
    static constexpr int kCells = 4;

    CBulletGridWnd();

    void DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected) override;
    void SetGridSize() override;

    // The selected record takes the font's face, character set and pitch, and the character.
    void SetSelectedChar(CFontDesc font, WORD nChar);
    // The selected record takes the style, height, colour and face of the given one.
    void SetSelectedFormat(BulletFormat format);

    BulletFormat m_cells[kCells];

protected:
    // The text a cell shows and its font height as a fraction of the cell height.
    virtual CString CellText(const BulletFormat& format) const;
    virtual int HeightDivisor() const { return 2; }
    explicit CBulletGridWnd(bool bNumbering);
};

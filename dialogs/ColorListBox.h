// A list of colours: each row a swatch and the colour's numbers in the current colour model;
// the item data is the colour itself.
#pragma once

#include "platform/ui/ListBox.h"

class CColorListBox : public CListBox {
public:
    // The least row height; rows are as tall as the caption's text when that is taller.
    static constexpr int kItemHeight = 10;

    int AddColor(COLORREF colour);
    COLORREF GetColor(int nIndex) const { return static_cast<COLORREF>(GetItemData(nIndex)); }
    // The first entry of the colour, -1 when none.
    int FindColor(COLORREF colour) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    // 0 for equal colours; -1 when the second is lower in blue, green or red, else 1.
    static int CompareItem(COLORREF first, COLORREF second);

private:
    void DrawEntire(CDC* pDC, const CRect& item, COLORREF colour);
};

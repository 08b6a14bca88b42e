// Paints a fill picture into a target so that it shows only inside a polygon outline, without a
// clipping region: the picture is combined into the target by XOR, the polygon is filled black
// and the picture combined by XOR again, so that outside the polygon the target comes back as it
// was. The picture is rendered in horizontal bands that keep each band bitmap within a budget.
#pragma once

#include <functional>

#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"
#include "platform/win/WinTypes.h"

class CDC;

class CMaskedFillPainter {
public:
    // Prepares a band's memory DC (mapping, origins) before its bitmap is selected, and draws the
    // picture into it once it is white. The band is in device pixels of the shifted picture.
    using PrepareBand = std::function<void(CDC* pBandDC, const CRect& band)>;
    using DrawBand = std::function<void(CDC* pBandDC, const CRect& band)>;

    // rect: the picture's area in device pixels; offset: how far the picture was shifted from
    // its place in the target; budget: the most bytes a band bitmap may take at 4 a pixel.
    CMaskedFillPainter(CDC* pTarget, const CRect& rect, CSize offset, int nBudget);

    // Rows of one band: the budget over four bytes a pixel of the width, at most the height.
    static int BandHeight(int nBudget, int nWidth, int nHeight);

    // The polygons follow one another in points; counts gives each one's points.
    void Paint(const POINT* points, const INT* counts, int nPolygons, const PrepareBand& prepare, const DrawBand& draw);

    // The bands of the last pass, for the record.
    int m_nBandsPerPass = 0;

private:
    void XorPass(const PrepareBand& prepare, const DrawBand& draw);
    void XorBand(const CRect& band, const PrepareBand& prepare, const DrawBand& draw);
    void FillMask(const POINT* points, const INT* counts, int nPolygons);

    CDC* m_pTarget;
    CRect m_rect;
    CSize m_offset;
    int m_nBandHeight;
};

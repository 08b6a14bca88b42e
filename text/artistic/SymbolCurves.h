// Symbols of the library as curve objects: scaled into a cell of the library's grid, or made
// two inches tall to be added to a page.
#pragma once

#include "platform/mfc/Point.h"

class CCurveCore;
class CDrawBezier;
class CSymbolRecord;

class CSymbolCurves {
public:
    // An inserted symbol is this many twips tall.
    static constexpr int kInsertHeight = 2880;

    // A new curve of the outline with its bounds' top-left corner at (0, 0), as large as fits
    // the cell less a fifth of the cell's height at the right and the bottom.
    static CDrawBezier* MakeCellCurve(const CSymbolRecord& record, int nCellWidth, int nCellHeight);
    // A new curve of the outline kInsertHeight tall, proportions kept, its bounds' top-left
    // corner at the point, filled solid black without outline; null for an outline without
    // height, which has no size to scale from.
    static CDrawBezier* MakeInsertCurve(const CSymbolRecord& record, CPoint topLeft);
    // Scales every point of every segment about the bounds' top-left corner, then recomputes the
    // bounds.
    static void ScaleAboutTopLeft(CCurveCore& curve, double factor);

private:
    static CDrawBezier* CopyOutline(const CSymbolRecord& record);
};

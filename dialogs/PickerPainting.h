// The drawings that the grid pickers' cells and the sample buttons share: the sunken well, and
// the hatch, dash, line width and arrowhead samples inside a rectangle in device pixels.
#pragma once

#include "platform/mfc/Rect.h"
#include "platform/win/WinTypes.h"

class CDC;

namespace PickerPainting {

constexpr int kLineWidthCount = 8;
// The preset outline widths in twips: 0.5, 0.75, 1.5, 2.25, 3, 4.5, 6 and 12 points.
extern const LONG kLineWidthTwips[kLineWidthCount];

CRect Inset(const CRect& rect, int k);
// A 1-pixel sunken edge: shadow on the left and top, highlight on the bottom and right.
void DrawSunkenEdge(CDC* pDC, const CRect& rect);
// A selected drop-down cell: inset 2 filled with the well colour and given a sunken edge.
void DrawWell(CDC* pDC, const CRect& cell, COLORREF well);
// A drop-down cell's well filled with the face colour, so that a cell losing the selection
// loses its well too.
void ClearWell(CDC* pDC, const CRect& cell);
// The well or its absence, by the state.
void DrawCellState(CDC* pDC, const CRect& cell, BOOL bSelected, COLORREF well);

// A black hatch of the style on the window colour, filling the rectangle without a pen.
void FillHatch(CDC* pDC, const CRect& rect, int nStyle);
// A dash pattern stroked by the outline renderer with the pen width in pixels, 5 pixels in
// from both sides, across the middle of the rectangle.
void DrawDashLine(CDC* pDC, const CRect& rect, int nDash, int nPenWidth);
// Across the middle of the rectangle, q pixels thick: a line 5 pixels in from both sides, or a
// filled bar 3 pixels in; DrawLineWidth picks the line up to 4 pixels and the bar above.
void DrawLine(CDC* pDC, const CRect& rect, int q);
void DrawLineBar(CDC* pDC, const CRect& rect, int q);
void DrawLineWidth(CDC* pDC, const CRect& rect, int q);
// q for a width in twips on this DC.
int LineWidthPixels(CDC* pDC, double twips);
// A square bitmap resource of the given side copied centred into the cell.
void DrawCentredBitmap(CDC* pDC, const CRect& cell, UINT nBitmapId, int nSide);
// An arrowhead of the style on a shaft; at the line's start, or its end when bEnd.
void DrawArrowSample(CDC* pDC, const CRect& rect, int nStyle, BOOL bEnd);

}  // namespace PickerPainting

// The Multicolor Gradient dialog's grid of the 252 swatch colours in small cells with a
// vertical scroll bar: a click picks a colour for the selected stop, and the dialog scrolls the
// grid to the colour of a stop the user selects.
#pragma once

#include "platform/ui/Wnd.h"

class CDC;
class CScrollBar;

class CColorScrollGridWnd : public CWnd {
public:
    CColorScrollGridWnd() = default;

    void SetGridSize(int nColumns, int nVisibleRows, int nCount);
    // Before creation: cells fitted into the rectangle beside the scroll bar; the first cell of
    // the colour selected when bFind.
    void Setup(const CRect& rect, COLORREF colour, BOOL bFind, WORD nId, DWORD dwFlag);
    // Selects the first cell of the colour and scrolls its row to the top; FALSE when none has it.
    BOOL SelectColor(COLORREF colour);

    COLORREF GetCellRGB(int nCell) const;
    // What a colour is compared with: the cell's colour, or its palette entry on a palette display.
    COLORREF GetCellColor(int nCell) const;
    int GetTotalRows() const;
    CRect GetCellRect(int nCell, int nScroll) const;

    int m_nSelected = -1;
    int m_nColumns = 12;
    int m_nVisibleRows = 10;
    int m_nCount = 252;
    COLORREF m_crColor = 0;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    WORD m_nId = 0;
    DWORD m_dwFlag = 0;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    int ScrollRow() const;
    BOOL IsCellShown(int nCell, int nScroll) const;
    void DrawSelection(CDC* pDC);
    void EraseSelection(CDC* pDC);
    // FALSE for a point beside or below the cells.
    BOOL SelectCellAt(CPoint point);
};

// A grid of the application's 42 palette colours, 6 columns by 7 rows, that frames the chosen
// cell and tells its parent (and, when asked, the active view) of every click. The swatch and
// picture colour grids are the same control over other tables.
#pragma once

#include "platform/ui/Wnd.h"

class CDC;

class CPaletteGridWnd : public CWnd {
public:
    CPaletteGridWnd();

    // Before creation: cells fitted into the placeholder rectangle (dialog client coordinates),
    // the id the notifications carry, whether the view hears of clicks, and the first cell of
    // the given colour selected when bColourIsSet.
    virtual void SetupGrid(const CRect& rect, COLORREF colour, BOOL bColourIsSet, WORD nId, BOOL bNotifyView);
    // A visible child over the rectangle given to SetupGrid.
    BOOL CreateGrid(CWnd* pParent, UINT nControlId);

    COLORREF GetDisplayColor(int nCell) const;
    // What a cell is painted with: the nearest palette entry on a palette display.
    virtual COLORREF GetCellColor(int nCell) const;
    // Selects the first cell of the colour and repaints; FALSE when no cell has it.
    virtual BOOL SelectColor(COLORREF colour);
    // No cell selected, repainted.
    void ClearSelection();
    CRect GetCellRect(int nCell) const;
    // The cell under a client point, -1 outside the cells.
    int CellAt(CPoint point) const;
    int FindCell(COLORREF colour) const;
    // Paints a cell's rectangle shrunk by a pixel in its colour with no border, which takes a
    // selection frame away.
    static void PaintCellInterior(CDC* pDC, const CRect& cell, COLORREF colour);

    int m_nSelected = 0;
    int m_nColumns;
    int m_nCells;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    COLORREF m_crChosen = 0;
    WORD m_nId = 0;
    BOOL m_bNotifyView = TRUE;

protected:
    CPaletteGridWnd(int nColumns, int nCells);

    // The colour of table entry i, low 24 bits.
    virtual COLORREF GetTableColor(int nCell) const;
    virtual COLORREF GetFrameColor(int nCell) const;
    // The grid lines run across the whole client area, or only over the cells.
    virtual BOOL LinesSpanClient() const { return TRUE; }
    virtual BOOL UsesFramePalette() const { return TRUE; }
    // Tells the view and the parent of a click.
    virtual void NotifyClick();
    void FitCells(const CRect& rect);

    void DrawSelection(CDC* pDC);
    void EraseCellFrame(CDC* pDC, int nCell);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CRect m_rcPlace;
};

// The characters 32 to 251 of one font in a grid of 20 columns and 11 rows, one of them picked
// with the mouse: the grid of the Symbol dialog and of the bullet's symbol picker. A click tells
// the parent WM_USER+36 with 1, a double click with 2; WM_USER+57 with a font descriptor shows
// another font.
#pragma once

#include "platform/ui/Wnd.h"
#include "text/services/FontDesc.h"

class CDC;

class CCharMapWnd : public CWnd {
public:
    static constexpr UINT kPickedMessage = WM_USER + 36;
    static constexpr UINT kSetFontMessage = WM_USER + 57;
    static constexpr WPARAM kClicked = 1;
    static constexpr WPARAM kDoubleClicked = 2;

    CCharMapWnd();

    // Sizes the cells from the rectangle the window will be created with and selects the
    // character; a code below the first shows no selection.
    void Setup(CRect area, int nCode);
    void SetFontDesc(const CFontDesc& font) { m_font = font; }
    int GetSelectedChar() const { return m_nSelection + m_nFirstCode; }
    CRect CellRect(int nIndex) const;

    virtual void InitGrid();
    virtual void DrawCell(CDC* pDC, CRect cell, int nIndex, BOOL bSelected);

    int m_nFirstCode = 32;
    int m_nSelection = 0;
    int m_nColumns = 20;
    int m_nCellCount = 220;
    int m_nCellWidth = 1;
    int m_nCellHeight = 1;
    CFontDesc m_font;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LRESULT OnSetFontDesc(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The glyph grid draws its characters and frames, and tells its parent, alike.
    void DrawCellText(CDC* pDC, CRect cell, int nIndex, BOOL bSelected);
    void DrawSelectionFrame(CDC* pDC, CRect cell);
    // One cell in the given font: white paper unless selected, its character, the frame.
    void DrawCellInFont(CDC* pDC, CRect cell, int nIndex, BOOL bSelected, const LOGFONT& logFont);
    void Notify(WPARAM nCode);

private:
    LOGFONT CellFont() const;
    // The selected cell with its frame, or plain again; through the virtual DrawCell, so that a
    // grid of another kind draws its own cells.
    void DrawSelection(CDC* pDC);
    void EraseSelection(CDC* pDC);
    void SelectAt(CPoint point);
};

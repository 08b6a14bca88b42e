// The scrolling sibling of the character map grid: square-ish cells under a vertical scroll
// bar showing the items of a list the owner attaches, the symbol outlines of a symbol file as
// black shapes (object mode) or symbol records as their characters (record mode), or without
// a list the characters of the grid's font from code 32 on (character mode). A click tells the
// parent WM_USER+36 with 3, a double click with 3 and then 2; WM_USER+57 with a font
// descriptor shows another font.
#pragma once

#include "dialogs/CharMapWnd.h"
#include "platform/mfc/PtrArray.h"

class CGlyphGridWnd : public CCharMapWnd {
public:
    static constexpr WPARAM kSelected = 3;
    // Fewest rows the scroll range covers.
    static constexpr int kMinScrollRows = 4;

    // The character map's font: "Symbol" in any character set.
    CGlyphGridWnd() = default;

    void SetGrid(int nColumns, int nCount)
    {
        m_nColumns = nColumns;
        m_nCellCount = nCount;
    }
    // Sizes the cells from the area (the columns also give the visible rows) and selects the
    // item (list mode) or the character (character mode).
    void Setup(CRect area, int nCode);
    // After the list changed: the scroll range covers its rows, and everything repaints.
    void UpdateScrollRange();
    // Back to the first item and the top row; repaints nothing by itself.
    void ResetScroll();
    int GetSelectedIndex() const { return m_nSelection; }
    // The cell of item i with the rows scrolled by nScroll.
    CRect ItemRect(int nIndex, int nScroll) const;
    int GetScrollRow() const;

    void InitGrid() override;
    void DrawCell(CDC* pDC, CRect cell, int nIndex, BOOL bSelected) override;
    void DrawItem(CDC* pDC, CRect cell, int nIndex, BOOL bSelected);
    void DrawSelection(CDC* pDC);
    void EraseSelection(CDC* pDC);
    void SelectAt(CPoint point);

    BOOL m_bListMode = FALSE;      // the cells show the list's items
    BOOL m_bObjectList = FALSE;    // the items are curve objects, else CSymbolRecord
    CPtrArray* m_pList = nullptr;  // not owned

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    BOOL HasItems() const { return m_pList != nullptr && m_pList->GetSize() > 0; }
    LOGFONT GlyphCellFont(LPCSTR face, BYTE nCharSet) const;
    void DrawGlyphText(CDC* pDC, CRect cell, char ch);
    void DrawListItemPlain(CDC* pDC, int nIndex, int nScroll);
    int RowCount() const;
};

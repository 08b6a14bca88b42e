// A small child window of cells in rows and columns, each painted by a subclass, one of them
// selected; a click selects a cell and tells the parent (WM_USER+36), the arrow keys move the
// selection. Hosts prepare it with SetupGrid and create it over a placeholder of their template.
#pragma once

#include "platform/ui/Wnd.h"

class CDC;

class CGridPickerWnd : public CWnd {
public:
    static constexpr UINT kPickedMessage = WM_USER + 36;

    CGridPickerWnd() = default;

    // Sizes the cells from the rectangle the window will be created with; moves nothing.
    void SetupGrid(CRect rect, int nSelection, UINT nNotifyMessage, WORD nNotifyCode, BOOL bNotify);
    // Repaints the old and the new selected cell at once; an index past the last cell selects it.
    void SetSelection(int nIndex);
    void DrawSelection(CDC* pDC);
    void EraseSelection(CDC* pDC);
    CRect CellRect(int nIndex) const;

    virtual void DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected);
    virtual void SetGridSize();

    int m_nSelection = 0;
    int m_nColumns = 1;
    int m_nCellCount = 4;
    int m_nCellWidth = 1;
    int m_nCellHeight = 1;
    UINT m_nNotifyMessage = 0;
    WORD m_nNotifyCode = 0;
    BOOL m_bNotify = FALSE;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void DrawCellAt(CDC* pDC, int nIndex, BOOL bSelected);
    int CellAt(CPoint point) const;
    int CellAfterKey(UINT nChar) const;
};

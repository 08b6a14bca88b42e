// The Shadow page's position grid: two columns of four cells, each picturing where the shadow
// falls (up-left, up-right, down-left, down-right, then the same again). A click selects a cell
// and tells the parent with WM_USER+36.
#pragma once

#include "platform/ui/Wnd.h"

class CShadowCellGrid : public CWnd {
public:
    static constexpr UINT kNotifyMessage = WM_USER + 36;
    static constexpr int kColumns = 2;
    static constexpr int kCells = 4;

    BOOL CreateOver(CWnd* pParent, UINT nId, int nSelected);
    // Clamped to the cells there are.
    void SetSelection(int nCell);
    int GetSelection() const { return m_nSelected; }
    // The cell under a client point, -1 for none.
    int CellAt(CPoint point) const;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    CRect CellRect(int nCell) const;
    int m_nSelected = 0;
};

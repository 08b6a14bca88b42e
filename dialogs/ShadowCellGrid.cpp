#include "dialogs/ShadowCellGrid.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CShadowCellGrid, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CShadowCellGrid::CreateOver(CWnd* pParent, UINT nId, int nSelected)
{
    CRect place(0, 0, 80, 160);
    if (CWnd* pFrame = pParent->GetDlgItem(static_cast<int>(nId))) {
        pFrame->GetWindowRect(place);
        pParent->ScreenToClient(place);
        pFrame->ShowWindow(SW_HIDE);
    }
    SetSelection(nSelected);
    return Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, pParent, nId);
}

void CShadowCellGrid::SetSelection(int nCell)
{
    m_nSelected = std::clamp(nCell, 0, kCells - 1);
    if (GetSafeHwnd())
        Invalidate();
}

CRect CShadowCellGrid::CellRect(int nCell) const
{
    CRect client;
    GetClientRect(client);
    const int rows = (kCells + kColumns - 1) / kColumns;
    const int w = client.Width() / kColumns;
    const int h = client.Height() / rows;
    const int col = nCell % kColumns;
    const int row = nCell / kColumns;
    return CRect(col * w, row * h, (col + 1) * w, (row + 1) * h);
}

int CShadowCellGrid::CellAt(CPoint point) const
{
    for (int i = 0; i < kCells; ++i)
        if (CellRect(i).PtInRect(point))
            return i;
    return -1;
}

void CShadowCellGrid::OnPaint()
{
    CPaintDC dc(this);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush objectBrush(::GetSysColor(COLOR_ACTIVECAPTION));
    CBrush shadowBrush(RGB(0, 0, 0));
    CPen* pOldPen = dc.SelectObject(&black);
    for (int i = 0; i < kCells; ++i) {
        CRect cell = CellRect(i);
        const int w = cell.Width();
        CRect face = cell;
        face.DeflateRect(w / 16, w / 16);
        dc.FillSolidRect(face, ::GetSysColor(COLOR_BTNFACE));
        if (i == m_nSelected) {
            CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
            dc.Rectangle(face);
            dc.SelectObject(pOldBrush);
        }
        CRect s = cell;
        s.DeflateRect(w / 8, w / 8);
        const int d = s.Width() / 8;
        // Where the shadow falls: up-left, up-right, down-left, down-right.
        const BOOL right = (i % 2) == 1;
        const BOOL down = i >= 2;
        const CRect shadow(s.left + (right ? d : 0), s.top + (down ? d : 0), s.right - (right ? 0 : d),
                           s.bottom - (down ? 0 : d));
        const CRect object(s.left + (right ? 0 : d), s.top + (down ? 0 : d), s.right - (right ? d : 0),
                           s.bottom - (down ? d : 0));
        CBrush* pOld = dc.SelectObject(&shadowBrush);
        dc.Rectangle(shadow);
        dc.SelectObject(&objectBrush);
        dc.Rectangle(object);
        dc.SelectObject(pOld);
    }
    dc.SelectObject(pOldPen);
}

void CShadowCellGrid::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    const int cell = CellAt(point);
    if (cell < 0)
        return;
    SetSelection(cell);
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(kNotifyMessage, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}

#include "dialogs/GridPickerWnd.h"

#include "dialogs/PickerServices.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/ClientDC.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CGridPickerWnd, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CGridPickerWnd::SetupGrid(CRect rect, int nSelection, UINT nNotifyMessage, WORD nNotifyCode, BOOL bNotify)
{
    SetGridSize();
    m_nSelection = nSelection;
    m_nCellWidth = rect.Width() / m_nColumns;
    const int rows = m_nCellCount / m_nColumns + (m_nCellCount % m_nColumns != 0 ? 1 : 0);
    m_nCellHeight = rect.Height() / rows;
    m_nNotifyMessage = nNotifyMessage;
    m_nNotifyCode = nNotifyCode;
    m_bNotify = bNotify;
}

void CGridPickerWnd::SetGridSize()
{
    m_nColumns = 1;
    m_nCellCount = 4;
}

void CGridPickerWnd::DrawCell(CDC*, int, int, int, int, int, BOOL) {}

CRect CGridPickerWnd::CellRect(int nIndex) const
{
    const int left = (nIndex % m_nColumns) * m_nCellWidth;
    const int top = (nIndex / m_nColumns) * m_nCellHeight;
    return CRect(left, top, left + m_nCellWidth, top + m_nCellHeight);
}

void CGridPickerWnd::DrawCellAt(CDC* pDC, int nIndex, BOOL bSelected)
{
    const CRect r = CellRect(nIndex);
    DrawCell(pDC, r.left, r.top, r.right, r.bottom, nIndex, bSelected);
}

void CGridPickerWnd::DrawSelection(CDC* pDC) { DrawCellAt(pDC, m_nSelection, TRUE); }

void CGridPickerWnd::EraseSelection(CDC* pDC) { DrawCellAt(pDC, m_nSelection, FALSE); }

void CGridPickerWnd::SetSelection(int nIndex)
{
    CClientDC dc(this);
    EraseSelection(&dc);
    m_nSelection = nIndex >= m_nCellCount ? m_nCellCount - 1 : nIndex;
    DrawSelection(&dc);
}

void CGridPickerWnd::OnPaint()
{
    CPaintDC dc(this);
    for (int i = 0; i < m_nCellCount; ++i)
        DrawCellAt(&dc, i, FALSE);
    DrawSelection(&dc);
}

int CGridPickerWnd::CellAt(CPoint point) const
{
    const int row = point.y / m_nCellHeight;
    int column = m_nColumns - 1;
    for (int c = 0; c < m_nColumns; ++c) {
        if (c * m_nCellWidth <= point.x && point.x <= c * m_nCellWidth + m_nCellWidth) {
            column = c;
            break;
        }
    }
    const int index = row * m_nColumns + column;
    return index >= m_nCellCount ? m_nCellCount - 1 : index;
}

void CGridPickerWnd::OnLButtonDown(UINT, CPoint point)
{
    {
        CClientDC dc(this);
        EraseSelection(&dc);
        m_nSelection = CellAt(point);
        DrawSelection(&dc);
    }
    if (m_bNotify) {
        CWnd* pView = CPickerServices::Get().GetActiveView();
        if (pView != nullptr)
            pView->SendMessage(m_nNotifyMessage, m_nNotifyCode, reinterpret_cast<LPARAM>(&m_nSelection));
    }
    CWnd* pParent = GetParent();
    if (pParent != nullptr)
        pParent->SendMessage(kPickedMessage, 0, 0);
}

int CGridPickerWnd::CellAfterKey(UINT nChar) const
{
    const int n = m_nCellCount;
    const int c = m_nColumns;
    switch (nChar) {
    case VK_LEFT: return m_nSelection == 0 ? n - 1 : m_nSelection - 1;
    case VK_RIGHT: return m_nSelection == n - 1 ? 0 : m_nSelection + 1;
    case VK_UP: return m_nSelection - c >= 0 ? m_nSelection - c : m_nSelection % c + (n / c - 1) * c;
    case VK_DOWN: return m_nSelection + c < n ? m_nSelection + c : m_nSelection % c;
    default: return -1;
    }
}

void CGridPickerWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const int next = CellAfterKey(nChar);
    if (next >= 0)
        m_nSelection = next;
    Invalidate(TRUE);
    if (next < 0)
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

/*
 * Draws a scrolling grid of the host's swatch colours and reports clicks to the parent window.
 * SetGridSize fixes the counts by which Setup divides its rectangle, so it has to run first; the
 * cell size found there then serves painting, hit testing and scrolling. The scroll bar itself
 * holds the scroll position, counted in rows, and ScrollRow reads it back whenever cells are
 * placed. A click redraws just the two cells concerned, while SelectColor repaints the window.
 */
#include "dialogs/ColorScrollGridWnd.h"

#include <algorithm>

#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"
#include "dialogs/PaletteGridWnd.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

namespace {
constexpr int kLastDarkFramedRow = 10;
constexpr int kFirstGrey = 249;
}  // namespace

BEGIN_MESSAGE_MAP(CColorScrollGridWnd, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_PAINT()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CColorScrollGridWnd::SetGridSize(int nColumns, int nVisibleRows, int nCount)
{
    // Columns and rows are divisors later, so neither may be 0; the count may not pass the host's
    // table.
    m_nColumns = std::max(1, nColumns);
    m_nVisibleRows = std::max(1, nVisibleRows);
    m_nCount = std::clamp(nCount, 0, static_cast<int>(CColorPanelHost::kSwatchColorCount));
}

void CColorScrollGridWnd::Setup(const CRect& rect, COLORREF colour, BOOL bFind, WORD nId, DWORD dwFlag)
{
    // Whole pixels only: 210 wide less a 16 pixel scroll bar leaves 194, which makes 12 columns of
    // 16 and 2 pixels unused.
    m_nCellWidth = (rect.Width() - ::GetSystemMetrics(SM_CXVSCROLL)) / m_nColumns;
    m_nCellHeight = rect.Height() / m_nVisibleRows;
    m_crColor = colour;
    m_nId = nId;
    m_dwFlag = dwFlag;
    m_nSelected = -1;
    // The search ends at the first match, so of equal cells the lowest index wins; without a match
    // the selection stays -1.
    for (int i = 0; bFind && i < m_nCount && m_nSelected < 0; ++i)
        if (GetCellColor(i) == colour)
            m_nSelected = i;
}

COLORREF CColorScrollGridWnd::GetCellRGB(int nCell) const
{
    CColorPanelHost* pHost = CColorPanelHost::Find();
    return pHost ? pHost->GetSwatchColor(nCell) & 0xFFFFFF : 0;
}

// On a palette display different swatches can share a nearest entry and so compare equal.
COLORREF CColorScrollGridWnd::GetCellColor(int nCell) const
{
    const COLORREF colour = GetCellRGB(nCell);
    CColorPanelHost* pHost = CColorPanelHost::Find();
    CPalette* pPalette = pHost && pHost->IsPaletteDevice() ? pHost->GetFramePalette() : nullptr;
    return pPalette ? PALETTEINDEX(pPalette->GetNearestPaletteIndex(colour)) : colour;
}

int CColorScrollGridWnd::GetTotalRows() const
{
    // A part-filled last row counts as a row: 252 cells in 12 columns make 21 rows, and 250 cells
    // do too.
    return m_nCount / m_nColumns + (m_nCount % m_nColumns ? 1 : 0);
}

int CColorScrollGridWnd::ScrollRow() const
{
    // Before the window exists there is no scroll bar to ask.
    return GetSafeHwnd() ? GetScrollPos(SB_VERT) : 0;
}

CRect CColorScrollGridWnd::GetCellRect(int nCell, int nScroll) const
{
    const int row = nCell / m_nColumns, column = nCell % m_nColumns;
    const int top = (row - nScroll) * m_nCellHeight;
    return CRect(column * m_nCellWidth, top, (column + 1) * m_nCellWidth, top + m_nCellHeight);
}

BOOL CColorScrollGridWnd::IsCellShown(int nCell, int nScroll) const
{
    // Rows below the window pass as well, as clipping hides them; rows scrolled off above the top
    // do not.
    return nCell >= 0 && nCell < m_nCount && nCell / m_nColumns >= nScroll;
}

BOOL CColorScrollGridWnd::SelectColor(COLORREF colour)
{
    m_nSelected = -1;
    for (int i = 0; i < m_nCount && m_nSelected < 0; ++i)
        if (GetCellColor(i) == colour)
            m_nSelected = i;
    if (m_nSelected >= 0) {
        m_crColor = colour;
        // The scroll bar limits the position: with rows 0 to 20 and a page of 10 it stops at 11,
        // so row 15 appears fifth from the top.
        if (GetSafeHwnd())
            SetScrollPos(SB_VERT, m_nSelected / m_nColumns, TRUE);
    }
    if (GetSafeHwnd())
        Invalidate();
    return m_nSelected >= 0;
}

void CColorScrollGridWnd::DrawSelection(CDC* pDC)
{
    const int scroll = ScrollRow();
    if (!IsCellShown(m_nSelected, scroll))
        return;
    CRect frame = GetCellRect(m_nSelected, scroll);
    frame.DeflateRect(2, 2);
    const int row = m_nSelected / m_nColumns;
    // With 12 columns, cell 30 in row 2 gets a black frame, cell 40 in row 3 a white one, and cell
    // 250 a black one by its index alone.
    const bool dark = (row <= kLastDarkFramedRow && row % 2 == 0) || m_nSelected >= kFirstGrey;
    CBrush brush(dark ? RGB(0, 0, 0) : RGB(255, 255, 255));
    pDC->FrameRect(frame, &brush);
}

void CColorScrollGridWnd::EraseSelection(CDC* pDC)
{
    const int scroll = ScrollRow();
    if (!IsCellShown(m_nSelected, scroll))
        return;
    CPaletteGridWnd::PaintCellInterior(pDC, GetCellRect(m_nSelected, scroll), GetCellRGB(m_nSelected));
}

void CColorScrollGridWnd::OnPaint()
{
    CPaintDC dc(this);
    CColorPanelHost* pHost = CColorPanelHost::Find();
    CPalette* pPalette = pHost && pHost->IsPaletteDevice() ? pHost->GetFramePalette() : nullptr;
    CPalette* pOldPalette = nullptr;
    if (pPalette) {
        pOldPalette = dc.SelectPalette(pPalette, FALSE);
        dc.RealizePalette();
    }
    CRect client;
    GetClientRect(client);
    const int scroll = ScrollRow();
    // Only whole rows are drawn: 165 pixels at 16 a cell give 10.
    const int rows = m_nCellHeight > 0 ? client.Height() / m_nCellHeight : 0;
    // Sizes other than the dialog's could show rows past the last cell.
    const int last = std::min((scroll + rows) * m_nColumns, m_nCount);
    CGdiObject* pOldPen = dc.SelectStockObject(NULL_PEN);
    for (int i = scroll * m_nColumns; i < last; ++i) {
        const CRect cell = GetCellRect(i, scroll);
        CBrush brush(GetCellRGB(i));
        CBrush* pOldBrush = dc.SelectObject(&brush);
        // Without a pen Rectangle stops a pixel short, hence the 1 added on the right and bottom.
        dc.Rectangle(cell.left, cell.top, cell.right + 1, cell.bottom + 1);
        dc.SelectObject(pOldBrush);
    }
    dc.SelectStockObject(BLACK_PEN);
    for (int k = 0; k <= rows; ++k) {
        dc.MoveTo(client.left, client.top + k * m_nCellHeight);
        // LineTo leaves out its end point; the extra pixel closes the corner.
        dc.LineTo(client.left + m_nColumns * m_nCellWidth + 1, client.top + k * m_nCellHeight);
    }
    for (int k = 0; k <= m_nColumns; ++k) {
        dc.MoveTo(client.left + k * m_nCellWidth, client.top);
        dc.LineTo(client.left + k * m_nCellWidth, client.top + rows * m_nCellHeight + 1);
    }
    dc.SelectObject(pOldPen);
    DrawSelection(&dc);
    if (pPalette)
        dc.SelectPalette(pOldPalette, TRUE);
}

BOOL CColorScrollGridWnd::SelectCellAt(CPoint point)
{
    // Division cuts towards zero, so a point at -5 would otherwise count as column 0.
    if (m_nCellWidth <= 0 || m_nCellHeight <= 0 || point.x < 0 || point.y < 0)
        return FALSE;
    const int column = point.x / m_nCellWidth, row = point.y / m_nCellHeight;
    if (column >= m_nColumns)
        return FALSE;
    CClientDC dc(this);
    // The old frame must go before m_nSelected changes, since EraseSelection finds its cell by it.
    EraseSelection(&dc);
    // A click past the last cell takes the last cell.
    m_nSelected = std::min((row + ScrollRow()) * m_nColumns + column, m_nCount - 1);
    m_crColor = GetCellRGB(m_nSelected);
    DrawSelection(&dc);
    return TRUE;
}

void CColorScrollGridWnd::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    // The parent gets the address of m_crColor, which the grid goes on changing with later clicks.
    if (SelectCellAt(point))
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(ColorMessages::kSwatchPicked, 1, reinterpret_cast<LPARAM>(&m_crColor));
}

void CColorScrollGridWnd::OnLButtonDblClk(UINT /*nFlags*/, CPoint point)
{
    if (SelectCellAt(point))
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(ColorMessages::kChosen, ColorMessages::kChosenDoubleClick, 0);
}

void CColorScrollGridWnd::OnSize(UINT /*nType*/, int /*cx*/, int cy)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    // The range is inclusive, so 21 rows run from 0 to 20.
    info.nMax = GetTotalRows() - 1;
    info.nPage = static_cast<UINT>(m_nCellHeight > 0 ? cy / m_nCellHeight : 1);
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CColorScrollGridWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* /*pScrollBar*/)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    GetScrollInfo(SB_VERT, &info, SIF_ALL);
    const int old = info.nPos;
    int position = old;
    const int page = static_cast<int>(info.nPage);
    switch (nSBCode) {
    case SB_LINEUP: position -= 1; break;
    case SB_LINEDOWN: position += 1; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_THUMBTRACK: position = static_cast<int>(nPos); break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: break;
    }
    SetScrollPos(SB_VERT, position, TRUE);
    // The scroll bar limits the position asked for, so the one it took is read back; at either end
    // nothing moves.
    const int now = GetScrollPos(SB_VERT);
    if (now != old) {
        // From row 3 to row 5 with 16 pixel cells the content moves by (3 - 5) * 16 = -32,
        // upwards.
        ScrollWindow(0, (old - now) * m_nCellHeight);
        Invalidate();
        UpdateWindow();
    }
}

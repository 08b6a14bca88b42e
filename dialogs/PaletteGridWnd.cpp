/*
 * Shows a colour table as a grid of cells and reports the cell clicked. SetupGrid must come before
 * CreateGrid, because it fixes the place, the cell size and the first selection. Painting and hit
 * testing then share that geometry. A derived grid shows another table by overriding
 * GetTableColor, which the search, the painting and the reported colour go through. m_nSelected
 * holds the framed cell, or -1 for none.
 */
#include "dialogs/PaletteGridWnd.h"

#include <cstdlib>

#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

constexpr int kPaletteColumns = 6;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Selects and realises the frame's palette on a palette display for as long as it lives.
class FramePaletteSelection {
public:
    // Without a palette device, a host or a palette, or with bUse off, the DC is left alone and
    // the destructor has nothing to undo. The DC must outlive this object, so it is declared
    // before it in OnPaint and OnLButtonDown.
    FramePaletteSelection(CDC* pDC, BOOL bUse) : m_pDC(pDC)
    {
        CColorPanelHost* pHost = CColorPanelHost::Find();
        CPalette* pPalette = bUse && pHost && pHost->IsPaletteDevice() ? pHost->GetFramePalette() : nullptr;
        if (pPalette) {
            m_pOld = pDC->SelectPalette(pPalette, FALSE);
            pDC->RealizePalette();
            m_bSelected = true;
        }
    }
    ~FramePaletteSelection()
    {
        // TRUE selects the old palette as a background palette, so putting it back does not claim
        // the system palette.
        if (m_bSelected)
            m_pDC->SelectPalette(m_pOld, TRUE);
    }
    // A copy would select the old palette back a second time.
    FramePaletteSelection(const FramePaletteSelection&) = delete;
    FramePaletteSelection& operator=(const FramePaletteSelection&) = delete;

private:
    CDC* m_pDC;
    CPalette* m_pOld = nullptr;
    bool m_bSelected = false;
};

}  // namespace

BEGIN_MESSAGE_MAP(CPaletteGridWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CPaletteGridWnd::CPaletteGridWnd() : CPaletteGridWnd(kPaletteColumns, CColorPanelHost::kPaletteColorCount) {}

CPaletteGridWnd::CPaletteGridWnd(int nColumns, int nCells) : m_nColumns(nColumns), m_nCells(nCells) {}

void CPaletteGridWnd::FitCells(const CRect& rect)
{
    m_rcPlace = rect;
    // Rounds up, so a partly filled last row gets its height: 42 cells in 6 columns make 7 rows,
    // 43 make 8. Columns and cells must both be above zero because of the divisions. Pixels left
    // over stay outside the cells: a width of 100 gives 6 columns of 16 and a strip of 4.
    const int rows = m_nCells / m_nColumns + (m_nCells % m_nColumns ? 1 : 0);
    m_nCellWidth = rect.Width() / m_nColumns;
    m_nCellHeight = rect.Height() / rows;
}

void CPaletteGridWnd::SetupGrid(const CRect& rect, COLORREF colour, BOOL bColourIsSet, WORD nId, BOOL bNotifyView)
{
    FitCells(rect);
    m_nId = nId;
    m_bNotifyView = bNotifyView;
    m_nSelected = bColourIsSet ? FindCell(colour) : -1;
}

BOOL CPaletteGridWnd::CreateGrid(CWnd* pParent, UINT nControlId)
{
    return Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, m_rcPlace, pParent, nControlId);
}

COLORREF CPaletteGridWnd::GetTableColor(int nCell) const
{
    CColorPanelHost* pHost = CColorPanelHost::Find();
    // Without a host the colour is 0, so the cells are black.
    return pHost ? pHost->GetPaletteColor(nCell) & 0xFFFFFF : 0;
}

COLORREF CPaletteGridWnd::GetDisplayColor(int nCell) const
{
    return GetTableColor(nCell) & 0xFFFFFF;
}

COLORREF CPaletteGridWnd::GetCellColor(int nCell) const
{
    const COLORREF colour = GetDisplayColor(nCell);
    CColorPanelHost* pHost = CColorPanelHost::Find();
    CPalette* pPalette = pHost && pHost->IsPaletteDevice() ? pHost->GetFramePalette() : nullptr;
    // PALETTEINDEX carries an index instead of RGB values, so this result is for painting.
    // Searching and reporting use GetDisplayColor.
    return pPalette ? PALETTEINDEX(pPalette->GetNearestPaletteIndex(colour)) : colour;
}

// When a colour occurs twice the first cell wins. Table colours have their high byte masked off,
// so a colour with that byte set, such as a palette index, is not found.
int CPaletteGridWnd::FindCell(COLORREF colour) const
{
    for (int i = 0; i < m_nCells; ++i)
        if (GetDisplayColor(i) == colour)
            return i;
    return -1;
}

BOOL CPaletteGridWnd::SelectColor(COLORREF colour)
{
    const int found = FindCell(colour);
    // An unknown colour leaves the former selection in place.
    if (found < 0)
        return FALSE;
    m_nSelected = found;
    if (GetSafeHwnd())
        Invalidate();
    return TRUE;
}

void CPaletteGridWnd::ClearSelection()
{
    m_nSelected = -1;
    if (GetSafeHwnd())
        Invalidate();
}

CRect CPaletteGridWnd::GetCellRect(int nCell) const
{
    // With 6 columns and cells of 16 by 12, cell 8 is column 2, row 1, giving the rectangle (32,
    // 12, 48, 24).
    const int column = nCell % m_nColumns, row = nCell / m_nColumns;
    return CRect(column * m_nCellWidth, row * m_nCellHeight, (column + 1) * m_nCellWidth, (row + 1) * m_nCellHeight);
}

int CPaletteGridWnd::CellAt(CPoint point) const
{
    // The sizes are 0 until FitCells has run, and dividing by them would fail.
    if (point.x < 0 || point.y < 0 || m_nCellWidth <= 0 || m_nCellHeight <= 0)
        return -1;
    const int column = point.x / m_nCellWidth, row = point.y / m_nCellHeight;
    const int cell = row * m_nColumns + column;
    // The column needs its own check: with 6 columns of 16 pixels, x = 98 gives column 6, which
    // would count as the first cell of the next row.
    return column < m_nColumns && cell < m_nCells ? cell : -1;
}

COLORREF CPaletteGridWnd::GetFrameColor(int nCell) const
{
    const COLORREF colour = GetDisplayColor(nCell);
    const COLORREF inverse = RGB(255 - GetRValue(colour), 255 - GetGValue(colour), 255 - GetBValue(colour));
    const int distance = std::abs(GetRValue(colour) - GetRValue(inverse)) +
                         std::abs(GetGValue(colour) - GetGValue(inverse)) +
                         std::abs(GetBValue(colour) - GetBValue(inverse));
    // A middle tone is too close to its inverse for a visible frame, so it gets white. Grey 128
    // has the inverse 127, a distance of 3; white has a distance of 765 and gets a black frame.
    return distance < 255 ? kWhite : inverse;
}

void CPaletteGridWnd::DrawSelection(CDC* pDC)
{
    if (m_nSelected < 0 || m_nSelected >= m_nCells)
        return;
    CRect frame = GetCellRect(m_nSelected);
    // Two pixels in, the frame lies inside the area PaintCellInterior repaints. EraseCellFrame can
    // thus remove it without touching the grid lines.
    frame.DeflateRect(2, 2);
    CBrush brush(GetFrameColor(m_nSelected));
    pDC->FrameRect(frame, &brush);
}

void CPaletteGridWnd::PaintCellInterior(CDC* pDC, const CRect& cell, COLORREF colour)
{
    CRect inner = cell;
    inner.DeflateRect(1, 1);
    CBrush brush(colour);
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    // With the null pen, Rectangle fills one pixel less at the right and bottom, which the added 1
    // makes up for.
    pDC->Rectangle(inner.left, inner.top, inner.right + 1, inner.bottom + 1);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CPaletteGridWnd::EraseCellFrame(CDC* pDC, int nCell)
{
    if (nCell >= 0 && nCell < m_nCells)
        PaintCellInterior(pDC, GetCellRect(nCell), GetCellColor(nCell));
}

void CPaletteGridWnd::OnPaint()
{
    CPaintDC dc(this);
    FramePaletteSelection palette(&dc, UsesFramePalette());
    CRect client;
    GetClientRect(client);
    CGdiObject* pOldPen = dc.SelectStockObject(NULL_PEN);
    for (int i = 0; i < m_nCells; ++i) {
        const CRect cell = GetCellRect(i);
        CBrush brush(GetCellColor(i));
        CBrush* pOldBrush = dc.SelectObject(&brush);
        dc.Rectangle(cell.left, cell.top, cell.right + 1, cell.bottom + 1);
        dc.SelectObject(pOldBrush);
    }
    // The lines are drawn after the cells, whose fills would cover them. The pen returned here is
    // the null pen, so it is dropped; pOldPen still holds the one to restore.
    dc.SelectStockObject(BLACK_PEN);
    const int rows = m_nCells / m_nColumns;
    // LineTo leaves out its end point, so the added 1 carries a line over the pixel of the closing
    // grid line.
    const int right = LinesSpanClient() ? client.right - 1 : m_nColumns * m_nCellWidth + 1;
    const int bottom = LinesSpanClient() ? client.bottom - 1 : rows * m_nCellHeight + 1;
    for (int k = 0; k <= rows; ++k) {
        dc.MoveTo(client.left, client.top + k * m_nCellHeight);
        dc.LineTo(right, client.top + k * m_nCellHeight);
    }
    for (int k = 0; k <= m_nColumns; ++k) {
        dc.MoveTo(client.left + k * m_nCellWidth, client.top);
        dc.LineTo(client.left + k * m_nCellWidth, bottom);
    }
    dc.SelectObject(pOldPen);
    DrawSelection(&dc);
}

void CPaletteGridWnd::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    // A click beside or below the cells chooses nothing: no colour of the table lies there.
    const int cell = CellAt(point);
    if (cell < 0)
        return;
    CClientDC dc(this);
    FramePaletteSelection palette(&dc, UsesFramePalette());
    // The old frame goes while m_nSelected still names its cell; -1 erases nothing. Just the two
    // cells are redrawn, not the whole grid.
    EraseCellFrame(&dc, m_nSelected);
    m_nSelected = cell;
    m_crChosen = GetDisplayColor(cell);
    DrawSelection(&dc);
    NotifyClick();
}

void CPaletteGridWnd::NotifyClick()
{
    // The view hears of the click before the parent. Both get the address of m_crChosen, which
    // OnLButtonDown must have set by then, and the grid's id in wParam.
    CColorPanelHost* pHost = CColorPanelHost::Find();
    CWnd* pView = m_bNotifyView && pHost ? pHost->GetTargetView() : nullptr;
    if (pView)
        pView->SendMessage(ColorMessages::kApplyColor, m_nId, reinterpret_cast<LPARAM>(&m_crChosen));
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(ColorMessages::kChosen, m_nId, reinterpret_cast<LPARAM>(&m_crChosen));
}

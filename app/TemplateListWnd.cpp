/*
 * Draws a scrolling grid of previews and turns mouse clicks into a selected index and a message to
 * the parent. The templates stay with the caller: m_pTemplates only points at them, and m_nCount,
 * set separately, decides how many cells scroll, paint and take clicks. CellRect and HitTest are
 * opposites built on the same cell size, column count and m_nTopRow. After the count changes,
 * RecalcScrollRange must run to keep m_nTopRow in range.
 */
#include "app/TemplateListWnd.h"

#include <algorithm>

#include "app/TemplateRecord.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

const int kVisibleRows = 3;
const int kCellMargin = 8;
const int kTitleHeight = 16;
const COLORREF kSelectionColor = RGB(0, 0, 128);

}  // namespace

BEGIN_MESSAGE_MAP(CTemplateListWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CTemplateListWnd::SetColumns(int nColumns, int nCount)
{
    m_nColumns = nColumns > 0 ? nColumns : 1;
    m_nCount = nCount;
}

// Needs the column count set first, as the cell width is divided by it.
void CTemplateListWnd::SetLayout(const CRect& rect, int nSelected, int nPageTwips, int nFramed, int nTitlePlace)
{
    m_sizeCell = CSize((rect.Width() - ::GetSystemMetrics(SM_CXVSCROLL)) / m_nColumns, rect.Height() / kVisibleRows);
    m_nSelected = nSelected;
    m_nPageTwips = nPageTwips;
    m_nFramed = nFramed;
    m_nTitlePlace = nTitlePlace;
}

// Rounds up so that a part-filled last row counts: 7 templates in 3 columns give (7 + 2) / 3 = 3
// rows.
int CTemplateListWnd::RowCount() const { return (m_nCount + m_nColumns - 1) / m_nColumns; }

// The range counts rows out of view, not pixels: 14 templates in 3 columns make 5 rows, so the
// position runs from 0 to 2. A top row beyond the new end is pulled back.
void CTemplateListWnd::RecalcScrollRange()
{
    const int hidden = RowCount() - kVisibleRows;
    SetScrollRange(SB_VERT, 0, hidden > 0 ? hidden : 0, TRUE);
    if (m_nTopRow > (hidden > 0 ? hidden : 0))
        m_nTopRow = hidden > 0 ? hidden : 0;
    SetScrollPos(SB_VERT, m_nTopRow, TRUE);
}

void CTemplateListWnd::ScrollToTop()
{
    m_nTopRow = 0;
    m_nSelected = 0;
    SetScrollPos(SB_VERT, 0, TRUE);
    Invalidate(TRUE);
}

// Rows above the top row get a negative top. With cells of 100 by 80, 3 columns and top row 1,
// index 8 falls in row 8 / 3 - 1 = 1 and column 2, so its corner is (200, 80).
CRect CTemplateListWnd::CellRect(int index) const
{
    const int row = index / m_nColumns - m_nTopRow;
    const int column = index % m_nColumns;
    CPoint corner(column * m_sizeCell.cx, row * m_sizeCell.cy);
    return CRect(corner, m_sizeCell);
}

int CTemplateListWnd::HitTest(CPoint point) const
{
    if (m_sizeCell.cx <= 0 || m_sizeCell.cy <= 0 || point.x < 0 || point.y < 0)
        return -1;
    const int column = point.x / m_sizeCell.cx;
    const int index = (point.y / m_sizeCell.cy + m_nTopRow) * m_nColumns + column;
    // The division can leave a strip right of the last column, and the last row may be part empty;
    // both count as no cell.
    return column < m_nColumns && index < m_nCount ? index : -1;
}

void CTemplateListWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    dc.FillSolidRect(client, RGB(255, 255, 255));
    for (int i = m_nTopRow * m_nColumns; i < m_nCount; ++i)
        DrawCell(dc, i);
}

void CTemplateListWnd::DrawCell(CDC& dc, int index)
{
    if (m_pTemplates == nullptr || index >= m_pTemplates->GetSize())
        return;
    const auto* record = static_cast<const TemplateRecord*>(m_pTemplates->GetAt(index));
    CRect cell = CellRect(index);
    cell.DeflateRect(kCellMargin, kCellMargin);
    CRect title(cell.left, cell.bottom - kTitleHeight, cell.right, cell.bottom);
    CRect picture(cell.left, cell.top, cell.right, title.top - 2);
    // The mark is painted 3 pixels larger than the picture and the white picture area goes over
    // it, so only a border stays coloured.
    if (index == m_nSelected) {
        CRect mark = picture;
        mark.InflateRect(3, 3);
        dc.FillSolidRect(mark, kSelectionColor);
    }
    dc.FillSolidRect(picture, RGB(255, 255, 255));
    DrawPreview(dc, *record, picture);
    if (m_nFramed) {
        CBrush frame(RGB(0, 0, 0));
        dc.FrameRect(picture, &frame);
    }
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(record->title, title, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

// The preview keeps its aspect ratio inside the picture area.
void CTemplateListWnd::DrawPreview(CDC& dc, const TemplateRecord& record, const CRect& area)
{
    const CSharedDib* preview = record.preview.get();
    if (preview == nullptr || preview->GetDIBHandle() == nullptr || area.Width() <= 0 || area.Height() <= 0)
        return;
    const CSize size = preview->GetDIBSize();
    // The smaller ratio fits both sides: a 200 by 100 picture in a 100 by 60 area scales by 0.5 to
    // 100 by 50 and is centred 5 pixels down.
    double scale = std::min(static_cast<double>(area.Width()) / size.cx, static_cast<double>(area.Height()) / size.cy);
    const int width = static_cast<int>(size.cx * scale);
    const int height = static_cast<int>(size.cy * scale);
    const CRect dest(CPoint(area.left + (area.Width() - width) / 2, area.top + (area.Height() - height) / 2),
                     CSize(width, height));
    preview->Paint(&dc, dest, CRect(0, 0, size.cx, size.cy), CSharedDib::kPaintStretchDIBits, nullptr);
}

// SendMessage waits for the parent, so callers store m_nSelected first and the parent can read it
// while handling the code.
void CTemplateListWnd::Notify(WPARAM code)
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(kNotifyMessage, code, 0);
}

void CTemplateListWnd::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    const int index = HitTest(point);
    if (index < 0)
        return;
    m_nSelected = index;
    Invalidate(TRUE);
    Notify(kNotifyClick);
}

void CTemplateListWnd::OnLButtonDblClk(UINT /*nFlags*/, CPoint point)
{
    const int index = HitTest(point);
    if (index < 0)
        return;
    m_nSelected = index;
    Notify(kNotifyDoubleClick);
}

void CTemplateListWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* /*pScrollBar*/)
{
    const int last = RowCount() > kVisibleRows ? RowCount() - kVisibleRows : 0;
    int row = m_nTopRow;
    switch (nSBCode) {
    case SB_LINEUP: case SB_PAGEUP: --row; break;
    case SB_LINEDOWN: case SB_PAGEDOWN: ++row; break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: row = static_cast<int>(nPos); break;
    case SB_TOP: row = 0; break;
    case SB_BOTTOM: row = last; break;
    default: return;
    }
    // One clamp serves all the codes. A step past either end leaves row equal to m_nTopRow, so
    // nothing is repainted.
    row = row < 0 ? 0 : (row > last ? last : row);
    if (row == m_nTopRow)
        return;
    m_nTopRow = row;
    SetScrollPos(SB_VERT, row, TRUE);
    Invalidate(TRUE);
}

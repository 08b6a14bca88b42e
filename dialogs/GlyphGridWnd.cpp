/*
 * Shows characters of one font, or the entries of a list of symbols or curve objects, in a
 * scrolling grid of cells. Setup derives the cell size, and painting, hit testing and scrolling
 * all divide by it. The scroll position counts rows, not pixels, and lives in the window's scroll
 * bar, from which GetScrollRow reads it back. A click erases the old selection, computes the new
 * index and draws it, then notifies. In list mode m_nSelection is a list index, otherwise an
 * offset from m_nFirstCode.
 */
#include "dialogs/GlyphGridWnd.h"

#include "curves/CurveCore.h"
#include "dialogs/FixedText.h"
#include "dialogs/PickerServices.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ScrollBarStep.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"
#include "text/artistic/SymbolRecord.h"

BEGIN_MESSAGE_MAP(CGlyphGridWnd, CCharMapWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CGlyphGridWnd::InitGrid()
{
    m_nColumns = 4;
    m_nCellCount = 220;
}

void CGlyphGridWnd::Setup(CRect area, int nCode)
{
    // With a first code of 32, code 65 becomes cell 33: row 8, column 1 in a grid of 4 columns.
    m_nSelection = m_bListMode ? nCode : nCode - m_nFirstCode;
    if (m_nColumns < 1)
        m_nColumns = 1;
    // The scroll bar's width is left out: an area 216 wide with a bar of 16 and 4 columns gives
    // cells of 50.
    m_nCellWidth = (area.Width() - ::GetSystemMetrics(SM_CXVSCROLL)) / m_nColumns;
    // The columns also count the visible rows: the cells are about square.
    m_nCellHeight = area.Height() / m_nColumns;
    // A tiny area would round to 0, and OnPaint, SelectAt and OnSize divide by these sizes.
    if (m_nCellWidth < 1)
        m_nCellWidth = 1;
    if (m_nCellHeight < 1)
        m_nCellHeight = 1;
}

int CGlyphGridWnd::RowCount() const
{
    // Counts a partly filled last row: 220 cells in 4 columns are 55 rows, 221 are 56.
    return m_nCellCount / m_nColumns + (m_nCellCount % m_nColumns != 0 ? 1 : 0);
}

int CGlyphGridWnd::GetScrollRow() const
{
    if (GetSafeHwnd() == nullptr)
        return 0;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    // GetScrollInfo is not const, though it changes nothing in the grid.
    const_cast<CGlyphGridWnd*>(this)->GetScrollInfo(SB_VERT, &info, SIF_POS);
    return info.nPos;
}

void CGlyphGridWnd::UpdateScrollRange()
{
    int rows = RowCount();
    if (rows < kMinScrollRows)
        rows = kMinScrollRows;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE;
    info.nMin = 0;
    // The range includes its end, so the last row is rows - 1. Position and page are not in the
    // mask and are not set here.
    info.nMax = rows - 1;
    SetScrollInfo(SB_VERT, &info, TRUE);
    Invalidate(TRUE);
}

// Moves the bar without repainting; the cells follow at the next paint.
void CGlyphGridWnd::ResetScroll()
{
    m_nSelection = 0;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = 0;
    SetScrollInfo(SB_VERT, &info, TRUE);
}

// In 4 columns with scroll row 2, index 13 lands in column 1 of visible row (13 - 8) / 4 = 1. The
// index must not lie above the scroll row: the division truncates towards zero, so index 7 gives
// (7 - 8) / 4 = 0 and would land in the top row. DrawSelection and EraseSelection test for this
// first.
CRect CGlyphGridWnd::ItemRect(int nIndex, int nScroll) const
{
    const int left = (nIndex % m_nColumns) * m_nCellWidth;
    const int top = ((nIndex - nScroll * m_nColumns) / m_nColumns) * m_nCellHeight;
    return CRect(left, top, left + m_nCellWidth, top + m_nCellHeight);
}

LOGFONT CGlyphGridWnd::GlyphCellFont(LPCSTR face, BYTE nCharSet) const
{
    LOGFONT logFont = CPickerServices::Get().GetDefaultLogFont();
    // Negative, so it sets the character height without internal leading: three quarters of the
    // cell, -30 for a cell 40 high.
    logFont.lfHeight = -(3 * m_nCellHeight) / 4;
    logFont.lfCharSet = nCharSet;
    logFont.lfPitchAndFamily = m_font.m_nPitchAndFamily;
    CFixedText::Copy(logFont.lfFaceName, LF_FACESIZE, face);
    return logFont;
}

// ---- Painting -----------------------------------------------------------------------------

void CGlyphGridWnd::DrawGlyphText(CDC* pDC, CRect cell, char ch)
{
    pDC->DrawText(CString(ch), &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CGlyphGridWnd::DrawCell(CDC* pDC, CRect cell, int nIndex, BOOL bSelected)
{
    DrawCellInFont(pDC, cell, nIndex, bSelected, GlyphCellFont(m_font.m_strFace, m_font.m_nCharSet));
}

void CGlyphGridWnd::DrawItem(CDC* pDC, CRect cell, int nIndex, BOOL bSelected)
{
    // An index outside the list draws no item, but a selected cell still gets its frame.
    if (m_pList != nullptr && nIndex >= 0 && nIndex < m_pList->GetSize()) {
        if (m_bObjectList) {
            // The casts are unchecked, so m_bObjectList must agree with what m_pList holds.
            auto* pCurve = static_cast<CCurveCore*>((*m_pList)[nIndex]);
            const CRect bounds = pCurve->m_rcBounds;
            // Centres the bounds in the cell: a cell at 100, 50 wide, with an object 30 wide puts
            // its left edge at 110.
            const CPoint target(cell.left + (cell.Width() - bounds.Width()) / 2,
                                cell.top + (cell.Height() - bounds.Height()) / 2);
            // The object stays where it was drawn last: it lives in the grid's pixels.
            if (target != bounds.TopLeft())
                pCurve->Offset(target.x - bounds.left, target.y - bounds.top);
            pCurve->DrawPaths(pDC);
        } else {
            const auto* pRecord = static_cast<const CSymbolRecord*>((*m_pList)[nIndex]);
            LOGFONT logFont = GlyphCellFont(pRecord->m_szFace, pRecord->m_nCharSet);
            CFont font;
            if (font.CreateFontIndirect(&logFont)) {
                CFont* pOldFont = pDC->SelectObject(&font);
                DrawGlyphText(pDC, cell, static_cast<char>(pRecord->GetChar()));
                // The local font must leave the DC before it is destroyed.
                pDC->SelectObject(pOldFont);
            }
        }
    }
    if (bSelected)
        DrawSelectionFrame(pDC, cell);
}

// Sets up the same null pen and black brush that OnPaint uses for the whole list, so a single
// redrawn item looks the same.
void CGlyphGridWnd::DrawListItemPlain(CDC* pDC, int nIndex, int nScroll)
{
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    CBrush black(RGB(0, 0, 0));
    CBrush* pOldBrush = pDC->SelectObject(&black);
    DrawItem(pDC, ItemRect(nIndex, nScroll), nIndex, FALSE);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CGlyphGridWnd::DrawSelection(CDC* pDC)
{
    const int scroll = GetScrollRow();
    // A selection scrolled off the top is skipped, as ItemRect would place it wrongly. One below
    // the window is simply clipped.
    if (m_nSelection < 0 || m_nSelection / m_nColumns < scroll || !HasItems())
        return;
    if (!m_bListMode) {
        DrawCell(pDC, ItemRect(m_nSelection, scroll), m_nSelection, TRUE);
        return;
    }
    // The item is drawn unselected and the frame added afterwards, when the DC has its own pen and
    // brush back.
    DrawListItemPlain(pDC, m_nSelection, scroll);
    DrawSelectionFrame(pDC, ItemRect(m_nSelection, scroll));
}

void CGlyphGridWnd::EraseSelection(CDC* pDC)
{
    const int scroll = GetScrollRow();
    if (m_nSelection < 0 || m_nSelection / m_nColumns < scroll || !HasItems())
        return;
    if (!m_bListMode) {
        DrawCell(pDC, ItemRect(m_nSelection, scroll), m_nSelection, FALSE);
        return;
    }
    CRect paper = ItemRect(m_nSelection, scroll);
    // Keeps the 2 units along each edge, and so the grid lines, out of the white fill: a cell of
    // 50 by 40 clears 46 by 36.
    paper.DeflateRect(2, 2);
    CBrush white(RGB(255, 255, 255));
    pDC->FillRect(&paper, &white);
    DrawListItemPlain(pDC, m_nSelection, scroll);
}

void CGlyphGridWnd::OnPaint()
{
    CPaintDC dc(this);
    const int scroll = GetScrollRow();
    CRect client;
    GetClientRect(&client);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&client, &white);
    // Whole rows only: a client height of 210 with cells 50 high gives 4, and the strip below
    // stays without glyphs.
    const int visibleRows = client.Height() / m_nCellHeight;
    CPen grey(PS_SOLID, 1, RGB(200, 200, 200));
    CPen* pOldPen = dc.SelectObject(&grey);
    // Runs one past the row count to draw the line that closes the last row.
    for (int row = 0; row <= visibleRows; ++row) {
        dc.MoveTo(client.left, client.top + row * m_nCellHeight);
        dc.LineTo(client.right, client.top + row * m_nCellHeight);
    }
    for (int column = 0; column <= m_nColumns; ++column) {
        dc.MoveTo(client.left + column * m_nCellWidth, client.top);
        dc.LineTo(client.left + column * m_nCellWidth, client.bottom);
    }
    dc.SelectObject(pOldPen);
    if (!HasItems())
        return;
    const int first = scroll * m_nColumns;
    const int end = (scroll + visibleRows) * m_nColumns;
    if (m_bListMode) {
        CGdiObject* pNullPen = dc.SelectStockObject(NULL_PEN);
        CBrush black(RGB(0, 0, 0));
        CBrush* pOldBrush = dc.SelectObject(&black);
        for (int i = first; i < end && i < m_nCellCount; ++i)
            DrawItem(&dc, ItemRect(i, scroll), i, FALSE);
        dc.SelectObject(pOldBrush);
        dc.SelectObject(pNullPen);
    } else {
        // One font serves all the cells here, whereas DrawCell prepares one for the single cell it
        // redraws.
        LOGFONT logFont = GlyphCellFont(m_font.m_strFace, m_font.m_nCharSet);
        CFont font;
        if (font.CreateFontIndirect(&logFont)) {
            CFont* pOldFont = dc.SelectObject(&font);
            for (int i = first; i < end; ++i)
                DrawCellText(&dc, ItemRect(i, scroll), i, FALSE);
            dc.SelectObject(pOldFont);
        }
    }
    // Comes last so that the frame lies on top of the cells.
    DrawSelection(&dc);
}

// ---- Picking and scrolling ----------------------------------------------------------------

void CGlyphGridWnd::SelectAt(CPoint point)
{
    CClientDC dc(this);
    const int scroll = GetScrollRow();
    // Has to run while m_nSelection still names the old cell.
    EraseSelection(&dc);
    const int column = point.x / m_nCellWidth;
    const int row = point.y / m_nCellHeight;
    // With cells of 50 by 40, 4 columns and scroll row 3, a click at (120, 90) is column 2, row 2,
    // so (2 + 3) * 4 + 2 = 22. A click past the last cell picks the last one; an empty grid gives
    // -1, which DrawSelection ignores.
    int index = (row + scroll) * m_nColumns + column;
    if (index >= m_nCellCount)
        index = m_nCellCount - 1;
    m_nSelection = index;
    DrawSelection(&dc);
}

void CGlyphGridWnd::OnLButtonDown(UINT, CPoint point)
{
    SelectAt(point);
    // Sent after the selection has changed, so the receiver finds the new one.
    Notify(kSelected);
}

// Windows sends the first click as an ordinary button press, so kSelected has gone out before
// kDoubleClicked.
void CGlyphGridWnd::OnLButtonDblClk(UINT, CPoint point)
{
    SelectAt(point);
    Notify(kDoubleClicked);
}

void CGlyphGridWnd::OnSize(UINT, int, int cy)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = RowCount() - 1;
    // The page is the number of whole visible rows. Windows stops the position at nMax - nPage +
    // 1, so 55 rows with a page of 4 scroll no further than row 51.
    info.nPage = static_cast<UINT>(cy / m_nCellHeight);
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CGlyphGridWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(SB_VERT, &info, SIF_ALL);
    const int old = info.nPos;
    int pos = old;
    if (!CScrollBarStep::Target(info, nSBCode, &pos))
        return;
    // Narrowed from SIF_ALL so that only the position is written back.
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(SB_VERT, &info, TRUE);
    // Read back because Windows may have limited the position; the pixels must move by the rows
    // really scrolled.
    const int now = GetScrollRow();
    if (now == old)
        return;
    // Scrolling down from row 3 to 4 gives a negative distance, which moves the picture up by one
    // cell.
    ScrollWindow(0, (old - now) * m_nCellHeight);
    Invalidate(TRUE);
    // Paints at once, so the grid keeps up while the thumb is dragged.
    UpdateWindow();
}

// Cell ranges of a table: their highlight, which is a toggle (a cell is inverted on the screen,
// and inverting it again removes the highlight); the zones round the table that pick rows,
// columns or the whole table; the feedback line of a border drag; the cursor, hit tests and the
// wireframe.
#include "text/variants/Table.h"

#include <algorithm>
#include <cstdlib>

#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "text/variants/OTTextComp.h"

namespace {

// The strips round the table that pick rows, columns or all of it (client pixels).
constexpr int kTableZoneBand = 8;
// The outline's hit width bounds (twips), and the least reach in client pixels.
constexpr LONG kTableOutlineMaxWidth = 100;
// A grid width of 5 twips is raised to a reach of 20 and one of 250 is cut to 100. The pixel reach
// is applied after that, so it can still widen the result past 100.
constexpr LONG kTableOutlineMinWidth = 20;
constexpr int kTableOutlineReachPixels = 4;
// Cursors over the zones and borders.
constexpr UINT kTableCursorAll = 273;
constexpr UINT kTableCursorColumn = 269;
constexpr UINT kTableCursorRow = 272;
constexpr UINT kTableCursorColumnBorder = 270;
constexpr UINT kTableCursorRowBorder = 271;

// Turns the 8 pixel strip into document units through the view, so that it can be compared with
// cell bounds and mouse points. The horizontal size serves for both the left and the top strip.
int TableBandWidth(CObjectView* pView)
{
    CSize band(kTableZoneBand, kTableZoneBand);
    pView->ClientToDocSize(band);
    return band.cx;
}

BOOL TableRangeToolIsEditText()
{
    return CCurrentTool::Get() == CCurrentTool::kEditTextTool;
}

// The bounds, normalised, reaching out by the band to the left and the top.
CRect TableBoundsWithBand(const CRect& bounds, int band)
{
    // Normalising comes first: with left and right swapped, the band would be taken off the wrong
    // edge. Bounds from 100 to 500 with a band of 10 become 90 to 500; right and bottom stay as
    // they are.
    CRect r = bounds;
    r.NormalizeRect();
    r.left -= band;
    r.top -= band;
    return r;
}

}  // namespace

// ---- The highlight ----------------------------------------------------------------------------

void CTable::ToggleCellRect(CObjectView* pView, int col1, int row1, int col2, int row2)
{
    // The corners may come in any order and may lie outside the grid: columns 5 and -1 of a
    // four-column table become 0 to 3. A rectangle wholly beyond the grid leaves the low bound
    // above the high one, so the loops do nothing. Each cell is visited once, because a second
    // visit would take the highlight off again.
    const int c0 = std::max(std::min(col1, col2), 0);
    const int c1 = std::min<int>(std::max(col1, col2), m_nCols - 1);
    const int r0 = std::max(std::min(row1, row2), 0);
    const int r1 = std::min<int>(std::max(row1, row2), m_nRows - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            GetCell(r * m_nCols + c)->RedrawText(pView);
}

// Works on a run of cell indices in row order, not on a rectangle. nFirst must not exceed nLast or
// nothing is toggled, which is also how an empty table is handled: ToggleAllCells then passes 0
// and -1.
void CTable::ToggleCellRun(CObjectView* pView, int nFirst, int nLast)
{
    for (int i = std::max(nFirst, 0); i <= nLast && i < GetCellCount(); ++i)
        GetCell(i)->RedrawText(pView);
}

void CTable::ToggleAllCells(CObjectView* pView)
{
    ToggleCellRun(pView, 0, GetCellCount() - 1);
}

void CTable::ToggleRows(CObjectView* pView, int row1, int row2)
{
    // Rows past the end are pulled back to the last one here, before ToggleCellRect sees them. In
    // a table of 3 rows, a range of 5 to 5 toggles row 2 instead of nothing.
    const int last = m_nRows - 1;
    ToggleCellRect(pView, 0, std::min(row1, last), m_nCols - 1, std::min(row2, last));
}

void CTable::ToggleColumns(CObjectView* pView, int col1, int col2)
{
    const int last = m_nCols - 1;
    ToggleCellRect(pView, std::min(col1, last), 0, std::min(col2, last), m_nRows - 1);
}

void CTable::ShowSelection(CObjectView* pView)
{
    // The anchor and the end change their meaning with the mode: cell indices for a block of
    // cells, row numbers for rows, column numbers for columns. Calling this twice with the same
    // state removes the highlight again.
    switch (m_nSelMode) {
    case kSelectNone:
        if (COTTextComp* pCell = GetCell(m_nCurCell))
            pCell->SetCharSelection(pView);
        break;
    case kSelectCells: {
        const CPoint a = GetCellPos(m_nSelAnchor);
        const CPoint e = GetCellPos(m_nSelEnd);
        ToggleCellRect(pView, a.x, a.y, e.x, e.y);
        break;
    }
    case kSelectRows:
        ToggleRows(pView, m_nSelAnchor, m_nSelEnd);
        break;
    case kSelectColumns:
        ToggleColumns(pView, m_nSelAnchor, m_nSelEnd);
        break;
    case kSelectAll:
        ToggleAllCells(pView);
        break;
    default:
        break;
    }
}

void CTable::RedrawSelection(CObjectView* pView)
{
    COTTextComp* pCurrent = GetCell(m_nCurCell);
    if (m_nSelMode == kSelectNone) {
        if (pCurrent != nullptr)
            pCurrent->RedrawSelection(pView);
    } else {
        // This has to run before the anchor, the end and the mode are reset, since it finds the
        // cells to invert back from those very values.
        ShowSelection(pView);
        // For cells and the whole table both ends hold cell indices, so they collapse to the
        // current cell. For rows and columns they hold row or column numbers, so the range shrinks
        // to its anchor instead.
        if (m_nSelMode == kSelectCells || m_nSelMode == kSelectAll)
            m_nSelAnchor = m_nSelEnd = m_nCurCell;
        else
            m_nSelEnd = m_nSelAnchor;
    }
    m_nSelMode = kSelectNone;
    if (pCurrent != nullptr)
        pCurrent->ClearSelection();
}

void CTable::ClearSelectionHighlight(CObjectView* pView)
{
    RedrawSelection(pView);
}

// ---- Zones and the press ------------------------------------------------------------------------

int CTable::GetZoneAt(CObjectView* pView, int x, int y)
{
    const int band = TableBandWidth(pView);
    const LONG left = m_rcBounds.left;
    const LONG top = m_rcBounds.top;
    // The codes are 0 for the whole table, 1 for columns, 2 for rows and 3 for the rest. The
    // corner has no outer limit, whereas the strips do: with left at 100 and a band of 10, x from
    // 91 to 99 gives 2 below the top edge.
    if (x < left && y < top)
        return 0;
    if (x < left && x > left - band)
        return 2;
    if (y < top && y > top - band)
        return 1;
    return 3;
}

int CTable::ColumnFromX(CObjectView* /*pView*/, int x, int /*y*/) const
{
    // The first row's cells stand for all columns. Both edges are excluded, and an x inside none
    // of these cells gives column 0, so the caller gets a number it can use as an anchor.
    for (int c = 0; c < m_nCols && c < GetCellCount(); ++c) {
        const CRect& r = GetCell(c)->m_rcBounds;
        if (r.left < x && x < r.right)
            return c;
    }
    return 0;
}

int CTable::RowFromY(CObjectView* /*pView*/, int /*x*/, int y) const
{
    // Looks at the first cell of each row, by the same rule as ColumnFromX: edges are excluded and
    // 0 is the answer when no row matches.
    for (int r = 0; r < m_nRows && r * m_nCols < GetCellCount(); ++r) {
        const CRect& rect = GetCell(r * m_nCols)->m_rcBounds;
        if (rect.top < y && y < rect.bottom)
            return r;
    }
    return 0;
}

void CTable::SetCaretFromPoint(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (GetCellCount() == 0)
        return;
    // A press starts afresh: no drag is under way until a border zone below says so. The zone
    // cases only toggle the new range, so an earlier highlight must already be gone, or the cells
    // in both ranges would lose theirs.
    m_nDragMode = kDragNone;
    switch (GetZoneAt(pView, x, y)) {
    case 0:
        m_nSelMode = kSelectAll;
        m_nSelAnchor = 0;
        m_nSelEnd = GetCellCount() - 1;
        ToggleAllCells(pView);
        return;
    case 1:
        m_nSelMode = kSelectColumns;
        m_nSelAnchor = m_nSelEnd = ColumnFromX(pView, x, y);
        ToggleColumns(pView, m_nSelAnchor, m_nSelEnd);
        return;
    case 2:
        m_nSelMode = kSelectRows;
        m_nSelAnchor = m_nSelEnd = RowFromY(pView, x, y);
        ToggleRows(pView, m_nSelAnchor, m_nSelEnd);
        return;
    default:
        break;
    }
    const int index = CellFromPoint(x, y);
    // A press in the current cell still goes through SelectCell when that cell has no editor
    // attached. The cell is looked up by m_nCurCell only afterwards.
    if (index != m_nCurCell || GetCell(index)->m_pTEP == nullptr)
        SelectCell(pView, index);
    COTTextComp* pCell = GetCell(m_nCurCell);
    switch (pCell->GetCellZone(0, x, y)) {
    case COTTextComp::kZoneColumnBorder:
        m_nDragMode = kDragColumn;
        // The drag starts on the border itself, not where the mouse went down: a press at 498
        // beside a border at 500 starts at 500. The feedback line therefore first appears on the
        // border.
        m_ptDragStart = m_ptDragCur = CPoint(pCell->m_rcBounds.right, y);
        pView->SetTrackMode(0);
        break;
    case COTTextComp::kZoneRowBorder:
        m_nDragMode = kDragRow;
        m_ptDragStart = m_ptDragCur = CPoint(x, pCell->m_rcBounds.bottom);
        pView->SetTrackMode(0);
        break;
    case COTTextComp::kZoneSelectCell:
        m_nSelMode = kSelectCells;
        m_nSelAnchor = m_nSelEnd = m_nCurCell;
        ToggleCellRun(pView, m_nCurCell, m_nCurCell);
        break;
    default:
        m_nSelMode = kSelectNone;
        pCell->SetCaretFromPoint(pView, nFlags, x, y);
        break;
    }
}

// ---- The border drag's feedback ----------------------------------------------------------------

void CTable::TrackBorderDrag(CObjectView* pView, BOOL bStart)
{
    // Start and end calls come in pairs. The start leaves its prepared DC with the view, where
    // DrawBorderDragLine picks it up, and the end takes it back.
    if (bStart) {
        // The drag is tracked even where no DC can be had; only its feedback line is missing.
        pView->SetTrackMode(1);
        CDC* pDC = pView->CreateClientDC();
        if (pDC == nullptr)
            return;
        pView->PrepareDC(pDC);
        pDC->SaveDC();
        pDC->SelectObject(pView->GetSelectTrackPen());
        pDC->SelectStockObject(NULL_BRUSH);
        // With this mode a line drawn a second time at the same place restores the pixels beneath
        // it, so no repaint is needed to move or remove the line.
        pDC->SetROP2(R2_NOTXORPEN);
        pView->SetTrackDC(pDC);
        DrawBorderDragLine(pView, m_ptDragCur.x, m_ptDragCur.y);
        return;
    }
    // Erases the line by drawing it again, so m_ptDragCur must still hold the position at which it
    // was last drawn.
    DrawBorderDragLine(pView, m_ptDragCur.x, m_ptDragCur.y);
    if (CDC* pDC = pView->GetTrackDC()) {
        // The saved state returns before the DC is deleted, so the view's pen is no longer
        // selected in it. The view's pointer is then cleared, which turns later calls of
        // DrawBorderDragLine into no-ops.
        pDC->RestoreDC(-1);
        delete pDC;
    }
    pView->SetTrackDC(nullptr);
    pView->SetTrackMode(0);
}

void CTable::DrawBorderDragLine(CObjectView* pView, int x, int y)
{
    CDC* pDC = pView->GetTrackDC();
    if (pDC == nullptr)
        return;
    // The line crosses the whole client area, not just the table. The area is normalised after
    // conversion, as the mapping to document units may swap its edges.
    CRect client;
    pView->GetViewClientRect(client);
    pView->ClientToDocRect(client);
    client.NormalizeRect();
    if (m_nDragMode == kDragColumn) {
        pDC->MoveTo(x, client.top);
        pDC->LineTo(x, client.bottom);
    } else if (m_nDragMode == kDragRow) {
        pDC->MoveTo(client.left, y);
        pDC->LineTo(client.right, y);
    }
}

// ---- Cursor, hit tests, wireframe --------------------------------------------------------------

BOOL CTable::SetHandleCursor(CObjectView* pView, int x, int y)
{
    const CRect area = TableBoundsWithBand(m_rcBounds, TableBandWidth(pView));
    // This test comes before GetZoneAt, whose corner zone is unbounded: without it, a point far up
    // and to the left would show the cursor for the whole table.
    if (!area.PtInRect(CPoint(x, y))) {
        if (HCURSOR arrow = pView->LoadStandardCursor(IDC_ARROW))
            ::SetCursor(arrow);
        return TRUE;
    }
    switch (GetZoneAt(pView, x, y)) {
    case 0:
        pView->SetCursorResource(kTableCursorAll);
        return TRUE;
    case 1:
        pView->SetCursorResource(kTableCursorColumn);
        return TRUE;
    case 2:
        pView->SetCursorResource(kTableCursorRow);
        return TRUE;
    default:
        break;
    }
    COTTextComp* pCell = GetCell(CellFromPoint(x, y));
    if (pCell == nullptr)
        return FALSE;
    switch (pCell->GetCellZone(0, x, y)) {
    case COTTextComp::kZoneColumnBorder:
        pView->SetCursorResource(kTableCursorColumnBorder);
        return TRUE;
    case COTTextComp::kZoneRowBorder:
        pView->SetCursorResource(kTableCursorRowBorder);
        return TRUE;
    case COTTextComp::kZoneText:
        if (HCURSOR ibeam = pView->LoadStandardCursor(IDC_IBEAM))
            ::SetCursor(ibeam);
        return TRUE;
    default:
        return FALSE;
    }
}

int CTable::GetHandleCount(CObjectView* /*pView*/)
{
    // With the text tool the table offers no handles, so HitTest on a selected table finds nothing
    // and returns 0.
    return TableRangeToolIsEditText() ? 0 : CTelvaObj::GetHandleCount(nullptr);
}

int CTable::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    const CPoint point(x, y);
    // A selected table is tested by its handles alone, and the result is a handle number counted
    // from 1. Otherwise 1 just means a hit on the area, which the text tool widens by the strips
    // so that a press there reaches the table.
    if (bSelected) {
        for (int i = 1; i <= GetHandleCount(pView); ++i)
            if (GetHandleRect(i, pView).PtInRect(point)) {
                if (pHandlePoint != nullptr)
                    *pHandlePoint = GetHandle(i, pView);
                return i;
            }
        return 0;
    }
    CRect area = m_rcBounds;
    if (TableRangeToolIsEditText() && pView != nullptr)
        area = TableBoundsWithBand(m_rcBounds, TableBandWidth(pView));
    return area.PtInRect(point) ? 1 : 0;
}

BOOL CTable::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    // An unfilled table is hit only near its outline, and the rectangle then counts by its top
    // left corner alone. A filled one is hit by an overlap with its area.
    if (!m_settings.m_bFill) {
        CRect r = rect;
        r.NormalizeRect();
        return HitTestOutline(r.left, r.top, pView);
    }
    return HitTestShape(rect, pView, nFlag);
}

BOOL CTable::HitTestShape(const CRect& rect, CObjectView* pView, int /*nFlag*/)
{
    CRect r = rect;
    r.NormalizeRect();
    // Without a view there is no scale to convert the strip with, so the bare bounds are used.
    const CRect area = TableBoundsWithBand(m_rcBounds, pView != nullptr ? TableBandWidth(pView) : 0);
    CRect common;
    return common.IntersectRect(&r, &area);
}

BOOL CTable::HitTestOutline(int x, int y, CObjectView* pView)
{
    LONG reach = std::clamp<LONG>(m_settings.m_nGridWidth, kTableOutlineMinWidth, kTableOutlineMaxWidth);
    if (pView != nullptr) {
        CSize pixels(kTableOutlineReachPixels, kTableOutlineReachPixels);
        pView->ClientToDocSize(pixels);
        reach = std::max<LONG>(reach, pixels.cx);
    }
    CRect outer = m_rcBounds;
    outer.NormalizeRect();
    CRect inner = outer;
    outer.InflateRect(reach, reach);
    inner.DeflateRect(reach, reach);
    const CPoint point(x, y);
    // A hit lies within the reach of an edge, inside or outside: for a table from 0 to 1000 and a
    // reach of 20, x = 15 hits at mid-height and x = 500 does not. A table 30 wide deflates to a
    // width of -10; it has no hole, so its whole inside counts.
    return outer.PtInRect(point) && !(inner.Width() > 0 && inner.Height() > 0 && inner.PtInRect(point));
}

void CTable::DrawWireframe(CDC* pDC, CObjectView* /*pView*/)
{
    pDC->Rectangle(&m_rcBounds);
    if (GetCellCount() == 0)
        return;
    // Only the inner borders are drawn, hence c + 1: the rectangle has already drawn the outer
    // edge. The first row gives the column borders and the first column the row borders.
    for (int c = 0; c + 1 < m_nCols; ++c) {
        const LONG x = GetCell(c)->m_rcBounds.right;
        pDC->MoveTo(x, m_rcBounds.top);
        pDC->LineTo(x, m_rcBounds.bottom);
    }
    for (int r = 0; r + 1 < m_nRows; ++r) {
        const LONG y = GetCell(r * m_nCols)->m_rcBounds.bottom;
        pDC->MoveTo(m_rcBounds.left, y);
        pDC->LineTo(m_rcBounds.right, y);
    }
}

void CTable::Invalidate()
{
    // A null sender means that no view is left out of the update.
    if (m_pDocument != nullptr)
        m_pDocument->UpdateAllViews(nullptr, ViewUpdateHint::kObject, this);
}

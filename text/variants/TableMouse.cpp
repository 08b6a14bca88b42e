// The mouse in an edited table: a press picks a cell, a range, rows, columns, the whole table or
// a border; dragging extends the range or moves the border's feedback line; the release settles
// the range or resizes the column or row, as one undoable step.
#include "text/variants/Table.h"

#include <algorithm>

#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/UndoTableResize.h"

namespace {

// Routes presses, moves and releases by two pieces of shared state: m_nDragMode, which wins while
// a border is held, and m_nSelMode, which says what m_nSelAnchor and m_nSelEnd count. A drag
// leaves the anchor in place and moves the end, so the two may be in reverse order until the
// release sorts them. Releasing a border stores the old rectangles in an undo record and then
// changes the cells. SwapCellRects later exchanges those rectangles with the table's, and with a
// view both routes finish in ShowResizedBounds.
BOOL TableMouseToolIsEditText()
{
    return CCurrentTool::Get() == CCurrentTool::kEditTextTool;
}

}  // namespace

void CTable::OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (!TableMouseToolIsEditText())
        return;
    // Runs before SetCaretFromPoint, so it still works from the selection as it stood before this
    // press.
    RedrawSelection(pView);
    SetCaretFromPoint(pView, nFlags, x, y);
}

void CTable::OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (!TableMouseToolIsEditText())
        return;
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->OnLButtonDblClk(pView, nFlags, x, y);
}

// Reads the right edges of row 0 and the bottom edges of column 0, so it relies on the cells
// forming a regular grid. An empty table gives 0, which names no cell there, so OnMouseMove still
// tests the cell pointer.
int CTable::NearestCellFromPoint(int x, int y) const
{
    if (GetCellCount() == 0)
        return 0;
    // The column whose span holds x, or the first or last column beyond the grid's sides; the
    // same for the row.
    int col = m_nCols - 1;
    // With right edges at 100, 200 and 300, x = -5 gives column 0, x = 200 gives column 2 because
    // a right edge belongs to the next column, and x = 500 keeps the last column.
    for (int c = 0; c < m_nCols; ++c)
        if (x < GetCell(c)->m_rcBounds.right) {
            col = c;
            break;
        }
    int row = m_nRows - 1;
    for (int r = 0; r < m_nRows; ++r)
        if (y < GetCell(r * m_nCols)->m_rcBounds.bottom) {
            row = r;
            break;
        }
    return row * m_nCols + col;
}

void CTable::OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (m_nDragMode != kDragNone) {
        // Tracking starts with the first move, not with the press. The bounds are kept here so
        // that ShowResizedBounds can repaint the area the table covered before the resize.
        if (pView->GetTrackMode() == 0) {
            m_rcBeforeDrag = m_rcBounds;
            TrackBorderDrag(pView, TRUE);
            return;
        }
        // The line is drawn at the previous point and then at the new one. m_ptDragCur changes
        // last because the first call needs the old point; OnLButtonUp takes it as the end of the
        // drag.
        DrawBorderDragLine(pView, m_ptDragCur.x, m_ptDragCur.y);
        DrawBorderDragLine(pView, x, y);
        m_ptDragCur = CPoint(x, y);
        return;
    }
    switch (m_nSelMode) {
    case kSelectNone: {
        // A drag leaving the table extends to the cell nearest the pointer, not to cell 0.
        const int cell = NearestCellFromPoint(x, y);
        COTTextComp* pCurrent = GetCell(m_nCurCell);
        if (pCurrent == nullptr)
            return;
        // While the pointer stays in the current cell, the drag selects text and belongs to the
        // cell.
        if (cell == m_nCurCell) {
            pCurrent->OnMouseMove(pView, nFlags, x, y);
            return;
        }
        // The cell gets its release now, because the rest of the drag selects whole cells and the
        // real release will go to the range instead of the cell.
        pCurrent->OnLButtonUp(pView);
        pCurrent->RedrawSelection(pView);
        m_nSelMode = kSelectCells;
        m_nSelAnchor = m_nCurCell;
        m_nSelEnd = cell;
        const CPoint a = GetCellPos(m_nSelAnchor);
        const CPoint e = GetCellPos(m_nSelEnd);
        ToggleCellRect(pView, a.x, a.y, e.x, e.y);
        return;
    }
    case kSelectCells: {
        const int cell = NearestCellFromPoint(x, y);
        if (GetCellPos(cell) == GetCellPos(m_nSelEnd))
            return;
        const CPoint a = GetCellPos(m_nSelAnchor);
        const CPoint oldEnd = GetCellPos(m_nSelEnd);
        // The old rectangle is toggled while m_nSelEnd still describes it, and the new one after
        // the change. Swapping these steps would leave the old highlight behind.
        ToggleCellRect(pView, a.x, a.y, oldEnd.x, oldEnd.y);
        m_nSelEnd = cell;
        const CPoint e = GetCellPos(m_nSelEnd);
        ToggleCellRect(pView, a.x, a.y, e.x, e.y);
        return;
    }
    case kSelectRows:
    case kSelectColumns: {
        const BOOL rows = m_nSelMode == kSelectRows;
        const int line = rows ? RowFromY(pView, x, y) : ColumnFromX(pView, x, y);
        if (line == m_nSelEnd)
            return;
        // Captures by reference, so the first call toggles the old range and the second, after
        // m_nSelEnd has changed, the new one.
        const auto toggle = [&] {
            if (rows)
                ToggleRows(pView, m_nSelAnchor, m_nSelEnd);
            else
                ToggleColumns(pView, m_nSelAnchor, m_nSelEnd);
        };
        toggle();
        m_nSelEnd = line;
        toggle();
        return;
    }
    default:
        return;
    }
}

void CTable::EndDrag(CObjectView* pView)
{
    OnLButtonUp(pView);
}

namespace {

// Settles a released range: a rectangle runs from its top-left to its bottom-right cell, rows
// and columns from the smaller index to the larger.
void TableNormaliseSelection(CTable& table)
{
    switch (table.m_nSelMode) {
    case CTable::kSelectCells: {
        const CPoint a = table.GetCellPos(table.m_nSelAnchor);
        const CPoint e = table.GetCellPos(table.m_nSelEnd);
        // With 4 columns, anchor 6 (column 2, row 1) and end 9 (column 1, row 2) become 1 * 4 + 1
        // = 5 and 2 * 4 + 2 = 10.
        table.m_nSelAnchor = std::min(a.y, e.y) * table.m_nCols + std::min(a.x, e.x);
        table.m_nSelEnd = std::max(a.y, e.y) * table.m_nCols + std::max(a.x, e.x);
        break;
    }
    case CTable::kSelectRows:
    case CTable::kSelectColumns:
        // Here the two values are row or column numbers, not cell indexes. The insert and delete
        // commands compute end - anchor + 1 and need them in this order.
        if (table.m_nSelEnd < table.m_nSelAnchor)
            std::swap(table.m_nSelAnchor, table.m_nSelEnd);
        break;
    case CTable::kSelectAll:
        table.m_nSelAnchor = 0;
        table.m_nSelEnd = table.GetCellCount() - 1;
        break;
    default:
        break;
    }
}

}  // namespace

void CTable::OnLButtonUp(CObjectView* pView)
{
    if (m_nDragMode == kDragNone) {
        if (m_nSelMode == kSelectNone) {
            if (COTTextComp* pCell = GetCell(m_nCurCell))
                pCell->OnLButtonUp(pView);
            return;
        }
        TableNormaliseSelection(*this);
        UpdateTextUI();
        return;
    }
    // A press released without a move has not started tracking, so there is nothing to end.
    if (pView->GetTrackMode() != 0)
        TrackBorderDrag(pView, FALSE);
    const CPoint delta = m_ptDragCur - m_ptDragStart;
    COTTextComp* pCurrent = GetCell(m_nCurCell);
    if ((delta.x != 0 || delta.y != 0) && pCurrent != nullptr) {
        const CPoint pos = GetCellPos(m_nCurCell);
        // A drag that would leave the column or row without width or height changes nothing,
        // and so records nothing.
        const BOOL column = m_nDragMode == kDragColumn;
        const CRect& first = column ? GetCell(pos.x)->m_rcBounds : GetCell(pos.y * m_nCols)->m_rcBounds;
        // A column from 100 to 180 accepts a delta of -79, which leaves a width of 1, and refuses
        // -80.
        const BOOL accepted = column ? first.left < first.right + delta.x : first.top < first.bottom + delta.y;
        if (accepted) {
            if (CTelvaDoc* pDoc = pView->GetDocument()) {
                auto* pRecord =
                    MakeUndoRecord<CUndoTableResize>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
                pRecord->m_rcBounds = m_rcBounds;
                // Saved before the loop below changes them, in cell order, which is how
                // SwapCellRects matches them up again. Without a document the resize still
                // happens, but unrecorded.
                for (int i = 0; i < GetCellCount(); ++i)
                    pRecord->m_cellRects.push_back(GetCell(i)->m_rcBounds);
                pDoc->GetUndoStack().Push(pRecord);
            }
            // The dragged line grows and the lines after it shift. With columns 0-100, 100-200 and
            // 200-300, dragging column 1 by 20 gives 100-220 and 220-320, while column 0 stays.
            for (int i = 0; i < GetCellCount(); ++i) {
                CRect& r = GetCell(i)->m_rcBounds;
                const CPoint cell = GetCellPos(i);
                if (column && cell.x == pos.x)
                    r.right += delta.x;
                else if (column && cell.x > pos.x)
                    r.OffsetRect(delta.x, 0);
                else if (!column && cell.y == pos.y)
                    r.bottom += delta.y;
                else if (!column && cell.y > pos.y)
                    r.OffsetRect(0, delta.y);
            }
            // Worked out in a copy, since ShowResizedBounds may still need the old m_rcBounds for
            // its repaint.
            CRect bounds = m_rcBounds;
            if (column)
                bounds.right += delta.x;
            else
                bounds.bottom += delta.y;
            for (int i = 0; i < GetCellCount(); ++i)
                GetCell(i)->UpdateLayoutWidth();
            ShowResizedBounds(pView, bounds);
        }
    }
    // Also reached when the drag was refused or had no length, so the next move is not taken for a
    // border drag.
    m_nDragMode = kDragNone;
}

void CTable::ShowResizedBounds(CObjectView* pView, const CRect& bounds)
{
    CSize band(kToolMargin, kToolMargin);
    pView->ClientToDocSize(band);
    pView->SetQuickTextUpdate(FALSE);
    // The old and new areas are both repainted, each widened by the tool margin converted to
    // document units; otherwise a shrinking table would leave traces. If no earlier bounds were
    // kept, the current ones serve, which is why m_rcBounds is assigned further down.
    CRect before = m_rcBeforeDrag.IsRectNull() ? m_rcBounds : m_rcBeforeDrag;
    before.InflateRect(band.cx, band.cy);
    pView->InvalidateTrackerRect(before);
    m_rcBounds = bounds;
    pView->SetStoredSelectionRect(m_rcBounds);
    CRect after = m_rcBounds;
    after.InflateRect(band.cx, band.cy);
    pView->InvalidateDocRect(after.left, after.top, after.right, after.bottom);
    pView->UpdateViewWindow();
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
    if (IsEditedInView(pView))
        SelectCell(pView, m_nCurCell);
}

// Exchanges rather than copies, so the same record serves undo and redo in turn: after each call
// it holds the state just left. A record with a different number of cells is ignored.
void CTable::SwapCellRects(CObjectView* pView, CUndoTableResize* pRecord)
{
    if (pRecord == nullptr || static_cast<int>(pRecord->m_cellRects.size()) != GetCellCount())
        return;
    for (int i = 0; i < GetCellCount(); ++i) {
        std::swap(GetCell(i)->m_rcBounds, pRecord->m_cellRects[static_cast<size_t>(i)]);
        GetCell(i)->UpdateLayoutWidth();
    }
    const CRect bounds = pRecord->m_rcBounds;
    pRecord->m_rcBounds = m_rcBounds;
    // Makes ShowResizedBounds repaint the area being left now, not the one kept by an earlier
    // drag.
    m_rcBeforeDrag = m_rcBounds;
    if (pView == nullptr) {
        m_rcBounds = bounds;
        return;
    }
    ShowResizedBounds(pView, bounds);
}

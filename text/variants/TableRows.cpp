// Rows and columns of a table: the Table > Insert and Table > Delete commands, the steps their
// undo records replay, and the layout of the grid from row 0's widths and column 0's heights.
#include <algorithm>
#include <memory>

#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/ui/CmdUI.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"
#include "undo/UndoTableDeleteColumns.h"
#include "undo/UndoTableDeleteRows.h"
#include "undo/UndoTableInsertColumn.h"
#include "undo/UndoTableInsertRow.h"

namespace {

// Changes the grid by rebuilding m_cells, a row-major list of cell pointers, together with
// m_nRows, m_nCols and the bounds; these must agree, because CellAt finds a cell by row * m_nCols
// + column. Insert and delete commands settle which lines are meant, push an undo record and then
// change the grid. Deleted cells move into the record, and replay passes the same pointers back
// and forth: TakeOut moves lines from the table to the record, PutBack returns them. Most steps
// serve both directions through a bRows flag, where a line is a row or a column.
template <typename Record>
Record* TableRowsPushRecord(CTable& table, CObjectView* pView, LONG nFirst, LONG nCount)
{
    CTelvaDoc* pDoc = pView != nullptr ? pView->GetDocument() : nullptr;
    // Without a view or document there is no record. InsertBlock then goes on unrecorded, and
    // DeleteBlock has to dispose of the removed cells itself.
    if (pDoc == nullptr)
        return nullptr;
    Record* pRecord = MakeUndoRecord<Record>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    if (pRecord->m_objects.IsEmpty())
        pRecord->m_objects.AddTail(&table);
    pRecord->m_nFirst = nFirst;
    pRecord->m_nCount = nCount;
    pDoc->GetUndoStack().Push(pRecord);
    return pRecord;
}

}  // namespace

// ---- Grid lookups and layout --------------------------------------------------------------------

COTTextComp* CTable::CellAt(LONG nCol, LONG nRow) const
{
    // The column test matters even when the index would exist: with 3 columns, column 3 of row 0
    // would give index 3, the first cell of row 1.
    if (nCol < 0 || nRow < 0 || nCol >= m_nCols || nRow >= m_nRows)
        return nullptr;
    return GetCell(static_cast<int>(nRow * m_nCols + nCol));
}

// Row 0 speaks for the whole column, and a column outside the grid has width 0.
LONG CTable::ColumnWidth(LONG nCol) const
{
    const COTTextComp* pCell = CellAt(nCol, 0);
    return pCell != nullptr ? pCell->m_rcBounds.Width() : 0;
}

LONG CTable::RowHeight(LONG nRow) const
{
    const COTTextComp* pCell = CellAt(0, nRow);
    return pCell != nullptr ? pCell->m_rcBounds.Height() : 0;
}

// Places the lines end to end from the table's left or top edge and gives every cell of a line the
// size found in row 0 or column 0. With the left edge at 10 and widths 50 and 30, the columns
// become 10-60 and 60-90. The cell pointers are not tested, so m_cells must already match the row
// and column counts.
void CTable::LayoutLines(BOOL bRows)
{
    LONG RECT::*lo = bRows ? &RECT::top : &RECT::left;
    LONG RECT::*hi = bRows ? &RECT::bottom : &RECT::right;
    const LONG lines = bRows ? m_nRows : m_nCols;
    const LONG across = bRows ? m_nCols : m_nRows;
    LONG at = m_rcBounds.*lo;
    for (LONG line = 0; line < lines; ++line) {
        const LONG size = bRows ? RowHeight(line) : ColumnWidth(line);
        for (LONG k = 0; k < across; ++k) {
            COTTextComp* pCell = bRows ? CellAt(k, line) : CellAt(line, k);
            pCell->m_rcBounds.*lo = at;
            pCell->m_rcBounds.*hi = at + size;
        }
        at += size;
    }
}

void CTable::LayoutColumns() { LayoutLines(FALSE); }
void CTable::LayoutRows() { LayoutLines(TRUE); }

// Keeps the top-left corner and adds up the line sizes. FinishPutBack needs this because
// PutLinesBack lays out the cells without touching the table's bounds.
CRect CTable::CalcBounds() const
{
    CRect bounds(m_rcBounds.left, m_rcBounds.top, m_rcBounds.left, m_rcBounds.top);
    for (LONG col = 0; col < m_nCols; ++col)
        bounds.right += ColumnWidth(col);
    for (LONG row = 0; row < m_nRows; ++row)
        bounds.bottom += RowHeight(row);
    return bounds;
}

// The new cell is not in the grid yet; the caller has to add it to the list that becomes m_cells.
COTTextComp* CTable::NewCell(const CRect& rect) const
{
    auto* pCell = new COTTextComp(rect);
    pCell->m_bEmbedded = 1;
    pCell->m_pDocument = m_pDocument;
    return pCell;
}

// ---- Enabling -----------------------------------------------------------------------------------

BOOL CTable::CanInsertRows() const
{
    if (m_nRows >= kMaxRowsOrColumns)
        return FALSE;
    // A range of cells, a column selection or the whole table gives no rows to insert beside, so
    // the command is off.
    return m_nSelMode == kSelectNone || m_nSelMode == kSelectRows;
}

BOOL CTable::CanInsertColumns() const
{
    if (m_nCols >= kMaxRowsOrColumns)
        return FALSE;
    return m_nSelMode == kSelectNone || m_nSelMode == kSelectColumns;
}

BOOL CTable::CanDeleteRows() const
{
    if (m_nSelMode == kSelectNone)
        return m_nRows > 1;
    // At least one row must remain: of 3 rows, selecting 0 to 1 gives 2 < 3 and is allowed,
    // selecting 0 to 2 gives 3 < 3 and is not.
    return m_nSelMode == kSelectRows && m_nSelEnd - m_nSelAnchor + 1 < m_nRows;
}

BOOL CTable::CanDeleteColumns() const
{
    if (m_nSelMode == kSelectNone)
        return m_nCols > 1;
    return m_nSelMode == kSelectColumns && m_nSelEnd - m_nSelAnchor + 1 < m_nCols;
}

void CTable::OnUpdateInsertRowsAbove(CCmdUI* pCmdUI) { pCmdUI->Enable(CanInsertRows()); }
void CTable::OnUpdateInsertRowsBelow(CCmdUI* pCmdUI) { pCmdUI->Enable(CanInsertRows()); }
void CTable::OnUpdateInsertColumnsLeft(CCmdUI* pCmdUI) { pCmdUI->Enable(CanInsertColumns()); }
void CTable::OnUpdateInsertColumnsRight(CCmdUI* pCmdUI) { pCmdUI->Enable(CanInsertColumns()); }
void CTable::OnUpdateDeleteRows(CCmdUI* pCmdUI) { pCmdUI->Enable(CanDeleteRows()); }
void CTable::OnUpdateDeleteColumns(CCmdUI* pCmdUI) { pCmdUI->Enable(CanDeleteColumns()); }

// ---- Insertions ---------------------------------------------------------------------------------

CTable::RowsOrColumns CTable::BlockForInsert(BOOL bRows)
{
    const LONG nMode = bRows ? kSelectRows : kSelectColumns;
    const LONG nLines = bRows ? m_nRows : m_nCols;
    RowsOrColumns block;
    // The selection counts only if it is of the right kind, in order and inside the grid;
    // otherwise the current cell's row or column is used.
    if (m_nSelMode == nMode && m_nSelAnchor >= 0 && m_nSelAnchor <= m_nSelEnd && m_nSelEnd < nLines) {
        block.first = m_nSelAnchor;
        block.count = m_nSelEnd - m_nSelAnchor + 1;
    } else {
        const CPoint pos = GetCellPos(m_nCurCell);
        block.first = bRows ? pos.y : pos.x;
        block.count = 1;
        // Stored as well as returned, because InsertBlock may read m_nSelEnd as its template and
        // FinishInsertion collapses the range onto m_nSelAnchor.
        m_nSelAnchor = m_nSelEnd = block.first;
    }
    // The record keeps the counts in 16 bits; more rows or columns would not read back.
    block.count = std::min<LONG>(block.count, kMaxRowsOrColumns - nLines);
    // At the limit the count is 0 or less, and InsertBlock stops before it has changed the grid.
    return block;
}

void CTable::EndCurrentCellEditing(CObjectView* pView)
{
    COTTextComp* pCell = GetCell(m_nCurCell);
    if (pCell == nullptr || pCell->m_pTEP == nullptr)
        return;
    // Set while m_nCurCell still names this cell; after an insertion the same index can belong to
    // another one.
    pCell->m_nCellIndex = m_nCurCell;
    std::unique_ptr<CDC> dc(pView->CreateClientDC());
    if (dc == nullptr) {
        pCell->EndEdit(pView);
        return;
    }
    pView->PrepareDC(dc.get());
    pCell->EndEditAndRepaint(dc.get(), pView);
}

void CTable::FinishInsertion(CObjectView* pView, LONG nNewCurCell)
{
    pView->SetStoredSelectionRect(m_rcBounds);
    pView->InvalidateObject(this);
    // The upper limit needs at least one cell in the grid, which InsertBlock makes sure of at its
    // start.
    m_nCurCell = std::clamp<LONG>(nNewCurCell, 0, GetCellCount() - 1);
    RenumberCells();
    m_nSelMode = kSelectNone;
    m_nSelEnd = m_nSelAnchor;
    // Takes up the editing that EndCurrentCellEditing closed before the grid changed, now in the
    // new current cell.
    if (IsEditedInView(pView))
        GetCell(m_nCurCell)->BeginTextEdit(pView, 1);
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
}

void CTable::InsertRowsAt(LONG nAt, LONG nTemplate, LONG nCount)
{
    const LONG h = RowHeight(nTemplate);
    CObArray cells;
    // Size 0 with a growth step of the final cell count, so adding the cells does not reallocate
    // again and again.
    cells.SetSize(0, static_cast<INT_PTR>(m_nRows + nCount) * m_nCols);
    for (LONG i = 0; i < nAt * m_nCols; ++i)
        cells.Add(m_cells[i]);
    for (LONG j = 0; j < nCount; ++j)
        for (LONG k = 0; k < m_nCols; ++k) {
            CRect rect = CellAt(k, nTemplate)->m_rcBounds;
            // With a height of 20, nAt 1, nTemplate 0 and nCount 2, the new rows lie 20 and 40
            // below the template. When inserting above, the template is itself one of the rows
            // shifted further down, so the new cells must be made before that shift.
            rect.OffsetRect(0, (nAt - nTemplate + j) * h);
            cells.Add(NewCell(rect));
        }
    for (LONG i = nAt * m_nCols; i < GetCellCount(); ++i) {
        GetCell(i)->m_rcBounds.OffsetRect(0, nCount * h);
        cells.Add(m_cells[i]);
    }
    // Copies pointers, not cells: the existing cell objects stay the same and just get new
    // indexes.
    m_cells.Copy(cells);
    m_nRows += nCount;
    m_rcBounds.bottom += nCount * h;
}

void CTable::InsertColumnsAt(LONG nAt, LONG nTemplate, LONG nCount)
{
    const LONG w = ColumnWidth(nTemplate);
    CObArray cells;
    cells.SetSize(0, static_cast<INT_PTR>(m_nCols + nCount) * m_nRows);
    // New columns put cells into every row, so the list is rebuilt row by row. CellAt depends on
    // m_nCols, which must therefore keep its old value until the loop is done.
    for (LONG row = 0; row < m_nRows; ++row) {
        for (LONG col = 0; col < nAt; ++col)
            cells.Add(CellAt(col, row));
        for (LONG j = 0; j < nCount; ++j) {
            // Read before the shift below, which moves the template too when the columns go in on
            // its left.
            CRect rect = CellAt(nTemplate, row)->m_rcBounds;
            rect.OffsetRect((nAt - nTemplate + j) * w, 0);
            cells.Add(NewCell(rect));
        }
        for (LONG col = nAt; col < m_nCols; ++col) {
            CellAt(col, row)->m_rcBounds.OffsetRect(nCount * w, 0);
            cells.Add(CellAt(col, row));
        }
    }
    m_cells.Copy(cells);
    m_nCols += nCount;
    m_rcBounds.right += nCount * w;
}

// The current cell after an insertion: above or left of it, the same cell in its new place; below
// or right of it, the first new cell in its column or row.
template <typename Record>
void CTable::InsertBlock(CObjectView* pView, BOOL bRows, BOOL bAfter)
{
    if (GetCellCount() == 0)
        return;
    const CPoint pos = GetCellPos(m_nCurCell);
    const BOOL bSelected = m_nSelMode == (bRows ? kSelectRows : kSelectColumns);
    const RowsOrColumns block = BlockForInsert(bRows);
    if (block.count <= 0)
        return;
    // With rows 1 to 2 selected, inserting below copies row 2 and starts at row 3; inserting above
    // copies row 1 and starts at row 1.
    const LONG nTemplate = bAfter && bSelected ? m_nSelEnd : block.first;
    const LONG nAt = bAfter ? nTemplate + 1 : block.first;
    // Editing ends and the record is pushed before the grid changes, while m_nCurCell and the line
    // numbers still fit it.
    EndCurrentCellEditing(pView);
    TableRowsPushRecord<Record>(*this, pView, nAt, block.count);
    (this->*(bRows ? &CTable::InsertRowsAt : &CTable::InsertColumnsAt))(nAt, nTemplate, block.count);
    LONG row = pos.y;
    LONG col = pos.x;
    LONG& moved = bRows ? row : col;
    if (bAfter)
        moved = nAt;
    else if (block.first <= moved)
        moved += block.count;
    // m_nCols already includes new columns here. With 3 columns and current cell 4 (column 1, row
    // 1), a column inserted on the right gives column 2, and 1 * 4 + 2 = 6.
    FinishInsertion(pView, row * m_nCols + col);
}

void CTable::InsertRowsAbove(CObjectView* pView) { InsertBlock<CUndoTableInsertRow>(pView, TRUE, FALSE); }
void CTable::InsertRowsBelow(CObjectView* pView) { InsertBlock<CUndoTableInsertRow>(pView, TRUE, TRUE); }
void CTable::InsertColumnsLeft(CObjectView* pView) { InsertBlock<CUndoTableInsertColumn>(pView, FALSE, FALSE); }
void CTable::InsertColumnsRight(CObjectView* pView) { InsertBlock<CUndoTableInsertColumn>(pView, FALSE, TRUE); }

// ---- Deletions ----------------------------------------------------------------------------------

template <typename Record>
void CTable::DeleteBlock(CObjectView* pView, BOOL bRows)
{
    // Tested before the push: RemoveLines would refuse as well, but by then an undo step that
    // changes nothing would be on the stack.
    if (!(bRows ? CanDeleteRows() : CanDeleteColumns()))
        return;
    RenumberCells();
    // Without a matching selection the current cell's row or column is deleted. RemoveLines reads
    // the lines from the anchor and end, so they are set here.
    if (m_nSelMode != (bRows ? kSelectRows : kSelectColumns)) {
        const CPoint pos = GetCellPos(m_nCurCell);
        m_nSelAnchor = m_nSelEnd = bRows ? pos.y : pos.x;
    }
    auto* pRecord = TableRowsPushRecord<Record>(*this, pView, m_nSelAnchor, m_nSelEnd - m_nSelAnchor + 1);
    CObArray removed;
    (this->*(bRows ? &CTable::RemoveSelectedRows : &CTable::RemoveSelectedColumns))(pView, removed);
    // The removed cells are no longer in the table. The record takes their pointers for undo; with
    // no record they have to be deleted here.
    if (pRecord != nullptr)
        pRecord->m_cells.Copy(removed);
    else
        CUndoTableCells::DeleteCells(removed);
    RenumberCells();
}

void CTable::DeleteRows(CObjectView* pView) { DeleteBlock<CUndoTableDeleteRows>(pView, TRUE); }
void CTable::DeleteColumns(CObjectView* pView) { DeleteBlock<CUndoTableDeleteColumns>(pView, FALSE); }

void CTable::MoveEditingTo(CObjectView* pView, LONG nCell)
{
    if (nCell == m_nCurCell)
        return;
    COTTextComp* pOld = GetCell(m_nCurCell);
    if (pOld != nullptr && pOld->m_pTEP != nullptr)
        pOld->EndEdit(pView);
    m_nCurCell = nCell;
    // The target must be a cell that exists, as its pointer is not tested.
    GetCell(nCell)->BeginTextEdit(pView, 0);
}

void CTable::FinishRemoval(CObjectView* pView, const CRect& rcOld, BOOL bToLast)
{
    // The old bounds are larger than the new ones, so the strip the table gave up is repainted
    // too.
    pView->InvalidateTrackerRect(rcOld);
    pView->SetStoredSelectionRect(m_rcBounds);
    m_nSelMode = kSelectNone;
    m_nSelEnd = m_nSelAnchor;
    // Names the cell MoveEditingTo chose, under its new index: deleting row 0 of a 3 by 3 table
    // moves editing to cell 8, which is cell 5 once 6 cells remain.
    m_nCurCell = bToLast ? GetCellCount() - 1 : 0;
    RenumberCells();
    if (IsEditedInView(pView) && GetCell(m_nCurCell) != nullptr)
        GetCell(m_nCurCell)->ClearSelection();
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
}

void CTable::RemoveLines(CObjectView* pView, CObArray& removed, BOOL bRows)
{
    const LONG lines = bRows ? m_nRows : m_nCols;
    // The clamped range may turn out empty, for instance when the anchor lies past the last line;
    // nothing is removed then.
    const LONG a = std::max<LONG>(m_nSelAnchor, 0);
    const LONG e = std::min<LONG>(m_nSelEnd, lines - 1);
    // The table keeps one row and one column at least.
    if (a > e || e - a + 1 >= lines)
        return;
    LONG size = 0;
    for (LONG line = a; line <= e; ++line)
        size += bRows ? RowHeight(line) : ColumnWidth(line);
    // Column 0 (row 0) going leaves the last cell, so editing moves there.
    const BOOL bToLast = a < 1;
    // Editing moves while both cells are still in the grid, so the removed cells leave without an
    // open edit.
    if (IsEditedInView(pView))
        MoveEditingTo(pView, bToLast ? GetCellCount() - 1 : 0);
    CObArray kept;
    // GetCellPos divides by m_nCols, so the counts change after this loop. The removed cells are
    // collected in row-major order, the order in which PutLinesBack reads them.
    for (LONG i = 0; i < GetCellCount(); ++i) {
        const CPoint pos = GetCellPos(i);
        const LONG line = bRows ? pos.y : pos.x;
        if (line >= a && line <= e) {
            removed.Add(m_cells[i]);
            continue;
        }
        // Lines behind the gap close up by its full size; lines in front keep their place.
        if (line > e)
            GetCell(i)->m_rcBounds.OffsetRect(bRows ? 0 : -size, bRows ? -size : 0);
        kept.Add(m_cells[i]);
    }
    m_cells.Copy(kept);
    const CRect rcOld = m_rcBounds;
    (bRows ? m_nRows : m_nCols) -= e - a + 1;
    (bRows ? m_rcBounds.bottom : m_rcBounds.right) -= size;
    FinishRemoval(pView, rcOld, bToLast);
}

void CTable::RemoveSelectedRows(CObjectView* pView, CObArray& removed) { RemoveLines(pView, removed, TRUE); }
void CTable::RemoveSelectedColumns(CObjectView* pView, CObArray& removed) { RemoveLines(pView, removed, FALSE); }

// ---- Undo and redo of rows and columns ----------------------------------------------------------

void CTable::StartReplay(CObjectView* pView)
{
    pView->SetQuickTextUpdate(FALSE);
    pView->InvalidateObject(this);
}

void CTable::TakeOut(CObjectView* pView, CUndoTableCells* pRecord, BOOL bRows, LONG nMode)
{
    StartReplay(pView);
    // A successful PutLinesBack leaves the record empty, and an insertion's record starts without
    // cells. Cells it still holds are disposed of before the removed ones are put in.
    CUndoTableCells::DeleteCells(pRecord->m_cells);
    m_nSelAnchor = pRecord->m_nFirst;
    m_nSelEnd = pRecord->m_nFirst + pRecord->m_nCount - 1;
    if (nMode != kSelectNone)
        m_nSelMode = nMode;
    (this->*(bRows ? &CTable::RemoveSelectedRows : &CTable::RemoveSelectedColumns))(pView, pRecord->m_cells);
}

void CTable::UndoInsertRows(CObjectView* pView, CUndoTableCells* pRecord) { TakeOut(pView, pRecord, TRUE, kSelectRows); }
void CTable::RedoDeleteRows(CObjectView* pView, CUndoTableCells* pRecord) { TakeOut(pView, pRecord, TRUE, kSelectNone); }
void CTable::UndoInsertColumns(CObjectView* pView, CUndoTableCells* pRecord) { TakeOut(pView, pRecord, FALSE, kSelectColumns); }
void CTable::RedoDeleteColumns(CObjectView* pView, CUndoTableCells* pRecord) { TakeOut(pView, pRecord, FALSE, kSelectNone); }

// Moves the record's cells into the grid, selects them and lays the lines out again. A first line
// equal to the current count is valid and appends at the end.
BOOL CTable::PutLinesBack(CUndoTableCells* pRecord, BOOL bRows)
{
    const LONG first = pRecord->m_nFirst;
    const LONG count = pRecord->m_nCount;
    LONG& lines = bRows ? m_nRows : m_nCols;
    const LONG across = bRows ? m_nCols : m_nRows;
    // A record that no longer fits the table (another change came between) is left as it is.
    if (first < 0 || first > lines || count <= 0 || lines + count > kMaxRowsOrColumns ||
        pRecord->m_cells.GetSize() != static_cast<INT_PTR>(count) * across)
        return FALSE;
    if (bRows) {
        // Whole rows are contiguous in the list, so one insertion is enough: row 1 of a 3-column
        // table starts at index 3.
        m_cells.InsertAt(first * m_nCols, &pRecord->m_cells);
    } else {
        CObArray cells;
        cells.SetSize(0, m_cells.GetSize() + pRecord->m_cells.GetSize());
        INT_PTR next = 0;
        for (LONG row = 0; row < m_nRows; ++row)
            for (LONG col = 0; col <= m_nCols; ++col) {
                // The column loop runs one past the last column so that first == m_nCols also gets
                // its turn. With 2 columns, first 1 and recorded cells a and b, row 0 becomes its
                // cell 0, a, cell 1, and row 1 takes b in the same way.
                if (col == first)
                    for (LONG j = 0; j < count; ++j)
                        cells.Add(pRecord->m_cells[next++]);
                if (col < m_nCols)
                    cells.Add(CellAt(col, row));
            }
        m_cells.Copy(cells);
    }
    // Drops the pointers without deleting the cells, which now belong to the table; left here,
    // they would be disposed of by the next TakeOut.
    pRecord->m_cells.RemoveAll();
    // A reference to m_nRows or m_nCols, raised after the loops above that still need the old
    // count and before LayoutLines, which needs the new one.
    lines += count;
    m_nSelMode = bRows ? kSelectRows : kSelectColumns;
    m_nSelAnchor = first;
    m_nSelEnd = first + count - 1;
    LayoutLines(bRows);
    return TRUE;
}

void CTable::FinishPutBack(CObjectView* pView)
{
    m_rcBounds = CalcBounds();
    pView->SetStoredSelectionRect(m_rcBounds);
    RenumberCells();
    // The index is not shifted for the returned lines, just kept within the grid.
    m_nCurCell = std::clamp<LONG>(m_nCurCell, 0, GetCellCount() - 1);
    pView->InvalidateObject(this);
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
    if (!IsEditedInView(pView))
        return;
    pView->SetQuickTextUpdate(TRUE);
    COTTextComp* pCell = GetCell(m_nCurCell);
    // A cell already being edited keeps its edit; a second one is not opened on top of it.
    if (pCell->m_pTEP == nullptr)
        pCell->BeginTextEdit(pView, 1);
}

void CTable::PutBack(CObjectView* pView, CUndoTableCells* pRecord, BOOL bRows)
{
    StartReplay(pView);
    // If the record is refused, the grid, bounds and modified flag stay as they were and the
    // record keeps its cells.
    if (PutLinesBack(pRecord, bRows))
        FinishPutBack(pView);
}

void CTable::RedoInsertRows(CObjectView* pView, CUndoTableCells* pRecord) { PutBack(pView, pRecord, TRUE); }
void CTable::UndoDeleteRows(CObjectView* pView, CUndoTableCells* pRecord) { PutBack(pView, pRecord, TRUE); }
void CTable::RedoInsertColumns(CObjectView* pView, CUndoTableCells* pRecord) { PutBack(pView, pRecord, FALSE); }
void CTable::UndoDeleteColumns(CObjectView* pView, CUndoTableCells* pRecord) { PutBack(pView, pRecord, FALSE); }

// Copy, paste and clear over a table. With a cell selection a block of whole cells travels in
// the program's "Table Object" stream; without one the current cell's own text commands run.
// The stream is outside input: its header is checked and the cells that land in the table are
// read whole before the table changes, so refused data leaves the table as it was.
#include "text/variants/Table.h"

#include <algorithm>
#include <memory>
#include <new>

#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Clipboard.h"
#include "text/frame/TextClipboardTransfer.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/UndoTableEditDelete.h"
#include "text/variants/UndoTableEditPaste.h"

namespace {

BOOL TableClipToolIsEditText()
{
    return CCurrentTool::Get() == CCurrentTool::kEditTextTool;
}

// The grid positions of a block's cells in the order its mode writes them: row by row, except
// a block of columns, which goes column by column.
CPoint TableBlockPosition(int nMode, int nIndex, int cols, int rows)
{
    // The divisor must not be zero, which PasteTableObject checks before it calls this. In a block
    // of 3 columns and 2 rows, index 3 is column 1, row 1 when written by columns, but column 0,
    // row 1 when written by rows.
    if (nMode == CTable::kSelectColumns)
        return CPoint(nIndex / rows, nIndex % rows);
    return CPoint(nIndex % cols, nIndex / cols);
}

// A block read from the stream: the cells that land in the table with their target indices.
struct TablePastedCell {
    // The index counts row by row in the receiving table, not in the block. The cell belongs to
    // this entry until it is released into the table, so a read that throws halfway frees the
    // cells already read.
    int target;
    std::unique_ptr<COTTextComp> cell;
};

}  // namespace

// The cells are about to change hands: the current one stops editing first, quietly.
void CTable::EndCurrentCellEdit(CObjectView* pView)
{
    // Cells are cloned, swapped or replaced after this, so the editor must let go of the current
    // one beforehand. Without a view or an attached editor there is nothing to end.
    COTTextComp* pEdited = GetCell(m_nCurCell);
    if (pView != nullptr && pEdited != nullptr && pEdited->m_pTEP != nullptr)
        pEdited->EndEdit(pView);
}

// ---- Copy -------------------------------------------------------------------------------------

void CTable::OnEditCopy(CObjectView* pView)
{
    if (!TableClipToolIsEditText())
        return;
    RenumberCells();
    // A selection of whole cells is copied as a table stream and nothing else. Without one, the
    // current cell's text object is copied, and its plain text follows only if that succeeded.
    if (m_nSelMode != kSelectNone) {
        CTextClipboardTransfer::CopyStream(pView, m_pDocument, CTextClipboardTransfer::TableObjectFormat(),
                                                 [this](CArchive& ar) {
                                                     WriteTableObject(ar);
                                                     return TRUE;
                                                 });
        return;
    }
    COTTextComp* pCell = GetCell(m_nCurCell);
    if (pCell == nullptr)
        return;
    if (CTextClipboardTransfer::CopyTextObject(pView, m_pDocument,
                                               [this](CArchive& ar) { return WriteSelection(ar, FALSE); }))
        pCell->CopyPlainText(pView);
}

void CTable::WriteTableObject(CArchive& ar)
{
    // The mode alone decides that the whole table is meant, so the two ends are brought into line
    // with it before anything is written.
    if (m_nSelMode == kSelectAll) {
        m_nSelAnchor = 0;
        m_nSelEnd = GetCellCount() - 1;
    }
    // The stream holds the mode, four bounds values, the column and row counts, and then the
    // cells. PasteTableObject reads the same order and widths, so a change here needs the same
    // change there.
    ar << static_cast<WORD>(m_nSelMode);
    const RECT bounds = m_rcBounds;
    ar << bounds.left << bounds.top << bounds.right << bounds.bottom;
    int col0 = 0;
    int row0 = 0;
    int cols = m_nCols;
    int rows = m_nRows;
    switch (m_nSelMode) {
    case kSelectCells: {
        const CPoint a = GetCellPos(m_nSelAnchor);
        const CPoint e = GetCellPos(m_nSelEnd);
        // The anchor may lie after the end. In a table of 4 columns, anchor 7 and end 2 are at
        // column 3, row 1 and column 2, row 0; the block starts at column 2, row 0 and is 2 by 2.
        col0 = std::min(a.x, e.x);
        row0 = std::min(a.y, e.y);
        cols = std::max(a.x, e.x) - col0 + 1;
        rows = std::max(a.y, e.y) - row0 + 1;
        break;
    }
    case kSelectRows:
        row0 = std::min(m_nSelAnchor, m_nSelEnd);
        // The far end is held to the last row, so that the count written matches cells that exist.
        rows = std::min<int>(std::max(m_nSelAnchor, m_nSelEnd), m_nRows - 1) - row0 + 1;
        break;
    case kSelectColumns:
        col0 = std::min(m_nSelAnchor, m_nSelEnd);
        cols = std::min<int>(std::max(m_nSelAnchor, m_nSelEnd), m_nCols - 1) - col0 + 1;
        break;
    default:
        break;
    }
    ar << static_cast<WORD>(cols) << static_cast<WORD>(rows);
    // The position within the block comes from the same helper that the reader uses, which is what
    // keeps a block of columns in its column-by-column order on both sides.
    for (int i = 0; i < cols * rows; ++i) {
        const CPoint p = TableBlockPosition(m_nSelMode, i, cols, rows);
        GetCell((row0 + p.y) * m_nCols + col0 + p.x)->Serialize(ar);
    }
}

void CTable::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    if (m_nSelMode != kSelectNone) {
        pCmdUI->Enable(TRUE);
        return;
    }
    if (COTTextComp* pCell = GetCell(m_nCurCell))
        pCell->OnUpdateEditCopy(pCmdUI);
}

// ---- Paste ------------------------------------------------------------------------------------

void CTable::OnEditPaste(CObjectView* pView)
{
    if (!TableClipToolIsEditText() || GetCellCount() == 0)
        return;
    RenumberCells();
    COTTextComp* pCell = GetCell(m_nCurCell);
    // Selected text is removed before the clipboard is tried, so that the pasted text takes its
    // place. A selection of whole cells is not cleared here.
    if (m_nSelMode == kSelectNone && pCell != nullptr && pCell->HasSelection())
        pCell->OnEditClear(pView);
    // Three sources are tried in turn: a text object, then a table block, and at last the current
    // cell's own paste. The last is used only when no whole cells are selected, and it returns
    // without the closing steps below.
    int result = CTextClipboardTransfer::ReadTextObject(
        pView, m_pDocument, [&](CArchive& ar) { return PasteNative(pView, ar, FALSE); });
    BOOL pasted = result == CTextClipboardTransfer::kPasteDone;
    if (!pasted) {
        result = CTextClipboardTransfer::ReadStream(pView, m_pDocument, CTextClipboardTransfer::TableObjectFormat(),
                                                          [&](CArchive& ar) { return PasteTableObject(pView, ar); });
        pasted = result == CTextClipboardTransfer::kPasteDone;
    }
    if (!pasted && m_nSelMode == kSelectNone && GetCell(m_nCurCell) != nullptr) {
        GetCell(m_nCurCell)->OnEditPaste(pView);
        return;
    }
    if (result == CTextClipboardTransfer::kPasteOutOfMemory)
        CTextClipboardTransfer::ShowOutOfMemory();
    if (!pasted)
        return;
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
    pView->SetStoredSelectionRect(m_rcBounds);
    // A pasted block may have replaced the current cell, and the newcomer has no editor. Editing
    // is opened again so that typing can go on.
    if (GetCell(m_nCurCell) != nullptr && GetCell(m_nCurCell)->m_pTEP == nullptr)
        BeginTextEdit(pView, TRUE);
    pView->SetQuickTextUpdate(TRUE);
    pView->InvalidateObject(this);
}

int CTable::PasteTableObject(CObjectView* pView, CArchive& ar)
{
    WORD mode = 0;
    ar >> mode;
    // A stream without a cell selection holds text rather than a block, so the current cell reads
    // the rest of it.
    if (mode == kSelectNone) {
        COTTextComp* pCell = GetCell(m_nCurCell);
        return pCell != nullptr ? pCell->PasteNative(pView, ar, 0) : TRUE;
    }
    if (mode > kSelectAll)
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    // The stored bounds are read only to get past them. A pasted cell takes the bounds of the cell
    // it replaces.
    LONG ignored = 0;
    for (int i = 0; i < 4; ++i)
        ar >> ignored;
    WORD blockCols = 0;
    WORD blockRows = 0;
    ar >> blockCols >> blockRows;
    // A zero count would make TableBlockPosition divide by zero.
    if (blockCols == 0 || blockRows == 0)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    // The product is formed in 64 bits, because two WORD counts can reach 65535 * 65535 =
    // 4294836225, more than a 32-bit int can hold.
    CheckStoredCellCount(ar, static_cast<LONGLONG>(blockCols) * blockRows);
    // A block of cells or a whole table lands with its top left corner on the current cell. Blocks
    // of rows or columns get their own origin below, always at the table's left or top edge.
    const CPoint cur = GetCellPos(m_nCurCell);
    CPoint origin = cur;
    // A block of rows goes to the first selected row when rows are selected, to row 0 with the
    // whole table selected, and otherwise to the current cell's row; columns likewise.
    if (mode == kSelectRows)
        origin = CPoint(0, m_nSelMode == kSelectRows ? std::min(m_nSelAnchor, m_nSelEnd)
                                                     : (m_nSelMode == kSelectAll ? 0 : cur.y));
    else if (mode == kSelectColumns)
        origin = CPoint(m_nSelMode == kSelectColumns ? std::min(m_nSelAnchor, m_nSelEnd)
                                                     : (m_nSelMode == kSelectAll ? 0 : cur.x),
                        0);
    // Only the cells that can land are read: the rest of the stream is not needed, so a block
    // of any size costs no more than the table holds.
    std::vector<TablePastedCell> landed;
    const LONGLONG total = static_cast<LONGLONG>(blockCols) * blockRows;
    for (LONGLONG i = 0; i < total; ++i) {
        const CPoint p = TableBlockPosition(mode, static_cast<int>(i), blockCols, blockRows);
        const CPoint target(origin.x + p.x, origin.y + p.y);
        // Cells come row by row, so the first one below the table means that all later ones are
        // below it too. A block of columns comes column by column, and there the column is what
        // runs out.
        if (mode == kSelectColumns ? target.x >= m_nCols : target.y >= m_nRows)
            break;
        auto pCell = std::make_unique<COTTextComp>();
        pCell->Serialize(ar);
        // A cell beside the table must still be read to reach the next one. With 3 columns pasted
        // at column 2 of a 4-column table, the targets are columns 2, 3 and 4, and the third is
        // dropped from each row.
        if (target.x < m_nCols && target.y < m_nRows)
            landed.push_back({target.y * m_nCols + target.x, std::move(pCell)});
    }
    // Nothing is read from the stream beyond this point. An exception raised by the reading above
    // therefore leaves the table and the undo stack unchanged.
    CTelvaDoc* pDoc = pView != nullptr ? pView->GetDocument() : m_pDocument;
    if (pDoc == nullptr)
        return TRUE;
    auto* pRecord = MakeUndoRecord<CUndoTableEditPaste>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    pRecord->m_nSelMode = mode;
    pRecord->m_nCurCell = m_nCurCell;
    // The cells as they were go to the record; the table goes on with copies of them.
    EndCurrentCellEdit(pView);
    // The record receives the original cell objects, not the copies. All cells are kept, even
    // those the block does not touch, so that undo can exchange the full set index by index.
    for (int i = 0; i < GetCellCount(); ++i) {
        pRecord->m_cells.Add(m_cells[i]);
        m_cells[i] = GetCell(i)->Clone();
    }
    pDoc->GetUndoStack().Push(pRecord);
    for (auto& entry : landed) {
        // The old cell here is the clone made above, so deleting it does not touch the original
        // held by the record. The bounds are handed over before the layout width is updated.
        COTTextComp* pOld = GetCell(entry.target);
        entry.cell->m_rcBounds = pOld->m_rcBounds;
        entry.cell->UpdateLayoutWidth();
        m_cells[entry.target] = entry.cell.release();
        delete pOld;
    }
    RenumberCells();
    return TRUE;
}

void CTable::OnUpdateEditPaste(int /*nIgnored*/, CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CTextClipboardTransfer::IsFormatAvailable(CTextClipboardTransfer::TextObjectFormat()) ||
                   IsClipboardFormatAvailable(CF_TEXT) ||
                   CTextClipboardTransfer::IsFormatAvailable(CTextClipboardTransfer::TableObjectFormat()));
}

void CTable::UndoTablePaste(CObjectView* pView, CUndoTableEditPaste* pRecord)
{
    // The exchange goes index by index, so a record with a different number of cells is refused
    // and the table stays as it is.
    if (pRecord == nullptr || pRecord->m_cells.GetSize() != GetCellCount())
        return;
    // This is asked before the edit ends, since afterwards the table would no longer count as
    // being edited.
    const BOOL edited = pView != nullptr && IsEditedInView(pView);
    EndCurrentCellEdit(pView);
    // After the swap the record holds the cells that were in the table. The same call therefore
    // works in both directions, which is why RedoTablePaste simply repeats it.
    for (int i = 0; i < GetCellCount(); ++i)
        std::swap(m_cells[i], pRecord->m_cells[i]);
    RenumberCells();
    m_nSelMode = kSelectNone;
    if (GetCell(pRecord->m_nCurCell) != nullptr)
        m_nCurCell = pRecord->m_nCurCell;
    if (pView == nullptr)
        return;
    if (edited)
        GetCell(m_nCurCell)->BeginTextEdit(pView, FALSE);
    pView->InvalidateObject(this);
}

void CTable::RedoTablePaste(CObjectView* pView, CUndoTableEditPaste* pRecord)
{
    UndoTablePaste(pView, pRecord);
}

// ---- Clear ------------------------------------------------------------------------------------

std::vector<int> CTable::GetClearingOrder() const
{
    // The order matters: the n-th index here belongs to the n-th snapshot in the undo record.
    // RestoreCellTexts computes the list again from the recorded selection, so equal selections
    // must give equal lists.
    std::vector<int> cells;
    const int count = GetCellCount();
    switch (m_nSelMode) {
    case kSelectCells: {
        const CPoint a = GetCellPos(m_nSelAnchor);
        const CPoint e = GetCellPos(m_nSelEnd);
        // A block of cells runs from its last cell to its first: columns 1 to 2 of rows 0 to 1 in
        // a 4-column table give 6, 5, 2, 1. The other modes run forwards.
        for (int r = std::max(a.y, e.y); r >= std::min(a.y, e.y); --r)
            for (int c = std::max(a.x, e.x); c >= std::min(a.x, e.x); --c)
                cells.push_back(r * m_nCols + c);
        break;
    }
    case kSelectRows:
        for (int r = std::min(m_nSelAnchor, m_nSelEnd); r <= std::min<int>(std::max(m_nSelAnchor, m_nSelEnd), m_nRows - 1); ++r)
            for (int c = 0; c < m_nCols; ++c)
                cells.push_back(r * m_nCols + c);
        break;
    case kSelectColumns:
        for (int c = std::min(m_nSelAnchor, m_nSelEnd); c <= std::min<int>(std::max(m_nSelAnchor, m_nSelEnd), m_nCols - 1); ++c)
            for (int r = 0; r < m_nRows; ++r)
                cells.push_back(r * m_nCols + c);
        break;
    case kSelectAll:
        for (int i = 0; i < count; ++i)
            cells.push_back(i);
        break;
    default:
        break;
    }
    cells.erase(std::remove_if(cells.begin(), cells.end(), [count](int i) { return i < 0 || i >= count; }), cells.end());
    return cells;
}

namespace {

void TableRelayCell(COTTextComp& cell, CObjectView* pView)
{
    if (pView != nullptr)
        cell.ComposeAllLines(pView);
}

// The selected cells' texts move into the record's snapshots, leaving each cell empty.
void TableMoveSelectedTexts(CTable& table, CObjectView* pView, CUndoTableEditDelete& record)
{
    const std::vector<int> cells = table.GetClearingOrder();
    // The record is sized anew each time, so clearing again on redo refills the same record
    // instead of adding to it.
    record.ResetSnapshots(static_cast<int>(cells.size()));
    for (size_t i = 0; i < cells.size(); ++i) {
        COTTextComp* pCell = table.GetCell(cells[i]);
        pCell->MoveTextTo(record.GetSnapshot(static_cast<int>(i)));
        // The view is passed on only for a cell that has an editor attached. The lines are
        // composed after the text is gone, so the layout matches the empty cell.
        pCell->ClearText(pCell->m_pTEP != nullptr ? pView : nullptr);
        TableRelayCell(*pCell, pView);
    }
}

}  // namespace

void CTable::OnEditClear(CObjectView* pView)
{
    if (pView != nullptr)
        pView->InvalidateObject(this);
    RenumberCells();
    if (m_nSelMode == kSelectNone) {
        if (COTTextComp* pCell = GetCell(m_nCurCell)) {
            pCell->m_nCellIndex = m_nCurCell;
            pCell->OnEditClear(pView);
        }
        return;
    }
    CTelvaDoc* pDoc = pView != nullptr ? pView->GetDocument() : m_pDocument;
    if (pDoc != nullptr) {
        auto* pRecord =
            MakeUndoRecord<CUndoTableEditDelete>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
        // The selection is recorded before it collapses at the end of this method. Undo and redo
        // have no other way to tell which cells the snapshots belong to.
        pRecord->m_nSelMode = m_nSelMode;
        pRecord->m_nSelAnchor = m_nSelAnchor;
        pRecord->m_nSelEnd = m_nSelEnd;
        pDoc->GetUndoStack().Push(pRecord);
        TableMoveSelectedTexts(*this, pView, *pRecord);
    }
    m_nSelEnd = m_nSelAnchor;
    m_nSelMode = kSelectNone;
}

namespace {

// The cleared selection as the record keeps it, and the table's area to be repainted.
void TableTakeRecordedSelection(CTable& table, CObjectView* pView, const CUndoTableEditDelete& record)
{
    // GetClearingOrder reads these members of the table, so they must be in place before the
    // callers ask it for the cells.
    table.m_nSelMode = record.m_nSelMode;
    table.m_nSelAnchor = record.m_nSelAnchor;
    table.m_nSelEnd = record.m_nSelEnd;
    if (pView != nullptr)
        pView->InvalidateObject(&table);
}

}  // namespace

void CTable::RestoreCellTexts(CObjectView* pView, CUndoTableEditDelete* pRecord)
{
    if (pRecord == nullptr)
        return;
    TableTakeRecordedSelection(*this, pView, *pRecord);
    const std::vector<int> cells = GetClearingOrder();
    // Should the list and the snapshots differ in number, only the pairs that exist on both sides
    // are restored. The recorded selection stays set afterwards, unlike in ClearCellTexts.
    const int count = std::min<int>(static_cast<int>(cells.size()), pRecord->GetSnapshotCount());
    for (int i = 0; i < count; ++i) {
        COTTextComp* pCell = GetCell(cells[static_cast<size_t>(i)]);
        pCell->SetTextFrom(pRecord->GetSnapshot(i));
        TableRelayCell(*pCell, pView);
    }
}

void CTable::ClearCellTexts(CObjectView* pView, CUndoTableEditDelete* pRecord)
{
    if (pRecord == nullptr)
        return;
    TableTakeRecordedSelection(*this, pView, *pRecord);
    // Moves the texts back into the record rather than discarding them, so that the next undo
    // finds its snapshots filled again. Only then does the selection collapse, as the move depends
    // on it.
    TableMoveSelectedTexts(*this, pView, *pRecord);
    m_nSelEnd = m_nSelAnchor;
    m_nSelMode = kSelectNone;
}

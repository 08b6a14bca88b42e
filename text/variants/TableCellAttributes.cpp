// Vertical alignment and text insets over the selected cells of a table, with the undo and redo
// of an alignment change. The vertical alignment record keeps, for a table, the pairs (cell
// index, alignment before) one after another in its saved alignments.
#include <algorithm>
#include <functional>

#include "model/ObjectView.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"
#include "undo/UndoVerticalAlign.h"

// Visits the cells a table selection covers and, on top of that walk, reads and changes their
// vertical alignment and text insets. The selection mode, anchor, end and current cell are shared
// state that decides which cells a call reaches. Setters hand a lone current cell to its own
// method, or write the fields directly and then repaint through the view. For undo, the alignments
// are saved before the change as index and value pairs; undo and redo later follow those indices,
// not the selection of that moment.
void CTable::ForEachSelectedCell(const std::function<void(COTTextComp&)>& visit)
{
    const LONG count = GetCellCount();
    if (count == 0)
        return;
    const auto visitAt = [&](LONG col, LONG row) {
        // A position for which CellAt gives null is skipped, so callbacks can take a reference.
        if (COTTextComp* pCell = CellAt(col, row))
            visit(*pCell);
    };
    switch (m_nSelMode) {
    case kSelectNone:
        if (COTTextComp* pCell = GetCell(m_nCurCell))
            visit(*pCell);
        return;
    case kSelectCells: {
        // The anchor may lie on any side of the end, hence the min and max: anchor (2,3) and end
        // (0,1) cover columns 0 to 2 of rows 1 to 3.
        const CPoint a = GetCellPos(m_nSelAnchor);
        const CPoint e = GetCellPos(m_nSelEnd);
        for (LONG row = std::min(a.y, e.y); row <= std::max(a.y, e.y); ++row)
            for (LONG col = std::min(a.x, e.x); col <= std::max(a.x, e.x); ++col)
                visitAt(col, row);
        return;
    }
    // In this mode anchor and end are row numbers, not cell indices, and the loop needs anchor <=
    // end to visit anything.
    case kSelectRows:
        for (LONG row = m_nSelAnchor; row <= m_nSelEnd; ++row)
            for (LONG col = 0; col < m_nCols; ++col)
                visitAt(col, row);
        return;
    case kSelectColumns:
        for (LONG col = m_nSelAnchor; col <= m_nSelEnd; ++col)
            for (LONG row = 0; row < m_nRows; ++row)
                visitAt(col, row);
        return;
    // Any other mode means the whole table and also rewrites the stored range: with 6 cells,
    // anchor becomes 0 and end 5.
    default:
        m_nSelAnchor = 0;
        m_nSelEnd = count - 1;
        for (LONG i = 0; i < count; ++i)
            visit(*GetCell(i));
        return;
    }
}

// The walk has no early exit, so later cells are visited but ignored. The result is null when no
// cell is reached.
COTTextComp* CTable::GetReferenceCell()
{
    COTTextComp* pFirst = nullptr;
    ForEachSelectedCell([&](COTTextComp& cell) {
        if (pFirst == nullptr)
            pFirst = &cell;
    });
    return pFirst;
}

void CTable::RepaintCellChange(CObjectView* pView)
{
    if (!IsEditedInView(pView)) {
        pView->InvalidateObject(this);
        return;
    }
    RedrawInView(pView);
    RefreshEditedCell(pView);
}

void CTable::RefreshEditedCell(CObjectView* pView)
{
    // A null m_pTEP means the current cell has no open edit, so there is no caret to rebuild.
    COTTextComp* pCell = GetCell(m_nCurCell);
    if (pCell == nullptr || pCell->m_pTEP == nullptr)
        return;
    // The edited cell's off-screen picture shows it as it was: the next paint draws it anew.
    pCell->EndEditDC();
    pCell->RefreshCaretFormats();
    pCell->CreateTextCaret(pView);
    pCell->UpdateCaret(pView);
}

void CTable::SetVertAlign(CObjectView* pView, int nAlign)
{
    if (m_nSelMode == kSelectNone && IsEditedInView(pView)) {
        if (COTTextComp* pCell = GetCell(m_nCurCell))
            pCell->SetVertAlign(pView, nAlign);
        return;
    }
    ForEachSelectedCell([&](COTTextComp& cell) { cell.m_nVertAlign = static_cast<WORD>(nAlign); });
    RepaintCellChange(pView);
}

// Reports the first visited cell's alignment and whether the others match it: 1, 1, 2 gives
// alignment 1 and valid 0. With no cell, *pAlign stays untouched and valid is 1.
void CTable::GetVertAlign(short* pAlign, int* pValid, int nWhole)
{
    int valid = 1;
    COTTextComp* pRef = nullptr;
    const auto compare = [&](COTTextComp& cell) {
        if (pRef == nullptr)
            pRef = &cell;
        else if (cell.m_nVertAlign != pRef->m_nVertAlign)
            valid = 0;
    };
    if (nWhole) {
        m_nSelAnchor = 0;
        m_nSelEnd = GetCellCount() - 1;
        for (int i = 0; i < GetCellCount(); ++i)
            compare(*GetCell(i));
    } else {
        ForEachSelectedCell(compare);
    }
    if (pAlign != nullptr && pRef != nullptr)
        *pAlign = static_cast<short>(pRef->m_nVertAlign);
    if (pValid != nullptr)
        *pValid = valid;
}

void CTable::SaveVertAlign(CUndoAction* pAction)
{
    auto* pRecord = dynamic_cast<CUndoVerticalAlign*>(pAction);
    if (pRecord == nullptr)
        return;
    pRecord->m_savedAligns.RemoveAll();
    // Replay looks cells up by these indices, so they are renumbered before being stored.
    RenumberCells();
    ForEachSelectedCell([&](COTTextComp& cell) {
        pRecord->m_savedAligns.Add(static_cast<DWORD>(cell.m_nCellIndex));
        pRecord->m_savedAligns.Add(cell.m_nVertAlign);
    });
    // Counts pairs, not entries: cells 4 and 5 with alignments 0 and 1 are stored as 4, 0, 5, 1,
    // giving 2.
    pRecord->m_nSavedValue = static_cast<LONG>(pRecord->m_savedAligns.GetSize() / 2);
}

void CTable::ReplayVertAlign(CObjectView* pView, CUndoAction* pAction, BOOL bUndo)
{
    auto* pRecord = dynamic_cast<CUndoVerticalAlign*>(pAction);
    if (pRecord == nullptr)
        return;
    pView->InvalidateObject(this);
    // The k + 1 bound keeps an incomplete last pair from being read, and indices without a cell
    // are passed over. Redo gives every recorded cell the one new alignment.
    for (INT_PTR k = 0; k + 1 < pRecord->m_savedAligns.GetSize(); k += 2)
        if (COTTextComp* pCell = GetCell(static_cast<int>(pRecord->m_savedAligns[k])))
            pCell->m_nVertAlign = static_cast<WORD>(bUndo ? pRecord->m_savedAligns[k + 1] : pRecord->m_nNewAlign);
    RepaintCellChange(pView);
}

void CTable::UndoVertAlign(CObjectView* pView, CUndoAction* pRecord) { ReplayVertAlign(pView, pRecord, TRUE); }
void CTable::RedoVertAlign(CObjectView* pView, CUndoAction* pRecord) { ReplayVertAlign(pView, pRecord, FALSE); }

void CTable::SetTextInsets(CObjectView* pView, int left, int top, int right, int bottom)
{
    if (m_nSelMode == kSelectNone) {
        if (COTTextComp* pCell = GetCell(m_nCurCell))
            pCell->SetTextInsets(pView, left, top, right, bottom);
        return;
    }
    ForEachSelectedCell([&](COTTextComp& cell) { cell.m_rcInsets = RECT{left, top, right, bottom}; });
    RepaintCellChange(pView);
}

void CTable::GetTextInsets(CRect& insets)
{
    if (COTTextComp* pCell = GetReferenceCell())
        pCell->GetTextInsets(insets);
}

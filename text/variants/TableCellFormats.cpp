// Character and paragraph formats applied over a table's selected cells as one undoable step:
// the cells' state before the change goes into the record, which Undo and Redo exchange with the
// table's cells.
#include "core/ParagraphStyle.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"
#include "undo/UndoTableGenericFormat.h"

void CTable::SelectWholeTable()
{
    m_nSelMode = kSelectAll;
    m_nSelAnchor = 0;
    m_nSelEnd = GetCellCount() - 1;
}

int CTable::ApplyOverCells(CObjectView* pView, BOOL bWhole, const std::function<void(COTTextComp&, int)>& apply)
{
    if (GetCellCount() == 0)
        return 1;
    if (bWhole)
        SelectWholeTable();
    m_nCurCell = std::clamp<LONG>(m_nCurCell, 0, GetCellCount() - 1);
    CTelvaDoc* pDoc = pView != nullptr ? pView->GetDocument() : nullptr;
    if (pDoc != nullptr) {
        auto* pRecord =
            MakeUndoRecord<CUndoTableGenericFormat>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
        if (pRecord->m_objects.IsEmpty())
            pRecord->m_objects.AddTail(this);
        pRecord->m_nSelMode = m_nSelMode;
        pRecord->m_nCell = m_nCurCell;
        // The state before the change: copies of every cell, or of the current one alone.
        if (m_nSelMode != kSelectNone) {
            for (int i = 0; i < GetCellCount(); ++i)
                pRecord->m_cells.Add(GetCell(i)->Clone());
        } else {
            pRecord->m_cells.Add(GetCell(m_nCurCell)->Clone());
        }
        pRecord->m_owned.Copy(pRecord->m_cells);
        pDoc->GetUndoStack().Push(pRecord);
    }
    if (m_nSelMode == kSelectNone)
        apply(*GetCell(m_nCurCell), 0);
    else
        ForEachSelectedCell([&](COTTextComp& cell) { apply(cell, 1); });
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
    return 1;
}

int CTable::ApplyCharFormat(CObjectView* pView, CharFormat* pFormat, int nWhole)
{
    return ApplyOverCells(pView, nWhole, [&](COTTextComp& cell, int nFlag) { cell.ApplyBlockCharFormat(pView, pFormat, nFlag); });
}

int CTable::ApplyParaFormat(CObjectView* pView, ParaFormat* pFormat, int nWhole)
{
    return ApplyOverCells(pView, nWhole, [&](COTTextComp& cell, int nFlag) { cell.ApplyBlockParaFormat(pView, pFormat, nFlag); });
}

int CTable::ApplyStyleRange(CObjectView* pView, const ParagraphStyle& style, int nWhole)
{
    ParagraphStyle applied = style;
    return ApplyOverCells(pView, nWhole,
                          [&](COTTextComp& cell, int nFlag) { cell.ApplyBlockParaFormat2(pView, &applied, nFlag); });
}

// ---- The view's format commands -----------------------------------------------------------------

BOOL CTable::IsFormattingSelectedCells() const
{
    return CCurrentTool::Get() == CCurrentTool::kEditTextTool;
}

void CTable::RepaintFormattedCells(CObjectView* pView)
{
    if (pView == nullptr)
        return;
    if (!IsFormattingSelectedCells()) {
        pView->InvalidateObject(this);
        return;
    }
    RedrawInView(pView);
    RefreshEditedCell(pView);
    // The repaint drew the cells plain: the selection is highlighted again over them.
    ShowSelection(pView);
    UpdateTextUI();
}

void CTable::SetCharFormat(CObjectView* pView, CharFormat* pFormat)
{
    if (pFormat == nullptr)
        return;
    ApplyCharFormat(pView, pFormat, !IsFormattingSelectedCells());
    RepaintFormattedCells(pView);
}

void CTable::SetParaFormat(CObjectView* pView, ParaFormat* pFormat)
{
    if (pFormat == nullptr)
        return;
    ApplyParaFormat(pView, pFormat, !IsFormattingSelectedCells());
    RepaintFormattedCells(pView);
}

void CTable::ApplyParagraphStyle(CObjectView* pView, ParagraphStyle* pStyle)
{
    if (pStyle == nullptr)
        return;
    ApplyStyleRange(pView, *pStyle, !IsFormattingSelectedCells());
    RepaintFormattedCells(pView);
}

void CTable::SwapCellWithRecord(CObjectView* pView, LONG nIndex, CUndoTableGenericFormat& record, INT_PTR nSlot)
{
    auto* pOut = static_cast<COTTextComp*>(m_cells[nIndex]);
    auto* pIn = static_cast<COTTextComp*>(record.m_cells[nSlot]);
    const BOOL bEditing = pOut->m_pTEP != nullptr;
    if (bEditing)
        pOut->EndEdit(pView);
    m_cells[nIndex] = pIn;
    record.m_cells[nSlot] = pOut;
    if (bEditing)
        pIn->BeginTextEdit(pView, 0);
}

void CTable::ExchangeFormatCells(CObjectView* pView, CUndoTableGenericFormat* pRecord)
{
    pView->InvalidateTrackerRect(m_rcBounds);
    const LONG count = GetCellCount();
    if (pRecord->m_nSelMode != kSelectNone) {
        // The record holds a whole table's cells; another change in between leaves it alone.
        if (pRecord->m_cells.GetSize() != count)
            return;
        for (LONG i = 0; i < count; ++i)
            SwapCellWithRecord(pView, i, *pRecord, i);
    } else {
        if (pRecord->m_cells.GetSize() != 1 || pRecord->m_nCell < 0 || pRecord->m_nCell >= count)
            return;
        // The cell of the change, wherever the caret is now: the current cell and the selection
        // stay as they are.
        SwapCellWithRecord(pView, pRecord->m_nCell, *pRecord, 0);
    }
    pRecord->m_owned.Copy(pRecord->m_cells);
    RenumberCells();
    pView->InvalidateTrackerRect(m_rcBounds);
    pView->InvalidateObject(this);
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
}

// The Table menu: the row, column and selection commands work on the one selected table while
// its cells are edited; the table does the work and records its undo step, and decides from its
// own cell selection which of them make sense. Format Table... also takes a table selected as a
// whole.
#include "commands/TelvaView.h"

#include "core/TableFormatInfo.h"
#include "dialogs/TableFmt.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "text/variants/Table.h"

CTable* CTelvaView::GetEditedTable()
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr || !pObj->IsTable())
        return nullptr;
    auto* pTable = static_cast<CTable*>(pObj);
    return pTable->IsEditedInView(this) ? pTable : nullptr;
}

void CTelvaView::RunTableCommand(void (CTable::*command)(CObjectView*))
{
    CTable* pTable = GetEditedTable();
    if (pTable == nullptr)
        return;
    (pTable->*command)(this);
    CTelvaDoc* pDoc = GetDocument();
    pDoc->UpdateAllViews(this, ViewUpdateHint::kObject, pTable);
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::UpdateTableCommand(CCmdUI* pCmdUI, BOOL (CTable::*allowed)() const)
{
    CTable* pTable = GetEditedTable();
    pCmdUI->Enable(pTable != nullptr && (pTable->*allowed)());
}

void CTelvaView::OnTableInsertRowsAbove() { RunTableCommand(&CTable::InsertRowsAbove); }
void CTelvaView::OnTableInsertRowsBelow() { RunTableCommand(&CTable::InsertRowsBelow); }
void CTelvaView::OnTableInsertColumnsLeft() { RunTableCommand(&CTable::InsertColumnsLeft); }
void CTelvaView::OnTableInsertColumnsRight() { RunTableCommand(&CTable::InsertColumnsRight); }
void CTelvaView::OnTableDeleteRows() { RunTableCommand(&CTable::DeleteRows); }
void CTelvaView::OnTableDeleteColumns() { RunTableCommand(&CTable::DeleteColumns); }
void CTelvaView::OnUpdateTableInsertRows(CCmdUI* pCmdUI) { UpdateTableCommand(pCmdUI, &CTable::CanInsertRows); }
void CTelvaView::OnUpdateTableInsertColumns(CCmdUI* pCmdUI) { UpdateTableCommand(pCmdUI, &CTable::CanInsertColumns); }
void CTelvaView::OnUpdateTableDeleteRows(CCmdUI* pCmdUI) { UpdateTableCommand(pCmdUI, &CTable::CanDeleteRows); }
void CTelvaView::OnUpdateTableDeleteColumns(CCmdUI* pCmdUI) { UpdateTableCommand(pCmdUI, &CTable::CanDeleteColumns); }

// ---- Select Row, Select Column, Select Table --------------------------------------------------

void CTelvaView::RunTableSelection(void (CTable::*select)(CObjectView*))
{
    if (CTable* pTable = GetEditedTable())
        (pTable->*select)(this);
}

void CTelvaView::UpdateTableSelection(CCmdUI* pCmdUI, void (CTable::*update)(CCmdUI*))
{
    if (CTable* pTable = GetEditedTable())
        (pTable->*update)(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

void CTelvaView::OnTableSelectRow() { RunTableSelection(&CTable::SelectRow); }
void CTelvaView::OnTableSelectColumn() { RunTableSelection(&CTable::SelectColumn); }
void CTelvaView::OnTableSelectTable() { RunTableSelection(&CTable::SelectTable); }
void CTelvaView::OnUpdateTableSelectRow(CCmdUI* pCmdUI) { UpdateTableSelection(pCmdUI, &CTable::OnUpdateSelectRow); }
void CTelvaView::OnUpdateTableSelectColumn(CCmdUI* pCmdUI) { UpdateTableSelection(pCmdUI, &CTable::OnUpdateSelectColumn); }
void CTelvaView::OnUpdateTableSelectTable(CCmdUI* pCmdUI) { UpdateTableSelection(pCmdUI, &CTable::OnUpdateSelectTable); }

// ---- Format Table... ------------------------------------------------------------------------

CTable* CTelvaView::GetFormattableTable()
{
    CTelvaObj* pObj = GetSingleSelected();
    // Only a table has a cell selection, so a table selected as a whole or edited answers alike.
    if (pObj == nullptr || !pObj->IsTable())
        return nullptr;
    return static_cast<CTable*>(pObj);
}

void CTelvaView::OnTableFormatTable()
{
    CTable* pTable = GetFormattableTable();
    if (pTable == nullptr)
        return;
    SetQuickTextUpdate(FALSE);
    CTableFmt dialog(this);
    pTable->GetFormat(this, dialog.m_info);
    dialog.LoadSettings();
    if (dialog.DoModal() != IDOK)
        return;
    InvalidateObject(pTable);
    dialog.SaveSettings();
    pTable->SetFormat(this, dialog.m_info);
    GetDocument()->UpdateAllViews(this, ViewUpdateHint::kObject, pTable);
}

void CTelvaView::OnUpdateTableFormatTable(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetFormattableTable() != nullptr);
}

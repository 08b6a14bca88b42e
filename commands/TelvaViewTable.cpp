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

void CTelvaView::OnTableSelectRow()
{
    if (CTable* pTable = GetEditedTable())
        pTable->SelectRow(this);
}

void CTelvaView::OnTableSelectColumn()
{
    if (CTable* pTable = GetEditedTable())
        pTable->SelectColumn(this);
}

void CTelvaView::OnTableSelectTable()
{
    if (CTable* pTable = GetEditedTable())
        pTable->SelectTable(this);
}

void CTelvaView::OnUpdateTableSelectRow(CCmdUI* pCmdUI)
{
    if (CTable* pTable = GetEditedTable())
        pTable->OnUpdateSelectRow(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

void CTelvaView::OnUpdateTableSelectColumn(CCmdUI* pCmdUI)
{
    if (CTable* pTable = GetEditedTable())
        pTable->OnUpdateSelectColumn(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

void CTelvaView::OnUpdateTableSelectTable(CCmdUI* pCmdUI)
{
    if (CTable* pTable = GetEditedTable())
        pTable->OnUpdateSelectTable(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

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

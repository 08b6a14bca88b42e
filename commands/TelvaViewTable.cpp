// The Table menu's row and column commands: they work on the one selected table while its cells
// are edited; the table does the work and records its undo step, and decides from its own cell
// selection which of them make sense.
#include "commands/TelvaView.h"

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

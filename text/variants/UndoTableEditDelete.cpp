/*
 * Moves cell texts between a table and this record. Both directions select the recorded object
 * first and act only if it is a CTable; undo hands the snapshots over, and redo lets
 * ClearCellTexts work with the record again.
 */
#include "text/variants/UndoTableEditDelete.h"

#include "model/UndoLiveObjects.h"
#include "text/variants/Table.h"

CUndoTableEditDelete::CUndoTableEditDelete(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoTableEditDelete::~CUndoTableEditDelete()
{
    DeleteSnapshots();
}

void CUndoTableEditDelete::DeleteSnapshots()
{
    for (auto& pSnapshot : m_snapshots)
        pSnapshot->DeleteRecords();
    m_snapshots.clear();
}

void CUndoTableEditDelete::ResetSnapshots(int nCount)
{
    DeleteSnapshots();
    for (int i = 0; i < nCount; ++i)
        m_snapshots.push_back(std::make_unique<CTextSnapshot>());
}

void CUndoTableEditDelete::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (auto* pTable = dynamic_cast<CTable*>(CUndoLiveObjects::SelectFirst(*this, pDoc, pView)))
        pTable->RestoreCellTexts(pView, this);
    // The texts went back into the cells, which own their records now.
    for (auto& pSnapshot : m_snapshots) {
        // Emptying the arrays without DeleteRecords leaves the records alive for the cells;
        // otherwise a later DeleteSnapshots would free them a second time.
        pSnapshot->text.Empty();
        pSnapshot->runs.RemoveAll();
        pSnapshot->paragraphs.RemoveAll();
    }
}

void CUndoTableEditDelete::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (auto* pTable = dynamic_cast<CTable*>(CUndoLiveObjects::SelectFirst(*this, pDoc, pView)))
        pTable->ClearCellTexts(pView, this);
}

/*
 * Selects the record's first object and lets it restore or reapply the format from the record,
 * doing nothing when no object is found.
 */
#include "undo/UndoTableFormat.h"

#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "undo/TableStructureSteps.h"

CUndoTableFormat::CUndoTableFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoTableFormat::~CUndoTableFormat() = default;

void CUndoTableFormat::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (CTelvaObj* pObj = CUndoLiveObjects::SelectFirst(*this, pDoc, pView))
        pObj->UndoTableFormat(pView, this);
}

void CUndoTableFormat::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    // Redo goes through the table interface, so an object that lacks it is left unchanged.
    auto* pTable = dynamic_cast<CTableStructureSteps*>(CUndoLiveObjects::SelectFirst(*this, pDoc, pView));
    if (pTable != nullptr)
        pTable->RedoFormat(pView, this);
}

// Builds an undo record the way the document's own operations record: stamped with the current
// page position, the given tool and the view's selection.
#pragma once

#include "model/TelvaDoc.h"
#include "model/ObjectView.h"

template <typename Record>
Record* MakeUndoRecord(const CTelvaDoc& doc, CObjectView* pView, int nTool)
{
    int nPage = 0;
    int bMaster = 0;
    doc.GetCurrentPagePos(nPage, bMaster);
    // The record copies the list it is given.
    CObList* pSelection = pView ? const_cast<CObList*>(&pView->GetSelection()) : nullptr;
    return new Record(Record::kAction, nPage, bMaster, nTool, pSelection);
}

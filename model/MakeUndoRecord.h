// Builds an undo record the way the document's own operations record: stamped with the current
// page position, the given tool and the view's selection.
#pragma once

#include "model/TelvaDoc.h"
#include "model/ViewServices.h"

template <typename Record>
Record* MakeUndoRecord(const CTelvaDoc& doc, CTelvaView* pView, int nTool)
{
    int nPage = 0;
    int bMaster = 0;
    doc.GetCurrentPagePos(nPage, bMaster);
    return new Record(Record::kAction, nPage, bMaster, nTool, pView ? &CViewServices::Get().GetSelection(pView) : nullptr);
}

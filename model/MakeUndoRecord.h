// Makes an undo record the way every command records: the action code of its class, stamped
// with the document's current page position, the given tool and the objects it concerns (the
// caller's selection, or none).
#pragma once

#include "model/TelvaDoc.h"

template <typename Record>
Record* MakeUndoRecord(const CTelvaDoc& doc, int nTool, CObList* pObjects)
{
    int nPage = 0;
    int bMaster = 0;
    doc.GetCurrentPagePos(nPage, bMaster);
    return new Record(Record::kAction, nPage, bMaster, nTool, pObjects);
}

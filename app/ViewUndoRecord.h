// The undo records of the view's commands are made alike: the action code of their class, the
// document's current page position, the current tool and the objects they concern.
#pragma once

#include "app/TelvaView.h"
#include "model/TelvaDoc.h"

template <typename Record>
Record* NewViewUndoRecord(CTelvaView* pView, CObList* pObjects)
{
    int nPage = 0;
    int bMaster = 0;
    pView->GetDocument()->GetCurrentPagePos(nPage, bMaster);
    return new Record(Record::kAction, nPage, bMaster, CTelvaView::GetCurrentTool(), pObjects);
}

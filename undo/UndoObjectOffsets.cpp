/*
 * Shifts each object by its own offset and negates that offset for the next call, then takes the
 * stored selection rectangle and the rotation centre from the moved selection.
 */
#include "undo/UndoObjectOffsets.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoAction.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

void CUndoObjectOffsets::Exchange(CUndoAction& record, CTelvaDoc* pDoc, CObjectView* pView,
                                  CArray<CPoint, CPoint>& offsets)
{
    CObList live;
    CUndoLiveObjects::Open(record, pDoc, pView, live);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    INT_PTR i = 0;
    // Walks the record's list, not the live one, because offsets are paired with it by position. A
    // skipped object still advances i, so with the second of three gone, the third still gets
    // offsets[2].
    for (POSITION pos = record.m_objects.GetHeadPosition(); pos && i < offsets.GetSize(); ++i) {
        CObject* pObj = record.m_objects.GetNext(pos);
        if (!live.Find(pObj))
            continue;
        const CPoint offset = offsets[i];
        static_cast<CTelvaObj*>(pObj)->Offset(offset.x, offset.y);
        offsets[i] = CPoint(-offset.x, -offset.y);
    }
    const CRect handles = pView->GetSelectionRect();
    pView->SetStoredSelectionRect(handles);
    pView->SetRotationCentre(handles.CenterPoint());
    pView->InvalidateTrackerRect(handles);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}

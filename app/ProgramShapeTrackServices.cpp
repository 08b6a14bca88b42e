/*
 * Connects shape dragging to the view, mostly by direct forwarding. The view pointer is used
 * untested, so it must not be null. The two handle methods work on the selection and act only when
 * exactly one object is selected.
 */
#include "app/ProgramShapeTrackServices.h"

#include "app/TelvaView.h"
#include "model/TelvaObj.h"
#include "platform/ui/WindowApi.h"

namespace {

CProgramShapeTrackServices s_shapeTrackServices;
const bool s_shapeTrackServicesRegistered = (CShapeTrackServices::Register(&s_shapeTrackServices), true);

}  // namespace

CPoint& CProgramShapeTrackServices::GetDragAnchor(CTelvaView* pView) { return pView->m_ptDragAnchor; }

void CProgramShapeTrackServices::SetCreateTrackDC(CTelvaView* pView, int nMode) { pView->SetCreateTrackDC(nMode); }

void CProgramShapeTrackServices::ClientToDoc(CTelvaView* pView, CPoint& point) { pView->ClientToDoc(point); }

BOOL CProgramShapeTrackServices::IsInPasteboard(CTelvaView* pView, int x, int y)
{
    return pView->IsInPasteboard(x, y);
}

BOOL CProgramShapeTrackServices::IsRectInPasteboard(CTelvaView* pView, const CRect& rect)
{
    // The edges are passed in the order given; the rectangle is not normalised here.
    return pView->IsRectInPasteboard(rect.left, rect.top, rect.right, rect.bottom);
}

int CProgramShapeTrackServices::HitTestSelectionHandle(CTelvaView* pView, const CPoint& point)
{
    // Handles are tested for a single object, so none or several give 0. This also keeps GetHead()
    // from being called on an empty list.
    if (pView->m_selection.GetCount() != 1)
        return 0;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(pView->m_selection.GetHead());
    return pObj->HitTest(point.x, point.y, pView, TRUE, nullptr);
}

void CProgramShapeTrackServices::ShowHandleCursor(CTelvaView* pView, int nHandle)
{
    if (pView->m_selection.GetCount() != 1)
        return;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(pView->m_selection.GetHead());
    // An object with no cursor for this handle leaves the current cursor as it is.
    if (HCURSOR cursor = pObj->GetHandleCursor(nHandle, pView))
        ::SetCursor(cursor);
}

/*
 * Keeps a new object on the page only if its creating drag isn't cancelled; the hidden handles
 * double as the sign that creating is still under way.
 */
#include "app/tools/ShapeCreationDrag.h"

#include "app/tools/ShapeCreation.h"
#include "commands/TelvaView.h"

CShapeCreationDrag::CShapeCreationDrag(const CTelvaView* pView, CTelvaObj* pNewObject, int nHandle,
                                       const CPoint& docPt)
    : CToolInteraction(pView), m_pNewObject(pNewObject)
{
    SetHandlesHidden(TRUE);
    SetDragHandle(nHandle);
    SetDragAnchor(docPt);
}

void CShapeCreationDrag::Cancel(CTelvaView* pView)
{
    if (pView->GetTrackMode() != 0)
        pView->SetCreateTrackDC(0);
    // Looked up before the pointer is cleared and the handles shown, since either makes
    // GetStillCreated return null and the object would stay.
    if (CTelvaObj* pObj = GetStillCreated(pView))
        CShapeCreation::Discard(pView, pObj);
    m_pNewObject = nullptr;
    SetHandlesHidden(FALSE);
}

CTelvaObj* CShapeCreationDrag::GetStillCreated(const CTelvaView* pView) const
{
    // Compared as a pointer only: an object taken away may be gone already.
    return m_pNewObject && AreHandlesHidden() && pView->GetSelection().Find(m_pNewObject) ? m_pNewObject : nullptr;
}

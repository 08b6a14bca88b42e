#include "model/TelvaItem.h"

#include "model/TelvaDoc.h"
#include "model/TelvaOleObj.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "platform/win/Arithmetic.h"

IMPLEMENT_SERIAL(CTelvaItem, COleClientItem, 1)

CTelvaItem::CTelvaItem(CTelvaDoc* pContainer, CTelvaOleObj* pDrawObject)
    : COleClientItem(pContainer), m_pDrawObject(pDrawObject)
{
}

CTelvaItem::~CTelvaItem()
{
    if (m_pDrawObject)
        m_pDrawObject->m_pItem = nullptr;
}

void CTelvaItem::Serialize(CArchive& ar)
{
    COleClientItem::Serialize(ar);
}

CTelvaDoc* CTelvaItem::GetContainer() const
{
    return m_pDocument && m_pDocument->IsKindOf(RUNTIME_CLASS(CTelvaDoc)) ? static_cast<CTelvaDoc*>(m_pDocument)
                                                                         : nullptr;
}

CObjectView* CTelvaItem::GetItemView() const
{
    return CTelvaDoc::GetActiveView();
}

void CTelvaItem::RedrawObject()
{
    if (m_pDrawObject)
        m_pDrawObject->Invalidate();
}

void CTelvaItem::OnChange(OLE_NOTIFICATION nCode, DWORD dwParam)
{
    COleClientItem::OnChange(nCode, dwParam);
    switch (nCode) {
    case OLE_CHANGED:
        UpdateExtent();
        RedrawObject();
        break;
    case OLE_CHANGED_STATE:
    case OLE_CHANGED_ASPECT:
        RedrawObject();
        break;
    default:
        break;
    }
}

void CTelvaItem::OnGetItemPosition(CRect& position)
{
    if (!m_pDrawObject)
        return;
    if (m_pDrawObject->m_rcBounds.IsRectEmpty())
        UpdateExtent();
    position = m_pDrawObject->m_rcBounds;
    if (CObjectView* pView = GetItemView())
        pView->DocToClientRect(position);
}

BOOL CTelvaItem::OnChangeItemPosition(const CRect& position)
{
    CObjectView* pView = GetItemView();
    if (!m_pDrawObject || !pView)
        return FALSE;
    CRect bounds = position;
    pView->ClientToDocRect(bounds);
    if (bounds != m_pDrawObject->m_rcBounds) {
        RedrawObject();
        m_pDrawObject->m_rcBounds = bounds;
        CSize extent(0, 0);
        if (GetExtent(&extent, GetDrawAspect()))
            m_pDrawObject->m_sizeExtent = extent;
        RedrawObject();
        if (CTelvaDoc* pDoc = GetContainer())
            pDoc->SetModifiedFlag(TRUE);
    }
    return TRUE;
}

BOOL CTelvaItem::UpdateExtent()
{
    CSize extent(0, 0);
    if (!m_pDrawObject || !GetExtent(&extent, GetDrawAspect()))
        return FALSE;
    CSize& stored = m_pDrawObject->m_sizeExtent;
    if (extent == stored)
        return FALSE;
    CTelvaDoc* pDoc = GetContainer();
    if (pDoc)
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, this);
    CRect& bounds = m_pDrawObject->m_rcBounds;
    if (stored.cx == 0 && stored.cy == 0) {
        // HIMETRIC to twips: 1440 / 2540.
        bounds.right = bounds.left + MulDiv(extent.cx, 144, 254);
        bounds.bottom = bounds.top + MulDiv(extent.cy, 144, 254);
    } else if (!IsInPlaceActive() && stored.cx != 0 && stored.cy != 0) {
        bounds.right = bounds.left + MulDiv(bounds.Width(), extent.cx, stored.cx);
        bounds.bottom = bounds.top + MulDiv(bounds.Height(), extent.cy, stored.cy);
    }
    stored = extent;
    if (pDoc)
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, this);
    return TRUE;
}

BOOL CTelvaItem::ResetExtent()
{
    if (!m_pDrawObject)
        return FALSE;
    RedrawObject();
    m_pDrawObject->m_sizeExtent = CSize(0, 0);
    return UpdateExtent();
}

void CTelvaItem::SetItemPosition(const CRect& bounds)
{
    if (!m_pDrawObject)
        return;
    RedrawObject();
    m_pDrawObject->m_rcBounds = bounds;
    RedrawObject();
    // No item is ever in place active here, so there is no in-place window to move.
}

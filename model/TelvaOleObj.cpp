/*
 * Places an OLE item among the drawing objects: drawing, saving, copying and activation go through
 * to m_pItem, which this object owns and deletes. The link runs both ways, since the item's
 * m_pDrawObject points back here, so loading and copying have to keep both ends in step. m_pItem
 * may be null; normal drawing and editing then do nothing, and a copy carries just the bounds,
 * document and extent.
 */
#include "model/TelvaOleObj.h"

#include "model/TelvaDoc.h"
#include "model/TelvaItem.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/Archive.h"
#include "platform/ui/WaitCursor.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/WindowApi.h"

// Loading builds the object with the default constructor and then calls Serialize, so that
// constructor must leave m_pItem null or valid.
IMPLEMENT_SERIAL(CTelvaOleObj, CTelvaObj, 1)

namespace {

constexpr UINT kOleObjectMenu = 105;
constexpr int kWireframeView = 1;

}  // namespace

CTelvaOleObj::CTelvaOleObj() : m_pItem(nullptr), m_sizeExtent(0, 0) {}

CTelvaOleObj::CTelvaOleObj(const CRect& bounds) : CTelvaObj(bounds), m_pItem(nullptr), m_sizeExtent(0, 0) {}

CTelvaOleObj::~CTelvaOleObj()
{
    delete m_pItem;
}

void CTelvaOleObj::Serialize(CArchive& ar)
{
    CTelvaObj::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(m_sizeExtent.cx) << static_cast<LONG>(m_sizeExtent.cy);
        ar << static_cast<CObject*>(m_pItem);
        return;
    }
    LONG cx = 0;
    LONG cy = 0;
    ar >> cx >> cy;
    m_sizeExtent = CSize(cx, cy);
    // Gives null where a null item was stored, and throws if the stored class is not a CTelvaItem.
    CObject* pItem = ar.ReadObject(RUNTIME_CLASS(CTelvaItem));
    CTelvaItem* pRead = static_cast<CTelvaItem*>(pItem);
    // Every item has one drawing object: a second reference to it is a damaged file.
    if (pRead && pRead->m_pDrawObject && pRead->m_pDrawObject != this)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    // The old item goes after the check above, so a refused file leaves this object still holding
    // it.
    delete m_pItem;
    m_pItem = pRead;
    if (m_pItem)
        m_pItem->m_pDrawObject = this;
}

void CTelvaOleObj::Draw(CDC* pDC, CObjectView* pView)
{
    // Tested before the item, so an object without one still shows in wireframe.
    if (pView && pView->GetViewMode() == kWireframeView) {
        DrawWireframe(pDC, pView);
        return;
    }
    if (!m_pItem)
        return;
    m_pItem->Draw(pDC, &m_rcBounds, m_pItem->GetDrawAspect());
    if (!pDC->IsPrinting() && pView)
        DrawItemTracker(pDC, pView);
}

// The border round the object, in device pixels: dotted for a link, solid for the rest; hatched
// inside while the object's file is open in another program.
void CTelvaOleObj::DrawItemTracker(CDC* pDC, CObjectView* pView)
{
    CRect rect = m_rcBounds;
    // Converted while pDC still has the view's mapping, which the next lines reset to plain
    // pixels.
    pView->DocToDeviceRect(pDC, rect);
    const int saved = pDC->SaveDC();
    pDC->SetMapMode(MM_TEXT);
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
    CPen pen(m_pItem->GetType() == OT_LINK ? PS_DOT : PS_SOLID, 0, RGB(0, 0, 0));
    pDC->SelectObject(&pen);
    CBrush hatch;
    const UINT state = m_pItem->GetItemState();
    // If the brush cannot be created, the else branch draws the border alone.
    if ((state == COleClientItem::openState || state == COleClientItem::activeUIState) &&
        hatch.CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 0))) {
        pDC->SetBkMode(TRANSPARENT);
        pDC->SelectObject(&hatch);
    } else {
        // Keeps Rectangle from filling over the item already drawn.
        pDC->SelectStockObject(NULL_BRUSH);
    }
    pDC->Rectangle(&rect);
    // Also takes the pen and hatch out of the DC before their destructors delete them.
    pDC->RestoreDC(saved);
}

void CTelvaOleObj::MoveTo(const CRect& position, CObjectView* pView)
{
    if (position == m_rcBounds)
        return;
    CTelvaObj::MoveTo(position, pView);
    // No item is in-place active here, so there is no in-place window to move with it.
}

void CTelvaOleObj::Offset(int dx, int dy)
{
    if (dx != 0 || dy != 0)
        m_rcBounds.OffsetRect(dx, dy);
}

BOOL CTelvaOleObj::Intersects(const CRect& rect, CObjectView* /*pView*/, int /*nFlag*/)
{
    // IntersectRect needs ordered corners. A rect dragged from (400,400) back to (200,200) becomes
    // (200,200)-(400,400) and meets bounds (100,100)-(300,300) in (200,200)-(300,300), so the
    // answer is TRUE. Rectangles that merely share an edge give FALSE.
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    CRect other = rect;
    other.NormalizeRect();
    CRect common;
    return common.IntersectRect(&bounds, &other);
}

BOOL CTelvaOleObj::HitTestShape(const CRect& /*rect*/, CObjectView* /*pView*/, int /*nFlag*/)
{
    return FALSE;
}

CTelvaOleObj* CTelvaOleObj::MakeCopy()
{
    CTelvaOleObj* pCopy = new CTelvaOleObj(m_rcBounds);
    pCopy->m_pDocument = m_pDocument;
    pCopy->m_sizeExtent = m_sizeExtent;
    if (!m_pItem)
        return pCopy;
    // Declared outside the try so the handler can reach it; it is still null if the item's
    // constructor throws.
    CTelvaItem* pItem = nullptr;
    try {
        pItem = new CTelvaItem(m_pDocument, pCopy);
        if (!pItem->CreateCloneFrom(m_pItem))
            AfxThrowMemoryException();
        pCopy->m_pItem = pItem;
    } catch (...) {
        if (pItem) {
            // Unlinks the item from the copy first, as both are about to be deleted.
            pItem->m_pDrawObject = nullptr;
            delete pItem;
        }
        pCopy->m_pItem = nullptr;
        delete pCopy;
        throw;
    }
    return pCopy;
}

CTelvaObj* CTelvaOleObj::Clone()
{
    return MakeCopy();
}

CTelvaObj* CTelvaOleObj::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaOleObj* pCopy = MakeCopy();
    if (pDoc)
        pDoc->Add(pCopy);
    return pCopy;
}

void CTelvaOleObj::OnEditProperties(CObjectView* pView)
{
    if (!m_pItem)
        return;
    CWaitCursor wait;
    // Ctrl asks for the object in a window of its own; the desktop's program always gives one.
    const BOOL bCtrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    m_pItem->DoVerb(bCtrl ? CTelvaItem::kVerbOpen : CTelvaItem::kVerbPrimary, pView);
}

void CTelvaOleObj::OnContextMenu(CObjectView* pView, CPoint point)
{
    ShowContextMenu(kOleObjectMenu, pView, point);
}

#include "app/TelvaView.h"

#include <cstdlib>

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/win/Arithmetic.h"

IMPLEMENT_DYNCREATE(CTelvaView, CObject)

int CTelvaView::s_nCurrentTool = 0;
CTelvaView* CTelvaView::s_pActiveView = nullptr;

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kMeasureResolution = 300;

}  // namespace

CTelvaView::CTelvaView()
    : m_selection(10),
      m_rcSelection(0, 0, 0, 0),
      m_rcLocked(0, 0, 0, 0),
      m_rcTrack(0, 0, 0, 0),
      m_bActive(FALSE),
      m_bHandlesHidden(FALSE),
      m_bScrollingWhileEditing(FALSE),
      m_bGuideDrag(FALSE),
      m_nDragMode(0),
      m_ptDragAnchor(0, 0),
      m_nViewMode(0),
      m_nSelectionKind(1),
      m_nTrackMode(0),
      m_pTrackDC(nullptr),
      m_nZoomNum(1),
      m_nZoomDen(1),
      m_nZoomIndex(9),
      m_nMeasureMode(0),
      m_sizeClient(800, 600),
      m_ptScroll(0, 0),
      m_sizeTotal(0, 0),
      m_bCenter(TRUE),
      m_nGridSize(80),
      m_bSnapToGrid(FALSE),
      m_bCaptured(FALSE),
      m_nCursorResource(0),
      m_bInvalidAll(FALSE),
      m_pDocument(nullptr)
{
    m_penSolidBlue.CreatePen(PS_SOLID, 0, RGB(0, 0, 255));
}

CTelvaView::~CTelvaView()
{
    delete m_pTrackDC;
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    if (s_pActiveView == this)
        s_pActiveView = nullptr;
    FreeInvalidRects();
}

// ---- Mapping ------------------------------------------------------------------------------

void CTelvaView::OnPrepareDC(CDC* pDC)
{
    pDC->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkColor(GetSysColor(COLOR_WINDOW));
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(kTwipsPerInch, kTwipsPerInch);
    if (m_nMeasureMode != 0) {
        pDC->SetViewportExt(kMeasureResolution, kMeasureResolution);
    } else {
        pDC->SetViewportExt(MulDiv(pDC->GetDeviceCaps(LOGPIXELSX), m_nZoomNum, m_nZoomDen),
                            MulDiv(pDC->GetDeviceCaps(LOGPIXELSY), m_nZoomNum, m_nZoomDen));
    }
    CPoint offset(-m_ptScroll.x, -m_ptScroll.y);
    if (m_bCenter && m_sizeTotal.cx < m_sizeClient.cx)
        offset.x = (m_sizeClient.cx - m_sizeTotal.cx) / 2;
    if (m_bCenter && m_sizeTotal.cy < m_sizeClient.cy)
        offset.y = (m_sizeClient.cy - m_sizeTotal.cy) / 2;
    pDC->SetViewportOrg(offset);
    const CPoint origin = m_pDocument ? m_pDocument->GetStoredPageOrigin() : CPoint(0, 0);
    pDC->SetWindowOrg(-origin.x, -origin.y);
}

CDC* CTelvaView::CreateClientDC()
{
    CDC* pDC = new CDC;
    pDC->CreateCompatibleDC(nullptr);
    return pDC;
}

CTelvaView::Mapping CTelvaView::ReadMapping(CDC* pDC)
{
    return Mapping{pDC->GetWindowOrg(), pDC->GetViewportOrg(), pDC->GetWindowExt(), pDC->GetViewportExt()};
}

CTelvaView::Mapping CTelvaView::GetClientMapping()
{
    CDC* pDC = CreateClientDC();
    OnPrepareDC(pDC);
    const Mapping map = ReadMapping(pDC);
    delete pDC;
    return map;
}

CPoint CTelvaView::DocToDevice(const Mapping& map, POINT point)
{
    return CPoint(map.viewportOrg.x + MulDiv(point.x - map.windowOrg.x, map.viewportExt.cx, map.windowExt.cx),
                  map.viewportOrg.y + MulDiv(point.y - map.windowOrg.y, map.viewportExt.cy, map.windowExt.cy));
}

CPoint CTelvaView::DeviceToDoc(const Mapping& map, POINT point)
{
    return CPoint(map.windowOrg.x + MulDiv(point.x - map.viewportOrg.x, map.windowExt.cx, map.viewportExt.cx),
                  map.windowOrg.y + MulDiv(point.y - map.viewportOrg.y, map.windowExt.cy, map.viewportExt.cy));
}

void CTelvaView::ClientToDoc(CPoint& point)
{
    point = DeviceToDoc(GetClientMapping(), point);
    ClampToPasteboard(point);
}

void CTelvaView::ClientToDocRect(CRect& rect)
{
    const Mapping map = GetClientMapping();
    rect.TopLeft() = DeviceToDoc(map, rect.TopLeft());
    rect.BottomRight() = DeviceToDoc(map, rect.BottomRight());
    ClampRectToPasteboard(rect);
}

void CTelvaView::ClientToDocSize(CSize& size)
{
    const Mapping map = GetClientMapping();
    size.cx = MulDiv(size.cx, std::abs(map.windowExt.cx), std::abs(map.viewportExt.cx));
    size.cy = MulDiv(size.cy, std::abs(map.windowExt.cy), std::abs(map.viewportExt.cy));
}

void CTelvaView::DocToClient(CPoint& point)
{
    point = DocToDevice(GetClientMapping(), point);
}

void CTelvaView::DocToClientPoints(POINT* points, int count)
{
    CDC* pDC = CreateClientDC();
    OnPrepareDC(pDC);
    pDC->LPtoDP(points, count);
    delete pDC;
}

void CTelvaView::DocToClientRect(CRect& rect)
{
    const Mapping map = GetClientMapping();
    rect.TopLeft() = DocToDevice(map, rect.TopLeft());
    rect.BottomRight() = DocToDevice(map, rect.BottomRight());
    rect.NormalizeRect();
}

void CTelvaView::DocToClientSize(CSize& size)
{
    const Mapping map = GetClientMapping();
    size.cx = MulDiv(size.cx, std::abs(map.viewportExt.cx), std::abs(map.windowExt.cx));
    size.cy = MulDiv(size.cy, std::abs(map.viewportExt.cy), std::abs(map.windowExt.cy));
}

void CTelvaView::DocToDevicePoints(CDC* pDC, POINT* points, int count)
{
    const Mapping map = ReadMapping(pDC);
    for (int i = 0; i < count; ++i)
        points[i] = DocToDevice(map, points[i]);
}

void CTelvaView::DocToDeviceRect(CDC* pDC, CRect& rect)
{
    const Mapping map = ReadMapping(pDC);
    rect.TopLeft() = DocToDevice(map, rect.TopLeft());
    rect.BottomRight() = DocToDevice(map, rect.BottomRight());
    rect.NormalizeRect();
}

BOOL CTelvaView::IsInPasteboard(int x, int y) const
{
    return m_pDocument && m_pDocument->GetPasteboardRect().PtInRect(CPoint(x, y));
}

CPoint& CTelvaView::ClampToPasteboard(CPoint& point) const
{
    if (!m_pDocument)
        return point;
    const CRect pb = m_pDocument->GetPasteboardRect();
    point.x = std::min<LONG>(std::max<LONG>(point.x, pb.left), pb.right);
    point.y = std::min<LONG>(std::max<LONG>(point.y, pb.top), pb.bottom);
    return point;
}

CRect& CTelvaView::ClampRectToPasteboard(CRect& rect) const
{
    ClampToPasteboard(rect.TopLeft());
    ClampToPasteboard(rect.BottomRight());
    return rect;
}

namespace {

int RoundToGrid(int value, int grid)
{
    const int half = grid / 2;
    return (value >= 0 ? value + half : value - half) / grid * grid;
}

}  // namespace

BOOL CTelvaView::SnapToGrid(CPoint& point)
{
    const int grid = m_nGridSize;
    if (grid <= 0)
        return FALSE;
    CPoint snapped;
    if (m_nDragMode == 2 && m_nTrackMode != 0) {
        // While the selection is dragged, its top-left corner lands on the grid, not the pointer.
        const CPoint corner(m_rcSelection.left + point.x - m_ptDragAnchor.x,
                            m_rcSelection.top + point.y - m_ptDragAnchor.y);
        snapped.x = m_ptDragAnchor.x + RoundToGrid(corner.x, grid) - m_rcSelection.left;
        snapped.y = m_ptDragAnchor.y + RoundToGrid(corner.y, grid) - m_rcSelection.top;
    } else {
        snapped = CPoint(RoundToGrid(point.x, grid), RoundToGrid(point.y, grid));
    }
    if (snapped == point)
        return FALSE;
    point = snapped;
    return TRUE;
}

// ---- Invalidation ---------------------------------------------------------------------------

void CTelvaView::OnUpdate(CTelvaView* /*pSender*/, LPARAM lHint, CObject* pHint)
{
    switch (lHint) {
    case 0:
        InvalidateAll(TRUE);
        break;
    case 1:
        InvalidateObject(static_cast<CTelvaObj*>(pHint));
        break;
    case 2: {
        const CObList* list = pHint ? static_cast<CObList*>(pHint) : &m_selection;
        for (POSITION pos = list->GetHeadPosition(); pos;)
            InvalidateObject(static_cast<CTelvaObj*>(list->GetNext(pos)));
        break;
    }
    case 3:
        InvalidateSelection();
        break;
    case 4:
        if (pHint != &m_selection) {
            InvalidateSelection();
            const CObList* list = static_cast<CObList*>(pHint);
            for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;)
                Deselect(static_cast<CTelvaObj*>(list->GetNext(pos)));
        }
        break;
    case 6:
        InvalidateTrackerRect(m_rcSelection);
        break;
    case 7:
        if (!m_lockedList.IsEmpty())
            InvalidateTrackerRect(m_rcLocked);
        break;
    case 8:
        InvalidateSelection();
        m_selection.RemoveAll();
        m_lockedList.RemoveAll();
        break;
    default:
        break;
    }
}

void CTelvaView::InvalidateObject(CTelvaObj* pObj)
{
    if (!pObj)
        return;
    CRect rect;
    pObj->GetNodeBounds(rect, this);
    DocToClientRect(rect);
    rect.InflateRect(2, 2);
    if (m_bActive)
        rect.InflateRect(8, 8);
    InvalidateClientRect(rect, FALSE);
}

void CTelvaView::InvalidateTrackerRect(CRect rect)
{
    CSize pixels(4, 4);
    ClientToDocSize(pixels);
    rect.InflateRect(2 * pixels.cx + 5, 2 * pixels.cy + 5);
    DocToClientRect(rect);
    rect.InflateRect(1, 1);
    InvalidateClientRect(rect, TRUE);
}

void CTelvaView::InvalidateSelection()
{
    if (!m_selection.IsEmpty())
        InvalidateTrackerRect(GetSelectionRect());
}

void CTelvaView::InvalidateClientRect(const CRect& rect, BOOL /*bErase*/)
{
    m_invalidRects.Add(new CRect(rect));
}

void CTelvaView::InvalidateAll(BOOL /*bErase*/)
{
    m_bInvalidAll = TRUE;
}

void CTelvaView::FreeInvalidRects()
{
    for (INT_PTR i = 0; i < m_invalidRects.GetSize(); ++i)
        delete static_cast<CRect*>(m_invalidRects[i]);
    m_invalidRects.RemoveAll();
}

// ---- Selection --------------------------------------------------------------------------------

BOOL CTelvaView::IsSelected(const CObject* pObj) const
{
    return m_selection.Find(const_cast<CObject*>(pObj)) != nullptr;
}

void CTelvaView::Deselect(CTelvaObj* pObj)
{
    if (POSITION pos = m_selection.Find(pObj))
        m_selection.RemoveAt(pos);
}

BOOL CTelvaView::IsTextEditing()
{
    return GetCurrentTool() == 3 && m_selection.GetCount() == 1 &&
           static_cast<CTelvaObj*>(m_selection.GetHead())->IsEditingText(this);
}

CRect CTelvaView::GetSelectionRect() const
{
    if (m_selection.GetCount() == 1)
        return static_cast<CTelvaObj*>(m_selection.GetHead())->m_rcBounds;
    CRect united(0, 0, 0, 0);
    for (POSITION pos = m_selection.GetHeadPosition(); pos;) {
        CRect bounds = static_cast<CTelvaObj*>(m_selection.GetNext(pos))->m_rcBounds;
        bounds.NormalizeRect();
        united.UnionRect(&united, &bounds);
    }
    return united;
}

void CTelvaView::DrawSelectionHandles(CDC* /*pDC*/, int /*nState*/)
{
    // The handle marks of a selection are painted by the view's selection painting.
}

void CTelvaView::DrawSelectionFrame(CDC* /*pDC*/, int /*nState*/)
{
    // The locked-selection tracker is painted by the view's selection painting.
}

// ---- Cursors ------------------------------------------------------------------------------------

HCURSOR CTelvaView::LoadStandardCursor(LPCSTR /*name*/)
{
    // Cursors come from the window system, which the view does not reach yet.
    return nullptr;
}

HCURSOR CTelvaView::LoadProgramCursor(UINT nResourceId)
{
    m_nCursorResource = nResourceId;
    return nullptr;
}

// The view's mapping: device-context preparation, conversions between document twips and the
// window, the pasteboard tests, the grid snap, the scroll sizes and popup placement.
#include "commands/TelvaView.h"

#include <algorithm>
#include <cstdlib>

#include "app/TelvaApp.h"
#include "commands/SelectionDrag.h"
#include "curves/DrawBezier.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/win/Arithmetic.h"

namespace {

// One inch of document space. Used as a window extent against a viewport extent in pixels per
// inch, it makes one logical unit one twip: at 96 dpi and 1:1 zoom, 1440 twips cover 96 pixels, or
// 15 twips a pixel.
constexpr int kTwipsPerInch = 1440;
constexpr int kMeasureResolution = 300;
constexpr int kPopupMargin = 5;

// Rounds to the nearest multiple, with halves going away from zero. Integer division truncates
// toward zero, so half a step is added with the sign of the value to keep both sides symmetrical:
// with a grid of 100, 149 gives 100, 150 gives 200 and -150 gives -200. The grid must not be zero.
int RoundToGrid(int value, int grid)
{
    const int half = grid / 2;
    return (value >= 0 ? value + half : value - half) / grid * grid;
}

}  // namespace

// ---- Preparing DCs ----------------------------------------------------------------------------

void CTelvaView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // The base class goes first so that the colours, mapping mode, extents and origins set below
    // have the last word.
    CScrollView::OnPrepareDC(pDC, pInfo);
    pDC->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkColor(GetSysColor(COLOR_WINDOW));
    // Has to come before the extents: GDI ignores SetWindowExt and SetViewportExt in fixed modes
    // such as MM_TEXT.
    pDC->SetMapMode(MM_ANISOTROPIC);
    const CSize twips(kTwipsPerInch, kTwipsPerInch);
    const CSize output(m_renderSettings.dpiX, m_renderSettings.dpiY);
    // Export and object rendering start at a zero origin, without page origin or scroll position.
    // They are tested before printing, so they keep that origin on a printer DC too.
    if (m_bRenderExport || m_bRenderObject) {
        pDC->SetWindowExt(twips);
        // Export, printers and brush rendering use the configured output resolution; any other
        // object rendering keeps the size the object has on screen at the current zoom.
        if (m_bRenderExport || pDC->IsPrinting() || m_bRenderBrush)
            pDC->SetViewportExt(output);
        else
            pDC->SetViewportExt(MulDiv(pDC->GetDeviceCaps(LOGPIXELSX), m_nZoomNum, m_nZoomDen),
                                MulDiv(pDC->GetDeviceCaps(LOGPIXELSY), m_nZoomNum, m_nZoomDen));
        pDC->SetViewportOrg(0, 0);
        pDC->SetWindowOrg(0, 0);
    } else if (m_bRenderBrush || pDC->IsPrinting()) {
        pDC->SetWindowExt(twips);
        pDC->SetViewportExt(m_printDpi);
        pDC->SetWindowExt(twips);
        pDC->SetViewportOrg(0, 0);
        // This document point lands on device pixel (0, 0), so moving it selects which part of the
        // document the output shows.
        pDC->SetWindowOrg(m_ptPrintOrigin);
    } else {
        PrepareScreenMapping(pDC);
    }
}

void CTelvaView::PrepareScreenMapping(CDC* pDC)
{
    pDC->SetWindowExt(kTwipsPerInch, kTwipsPerInch);
    // Measuring uses a fixed resolution, so its results depend neither on the zoom nor on the
    // display's dpi.
    if (m_nMeasureMode != 0)
        pDC->SetViewportExt(kMeasureResolution, kMeasureResolution);
    else
        pDC->SetViewportExt(MulDiv(pDC->GetDeviceCaps(LOGPIXELSX), m_nZoomNum, m_nZoomDen),
                            MulDiv(pDC->GetDeviceCaps(LOGPIXELSY), m_nZoomNum, m_nZoomDen));
    // The device scroll position is negative while a narrower document is centred.
    const CPoint scroll = GetDeviceScrollPosition();
    // Negated because the viewport origin is where the window origin lands: a scroll of 200 moves
    // the content 200 pixels left, and a centring scroll of -50 moves it 50 pixels right.
    pDC->SetViewportOrg(-scroll.x, -scroll.y);
    CTelvaDoc* pDoc = GetDocument();
    const CPoint origin = pDoc ? pDoc->GetStoredPageOrigin() : CPoint(0, 0);
    // Puts document (0, 0) one page origin to the right of and below the scrollable area's corner.
    // With an origin of 1440 twips at 96 dpi and 1:1 zoom, document x 0 appears at client pixel 96
    // minus the scroll position.
    pDC->SetWindowOrg(-origin.x, -origin.y);
}

CDC* CTelvaView::CreateClientDC()
{
    return new CClientDC(this);
}

// Copies the four values out, so the mapping stays usable after the DC is gone.
CTelvaView::Mapping CTelvaView::ReadMapping(CDC* pDC)
{
    return Mapping{pDC->GetWindowOrg(), pDC->GetViewportOrg(), pDC->GetWindowExt(), pDC->GetViewportExt()};
}

// Runs the same OnPrepareDC that prepares DCs for drawing, so conversions follow the zoom, the
// scroll position and the render flags of the moment. Each call creates a DC; code converting
// several points should fetch the mapping once, as ClientToDocRect does.
CTelvaView::Mapping CTelvaView::GetClientMapping()
{
    CClientDC dc(this);
    OnPrepareDC(&dc);
    return ReadMapping(&dc);
}

// ---- Conversions --------------------------------------------------------------------------------

CPoint CTelvaView::DocToDevice(const Mapping& map, POINT point)
{
    // MulDiv rounds to the nearest unit and keeps the product in 64 bits. With window origin
    // -1440, viewport origin -200 and extents 96 to 1440, x 2880 gives 4320 * 96 / 1440 = 288,
    // then 288 - 200 = 88.
    return CPoint(map.viewportOrg.x + MulDiv(point.x - map.windowOrg.x, map.viewportExt.cx, map.windowExt.cx),
                  map.viewportOrg.y + MulDiv(point.y - map.windowOrg.y, map.viewportExt.cy, map.windowExt.cy));
}

CPoint CTelvaView::DeviceToDoc(const Mapping& map, POINT point)
{
    // The inverse of DocToDevice only to the nearest pixel: at 15 twips a pixel and zero origins,
    // twip 1447 maps to pixel 96, which maps back to 1440.
    return CPoint(map.windowOrg.x + MulDiv(point.x - map.viewportOrg.x, map.windowExt.cx, map.viewportExt.cx),
                  map.windowOrg.y + MulDiv(point.y - map.viewportOrg.y, map.windowExt.cy, map.viewportExt.cy));
}

// The result is clamped, so a pointer beyond the pasteboard yields a point on its edge, and
// converting back need not return the original pixel.
void CTelvaView::ClientToDoc(CPoint& point)
{
    point = DeviceToDoc(GetClientMapping(), point);
    ClampToPasteboard(point);
}

// Each corner is converted and clamped by itself, and the rectangle is not normalized: reversed
// corners stay reversed.
void CTelvaView::ClientToDocRect(CRect& rect)
{
    const Mapping map = GetClientMapping();
    rect.TopLeft() = DeviceToDoc(map, rect.TopLeft());
    rect.BottomRight() = DeviceToDoc(map, rect.BottomRight());
    ClampRectToPasteboard(rect);
}

// A size has no position, so the origins are left out and nothing is clamped. Absolute extents let
// the size keep its sign whichever way an axis runs.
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
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.LPtoDP(points, count);
}

// Normalized at the end, so callers get left <= right and top <= bottom even from reversed
// corners.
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

// Uses the mapping the DC has now, so the caller must have prepared it. The points are overwritten
// in place.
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

void CTelvaView::DocToDeviceSize(CDC* pDC, CSize& size)
{
    const Mapping map = ReadMapping(pDC);
    size.cx = MulDiv(size.cx, std::abs(map.viewportExt.cx), std::abs(map.windowExt.cx));
    size.cy = MulDiv(size.cy, std::abs(map.viewportExt.cy), std::abs(map.windowExt.cy));
}

// Scales by the horizontal extents alone, so it holds for vertical lengths only where both axes
// have the same scale.
int CTelvaView::DeviceToDocLength(int n, CDC* pDC)
{
    const Mapping map = ReadMapping(pDC);
    return MulDiv(n, std::abs(map.windowExt.cx), std::abs(map.viewportExt.cx));
}

// ---- The pasteboard -------------------------------------------------------------------------------

BOOL CTelvaView::IsInPasteboard(int x, int y) const
{
    const CTelvaDoc* pDoc = GetDocument();
    // PtInRect counts the left and top edges as inside and the right and bottom edges as outside.
    // Without a document no point is inside.
    return pDoc && pDoc->GetPasteboardRect().PtInRect(CPoint(x, y));
}

// Stops at the first point outside; an empty array yields TRUE, even without a document.
BOOL CTelvaView::ArePointsInPasteboard(const POINT* points, int count) const
{
    for (int i = 0; i < count; ++i)
        if (!IsInPasteboard(points[i].x, points[i].y))
            return FALSE;
    return TRUE;
}

BOOL CTelvaView::IsRectInPasteboard(int l, int t, int r, int b) const
{
    const CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return FALSE;
    const CRect pb = pDoc->GetPasteboardRect();
    // Strict on all four sides, so a rectangle that touches the edge is refused. This differs from
    // IsInPasteboard, which accepts a point on the left or top edge.
    return pb.left < l && r < pb.right && pb.top < t && b < pb.bottom;
}

// Changes the caller's point and returns the same reference. The right and bottom edges are
// allowed results, though IsInPasteboard rejects them: with a right edge of 1000, x 1200 becomes
// 1000 and still tests as outside. Without a document the point is left alone.
CPoint& CTelvaView::ClampToPasteboard(CPoint& point) const
{
    const CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return point;
    const CRect pb = pDoc->GetPasteboardRect();
    point.x = std::min<LONG>(std::max<LONG>(point.x, pb.left), pb.right);
    point.y = std::min<LONG>(std::max<LONG>(point.y, pb.top), pb.bottom);
    return point;
}

// The corners move independently, so an overhanging rectangle is cut, not shifted. One that lies
// wholly beyond an edge collapses: 1200 to 1500 against a right edge of 1000 becomes 1000 to 1000.
CRect& CTelvaView::ClampRectToPasteboard(CRect& rect) const
{
    ClampToPasteboard(rect.TopLeft());
    ClampToPasteboard(rect.BottomRight());
    return rect;
}

// The application's setting wins; the view's own member counts only when there is no application
// object. IsSnapToGridOn chooses in the same way.
int CTelvaView::GetGridSize() const
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->m_gridSize : m_nGridSize;
}

int CTelvaView::GetFitErrorSetting() const
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->m_fitError : CDrawBezier::FitErrorSetting();
}

BOOL CTelvaView::IsSnapToGridOn() const
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->m_snapToGrid != 0 : m_bSnapToGrid;
}

// Returns TRUE only if the point changed. Whether snapping is switched on is not tested here; a
// grid of zero or less leaves the point alone, which also keeps RoundToGrid from dividing by zero.
BOOL CTelvaView::SnapToGrid(CPoint& point)
{
    const int grid = GetGridSize();
    if (grid <= 0)
        return FALSE;
    CPoint snapped;
    const CSelectionDrag* pDrag = GetSelectionDrag();
    if (pDrag && pDrag->IsMove() && m_nTrackMode != 0) {
        // While the selection is dragged, its top-left corner lands on the grid, not the pointer.
        const CPoint anchor = pDrag->GetDragAnchor();
        // Where the selection's corner would go if the pointer were followed exactly. With grid
        // 100, left 130, anchor 150 and pointer 200, the corner would be at 180 and rounds to 200;
        // the pointer becomes 150 + 200 - 130 = 220, a move of 70 that takes 130 to 200.
        // m_rcSelection must still hold the position that belongs to the anchor.
        const CPoint corner(m_rcSelection.left + point.x - anchor.x, m_rcSelection.top + point.y - anchor.y);
        snapped.x = anchor.x + RoundToGrid(corner.x, grid) - m_rcSelection.left;
        snapped.y = anchor.y + RoundToGrid(corner.y, grid) - m_rcSelection.top;
    } else {
        snapped = CPoint(RoundToGrid(point.x, grid), RoundToGrid(point.y, grid));
    }
    if (snapped == point)
        return FALSE;
    point = snapped;
    return TRUE;
}

CRect CTelvaView::GetInsertRect()
{
    // Client pixels, so the rectangle's place and size in the document follow scroll and zoom: at
    // 96 dpi and 1:1 its 300 by 200 pixels are 4500 by 3000 twips, before any clamping to the
    // pasteboard.
    CRect rect(100, 100, 400, 300);
    ClientToDocRect(rect);
    return rect;
}

// ---- Scrolling ---------------------------------------------------------------------------------

void CTelvaView::SetDocScrollSizes(int cx, int cy)
{
    // Pixels per inch at the current zoom, the same scale PrepareScreenMapping uses outside
    // measure mode; the scroll range and the drawing must agree on it.
    int dx = 0;
    int dy = 0;
    {
        CClientDC dc(this);
        dx = MulDiv(dc.GetDeviceCaps(LOGPIXELSX), m_nZoomNum, m_nZoomDen);
        dy = MulDiv(dc.GetDeviceCaps(LOGPIXELSY), m_nZoomNum, m_nZoomDen);
    }
    const CSize total(MulDiv(cx, dx, kTwipsPerInch), MulDiv(cy, dy, kTwipsPerInch));
    // MM_TEXT makes the scroll units pixels, which ScrollToDocPosition relies on.
    SetScrollSizes(MM_TEXT, total, sizeDefault, sizeDefault);
    CTelvaDoc* pDoc = GetDocument();
    const CPoint origin = pDoc ? pDoc->GetStoredPageOrigin() : CPoint(0, 0);
    const CSize shownTwips = pDoc ? pDoc->GetSpreadSize() : CSize(0, 0);
    CPoint start(MulDiv(origin.x, dx, kTwipsPerInch), MulDiv(origin.y, dy, kTwipsPerInch));
    const CSize shown(MulDiv(shownTwips.cx, dx, kTwipsPerInch), MulDiv(shownTwips.cy, dy, kTwipsPerInch));
    CRect client;
    // Read after SetScrollSizes, because showing or hiding scroll bars changes the client area.
    GetClientRect(&client);
    // Centres a spread narrower than the window: 600 pixels in a client width of 1000 start the
    // view 200 pixels further left. A wider spread starts at its left edge.
    if (shown.cx < client.Width())
        start.x -= (client.Width() - shown.cx) / 2;
    if (shown.cy < client.Height())
        start.y -= (client.Height() - shown.cy) / 2;
    // The centring shift can exceed the page origin, and the scroll position must not become
    // negative.
    start.x = std::max<LONG>(start.x, 0);
    start.y = std::max<LONG>(start.y, 0);
    ScrollToDevicePosition(start);
    if (total.cx < client.Width())
        ShowScrollBar(SB_HORZ, FALSE);
    if (total.cy < client.Height())
        ShowScrollBar(SB_VERT, FALSE);
}

// The sizes are in twips but x and y are in device pixels. The given position replaces the centred
// one chosen by SetDocScrollSizes, except in whole-page zoom, where the centred one stays.
void CTelvaView::SetDocScrollSizesAt(int cx, int cy, int x, int y)
{
    SetDocScrollSizes(cx, cy);
    if (m_nZoomIndex != kZoomWholePage)
        ScrollToDevicePosition(CPoint(x, y));
    CRect client;
    GetClientRect(&client);
    if (m_totalDev.cx < client.Width())
        ShowScrollBar(SB_HORZ, FALSE);
    if (m_totalDev.cy < client.Height())
        ShowScrollBar(SB_VERT, FALSE);
}

void CTelvaView::ScrollToDocPosition(CPoint point)
{
    // The scroll sizes are always in MM_TEXT, so the point is already in device units.
    point.x = std::min(std::max<LONG>(point.x, 0), static_cast<LONG>(GetScrollLimit(SB_HORZ)));
    point.y = std::min(std::max<LONG>(point.y, 0), static_cast<LONG>(GetScrollLimit(SB_VERT)));
    // Only the scroll bar positions are set; the pixels already in the window are not shifted, and
    // OnScrollBy with its ruler update is not called from here.
    SetScrollPos(SB_HORZ, point.x, TRUE);
    SetScrollPos(SB_VERT, point.y, TRUE);
}

BOOL CTelvaView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const BOOL bScrolled = CScrollView::OnScrollBy(sizeScroll, bDoScroll);
    // With bDoScroll false the call only asks whether scrolling is possible, so the rulers are
    // left alone.
    if (bScrolled && bDoScroll)
        UpdateRulers();
    return bScrolled;
}

void CTelvaView::UpdateRulers()
{
    // Only the frame's active pane has rulers of its own; they are the frame's direct children.
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == nullptr || pFrame->GetActiveView() != this)
        return;
    // Sent at once instead of waiting for idle time, so the rulers keep up during a scroll. The
    // FALSE limits it to direct children.
    pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, FALSE, TRUE);
}

// Takes the rectangle in document twips and converts it to client, then screen coordinates, since
// the popup is placed on the screen. The gap is in pixels.
void CTelvaView::ShowPopupNearRect(CWnd* pPopup, int l, int t, int r, int b, BOOL bSideFirst, int gap)
{
    if (!pPopup)
        return;
    CRect near(l, t, r, b);
    DocToClientRect(near);
    ClientToScreen(&near);
    CRect popup;
    pPopup->GetWindowRect(&popup);
    const int w = popup.Width();
    const int h = popup.Height();
    // The desktop window stands for the work area; without one, the screen does.
    CRect work(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    if (CWnd* pDesktop = CWnd::GetDesktopWindow())
        pDesktop->GetWindowRect(&work);
    struct Place {
        BOOL fits;
        CPoint at;
    };
    // The test is strict, so a space of exactly width plus gap does not count. With the work area
    // ending at 1920, the rectangle at 1700, a width of 200 and a gap of 10, 220 > 210 fits and
    // the popup goes to x 1710.
    const Place right{work.right - near.right > w + gap, CPoint(near.right + gap, near.top)};
    const Place left{near.left - work.left > w + gap, CPoint(near.left - w - gap, near.top)};
    const Place below{work.bottom - near.bottom > h + gap, CPoint(near.left, near.bottom + gap)};
    const Place above{near.top - work.top > h + gap, CPoint(near.left, near.top - h - gap)};
    const Place sideFirst[] = {right, left, below, above};
    const Place belowFirst[] = {below, above, right, left};
    // After the preferred side comes the opposite one, and only then the other axis.
    const Place* order = bSideFirst ? sideFirst : belowFirst;
    const Place* chosen = nullptr;
    for (int i = 0; i < 4 && !chosen; ++i)
        if (order[i].fits)
            chosen = &order[i];
    // If no side has room, the popup stays where it is.
    if (!chosen)
        return;
    // A chosen side guarantees room along its own axis only, so the popup may still stick out
    // along the other. With the work area ending at 1080, a top of 1000 and a height of 200, it is
    // pulled up to 1080 - 200 - 5 = 875.
    CPoint at = chosen->at;
    if (at.y < work.top)
        at.y = work.top + kPopupMargin;
    if (at.y + h > work.bottom)
        at.y = work.bottom - h - kPopupMargin;
    if (at.x < work.left)
        at.x = work.left + kPopupMargin;
    if (at.x + w > work.right)
        at.x = work.right - w - kPopupMargin;
    // SWP_NOSIZE makes the -1 sizes irrelevant. The call moves the popup without activating it,
    // and does not show a hidden one.
    pPopup->SetWindowPos(nullptr, at.x, at.y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

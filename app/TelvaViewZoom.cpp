// The view's zoom: the ratio table, the two fit modes, the zoom commands, the scrolling that
// brings the selection back into view after a zoom, and the scrolling that keeps what an edited
// text shows (its frame, its caret) in the window.
#include "commands/TelvaView.h"

#include <algorithm>
#include <cstdlib>

#include "app/MainFrame.h"
#include "app/res/resource.h"
#include "commands/DrawingBarButton.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/win/Arithmetic.h"

int CTelvaView::s_nZoomedFourPixels = 4;

namespace {

constexpr int kZoomTwipsPerInch = 1440;
constexpr int kZoomPasteboardExtent = 57600;
// Page Width leaves five per cent of the window as a border round the page.
constexpr double kPageWidthMargin = 1.05;

struct Ratio {
    int num;
    int den;
};

// The fixed zoom ratios by index, 600% down to 25%.
constexpr Ratio kZoomSteps[] = {{6, 1}, {4, 1}, {2, 1}, {3, 2}, {1, 1}, {3, 4}, {1, 2}, {1, 4}};
constexpr UINT kZoomStepCount = sizeof(kZoomSteps) / sizeof(kZoomSteps[0]);

// A fitted ratio r snaps to the ratio of the first band whose upper bound it does not pass.
struct Band {
    double upTo;
    Ratio ratio;
};
using Bands = Band[5];

constexpr Bands kPageWidthUp = {{1.2, {1, 1}}, {1.5, {6, 5}}, {2.0, {3, 2}}, {2.5, {2, 1}}, {3.0, {5, 2}}};
// Whole Page jumps from 6/5 straight to 2/1.
constexpr Bands kWholePageUp = {{1.2, {1, 1}}, {1.5, {6, 5}}, {2.0, {2, 1}}, {2.5, {2, 1}}, {3.0, {5, 2}}};
constexpr Bands kFitDown = {{1.2, {5, 6}}, {1.5, {2, 3}}, {2.0, {1, 2}}, {2.5, {2, 5}}, {3.0, {1, 3}}};

// Snaps the raw ratio num/den; both are positive.
Ratio SnapFit(int num, int den, const Bands& up)
{
    if (num > den) {
        const double r = static_cast<double>(num) / den;
        for (const Band& band : up)
            if (r <= band.upTo)
                return band.ratio;
        return Ratio{static_cast<int>(r), 1};
    }
    const double r = static_cast<double>(den) / num;
    if (r > 1.0)
        for (const Band& band : kFitDown)
            if (r <= band.upTo)
                return band.ratio;
    return Ratio{1, static_cast<int>(r)};
}

struct ZoomCommand {
    UINT id;
    UINT index;
};

constexpr ZoomCommand kZoomCommands[] = {
    {ID_ZOOM_600, 0}, {ID_ZOOM_400, 1}, {ID_ZOOM_200, 2}, {ID_ZOOM_150, 3},        {ID_ZOOM_100, 4},
    {ID_ZOOM_75, 5},  {ID_ZOOM_50, 6},  {ID_ZOOM_25, 7},  {ID_ZOOM_PAGE_WIDTH, 8}, {ID_ZOOM_WHOLE_PAGE, 9}};

const ZoomCommand* FindZoomCommand(UINT nID)
{
    for (const ZoomCommand& command : kZoomCommands)
        if (command.id == nID)
            return &command;
    return nullptr;
}

BOOL IsStrictlyInside(const CRect& inner, const CRect& outer)
{
    return inner.left > outer.left && inner.right < outer.right && inner.top > outer.top &&
           inner.bottom < outer.bottom;
}

// One axis of the target after a zoom, with the selection inside the page: centre a page that
// fits, else a selection that fits, else show the selection's start a twelfth in.
int TargetInsidePage(int pageStart, int pageSize, int selSize, int anchor, int viewSize)
{
    if (pageSize < viewSize)
        return pageStart + (pageSize - viewSize) / 2;
    if (selSize < viewSize)
        return anchor - (viewSize - selSize) / 2;
    return anchor - viewSize / 12;
}

// The same with a selection reaching out of the page: centre the two together when both are in
// view already.
int TargetOutsidePage(int low, int high, int viewLow, int viewHigh, int selSize, int anchor)
{
    const int viewSize = viewHigh - viewLow;
    if (low > viewLow && high < viewHigh)
        return low - (viewSize - (high - low)) / 2;
    if (selSize < viewSize)
        return anchor - (viewSize - selSize) / 2;
    return anchor - viewSize / 12;
}

}  // namespace

// ---- Setting the zoom --------------------------------------------------------------------------

void CTelvaView::SetZoom(UINT nIndex)
{
    m_nZoomIndex = nIndex;
    Invalidate(TRUE);
    if (nIndex < kZoomStepCount)
        SetZoomRatio(kZoomSteps[nIndex].num, kZoomSteps[nIndex].den);
    else if (nIndex == kZoomPageWidth)
        FitPageWidth();
    else if (nIndex == kZoomWholePage)
        FitWholePage();
    ApplyZoom();
    UpdateWindow();
    if (!m_selection.IsEmpty())
        ScrollToSelection();
    UpdateRulers();
}

void CTelvaView::SetZoomRatio(int num, int den)
{
    m_nZoomNum = num;
    m_nZoomDen = den;
}

void CTelvaView::ApplyZoom()
{
    // Text editing ends at every zoom.
    if (GetCurrentTool() == kEditTextTool)
        SetCurrentTool(kSelectTool);
    SetDocScrollSizes(kZoomPasteboardExtent, kZoomPasteboardExtent);
    s_nZoomedFourPixels = MulDiv(4, m_nZoomDen, m_nZoomNum);
    if (CTelvaDoc* pDoc = GetDocument())
        pDoc->UpdateAllViews(nullptr, 0);
    UpdateWindow();
}

CSize CTelvaView::GetPagePixelsAt100()
{
    const CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return CSize(0, 0);
    CClientDC dc(nullptr);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(kZoomTwipsPerInch, kZoomTwipsPerInch);
    dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
    const CSize page = pDoc->GetPageSize();
    POINT size = {page.cx, page.cy};
    dc.LPtoDP(&size, 1);
    return CSize(size.x, size.y);
}

// A minimised window has no client area to fit into: the previous ratio stays.
void CTelvaView::FitPageWidth()
{
    CRect client;
    GetClientRect(&client);
    const int num = static_cast<int>(client.Width() / kPageWidthMargin);
    const int den = GetPagePixelsAt100().cx;
    if (num <= 0 || den <= 0)
        return;
    const Ratio ratio = SnapFit(num, den, kPageWidthUp);
    SetZoomRatio(ratio.num, ratio.den);
}

void CTelvaView::FitWholePage()
{
    CRect client;
    GetClientRect(&client);
    const CSize page = GetPagePixelsAt100();
    if (client.Width() <= 0 || client.Height() <= 0 || page.cx <= 0 || page.cy <= 0)
        return;
    const double sx = static_cast<double>(client.Width()) / page.cx;
    const double sy = static_cast<double>(client.Height()) / page.cy;
    const Ratio ratio = sx < sy ? SnapFit(client.Width(), page.cx, kWholePageUp)
                                : SnapFit(client.Height(), page.cy, kWholePageUp);
    SetZoomRatio(ratio.num, ratio.den);
}

// ---- The zoom commands -------------------------------------------------------------------------

void CTelvaView::OnZoom(UINT nID)
{
    if (const ZoomCommand* command = FindZoomCommand(nID))
        SetZoom(command->index);
}

void CTelvaView::OnUpdateZoom(CCmdUI* pCmdUI)
{
    const ZoomCommand* command = FindZoomCommand(pCmdUI->m_nID);
    pCmdUI->SetCheck(command && command->index == m_nZoomIndex);
}

// ---- Scrolling after a zoom --------------------------------------------------------------------

void CTelvaView::ScrollToSelection()
{
    const CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const CRect sel = m_rcSelection;
    const CPoint anchor = sel.IsRectEmpty() ? pDoc->GetMargins().TopLeft() : sel.TopLeft();
    CRect client;
    GetClientRect(&client);
    CRect view = client;
    ClientToDocRect(view);
    const CRect page = pDoc->GetCurrentPageRect();
    CPoint target;
    if (IsStrictlyInside(sel, page)) {
        if (IsStrictlyInside(page, view))
            return;
        target.x = TargetInsidePage(page.left, page.Width(), sel.Width(), anchor.x, view.Width());
        target.y = TargetInsidePage(page.top, page.Height(), sel.Height(), anchor.y, view.Height());
    } else {
        target.x = TargetOutsidePage(std::min(sel.left, page.left), std::max(sel.right, page.right), view.left,
                                     view.right, sel.Width(), anchor.x);
        target.y = TargetOutsidePage(std::min(sel.top, page.top), std::max(sel.bottom, page.bottom), view.top,
                                     view.bottom, sel.Height(), anchor.y);
    }
    DocToClient(target);
    target += GetScrollPosition();
    ScrollToDevicePos(std::max<LONG>(target.x, 0), std::max<LONG>(target.y, 0));
    RefreshScrollBars();
}

void CTelvaView::ScrollToDevicePos(int x, int y)
{
    CRect client;
    GetClientRect(&client);
    client.OffsetRect(x, y);
    if (client.top < 0)
        y = 0;
    if (client.bottom > m_totalDev.cy)
        y = m_totalDev.cy;
    if (client.left < 0)
        x = 0;
    if (client.right > m_totalDev.cx)
        x = m_totalDev.cx;
    // The base class clamps to the scroll range.
    ScrollToDevicePosition(CPoint(x, y));
}

void CTelvaView::RefreshScrollBars()
{
    Invalidate(TRUE);
    CSize pasteboard;
    {
        CClientDC dc(this);
        pasteboard.cx = MulDiv(kZoomPasteboardExtent, MulDiv(dc.GetDeviceCaps(LOGPIXELSX), m_nZoomNum, m_nZoomDen),
                               kZoomTwipsPerInch);
        pasteboard.cy = MulDiv(kZoomPasteboardExtent, MulDiv(dc.GetDeviceCaps(LOGPIXELSY), m_nZoomNum, m_nZoomDen),
                               kZoomTwipsPerInch);
    }
    CRect client;
    GetClientRect(&client);
    if (pasteboard.cx < client.Width())
        ShowScrollBar(SB_HORZ, FALSE);
    if (pasteboard.cy < client.Height())
        ShowScrollBar(SB_VERT, FALSE);
    UpdateWindow();
}

// ---- Keeping an edited object and its caret in view ----------------------------------------------

namespace {

// The caret is a stroke of six pixels below its point: both ends must show.
constexpr int kCaretStrokeReach = 6;

CRect ClientBoundsOf(CTelvaView& view, const CTelvaObj& obj)
{
    CRect bounds = obj.m_rcBounds;
    bounds.NormalizeRect();
    view.DocToClientRect(bounds);
    bounds.NormalizeRect();
    return bounds;
}

BOOL IsSmallerThan(const CRect& inner, const CRect& outer)
{
    return outer.Width() > inner.Width() && outer.Height() > inner.Height();
}

// An object that fits the window: the least scroll that brings it inside, nothing when it lies
// inside already.
CSize FitInsideScroll(const CRect& client, const CRect& bounds)
{
    CSize scroll(0, 0);
    if (IsStrictlyInside(bounds, client))
        return scroll;
    if (client.left > bounds.left)
        scroll.cx = bounds.left;
    if (client.top > bounds.top)
        scroll.cy = bounds.top;
    if (bounds.bottom > client.bottom)
        scroll.cy = bounds.bottom - client.bottom;
    if (bounds.right > client.right)
        scroll.cx = bounds.right - client.right;
    return scroll;
}

// An object larger than the window moves only along an axis on which none of it shows.
CSize LargeObjectScroll(const CRect& client, const CRect& bounds)
{
    CSize scroll(0, 0);
    if (bounds.right <= client.left || bounds.left >= client.right)
        scroll.cx = bounds.left - client.left;
    if (bounds.bottom <= client.top || bounds.top >= client.bottom)
        scroll.cy = bounds.top - client.top;
    return scroll;
}

// A caret in an object larger than the window: past an edge, the window moves to the object's
// edge when the object fits along that axis, else far enough to leave room beyond the caret.
CSize CaretInLargeObjectScroll(const CRect& client, const CRect& bounds, CPoint caret)
{
    CSize scroll(0, 0);
    const BOOL bNarrower = bounds.Width() < client.Width();
    const BOOL bShorter = bounds.Height() < client.Height();
    if (caret.x <= client.left)
        scroll.cx = bNarrower ? bounds.left : caret.x - client.Width() / 16;
    if (caret.x >= client.right)
        scroll.cx = bNarrower ? bounds.right - client.right
                              : caret.x - client.right +
                                    std::min<int>(client.Width() / 2, std::abs(bounds.right - client.right));
    if (caret.y <= client.top)
        scroll.cy = bShorter ? bounds.top
                             : caret.y - std::min<int>(client.Height() / 2, std::abs(client.top - bounds.top));
    if (caret.y + kCaretStrokeReach >= client.bottom)
        scroll.cy = bShorter ? bounds.bottom - client.Height()
                             : caret.y - client.bottom +
                                   std::min<int>(client.Height() / 2, std::abs(bounds.bottom - client.bottom));
    return scroll;
}

// The rules above leave the caret outside when the object's edge lies within a caret's reach of
// the window's (the room they keep beyond the caret shrinks to nothing): the caret itself must
// show, or every key would end and begin the editing again to scroll.
CSize KeepCaretInside(const CRect& client, CPoint caret, CSize scroll)
{
    const CPoint after = caret - scroll;
    if (after.x >= client.right)
        scroll.cx = caret.x - client.right + 1;
    if (after.x < client.left)
        scroll.cx = caret.x - client.left;
    if (after.y + kCaretStrokeReach >= client.bottom)
        scroll.cy = caret.y + kCaretStrokeReach + 1 - client.bottom;
    if (after.y < client.top)
        scroll.cy = caret.y - client.top;
    return scroll;
}

}  // namespace

BOOL CTelvaView::IsPointVisible(int x, int y, int /*nHeight*/)
{
    CRect client;
    GetClientRect(&client);
    return client.PtInRect(CPoint(x, y)) && client.PtInRect(CPoint(x, y + kCaretStrokeReach));
}

BOOL CTelvaView::IsRectVisible(CTelvaObj* pObj)
{
    if (!pObj)
        return FALSE;
    const CRect bounds = ClientBoundsOf(*this, *pObj);
    CRect client;
    GetClientRect(&client);
    CRect common;
    return common.IntersectRect(&bounds, &client);
}

void CTelvaView::ScrollRectIntoView(CTelvaObj* pObj)
{
    if (!pObj)
        return;
    CRect client;
    GetClientRect(&client);
    const CRect bounds = ClientBoundsOf(*this, *pObj);
    ScrollViewBy(IsSmallerThan(bounds, client) ? FitInsideScroll(client, bounds) : LargeObjectScroll(client, bounds));
}

void CTelvaView::ScrollCaretIntoView(CTelvaObj* pObj, int x, int y)
{
    if (!pObj)
        return;
    CRect client;
    GetClientRect(&client);
    const CRect bounds = ClientBoundsOf(*this, *pObj);
    const CPoint caret(x, y);
    const CSize scroll = IsSmallerThan(bounds, client) ? FitInsideScroll(client, bounds)
                                                       : CaretInLargeObjectScroll(client, bounds, caret);
    ScrollViewBy(KeepCaretInside(client, caret, scroll));
}

void CTelvaView::ScrollViewBy(CSize scroll)
{
    if (scroll.cx == 0 && scroll.cy == 0)
        return;
    const CPoint position = GetDeviceScrollPosition();
    ScrollToDevicePos(position.x + scroll.cx, position.y + scroll.cy);
    RefreshScrollBars();
    UpdateRulers();
}

// ---- One step about a point (the zoom tool) ----------------------------------------------------

namespace {

constexpr UINT kLargestStep = 0;
constexpr UINT kSmallestStep = kZoomStepCount - 1;

// From a fit mode the step goes to the table ratio next beyond the fitted one.
struct FitStep {
    double bound;
    int index;
};
constexpr FitStep kFitStepsIn[] = {{0.1, 7}, {0.25, 6}, {0.75, 5}, {1.0, 4}, {1.5, 3}, {2.0, 2}, {4.0, 1}, {6.0, 0}};
constexpr FitStep kFitStepsOut[] = {{4.0, 1}, {2.0, 2}, {1.5, 3}, {1.0, 4}, {0.75, 5}, {0.5, 6}, {0.25, 7}};

}  // namespace

int CTelvaView::GetZoomInIndex() const
{
    if (m_nZoomIndex < kZoomStepCount)
        return m_nZoomIndex == kLargestStep ? -1 : static_cast<int>(m_nZoomIndex) - 1;
    const double g = static_cast<double>(m_nZoomNum) / m_nZoomDen;
    for (const FitStep& step : kFitStepsIn)
        if (g < step.bound)
            return step.index;
    return -1;
}

int CTelvaView::GetZoomOutIndex() const
{
    if (m_nZoomIndex < kZoomStepCount)
        return m_nZoomIndex == kSmallestStep ? -1 : static_cast<int>(m_nZoomIndex) + 1;
    const double g = static_cast<double>(m_nZoomNum) / m_nZoomDen;
    for (const FitStep& step : kFitStepsOut)
        if (g > step.bound)
            return step.index;
    return -1;
}

void CTelvaView::ZoomInAt(int x, int y)
{
    // At 600% nothing changes; a fit mode already past the table keeps its ratio but still
    // brings the point to the middle.
    if (m_nZoomIndex == kLargestStep)
        return;
    const int nIndex = GetZoomInIndex();
    if (nIndex >= 0) {
        m_nZoomIndex = static_cast<UINT>(nIndex);
        SetZoomRatio(kZoomSteps[nIndex].num, kZoomSteps[nIndex].den);
    }
    Invalidate(TRUE);
    ApplyZoom();
    CenterDocPoint(x, y);
}

void CTelvaView::ZoomOutAt(int x, int y)
{
    const int nIndex = GetZoomOutIndex();
    if (nIndex < 0)
        return;
    m_nZoomIndex = static_cast<UINT>(nIndex);
    SetZoomRatio(kZoomSteps[nIndex].num, kZoomSteps[nIndex].den);
    ApplyZoom();
    CenterDocPoint(x, y);
}

void CTelvaView::CenterDocPoint(int x, int y)
{
    CRect view;
    GetClientRect(&view);
    ClientToDocRect(view);
    CPoint target(x - view.Width() / 2, y - view.Height() / 2);
    DocToClient(target);
    target += GetScrollPosition();
    ScrollToDevicePosition(CPoint(std::max<LONG>(target.x, 0), std::max<LONG>(target.y, 0)));
    RefreshScrollBars();
    UpdateRulers();
}

// ---- The interactive zoom command --------------------------------------------------------------

void CTelvaView::OnZoomInteractive()
{
    ChangeTool(GetCurrentTool(), kZoomTool);
}

void CTelvaView::OnUpdateZoomInteractive(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(GetCurrentTool() == kZoomTool);
}

// ---- The Drawing toolbar's Zoom button ---------------------------------------------------------

void CTelvaView::OnToolZoom()
{
    CToolBar* pBar = nullptr;
    const CRect button = DrawingBarButton::ScreenRect(this, DrawingBarButton::kZoomButton, &pBar);
    CMenu menu;
    if (!menu.LoadMenu(IDR_ZOOM_MENU))
        return;
    CWnd* pOwner = CMainFrame::GetProgramFrame();
    if (!pOwner)
        pOwner = this;
    if (CMenu* pPopup = menu.GetSubMenu(0))
        pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, button.right, button.top, pOwner);
}

void CTelvaView::OnUpdateToolZoom(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(GetCurrentTool() == kZoomTool);
}

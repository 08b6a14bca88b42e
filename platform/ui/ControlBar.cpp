/*
 * Gives control bars their common behaviour: layout, borders and gripper, docking drags, delayed
 * showing, and prompts and tool tips for the item under the mouse. In a layout pass WM_SIZEPARENT
 * reaches OnSizeParent, which takes the bar's strip off the remaining rectangle and leaves the
 * rest to the next bar. Presses beside the items go to the dock context, while TrackFlyBy, called
 * from PreTranslateMessage, finds the item and sends its prompt to the owner. Two globals shared
 * by the bars record whose prompt is up. OnCreate registers the bar with its frame, and OnDestroy
 * undoes this.
 */
#include "platform/ui/ControlBar.h"

#include <QEvent>
#include <QObject>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/VirtualKeys.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/DockBar.h"
#include "platform/ui/DockContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowApi.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

namespace {

const int kBorderWidth = 2;     // a bordered side: a dark line and a light one
const int kGripperWidth = 3;
const int kGripperMargin = 2;

// The bar whose prompt the status bar shows, and the item it is for.
CControlBar* g_pLastStatus = nullptr;
int g_nLastStatus = -1;

// The band each CBRS_BORDER_* side takes.
void TakeOffBorders(CRect& rect, DWORD style)
{
    if ((style & CBRS_BORDER_LEFT) != 0)
        rect.left += kBorderWidth;
    if ((style & CBRS_BORDER_TOP) != 0)
        rect.top += kBorderWidth;
    if ((style & CBRS_BORDER_RIGHT) != 0)
        rect.right -= kBorderWidth;
    if ((style & CBRS_BORDER_BOTTOM) != 0)
        rect.bottom -= kBorderWidth;
}

// These messages are numbered in one run, so a range test is enough. It takes in moves and the
// presses of the three buttons, but not the wheel.
bool IsMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP; }

// The tool tip is the second line of the command's string: "prompt\ntip".
CString ToolTipTextOf(int nID)
{
    CString full;
    if (nID <= 0 || !full.LoadString(static_cast<UINT>(nID)))
        return CString();
    int start = full.Find('\n');
    if (start < 0)
        return CString();
    // Further lines are cut off: "Print the page\nPrint\nmore" gives "Print". A string with no
    // line break has no tip.
    CString tip = full.Mid(start + 1);
    int end = tip.Find('\n');
    return end < 0 ? tip : tip.Left(end);
}

// Qt tells a widget when the pointer leaves it; Windows has WM_MOUSELEAVE for that.
class MouseLeaveFilter : public QObject {
public:
    MouseLeaveFilter(HWND hWnd, QObject* parent) : QObject(parent), m_hWnd(hWnd) {}

    // Returning false lets the widget go on to handle the event itself.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Leave)
            ::SendMessage(m_hWnd, WM_MOUSELEAVE, 0, 0);
        return false;
    }

private:
    HWND m_hWnd;
};

}  // namespace

CControlBar::CControlBar() = default;

// After OnDestroy both dock pointers are null, so the first two steps fall away and nothing is
// unregistered twice.
CControlBar::~CControlBar()
{
    // Also done in OnDestroy; a bar whose window went with its object never got there.
    if (m_pDockBar != nullptr)
        m_pDockBar->ForgetBar(this);
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
    // Just the pointer is dropped, without a message to the owner. Left in place, it would make
    // the next bar's SetStatusText call into a deleted object.
    if (g_pLastStatus == this)
        g_pLastStatus = nullptr;
    delete m_pDockContext;
    m_pDockContext = nullptr;
}

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

void CControlBar::SetBorders(LPCRECT lpRect)
{
    if (lpRect != nullptr)
        SetBorders(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

CRect CControlBar::GetBorders() const
{
    return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    if (m_dwStyle == dwStyle)
        return;
    DWORD old = m_dwStyle;
    m_dwStyle = dwStyle;
    OnBarStyleChange(old, dwStyle);
}

void CControlBar::OnBarStyleChange(DWORD, DWORD)
{
    if (m_hWnd != nullptr)
        Invalidate();
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
    // Made once and kept until the destructor deletes it; a second call changes the permitted
    // sides and not the context.
    if (m_pDockContext == nullptr)
        m_pDockContext = new CDockContext(this);
    // Commands keep going to the frame once the bar lives in a dock bar or a floating frame.
    if (m_hWnd != nullptr)
        SetOwner(GetOwner());
}

BOOL CControlBar::IsFloating() const
{
    // A dock bar answers for itself, while another bar asks the dock bar that holds it. The cast
    // rests on IsDockBar being true for CDockBar objects alone.
    if (IsDockBar())
        return static_cast<const CDockBar*>(this)->m_bFloating;
    return m_pDockBar != nullptr && m_pDockBar->m_bFloating;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    CFrameWnd* frame = GetParentFrame();
    return frame != nullptr ? frame : m_pDockSite;
}

// Gives the state the bar is heading for: a pending hide counts as hidden while the window still
// shows, and a pending show counts as visible before it does.
BOOL CControlBar::IsVisible() const
{
    if ((m_nStateFlags & delayHide) != 0)
        return FALSE;
    return (m_nStateFlags & delayShow) != 0 || (GetStyle() & WS_VISIBLE) != 0;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // A stretched bar asks for 32767 along its length, which OnSizeParent cuts to the room there
    // is. The thickness is 0 here, so a bar with content supplies its own.
    return CSize(bStretch && bHorz ? 32767 : 0, bStretch && !bHorz ? 32767 : 0);
}

CSize CControlBar::CalcDynamicLayout(int, DWORD nMode)
{
    return CalcFixedLayout((nMode & LM_STRETCH) != 0, (nMode & LM_HORZ) != 0);
}

void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    TakeOffBorders(rect, m_dwStyle);
    // True with the gripper flag set and the floating flag clear: a floating bar has no gripper.
    // DrawGripper makes the same test, so the space kept and the painting agree.
    bool gripper = (m_dwStyle & (CBRS_GRIPPER | CBRS_FLOATING)) == CBRS_GRIPPER;
    // The margin counts on both sides of the grip, so 2 + 3 + 2 = 7 pixels go, at the left of a
    // row or at the top of a column.
    int grip = gripper ? kGripperMargin + kGripperWidth + kGripperMargin : 0;
    // The borders follow the bar round: what is left and right along a row is top and bottom
    // along a column.
    if (bHorz) {
        rect.DeflateRect(m_cxLeftBorder + grip, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
    } else {
        rect.DeflateRect(m_cyTopBorder, m_cxLeftBorder + grip, m_cyBottomBorder, m_cxRightBorder);
    }
}

// Notes the wish without touching the window; RecalcDelayShow or OnIdleUpdateCmdUI carries it out.
// The old flags go first, so asking a hidden bar to show and then to hide leaves no request.
void CControlBar::DelayShow(BOOL bShow)
{
    m_nStateFlags &= ~(delayHide | delayShow);
    bool visible = (GetStyle() & WS_VISIBLE) != 0;
    if (bShow && !visible)
        m_nStateFlags |= delayShow;
    else if (!bShow && visible)
        m_nStateFlags |= delayHide;
}

// Returns the alignment and border bits with WS_VISIBLE as the layout should count it, a pending
// change already included.
DWORD CControlBar::RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout)
{
    DWORD style = (m_dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | (GetStyle() & WS_VISIBLE);
    if ((m_nStateFlags & (delayHide | delayShow)) == 0)
        return style;
    bool wantVisible = (m_nStateFlags & delayShow) != 0;
    bool visible = (style & WS_VISIBLE) != 0;
    // The window reached the wanted state some other way, so the request is spent.
    if (wantVisible == visible) {
        m_nStateFlags &= ~(delayHide | delayShow);
        return style;
    }
    // Here the window and the request differ, so flipping the bit gives the wanted state.
    style ^= WS_VISIBLE;
    // A query only learns what the layout will be; the real layout carries the change out.
    if (lpLayout != nullptr && lpLayout->hDWP != nullptr) {
        m_nStateFlags &= ~(delayHide | delayShow);
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     (wantVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                         SWP_NOACTIVATE);
    }
    return style;
}

// Takes the child control under the point as the item and its control id as the result. -1 means
// no item, which also covers a control whose id is 0.
int CControlBar::OnToolHitTest(CPoint point) const
{
    CWnd* child = ChildWindowFromPoint(point);
    if (child == nullptr || child == this)
        return -1;
    int id = child->GetDlgCtrlID();
    return id != 0 ? id : -1;
}

// Shows the prompt of item nHit, or withdraws the bar's prompt for -1. Returns whether anything
// changed.
BOOL CControlBar::SetStatusText(int nHit)
{
    CWnd* owner = GetOwner();
    if (nHit == -1) {
        if (g_pLastStatus == this)
            g_pLastStatus = nullptr;
        // statusSet marks that this bar has a prompt up, so the idle message is asked for once and
        // not again at each later -1.
        if ((m_nStateFlags & statusSet) == 0)
            return FALSE;
        m_nStateFlags &= ~statusSet;
        if (owner != nullptr)
            owner->SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        return TRUE;
    }
    // Mouse moves over one item come in quick succession; without this test each would send the
    // owner the same prompt again.
    if ((m_nStateFlags & statusSet) != 0 && g_pLastStatus == this && g_nLastStatus == nHit)
        return FALSE;
    // The other bar withdraws its prompt first. In the reverse order its idle message would
    // replace the new prompt, and its call would also reset the global.
    if (g_pLastStatus != nullptr && g_pLastStatus != this)
        g_pLastStatus->SetStatusText(-1);
    g_pLastStatus = this;
    g_nLastStatus = nHit;
    m_nStateFlags |= statusSet;
    if (owner != nullptr)
        owner->SendMessage(WM_SETMESSAGESTRING, static_cast<WPARAM>(nHit));
    return TRUE;
}

BOOL CControlBar::DestroyWindow()
{
    // A floating bar goes with the small frame that holds it.
    if (m_hWnd != nullptr && IsFloating() && !IsDockBar()) {
        CFrameWnd* frame = GetDockingFrame();
        // Without the second test, a bar whose parent frame is the dock site itself would take
        // that whole frame down.
        if (frame != nullptr && frame != m_pDockSite)
            return frame->DestroyWindow();
    }
    return CWnd::DestroyWindow();
}

BOOL CControlBar::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Dock bars hold whole bars, not items: their children answer for themselves.
    if (!IsDockBar() && IsMouseMessage(pMsg->message))
        TrackFlyBy(*pMsg);
    // Tracking just watches the message; FALSE lets it go on to its window.
    return FALSE;
}

void CControlBar::TrackFlyBy(const MSG& msg)
{
    // Only the bar's own messages and those of the controls placed on it.
    if (msg.hwnd != m_hWnd && ::GetParent(msg.hwnd) != m_hWnd)
        return;
    UINT message = msg.message;
    // Presses are followed even without CBRS_FLYBY, so such a bar shows the prompt from the press
    // on an item until the release.
    bool press = message == WM_LBUTTONDOWN || message == WM_LBUTTONUP;
    bool flyBy = (m_dwStyle & CBRS_FLYBY) != 0;
    bool tips = (m_dwStyle & CBRS_TOOLTIPS) != 0;
    if (!flyBy && !press && !tips)
        return;

    CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
    // The point counts from the window that got the message. For a control on the bar it goes
    // through screen coordinates to the bar's own, which OnToolHitTest expects.
    if (msg.hwnd != m_hWnd) {
        ::ClientToScreen(msg.hwnd, &point);
        ScreenToClient(&point);
    }
    int nHit = OnToolHitTest(point);
    if (tips && message == WM_MOUSEMOVE)
        ShowToolTipFor(msg.hwnd, nHit);
    if (!flyBy && !press)
        return;

    bool buttonDown = ::GetKeyState(VK_LBUTTON) < 0;
    // While a button is held the prompt stays that of the item it went down on.
    if (message != WM_LBUTTONDOWN && buttonDown && g_pLastStatus == this)
        nHit = g_nLastStatus;
    if (nHit < 0) {
        // Off the items the prompt goes away, but not while the button is still held.
        if (!buttonDown)
            SetStatusText(-1);
    } else if (message == WM_LBUTTONUP) {
        SetStatusText(-1);
    } else {
        SetStatusText(nHit);
    }
}

void CControlBar::ShowToolTipFor(HWND hWndUnder, int nHit)
{
    // The tip is set when the item changes and not at each move. For -1 the text is empty, which
    // removes the widget's tip.
    if (nHit == m_nLastToolTip)
        return;
    m_nLastToolTip = nHit;
    QToolTip::hideText();
    CWnd* under = CWnd::FromHandle(hWndUnder);
    QWidget* widget = under != nullptr ? under->GetWidget() : nullptr;
    if (widget != nullptr)
        widget->setToolTip(AnsiToQString(ToolTipTextOf(nHit)));
}

LRESULT CControlBar::OnMouseLeave(WPARAM, LPARAM)
{
    // Forgetting the item makes the tip be set again when the pointer comes back to the same one.
    m_nLastToolTip = -1;
    if (g_pLastStatus == this && ::GetKeyState(VK_LBUTTON) >= 0)
        SetStatusText(-1);
    return 0;
}

void CControlBar::DoPaint(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    // DrawBorders shrinks rect to the area inside the borders, so the gripper has to be drawn
    // after it.
    DrawBorders(pDC, rect);
    DrawGripper(pDC, rect);
}

void CControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    DWORD style = m_dwStyle;
    if ((style & CBRS_BORDER_ANY) == 0)
        return;
    COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    bool etched = (style & CBRS_BORDER_3D) != 0;
    // An etched border puts its dark line one pixel in from the right and bottom edges, so
    // the light line can follow it on the outside.
    int inset = etched ? 1 : 0;
    // The left and right lines run just between the top and bottom bands, so they do not cross
    // them at the corners.
    int top = rect.top + ((style & CBRS_BORDER_TOP) != 0 ? kBorderWidth : 0);
    int bottom = rect.bottom - ((style & CBRS_BORDER_BOTTOM) != 0 ? kBorderWidth : 0);
    int height = bottom - top;

    if ((style & CBRS_BORDER_LEFT) != 0)
        pDC->FillSolidRect(rect.left, top, 1, height, dark);
    if ((style & CBRS_BORDER_TOP) != 0)
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, dark);
    // With the right edge at 100, an etched border has its dark line at 98 and its light one at
    // 99; a plain border has the dark line at 99.
    if ((style & CBRS_BORDER_RIGHT) != 0)
        pDC->FillSolidRect(rect.right - 1 - inset, top, 1, height, dark);
    if ((style & CBRS_BORDER_BOTTOM) != 0)
        pDC->FillSolidRect(rect.left, rect.bottom - 1 - inset, rect.Width(), 1, dark);
    if (etched) {
        if ((style & CBRS_BORDER_LEFT) != 0)
            pDC->FillSolidRect(rect.left + 1, top, 1, height, light);
        if ((style & CBRS_BORDER_TOP) != 0)
            pDC->FillSolidRect(rect.left, rect.top + 1, rect.Width(), 1, light);
        if ((style & CBRS_BORDER_RIGHT) != 0)
            pDC->FillSolidRect(rect.right - 1, top, 1, height, light);
        if ((style & CBRS_BORDER_BOTTOM) != 0)
            pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, light);
    }
    // Takes two pixels per bordered side even where a single line was drawn, so painting and
    // CalcInsideRect agree on the inner area.
    TakeOffBorders(rect, style);
}

void CControlBar::DrawGripper(CDC* pDC, const CRect& rect)
{
    if ((m_dwStyle & (CBRS_GRIPPER | CBRS_FLOATING)) != CBRS_GRIPPER)
        return;
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    // Along a row the grip is an upright bar at the left; along a column it lies across the top.
    // There the top and bottom borders act as left and right, as in CalcInsideRect.
    if ((m_dwStyle & CBRS_ORIENT_HORZ) != 0) {
        pDC->Draw3dRect(rect.left + kGripperMargin, rect.top + m_cyTopBorder, kGripperWidth,
                        rect.Height() - m_cyTopBorder - m_cyBottomBorder, light, dark);
    } else {
        pDC->Draw3dRect(rect.left + m_cyTopBorder, rect.top + kGripperMargin,
                        rect.Width() - m_cyTopBorder - m_cyBottomBorder, kGripperWidth, light, dark);
    }
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Commands and notifications of controls placed on a bar belong to the bar's owner, the
    // frame, unless the bar handles them itself.
    if (message == WM_COMMAND || message == WM_NOTIFY) {
        LRESULT result = 0;
        // The bar's own message map comes first. A bar that is its own owner stops below, as
        // sending the message on to itself would never end.
        if (OnWndMsg(message, wParam, lParam, &result))
            return result;
        CWnd* owner = GetOwner();
        if (owner == nullptr || owner == this)
            return 0;
        return owner->SendMessage(message, wParam, lParam);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CControlBar::PostNcDestroy()
{
    // The object is gone after this, so nothing may touch a member from here on.
    if (m_bAutoDelete)
        delete this;
}

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = "AfxControlBar";
    return CWnd::PreCreateWindow(cs);
}

int CControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The widget is the filter's parent, so Qt deletes the filter together with it.
    if (QWidget* widget = GetWidget())
        widget->installEventFilter(new MouseLeaveFilter(m_hWnd, widget));
    // A bar belongs to the frame it is made in, wherever it docks or floats later.
    CWnd* parent = GetParent();
    if (parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        m_pDockSite = static_cast<CFrameWnd*>(parent);
        m_pDockSite->AddControlBar(this);
    }
    return 0;
}

void CControlBar::OnDestroy()
{
    // Done first, while the owner can still be asked to take the prompt back.
    if (g_pLastStatus == this)
        SetStatusText(-1);
    if (m_pDockContext != nullptr)
        m_pDockContext->CancelDrag();
    if (m_pDockBar != nullptr) {
        // The frame is asked through m_pDockBar, so the pointer is cleared after the layout
        // request. With both pointers null, the destructor does not repeat the steps.
        m_pDockBar->ForgetBar(this);
        // The bars docked beside it close up at the next layout.
        if (CFrameWnd* frame = m_pDockBar->GetDockingFrame())
            frame->DelayRecalcLayout();
        m_pDockBar = nullptr;
    }
    if (m_pDockSite != nullptr) {
        m_pDockSite->RemoveControlBar(this);
        m_pDockSite = nullptr;
    }
    CWnd::OnDestroy();
}

void CControlBar::OnPaint()
{
    CPaintDC dc(this);
    if (IsVisible())
        DoPaint(&dc);
}

void CControlBar::OnSize(UINT, int, int)
{
    // Borders and stretched items move with the size: paint it all again.
    Invalidate();
}

BOOL CControlBar::StartDragAt(CPoint point)
{
    // A drag needs a dock bar, the context made by EnableDocking and a point beside the items; a
    // press on an item stays an ordinary click.
    if (m_pDockBar == nullptr || m_pDockContext == nullptr || OnToolHitTest(point) != -1)
        return FALSE;
    // The drag works in screen coordinates, as the bar itself may move under the pointer.
    ClientToScreen(&point);
    m_pDockContext->StartDrag(point);
    return TRUE;
}

void CControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!StartDragAt(point))
        CWnd::OnLButtonDown(nFlags, point);
}

void CControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The first press of the double-click may have begun a drag; the double-click replaces it.
    if (m_pDockContext != nullptr)
        m_pDockContext->CancelDrag();
    if (m_pDockBar != nullptr && m_pDockContext != nullptr && OnToolHitTest(point) == -1)
        m_pDockContext->ToggleDocking();
    else
        CWnd::OnLButtonDblClk(nFlags, point);
}

// The member pointer lets moving and dropping share one test and one conversion. FALSE means that
// no drag runs, and the caller then gives the message to CWnd.
BOOL CControlBar::PassToDrag(CPoint point, void (CDockContext::*step)(CPoint))
{
    if (m_pDockContext == nullptr || !m_pDockContext->m_bDragging)
        return FALSE;
    ClientToScreen(&point);
    (m_pDockContext->*step)(point);
    return TRUE;
}

void CControlBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!PassToDrag(point, &CDockContext::Move))
        CWnd::OnMouseMove(nFlags, point);
}

void CControlBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!PassToDrag(point, &CDockContext::EndDrag))
        CWnd::OnLButtonUp(nFlags, point);
}

void CControlBar::OnCaptureChanged(CWnd* pWnd)
{
    // Once another window has the capture, the button's release would not reach this bar and the
    // drag could not end. If pWnd is the bar itself, the drag goes on.
    if (m_pDockContext != nullptr && m_pDockContext->m_bDragging && pWnd != this)
        m_pDockContext->CancelDrag();
    CWnd::OnCaptureChanged(pWnd);
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    // Carries out a pending show or hide before the bar is measured, so this pass already counts
    // it in or leaves it out.
    DWORD style = RecalcDelayShow(layout);
    if ((style & WS_VISIBLE) == 0 || (style & CBRS_ALIGN_ANY) == 0)
        return 0;

    CRect rect(layout->rect);
    CSize available = rect.Size();
    DWORD mode = layout->bStretch ? LM_STRETCH : 0;
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) != 0 && (m_dwStyle & CBRS_FLOATING) != 0)
        mode |= LM_HORZ | LM_MRUWIDTH;
    else if ((style & CBRS_ORIENT_HORZ) != 0)
        mode |= LM_HORZ | LM_HORZDOCK;
    else
        mode |= LM_VERTDOCK;
    CSize size = CalcDynamicLayout(-1, mode);
    // Brings the 32767 of a stretched side down to the room there is, and keeps an oversized bar
    // inside the remaining rectangle.
    size.cx = std::min(size.cx, available.cx);
    size.cy = std::min(size.cy, available.cy);

    if ((style & CBRS_ORIENT_HORZ) != 0) {
        // Thicknesses add up while the longest bar sets the length: bars of 400 by 30 and 600 by
        // 25 give 600 by 55.
        layout->sizeTotal.cy += size.cy;
        layout->sizeTotal.cx = std::max(layout->sizeTotal.cx, size.cx);
        // From 0,0,800,600 a top bar 30 high gets 0,0,800,30 and leaves 0,30,800,600. A bottom bar
        // of that height gets 0,570,800,600 and leaves 0,0,800,570.
        if ((style & CBRS_ALIGN_TOP) != 0) {
            layout->rect.top += size.cy;
        } else {
            rect.top = rect.bottom - size.cy;
            layout->rect.bottom -= size.cy;
        }
    } else {
        layout->sizeTotal.cx += size.cx;
        layout->sizeTotal.cy = std::max(layout->sizeTotal.cy, size.cy);
        if ((style & CBRS_ALIGN_LEFT) != 0) {
            layout->rect.left += size.cx;
        } else {
            rect.left = rect.right - size.cx;
            layout->rect.right -= size.cx;
        }
    }
    rect.right = rect.left + size.cx;
    rect.bottom = rect.top + size.cy;
    AfxRepositionWindow(layout, m_hWnd, &rect);
    return 0;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    bool visible = (GetStyle() & WS_VISIBLE) != 0;
    UINT show = 0;
    if ((m_nStateFlags & delayHide) != 0 && visible)
        show = SWP_HIDEWINDOW;
    else if ((m_nStateFlags & delayShow) != 0 && !visible)
        show = SWP_SHOWWINDOW;
    // A request the window already meets is dropped here too. The flags go before SetWindowPos, so
    // code that runs during that call finds no change pending.
    m_nStateFlags &= ~(delayShow | delayHide);
    if (show != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, show | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // Hidden bars, and bars in a hidden dock bar, are not brought up to date.
    if ((GetStyle() & WS_VISIBLE) == 0 || (m_pDockBar != nullptr && (m_pDockBar->GetStyle() & WS_VISIBLE) == 0))
        return 0;
    // The owner comes first if it is a frame: a floating bar's parent frame is the small one
    // around it, while its commands go to the owner.
    CWnd* owner = GetOwner();
    CFrameWnd* target = owner != nullptr && owner->IsKindOf(RUNTIME_CLASS(CFrameWnd))
                            ? static_cast<CFrameWnd*>(owner)
                            : GetParentFrame();
    if (target != nullptr)
        OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}

void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect)
{
    // A null hDWP marks a query, which adds up sizes and moves nothing. Without a layout the
    // window is placed directly.
    if (lpLayout != nullptr && lpLayout->hDWP == nullptr)
        return;
    HWND parent = ::GetParent(hWnd);
    CRect old;
    ::GetWindowRect(hWnd, &old);
    ::ScreenToClient(parent, &old.TopLeft());
    ::ScreenToClient(parent, &old.BottomRight());
    // old was turned from screen to parent coordinates so that it compares with lpRect. An
    // unchanged place returns here, which saves a needless move and repaint.
    if (old == *lpRect)
        return;
    ::SetWindowPos(hWnd, nullptr, lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                   lpRect->bottom - lpRect->top, SWP_NOACTIVATE | SWP_NOZORDER);
}

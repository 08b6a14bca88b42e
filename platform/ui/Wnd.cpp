/*
 * Implements CWnd as an object over an HWND: many methods forward to the global window calls,
 * while creation, destruction and the current message come from CWindowSystem. A message enters
 * WindowProc and goes to OnWndMsg, which sends WM_COMMAND to OnCommand, WM_NOTIFY to OnNotify and
 * the rest through the message map; what stays unhandled goes to DefWindowProc. The link between
 * object and window has two ends, m_hWnd here and wnd in the handle, which Attach and Detach keep
 * in step. A window without an attached object is represented by a temporary CWnd, so code that
 * needs the real object asks FromHandlePermanent.
 */
#include "platform/ui/Wnd.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Rgn.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowReparenting.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowWidget.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

// Asks the update handlers whether a command is enabled, without showing anything.
class CTestCmdUI : public CCmdUI {
public:
    // Starts as TRUE, so a command without an update handler counts as enabled and is run.
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
};

// These types must match the arguments that DispatchExtendedSignature passes in the case using
// them. The message map stores handlers under one general pointer type, so a mismatch here would
// call a handler with the wrong arguments.
typedef void (CCmdTarget::*PfnVWnd)(CWnd*);
typedef void (CCmdTarget::*PfnVWWX)(UINT, UINT, CScrollBar*);
typedef BOOL (CCmdTarget::*PfnBWWW)(CWnd*, UINT, UINT);
typedef void (CCmdTarget::*PfnVWWB)(UINT, CWnd*, BOOL);
typedef int (CCmdTarget::*PfnIWWW)(CWnd*, UINT, UINT);
typedef void (CCmdTarget::*PfnVII)(int, int);
typedef void (CCmdTarget::*PfnVBW)(BOOL, UINT);
typedef void (CCmdTarget::*PfnVWndP)(CWnd*, CPoint);
typedef void (CCmdTarget::*PfnVD)(HDROP);
typedef void (CCmdTarget::*PfnVMWB)(CMenu*, UINT, BOOL);
typedef void (CCmdTarget::*PfnVWWH)(UINT, UINT, HMENU);
typedef void (CCmdTarget::*PfnVWL)(UINT, LPARAM);
typedef BOOL (CCmdTarget::*PfnBV)();
typedef void (CCmdTarget::*PfnVS)(LPSTR);
typedef void (CCmdTarget::*PfnVB)(BOOL);
typedef void (CCmdTarget::*PfnVBWW)(BOOL, CWnd*, CWnd*);
typedef void (CCmdTarget::*PfnVUP)(UINT, CPoint);

// The result is NULL for a dead handle and may be a temporary CWnd, so it must not be cast to a
// derived class.
CWnd* WndOf(WPARAM value) { return CWnd::FromHandle(reinterpret_cast<HWND>(value)); }
CWnd* WndOf(LPARAM value) { return CWnd::FromHandle(reinterpret_cast<HWND>(value)); }

// The coordinates are signed: a low word of 0xFFF6 is -10, as happens on a monitor to the left of
// the primary one.
CPoint PointOf(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // Deleting the object takes a live window along. With wnd cleared, the messages of that
    // destruction go to the default procedure and not to this class's handlers, so a class whose
    // OnDestroy has work to do needs DestroyWindow called before the delete.
    if (CWindowSystem::IsLive(m_hWnd)) {
        HWND hWnd = m_hWnd;
        // Destroyed with its object: the window must not call back into a half-destroyed CWnd.
        hWnd->wnd = nullptr;
        m_hWnd = nullptr;
        CWindowSystem::Destroy(hWnd);
    }
}

// Never makes a temporary object: NULL means the window is dead or has no object attached.
CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return CWindowSystem::IsLive(hWnd) ? hWnd->wnd : nullptr; }

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!CWindowSystem::IsLive(hWnd))
        return nullptr;
    // An attached object wins over a temporary one, so a window that is attached later answers
    // with its real object from then on.
    if (hWnd->wnd != nullptr)
        return hWnd->wnd;
    // Kept until the window goes, so a pointer a caller holds stays good as long as the window.
    if (hWnd->tempWnd == nullptr) {
        hWnd->tempWnd = new CWnd;
        hWnd->tempWnd->m_hWnd = hWnd;
    }
    return hWnd->tempWnd;
}

// Nothing to clear: a temporary object is kept with its window, not in a map emptied at idle time.
void CWnd::DeleteTempMap() {}

BOOL CWnd::Attach(HWND hWndNew)
{
    // One object to one window: both ends must be free, otherwise an earlier partner would keep a
    // link to something no longer its own.
    if (!CWindowSystem::IsLive(hWndNew) || m_hWnd != nullptr || hWndNew->wnd != nullptr)
        return FALSE;
    hWndNew->wnd = this;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    // The back link is cleared only if it points here. A temporary CWnd also has m_hWnd set, and
    // detaching it must not cut off the object that is really attached. The window itself lives
    // on.
    if (CWindowSystem::IsLive(hWnd) && hWnd->wnd == this)
        hWnd->wnd = nullptr;
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // A child window has no menu of its own, so Windows carries its control id in the menu field.
    HMENU idOrMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID));
    int x = rect.left, y = rect.top;
    // Subtracted in 64 bits because CW_USEDEFAULT is the smallest int: 0 minus that value does not
    // fit in an int and would overflow.
    int width = static_cast<int>(static_cast<long long>(rect.right) - rect.left);
    int height = static_cast<int>(static_cast<long long>(rect.bottom) - rect.top);
    // The framework's default rectangle starts at CW_USEDEFAULT: position and size are the system's.
    if (rect.left == CW_USEDEFAULT)
        x = y = width = height = CW_USEDEFAULT;
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, width, height,
                    pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr, idOrMenu, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // The values follow CREATESTRUCT's member order, which has height before width and y before x.
    CREATESTRUCT cs = {lpParam, nullptr, nIDorHMenu, hWndParent, nHeight, nWidth, y, x,
                       static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    // The framework's rule: a window that never came to be is cleaned up as if destroyed.
    if (!PreCreateWindow(cs)) {
        // An override of PostNcDestroy may delete the object, so no member is touched after this
        // call. The same holds for the failure below.
        PostNcDestroy();
        return FALSE;
    }
    HWND hWnd = CWindowSystem::CreateHandle(this, cs);
    if (hWnd == nullptr) {
        PostNcDestroy();
        return FALSE;
    }
    // Receives cs as PreCreateWindow left it, so changes made there reach WM_CREATE. On failure
    // the window has already been destroyed, which is why this path has no cleanup of its own.
    return CWindowSystem::SendCreationMessages(hWnd, cs) ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow()
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return FALSE;
    CWindowSystem::Destroy(m_hWnd);
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Only a missing class name is filled in. An override that returns FALSE cancels the creation.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = "AfxWnd";
    return TRUE;
}

void CWnd::PostNcDestroy() {}

QWidget* CWnd::CreateWidget(HWND hWnd, const CREATESTRUCT&, QWidget* parent)
{
    return new WindowWidget(hWnd, parent, Qt::Widget);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return;
    // A copy, because a handler may create or destroy children while the loop runs. Those
    // destroyed meanwhile are caught by the IsLive tests, before the send and again before going
    // deeper.
    std::vector<HWND> children = m_hWnd->children;
    for (HWND child : children) {
        if (!CWindowSystem::IsLive(child))
            continue;
        if (!bOnlyPerm || child->wnd != nullptr)
            ::SendMessage(child, message, wParam, lParam);
        // Children without an attached object are passed over when bOnlyPerm is set, but the
        // windows below them are still visited.
        if (bDeep && CWindowSystem::IsLive(child))
            CWnd::FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // OnWndMsg fills result only when it returns TRUE; otherwise the default procedure supplies
    // the answer.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        // Handlers write into a local result, so a notification nobody takes leaves *pResult as
        // the caller set it.
        LRESULT result = 0;
        if (!OnNotify(wParam, lParam, &result))
            return FALSE;
        *pResult = result;
        return TRUE;
    }
    return DispatchWindowMessage(message, wParam, lParam, pResult);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Uses the message as it arrived, not the arguments the handler was given: a handler that
    // changes its parameters before calling the base class does not change what the default
    // procedure sees.
    const MSG* msg = CWindowSystem::CurrentMessage();
    return DefWindowProc(msg->message, msg->wParam, msg->lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // Climbs from the message's target. Windows without an attached object are stepped over, and
    // the stop test comes after the call, so hWndStop itself still gets its turn. If hWndStop is
    // not on the way up, the walk ends at the top.
    for (HWND hWnd = pMsg->hwnd; CWindowSystem::IsLive(hWnd); hWnd = ::GetParent(hWnd)) {
        CWnd* wnd = FromHandlePermanent(hWnd);
        if (wnd != nullptr && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the command or control id, the high word the notification code, and lParam
    // the control, NULL for menus and accelerators. An edit control 1001 reporting EN_CHANGE sends
    // wParam 0x030003E9.
    UINT nID = LOWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (control == nullptr) {
        // Menus and accelerators: a command whose item is disabled is not run.
        if (nID == 0)
            return FALSE;
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        // TRUE although nothing ran: the command counts as handled and is not offered to the
        // default procedure.
        if (!state.m_bEnabled)
            return TRUE;
        // An accelerator arrives with 1 in the high word and a menu item with 0; both must reach
        // the same CN_COMMAND handlers.
        nCode = CN_COMMAND;
    } else {
        // The control's own object is asked before this window's handlers, so a control class can
        // deal with its own notifications.
        CWnd* child = FromHandlePermanent(control);
        if (child != nullptr && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr)
        return FALSE;
    CWnd* child = FromHandlePermanent(static_cast<HWND>(header->hwndFrom));
    if (child != nullptr && child->OnChildNotify(WM_NOTIFY, 0, lParam, pResult))
        return TRUE;
    // Handlers get the result slot and the header together, since OnCmdMsg has a single pointer to
    // pass them by.
    AFX_NOTIFY notify = {pResult, header};
    // WM_NOTIFY in the high word keeps these codes apart from WM_COMMAND codes of the same number.
    // NM_CLICK is -2, so its low word is 0xFFFE and the whole code 0x004EFFFE.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), MAKELONG(header->code, WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

const MSG* CWnd::GetCurrentMessage() { return CWindowSystem::CurrentMessage(); }

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    const MSG* msg = GetCurrentMessage();
    return OnChildNotify(msg->message, msg->wParam, msg->lParam, pResult);
}

namespace {

// Only push buttons go grey for want of a handler; the other controls hold values.
bool DisablesWithoutHandler(HWND control)
{
    char className[16];
    // A class name too long for the buffer is cut off, which is harmless here since it cannot
    // equal "Button" either way.
    if (::GetClassName(control, className, sizeof(className)) == 0 || CString(className).CompareNoCase("Button") != 0)
        return false;
    // The low four bits hold the button's kind: style 0x50010009 gives 9, BS_AUTORADIOBUTTON, and
    // the control is left as it is.
    DWORD kind = control->style & 0x0F;
    return kind != BS_AUTOCHECKBOX && kind != BS_AUTO3STATE && kind != BS_GROUPBOX && kind != BS_AUTORADIOBUTTON;
}

}  // namespace

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return;
    class ControlCmdUI : public CCmdUI {
    public:
        void Enable(BOOL bOn) override
        {
            // Marks that a handler has decided, so that DoUpdate does not apply its rule for
            // commands without a handler on top.
            m_bEnableChanged = TRUE;
            ::EnableWindow(static_cast<CWnd*>(m_pOther)->m_hWnd, bOn);
        }
    };
    // Copied because enabling a control sends messages whose handlers may change the list of
    // children.
    std::vector<HWND> children = m_hWnd->children;
    for (HWND child : children) {
        // Id 0 names no command, so there is nothing to ask the handlers about.
        if (!CWindowSystem::IsLive(child) || child->id == 0)
            continue;
        ControlCmdUI state;
        state.m_nID = child->id;
        state.m_pOther = FromHandle(child);
        // The window holding the controls has the first say, then the target.
        if (CCmdTarget::OnCmdMsg(child->id, CN_UPDATE_COMMAND_UI, &state, nullptr))
            continue;
        // Reached when this window's own message map did not answer; the qualified call above goes
        // past any OnCmdMsg override in a derived class. The target is asked next, and a control
        // without a handler there is greyed only if the caller wants it and it is a push button.
        state.DoUpdate(pTarget, bDisableIfNoHndler && DisablesWithoutHandler(child));
    }
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return FromHandle(::SetParent(m_hWnd, pWndNewParent != nullptr ? pWndNewParent->m_hWnd : nullptr));
}

CWnd* CWnd::GetOwner() const
{
    // The owner is stored as a handle, not as a CWnd pointer, so an owner destroyed meanwhile is
    // noticed here and the parent takes its place.
    if (CWindowSystem::IsLive(m_hWndOwner))
        return FromHandle(m_hWndOwner);
    return GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = pOwnerWnd != nullptr ? pOwnerWnd->m_hWnd : nullptr; }

CWnd* CWnd::GetTopLevelParent() const
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return nullptr;
    HWND hWnd = m_hWnd;
    for (HWND parent = ::GetParent(hWnd); parent != nullptr; parent = ::GetParent(hWnd))
        hWnd = parent;
    return FromHandle(hWnd);
}

CWnd* CWnd::GetTopLevelOwner() const
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return nullptr;
    HWND hWnd = m_hWnd;
    // Owners are followed first, then the parents of the last window reached. An owner of one of
    // those parents is not followed.
    for (HWND owner = ::GetWindow(hWnd, GW_OWNER); owner != nullptr; owner = ::GetWindow(hWnd, GW_OWNER))
        hWnd = owner;
    while (hWnd->parent != nullptr)
        hWnd = hWnd->parent;
    return FromHandle(hWnd);
}

CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }

CWnd* CWnd::GetTopWindow() const { return FromHandle(::GetWindow(m_hWnd, GW_CHILD)); }

CWnd* CWnd::GetNextWindow(UINT nFlag) const { return FromHandle(::GetWindow(m_hWnd, nFlag)); }

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return nullptr;
    // Direct children are matched by id before any deeper search, so a direct child's branch wins
    // over a match below a sibling with another id.
    for (HWND child : m_hWnd->children) {
        if (static_cast<int>(child->id) != nID)
            continue;
        // A child holding a grandchild of the same id (a splitter and its first pane) gives way
        // to it, as the framework looks for views.
        CWnd* deeper = FromHandle(child)->GetDescendantWindow(nID, bOnlyPerm);
        if (deeper != nullptr)
            return deeper;
        if (!bOnlyPerm || child->wnd != nullptr)
            return FromHandle(child);
    }
    // Comes into play when no direct child could be returned. With bOnlyPerm a child without an
    // attached object is looked through but not returned itself.
    for (HWND child : m_hWnd->children) {
        CWnd* found = FromHandle(child)->GetDescendantWindow(nID, bOnlyPerm);
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

// SetWindowLong returns the value it replaced, so the caller gets the previous id.
int CWnd::SetDlgCtrlID(int nID) { return static_cast<int>(::SetWindowLong(m_hWnd, GWL_ID, nID)); }

BOOL CWnd::IsChild(const CWnd* pWnd) const { return pWnd != nullptr && ::IsChild(m_hWnd, pWnd->m_hWnd); }

CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }

CWnd* CWnd::SetActiveWindow()
{
    // Read before the activation, since afterwards the old active window could no longer be told.
    CWnd* previous = GetActiveWindow();
    // A child cannot be active itself, so the top-level Qt window around it is activated. This is
    // a request to the window manager and may take effect only later.
    if (CWindowSystem::IsLive(m_hWnd))
        m_hWnd->outer->window()->activateWindow();
    return previous;
}

CWnd* CWnd::GetForegroundWindow() { return GetActiveWindow(); }

BOOL CWnd::SetForegroundWindow()
{
    SetActiveWindow();
    // Tells whether the window exists, not whether it really came to the front.
    return CWindowSystem::IsLive(m_hWnd);
}

// No CWnd stands for the desktop, so callers must be ready for NULL.
CWnd* CWnd::GetDesktopWindow() { return nullptr; }

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }

DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = GetStyle();
    // Removal comes before addition, so a bit named in both ends up set: style 5, remove 4, add 6
    // gives 1 | 6 = 7. FALSE from this method means that nothing changed.
    DWORD changed = (style & ~dwRemove) | dwAdd;
    if (changed == style)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
    // Size, position, Z order and activation are held fixed, so only the caller's flags, such as
    // SWP_FRAMECHANGED, have an effect.
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = GetExStyle();
    // Same rule as in ModifyStyle: a bit both removed and added stays set.
    DWORD changed = (style & ~dwRemove) | dwAdd;
    if (changed == style)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(changed));
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

void CWnd::SetWindowText(LPCSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    int length = GetWindowTextLength();
    // GetBuffer leaves room for the terminator beyond length, hence length + 1 in the next call.
    // ReleaseBuffer then sets the string to the characters really copied, which matters if there
    // were fewer than announced.
    LPSTR buffer = rString.GetBuffer(length);
    int copied = ::GetWindowText(m_hWnd, buffer, length + 1);
    rString.ReleaseBuffer(copied);
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

void CWnd::SetFont(HFONT font, BOOL bRedraw) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), bRedraw); }

HFONT CWnd::GetFont() const
{
    return reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                 bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // The special insert-after values arrive as CWnd pointers holding HWND_TOP and the like.
    HWND after = reinterpret_cast<HWND>(const_cast<CWnd*>(pWndInsertAfter));
    // HWND_TOP is 0, HWND_BOTTOM 1, HWND_TOPMOST -1 and HWND_NOTOPMOST -2. The comparison is
    // signed, so all four pass through without being dereferenced; a larger value is the address
    // of a real CWnd.
    if (pWndInsertAfter != nullptr && reinterpret_cast<INT_PTR>(pWndInsertAfter) > 16)
        after = pWndInsertAfter->m_hWnd;
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, nFlags);
}

void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }

void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }

// A RECT holds left, top, right, bottom in that order, so its members can be read as two POINTs,
// one for each corner.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    // Each point goes by way of the screen; with pwndTo NULL it stays in screen coordinates. From
    // a client area at (100, 100) to one at (60, 80), the point (5, 5) becomes (105, 105) and then
    // (45, 25).
    for (UINT i = 0; i < nCount; ++i) {
        ::ClientToScreen(m_hWnd, &lpPoint[i]);
        if (pwndTo != nullptr)
            ::ScreenToClient(pwndTo->m_hWnd, &lpPoint[i]);
    }
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    MapWindowPoints(pwndTo, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return;
    // Grows a wanted client rectangle to the window rectangle around it. With margins 2, 2, 18, 2
    // that include a client edge and a vertical scroll bar, (0, 0, 200, 100) becomes (-2, -2, 202,
    // 102) for a nonzero nAdjustType.
    QMargins margins = CWindowSystem::NonClientMargins(m_hWnd);
    // The scroll bars come and go with the content: sizes are asked for without them.
    if (m_hWnd->scroll[SB_VERT].visible)
        margins.setRight(margins.right() - 16);
    if (m_hWnd->scroll[SB_HORZ].visible)
        margins.setBottom(margins.bottom() - 16);
    // Type 0 leaves the client edge out as well: in the example above the margins drop to zero and
    // the rectangle stays as it was.
    if (nAdjustType == 0 && (m_hWnd->exStyle & WS_EX_CLIENTEDGE) != 0)
        margins -= QMargins(2, 2, 2, 2);
    lpClientRect->left -= margins.left();
    lpClientRect->top -= margins.top();
    lpClientRect->right += margins.right();
    lpClientRect->bottom += margins.bottom();
}

namespace {

// The screen's work area the window is on (the primary screen's without one).
QRect WorkAreaFor(CWnd* wnd)
{
    QScreen* screen = nullptr;
    if (wnd != nullptr && CWindowSystem::IsLive(wnd->m_hWnd) && wnd->m_hWnd->outer != nullptr)
        screen = wnd->m_hWnd->outer->window()->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    // The fixed area stands in when Qt reports no screen at all, so that centring still has a
    // rectangle to work with.
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Where a window to centre on lies on the screen. A maximised top-level window fills the work
// area, though a window manager may not have told its new place yet.
QRect CenteringAreaOf(HWND hWnd, const QRect& work)
{
    QWidget* outer = hWnd->outer;
    if (hWnd->parent == nullptr && outer->isMaximized())
        return work;
    RECT rect;
    ::GetWindowRect(hWnd, &rect);
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// A window not shown yet has no frame: it will have one like its owner's, whose top left
// corner is what the window is moved to.
CRect UnshownFrameMargins(CWnd* owner)
{
    if (owner == nullptr || !CWindowSystem::IsLive(owner->m_hWnd) || !owner->IsWindowVisible())
        return CRect(0, 0, 0, 0);
    QWidget* window = owner->m_hWnd->outer->window();
    QRect frame = window->frameGeometry(), inner = window->geometry();
    // The whole difference goes to the right and bottom, because the position set later is the
    // frame's top left corner. A 410 x 330 frame around a 400 x 300 window gives (0, 0, 10, 30),
    // so a 200 x 100 dialog is centred as 210 x 130.
    return CRect(0, 0, (frame.width() - inner.width()), (frame.height() - inner.height()));
}

}  // namespace

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return;
    // The caller's choice comes first, then the owner, which itself falls back to the parent. If
    // there is none, the primary screen's work area is used.
    CWnd* center = pAlternateOwner != nullptr ? pAlternateOwner : GetOwner();
    bool topLevel = m_hWnd->parent == nullptr;
    // A top-level window centres on its owner's top-level window, as Windows does.
    if (topLevel && center != nullptr)
        center = center->GetTopLevelParent();
    QRect work = WorkAreaFor(center);
    QRect area = work;
    // A hidden or minimised window has no useful place on the screen; the work area is kept
    // instead.
    if (center != nullptr && center->IsWindowVisible() && !center->IsIconic())
        area = CenteringAreaOf(center->m_hWnd, work);
    CRect mine;
    GetWindowRect(&mine);
    if (topLevel && !IsWindowVisible())
        mine.InflateRect(UnshownFrameMargins(center));
    // Half of the spare room goes on each side: an area from 100 with width 800 and a window 300
    // wide give 100 + 250 = 350. A window larger than the area gets a position before the area's
    // start.
    CPoint topLeft(area.left() + (area.width() - mine.Width()) / 2, area.top() + (area.height() - mine.Height()) / 2);
    if (topLevel) {
        // Kept on the screen's work area, its top left corner first.
        topLeft.x = std::max(work.left(), std::min(topLeft.x, work.right() + 1 - mine.Width()));
        topLeft.y = std::max(work.top(), std::min(topLeft.y, work.bottom() + 1 - mine.Height()));
    }
    // Everything so far was in screen coordinates, but a child is placed in its parent's client
    // coordinates.
    if (m_hWnd->parent != nullptr)
        ::ScreenToClient(m_hWnd->parent, &topLeft);
    ::SetWindowPos(m_hWnd, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return nullptr;
    // The first visible child in list order that contains the point wins, so the order of children
    // decides between overlapping ones. Hidden children are skipped, disabled ones are not.
    for (HWND child : m_hWnd->children) {
        if ((child->style & WS_VISIBLE) != 0 && child->placement.contains(QPoint(point.x, point.y)))
            return FromHandle(child);
    }
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    // The right and bottom edges lie outside: in a client area 100 wide, x = 99 is a hit and x =
    // 100 is not. A point outside gives NULL, one inside but on no child gives this window.
    bool inside = point.x >= client.left && point.x < client.right && point.y >= client.top && point.y < client.bottom;
    return inside ? const_cast<CWnd*>(this) : nullptr;
}

CWnd* CWnd::WindowFromPoint(POINT point) { return FromHandle(::WindowFromPoint(point)); }

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }

CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

BOOL CWnd::IsWindow() const { return ::IsWindow(m_hWnd); }

void CWnd::DragAcceptFiles(BOOL bAccept) { ::DragAcceptFiles(m_hWnd, bAccept); }

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void (*lpfnTimer)(HWND, UINT, UINT_PTR, DWORD))
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

void CWnd::CreateSolidCaret(int nWidth, int nHeight) { ::CreateCaret(m_hWnd, nullptr, nWidth, nHeight); }

// The bitmap value 1 is no real handle: it is CreateCaret's own way of asking for a grey caret.
void CWnd::CreateGrayCaret(int nWidth, int nHeight)
{
    ::CreateCaret(m_hWnd, reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(1)), nWidth, nHeight);
}

void CWnd::SetCaretPos(POINT point) { ::SetCaretPos(point.x, point.y); }

CPoint CWnd::GetCaretPos()
{
    CPoint point(0, 0);
    ::GetCaretPos(&point);
    return point;
}

void CWnd::HideCaret() { ::HideCaret(m_hWnd); }

void CWnd::ShowCaret() { ::ShowCaret(m_hWnd); }

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

QWidget* CWnd::GetWidget() const { return CWindowSystem::IsLive(m_hWnd) ? m_hWnd->widget.data() : nullptr; }

CWnd* CWnd::FromWidget(const QWidget* widget) { return FromHandle(CWindowSystem::FromWidget(widget)); }

BOOL CWnd::DispatchExtendedSignature(UINT_PTR sig, AFX_PMSG pfn, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The signature from the message map entry decides how wParam and lParam are taken apart. TRUE
    // means the handler was called. *pResult is written only for handlers that return a value, so
    // after a void handler it keeps what the caller put there.
    switch (sig) {
    case AfxSig_vW:
        (this->*AfxFromPmsg<PfnVWnd>(pfn))(WndOf(wParam));
        return TRUE;
    // Only an attached object is passed: a temporary CWnd is no CScrollBar and must not be cast to
    // one. The handler gets NULL for the window's own scroll bars, where lParam is 0.
    case AfxSig_vwwx:
        (this->*AfxFromPmsg<PfnVWWX>(pfn))(LOWORD(wParam), HIWORD(wParam),
                                            reinterpret_cast<CScrollBar*>(FromHandlePermanent(reinterpret_cast<HWND>(lParam))));
        return TRUE;
    case AfxSig_bWww:
        *pResult = (this->*AfxFromPmsg<PfnBWWW>(pfn))(WndOf(wParam), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    // The layout of WM_ACTIVATE: the state is in the low word and the minimised flag in the high
    // word, with the other window from lParam passed between them.
    case AfxSig_vwWb:
        (this->*AfxFromPmsg<PfnVWWB>(pfn))(LOWORD(wParam), WndOf(lParam), HIWORD(wParam));
        return TRUE;
    case AfxSig_iWww:
        *pResult = (this->*AfxFromPmsg<PfnIWWW>(pfn))(WndOf(wParam), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    // Taken out as signed values, since positions can be negative: a low word of 0xFFFB must reach
    // the handler as -5.
    case AfxSig_vvii:
        (this->*AfxFromPmsg<PfnVII>(pfn))(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return TRUE;
    case AfxSig_vbw:
        (this->*AfxFromPmsg<PfnVBW>(pfn))(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        return TRUE;
    case AfxSig_vWp:
        (this->*AfxFromPmsg<PfnVWndP>(pfn))(WndOf(wParam), PointOf(lParam));
        return TRUE;
    case AfxSig_vD:
        (this->*AfxFromPmsg<PfnVD>(pfn))(reinterpret_cast<HDROP>(wParam));
        return TRUE;
    case AfxSig_vMwb: {
        CMenu* menu = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam));
        (this->*AfxFromPmsg<PfnVMWB>(pfn))(menu, LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    }
    case AfxSig_vwwh:
        (this->*AfxFromPmsg<PfnVWWH>(pfn))(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        return TRUE;
    case AfxSig_vwl:
        (this->*AfxFromPmsg<PfnVWL>(pfn))(static_cast<UINT>(wParam), lParam);
        return TRUE;
    case AfxSig_bv:
        *pResult = (this->*AfxFromPmsg<PfnBV>(pfn))();
        return TRUE;
    case AfxSig_vs:
        (this->*AfxFromPmsg<PfnVS>(pfn))(reinterpret_cast<LPSTR>(lParam));
        return TRUE;
    case AfxSig_vb:
        (this->*AfxFromPmsg<PfnVB>(pfn))(static_cast<BOOL>(wParam));
        return TRUE;
    // For WM_MDIACTIVATE wParam is the window losing the activation and lParam the one gaining it.
    // The flag is worked out by comparing lParam with this window, and the gaining window is
    // passed first.
    case AfxSig_vbWW:
        (this->*AfxFromPmsg<PfnVBWW>(pfn))(reinterpret_cast<HWND>(lParam) == m_hWnd, WndOf(lParam), WndOf(wParam));
        return TRUE;
    case AfxSig_vwpNc:
        (this->*AfxFromPmsg<PfnVUP>(pfn))(static_cast<UINT>(wParam), PointOf(lParam));
        return TRUE;
    default:
        // Nothing was called and *pResult is untouched, so the caller can still treat the message
        // as unhandled.
        return FALSE;
    }
}

// The default handlers: each hands the message being handled to the default procedure.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// The arguments are ignored because Default reads the current message. Calling such a base handler
// by hand therefore passes on whatever message is being handled at that moment, not the values
// given in the call.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
// An override that calls this should return its value: the default procedure's answer becomes the
// message's result only through the return value.
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnFontChange() { Default(); }
void CWnd::OnDevModeChange(LPSTR) { Default(); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }

/*
 * Implements the frame window that holds a view, a menu, an accelerator table, a title and control
 * bars. LoadFrame or Create makes the window, OnCreate builds the view inside it, and
 * InitialUpdateFrame later activates the view and shows the frame. Commands go to the active view
 * first, then to the frame, then to the application, while menu, title and layout changes can be
 * put off as bits in m_nIdleFlags until the idle update. Closing consults the document and the
 * application before the window goes. PostNcDestroy deletes the object, so a frame must be made
 * with new and not touched after a failed creation or its destruction.
 */
#include "platform/ui/FrameWnd.h"

#include <QWidget>

#include <vector>

#include "platform/res/Resources.h"
#include "platform/res/VirtualKeys.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CursorHandle.h"
#include "platform/ui/Document.h"
#include "platform/ui/EditControlKeys.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/MenuUpdate.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_ENABLE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUIMessage)
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
    ON_MESSAGE(WM_EXITMENULOOP, OnExitMenuLoop)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_KANA, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

namespace {

// The first part of a "\n"-separated string resource.
CString FirstSubstring(UINT id)
{
    CString text;
    // A failed load returns at once; "Open a file\nOpen" gives "Open a file".
    if (!text.LoadString(id))
        return text;
    int end = text.Find('\n');
    return end >= 0 ? text.Left(end) : text;
}

}  // namespace

CFrameWnd::CFrameWnd() = default;

// m_hMenuDefault is set by LoadFrame after the window exists, so a menu from a failed creation is
// not destroyed a second time here.
CFrameWnd::~CFrameWnd()
{
    if (m_hMenuDefault != nullptr)
        ::DestroyMenu(m_hMenuDefault);
    if (m_hAccelTable != nullptr)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

// Converts edges to a position and size: (10, 20, 110, 70) gives 10, 20, 100, 50. A default left
// edge makes all four values default, since subtracting it from the right edge would give no
// meaningful width.
CFrameWnd::CreatePlace CFrameWnd::PlaceFromRect(const RECT& rect)
{
    if (rect.left == CW_USEDEFAULT)
        return {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    const CRect place(rect);
    return {place.left, place.top, place.Width(), place.Height()};
}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU menu = nullptr;
    if (lpszMenuName != nullptr) {
        menu = ::LoadMenu(AfxGetResourceHandle(), lpszMenuName);
        if (menu == nullptr) {
            // Deletes the frame, so the caller finds it gone after FALSE here just as after a
            // failed CreateEx.
            PostNcDestroy();
            return FALSE;
        }
    }
    // Set before CreateEx so that the title is in place while OnCreate runs.
    m_strTitle = lpszWindowName != nullptr ? lpszWindowName : "";
    const CreatePlace place = PlaceFromRect(rect);
    HWND parent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, place.x, place.y, place.cx, place.cy, parent,
                  menu, pContext)) {
        // The frame may already be deleted at this point, so only the local handle is used.
        if (menu != nullptr)
            ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

// One resource id names the title string, menu, accelerators and icon. Unlike in Create, a missing
// menu does not fail the call; the frame is made without one.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString title = FirstSubstring(nIDResource);
    HMENU menu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    HWND parent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    m_strTitle = title;
    if (!CreateEx(0, nullptr, title, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent,
                  menu, pContext)) {
        if (menu != nullptr)
            ::DestroyMenu(menu);
        return FALSE;   // the frame deleted itself in PostNcDestroy
    }
    // From here the destructor owns the menu. Storing it earlier would have it destroyed twice
    // when CreateEx fails.
    m_hMenuDefault = menu;
    // The result is ignored, because a frame without accelerators is still usable.
    LoadAccelTable(MAKEINTRESOURCE(nIDResource));
    HICON icon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    if (icon != nullptr && GetWidget() != nullptr)
        GetWidget()->window()->setWindowIcon(IconToQt(icon));
    // With a context, the initial update is left to InitialUpdateFrame; without one, the children
    // get it here.
    if (pContext == nullptr)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCSTR lpszResourceName)
{
    // A table is loaded once. A second call returns FALSE and keeps the first, which the
    // destructor frees.
    if (m_hAccelTable != nullptr)
        return FALSE;
    m_hAccelTable = ::LoadAccelerators(AfxGetResourceHandle(), lpszResourceName);
    return m_hAccelTable != nullptr;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = "AfxFrameOrView";
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return OnCreateHelper(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams));
}

// Returning -1 makes the window's creation fail. The client window is made before the layout, so
// RecalcLayout has a pane to place.
int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    // The status bar shows its idle text once the frame is up.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A frame without a view class is valid and stays empty. The view takes the id
    // AFX_IDW_PANE_FIRST, by which RecalcLayout and InitialUpdateFrame find it.
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* created = pContext->m_pNewViewClass->CreateObject();
    // Null when the class could not make an object or made something other than a window; deleting
    // a null pointer does nothing.
    CWnd* view = dynamic_cast<CWnd*>(created);
    if (view == nullptr) {
        delete created;
        return nullptr;
    }
    // A view that fails to be created deletes itself (PostNcDestroy).
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    // A view that draws its own sunken edge takes it over from the frame, so that the edge is not
    // drawn twice.
    if ((view->GetExStyle() & WS_EX_CLIENTEDGE) != 0)
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    return view;
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = AfxGetApp();
    // The main frame's end is the program's end. The pointer is cleared so that the application
    // does not keep a deleted frame; OnClose also reads it to learn that the frame has gone.
    if (app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    delete this;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view != nullptr ? view->GetDocument() : nullptr;
}

CView* CFrameWnd::GetActiveView() const { return m_pViewActive; }

// Setting the view that is already active does nothing and sends no notification. Null leaves the
// frame without an active view.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // Neither view counts as active while they are told of the change.
    m_pViewActive = nullptr;
    if (bNotify && pViewOld != nullptr)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    // Stored before the new view is told, so that view finds itself active inside OnActivateView,
    // while the old one found none.
    m_pViewActive = pViewNew;
    if (bNotify && pViewNew != nullptr)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

// A plain frame is its own active frame; OnActivate goes through this call to find the view to
// notify.
CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // -1 lets the state decide: a hidden frame is shown normally and a minimized one restored.
    // Otherwise it stays -1 and ShowWindow is skipped, so a maximized frame keeps its size.
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    if (GetWidget() != nullptr) {
        GetWidget()->window()->raise();
        // Only a frame without a parent can become the active window.
        if (GetParent() == nullptr)
            SetActiveWindow();
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* view = nullptr;
    // Looks for a view just when none is active yet. It becomes active without a notification,
    // because it is told below once the frame is on screen; with bMakeVisible FALSE it is not told
    // here at all.
    if (GetActiveView() == nullptr) {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pane != nullptr && pane->IsKindOf(RUNTIME_CLASS(CView))) {
            view = static_cast<CView*>(pane);
            SetActiveView(view, FALSE);
        }
    }
    if (bMakeVisible) {
        // Sent before the frame is shown, so the views have had their first update when they
        // appear.
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if (view != nullptr)
            view->OnActivateFrame(WA_INACTIVE, this);
        int nCmdShow = -1;
        CWinApp* app = AfxGetApp();
        // The first top-level frame uses the show command the program was started with. Resetting
        // it to -1 makes later frames follow their own state in ActivateFrame.
        if (app != nullptr && app->m_pMainWnd == nullptr && GetParent() == nullptr) {
            nCmdShow = app->m_nCmdShow;
            app->m_nCmdShow = -1;
        }
        ActivateFrame(nCmdShow);
        if (view != nullptr)
            view->OnActivateView(TRUE, view, view);
    }
    if (pDoc != nullptr)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Moving the bars can resize children and lead back here; the flag stops that recursion.
    if (m_bInRecalcLayout || !IsWindow())
        return;
    m_bInRecalcLayout = TRUE;
    // The range 0 to 0xFFFF takes in all the child ids; the pane gets the space the bars leave.
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
    m_bInRecalcLayout = FALSE;
}

// Only sets bits, so several requests before the next idle update cost one layout.
void CFrameWnd::DelayRecalcLayout(BOOL bNotify) { m_nIdleFlags |= idleLayout | (bNotify ? idleNotify : 0); }

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Without FWS_ADDTOTITLE the caption is left entirely alone.
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* document = GetActiveDocument();
    if (bAddToTitle && document != nullptr)
        UpdateFrameTitleForDocument(document->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCSTR lpszDocName)
{
    CString text;
    if ((GetStyle() & FWS_ADDTOTITLE) == 0 || lpszDocName == nullptr || *lpszDocName == '\0') {
        text = m_strTitle;
    } else {
        CString document = lpszDocName;
        // With title "Editor", document "plan" and m_nWindow 2 the caption is "Editor - plan:2",
        // or "plan:2 - Editor" with FWS_PREFIXTITLE. A window number of 0 adds no suffix.
        if (m_nWindow > 0)
            document.Format("%s:%d", lpszDocName, m_nWindow);
        if ((GetStyle() & FWS_PREFIXTITLE) != 0)
            text = document + " - " + m_strTitle;
        else
            text = m_strTitle + " - " + document;
    }
    CString current;
    GetWindowText(current);
    // An unchanged caption is not set again, which saves a repaint.
    if (current != text)
        SetWindowText(text);
}

// Changes the stored title only; the caption follows at the next title update.
void CFrameWnd::SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle != nullptr ? lpszTitle : ""; }

CString CFrameWnd::GetTitle() const { return m_strTitle; }

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    // Null stands for the frame's default menu. The menu is replaced only when it differs from the
    // one the window has.
    if (hMenuAlt == nullptr)
        hMenuAlt = m_hMenuDefault;
    if (IsWindow() && CWindowSystem::IsLive(m_hWnd) && m_hWnd->menu != hMenuAlt)
        SetMenu(CMenu::FromHandle(hMenuAlt));
}

void CFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt)
{
    // Of several requests before the idle update, the last menu wins.
    m_hMenuAlt = hMenuAlt;
    m_nIdleFlags |= idleMenu;
}

void CFrameWnd::DelayUpdateFrameTitle() { m_nIdleFlags |= idleTitle; }

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // A hidden frame keeps its pending bits and catches up at an idle update after it is shown.
    if (!IsWindowVisible())
        return;
    // The bits are cleared before the work, so a request made by one of these calls waits for the
    // next idle update instead of being wiped.
    UINT flags = m_nIdleFlags;
    m_nIdleFlags = 0;
    if ((flags & idleMenu) != 0)
        OnUpdateFrameMenu(m_hMenuAlt);
    if ((flags & idleTitle) != 0)
        OnUpdateFrameTitle(TRUE);
    if ((flags & idleLayout) != 0)
        RecalcLayout((flags & idleNotify) != 0);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUIMessage(WPARAM, LPARAM)
{
    OnIdleUpdateCmdUI();
    return 0;
}

LRESULT CFrameWnd::OnInitialUpdateMessage(WPARAM, LPARAM) { return 0; }

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage = FirstSubstring(nID);
    // The idle message has a built-in text, so the status bar is not blank when the resource lacks
    // one.
    if (rMessage.IsEmpty() && nID == AFX_IDS_IDLEMESSAGE)
        rMessage = "Ready";
}

CWnd* CFrameWnd::GetMessageBar() { return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE); }

// The pointer travels in lParam, which works because SendMessage returns only after the text has
// been used; a posted message could outlive it.
void CFrameWnd::SetMessageText(LPCSTR lpszText) { SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText)); }

void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID, 0); }

// Text in lParam wins over the id in wParam, and with both zero the bar is cleared. The id is
// recorded even without a status bar, and the previous one is returned.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    UINT previous = m_nIDLastMessage;
    m_nIDLastMessage = static_cast<UINT>(wParam);
    CWnd* bar = GetMessageBar();
    if (bar != nullptr) {
        CString message;
        if (lParam != 0)
            message = reinterpret_cast<LPCSTR>(lParam);
        else if (wParam != 0)
            GetMessageString(static_cast<UINT>(wParam), message);
        bar->SetWindowText(message);
    }
    m_nIDTracking = static_cast<UINT>(wParam);
    return previous;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    // There is no stack of messages: popping sets whatever the parameters name.
    return SendMessage(WM_SETMESSAGESTRING, wParam, lParam);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU)
{
    UINT tracking = 0;
    // Flags of 0xFFFF mean that the menu has closed. Separators and popups have no text of their
    // own and leave tracking at 0.
    if (nFlags == 0xFFFF)
        tracking = AFX_IDS_IDLEMESSAGE;
    else if (nItemID != 0 && (nFlags & (MF_SEPARATOR | MF_POPUP)) == 0)
        tracking = nItemID;
    if (tracking != m_nIDTracking)
        SendMessage(WM_SETMESSAGESTRING, tracking != 0 ? tracking : AFX_IDS_IDLEMESSAGE, 0);
    // Needed after the message, whose handler stores the id it was sent. On a separator that is
    // the idle id; putting back 0 means the next separator sends nothing.
    m_nIDTracking = tracking;
}

LRESULT CFrameWnd::OnExitMenuLoop(WPARAM, LPARAM)
{
    SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    return 0;
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    // The system menu's items are not commands of this program, so they are not updated.
    if (bSysMenu || pPopupMenu == nullptr)
        return;
    AfxUpdateMenuPopup(pPopupMenu, this, m_bAutoMenuEnable);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    UINT key = 0;
    switch (pCmdUI->m_nID) {
    case ID_INDICATOR_CAPS: key = VK_CAPITAL; break;
    case ID_INDICATOR_NUM: key = VK_NUMLOCK; break;
    case ID_INDICATOR_SCRL: key = VK_SCROLL; break;
    // An indicator with no key here, such as ID_INDICATOR_KANA, is passed on to other handlers.
    default: pCmdUI->ContinueRouting(); return;
    }
    // The low bit of GetKeyState is the toggle state, so the indicator shows Caps Lock being on,
    // not the key being held down.
    pCmdUI->Enable((::GetKeyState(static_cast<int>(key)) & 1) != 0);
}

// The first taker ends the search, so a view can handle a command that the frame or the
// application also knows.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CView* view = GetActiveView();
    if (view != nullptr && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) { return CWnd::OnCommand(wParam, lParam); }

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Only keyboard messages can be accelerators, and the keys a focused edit control needs stay
    // with it. FALSE lets the message be dispatched as usual.
    if (pMsg->message < WM_KEYDOWN || pMsg->message > WM_SYSCHAR || IsKeyOfFocusedEdit(*pMsg))
        return FALSE;
    HACCEL accelerators = GetDefaultAccelerator();
    return accelerators != nullptr && ::TranslateAccelerator(m_hWnd, accelerators, pMsg);
}

HACCEL CFrameWnd::GetDefaultAccelerator() { return m_hAccelTable; }

void CFrameWnd::OnDestroy()
{
    // The bars are our children and go with us; only the list of them is ours to empty.
    m_listControlBars.RemoveAll();
    // The view goes with the window, and the focus and erase handlers would otherwise still reach
    // it through this pointer.
    m_pViewActive = nullptr;
    Default();
}

void CFrameWnd::OnClose()
{
    CDocument* document = GetActiveDocument();
    // The document can refuse, for instance over unsaved changes, and the frame then stays open.
    if (document != nullptr && !document->CanCloseFrame(this))
        return;
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
        // Without an active document nobody has asked about unsaved changes yet, so the
        // application asks for all documents.
        if (document == nullptr && !app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        // Closing the documents may already have deleted this frame, and PostNcDestroy then
        // cleared the pointer. The test goes through app, and the return keeps this object
        // untouched.
        if (app->m_pMainWnd == nullptr) {
            ::PostQuitMessage(0);
            return;
        }
    }
    // The last frame of an auto-delete document closes the document, which closes the frame.
    if (document != nullptr && document->m_bAutoDelete) {
        BOOL otherFrame = FALSE;
        // Looks for a view of the same document in another frame; one is enough to keep the
        // document open.
        POSITION pos = document->GetFirstViewPosition();
        while (pos != nullptr) {
            CView* view = document->GetNextView(pos);
            if (view->GetParentFrame() != this) {
                otherFrame = TRUE;
                break;
            }
        }
        if (!otherFrame) {
            // Takes this frame down as well, so nothing may follow but the return.
            document->OnCloseDocument();
            return;
        }
        // Other frames still show the document, so it is only told that this one is leaving.
        document->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    // A minimized frame has no client area to divide, and a layout would shrink the bars and the
    // view to nothing.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    // The view covers the client area; erasing under it would only flicker.
    if (m_pViewActive != nullptr)
        return TRUE;
    return CWnd::OnEraseBkgnd(pDC);
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The frame has no use for typed keys itself, so the focus moves on to the view.
    if (m_pViewActive != nullptr)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    CFrameWnd* frame = GetActiveFrame();
    CView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
    if (view == nullptr)
        return;
    // A view stays the active view while its top-level window is inactive (a modeless tool
    // window has the focus, say): it only hears of the frame's activation. It loses its active
    // state only when another view takes it.
    if (nState != WA_INACTIVE && !bMinimized)
        view->OnActivateView(TRUE, view, view);
    // Sent for activation and deactivation alike, with nState telling which; the call above is
    // made only on activation.
    view->OnActivateFrame(nState, this);
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo)
{
    SetActiveWindow();
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    UINT count = ::DragQueryFile(hDropInfo, 0xFFFFFFFFu, nullptr, 0);
    CWinApp* app = AfxGetApp();
    // Without an application no file is opened, but DragFinish below still releases the drop.
    for (UINT i = 0; i < count && app != nullptr; ++i) {
        char name[MAX_PATH * 4];
        ::DragQueryFile(hDropInfo, i, name, sizeof(name));
        app->OpenDocumentFile(name);
    }
    ::DragFinish(hDropInfo);
}

// CWnd's frame lookups live with the frame: they need to know what a frame is.
CFrameWnd* CWnd::GetParentFrame() const
{
    // Starts at the parent, so a frame does not find itself; GetTopLevelFrame depends on that to
    // climb.
    for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
            return frame;
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    // A frame counts as its own starting point here. The loop then climbs until a frame has no
    // frame above it, and a window outside any frame gives null.
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(const_cast<CWnd*>(this));
    if (frame == nullptr)
        frame = GetParentFrame();
    while (frame != nullptr) {
        CFrameWnd* outer = frame->GetParentFrame();
        if (outer == nullptr)
            break;
        frame = outer;
    }
    return frame;
}

// The floating bars go with their frame: disabled while it waits on a modal window, enabled
// with it again. Other windows the frame owns keep their own state.
void CFrameWnd::OnEnable(BOOL bEnable)
{
    CWnd::OnEnable(bEnable);
    // A child frame stops here; the owned bars are looked up for top-level frames.
    if ((GetStyle() & WS_CHILD) != 0)
        return;
    // The handles are gathered first, because EnableWindow sends messages whose handlers could
    // change the window list during the walk.
    std::vector<HWND> floating;
    for (HWND top = CWindowSystem::FirstChild(nullptr); top != nullptr; top = CWindowSystem::NextSibling(top)) {
        CWnd* wnd = top->owner == m_hWnd ? CWnd::FromHandlePermanent(top) : nullptr;
        if (wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
            floating.push_back(top);
    }
    for (HWND top : floating)
        ::EnableWindow(top, bEnable);
}

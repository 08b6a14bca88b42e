/*
 * Creates a document's frame window inside the MDI client and keeps the main window's menu, title
 * and command routing in step with it. The main window is looked up through the window tree at
 * each use instead of being stored, so the lookup gives null before creation and after
 * destruction. Activation and destruction go through the MDI client, which answers with
 * WM_MDIACTIVATE; the handler for that swaps the menu, tells the view and refreshes the titles. A
 * new frame is created hidden and appears when ActivateFrame runs.
 */
#include "platform/ui/MDIChildWnd.h"

#include <QWidget>

#include "platform/res/Resources.h"
#include "platform/ui/CursorHandle.h"

#include "platform/res/WindowStyles.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIClientWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_MDIACTIVATE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUIMessage)
END_MESSAGE_MAP()

namespace {

// The title of a document window: the document's, numbered when it has several windows.
CString ChildTitle(CMDIChildWnd& child, CDocument* document)
{
    // The document's title wins over the text given at creation. With the title "Plan", window
    // number 2 gives "Plan:2", and a number of 0 gives plain "Plan".
    CString text = document != nullptr ? document->GetTitle() : child.m_strTitle;
    if (child.m_nWindow > 0) {
        CString numbered;
        numbered.Format("%s:%d", text.GetString(), child.m_nWindow);
        return numbered;
    }
    return text;
}

}  // namespace

CMDIChildWnd::CMDIChildWnd() = default;

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    cs.dwExStyle |= WS_EX_MDICHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    // Without a parent the application's main window is taken, provided that it is an MDI frame.
    if (pParentWnd == nullptr)
        pParentWnd = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (pParentWnd == nullptr || !::IsWindow(pParentWnd->m_hWndMDIClient)) {
        // No window exists yet, so no destroy message will ever run this cleanup. MFC frames
        // delete themselves in it, so a caller must not touch the object after a FALSE from here.
        PostNcDestroy();
        return FALSE;
    }
    m_strTitle = lpszWindowName != nullptr ? lpszWindowName : "";
    const CreatePlace place = PlaceFromRect(rect);
    // Shown once ActivateFrame decides how (maximised like the active one, or normal).
    DWORD style = (dwStyle | WS_CHILD) & ~WS_VISIBLE;
    return CreateEx(WS_EX_MDICHILD, lpszClassName, lpszWindowName, style, place.x, place.y, place.cx, place.cy,
                    pParentWnd->m_hWndMDIClient,
                    nullptr, pContext);
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString title;
    if (title.LoadString(nIDResource)) {
        // A document string resource holds several parts split by newlines, and just the first
        // names the window: "Plan\nText" gives "Plan". Without a newline the whole string is used,
        // and a string that fails to load leaves the title empty.
        int end = title.Find('\n');
        if (end >= 0)
            title = title.Left(end);
    }
    auto* docTemplate = pContext != nullptr ? dynamic_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate) : nullptr;
    if (docTemplate != nullptr) {
        // Copied before Create, so that messages handled during creation already find them.
        m_hMenuShared = docTemplate->m_hMenuShared;
        m_hAccelTable = docTemplate->m_hAccelTable;
    }
    // A parent that is not an MDI frame becomes null in the cast, and Create then falls back on
    // the main window.
    if (!Create(nullptr, title, dwDefaultStyle, rectDefault, dynamic_cast<CMDIFrameWnd*>(pParentWnd), pContext))
        return FALSE;
    // The document type's icon, else the program's, in the window's caption.
    HICON icon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    QWidget* outer = CWindowSystem::IsLive(m_hWnd) ? m_hWnd->outer.data() : nullptr;
    CMDIFrameWnd* frame = GetMDIFrame();
    if (outer != nullptr && icon != nullptr)
        outer->setWindowIcon(IconToQt(icon));
    else if (outer != nullptr && frame != nullptr && frame->GetWidget() != nullptr)
        outer->setWindowIcon(frame->GetWidget()->window()->windowIcon());
    // With a context, the template's creator runs the initial update later, once the document is
    // attached. Without one nobody else would, so the views get it here.
    if (pContext == nullptr)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    if (!CWindowSystem::IsLive(m_hWnd) || m_hWnd->parent == nullptr)
        return nullptr;
    // Two steps up: the window's parent is the MDI client, and the client's parent is the main
    // window.
    return dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(m_hWnd->parent->parent));
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (!IsWindow())
        return FALSE;
    CMDIFrameWnd* frame = GetMDIFrame();
    // Both are kept in locals because this object may be gone after MDIDestroy. The handle is then
    // tested before the pointer is used, since the main window itself may have gone too.
    HWND frameWindow = frame != nullptr ? frame->m_hWnd : nullptr;
    // The frame (and everything it holds) is deleted on the way: touch nothing of it after.
    MDIDestroy();
    if (::IsWindow(frameWindow)) {
        frame->OnUpdateFrameTitle(TRUE);
        if (frame->MDIGetActive() == nullptr)
            frame->OnUpdateFrameMenu(nullptr);
    }
    return TRUE;
}

void CMDIChildWnd::MDIDestroy()
{
    // The client destroys the window so that it can pick the next active one. The fallback names
    // CWnd's version outright: the virtual DestroyWindow would call back here without end.
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame != nullptr)
        ::SendMessage(frame->m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
    else
        CWnd::DestroyWindow();
}

void CMDIChildWnd::MDIActivate()
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame != nullptr)
        frame->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize()
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame != nullptr)
        frame->MDIMaximize(this);
}

void CMDIChildWnd::MDIRestore()
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame != nullptr)
        frame->MDIRestore(this);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame == nullptr)
        return;
    if (nCmdShow == -1) {
        BOOL maximized = FALSE;
        CMDIChildWnd* active = frame->MDIGetActive(&maximized);
        auto* client = dynamic_cast<CMDIClientWnd*>(CWnd::FromHandlePermanent(frame->m_hWndMDIClient));
        // Covers the case where no document window is left but the last one closed was maximised:
        // active is null, the client still says maximised, and the new window opens that way.
        bool keepsMaximized = active != this && client != nullptr && client->OpensMaximized();
        if ((active != nullptr && active != this && maximized) || IsZoomed() || keepsMaximized)
            nCmdShow = SW_SHOWMAXIMIZED;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
        else
            nCmdShow = SW_SHOWNORMAL;
    }
    // Shown before it is activated, because the client shows a still hidden subwindow in its plain
    // state. The title comes last, as it depends on which window is active and whether it is
    // maximised.
    ShowWindow(nCmdShow);
    MDIActivate();
    frame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if ((GetStyle() & FWS_ADDTOTITLE) != 0 && bAddToTitle) {
        CString text = ChildTitle(*this, GetActiveDocument());
        CString current;
        GetWindowText(current);
        if (current != text)
            SetWindowText(text);
    }
    // Comes after the window's own caption is set, since the main window copies that caption when
    // this window is maximised.
    if (frame != nullptr)
        frame->OnUpdateFrameTitle(bAddToTitle);
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame == nullptr)
        return;
    // On activation an explicit menu goes before the shared one, and with neither the menu bar
    // stays as it is. When another document window takes over, the one losing activation does
    // nothing, since the other puts up its own menu.
    if (hMenuAlt == nullptr && bActivate)
        hMenuAlt = m_hMenuShared;
    if (hMenuAlt != nullptr && bActivate) {
        frame->MDISetMenu(CMenu::FromHandle(hMenuAlt), nullptr);
    } else if (!bActivate && pActivateWnd == nullptr) {
        // The last document window went inactive: the main window's own menu comes back.
        frame->MDISetMenu(CMenu::FromHandle(frame->m_hMenuDefault), nullptr);
    }
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd*)
{
    OnUpdateFrameMenu(bActivate, pActivateWnd, nullptr);
    CView* view = GetActiveView();
    if (view != nullptr)
        view->OnActivateView(bActivate, view, view);
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame != nullptr)
        frame->OnUpdateFrameTitle(TRUE);
}

LRESULT CMDIChildWnd::OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam)
{
    return CFrameWnd::OnIdleUpdateCmdUIMessage(wParam, lParam);
}

BOOL CMDIChildWnd::RouteWithinChild(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The view gets the first chance, then this window's own message map. CWnd's version is called
    // because the frame's version would go on to the application before the main window had its
    // turn.
    CView* view = GetActiveView();
    if (view != nullptr && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (RouteWithinChild(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Commands that start here go on to the main window's own targets and the application; the
    // main window's routing would only bring them back here.
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame == nullptr) {
        CWinApp* app = AfxGetApp();
        return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    return frame->CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The main window translates a document window's accelerators in its own name.
BOOL CMDIChildWnd::PreTranslateMessage(MSG*) { return FALSE; }

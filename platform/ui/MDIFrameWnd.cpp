/*
 * Runs the main window of an MDI program by sending WM_MDI* messages to a client window created
 * along with the frame. Which document window is active is asked of that client each time and
 * never stored here, so commands, accelerators, title and menu follow the current answer. The one
 * menu handle kept is that of the Window popup; it must change with the menu bar, because the list
 * of open windows is filled in when that very popup opens.
 */
#include "platform/ui/MDIFrameWnd.h"

#include <QMdiArea>

#include "platform/res/MenuFlags.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/EditControlKeys.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIClientWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_INITMENUPOPUP()
    ON_WM_SIZE()
    ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

namespace {

const int kMaxWindowListItems = 9;

bool HoldsWindowCommands(HMENU popup)
{
    int count = ::GetMenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        UINT id = ::GetMenuItemID(popup, i);
        if (id >= AFX_IDM_WINDOW_FIRST && id <= AFX_IDM_WINDOW_LAST)
            return true;
    }
    return false;
}

// Keeps the client's own child order. The Window menu numbers its entries by position in this list
// and OnCommand looks them up in the same way, so both must build it alike.
std::vector<HWND> VisibleChildren(HWND client)
{
    std::vector<HWND> children;
    if (!CWindowSystem::IsLive(client))
        return children;
    for (HWND child : client->children)
        if (CWindowSystem::IsLive(child) && (child->style & WS_VISIBLE) != 0)
            children.push_back(child);
    return children;
}

}  // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    // A count of 0 or -1, as for an empty or invalid menu, skips the loop and gives null.
    int count = ::GetMenuItemCount(hMenuBar);
    // The Window menu is usually next to last: search from the end.
    for (int i = count - 1; i >= 0; --i) {
        HMENU popup = ::GetSubMenu(hMenuBar, i);
        if (popup != nullptr && HoldsWindowCommands(popup))
            return popup;
    }
    return nullptr;
}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // The main window's own menu is what shows while no document window is open.
    m_hMenuWindow = GetWindowMenuPopup(m_hMenuDefault);
    return TRUE;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    // The frame may have no menu at this point. The popup handle then stays null until LoadFrame
    // looks it up in the default menu.
    CMenu* menu = GetMenu();
    CMenu* windowMenu = menu != nullptr ? CMenu::FromHandle(GetWindowMenuPopup(menu->m_hMenu)) : nullptr;
    return CreateClient(lpcs, windowMenu);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu)
{
    m_hMenuWindow = pWindowMenu != nullptr ? pWindowMenu->m_hMenu : nullptr;
    auto* client = new CMDIClientWnd;
    // Created with no size: the frame's layout gives the pane with this ID the space that the bars
    // leave over.
    CRect none(0, 0, 0, 0);
    if (!client->CreateEx(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, none, this,
                          AFX_IDW_PANE_FIRST))
        return FALSE;
    m_hWndMDIClient = client->m_hWnd;
    return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    BOOL maximized = FALSE;
    // The client writes the maximised flag through the pointer in lParam before SendMessage
    // returns, so the address of a local is enough. The flag starts as FALSE in case nothing is
    // written.
    HWND active = reinterpret_cast<HWND>(
        ::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
    if (pbMaximized != nullptr)
        *pbMaximized = maximized;
    return dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(active));
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    if (pWndActivate != nullptr)
        ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->m_hWnd), 0);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    if (pWnd != nullptr)
        ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(pWnd->m_hWnd), 0);
    // Refreshed because a maximised document window moves its caption into the main window's
    // title.
    OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    if (pWnd != nullptr)
        ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(pWnd->m_hWnd), 0);
    OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::MDINext() { ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0); }

// A nonzero lParam makes the client step backwards, where MDINext passes 0.
void CMDIFrameWnd::MDIPrev() { ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 1); }

void CMDIFrameWnd::MDITile() { ::SendMessage(m_hWndMDIClient, WM_MDITILE, MDITILE_HORIZONTAL, 0); }

void CMDIFrameWnd::MDITile(int nType) { ::SendMessage(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(nType), 0); }

void CMDIFrameWnd::MDICascade() { ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0); }

void CMDIFrameWnd::MDICascade(int nType) { ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, static_cast<WPARAM>(nType), 0); }

void CMDIFrameWnd::MDIIconArrange() { ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); }

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu)
{
    CMenu* previous = GetMenu();
    if (pFrameMenu != nullptr) {
        SetMenu(pFrameMenu);
        // Without a given Window menu it is searched for in the new bar. Keeping the old handle
        // would leave the new popup without its window list, as OnInitMenuPopup compares handles.
        // A null frame menu changes neither the bar nor the handle.
        m_hMenuWindow = pWindowMenu != nullptr ? pWindowMenu->m_hMenu : GetWindowMenuPopup(pFrameMenu->m_hMenu);
    }
    return previous;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    // Never null: with no document window active, the main window stands in for it.
    return child != nullptr ? static_cast<CFrameWnd*>(child) : this;
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    BOOL maximized = FALSE;
    CMDIChildWnd* child = MDIGetActive(&maximized);
    CDocument* document = child != nullptr ? child->GetActiveDocument() : nullptr;
    // With the main title "App" and a maximised window "Plan:2", the result is "App - [Plan:2]". A
    // window that is not maximised passes just its document's title on, without the window number.
    if (bAddToTitle && child != nullptr && maximized) {
        // A maximised document window lends the main window its caption, as the MDI client does.
        CString childTitle;
        child->GetWindowText(childTitle);
        CString text = m_strTitle + " - [" + childTitle + "]";
        CString current;
        GetWindowText(current);
        if (current != text)
            SetWindowText(text);
        return;
    }
    if (bAddToTitle && document != nullptr)
        UpdateFrameTitleForDocument(document->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    CMDIChildWnd* child = MDIGetActive();
    if (child != nullptr) {
        // The document window chooses between the given menu and its shared one, then comes back
        // through MDISetMenu, not through this method, so the two do not loop.
        child->OnUpdateFrameMenu(TRUE, child, hMenuAlt);
        return;
    }
    HMENU menu = hMenuAlt != nullptr ? hMenuAlt : m_hMenuDefault;
    MDISetMenu(CMenu::FromHandle(menu), nullptr);
}

void CMDIFrameWnd::RecalcLayout(BOOL bNotify) { CFrameWnd::RecalcLayout(bNotify); }

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CMDIChildWnd* child = MDIGetActive();
    // Asks for RouteWithinChild and not the child's OnCmdMsg, which ends in this frame's own
    // routing and would try the same targets twice.
    if (child != nullptr && child->RouteWithinChild(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

HACCEL CMDIFrameWnd::GetDefaultAccelerator()
{
    // Names one table, the document window's if it has one, whereas PreTranslateMessage tries both
    // in turn.
    CMDIChildWnd* child = MDIGetActive();
    if (child != nullptr && child->m_hAccelTable != nullptr)
        return child->m_hAccelTable;
    return m_hAccelTable;
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Lets through only the keyboard messages from WM_KEYDOWN to WM_SYSCHAR, and leaves alone the
    // keys that IsKeyOfFocusedEdit claims, so that no accelerator takes them first.
    if (pMsg->message < WM_KEYDOWN || pMsg->message > WM_SYSCHAR || IsKeyOfFocusedEdit(*pMsg))
        return FALSE;
    // The active document's table first, then the main window's own, both in the main window's
    // name: a document window has no menu to check commands against.
    CMDIChildWnd* child = MDIGetActive();
    if (child != nullptr && child->m_hAccelTable != nullptr &&
        ::TranslateAccelerator(m_hWnd, child->m_hAccelTable, pMsg))
        return TRUE;
    return m_hAccelTable != nullptr && ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    // lParam is 0 for menus and accelerators, while a control sends its handle there.
    if (lParam == 0 && id >= AFX_IDM_FIRST_MDICHILD) {
        std::vector<HWND> children = VisibleChildren(m_hWndMDIClient);
        // The ID counts from the first document window: AFX_IDM_FIRST_MDICHILD + 2 is index 2, the
        // third visible one. The list is built afresh, so an ID means the same window only while
        // the set is unchanged. An index past the end goes on to ordinary command handling.
        size_t index = id - AFX_IDM_FIRST_MDICHILD;
        if (index < children.size()) {
            MDIActivate(CWnd::FromHandle(children[index]));
            return TRUE;
        }
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

// The Window menu lists the document windows, the active one checked, as the MDI client does.
void CMDIFrameWnd::AddWindowList(CMenu* pPopupMenu)
{
    HMENU popup = pPopupMenu->m_hMenu;
    int removed = 0;
    // Takes out the entries of the last opening, from the end backwards so that a deletion does
    // not shift the positions still to be visited.
    for (int i = ::GetMenuItemCount(popup) - 1; i >= 0; --i) {
        UINT id = ::GetMenuItemID(popup, i);
        // A submenu reports 0xFFFFFFFF as its ID, which would otherwise pass the range test and be
        // deleted.
        if (id >= AFX_IDM_FIRST_MDICHILD && id != 0xFFFFFFFFu) {
            ::DeleteMenu(popup, static_cast<UINT>(i), MF_BYPOSITION);
            ++removed;
        }
    }
    int count = ::GetMenuItemCount(popup);
    // The trailing separator goes only if entries were removed, because only then was it added
    // here. On the first opening a separator that belongs to the menu itself stays.
    if (removed > 0 && count > 0 && (::GetMenuState(popup, static_cast<UINT>(count - 1), MF_BYPOSITION) & MF_SEPARATOR) != 0)
        ::DeleteMenu(popup, static_cast<UINT>(count - 1), MF_BYPOSITION);
    std::vector<HWND> children = VisibleChildren(m_hWndMDIClient);
    if (children.empty())
        return;
    ::AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
    CMDIChildWnd* active = MDIGetActive();
    // Nine at most, so that each entry keeps a single digit as its mnemonic. The second window,
    // titled "Plan", becomes "&2 Plan" with the 2 underlined.
    for (size_t i = 0; i < children.size() && static_cast<int>(i) < kMaxWindowListItems; ++i) {
        CString title;
        CWnd::FromHandle(children[i])->GetWindowText(title);
        CString text;
        text.Format("&%d %s", static_cast<int>(i + 1), title.GetString());
        UINT flags = MF_STRING | (active != nullptr && active->m_hWnd == children[i] ? MF_CHECKED : 0);
        ::AppendMenu(popup, flags, AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i), text);
    }
}

void CMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    // Filled before the base class handles the popup, so that it works on the finished menu. The
    // window's system menu is left out.
    if (!bSysMenu && pPopupMenu != nullptr && pPopupMenu->m_hMenu == m_hMenuWindow)
        AddWindowList(pPopupMenu);
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

void CMDIFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CFrameWnd::OnSize(nType, cx, cy);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_ARRANGE: MDIIconArrange(); break;
    case ID_WINDOW_CASCADE: MDICascade(); break;
    case ID_WINDOW_TILE_HORZ: MDITile(MDITILE_HORIZONTAL); break;
    case ID_WINDOW_TILE_VERT: MDITile(MDITILE_VERTICAL); break;
    // FALSE tells the ON_COMMAND_EX routing that the command was not handled here, so it goes on
    // to other targets.
    default: return FALSE;
    }
    return TRUE;
}

// Serves New Window as well as the arranging commands, since each of them needs an active document
// window.
void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != nullptr); }

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* active = MDIGetActive();
    CDocument* document = active != nullptr ? active->GetActiveDocument() : nullptr;
    if (document == nullptr || document->GetDocTemplate() == nullptr)
        return;
    CDocTemplate* docTemplate = document->GetDocTemplate();
    // The active window is passed as the model for a second frame on the same document. The
    // initial update has to follow as a step of its own, because creating the frame does not fill
    // its views.
    CFrameWnd* frame = docTemplate->CreateNewFrame(document, active);
    if (frame != nullptr)
        docTemplate->InitialUpdateFrame(frame, document);
}

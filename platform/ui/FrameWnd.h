// A frame window: menu bar and accelerators from its resource id, control bars around a view,
// the title, command routing to the active view, and the idle update of its user interface.
#pragma once

#include "platform/mfc/PtrList.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Wnd.h"

class CControlBar;
class CDocument;
class CDockBar;
class CMiniDockFrameWnd;
class CView;

// Frame styles in the low word of the window style.
#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L
#define FWS_SNAPTOBAR 0x00002000L

// Idle work a frame has put off until the message queue is empty.
#define idleMenu 0x0001
#define idleTitle 0x0002
#define idleNotify 0x0004
#define idleLayout 0x0008

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
protected:
    // CWnd's own forms are for this class's making only, not for its users.
    using CWnd::Create;
public:
    // Menu, accelerators, icon and title (string nIDResource, first part before '\n') from the
    // resources of that id. FALSE when the window cannot be made; the frame is then deleted.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL LoadAccelTable(LPCSTR lpszResourceName);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    // --- Views and documents ---
    virtual CDocument* GetActiveDocument();
    CView* GetActiveView() const;
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CFrameWnd* GetActiveFrame();
    virtual void ActivateFrame(int nCmdShow = -1);
    // Sends WM_INITIALUPDATE to the frame's views, makes one active and shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    BOOL IsFrameWnd() const { return TRUE; }

    // --- Layout and title ---
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCSTR lpszDocName);
    void SetTitle(LPCSTR lpszTitle);
    CString GetTitle() const;
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    void DelayUpdateFrameMenu(HMENU hMenuAlt);
    void DelayUpdateFrameTitle();
    // The idle update of control bars and of the delayed menu, title and layout work.
    void OnIdleUpdateCmdUI();

    // --- Status text ---
    // The prompt of a command: the part of its string resource before '\n'.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    void SetMessageText(LPCSTR lpszText);
    void SetMessageText(UINT nID);
    CWnd* GetMessageBar();

    // --- Control bars ---
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = 0x2000L /*CBRS_ALIGN_TOP*/);
    CControlBar* GetControlBar(UINT nID);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    virtual CMiniDockFrameWnd* CreateFloatingFrame(DWORD dwStyle);
    // The View menu's bar commands (ON_COMMAND_EX): show or hide the bar whose id is the
    // command; FALSE when the frame has no such bar, so routing goes on.
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    // --- Routing ---
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual HACCEL GetDefaultAccelerator();

    BOOL m_bAutoMenuEnable = TRUE;   // menu items without handlers are disabled
    CString m_strTitle;
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDHelp = 0;
    int m_nWindow = -1;              // the view number in the title ("name:2"), -1 for none
    UINT m_nIdleFlags = 0;
    HMENU m_hMenuAlt = nullptr;      // the menu the next idle menu update puts up
    CPtrList m_listControlBars;
    DWORD m_dwDockStyle = 0;         // sides EnableDocking made dock bars for
    BOOL m_bInRecalcLayout = FALSE;
    CRect m_rectBorder;
    UINT m_nIDTracking = 0;          // the command whose prompt the status bar shows
    UINT m_nIDLastMessage = 0;

protected:
    // The place CreateEx takes for a frame's rectangle: all CW_USEDEFAULT for the default place,
    // which is a marker rather than a rectangle (its width would overflow).
    struct CreatePlace {
        int x, y, cx, cy;
    };
    static CreatePlace PlaceFromRect(const RECT& rect);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    void PostNcDestroy() override;   // frames delete themselves
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSetFocus(CWnd* pOldWnd);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnEnable(BOOL bEnable);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    void OnDropFiles(HDROP hDropInfo);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnExitMenuLoop(WPARAM wParam, LPARAM lParam);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    CView* m_pViewActive = nullptr;

    DECLARE_MESSAGE_MAP()
};

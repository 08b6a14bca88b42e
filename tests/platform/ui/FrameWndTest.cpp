/*
 * Sends commands and command-UI updates into a small MDI application and checks which object
 * answers. The document, view, child frame, main frame and app each have a handler that appends a
 * short name to the shared g_route, so the log shows who was reached. The fixture builds the main
 * window first, then a child frame that creates the view on the document, and sends every command
 * to the main window. UpdateProbe stands in for a menu item and records what the same route does
 * to its enabled and checked state.
 */
#include "platform/ui/FrameWnd.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CmdUI.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"

namespace frame_wnd_tests {

namespace {

// Every target of the route handles ID_SHARED_* commands it is given, and records the order.
std::vector<std::string> g_route;

const UINT ID_VIEW_ONLY = 40001;
const UINT ID_DOC_ONLY = 40002;
const UINT ID_CHILD_ONLY = 40003;
const UINT ID_MAIN_ONLY = 40004;
const UINT ID_APP_ONLY = 40005;
const UINT ID_EVERYONE = 40006;
// No message map lists this id, so it shows the end of the route: an empty log for a command and a
// disabled item for an update.
const UINT ID_NOBODY = 40007;

class RouteDoc : public CDocument {
    DECLARE_DYNCREATE(RouteDoc)
protected:
    void OnDoc() { g_route.push_back("doc"); }
    void OnEveryone() { g_route.push_back("doc"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteDoc, CDocument)
BEGIN_MESSAGE_MAP(RouteDoc, CDocument)
    ON_COMMAND(ID_DOC_ONLY, OnDoc)
END_MESSAGE_MAP()

class RouteView : public CView {
    DECLARE_DYNCREATE(RouteView)
public:
    BOOL handleEveryone = TRUE;
protected:
    void OnDraw(CDC*) override {}
    void OnView() { g_route.push_back("view"); }
    void OnEveryone() { g_route.push_back("view"); }
    // Sets only the check mark, never the enabled state, so the probe's enabled value depends on
    // DoUpdate alone.
    void OnUpdateEveryone(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteView, CView)
BEGIN_MESSAGE_MAP(RouteView, CView)
    ON_COMMAND(ID_VIEW_ONLY, OnView)
    ON_COMMAND(ID_EVERYONE, OnEveryone)
    ON_UPDATE_COMMAND_UI(ID_EVERYONE, OnUpdateEveryone)
END_MESSAGE_MAP()

class RouteChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(RouteChild)
protected:
    void OnChild() { g_route.push_back("child"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteChild, CMDIChildWnd)
BEGIN_MESSAGE_MAP(RouteChild, CMDIChildWnd)
    ON_COMMAND(ID_CHILD_ONLY, OnChild)
END_MESSAGE_MAP()

class RouteMain : public CMDIFrameWnd {
    DECLARE_DYNCREATE(RouteMain)
protected:
    void OnMain() { g_route.push_back("main"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteMain, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(RouteMain, CMDIFrameWnd)
    ON_COMMAND(ID_MAIN_ONLY, OnMain)
END_MESSAGE_MAP()

class RouteApp : public CWinApp {
public:
    RouteApp() : CWinApp("Route") {}
protected:
    void OnApp() { g_route.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteApp, CWinApp)
    ON_COMMAND(ID_APP_ONLY, OnApp)
END_MESSAGE_MAP()

class UpdateProbe : public CCmdUI {
public:
    // The start values are ones the tests can tell from an answer: only Enable(FALSE) makes
    // enabled false, and a checked value other than -1 means an update handler ran.
    BOOL enabled = TRUE;
    int checked = -1;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        // This override replaces the base method, so it has to raise the flag itself; otherwise
        // the record that Enable was called would be lost.
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { checked = nCheck; }
};

// An MDI main window with one document window, made without resources.
class FrameRoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_route.clear();
        main = new RouteMain;
        ASSERT_TRUE(main->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        app.m_pMainWnd = main;
        doc = new RouteDoc;
        CCreateContext context;
        // The context tells the child frame which view class to create and which document to join
        // it to. It has to be filled before Create, which receives it.
        context.m_pNewViewClass = RUNTIME_CLASS(RouteView);
        context.m_pCurrentDoc = doc;
        child = new RouteChild;
        ASSERT_TRUE(child->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                                  main, &context));
        child->InitialUpdateFrame(doc, TRUE);
        // The cast is unchecked; it holds because the context named RouteView. A null view passes
        // through it, which is why the routing test asserts the pointer first.
        view = static_cast<RouteView*>(child->GetActiveView());
    }

    void TearDown() override
    {
        if (::IsWindow(main->m_hWnd))
            main->DestroyWindow();
        // The app is a fixture member and outlives the window, so it must not keep a pointer to
        // it.
        app.m_pMainWnd = nullptr;
        // The main window's end posts the quit message: let it arrive while no loop runs.
        QCoreApplication::processEvents();
    }

    std::vector<std::string> Send(UINT id)
    {
        g_route.clear();
        // SendMessage returns after the handlers have run, so the log is complete here. The id
        // sits in the low word; a zero high word and zero lParam mark a menu command, not a
        // control's notification.
        main->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        return g_route;
    }

    RouteApp app;
    RouteMain* main = nullptr;
    RouteChild* child = nullptr;
    RouteDoc* doc = nullptr;
    RouteView* view = nullptr;
};

}  // namespace

TEST_F(FrameRoutingTest, CommandsReachTheFirstTargetOfTheRouteThatHandlesThem)
{
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(child, main->MDIGetActive());
    EXPECT_EQ(doc, view->GetDocument());
    struct Case {
        UINT id;
        std::vector<std::string> route;
    };
    // Each row demands the whole log, not just a match: ID_DOC_ONLY must give exactly {"doc"}, so
    // a second handler running would fail it too.
    const Case cases[] = {
        {ID_VIEW_ONLY, {"view"}}, {ID_DOC_ONLY, {"doc"}},   {ID_CHILD_ONLY, {"child"}},
        {ID_MAIN_ONLY, {"main"}}, {ID_APP_ONLY, {"app"}},   {ID_EVERYONE, {"view"}},
        {ID_NOBODY, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.route, Send(c.id)) << c.id;
}

TEST_F(FrameRoutingTest, UpdateUIFollowsTheRouteAndDisablesWhatNobodyHandles)
{
    UpdateProbe everyone;
    everyone.m_nID = ID_EVERYONE;
    // TRUE asks for the item to be disabled when no target has a handler for its command.
    everyone.DoUpdate(main, TRUE);
    EXPECT_EQ(1, everyone.checked);
    EXPECT_TRUE(everyone.enabled);

    UpdateProbe nobody;
    nobody.m_nID = ID_NOBODY;
    nobody.DoUpdate(main, TRUE);
    EXPECT_FALSE(nobody.enabled);

    // RouteApp has a command handler but no update handler for this id; the command handler alone
    // is enough to keep the item enabled.
    UpdateProbe appOnly;
    appOnly.m_nID = ID_APP_ONLY;
    appOnly.DoUpdate(main, TRUE);
    EXPECT_TRUE(appOnly.enabled);
}

TEST_F(FrameRoutingTest, ClosingTheLastDocumentWindowLeavesNoActiveChild)
{
    // An unmodified document closes without asking whether to save, which would hold up the test.
    doc->SetModifiedFlag(FALSE);
    child->SendMessage(WM_CLOSE);
    EXPECT_EQ(nullptr, main->MDIGetActive());
    // The same id gave {"view"} while the child was open. With no active child the route skips
    // view and document, yet the main window still answers its own command.
    EXPECT_EQ(std::vector<std::string>{}, Send(ID_VIEW_ONLY));
    EXPECT_EQ(std::vector<std::string>{"main"}, Send(ID_MAIN_ONLY));
}

}  // namespace frame_wnd_tests

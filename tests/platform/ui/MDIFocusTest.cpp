#include "platform/ui/MDIChildWnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/ui/Document.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

namespace mdi_focus_tests {

namespace {

// A view that counts the focus it gains and loses, as the program's views act on both.
class CountingView : public CView {
    DECLARE_DYNCREATE(CountingView)
public:
    int gained = 0;
    int lost = 0;

protected:
    void OnDraw(CDC*) override {}
    void OnSetFocus(CWnd* pOldWnd)
    {
        ++gained;
        CView::OnSetFocus(pOldWnd);
    }
    void OnKillFocus(CWnd* pNewWnd)
    {
        ++lost;
        CView::OnKillFocus(pNewWnd);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CountingView, CView)
BEGIN_MESSAGE_MAP(CountingView, CView)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

class FocusApp : public CWinApp {
public:
    FocusApp() : CWinApp("MDIFocus") {}
};

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// An active MDI main window with two document windows, the second one active.
class MDIFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        app.m_pMainWnd = main;
        main->GetWidget()->window()->activateWindow();
        Settle();
        ASSERT_TRUE(main->GetWidget()->window()->isActiveWindow());
        for (Window& w : windows)
            Open(w);
    }

    void TearDown() override
    {
        if (::IsWindow(main->m_hWnd))
            main->DestroyWindow();
        app.m_pMainWnd = nullptr;
        QCoreApplication::processEvents();
    }

    struct Window {
        CDocument* doc = nullptr;
        CMDIChildWnd* child = nullptr;
        CountingView* view = nullptr;
    };

    void Open(Window& w)
    {
        w.doc = new CDocument;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CountingView);
        context.m_pCurrentDoc = w.doc;
        w.child = new CMDIChildWnd;
        ASSERT_TRUE(w.child->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                    CFrameWnd::rectDefault, main, &context));
        w.child->InitialUpdateFrame(w.doc, TRUE);
        w.view = static_cast<CountingView*>(w.child->GetActiveView());
        ASSERT_NE(nullptr, w.view);
        Settle();
    }

    // What the keys reach: Qt's focus and the windows' own record of it agree on the view.
    static void ExpectKeysReach(const Window& w)
    {
        EXPECT_EQ(w.view->m_hWnd, ::GetFocus());
        EXPECT_EQ(w.view->GetWidget(), QApplication::focusWidget());
    }

    QMdiArea* Area() const
    {
        CWnd* client = CWnd::FromHandle(main->m_hWndMDIClient);
        return qobject_cast<QMdiArea*>(client->GetWidget());
    }

    QMdiSubWindow* SubWindowOf(const Window& w) const
    {
        for (QMdiSubWindow* sub : Area()->subWindowList())
            if (sub->widget() == w.child->GetWidget())
                return sub;
        return nullptr;
    }

    FocusApp app;
    CMDIFrameWnd* main = nullptr;
    Window windows[2];
};

}  // namespace

TEST_F(MDIFocusTest, TheDocumentWindowOpenedLastHasTheKeys)
{
    ASSERT_EQ(windows[1].child, main->MDIGetActive());
    ExpectKeysReach(windows[1]);
}

// A document opened while another window is active (the file dialog that named it is closing):
// the keys reach its view once the main window is active again, not the window before it, nor
// the subwindow Qt focuses on its own when it activates it.
TEST_F(MDIFocusTest, ADocumentOpenedWhileTheMainWindowIsInactiveHasTheKeysOnItsReturn)
{
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    Settle();
    ASSERT_FALSE(main->GetWidget()->window()->isActiveWindow());
    Window opened;
    Open(opened);
    main->GetWidget()->window()->activateWindow();
    Settle();
    ASSERT_TRUE(main->GetWidget()->window()->isActiveWindow());
    ASSERT_EQ(opened.child, main->MDIGetActive());
    ExpectKeysReach(opened);
}

// Qt focuses the subwindow around a document window when it activates it: the document window
// passes the focus on to its view.
TEST_F(MDIFocusTest, TheFocusQtGivesASubwindowGoesOnToItsView)
{
    const Window& active = windows[1];
    QMdiSubWindow* sub = SubWindowOf(active);
    ASSERT_NE(nullptr, sub);
    sub->setFocus(Qt::OtherFocusReason);
    Settle();
    ExpectKeysReach(active);
}

// A frame given the focus passes it to its view in its WM_SETFOCUS: the focus stays there, and
// the view is not told it lost the focus to its own frame.
TEST_F(MDIFocusTest, AFrameGivenTheFocusLeavesItWithItsView)
{
    Window& other = windows[0];
    ::SetFocus(windows[1].view->m_hWnd);
    const int lostBefore = other.view->lost;
    ::SetFocus(other.child->m_hWnd);
    Settle();
    ExpectKeysReach(other);
    EXPECT_EQ(lostBefore, other.view->lost);
}

// A widget of a window's own holding Qt's focus (the print preview's page area, say) keeps it
// when the focus is set to the window that holds it.
TEST_F(MDIFocusTest, AWindowsOwnWidgetKeepsTheFocusSetToTheWindow)
{
    auto* inner = new QWidget(main->GetWidget());
    inner->setFocusPolicy(Qt::StrongFocus);
    inner->show();
    inner->setFocus(Qt::OtherFocusReason);
    Settle();
    ASSERT_EQ(inner, QApplication::focusWidget());
    ASSERT_EQ(main->m_hWnd, ::GetFocus());
    ::SetFocus(main->m_hWnd);
    EXPECT_EQ(inner, QApplication::focusWidget());
}

}  // namespace mdi_focus_tests

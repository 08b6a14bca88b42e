/*
 * Checks how a view paints, receives commands and becomes its frame's active view. The simpler
 * tests put one view in a ViewHost, while the activation tests use TwoViewFrame, a real frame with
 * two views on one document. Handlers append to vectors in the order they run, and the tests
 * compare those records with the expected sequence. Messages are sent rather than posted, so the
 * results can be checked on the next line.
 */
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/WindowApi.h"
#include "tests/data/ui/MenusResource.h"
#include "tests/platform/ui/DocumentTestSupport.h"

namespace view_tests {

namespace {

// The ids differ in who handles them: the view alone, both classes, or the document alone.
const UINT ID_VIEW_OWN = 0x8201;
const UINT ID_SHARED_COMMAND = 0x8202;
const UINT ID_DOC_OWN = 0x8203;

// Draws a red square at the logical origin, which its OnPrepareDC moves.
class OffsetView : public RecordingView {
public:
    std::vector<std::string> calls;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        calls.push_back("prepare");
        // Moves logical (0,0) to device (10,5), so a square drawn at the origin lands on x 10 to
        // 13 and y 5 to 8.
        pDC->SetViewportOrg(10, 5);
        CView::OnPrepareDC(pDC, pInfo);
    }
    void OnDraw(CDC* pDC) override
    {
        calls.push_back("draw");
        CBrush red(RGB(255, 0, 0));
        CRect square(0, 0, 4, 4);
        pDC->FillRect(&square, &red);
    }
};

class CommandDoc : public NoteDoc {
public:
    std::vector<std::string> calls;

protected:
    void OnShared() { calls.push_back("document shared"); }
    void OnDocOwn() { calls.push_back("document own"); }
    DECLARE_MESSAGE_MAP()
};

// Both maps list ID_SHARED_COMMAND, so the log shows which object was asked first.
BEGIN_MESSAGE_MAP(CommandDoc, NoteDoc)
    ON_COMMAND(ID_SHARED_COMMAND, OnShared)
    ON_COMMAND(ID_DOC_OWN, OnDocOwn)
END_MESSAGE_MAP()

class CommandView : public RecordingView {
public:
    std::vector<std::string> calls;

protected:
    void OnShared() { calls.push_back("view shared"); }
    void OnViewOwn() { calls.push_back("view own"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandView, RecordingView)
    ON_COMMAND(ID_SHARED_COMMAND, OnShared)
    ON_COMMAND(ID_VIEW_OWN, OnViewOwn)
END_MESSAGE_MAP()

COLORREF PixelOf(CWnd* wnd, int x, int y)
{
    // Reads through a client DC, so the coordinates are device pixels of the client area, without
    // the offset OnPrepareDC applies while painting.
    CClientDC dc(wnd);
    return dc.GetPixel(x, y);
}

}  // namespace

TEST(ViewTest, InitialUpdateMessageUpdatesTheViewFromNoSenderAndRepaintsIt)
{
    ViewHost host;
    auto* view = host.CreateView<RecordingView>(nullptr);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(nullptr, view->GetDocument());
    // Paints whatever creation left invalid, so that the update rectangle found later can come
    // only from WM_INITIALUPDATE.
    view->UpdateWindow();
    view->SendMessage(WM_INITIALUPDATE);
    ASSERT_EQ(1u, view->updates.size());
    EXPECT_EQ(nullptr, view->updates[0].sender);
    EXPECT_EQ(0, view->updates[0].hint);
    EXPECT_EQ(nullptr, view->updates[0].object);
    CRect update;
    EXPECT_TRUE(view->GetUpdateRect(&update));
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(client, update);
}

TEST(ViewTest, PaintPreparesTheDCAndThenDraws)
{
    ViewHost host;
    auto* view = host.CreateView<OffsetView>(nullptr);
    ASSERT_NE(nullptr, view);
    view->Invalidate();
    view->UpdateWindow();
    // At least two, because the view may already have painted before Invalidate; the first two
    // entries show the order either way.
    ASSERT_GE(view->calls.size(), 2u);
    EXPECT_EQ("prepare", view->calls[0]);
    EXPECT_EQ("draw", view->calls[1]);
    // (11,6) is inside the moved square. (2,2) would be red if the square had been drawn without
    // the viewport offset.
    EXPECT_EQ(RGB(255, 0, 0), PixelOf(view, 11, 6));
    EXPECT_NE(RGB(255, 0, 0), PixelOf(view, 2, 2));
}

TEST(ViewTest, CommandsGoToTheViewFirstAndThenToItsDocument)
{
    ViewHost host;
    CommandDoc* doc = new CommandDoc;
    auto* view = host.CreateView<CommandView>(doc);
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(view->OnCmdMsg(ID_SHARED_COMMAND, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(view->OnCmdMsg(ID_DOC_OWN, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(view->OnCmdMsg(ID_VIEW_OWN, CN_COMMAND, nullptr, nullptr));
    // Neither map has this id, so the command goes through view and document and comes back as not
    // handled.
    EXPECT_FALSE(view->OnCmdMsg(ID_VIEW_OWN + 100, CN_COMMAND, nullptr, nullptr));
    // The shared command appears here and is missing from the document's log: once the view has
    // handled a command it goes no further. The extra parentheses keep the comma in the braces
    // from splitting the macro's arguments.
    EXPECT_EQ((std::vector<std::string>{"view shared", "view own"}), view->calls);
    EXPECT_EQ(std::vector<std::string>{"document own"}, doc->calls);

    // A menu command sent to the view window takes the same way.
    view->SendMessage(WM_COMMAND, ID_DOC_OWN);
    // One entry from the direct OnCmdMsg call above and one from this message.
    EXPECT_EQ(2u, doc->calls.size());
}

TEST(ViewTest, ViewsGetTheFrameOrViewClassAndABorderBecomesTheClientEdge)
{
    ViewHost host;
    auto* view = host.CreateView<RecordingView>(nullptr, CRect(0, 0, 50, 50), WS_CHILD | WS_VISIBLE | WS_BORDER);
    ASSERT_NE(nullptr, view);
    char className[64] = {};
    ::GetClassName(view->m_hWnd, className, sizeof className);
    EXPECT_STREQ("AfxFrameOrView", className);
    // The border style is taken off and replaced by the extended edge, so the view does not carry
    // both.
    EXPECT_EQ(0u, view->GetStyle() & WS_BORDER);
    EXPECT_NE(0u, view->GetExStyle() & WS_EX_CLIENTEDGE);
}

TEST(ViewTest, AViewOutsideAFrameStillActivatesOnAClick)
{
    ViewHost host;
    auto* view = host.CreateView<RecordingView>(nullptr);
    ASSERT_NE(nullptr, view);
    // The low word of the LPARAM is the hit-test code and the high word the mouse message, as
    // Windows packs them for WM_MOUSEACTIVATE.
    EXPECT_EQ(MA_ACTIVATE, view->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(host.Window().m_hWnd),
                                             MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));
}

namespace {

// A frame with two views side by side, as a frame makes its first one.
struct TwoViewFrame {
    TwoViewFrame()
    {
        // The context carries the document and the view class into window creation, where the
        // frame makes the first view from them.
        CCreateContext context;
        context.m_pCurrentDoc = doc;
        context.m_pNewViewClass = RUNTIME_CLASS(NoteView);
        frame = new CFrameWnd;
        frame->LoadFrame(IDR_TEST_MENU, WS_OVERLAPPEDWINDOW | WS_VISIBLE | FWS_ADDTOTITLE, nullptr, &context);
        // LoadFrame has created this view under the first pane id. The cast holds because the
        // context named NoteView as the class.
        first = static_cast<NoteView*>(frame->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
        second = new NoteView;
        // Takes the next pane id, so that looking up the first pane still finds the first view,
        // and the same context, so that both views join one document.
        second->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, AFX_IDW_PANE_FIRST + 1,
                       &context);
        // Comes after both views exist, so that the initial update can reach both; TRUE makes the
        // frame visible.
        frame->InitialUpdateFrame(doc, TRUE);
    }
    ~TwoViewFrame()
    {
        // Skips a frame whose window was not created or is already gone.
        if (::IsWindow(frameHandle()))
            frame->DestroyWindow();   // takes the views and, with them, the document
    }
    HWND frameHandle() const { return frame != nullptr ? frame->m_hWnd : nullptr; }
    // Sends just the activation query that comes before a button press, with the frame as the
    // top-level window; no button message follows.
    LRESULT Click(CView* view)
    {
        return view->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(frame->m_hWnd),
                                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    }

    // Initialised before the constructor body runs, which is why the body can put it straight into
    // the context.
    NoteDoc* doc = new NoteDoc;
    CFrameWnd* frame = nullptr;
    NoteView* first = nullptr;
    NoteView* second = nullptr;
};

}  // namespace

TEST(ViewTest, AClickMakesTheViewItsFramesActiveView)
{
    TwoViewFrame f;
    ASSERT_TRUE(f.first && f.second);
    EXPECT_EQ(f.first, f.frame->GetActiveView());
    // Setting up the frame has already activated this view; clearing the record leaves what the
    // click causes.
    f.first->activations.clear();

    EXPECT_EQ(MA_ACTIVATE, f.Click(f.second));
    EXPECT_EQ(f.second, f.frame->GetActiveView());
    // Exactly one notice, and it is the deactivation: the old view is told once that it lost its
    // place.
    EXPECT_EQ(std::vector<BOOL>{FALSE}, f.first->activations);
    ASSERT_FALSE(f.second->activations.empty());
    EXPECT_TRUE(f.second->activations.back());
    EXPECT_EQ(f.doc, f.frame->GetActiveDocument());
    EXPECT_EQ(f.second, CWnd::GetFocus());
}

// A modeless tool window taking the focus deactivates the frame, not its view: the view keeps
// drawing itself as the active one (its selection handles, say).
TEST(ViewTest, AnInactiveFrameKeepsItsViewActive)
{
    TwoViewFrame f;
    ASSERT_TRUE(f.first);
    f.first->activations.clear();
    // The frame loses activation but its view gets no notice, and the frame still names it as
    // active.
    f.frame->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_TRUE(f.first->activations.empty());
    EXPECT_EQ(f.first, f.frame->GetActiveView());
    f.frame->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    // Coming back, the view is told once that it is active, although it was not told of the break.
    EXPECT_EQ(std::vector<BOOL>{TRUE}, f.first->activations);
}

TEST(ViewTest, ADestroyedActiveViewIsNoLongerItsFramesActiveView)
{
    TwoViewFrame f;
    ASSERT_TRUE(f.first && f.second);
    f.Click(f.second);
    ASSERT_EQ(f.second, f.frame->GetActiveView());
    // Destroying the view has to clear the frame's pointer as well as the document's list entry,
    // or both would refer to a dead object.
    f.second->DestroyWindow();
    EXPECT_EQ(nullptr, f.frame->GetActiveView());
    POSITION pos = f.doc->GetFirstViewPosition();
    EXPECT_EQ(f.first, f.doc->GetNextView(pos));
    // GetNextView moves pos on; null after one step shows that the first view is the only one left
    // in the list.
    EXPECT_EQ(nullptr, pos);
}

}  // namespace view_tests

/*
 * Checks a CSplitterWnd that divides one document window into panes, each holding its own view of
 * the same document. The fixture builds a main frame, a document and a child frame, and creating
 * the child makes the splitter through OnCreateClient. The view class and the document travel in
 * the creation context, so that must be filled in first. Tests then split by call or by command,
 * and count the views through the document's own list.
 */
#include "platform/ui/SplitterWnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WindowApi.h"
#include "sample/SampleDoc.h"
#include "sample/SampleView.h"

namespace splitter_wnd_tests {

namespace {

// A document window whose client is a dynamic splitter of at most two rows and two columns.
class SplitChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(SplitChild)
public:
    CSplitterWnd m_splitter;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        // Passing the context on is what lets the splitter make its first pane, and later ones,
        // from the same view class and document. The CSize is the smallest pane size.
        return m_splitter.Create(this, 2, 2, CSize(10, 10), pContext);
    }
};
IMPLEMENT_DYNCREATE(SplitChild, CMDIChildWnd)

class SplitterWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
        doc = new CSampleDoc;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CSampleView);
        context.m_pCurrentDoc = doc;
        child = new SplitChild;
        ASSERT_TRUE(child->Create(nullptr, "Split", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                  CRect(0, 0, 400, 300), main, &context));
        // Must follow Create, since it needs the first view to exist. It gives the views their
        // first update and makes one of them active.
        child->InitialUpdateFrame(doc, TRUE);
    }

    void TearDown() override
    {
        // Cleared before the window goes, so the document counts as unchanged whatever a test drew
        // in it.
        doc->SetModifiedFlag(FALSE);
        main->DestroyWindow();
        // Handles events still queued from the destroyed windows here rather than during the next
        // test.
        QCoreApplication::processEvents();
    }

    int ViewCount() const
    {
        int count = 0;
        // GetNextView moves pos on by reference and leaves it null after the last view; the view
        // it returns is not needed.
        for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr; doc->GetNextView(pos))
            ++count;
        return count;
    }

    CMDIFrameWnd* main = nullptr;
    SplitChild* child = nullptr;
    CSampleDoc* doc = nullptr;
};

}  // namespace

TEST_F(SplitterWndTest, TheFirstPaneIsTheFramesActiveView)
{
    CWnd* pane = child->m_splitter.GetPane(0, 0);
    ASSERT_NE(nullptr, pane);
    EXPECT_EQ(static_cast<CWnd*>(child->GetActiveView()), pane);
    EXPECT_EQ(1, ViewCount());
}

TEST_F(SplitterWndTest, SplittingMakesViewsOfTheSameDocumentAndDeletingTakesThemAway)
{
    CSplitterWnd& splitter = child->m_splitter;
    ASSERT_TRUE(splitter.SplitRow(100));
    EXPECT_EQ(2, splitter.GetRowCount());
    auto* lower = dynamic_cast<CSampleView*>(splitter.GetPane(1, 0));
    ASSERT_NE(nullptr, lower);
    EXPECT_EQ(doc, lower->GetDocument());
    EXPECT_EQ(2, ViewCount());
    CRect upperRect, lowerRect;
    splitter.GetPane(0, 0)->GetWindowRect(&upperRect);
    lower->GetWindowRect(&lowerRect);
    EXPECT_EQ(100, upperRect.Height());
    // The bottom of a window rectangle is one past its last row, so the lower pane starts exactly
    // one gap further down.
    EXPECT_EQ(upperRect.bottom + CSplitterWnd::kSplitterGap, lowerRect.top);

    ASSERT_TRUE(splitter.SplitColumn(150));
    // The column split cuts both rows, so two panes become four.
    EXPECT_EQ(4, ViewCount());
    EXPECT_FALSE(splitter.SplitRow(50));   // at most two rows

    // A change through one view shows in the others.
    doc->AddRect(CRect(1, 1, 5, 5));
    CRect update;
    // GetUpdateRect is true only while part of the window waits to be repainted, which shows that
    // the change reached this view.
    EXPECT_TRUE(lower->GetUpdateRect(&update));

    // Takes both panes of the lower row with it, so lower must not be used after this.
    splitter.DeleteRow(1);
    EXPECT_EQ(1, splitter.GetRowCount());
    EXPECT_EQ(2, ViewCount());
    EXPECT_NE(nullptr, child->GetActiveView());
}

TEST_F(SplitterWndTest, WindowSplitCommandSplitsInTheMiddle)
{
    child->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WINDOW_SPLIT, 0), 0);
    EXPECT_EQ(2, child->m_splitter.GetRowCount());
    EXPECT_EQ(2, child->m_splitter.GetColumnCount());
    EXPECT_EQ(4, ViewCount());
}

// The wheel over a pane scrolls that pane: down the page, or across with Shift or a sideways
// wheel, as far as the same number of line steps of its bars.
TEST_F(SplitterWndTest, TheWheelScrollsThePaneLikeLineStepsOfItsBars)
{
    auto* pane = dynamic_cast<CScrollView*>(child->m_splitter.GetPane(0, 0));
    ASSERT_NE(nullptr, pane);
    pane->SetFocus();
    // Measures the expected distance with bar messages, then returns to the origin so the wheel
    // starts from the same place. SB_LINEDOWN has the same value as SB_LINERIGHT, so one code
    // serves both bars.
    auto lineSteps = [&](UINT message, int count) {
        pane->ScrollToPosition(CPoint(0, 0));
        for (int i = 0; i < count; ++i)
            pane->SendMessage(message, MAKEWPARAM(SB_LINEDOWN, 0));
        CPoint reached = pane->GetScrollPosition();
        pane->ScrollToPosition(CPoint(0, 0));
        return reached;
    };
    // Read from Qt rather than fixed at three, because it is a setting that can differ between
    // machines.
    const int lines = QApplication::wheelScrollLines();
    struct Case {
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        UINT barMessage;
    };
    // Qt counts the angle in eighths of a degree, so 120 is one notch.
    const Case cases[] = {
        {QPoint(0, -120), Qt::NoModifier, WM_VSCROLL},
        {QPoint(0, -120), Qt::ShiftModifier, WM_HSCROLL},
        {QPoint(-120, 0), Qt::NoModifier, WM_HSCROLL},
    };
    for (const Case& c : cases) {
        CPoint expected = lineSteps(c.barMessage, lines);
        // If the sample document fitted the pane, both positions would be zero and the comparison
        // below would pass without any scrolling.
        ASSERT_NE(CPoint(0, 0), expected);
        QWidget* widget = pane->GetWidget();
        // The pixel distance is left empty so that only the angle says how far to scroll. The
        // local and global positions name the same point.
        QWheelEvent wheel(QPointF(20, 20), widget->mapToGlobal(QPointF(20, 20)), QPoint(), c.angle, Qt::NoButton,
                          c.modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &wheel);
        EXPECT_EQ(expected, pane->GetScrollPosition()) << c.angle.x() << "," << c.angle.y() << " " << c.modifiers;
        pane->ScrollToPosition(CPoint(0, 0));
    }
}

}  // namespace splitter_wnd_tests

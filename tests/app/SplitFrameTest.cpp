/*
 * Runs a real main frame with one document window and checks how the split frame keeps its two
 * rulers in step with the active view. SetUp builds the frame, the document template and the
 * document in that order and runs one idle update, so each test starts from a settled window.
 * Ruler positions are compared in screen coordinates, and cursor marks by counting the lines that
 * differ between two grabbed pictures. Changes to windows need a pass of the event loop before
 * they are looked at, which the tests and the picture helper see to.
 */
#include "app/SplitFrame.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"

namespace split_frame_tests {

namespace {

// One document window in the program's main frame.
class SplitFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = new CMainFrame;
        ASSERT_TRUE(main->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        // The main window is set before a document is opened, because the document's child window
        // is created inside it.
        app.m_pMainWnd = main;
        main->MoveWindow(0, 0, 900, 700);
        main->ShowWindow(SW_SHOW);
        docTemplate = new CMultiDocTemplate(IDR_TELVATYPE, RUNTIME_CLASS(CTelvaDoc),
                                                               RUNTIME_CLASS(CSplitFrame), RUNTIME_CLASS(CTelvaView));
        app.AddDocTemplate(docTemplate);
        // A null path opens a new, untitled document instead of loading a file.
        doc = static_cast<CTelvaDoc*>(docTemplate->OpenDocumentFile(nullptr));
        ASSERT_NE(nullptr, doc);
        frame = static_cast<CSplitFrame*>(main->MDIGetActive());
        // The cast above is unchecked, so the class is confirmed here before a test uses the
        // pointer.
        ASSERT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CSplitFrame)));
        // What the application's idle pass does for the bars.
        main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        // Lets the layout and painting still waiting in the event queue happen before the test
        // looks at anything.
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // A modified document would ask whether to save when its window closes, and nobody is
        // there to answer. The pointer is null if SetUp stopped before the document was opened.
        if (doc != nullptr)
            doc->SetModifiedFlag(FALSE);
        if (::IsWindow(main->m_hWnd))
            main->DestroyWindow();
        app.m_pMainWnd = nullptr;
        QCoreApplication::processEvents();
    }

    // Waiting events are handled first so that the picture includes paints still due. The fixed
    // format makes pixels and whole images comparable.
    static QImage Picture(CWnd& wnd)
    {
        QCoreApplication::processEvents();
        return wnd.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Columns (or rows) in which two pictures of a ruler differ.
    static int ChangedLines(const QImage& before, const QImage& after, bool columns)
    {
        // Both pictures must have the same size, as the first one's dimensions are used to read
        // the second. A line counts once however many of its pixels differ, so a mark running the
        // full height of the horizontal ruler counts as 1 column.
        int lines = 0;
        int outer = columns ? before.width() : before.height();
        int inner = columns ? before.height() : before.width();
        for (int i = 0; i < outer; ++i) {
            bool changed = false;
            for (int j = 0; j < inner && !changed; ++j)
                changed = columns ? before.pixel(i, j) != after.pixel(i, j) : before.pixel(j, i) != after.pixel(j, i);
            lines += changed ? 1 : 0;
        }
        return lines;
    }

    LRESULT SendCursor(CPoint point, WPARAM flag = 1)
    {
        // The message carries the address of this copy, which lives long enough because
        // SendMessage waits for the handler to return.
        POINT p = point;
        return frame->SendMessage(WM_RULER_CURSOR_POS, flag, reinterpret_cast<LPARAM>(&p));
    }

    // The rulers' zeros on the screen against the page's top-left corner in the active view;
    // both follow the view's zoom, page and scroll position.
    static void ExpectZerosAtThePageCorner(CSplitFrame* pFrame, const char* when)
    {
        CTelvaView* view = static_cast<CTelvaView*>(pFrame->GetActiveView());
        ASSERT_NE(view, nullptr) << when;
        const CHorzRulerBar& horz = pFrame->m_wndHorzRuler;
        const CVertRulerBar& vert = pFrame->m_wndVertRuler;
        EXPECT_EQ(view->GetZoomNum(), horz.GetRulerInfo().zoom[0]) << when;
        EXPECT_EQ(view->GetZoomDen(), horz.GetRulerInfo().zoom[1]) << when;
        EXPECT_EQ(view->GetZoomNum(), vert.GetRulerInfo().zoom[0]) << when;
        EXPECT_EQ(view->GetZoomDen(), vert.GetRulerInfo().zoom[1]) << when;
        // The page's corner is the document's origin. Its client position in the view cannot be
        // compared directly with one in a ruler, since each window counts from its own corner, so
        // all three points are taken to screen coordinates.
        CPoint corner(0, 0);
        view->DocToClient(corner);
        view->ClientToScreen(&corner);
        CPoint horzZero(horz.GetZeroClientX(), 0);
        horz.ClientToScreen(&horzZero);
        CPoint vertZero(0, vert.GetZeroClientY());
        vert.ClientToScreen(&vertZero);
        // The ruler truncates twips to pixels where the view rounds.
        EXPECT_NEAR(horzZero.x, corner.x, 1) << when;
        EXPECT_NEAR(vertZero.y, corner.y, 1) << when;
    }

    CWinApp app{"QuillomarkSplit"};
    CMultiDocTemplate* docTemplate = nullptr;
    CMainFrame* main = nullptr;
    CTelvaDoc* doc = nullptr;
    CSplitFrame* frame = nullptr;
};

TEST_F(SplitFrameTest, RunTimeClassIsCreatableByName)
{
    const CRuntimeClass* rc = RUNTIME_CLASS(CSplitFrame);
    EXPECT_STREQ("CSplitFrame", rc->m_lpszClassName);
    // A schema of 0xFFFF marks a class that can be created at run time but not serialized. The
    // document template needs the creation function checked next to make its frames.
    EXPECT_EQ(0xFFFFu, static_cast<unsigned>(rc->m_wSchema));
    EXPECT_NE(nullptr, rc->m_pfnCreateObject);
}

TEST_F(SplitFrameTest, RulersAreBarsAlongTheTopAndLeft)
{
    CControlBar* horz = frame->GetControlBar(ID_HORZ_RULER);
    CControlBar* vert = frame->GetControlBar(ID_VERT_RULER);
    // The bars found by id must be the frame's own members, not other bars with the same ids.
    ASSERT_EQ(&frame->m_wndHorzRuler, horz);
    ASSERT_EQ(&frame->m_wndVertRuler, vert);
    EXPECT_NE(0u, horz->GetBarStyle() & CBRS_ALIGN_TOP);
    EXPECT_NE(0u, vert->GetBarStyle() & CBRS_ALIGN_LEFT);
    EXPECT_NE(0u, horz->GetStyle() & WS_CLIPSIBLINGS);

    CRect horzRect, vertRect, viewRect;
    horz->GetWindowRect(&horzRect);
    vert->GetWindowRect(&vertRect);
    frame->m_wndSplitter.GetWindowRect(&viewRect);
    // 15 pixels of scale, the 2-pixel top and bottom borders and the bottom border line.
    EXPECT_EQ(15 + 2 + 2 + 2, horzRect.Height());
    // The splitter begins exactly where the rulers end, with no gap and no overlap.
    EXPECT_EQ(horzRect.bottom, viewRect.top);
    EXPECT_EQ(vertRect.right, viewRect.left);
    EXPECT_GT(vertRect.Width(), 15);
}

TEST_F(SplitFrameTest, RulersTakeTheViewsZoomAndTheUnitAtIdleTime)
{
    const RulerInfo& info = frame->m_wndHorzRuler.GetRulerInfo();
    CTelvaView* view = static_cast<CTelvaView*>(frame->GetActiveView());
    EXPECT_EQ(view->GetZoomNum(), info.zoom[0]);
    EXPECT_EQ(view->GetZoomDen(), info.zoom[1]);
    // There are 1440 twips to an inch, so the unit is the inch, and the extent of 57600 below is
    // 40 inches.
    EXPECT_EQ(1440, frame->m_wndHorzRuler.GetUnit().twipsPerUnit);
    EXPECT_EQ(doc->GetPageSize().cx, info.pageSize[0]);
    EXPECT_EQ(57600, CHorzRulerBar::GetExtent());
}

// The rulers follow the view as it changes, not only at the next idle pass (which a resize by
// the window manager does not bring).
TEST_F(SplitFrameTest, RulersFollowEveryChangeOfTheViewsMappingWithoutAnIdlePass)
{
    ExpectZerosAtThePageCorner(frame, "at the start");
    // Here and below only the event loop runs and no idle update is sent, so the rulers can be
    // right only if the change itself updated them.
    main->MoveWindow(0, 0, 1300, 1000);
    QCoreApplication::processEvents();
    ExpectZerosAtThePageCorner(frame, "resized");
    frame->MDIMaximize();
    QCoreApplication::processEvents();
    ExpectZerosAtThePageCorner(frame, "maximised");
    frame->MDIRestore();
    QCoreApplication::processEvents();
    ExpectZerosAtThePageCorner(frame, "restored");

    CTelvaView* view = static_cast<CTelvaView*>(frame->GetActiveView());
    view->SetZoom(2);   // 200%: there is something to scroll
    QCoreApplication::processEvents();
    ExpectZerosAtThePageCorner(frame, "zoomed");
    view->OnScrollBy(CSize(120, 90));
    QCoreApplication::processEvents();
    ExpectZerosAtThePageCorner(frame, "scrolled");

    // Another document, then back to the first: its rulers show its own view.
    ASSERT_NE(docTemplate->OpenDocumentFile(nullptr), nullptr);
    CSplitFrame* second = static_cast<CSplitFrame*>(main->MDIGetActive());
    // Makes sure the new document has a window of its own; otherwise the checks below would look
    // at the first frame twice.
    ASSERT_NE(second, frame);
    QCoreApplication::processEvents();
    ExpectZerosAtThePageCorner(second, "second document");
    // The resize comes while the second window is active, so the first frame has to show correct
    // rulers when it is activated again.
    main->MoveWindow(0, 0, 1000, 800);
    frame->MDIActivate();
    QCoreApplication::processEvents();
    ExpectZerosAtThePageCorner(frame, "switched back");
    // TearDown clears the flag only for the first document, so this one is cleared here.
    static_cast<CTelvaDoc*>(second->GetActiveDocument())->SetModifiedFlag(FALSE);
}

TEST_F(SplitFrameTest, FirstCursorPositionDrawsAMarkOnEachRulerAndErasesNothing)
{
    CHorzRulerBar& horz = frame->m_wndHorzRuler;
    CVertRulerBar& vert = frame->m_wndVertRuler;
    ASSERT_FALSE(horz.IsMouseLineShown());
    QImage horzClean = Picture(horz);
    QImage vertClean = Picture(vert);
    // If the handler tried to erase a mark at this stored point, a second line would change and
    // the counts of 1 below would fail.
    frame->m_ptCursor = CPoint(1440, 1440);   // a stored position nothing was drawn for
    // That is 2 inches across and half an inch down; the two values differ, and both are away from
    // the stored 1440.
    CPoint first(2880, 720);
    EXPECT_EQ(0, SendCursor(first));
    EXPECT_TRUE(horz.IsMouseLineShown());
    EXPECT_TRUE(vert.IsMouseLineShown());
    EXPECT_EQ(first, frame->m_ptCursor);

    QImage horzMarked = Picture(horz);
    QImage vertMarked = Picture(vert);
    // The horizontal ruler marks a column and the vertical one a row, which the last argument
    // selects.
    EXPECT_EQ(1, ChangedLines(horzClean, horzMarked, true));
    EXPECT_EQ(1, ChangedLines(vertClean, vertMarked, false));

    // The next position takes the first mark away and draws one elsewhere.
    SendCursor(CPoint(4320, 1440));
    QImage moved = Picture(horz);
    EXPECT_EQ(1, ChangedLines(horzClean, moved, true));
    // Against the clean picture only the new mark differs. Against the marked one two columns do:
    // the old mark that went and the new one that came.
    EXPECT_EQ(2, ChangedLines(horzMarked, moved, true));

    // Flag 0 only remembers the point.
    SendCursor(CPoint(100, 100), 0);
    EXPECT_EQ(CPoint(100, 100), frame->m_ptCursor);
    // The whole picture has to stay the same, so the mark already shown is neither moved nor
    // erased.
    EXPECT_EQ(moved, Picture(horz));
}

TEST_F(SplitFrameTest, SplittingMakesAnotherViewOfTheSameDocument)
{
    CSplitterWnd& splitter = frame->m_wndSplitter;
    EXPECT_EQ(2, splitter.GetMaxRowCount());
    EXPECT_EQ(2, splitter.GetMaxColumnCount());
    ASSERT_TRUE(splitter.SplitRow(100));
    // Panes are addressed by row, then column: the view that was there stays at 0, 0 and the new
    // one is in the row below.
    CWnd* pane = splitter.GetPane(1, 0);
    ASSERT_NE(nullptr, pane);
    ASSERT_TRUE(pane->IsKindOf(RUNTIME_CLASS(CTelvaView)));
    EXPECT_NE(splitter.GetPane(0, 0), pane);
    EXPECT_EQ(doc, static_cast<CTelvaView*>(pane)->GetDocument());
}

}  // namespace

}  // namespace split_frame_tests

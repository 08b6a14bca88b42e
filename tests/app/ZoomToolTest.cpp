// The zoom tool on a real view: clicks step the zoom about the clicked point.
#include "app/tools/ZoomTool.h"

#include <cstdlib>

#include "app/res/resource.h"
#include "tests/app/DrawingView.h"

namespace zoom_tool_tests {

namespace {

class ZoomTool : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        view.SetZoom(CTelvaView::kZoom100);
        // The page's middle in the middle of the window, far from the pasteboard's edges.
        CPoint middle = doc.GetCurrentPageRect().CenterPoint();
        view.DocToClient(middle);
        view.ScrollToDocPosition(middle + view.GetScrollPosition() - CPoint(kWidth / 2, kHeight / 2));
        view.SendMessage(WM_COMMAND, ID_ZOOM_INTERACTIVE, 0);
    }
    void Click(CPoint p) { Send(WM_LBUTTONDOWN, MK_LBUTTON, p), Send(WM_LBUTTONUP, 0, p); }
    void RightClick(CPoint p) { Send(WM_RBUTTONDOWN, MK_RBUTTON, p), Send(WM_RBUTTONUP, 0, p); }
    // Where the document point now shows, from the middle of the window.
    CSize FromMiddle(CPoint docPt)
    {
        CRect client;
        view.GetClientRect(&client);
        const CPoint shown = Client(docPt);
        return CSize(shown.x - client.Width() / 2, shown.y - client.Height() / 2);
    }
};

}  // namespace

TEST_F(ZoomTool, ALeftClickZoomsInAndARightClickOutKeepingThePointInTheMiddle)
{
    ASSERT_EQ(CTelvaView::GetCurrentTool(), CZoomTool::kToolId);
    struct Step {
        bool in;
        CPoint at;
        UINT index;
    };
    // 100% (4) to 150% (3) to 200% (2), then out to 150% and 100%.
    const Step steps[] = {{true, CPoint(120, 90), 3}, {true, CPoint(300, 220), 2}, {false, CPoint(60, 250), 3},
                          {false, CPoint(350, 40), 4}};
    for (const Step& step : steps) {
        const CPoint docPt = Doc(step.at);
        if (step.in)
            Click(step.at);
        else
            RightClick(step.at);
        EXPECT_EQ(view.GetZoomIndex(), step.index);
        const CSize offset = FromMiddle(docPt);
        EXPECT_LE(std::abs(offset.cx), 1) << step.at.x << "," << step.at.y;
        EXPECT_LE(std::abs(offset.cy), 1) << step.at.x << "," << step.at.y;
        EXPECT_TRUE(view.GetSelection().IsEmpty());
        EXPECT_FALSE(view.HasCapture());
    }
    EXPECT_TRUE(Objects().IsEmpty());
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CZoomTool::kToolId);
}

TEST_F(ZoomTool, PastTheLargestAndSmallestStepsAClickChangesNothing)
{
    struct Case {
        UINT index;
        bool in;
    };
    for (const Case& c : {Case{0, true}, Case{7, false}}) {
        view.SetZoom(c.index);
        const CPoint scroll = view.GetScrollPosition();
        if (c.in)
            Click(CPoint(50, 50));
        else
            RightClick(CPoint(50, 50));
        EXPECT_EQ(view.GetZoomIndex(), c.index);
        EXPECT_EQ(view.GetScrollPosition(), scroll);
    }
}

TEST_F(ZoomTool, FromAFitModeTheStepGoesToTheNextTableRatio)
{
    // Page Width at exactly 1/1 steps in to 150% and from there out to 100%.
    view.SetZoomIndex(CTelvaView::kZoomPageWidth);
    view.SetZoomRatio(1, 1);
    const CPoint docPt = Doc(CPoint(200, 150));
    view.ZoomInAt(docPt.x, docPt.y);
    EXPECT_EQ(view.GetZoomIndex(), 3u);
    view.ZoomOutAt(docPt.x, docPt.y);
    EXPECT_EQ(view.GetZoomIndex(), CTelvaView::kZoom100);
    // A fitted ratio of a quarter or less has no smaller step.
    view.SetZoomIndex(CTelvaView::kZoomWholePage);
    view.SetZoomRatio(1, 4);
    view.ZoomOutAt(docPt.x, docPt.y);
    EXPECT_EQ(view.GetZoomIndex(), CTelvaView::kZoomWholePage);
}

TEST_F(ZoomTool, EscReturnsToTheSelectTool)
{
    view.SendMessage(WM_COMMAND, ID_CANCEL_EDIT_CNTR, 0);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
}

}  // namespace zoom_tool_tests

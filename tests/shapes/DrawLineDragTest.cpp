#include <gtest/gtest.h>

#include <optional>

#include "app/tools/LineTool.h"
#include "commands/TelvaView.h"
#include "commands/ToolInteraction.h"
#include "model/TelvaDoc.h"
#include "platform/ui/WindowApi.h"
#include "shapes/DrawLine.h"
#include "tests/model/ToolDragStandIn.h"
#include "tests/model/ViewTestSupport.h"

namespace draw_line_drag_tests {

namespace {

// A line on the page of a document shown in a real view, with a drag of the line tool in
// progress whose handle and last point the line reads.
class DrawLineDrag : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        doc.OnNewDocument();
        origin = doc.GetCurrentPageFrame().TopLeft();
        line = new CDrawLine(CRect(At(1000, 1000), At(1000, 1000)));
        line->m_points[0] = At(1000, 1000);
        line->m_points[1] = At(2000, 1000);
        line->m_outline.width = 0;
        line->RecalcBounds();
        doc.Add(line);
        // After the new document, which starts with the select tool.
        dragging.emplace(CLineTool::kToolId);
    }
    CPoint At(int x, int y) const { return origin + CPoint(x, y); }

    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CPoint origin;
    CDrawLine* line = nullptr;
    std::optional<ToolDragStandIn> dragging;
};

}  // namespace

TEST_F(DrawLineDrag, TheDraggedEndFollowsAndShiftSnapsIt)
{
    dragging->drag->SetDragHandle(2);
    const CPoint target = At(2100, 910);
    line->TrackEndpoint(&view, MK_SHIFT, target.x, target.y);
    EXPECT_EQ(line->m_points[1], At(2100, 1000));   // 1100 right and 90 up: horizontal
    EXPECT_EQ(line->m_points[0], At(1000, 1000));
    EXPECT_EQ(view.GetTrackRect(), line->m_rcBounds);
    line->TrackEndpoint(&view, MK_LBUTTON, target.x, target.y);
    EXPECT_EQ(line->m_points[1], target);

    dragging->drag->SetDragHandle(1);
    const CPoint start = At(900, 950);
    line->TrackEndpoint(&view, MK_LBUTTON, start.x, start.y);
    EXPECT_EQ(line->m_points[0], start);

    // Off the pasteboard the end stays where it is.
    const CRect pasteboard = doc.GetPasteboardRect();
    line->TrackEndpoint(&view, MK_LBUTTON, pasteboard.right + 100, start.y);
    EXPECT_EQ(line->m_points[0], start);
}

TEST_F(DrawLineDrag, MovesStayStrictlyInsideThePasteboard)
{
    dragging->drag->SetDragAnchor(At(1500, 1000));
    const CPoint to = At(1550, 1060);
    line->TrackMove(&view, 0, to.x, to.y);
    EXPECT_EQ(line->m_points[0], At(1050, 1060));
    EXPECT_EQ(line->m_points[1], At(2050, 1060));
    EXPECT_EQ(view.GetTrackRect(), line->m_rcBounds);

    const CRect before = line->m_rcBounds;
    const CRect pasteboard = doc.GetPasteboardRect();
    dragging->drag->SetDragAnchor(CPoint(line->m_rcBounds.left, 0));
    line->TrackMove(&view, 0, pasteboard.left, 0);   // the bounds would touch the left edge
    EXPECT_EQ(line->m_rcBounds, before);
}

TEST_F(DrawLineDrag, WithoutTheMouseCapturedAMoveOnlyLooksForHandles)
{
    dragging->drag->SetDragHandle(2);
    CPoint client = line->m_points[1];
    view.DocToClient(client);
    line->OnMouseMove(&view, MK_LBUTTON, client.x + 30, client.y);
    EXPECT_EQ(line->m_points[1], At(2000, 1000));
    EXPECT_EQ(view.GetTrackMode(), 0);
}

}  // namespace draw_line_drag_tests

// The line tool dragging out lines on a real view, and the undo of what the drawing tools make.
#include "app/tools/LineTool.h"

#include <string>

#include "app/tools/EllipseTool.h"
#include "app/tools/RectTool.h"
#include "shapes/DrawLine.h"
#include "tests/app/DrawingView.h"

namespace line_tool_tests {

namespace {

// The line tool is set after the base set-up, so whatever tool that leaves current is replaced.
// SetCurrentTool is static: the choice is not tied to this one view.
class LineTool : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        CTelvaView::SetCurrentTool(CLineTool::kToolId);
    }
    // Null when the last object is of another type, so the tests assert the result before they
    // read its points.
    CDrawLine* LastLine() { return dynamic_cast<CDrawLine*>(Last()); }
};

}  // namespace

TEST_F(LineTool, ADragMakesALineFromThePressPointAndShiftKeepsItLevel)
{
    struct Case {
        UINT keys;
        CPoint to;
        CPoint end;   // the end point from the press point
    };
    const CPoint press(100, 100);
    // With Shift the smaller part of the movement is dropped: from (100, 100) to (200, 110) is
    // (100, 10) and becomes (100, 0), while to (110, 40) is (10, -60) and becomes (0, -60), so a
    // line can also come out upright. Without Shift the offset (100, 50) is kept.
    for (const Case& c : {Case{0, CPoint(200, 150), CPoint(100, 50)}, Case{MK_SHIFT, CPoint(200, 110), CPoint(100, 0)},
                          Case{MK_SHIFT, CPoint(110, 40), CPoint(0, -60)}}) {
        SCOPED_TRACE(c.keys);
        // Lines of earlier passes stay in the document, so the record count is compared with its
        // value before the drag.
        const INT_PTR records = UndoCount();
        Drag(press, c.to, c.keys);
        CDrawLine* pLine = LastLine();
        ASSERT_NE(pLine, nullptr);
        EXPECT_EQ(pLine->m_points[0], Doc(press));
        EXPECT_EQ(pLine->m_points[1], Doc(press) + c.end);
        EXPECT_EQ(UndoCount(), records + 1);
        EXPECT_EQ(LastUndoCode(), 13);
        EXPECT_EQ(view.GetSelection().GetHead(), pLine);
        EXPECT_FALSE(view.AreHandlesHidden());
        EXPECT_FALSE(view.HasCapture());
        EXPECT_EQ(CTelvaView::GetCurrentTool(), CLineTool::kToolId);
    }
}

TEST_F(LineTool, BroughtBackToThePressPixelOrNotMovedAtAllItIsDiscarded)
{
    const CPoint press(120, 140);
    for (bool moved : {true, false}) {
        SCOPED_TRACE(moved ? "back to the press pixel" : "a click");
        const INT_PTR records = UndoCount();
        Press(press);
        // The first pass moves well away before it returns, so the release point decides, not
        // whether the mouse ever moved.
        if (moved) {
            MoveTo(CPoint(200, 200));
            MoveTo(CPoint(160, 90));
            MoveTo(press);
        }
        Release(press);
        view.UpdateWindow();
        EXPECT_TRUE(Objects().IsEmpty());
        EXPECT_TRUE(view.GetSelection().IsEmpty());
        EXPECT_EQ(UndoCount(), records);
        EXPECT_FALSE(view.AreHandlesHidden());
        EXPECT_EQ(view.GetTrackMode(), 0);
        EXPECT_FALSE(view.HasCapture());
    }
}

TEST_F(LineTool, TheWindowShowsTheLineAndNoFeedbackIsLeftBehind)
{
    Press(CPoint(100, 100));
    for (const CPoint& p : {CPoint(300, 250), CPoint(120, 240), CPoint(280, 110), CPoint(300, 200)})
        MoveTo(p);
    Release(CPoint(300, 200));
    view.UpdateWindow();
    ASSERT_NE(LastLine(), nullptr);
    // A quarter of the way along, clear of the end handles.
    EXPECT_TRUE(IsDarkNear(CPoint(150, 125)));
    // On the line from (100, 100) to (300, 200), x = 150 gives y = 125, so this point lies 55
    // pixels below it.
    EXPECT_FALSE(IsDarkNear(CPoint(150, 180)));
    const CRect area(80, 80, 320, 270);
    // Read before Repainted runs, since a repaint would wipe out the leftovers the test looks for.
    const std::vector<COLORREF> shown = Pixels(area);
    EXPECT_TRUE(shown == Repainted(area)) << "the drag's feedback left pixels a repaint does not draw";
}

TEST_F(LineTool, ADragThatScrolledTheWindowRepaintsAllOfItAtTheRelease)
{
    CRect client;
    view.GetClientRect(&client);
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "past the right edge" : "inside the window");
        const CPoint scrollBefore = view.GetScrollPosition();
        const CPoint end = outside ? CPoint(client.right + 30, 150) : CPoint(300, 150);
        Press(CPoint(100, 100));
        MoveTo(CPoint(200, 120));
        MoveTo(end);
        // Paints what the moves invalidated, so the update rectangle read after the release holds
        // only what the release added.
        view.UpdateWindow();
        EXPECT_EQ(view.GetScrollPosition() != scrollBefore, outside);
        Release(end);
        ASSERT_NE(LastLine(), nullptr);
        // Only a scrolled drag leaves feedback all over the window; otherwise the line's area is
        // enough.
        EXPECT_EQ(window.UpdateRect() == client, outside);
        view.UpdateWindow();
    }
}

TEST_F(LineTool, UndoTakesADrawnObjectAwayAndRedoPutsItBack)
{
    for (int tool : {CLineTool::kToolId, CRectTool::kToolId, CEllipseTool::kToolId}) {
        SCOPED_TRACE(tool);
        CTelvaView::SetCurrentTool(tool);
        Drag(CPoint(100, 100), CPoint(220, 180));
        ASSERT_EQ(Objects().GetCount(), 1);
        CTelvaObj* pObj = Last();
        const CRect bounds = pObj->m_rcBounds;
        view.Undo();
        view.UpdateWindow();
        EXPECT_TRUE(Objects().IsEmpty());
        EXPECT_TRUE(view.GetSelection().IsEmpty());
        view.Redo();
        view.UpdateWindow();
        ASSERT_EQ(Objects().GetCount(), 1);
        // The same pointer must come back: undo keeps the object alive and redo puts that very
        // object into the document again.
        EXPECT_EQ(Last(), pObj);
        EXPECT_EQ(pObj->m_rcBounds, bounds);
        // Undo of a creation ends the drawing tool; the next drawing starts from a clean page.
        view.ClearSelectionList();
        doc.OnNewDocument();
    }
}

}  // namespace line_tool_tests

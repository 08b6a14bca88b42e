// The rectangle and ellipse tools dragging out their shapes on a real view.
#include "app/tools/RectTool.h"

#include <algorithm>
#include <string>

#include "app/tools/EllipseTool.h"
#include "app/res/resource.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"

namespace rect_tool_tests {

namespace {

constexpr UINT kNone = 0;
constexpr UINT kCtrl = MK_CONTROL;
constexpr UINT kShift = MK_SHIFT;

struct FramedTool {
    int tool;
    const char* name;
};
// Each test that loops over this table runs once with each tool, and the name tells in a failure
// message which one it was.
constexpr FramedTool kFramedTools[] = {{CRectTool::kToolId, "rectangle"}, {CEllipseTool::kToolId, "ellipse"}};

// Both shapes keep the parallelogram they are drawn in as four corners (each in an order of
// its own); the box round them is the rectangle dragged out.
CRect CornerBox(CTelvaObj* pObj)
{
    // Stays null for an object of another class, and for a null pointer, as dynamic_cast passes
    // null through.
    const CPoint* corners = nullptr;
    if (auto* pRect = dynamic_cast<CDrawRectCurve*>(pObj))
        corners = pRect->m_corners;
    else if (auto* pEllipse = dynamic_cast<CDrawEllipseCurve*>(pObj))
        corners = pEllipse->m_corners;
    // The empty box makes the caller's comparison fail instead of reading corners that are not
    // there.
    if (!corners)
        return CRect(0, 0, 0, 0);
    // Starts as a box of no size on the first corner and grows over the other three, so the order
    // of the corners does not matter: (210, 190), (150, 190), (150, 150), (210, 150) give (150,
    // 150, 210, 190).
    CRect box(corners[0], corners[0]);
    for (int i = 1; i < 4; ++i) {
        box.left = std::min(box.left, corners[i].x);
        box.top = std::min(box.top, corners[i].y);
        box.right = std::max(box.right, corners[i].x);
        box.bottom = std::max(box.bottom, corners[i].y);
    }
    return box;
}

class FramedShapeTools : public DrawingView {
protected:
    // A press, a move half-way and one to the end with the move keys, a release.
    void DragWithKeys(CPoint from, CPoint to, UINT pressKeys, UINT moveKeys)
    {
        // The press has keys of its own, apart from those of the moves and the release, so a test
        // can tell which of them the tool obeys.
        Press(from, pressKeys);
        MoveTo(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), moveKeys);
        MoveTo(to, moveKeys);
        Release(to, moveKeys);
        // Paints what the drag left invalid, so that the next drag starts from a settled window.
        view.UpdateWindow();
    }
};

}  // namespace

TEST_F(FramedShapeTools, TheKeysAtThePressChooseCornerCentreSquareOrCentredSquare)
{
    struct Case {
        UINT pressKeys;
        UINT moveKeys;
        CRect expected;   // from the press point, which a drag of (60, 40) leaves
        const char* what;
    };
    // With a drag of 60 by 40 the two distances differ, so the square's side shows which one it
    // follows. The last two rows change the keys after the press; only a tool that keeps the state
    // it found at the press passes both.
    const Case cases[] = {
        {kNone, kNone, CRect(0, 0, 60, 40), "corner to corner"},
        {kCtrl, kCtrl, CRect(-60, -40, 60, 40), "Ctrl: from the centre"},
        {kShift, kShift, CRect(0, 0, 60, 60), "Shift: a square of the horizontal distance"},
        {kCtrl | kShift, kCtrl | kShift, CRect(-60, -60, 60, 60), "both: a centred square"},
        {kShift, kNone, CRect(0, 0, 60, 60), "Shift let go during the drag still counts"},
        {kNone, kShift, CRect(0, 0, 60, 40), "Shift pressed during the drag does not"},
    };
    for (const FramedTool& framed : kFramedTools) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(framed.name) + ": " + c.what);
            CTelvaView::SetCurrentTool(framed.tool);
            // The shapes pile up in one document over all twelve runs, so the checks compare with
            // the counts before each drag.
            const INT_PTR objects = Objects().GetCount();
            const INT_PTR records = UndoCount();
            const CPoint press(150, 150);
            DragWithKeys(press, press + CPoint(60, 40), c.pressKeys, c.moveKeys);

            ASSERT_EQ(Objects().GetCount(), objects + 1);
            CTelvaObj* pObj = Last();
            // Holds in both directions: the rectangle tool must make this class and the ellipse
            // tool must not.
            EXPECT_EQ(framed.tool == CRectTool::kToolId, pObj->IsKindOf(RUNTIME_CLASS(CDrawRectCurve)));
            CRect expected = c.expected;
            // The table is relative to the press. One pixel is one twip in this view, so only the
            // origin has to be converted: with Ctrl the box runs from 60 left of the press to 60
            // right of it.
            expected.OffsetRect(Doc(press));
            EXPECT_EQ(CornerBox(pObj), expected);
            EXPECT_EQ(UndoCount(), records + 1);
            EXPECT_EQ(LastUndoCode(), 13) << "a Create record";
            // The new object is the selection, the drag is over and the tool stays.
            EXPECT_EQ(view.GetSelection().GetCount(), 1);
            EXPECT_EQ(view.GetSelection().GetHead(), pObj);
            EXPECT_FALSE(view.AreHandlesHidden());
            EXPECT_FALSE(view.HasCapture());
            EXPECT_EQ(view.GetTrackMode(), 0);
            EXPECT_EQ(CTelvaView::GetCurrentTool(), framed.tool);
        }
    }
}

TEST_F(FramedShapeTools, ASideOfNineteenTwipsOrLessIsDiscardedWithoutAnUndoStep)
{
    struct Case {
        CSize drag;
        bool kept;
    };
    // The limit is tested from both sides: 20 is kept and 19 is not. One short side is enough to
    // discard the shape, even when the other is 100.
    const Case cases[] = {{{20, 20}, true}, {{19, 100}, false}, {{100, 19}, false}, {{20, 19}, false}};
    for (const FramedTool& framed : kFramedTools) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(framed.name) + " " + std::to_string(c.drag.cx) + " x " +
                         std::to_string(c.drag.cy));
            CTelvaView::SetCurrentTool(framed.tool);
            const INT_PTR objects = Objects().GetCount();
            const INT_PTR records = UndoCount();
            const CPoint press(120, 120);
            Drag(press, press + CPoint(c.drag));
            EXPECT_EQ(Objects().GetCount(), objects + (c.kept ? 1 : 0));
            EXPECT_EQ(UndoCount(), records + (c.kept ? 1 : 0));
            // The kept 20 x 20 shape was left selected, so a count of 0 after the discarded ones
            // also shows that the press emptied the selection.
            EXPECT_EQ(view.GetSelection().GetCount(), c.kept ? 1 : 0);
            if (c.kept) {
                EXPECT_EQ(CornerBox(Last()), CRect(Doc(press), Doc(press + CPoint(c.drag))));
            }
            EXPECT_FALSE(view.AreHandlesHidden());
            EXPECT_FALSE(view.HasCapture());
        }
    }
}

TEST_F(FramedShapeTools, AClickWithoutADragLeavesNothingButRedrawsAroundThePressPoint)
{
    for (const FramedTool& framed : kFramedTools) {
        SCOPED_TRACE(framed.name);
        CTelvaView::SetCurrentTool(framed.tool);
        // A selection before the click goes, as the tool empties it at every press.
        auto* pOld = new CTelvaObj(CRect(Doc(CPoint(250, 50)), Doc(CPoint(280, 80))));
        doc.Add(pOld);
        view.Select(pOld, FALSE);
        // Paints everything now, so that the update rectangle read further down comes from the
        // click and not from adding or selecting the object.
        view.UpdateWindow();
        const INT_PTR objects = Objects().GetCount();
        const INT_PTR records = UndoCount();
        const CPoint click(200, 150);
        Press(click);
        Release(click);
        // The count includes the old object: it has lost its selection but stays in the document.
        EXPECT_EQ(Objects().GetCount(), objects);
        EXPECT_EQ(UndoCount(), records);
        EXPECT_TRUE(view.GetSelection().IsEmpty());
        // 72 twips (pixels here) on every side of the press point wait to be painted.
        const CRect pending = window.UpdateRect();
        EXPECT_TRUE(pending.PtInRect(CPoint(click.x - 72, click.y - 72))) << pending.left << "," << pending.top;
        // PtInRect leaves out the right and bottom edges, hence 71 and not 72: for the click at
        // (200, 150) the rectangle (128, 78, 272, 222) holds (271, 221) but not (272, 222).
        EXPECT_TRUE(pending.PtInRect(click + CPoint(71, 71))) << pending.right << "," << pending.bottom;
        EXPECT_EQ(CTelvaView::GetCurrentTool(), framed.tool);
        view.UpdateWindow();
    }
}

TEST_F(FramedShapeTools, TheWindowShowsTheOutlineAndNoFeedbackIsLeftBehind)
{
    const CRect area(80, 80, 300, 240);
    for (const FramedTool& framed : kFramedTools) {
        SCOPED_TRACE(framed.name);
        // The selection is emptied while its objects are still in the document. OnNewDocument then
        // takes them out, so that each tool starts with none and the count below is 1.
        view.ClearSelectionList();
        doc.OnNewDocument();
        view.Invalidate(TRUE);
        view.UpdateWindow();
        CTelvaView::SetCurrentTool(framed.tool);
        const CPoint press(100, 100);
        // Several moves, back and forth, each drawn and erased in XOR.
        Press(press);
        // The moves go past the final corner (260, 200), to 300 across and to 230 down, so an
        // outline that was not erased would lie outside the finished shape, where the comparison
        // finds it.
        for (const CPoint& p : {CPoint(300, 200), CPoint(150, 230), CPoint(220, 140), CPoint(260, 200)})
            MoveTo(p);
        Release(CPoint(260, 200));
        view.UpdateWindow();
        ASSERT_EQ(Objects().GetCount(), 1);
        // A rectangle's top edge a quarter along; the ellipse (centre 180, 150, radii 80 and 50)
        // at 45 degrees, away from the handles on the corners and middles of the frame.
        const CPoint onOutline = framed.tool == CRectTool::kToolId ? CPoint(140, 100) : CPoint(123, 115);
        // Both points lie inside the shape, which shows that it has no fill and that no feedback
        // crosses it.
        const CPoint offOutline = framed.tool == CRectTool::kToolId ? CPoint(140, 130) : CPoint(140, 150);
        EXPECT_TRUE(IsDarkNear(onOutline));
        EXPECT_EQ(Pixel(offOutline), RGB(255, 255, 255));
        // The pixels are copied before Repainted draws the area afresh; the other way round the
        // repaint would wipe out what the test looks for.
        const std::vector<COLORREF> shown = Pixels(area);
        EXPECT_TRUE(shown == Repainted(area)) << "the drag's feedback left pixels a repaint does not draw";
    }
}

TEST_F(FramedShapeTools, EscDuringTheDragDiscardsTheShapeAndEndsTheCreating)
{
    for (const FramedTool& framed : kFramedTools) {
        SCOPED_TRACE(framed.name);
        CTelvaView::SetCurrentTool(framed.tool);
        view.UpdateWindow();
        const CRect area(80, 80, 300, 240);
        // Taken after the pending painting is done, as the picture the cancelled drag has to
        // restore exactly.
        const std::vector<COLORREF> before = Pixels(area);
        Press(CPoint(100, 100));
        MoveTo(CPoint(200, 160));
        MoveTo(CPoint(250, 200));
        view.SendMessage(WM_COMMAND, ID_CANCEL_EDIT_CNTR, 0);
        view.UpdateWindow();
        // The shape is in the document from early in the drag, so cancelling has to take it out
        // again and not merely stop drawing it.
        EXPECT_TRUE(Objects().IsEmpty());
        EXPECT_TRUE(view.GetSelection().IsEmpty());
        EXPECT_EQ(UndoCount(), 0);
        EXPECT_FALSE(view.AreHandlesHidden());
        EXPECT_EQ(view.GetTrackMode(), 0);
        EXPECT_FALSE(view.HasCapture());
        // A finished drag keeps its tool but a cancelled one goes back to selecting, which is why
        // the loop sets the tool anew each time.
        EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
        EXPECT_TRUE(Pixels(area) == before) << "the cancelled drag left its feedback on the screen";
        // The release that follows finds nothing to finish.
        Release(CPoint(250, 200));
        EXPECT_TRUE(Objects().IsEmpty());
    }
}

TEST_F(FramedShapeTools, AShapeTakenAwayDuringTheDragIsLeftAloneAtTheRelease)
{
    CTelvaView::SetCurrentTool(CRectTool::kToolId);
    Press(CPoint(100, 100));
    MoveTo(CPoint(200, 160));
    // The unfinished shape is already one of the document's objects, so other commands can reach
    // it before the release.
    ASSERT_EQ(Objects().GetCount(), 1);
    // As a Cut reached from the keyboard in the middle of the drag would.
    CTelvaObj* pObj = Last();
    view.SetSelectTrackDC(0);
    doc.Remove(pObj);
    // From here on the tool's drag concerns an object that no longer exists; the move and the
    // release that follow must find this out without reading it.
    delete pObj;
    MoveTo(CPoint(220, 180));
    Release(CPoint(220, 180));
    EXPECT_TRUE(Objects().IsEmpty());
    // The undo record belongs to a completed shape, and here there is none to record.
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(view.AreHandlesHidden());
    EXPECT_EQ(view.GetTrackMode(), 0);
    EXPECT_FALSE(view.HasCapture());
}

}  // namespace rect_tool_tests

// The records of handle drags: the handle goes back to the drag's start point on Undo and to the
// drop point on Redo, and the record's two points change places each time.
#include "shapes/DrawLine.h"
#include "shapes/DrawRectCurve.h"
#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoMoveHandle.h"
#include "undo/UndoMoveHandleTo.h"
#include "undo/UndoMoveRotateAnchor.h"
#include "undo/UndoSize.h"

namespace undo_handle_records_tests {

namespace {

class UndoHandleRecordsTest : public RecordTest {
protected:
    // Sets the end points directly, so the bounds have to be recalculated before the line joins
    // the page.
    CDrawLine* AddLine(CPoint from, CPoint to)
    {
        auto* line = new CDrawLine;
        line->m_points[0] = from;
        line->m_points[1] = to;
        line->RecalcBounds();
        return AddObject(line);
    }
};

}  // namespace

TEST_F(UndoHandleRecordsTest, ALineHandleGoesBackAndForth)
{
    auto* line = AddLine(CPoint(100, 100), CPoint(1000, 500));
    SelectOnly({line});
    // Handle 2 of a line is its second point, m_points[1]; the first point must stay at (100, 100)
    // throughout.
    line->MoveHandleTo(2, 1400, 900, &view);
    auto* record = MakeRecord<CUndoMoveHandleTo>(2);
    record->m_nHandle = 2;
    // m_ptA is the point the next call moves the handle to, and m_ptB is where the handle stands
    // now.
    record->m_ptA = CPoint(1000, 500);
    record->m_ptB = CPoint(1400, 900);
    doc.GetUndoStack().Push(record);

    for (int round = 0; round < 2; ++round) {
        view.Undo();
        EXPECT_EQ(line->m_points[0], CPoint(100, 100));
        EXPECT_EQ(line->m_points[1], CPoint(1000, 500));
        // The points have changed places, so Redo can move to m_ptA just as Undo did.
        EXPECT_EQ(record->m_ptA, CPoint(1400, 900));
        view.Redo();
        EXPECT_EQ(line->m_points[1], CPoint(1400, 900));
        EXPECT_EQ(record->m_ptA, CPoint(1000, 500));
    }
}

TEST_F(UndoHandleRecordsTest, AHandleMovedWithTheSelectToolStaysWhileTheShapeToolIsCurrent)
{
    // The line is built with its end already at the drop point, which stands for a finished drag.
    auto* line = AddLine(CPoint(100, 100), CPoint(1400, 900));
    SelectOnly({line});
    auto* record = MakeRecord<CUndoMoveHandleTo>(2);
    record->m_nHandle = 2;
    record->m_ptA = CPoint(1000, 500);
    record->m_ptB = CPoint(1400, 900);
    doc.GetUndoStack().Push(record);
    CCurrentTool::Set(CCurrentTool::kShapeTool);
    // The handle stays put, yet the record still passes to the redo array, which is why
    // view.Redo() reaches it below.
    view.Undo();
    EXPECT_EQ(line->m_points[1], CPoint(1400, 900));
    // Nothing moved, so the record still takes the handle back to its start when the select
    // tool returns.
    EXPECT_EQ(record->m_ptA, CPoint(1000, 500));
    EXPECT_EQ(record->m_ptB, CPoint(1400, 900));
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    view.Redo();
    // Redo goes to m_ptA whatever the direction. As the points were not exchanged, that is the
    // start (1000, 500).
    EXPECT_EQ(line->m_points[1], CPoint(1000, 500));
}

TEST_F(UndoHandleRecordsTest, EachHandleOfARectangleGoesBackToItsStart)
{
    const CRect start(1000, 1000, 3000, 2000);
    // Handles run clockwise from the top left corner: odd numbers are corners and move two sides,
    // even numbers are edge middles and move one. Handle 3 dragged to (3600, 700) sets right to
    // 3600 and top to 700, while handle 4 dragged to (4000, 1500) changes only the right side.
    const struct {
        int handle;
        CPoint from;
        CPoint to;
        CRect moved;
    } cases[] = {
        {1, {1000, 1000}, {500, 400}, {500, 400, 3000, 2000}},
        {2, {2000, 1000}, {2000, 600}, {1000, 600, 3000, 2000}},
        {3, {3000, 1000}, {3600, 700}, {1000, 700, 3600, 2000}},
        {4, {3000, 1500}, {4000, 1500}, {1000, 1000, 4000, 2000}},
        {5, {3000, 2000}, {3500, 2800}, {1000, 1000, 3500, 2800}},
        {6, {2000, 2000}, {2000, 2500}, {1000, 1000, 3000, 2500}},
        {7, {1000, 2000}, {800, 2300}, {800, 1000, 3000, 2300}},
        {8, {1000, 1500}, {300, 1500}, {300, 1000, 3000, 2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        // Rectangles from earlier passes stay on the page; selecting just the new one keeps them
        // out of the move and of the record.
        auto* rect = AddObject(new CDrawRectCurve(start));
        SelectOnly({rect});
        view.ApplyHandleMove(c.handle, c.to.x, c.to.y);   // as the end of the drag does
        ASSERT_EQ(rect->m_rcBounds, c.moved);
        auto* record = MakeRecord<CUndoMoveHandle>(2);
        record->m_nHandle = c.handle;
        record->m_ptA = c.from;
        record->m_ptB = c.to;
        doc.GetUndoStack().Push(record);

        view.Undo();
        EXPECT_EQ(rect->m_rcBounds, start);
        view.Redo();
        EXPECT_EQ(rect->m_rcBounds, c.moved);
        // A third call checks that the exchanged points are still right after a full round.
        view.Undo();
        EXPECT_EQ(rect->m_rcBounds, start);
    }
}

TEST_F(UndoHandleRecordsTest, ASizedSelectionOfSeveralObjectsIsMappedBack)
{
    auto* first = AddObject(new CDrawRectCurve(CRect(0, 0, 1000, 1000)));
    auto* second = AddObject(new CDrawRectCurve(CRect(1000, 1000, 2000, 2000)));
    SelectOnly({first, second});
    // Both calls double the coordinates about the origin, so the second object goes from
    // 1000..2000 to 2000..4000.
    first->ScaleToRect(0, 0, 2000, 2000, 0, 0, 2000, 2000);
    second->ScaleToRect(0, 0, 2000, 2000, 0, 0, 2000, 2000);
    ASSERT_EQ(second->m_rcBounds, CRect(2000, 2000, 4000, 4000));
    SelectOnly({first, second});
    auto* record = MakeRecord<CUndoSize>(57);
    // Handle 5 is the bottom right corner of the whole selection, dragged from (2000, 2000) to
    // (4000, 4000). Undo therefore halves everything about the opposite corner (0, 0): the second
    // object's 2000..4000 becomes 1000..2000 again.
    record->m_nHandle = 5;
    record->m_ptA = CPoint(2000, 2000);
    record->m_ptB = CPoint(4000, 4000);
    doc.GetUndoStack().Push(record);

    view.Undo();
    EXPECT_EQ(first->m_rcBounds, CRect(0, 0, 1000, 1000));
    EXPECT_EQ(second->m_rcBounds, CRect(1000, 1000, 2000, 2000));
    view.Redo();
    EXPECT_EQ(first->m_rcBounds, CRect(0, 0, 2000, 2000));
    EXPECT_EQ(second->m_rcBounds, CRect(2000, 2000, 4000, 4000));
}

TEST_F(UndoHandleRecordsTest, TheRotationCentreGoesBackAndForth)
{
    auto* rect = AddObject(new CDrawRectCurve(CRect(0, 0, 1000, 1000)));
    SelectOnly({rect});
    view.SetRotationCentre(CPoint(900, 100));
    auto* record = MakeRecord<CUndoMoveRotateAnchor>(11);
    // The old centre is the middle of the rectangle, and the new one is the point already set in
    // the view.
    record->m_ptA = CPoint(500, 500);
    record->m_ptB = CPoint(900, 100);
    doc.GetUndoStack().Push(record);
    view.Undo();
    EXPECT_EQ(view.GetRotationCentre(), CPoint(500, 500));
    view.Redo();
    EXPECT_EQ(view.GetRotationCentre(), CPoint(900, 100));
}

}  // namespace undo_handle_records_tests

// The shape tool on a real view: what it hands to the objects' node editing and what it records.
#include "app/tools/ShapeTool.h"

#include <string>
#include <vector>

#include "app/tools/NodeEditing.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "undo/UndoMoveShapeHandle.h"

namespace shape_tool_tests {

namespace {

// An object whose node editing takes every press on it as the drag the test asks for, and
// writes down what the tool asks of it.
class NodeProbe : public CTelvaObj {
public:
    NodeProbe(const CRect& bounds, CTelvaView& view) : CTelvaObj(bounds), m_view(view) {}

    // What a press on the object's node sets in the view; -1 leaves the press untaken.
    int pressKind = -1;
    // With 0 the press counts as a node drag that grabbed no handle, and the tool is expected to
    // record nothing for it.
    int pressHandle = 0;
    std::vector<std::string> calls;
    CRect bandRect{0, 0, 0, 0};
    int moves = 0;

    // The call is noted even when the press is not taken. A taken press leaves its result in the
    // view as a hit flag, a tool state and a handle number, and the tool goes on from those.
    void OnLButtonDown(CObjectView*, UINT, int x, int y) override
    {
        calls.push_back("OnLButtonDown");
        // The bounds are built from document points by AddProbe, so a press is taken only if the
        // tool passes document coordinates rather than client pixels.
        if (pressKind < 0 || !m_rcBounds.PtInRect(CPoint(x, y)))
            return;
        m_view.SetHandleHit(TRUE);
        m_view.SetToolState(pressKind);
        m_view.SetDragHandle(pressHandle);
    }
    // Moves are counted apart from the list of calls, so a test can ask for their exact number.
    void OnMouseMove(CObjectView*, UINT, int, int) override { ++moves; }
    void EndDrag(CObjectView*) override { calls.push_back("EndDrag"); }
    void SelectNodesInRect(int l, int t, int r, int b, CObjectView*) override
    {
        calls.push_back("SelectNodesInRect");
        // The corners are kept in the order they came, without normalizing, so the comparison in
        // the test also checks which corner is which.
        bandRect = CRect(l, t, r, b);
    }
    void OnNodeToolSelect(CObjectView*) override { calls.push_back("OnNodeToolSelect"); }
    void OnNodeToolDeselect() override { calls.push_back("OnNodeToolDeselect"); }
    // Tells only that a call was made at some time, not how often or in what order.
    bool Called(const std::string& name) const
    {
        for (const std::string& call : calls)
            if (call == name)
                return true;
        return false;
    }

private:
    CTelvaView& m_view;
};

class ShapeTool : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        CTelvaView::SetCurrentTool(CShapeTool::kToolId);
        // The state is set explicitly so that each test starts with no node drag, whatever an
        // earlier test left in the tool.
        CShapeTool::Get()->BeginNodeEditing(&view).SetToolState(CShapeTool::kNoNodeDrag);
    }
    // Takes client points, like the mouse helpers, and converts them, so a probe and the presses
    // on it can be written in the same pixels.
    NodeProbe* AddProbe(CPoint from, CPoint to)
    {
        auto* pProbe = new NodeProbe(CRect(Doc(from), Doc(to)), view);
        doc.Add(pProbe);
        return pProbe;
    }
    void Click(CPoint p, UINT keys = 0)
    {
        Press(p, keys);
        Release(p, keys);
    }
};

}  // namespace

TEST_F(ShapeTool, APressInEmptySpaceBeforeAnyNodeWorkSelectsNothingAndDrawsNoBand)
{
    AddProbe(CPoint(200, 200), CPoint(260, 260));
    // Both this point and the later one at 150,150 lie outside the probe, which starts at 200,200.
    Press(CPoint(80, 80));
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    EXPECT_EQ(view.GetToolState(), CShapeTool::kNoNodeDrag);
    MoveTo(CPoint(150, 150));
    Release(CPoint(150, 150));
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(ShapeTool, APressOnAnObjectPicksItForNodeEditingAndEmptySpaceThenStartsANodeBand)
{
    NodeProbe* pFirst = AddProbe(CPoint(100, 100), CPoint(160, 160));
    NodeProbe* pSecond = AddProbe(CPoint(220, 100), CPoint(280, 160));
    Click(CPoint(130, 130));
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), pFirst);
    // This state outlasts the release. It is what makes the later press in empty space start a
    // band, where the same press in the test above does nothing.
    EXPECT_EQ(view.GetToolState(), CShapeTool::kObjectPicked);
    EXPECT_TRUE(pFirst->Called("OnNodeToolSelect"));
    // Node editing moves to the other object.
    Click(CPoint(250, 130));
    EXPECT_EQ(view.GetSelection().GetHead(), pSecond);
    EXPECT_TRUE(pFirst->Called("OnNodeToolDeselect"));
    EXPECT_TRUE(pSecond->Called("OnNodeToolSelect"));
    // Now a press in empty space drags a band, which the object's nodes are selected by.
    const CPoint from(60, 40);
    // The band from 60,40 to 300,200 encloses both probes, yet the selection has to stay with the
    // second one.
    const CPoint to(300, 200);
    Press(from);
    EXPECT_EQ(view.GetToolState(), CShapeTool::kNodeBand);
    // The stop on the way makes the tool replace a band it has already drawn, so a trace left by
    // the smaller rectangle would show up in the pixel comparison.
    MoveTo(CPoint(200, 120));
    MoveTo(to);
    Release(to);
    EXPECT_TRUE(pSecond->Called("SelectNodesInRect"));
    EXPECT_EQ(pSecond->bandRect, CRect(Doc(from), Doc(to)));
    EXPECT_EQ(view.GetSelection().GetHead(), pSecond);
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(UndoCount(), 0);
    // The band's focus rectangle was drawn twice over: nothing of it stays on the screen.
    const CRect area(40, 20, 320, 220);
    // Pending painting is finished first, so that the pixels read next are final. The area is the
    // band widened by 20 pixels on each side, which takes in its outline, and it is compared with
    // the same area painted afresh.
    view.UpdateWindow();
    const std::vector<COLORREF> shown = Pixels(area);
    EXPECT_TRUE(shown == Repainted(area));
}

TEST_F(ShapeTool, ALockedObjectIsNotPicked)
{
    NodeProbe* pLocked = AddProbe(CPoint(100, 100), CPoint(160, 160));
    pLocked->m_bLocked = TRUE;
    Click(CPoint(130, 130));
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    EXPECT_FALSE(pLocked->Called("OnNodeToolSelect"));
}

TEST_F(ShapeTool, ANodeDragIsRecordedOnlyWhenItGrabbedAHandle)
{
    struct Case {
        int handle;
        bool recorded;
    };
    // Each pass adds a probe in the same place, and the earlier one stays in the document. That is
    // why the new probe is selected explicitly and the undo count is compared with its value at
    // the start of the pass.
    for (const Case& c : {Case{0, false}, Case{3, true}}) {
        SCOPED_TRACE(c.handle);
        NodeProbe* pProbe = AddProbe(CPoint(100, 100), CPoint(160, 160));
        view.Select(pProbe, FALSE);
        pProbe->pressKind = CShapeTool::kNodeDrag;
        pProbe->pressHandle = c.handle;
        const INT_PTR records = UndoCount();
        const CPoint from(130, 130);
        const CPoint to(180, 150);
        Press(from);
        // The track mode is 1 only while the drag lasts; after the release it has to be 0 again
        // and the capture given up.
        EXPECT_EQ(view.GetTrackMode(), 1);
        MoveTo(CPoint(150, 140));
        MoveTo(to);
        Release(to);
        // Only the two moves count; neither the press nor the release may reach the object as a
        // move.
        EXPECT_EQ(pProbe->moves, 2);
        EXPECT_TRUE(pProbe->Called("EndDrag"));
        EXPECT_EQ(view.GetTrackMode(), 0);
        EXPECT_FALSE(view.HasCapture());
        ASSERT_EQ(UndoCount(), records + (c.recorded ? 1 : 0));
        if (!c.recorded)
            continue;
        // The count was asserted just above, so the top entry is the one this drag made. The cast
        // itself checks nothing; the action code on the next line confirms the kind of record.
        auto* pRecord = static_cast<CUndoMoveShapeHandle*>(doc.GetUndoStack().GetUndo(UndoCount() - 1));
        EXPECT_EQ(pRecord->m_nAction, CUndoMoveShapeHandle::kAction);
        EXPECT_EQ(pRecord->m_nHandle, c.handle);
        // The record keeps the press and release points in document coordinates, and the stop at
        // 150,140 does not appear in it.
        EXPECT_EQ(pRecord->m_ptA, Doc(from));
        EXPECT_EQ(pRecord->m_ptB, Doc(to));
        EXPECT_EQ(pRecord->m_dragState[0], CShapeTool::kNodeDrag);
        // Without a node selection of its own the object is given back the handle alone.
        ASSERT_EQ(pRecord->m_selectedNodes.GetSize(), 1);
        EXPECT_EQ(pRecord->m_selectedNodes[0], 3u);
        EXPECT_EQ(pRecord->m_nActivePart, -1);
    }
}

TEST_F(ShapeTool, DraggingARectanglesRoundnessHandleRoundsItAndUndoMakesItSquareAgain)
{
    auto* pRect = new CDrawRectCurve(CRect(Doc(CPoint(100, 100)), Doc(CPoint(260, 220))));
    pRect->SetCornersFromBounds();
    pRect->RecalcBounds();
    doc.Add(pRect);
    view.Select(pRect, FALSE);
    view.UpdateWindow();
    // The handle is a document point and is converted in place, because the mouse helpers take
    // client points.
    CPoint handle = pRect->GetRadiusHandle(1);
    view.DocToClient(handle);
    Press(handle);
    // Stops here if the press missed the handle, since the moves below would then drag something
    // else.
    ASSERT_EQ(view.GetToolState(), CDrawRectCurve::kRoundnessDragState);
    MoveTo(handle + CPoint(20, 0));
    // Two moves make up one drag, so a single undo record is expected and one Undo has to take
    // back both.
    MoveTo(handle + CPoint(40, 0));
    Release(handle + CPoint(40, 0));
    view.UpdateWindow();
    EXPECT_GT(pRect->m_roundness, 0.0);
    ASSERT_EQ(UndoCount(), 1);
    EXPECT_EQ(LastUndoCode(), CUndoMoveShapeHandle::kAction);
    view.Undo();
    // The comparison is exact: undo has to bring back the starting value itself, not one close to
    // it.
    EXPECT_EQ(pRect->m_roundness, 0.0);
}

}  // namespace shape_tool_tests

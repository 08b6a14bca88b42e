// The drags and modes the mouse tools own: what the objects set through the view at a press is
// what they read on the moves, the release records once, Esc leaves nothing behind, and a drag
// belongs to the view it was made in.
#include "commands/ToolInteraction.h"

#include <vector>

#include "app/res/resource.h"
#include "app/tools/AutoShapeTool.h"
#include "app/tools/LineTool.h"
#include "app/tools/TextLinkTool.h"
#include "app/tools/RectTool.h"
#include "app/tools/ShapeTool.h"
#include "tests/app/DrawingView.h"
#include "undo/UndoMoveShapeHandle.h"

namespace tool_interaction_tests {

namespace {

// Takes every press on it as a drag of handle 4 and writes down the drag state it reads back
// through the view at each move and at the replay of the drag's record.
class DragProbe : public CTelvaObj {
public:
    explicit DragProbe(const CRect& bounds) : CTelvaObj(bounds) {}

    struct Seen {
        int toolState;
        int handle;
        BOOL handleHit;
        bool operator==(const Seen& other) const
        {
            return toolState == other.toolState && handle == other.handle && handleHit == other.handleHit;
        }
    };

    void OnLButtonDown(CObjectView* pView, UINT, int x, int y) override
    {
        if (!m_rcBounds.PtInRect(CPoint(x, y)))
            return;
        pView->SetHandleHit(TRUE);
        pView->SetToolState(CShapeTool::kNodeDrag);
        pView->SetDragHandle(kHandle);
    }
    void OnMouseMove(CObjectView* pView, UINT, int, int) override { moves.push_back(Read(pView)); }
    void DragHandle(int nHandle, int, int, CObjectView* pView) override
    {
        replays.push_back(Read(pView));
        replayedHandles.push_back(nHandle);
    }

    static constexpr int kHandle = 4;
    std::vector<Seen> moves;
    std::vector<Seen> replays;
    std::vector<int> replayedHandles;

private:
    static Seen Read(CObjectView* pView)
    {
        return Seen{pView->GetToolState(), pView->GetDragHandle(), pView->IsHandleHit()};
    }
};

class ToolInteractions : public DrawingView {
protected:
    static CToolInteraction* InteractionOf(int nTool) { return CViewTool::FindTool(nTool)->GetInteraction(); }
    void Esc() { view.SendMessage(WM_COMMAND, ID_CANCEL_EDIT_CNTR, 0); }
};

}  // namespace

TEST_F(ToolInteractions, EscDuringACreationDragLeavesNothingAndTheNextDragStartsAfresh)
{
    struct Case {
        int tool;
        const char* name;
    };
    const Case cases[] = {{CLineTool::kToolId, "line"},
                          {CRectTool::kToolId, "rectangle"},
                          {CAutoShapeTool::kFirstToolId, "auto-shape"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTelvaView::SetCurrentTool(c.tool);
        const INT_PTR records = UndoCount();
        const INT_PTR objects = Objects().GetCount();
        Press(CPoint(100, 100));
        MoveTo(CPoint(200, 160));
        ASSERT_NE(InteractionOf(c.tool), nullptr);
        EXPECT_TRUE(view.AreHandlesHidden());
        Esc();
        EXPECT_EQ(Objects().GetCount(), objects);
        EXPECT_EQ(UndoCount(), records);
        EXPECT_EQ(InteractionOf(c.tool), nullptr);
        EXPECT_FALSE(view.AreHandlesHidden());
        EXPECT_FALSE(view.HasCapture());
        Release(CPoint(200, 160));

        // Back to the tool: the next drag keeps its object with one record.
        CTelvaView::SetCurrentTool(c.tool);
        Drag(CPoint(100, 100), CPoint(220, 180));
        EXPECT_EQ(Objects().GetCount(), objects + 1);
        EXPECT_EQ(UndoCount(), records + 1);
        EXPECT_EQ(InteractionOf(c.tool), nullptr);
        EXPECT_FALSE(view.AreHandlesHidden());
    }
}

TEST_F(ToolInteractions, TheViewAnswersTheCreationDragOnlyWhileItLasts)
{
    CTelvaView::SetCurrentTool(CRectTool::kToolId);
    const CPoint press(100, 100);
    Press(press);
    EXPECT_TRUE(view.AreHandlesHidden());
    EXPECT_EQ(view.GetDragHandle(), 5);
    EXPECT_EQ(view.GetDragAnchor(), Doc(press));
    EXPECT_EQ(view.GetTrackRect(), CRect(Doc(press), Doc(press)));
    // The select tool's move handling sizes the shape by that handle and moves the anchor on.
    MoveTo(CPoint(150, 130));
    MoveTo(CPoint(180, 160));
    EXPECT_EQ(view.GetDragAnchor(), Doc(CPoint(180, 160)));
    EXPECT_EQ(view.GetDragHandle(), 5);
    Release(CPoint(180, 160));
    EXPECT_FALSE(view.AreHandlesHidden());
    EXPECT_EQ(InteractionOf(CRectTool::kToolId), nullptr);
    // Without a drag in progress the shape tool's state answers nothing and takes nothing.
    CTelvaView::SetCurrentTool(CLineTool::kToolId);
    view.SetToolState(CShapeTool::kNodeDrag);
    view.SetHandleHit(TRUE);
    EXPECT_EQ(view.GetToolState(), 0);
    EXPECT_FALSE(view.IsHandleHit());
}

TEST_F(ToolInteractions, WhatANodePressSetsIsWhatTheMovesReadAndTheReleaseRecordsItOnce)
{
    auto* pProbe = new DragProbe(CRect(Doc(CPoint(100, 100)), Doc(CPoint(160, 160))));
    doc.Add(pProbe);
    view.Select(pProbe, FALSE);
    view.ChangeTool(CTelvaView::kSelectTool, CShapeTool::kToolId);
    const INT_PTR records = UndoCount();
    Press(CPoint(130, 130));
    MoveTo(CPoint(140, 135));
    MoveTo(CPoint(150, 140));
    Release(CPoint(150, 140));
    const DragProbe::Seen pressed{CShapeTool::kNodeDrag, DragProbe::kHandle, TRUE};
    EXPECT_EQ(pProbe->moves, (std::vector<DragProbe::Seen>{pressed, pressed}));
    ASSERT_EQ(UndoCount(), records + 1);
    EXPECT_EQ(LastUndoCode(), CUndoMoveShapeHandle::kAction);

    // The undo replays the drag under the shape tool with the state of the drag, even from
    // another tool.
    view.ChangeTool(CShapeTool::kToolId, CTelvaView::kSelectTool);
    view.Undo();
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CShapeTool::kToolId);
    ASSERT_EQ(pProbe->replays.size(), 1u);
    EXPECT_EQ(pProbe->replays[0].toolState, CShapeTool::kNodeDrag);
    EXPECT_EQ(pProbe->replays[0].handle, DragProbe::kHandle);
    EXPECT_EQ(pProbe->replayedHandles, std::vector<int>{DragProbe::kHandle});
    EXPECT_EQ(UndoCount(), records);
}

TEST_F(ToolInteractions, NodeEditingLastsAcrossPressesUntilTheShapeToolIsLeft)
{
    auto* pProbe = new DragProbe(CRect(Doc(CPoint(100, 100)), Doc(CPoint(160, 160))));
    doc.Add(pProbe);
    view.Select(pProbe, FALSE);
    view.ChangeTool(CTelvaView::kSelectTool, CShapeTool::kToolId);
    EXPECT_EQ(view.GetToolState(), CShapeTool::kObjectPicked);
    // A press in empty space then starts a node band, because node editing is under way.
    Press(CPoint(300, 250));
    EXPECT_EQ(view.GetToolState(), CShapeTool::kNodeBand);
    Release(CPoint(300, 250));
    view.ChangeTool(CShapeTool::kToolId, CTelvaView::kSelectTool);
    EXPECT_EQ(InteractionOf(CShapeTool::kToolId), nullptr);
    // Coming back with nothing selected starts again from no node work: the press draws no band.
    view.ClearSelectionList();
    view.ChangeTool(CTelvaView::kSelectTool, CShapeTool::kToolId);
    Press(CPoint(300, 250));
    EXPECT_EQ(view.GetToolState(), CShapeTool::kNoNodeDrag);
    Release(CPoint(300, 250));
}

TEST_F(ToolInteractions, EachWindowKeepsItsNodeEditingWhileTheOtherIsUsed)
{
    auto* pProbe = new DragProbe(CRect(Doc(CPoint(100, 100)), Doc(CPoint(160, 160))));
    doc.Add(pProbe);
    {
        ViewWindow other;
        other.Resize(200, 150);
        view.Select(pProbe, FALSE);
        view.ChangeTool(CTelvaView::GetCurrentTool(), CShapeTool::kToolId);
        ASSERT_EQ(view.GetToolState(), CShapeTool::kObjectPicked);
        // The user goes to the other window, where nothing is selected, and presses there.
        other.view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
        other.view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 50));
        EXPECT_EQ(other.view->GetToolState(), CShapeTool::kNoNodeDrag);
        // Back in the first window the mode it showed is still there: a press in empty space
        // starts a node band, as it did before the other window was used.
        EXPECT_EQ(view.GetToolState(), CShapeTool::kObjectPicked);
        Press(CPoint(300, 250));
        EXPECT_EQ(view.GetToolState(), CShapeTool::kNodeBand);
        EXPECT_EQ(other.view->GetToolState(), CShapeTool::kNoNodeDrag);
        Release(CPoint(300, 250));
    }
    // The window that closed took its node editing along; leaving the tool ends this one's.
    view.ChangeTool(CShapeTool::kToolId, CTelvaView::kSelectTool);
    EXPECT_EQ(InteractionOf(CShapeTool::kToolId), nullptr);
    EXPECT_EQ(CShapeTool::Get()->GetInteractionFor(&view), nullptr);
}

TEST_F(ToolInteractions, ADragBelongsToItsViewAndEndsWithIt)
{
    const LONG pathPick[3] = {CTextLinkTool::kPathPickMode, 0, 0};
    CTextLinkTool::Get()->SetRequest(&view, nullptr, pathPick);
    {
        ViewWindow other;
        other.Resize(200, 150);
        EXPECT_EQ(other.view->GetLinkMode(), 0);
        EXPECT_EQ(view.GetLinkMode(), CTextLinkTool::kPathPickMode);
        // A creation drag begun in the other view, which goes before its release.
        CTelvaView::SetCurrentTool(CRectTool::kToolId);
        other.view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
        EXPECT_TRUE(other.view->AreHandlesHidden());
        EXPECT_FALSE(view.AreHandlesHidden());
    }
    EXPECT_EQ(InteractionOf(CRectTool::kToolId), nullptr);
    EXPECT_EQ(view.GetLinkMode(), CTextLinkTool::kPathPickMode);
}

}  // namespace tool_interaction_tests

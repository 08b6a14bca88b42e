// Nudge: the four commands move the selection by ObjectNudgeSize screen pixels at the zoom shown,
// with one "Nudge" undo record, and refuse to move it onto the pasteboard's edge.
#include <gtest/gtest.h>

#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/CmdUI.h"
#include "tests/model/ViewTestSupport.h"
#include "undo/UndoNudge.h"

namespace telva_view_nudge_tests {

namespace {

class EnableProbe : public CCmdUI {
public:
    // Starts as neither TRUE nor FALSE, so a check for FALSE passes only if the update handler
    // really called Enable(FALSE).
    BOOL enabled = -1;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        // This override replaces the base version, so it has to set the flag that tells DoUpdate a
        // handler has decided the state.
        m_bEnableChanged = TRUE;
    }
};

class TelvaViewNudge : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTelvaView::SetCurrentTool(0);
        window.Resize(600, 400);
        doc.OnNewDocument();
        view.SetZoom(CTelvaView::kZoom100);   // one screen pixel is 15 twips
        obj = new CTelvaObj(CRect(1000, 1000, 2000, 1500));
        doc.Add(obj);
        view.Select(obj, FALSE);
    }
    BOOL Enabled(UINT nID)
    {
        EnableProbe probe;
        probe.m_nID = nID;
        // FALSE keeps DoUpdate from disabling the item by itself when no handler answers, so the
        // result is the handler's own.
        probe.DoUpdate(&view, FALSE);
        return probe.enabled;
    }

    // Must stay declared before doc and view: they are references into it, bound in declaration
    // order.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CTelvaObj* obj = nullptr;
};

}  // namespace

TEST_F(TelvaViewNudge, EachCommandMovesByFourPixelsAndUndoMovesBack)
{
    const struct {
        UINT id;
        CSize offset;
    } cases[] = {
        {ID_NUDGE_LEFT, {-60, 0}}, {ID_NUDGE_RIGHT, {60, 0}}, {ID_NUDGE_TOP, {0, -60}}, {ID_NUDGE_BOTTOM, {0, 60}}};
    ASSERT_EQ(view.GetNudgeStep(), 60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Read afresh in each pass, since the closing Redo leaves the object moved: the left nudge
        // takes its left edge from 1000 to 940, and the right nudge starts there and returns it to
        // 1000.
        const CRect before = obj->m_rcBounds;
        CRect after = before;
        after.OffsetRect(c.offset);
        view.SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_EQ(obj->m_rcBounds, after);
        EXPECT_EQ(view.GetStoredSelectionRect(), after);
        ASSERT_GT(doc.GetUndoStack().GetUndoCount(), 0);
        auto* record = doc.GetUndoStack().GetNextUndo();
        EXPECT_EQ(record->m_nAction, CUndoNudge::kAction);
        // The record keeps the way back, not the move made: a nudge by (-60, 0) is stored as (60,
        // 0).
        EXPECT_EQ(static_cast<CUndoNudge*>(record)->m_offset, CSize(-c.offset.cx, -c.offset.cy));

        view.Undo();
        EXPECT_EQ(obj->m_rcBounds, before);
        view.Redo();
        EXPECT_EQ(obj->m_rcBounds, after);
    }
}

TEST_F(TelvaViewNudge, TheStepFollowsTheZoom)
{
    view.SetZoom(0);   // 600%: one screen pixel is 2.5 twips
    view.NudgeSelection(2);
    EXPECT_EQ(obj->m_rcBounds.left, 1000 + view.GetNudgeStep());
    EXPECT_LT(view.GetNudgeStep(), 60);
}

TEST_F(TelvaViewNudge, NothingMovesAtThePasteboardEdgeOrWithoutASelection)
{
    const CRect pasteboard = doc.GetPasteboardRect();
    // The right edge stands 40 twips from the pasteboard's, less than the 60-twip step, so a move
    // would end 20 twips past it.
    obj->m_rcBounds = CRect(pasteboard.right - 1100, 1000, pasteboard.right - 40, 1500);
    view.Select(obj, FALSE);
    view.NudgeSelection(2);
    EXPECT_EQ(obj->m_rcBounds.right, pasteboard.right - 40);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);

    view.ClearSelectionList();
    EXPECT_FALSE(Enabled(ID_NUDGE_LEFT));
    view.NudgeSelection(1);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);
    view.Select(obj, FALSE);
    EXPECT_TRUE(Enabled(ID_NUDGE_BOTTOM));
}

TEST_F(TelvaViewNudge, AnUnknownDirectionMovesByNothing)
{
    // Checks the bounds alone; whether such a call leaves an undo record is not pinned down here.
    view.NudgeSelection(3);
    EXPECT_EQ(obj->m_rcBounds, CRect(1000, 1000, 2000, 1500));
}

}  // namespace telva_view_nudge_tests

// The status bar's selection pane after the commands that replace or reshape the selection: each
// shows the geometry of the new selection at once, not that of the objects it replaced.
#include <functional>
#include <string>
#include <vector>

#include "app/res/resource.h"
#include "core/BlendParams.h"
#include "core/ContourParams.h"
#include "core/FillRecord.h"
#include "dialogs/EffectMessages.h"
#include "platform/ui/StatusBar.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"

namespace selection_status_pane_tests {

namespace {

// The fixture has a status bar of its own in the main window. A command is expected to refresh
// pane 3 by itself, and the test then refreshes that pane explicitly and compares the two texts.
class SelectionStatusPane : public DrawingView {
public:
    void SetUp() override
    {
        DrawingView::SetUp();
        // Four indicators give the panes indexes 0 to 3, and index 3, the last, is the one the
        // test writes and reads.
        const UINT panes[] = {0, 1, 2, 3};
        ASSERT_TRUE(bar.Create(window.main));
        bar.SetIndicators(panes, 4);
        telva.SetCurrentUnit(0);
    }

    // A filled rectangle converted to curves, at twips from the page's corner.
    CDrawRectCurve* AddRect(int left, int top, int width, int height)
    {
        const CPoint corner = doc.GetCurrentPageRect().TopLeft();
        auto* pShape = new CDrawRectCurve(CRect(corner + CPoint(left, top), CSize(width, height)));
        pShape->SetCornersFromBounds();
        pShape->m_fill.kind = FillRecord::kSolid;
        pShape->m_fill.colour = RGB(0, 0, 255);
        pShape->RecalcBounds();
        doc.Add(pShape);
        return pShape;
    }
    void SelectOnly(std::initializer_list<CTelvaObj*> objects)
    {
        // Everything is deselected first, because the calls below pass TRUE and add to whatever is
        // selected already.
        view.Select(nullptr, FALSE);
        for (CTelvaObj* pObj : objects)
            view.Select(pObj, TRUE);
    }
    // From the page's corner the first rectangle spans 100 to 700 across and 100 to 500 down, the
    // second 400 to 1100 and 300 to 800. They share an area of 300 by 200 twips, which gives
    // Intersect, Trim and Crop something to work on. The braced list is evaluated from left to
    // right, so the first rectangle is also the first added to the document.
    void SelectOverlappingPair() { SelectOnly({AddRect(100, 100, 600, 400), AddRect(400, 300, 700, 500)}); }
    void Command(UINT nID) { view.SendMessage(WM_COMMAND, nID, 0); }
    void Undo() { view.Undo(); }
    void Redo() { view.Redo(); }
    void Blend(LONG steps)
    {
        // The message carries the address of this local. That works because SendMessage returns
        // only after the message has been handled; a posted message would find the object gone.
        BlendParams params;
        params.steps = steps;
        params.stacking = 1;
        view.SendMessage(WM_BLEND_EFFECT, kBlendApply, reinterpret_cast<LPARAM>(&params));
    }
    void Contour()
    {
        ContourParams params;
        params.offset = 60;
        params.steps = 2;
        params.direction = ContourParams::kOutside;
        view.SendMessage(WM_CONTOUR_EFFECT, 1, reinterpret_cast<LPARAM>(&params));
    }

    CStatusBar bar;
};

using Step = std::function<void(SelectionStatusPane&)>;

struct Case {
    const char* name;
    // This step runs before the undo count is taken, so the records it makes are not mistaken for
    // the command's.
    Step prepare;   // leaves the objects the command needs selected
    Step command;
};

Step Pair() { return [](SelectionStatusPane& f) { f.SelectOverlappingPair(); }; }

// The id is captured by value, since the returned step runs long after this call has ended.
Step Run(UINT nID) { return [nID](SelectionStatusPane& f) { f.Command(nID); }; }

// Both steps are copied into the result, so calls can be nested: Redo of Weld is prepared by
// Then(Then(pair, weld), undo).
Step Then(Step first, Step second)
{
    return [first, second](SelectionStatusPane& f) {
        first(f);
        second(f);
    };
}

std::vector<Case> Cases()
{
    // These two do not touch: 100 to 400 against 900 to 1200 across, 100 to 400 against 500 to 800
    // down.
    const Step twoApart = [](SelectionStatusPane& f) {
        f.SelectOnly({f.AddRect(100, 100, 300, 300), f.AddRect(900, 500, 300, 300)});
    };
    const Step oneRect = [](SelectionStatusPane& f) { f.SelectOnly({f.AddRect(300, 300, 400, 400)}); };
    // Blend again uses this as its preparation and then applies 5 steps to whatever the first
    // blend left selected.
    const Step blend3 = [](SelectionStatusPane& f) { f.Blend(3); };
    return {
        {"Clips", Pair(), Run(ID_EFFECTS_CLIPS)},
        {"Intersect", Pair(), Run(ID_ARRANGE_INTERSECT)},
        {"Weld", Pair(), Run(ID_ARRANGE_WELD)},
        {"Trim", Pair(), Run(ID_ARRANGE_TRIM)},
        {"Crop", Pair(), Run(ID_ARRANGE_CROP)},
        {"Combine", Pair(), Run(ID_ARRANGE_COMBINE)},
        {"Break Apart", Then(twoApart, Run(ID_ARRANGE_COMBINE)), Run(ID_ARRANGE_BREAK_APART)},
        {"Group", Pair(), Run(ID_ARRANGE_GROUP)},
        {"Ungroup", Then(Pair(), Run(ID_ARRANGE_GROUP)), Run(ID_ARRANGE_UNGROUP)},
        {"Blend", Pair(), blend3},
        {"Blend again", Then(Pair(), blend3), [](SelectionStatusPane& f) { f.Blend(5); }},
        {"Contour", oneRect, [](SelectionStatusPane& f) { f.Contour(); }},
        {"Undo of Weld", Then(Pair(), Run(ID_ARRANGE_WELD)), [](SelectionStatusPane& f) { f.Undo(); }},
        {"Redo of Weld", Then(Then(Pair(), Run(ID_ARRANGE_WELD)), [](SelectionStatusPane& f) { f.Undo(); }),
         [](SelectionStatusPane& f) { f.Redo(); }},
    };
}

}  // namespace

TEST_F(SelectionStatusPane, ShowsTheNewSelectionRightAfterEachCommand)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The selection is emptied before the objects are removed, so that it never names an
        // object that has left the list.
        view.Select(nullptr, FALSE);
        Objects().RemoveAll();
        c.prepare(*this);
        ASSERT_FALSE(view.GetSelection().IsEmpty());
        // A command that does not write the pane leaves this marker in it, and the comparison at
        // the end fails.
        bar.SetPaneText(3, "stale", TRUE);
        const INT_PTR undoCount = UndoCount();
        c.command(*this);
        ASSERT_FALSE(view.GetSelection().IsEmpty());
        // Only a difference is asked for, not an increase, as the table also holds an undo and a
        // redo.
        EXPECT_NE(UndoCount(), undoCount);   // the command did something
        // The text is copied before the refresh below overwrites the pane.
        const CString shown = bar.GetPaneText(3);
        view.UpdateStatusPane(3);
        EXPECT_EQ(std::string(shown), std::string(bar.GetPaneText(3)));
    }
}

}  // namespace selection_status_pane_tests

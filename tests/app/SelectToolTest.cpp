/*
 * Plays mouse, key and command messages into a document view and checks what they leave behind:
 * object bounds, selection, current tool, undo records and window pixels. The first fixture works
 * on one view scrolled to a known place, with helpers that turn page twips into client pixels, so
 * the tests can state positions and results in page coordinates. The second opens two document
 * windows in a main frame and replaces the system's drag-and-drop with an answer of its own. The
 * current tool and the tool objects are reached through static calls and outlive a single view, so
 * both fixtures put the select tool back, and many tests check that a finished or cancelled drag
 * leaves no interaction behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QMimeData>

#include "app/MainFrame.h"
#include "app/SplitFrame.h"
#include "commands/TelvaView.h"
#include "app/tools/SelectTool.h"
#include "app/tools/ViewTool.h"
#include "commands/SelectionDrag.h"
#include "commands/ToolInteraction.h"
#include "app/res/resource.h"
#include "core/FillRecord.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/UndoAction.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/OleDataObject.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/res/VirtualKeys.h"
#include "model/GroupObj.h"
#include "shapes/DrawAutoShape.h"
#include "shapes/DrawLine.h"
#include "shapes/DrawRectCurve.h"
#include "tests/model/ViewTestSupport.h"

namespace select_tool_tests {

namespace {

// A filled rectangle that can be made slow to draw, so that it is dragged as an outline.
class DragRect : public CDrawRectCurve {
public:
    // The corners are taken from the bounds before RecalcBounds runs. The rotate test keeps the
    // same order when it puts a rectangle back, since setting m_rcBounds alone would leave the
    // corners at their old place.
    explicit DragRect(const CRect& bounds) : CDrawRectCurve(bounds)
    {
        m_fill.kind = FillRecord::kSolid;
        m_fill.colour = RGB(0, 128, 0);
        SetCornersFromBounds();
        RecalcBounds();
    }
    // The loops over bOutline set this to run the same gestures twice, once with the object
    // following the mouse and once with an outline dragged in its place. Both ways have to end in
    // the same bounds.
    BOOL complex = FALSE;
    // Set to 4 by the tests that need a mixed selection, whose corner handles turn it instead of
    // resizing it.
    int kind = 1;
    BOOL IsComplex() override { return complex; }
    int GetObjectKind() override { return kind; }
};

// A 600 x 400 view at 100% (15 twips a pixel) with the page's top-left corner at client (20, 20),
// driven with the mouse messages a user's hand sends.
class SelectToolDrag : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The document window holds the whole view, as in the program: a move past the view's
        // edge scrolls, it does not leave the window.
        window.child->MoveWindow(0, 0, 900, 700);
        window.Resize(600, 400);
        doc.OnNewDocument();
        // Read after OnNewDocument, because the page frame belongs to the new document. Doc, At
        // and AddRect add this origin, so the numbers in the tests count twips from the page's
        // top-left corner.
        origin = doc.GetCurrentPageFrame().TopLeft();
        CPoint corner = origin;
        view.DocToClient(corner);
        // The corner is now in client pixels, and its distance from (20, 20) is what the view
        // still has to scroll. If the corner shows at (50, 35), the scroll position grows by (30,
        // 15) and the corner moves to (20, 20).
        view.ScrollToDocPosition(view.GetScrollPosition() + corner - CPoint(20, 20));
        view.SetActive(TRUE);
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        Repaint();
    }
    // The current tool is set through a static call and not kept by this view, so a test that ends
    // in rotate mode would hand that mode to the next test.
    void TearDown() override
    {
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        doc.SetModifiedFlag(FALSE);
    }

    // Takes twips from the page's corner. The document holds the object afterwards; a test that
    // takes it out again with Remove deletes it itself.
    DragRect* AddRect(int l, int t, int r, int b)
    {
        auto* pObj = new DragRect(CRect(l, t, r, b) + origin);
        doc.Add(pObj);
        return pObj;
    }
    CRect Doc(int l, int t, int r, int b) const { return CRect(l, t, r, b) + origin; }
    // Page twips to client pixels.
    CPoint At(int x, int y)
    {
        // At 15 twips a pixel and with the page corner at client (20, 20), At(1500, 1500) is pixel
        // (120, 120). The conversion uses the scroll position of the moment, so after a scroll the
        // same page point gives another pixel. Exactly compared drags use multiples of 15 twips,
        // which convert without rounding.
        CPoint point = origin + CPoint(x, y);
        view.DocToClient(point);
        return point;
    }
    CPoint ClientOf(CPoint docPoint)
    {
        view.DocToClient(docPoint);
        return docPoint;
    }
    void Send(UINT message, UINT flags, CPoint client)
    {
        view.SendMessage(message, flags, MAKELPARAM(client.x, client.y));
    }
    void Press(CPoint c, UINT flags = 0) { Send(WM_LBUTTONDOWN, MK_LBUTTON | flags, c); }
    void Move(CPoint c, UINT flags = 0) { Send(WM_MOUSEMOVE, MK_LBUTTON | flags, c); }
    // By the time WM_LBUTTONUP arrives the button is up, so MK_LBUTTON is left out here and just
    // the modifier keys are passed on.
    void Release(CPoint c, UINT flags = 0) { Send(WM_LBUTTONUP, flags, c); }
    // A press, moves in steps to the target and the release there.
    void Drag(CPoint from, CPoint to, UINT flags = 0)
    {
        Press(from, flags);
        // Moves in quarters of the way. A drag by (40, 20) pixels goes through (10, 5), (20, 10)
        // and (30, 15), and i = 4 gives the target itself whatever the division rounded before, so
        // the release adds no further movement.
        for (int i = 1; i <= 4; ++i)
            Move(from + CPoint((to.x - from.x) * i / 4, (to.y - from.y) * i / 4), flags);
        Release(to, flags);
    }
    void Click(CPoint c, UINT flags = 0)
    {
        Press(c, flags);
        Release(c, flags);
    }
    // Esc reaches the view as the command ID_CANCEL_EDIT_CNTR, not as a key message, so these
    // tests cover the command's handling and not the key's translation into it.
    void Esc() { view.SendMessage(WM_COMMAND, ID_CANCEL_EDIT_CNTR, 0); }
    void Repaint() { window.Repaint(); }
    std::vector<COLORREF> Pixels() { return window.ClientPixels(600, 400); }
    // What the window shows after the pending paint equals a full repaint: no XOR image of the
    // drag is left anywhere.
    void ExpectNoFeedbackLeft()
    {
        // Pending invalid areas are painted first, as they would be in the program, and the
        // picture is taken before the full repaint. A drag that left an image behind without
        // invalidating its place then differs from the repainted window; taking the picture after
        // Repaint would hide that.
        view.UpdateWindow();
        const std::vector<COLORREF> shown = Pixels();
        Repaint();
        EXPECT_TRUE(shown == Pixels()) << "drag feedback left on the window";
    }
    INT_PTR UndoCount() const { return doc.GetUndoStack().GetUndoCount(); }
    // Needs a record on the undo stack, since the result of GetNextUndo is read directly. The
    // tests compare these numbers: 1 move, 2 handle move, 3 rotate, 4 shear, 10 nudge, 11 rotation
    // centre, 13 create, 100 and 101 the copying forms of move and handle move.
    WORD NewestAction() const
    {
        return doc.GetUndoStack().GetNextUndo()->m_nAction;
    }
    BOOL Selected(CTelvaObj* pObj) { return view.IsSelected(pObj); }

    // Must stay ahead of doc and view: members are built in the order they are declared, and both
    // references are bound to objects that window points to.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CPoint origin;
};

}  // namespace

TEST_F(SelectToolDrag, ClickSelectsShiftClickAddsAndAClickInEmptySpaceClears)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(4500, 1500, 6000, 3000);
    Click(At(2250, 2250));
    EXPECT_TRUE(Selected(a));
    EXPECT_FALSE(Selected(b));
    Click(At(5250, 2250), MK_SHIFT);
    EXPECT_TRUE(Selected(a));
    EXPECT_TRUE(Selected(b));
    Click(At(5250, 2250));   // a plain click on a selected object keeps the selection
    EXPECT_EQ(view.GetSelection().GetCount(), 2);
    Click(At(3750, 3750));
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    // Selecting and clearing are not undoable steps, so four clicks leave the undo stack empty.
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(view.HasCapture());
}

TEST_F(SelectToolDrag, ARubberBandSelectsWhatLiesWhollyInsideAndShiftAdds)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(4500, 1500, 6000, 3000);
    // The band runs from 750 to 3750 both ways. It encloses a, which spans 1500 to 3000, and ends
    // short of b, which starts at 4500.
    Drag(At(750, 750), At(3750, 3750));
    EXPECT_TRUE(Selected(a));
    EXPECT_FALSE(Selected(b));
    EXPECT_TRUE(CSelectTool::Get()->IsBandSelected());
    // A band only partly over b selects nothing more; one around it with Shift adds it.
    Drag(At(5000, 750), At(6750, 3750), MK_SHIFT);
    EXPECT_TRUE(Selected(a));
    EXPECT_FALSE(Selected(b));
    // Starting at 4000 puts b's left edge, 4500, inside the band; the band before started at 5000
    // and cut through b. The band misses a both times, so it is Shift that keeps a selected.
    Drag(At(4000, 750), At(6750, 3750), MK_SHIFT);
    EXPECT_TRUE(Selected(a));
    EXPECT_TRUE(Selected(b));
    ExpectNoFeedbackLeft();
}

TEST_F(SelectToolDrag, EscDuringARubberBandErasesItAndKeepsTheSelection)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    Click(At(2250, 2250));
    Press(At(4500, 4500), MK_SHIFT);
    Move(At(5000, 5000), MK_SHIFT);
    Esc();
    EXPECT_FALSE(view.HasCapture());
    EXPECT_TRUE(Selected(a));
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    ExpectNoFeedbackLeft();
}

TEST_F(SelectToolDrag, ADragMovesTheSelectionAndUndoRedoReplayIt)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(4500, 1500, 6000, 3000);
    Click(At(2250, 2250));
    Click(At(5250, 2250), MK_SHIFT);
    // The step of (600, 300) twips is (40, 20) pixels. Pressing on a moves b too, because both are
    // selected, and the whole drag makes one record.
    Drag(At(2250, 2250), At(2250 + 600, 2250 + 300));
    EXPECT_EQ(a->m_rcBounds, Doc(2100, 1800, 3600, 3300));
    EXPECT_EQ(b->m_rcBounds, Doc(5100, 1800, 6600, 3300));
    EXPECT_EQ(view.GetStoredSelectionRect(), Doc(2100, 1800, 6600, 3300));
    ASSERT_EQ(UndoCount(), 1);
    EXPECT_EQ(NewestAction(), 1);   // "Move"
    EXPECT_TRUE(doc.IsModified());
    ExpectNoFeedbackLeft();

    // One record covers both objects, so a single Undo has to bring both back.
    view.Undo();
    EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000));
    EXPECT_EQ(b->m_rcBounds, Doc(4500, 1500, 6000, 3000));
    view.Redo();
    EXPECT_EQ(a->m_rcBounds, Doc(2100, 1800, 3600, 3300));
}

TEST_F(SelectToolDrag, APressAndReleaseWithoutMovingChangesNothing)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    Click(At(2250, 2250));
    Press(At(2250, 2250));
    // A move message without any distance must not count as a drag: there is nothing to undo, and
    // the view's track mode has to be back at 0 after the release.
    Move(At(2250, 2250));
    Release(At(2250, 2250));
    EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000));
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(view.GetTrackMode(), 0);
}

TEST_F(SelectToolDrag, ADragBackToTheStartRecordsNothing)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    for (BOOL bOutline : {FALSE, TRUE}) {
        a->complex = bOutline;
        Click(At(2250, 2250));
        Press(At(2250, 2250));
        Move(At(2850, 2550));
        // The second move takes back the (600, 300) of the first. A record made here would give
        // the user an Undo step that changes nothing, so the end position decides and not the fact
        // that the mouse moved.
        Move(At(2250, 2250));
        Release(At(2250, 2250));
        EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000)) << bOutline;
        EXPECT_EQ(UndoCount(), 0) << bOutline;
    }
}

TEST_F(SelectToolDrag, EachHandleResizesFromTheOppositeSideAndUndoRestores)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(3600, 1500, 4800, 3000);
    // Two objects: the view's eight handles around their rectangle (1500..4800, 1500..3000).
    struct Case {
        // Numbered clockwise from the top-left corner: odd numbers are corners and move two sides,
        // even numbers are the middles of edges and move one.
        int handle;
        CPoint grab;
        CSize by;
        CRect selection;
    } cases[] = {
        {1, {1500, 1500}, {-450, -300}, {1050, 1200, 4800, 3000}},
        {2, {3150, 1500}, {0, -300}, {1500, 1200, 4800, 3000}},
        {3, {4800, 1500}, {330, -300}, {1500, 1200, 5130, 3000}},
        {4, {4800, 2250}, {330, 0}, {1500, 1500, 5130, 3000}},
        {5, {4800, 3000}, {330, 300}, {1500, 1500, 5130, 3300}},
        {6, {3150, 3000}, {0, 300}, {1500, 1500, 4800, 3300}},
        {7, {1500, 3000}, {-450, 300}, {1050, 1500, 4800, 3300}},
        {8, {1500, 2250}, {-450, 0}, {1050, 1500, 4800, 3000}},
    };
    for (const Case& c : cases) {
        view.Select(a, FALSE);
        view.Select(b, TRUE);
        // Checked before the drag, so that a wrong handle position is reported as such and not as
        // a wrong resize.
        ASSERT_EQ(view.GetSelectionHandle(c.handle), origin + c.grab) << c.handle;
        Drag(At(c.grab.x, c.grab.y), At(c.grab.x + c.by.cx, c.grab.y + c.by.cy));
        // Handle 1 dragged by (-450, -300) takes left from 1500 to 1050 and top from 1500 to 1200,
        // while right 4800 and bottom 3000 stay. Handle 4 dragged by (330, 0) changes right alone,
        // to 5130.
        const CRect got = view.GetSelectionRect() - origin;
        EXPECT_EQ(got, c.selection) << c.handle << ": " << got.left << "," << got.top << "," << got.right << ","
                                    << got.bottom;
        EXPECT_EQ(NewestAction(), 2) << c.handle;   // "Move handle to"
        ExpectNoFeedbackLeft();
        // The Undo is checked and also needed: the grab points of the next case hold just for the
        // original rectangles.
        view.Undo();
        EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000)) << c.handle;
        EXPECT_EQ(b->m_rcBounds, Doc(3600, 1500, 4800, 3000)) << c.handle;
    }
}

// A group of plain shapes is a shape itself: the select tool shows its eight square handles and
// a corner resizes it, with the select tool still current afterwards; a group holding a framed
// object is mixed and shows the four corners that turn it.
TEST_F(SelectToolDrag, AGroupOfShapesResizesByACornerAndAMixedGroupTurns)
{
    // Groups the two objects through the menu command and returns the group, which is then the
    // sole selected object. The first object has to cover (2000, 2000), where the click below
    // looks for the group.
    auto groupOf = [&](CTelvaObj* pFirst, CTelvaObj* pSecond) {
        view.Select(pFirst, FALSE);
        view.Select(pSecond, TRUE);
        view.SendMessage(WM_COMMAND, ID_ARRANGE_GROUP, 0);
        EXPECT_EQ(view.GetSelection().GetCount(), 1);
        auto* pGroup = static_cast<CGroupObj*>(view.GetSelection().GetHead());
        // Chosen afresh by a click, as a user takes it.
        Click(At(100, 5000));
        Click(At(2000, 2000));
        EXPECT_TRUE(Selected(pGroup));
        return pGroup;
    };
    CGroupObj* group = groupOf(AddRect(1500, 1500, 3000, 3000), AddRect(3600, 1500, 4800, 3000));
    EXPECT_EQ(view.GetStoredSelectionKind(), CTelvaView::kSelectionKindShapes);
    EXPECT_EQ(view.GetSelectionHandleCount(), 8);
    // The group grows from 3300 x 1500 to 4950 x 2250, a factor of 1.5 both ways with the top-left
    // corner fixed.
    Drag(At(4800, 3000), At(6450, 3750));   // handle 5, the bottom-right corner
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    EXPECT_EQ(NewestAction(), 2);   // "Move handle to"
    EXPECT_EQ(group->m_rcBounds, Doc(1500, 1500, 6450, 3750));
    // Both members stretch by half again away from the group's top-left corner.
    ASSERT_EQ(group->m_members.GetCount(), 2);
    const CRect first = static_cast<CTelvaObj*>(group->m_members.GetHead())->m_rcBounds;
    const CRect second = static_cast<CTelvaObj*>(group->m_members.GetTail())->m_rcBounds;
    // C++ leaves open which of the two AddRect arguments above is evaluated first, so the order of
    // the rectangles on the page, and with it in the group, is not fixed. The members are
    // therefore told apart by their left edges.
    const CRect left = first.left < second.left ? first : second;
    const CRect right = first.left < second.left ? second : first;
    // Distances from 1500 grow by 1.5. The first member's right edge goes from 3000 to 1500 + 1500
    // * 1.5 = 3750, and the second one's left edge from 3600 to 1500 + 2100 * 1.5 = 4650.
    EXPECT_EQ(left, Doc(1500, 1500, 3750, 3750));
    EXPECT_EQ(right, Doc(4650, 1500, 6450, 3750));
    ExpectNoFeedbackLeft();

    view.Undo();
    view.Undo();   // the group is gone again
    // The two rectangles that are loose again would lie under the new ones, so the page and the
    // selection are emptied before the second half.
    doc.GetCurrentPage()->m_objects.RemoveAll();
    view.ClearSelectionList();
    auto* framed = new CDrawAutoShape(Doc(3600, 1500, 4800, 3000));
    framed->ResetCorners();
    framed->RecalcBounds();
    doc.Add(framed);
    groupOf(AddRect(1500, 1500, 3000, 3000), framed);
    EXPECT_EQ(view.GetStoredSelectionKind(), CTelvaView::kSelectionKindMixed);
    EXPECT_EQ(view.GetSelectionHandleCount(), 4);
    // The press alone changes the tool, before any move. The release without movement leaves
    // rotate mode on, and it takes Esc to return to the select tool.
    Press(At(4800, 3000));
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
    Release(At(4800, 3000));
    Esc();
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
}

TEST_F(SelectToolDrag, AnOutlineResizeEndsAtTheLastAcceptedRectangle)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(4500, 1500, 6000, 3000);
    a->complex = TRUE;
    view.Select(a, FALSE);
    view.Select(b, TRUE);
    // Handle 4 dragged left to 3000, then across the left edge: that step is refused.
    Press(At(6000, 2250));
    Move(At(4500, 2250));
    Move(At(3000, 2250));
    Move(At(900, 2250));
    Release(At(900, 2250));
    EXPECT_EQ(view.GetSelectionRect(), Doc(1500, 1500, 3000, 3000));
    // The last accepted step narrows the selection from 4500 to 1500 twips, a factor of one third
    // from the fixed left edge. So a becomes 500 wide, and b's left edge goes from 4500 to 1500 +
    // 3000 / 3 = 2500. The refused step to 900 leaves no trace in the result.
    EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 2000, 3000));
    EXPECT_EQ(b->m_rcBounds, Doc(2500, 1500, 3000, 3000));
    ExpectNoFeedbackLeft();
    view.Undo();
    EXPECT_EQ(b->m_rcBounds, Doc(4500, 1500, 6000, 3000));
}

TEST_F(SelectToolDrag, TheRightButtonDuringAMoveDropsMovedCopies)
{
    for (BOOL bOutline : {FALSE, TRUE}) {
        DragRect* a = AddRect(1500, 1500, 3000, 3000);
        a->complex = bOutline;
        Click(At(2250, 2250));
        Press(At(2250, 2250));
        Move(At(2550, 2250));
        Move(At(3150, 2850));
        // Pressing the right button while the left one is held turns the running move into a
        // copying one. At the release the original is at its old place and the copy sits at the
        // dragged offset: (900, 600) takes (1500, 1500) to (2400, 2100).
        Send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, At(3150, 2850));
        Release(At(3150, 2850));
        EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000)) << bOutline;
        ASSERT_EQ(view.GetSelection().GetCount(), 1);
        CTelvaObj* pCopy = static_cast<CTelvaObj*>(view.GetSelection().GetHead());
        EXPECT_NE(pCopy, a);
        EXPECT_EQ(pCopy->m_rcBounds, Doc(2400, 2100, 3900, 3600)) << bOutline;
        EXPECT_EQ(NewestAction(), 100);   // "Move dup"
        // The point (3700, 3400) lies inside the copy, which ends at (3900, 3600), and outside a,
        // which ends at (3000, 3000), so a hit there can be nothing but the copy.
        EXPECT_EQ(doc.ObjectAt(origin + CPoint(3700, 3400), &view), pCopy);
        ExpectNoFeedbackLeft();
        view.Undo();
        EXPECT_EQ(doc.ObjectAt(origin + CPoint(3700, 3400), &view), nullptr) << bOutline;
        EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000));
        // Leaves an empty page for the second pass. The selection is cleared before the delete, so
        // the view's list holds no pointer to the deleted object.
        doc.Remove(a);
        view.ClearSelectionList();
        delete a;
    }
}

TEST_F(SelectToolDrag, ACtrlPressDuplicatesAndTheDragMovesTheCopies)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    Click(At(2250, 2250));
    Drag(At(2250, 2250), At(2850, 2250), MK_CONTROL);
    EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000));
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    CTelvaObj* pCopy = static_cast<CTelvaObj*>(view.GetSelection().GetHead());
    EXPECT_NE(pCopy, a);
    EXPECT_EQ(pCopy->m_rcBounds, Doc(2100, 1500, 3600, 3000));
    // Unlike the right-button copy, which makes the one record 100, Ctrl gives two records: the
    // duplicate made at the press, and above it the move of the copies. Undoing once therefore
    // leaves the copy lying on the original.
    ASSERT_EQ(UndoCount(), 2);
    EXPECT_EQ(doc.GetUndoStack().GetUndo(0)->m_nAction, 60);   // "Dup"
    EXPECT_EQ(NewestAction(), 1);
}

TEST_F(SelectToolDrag, EscDuringADragPutsTheObjectsBack)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(4500, 1500, 6000, 3000);
    for (BOOL bOutline : {FALSE, TRUE}) {
        a->complex = bOutline;
        view.Select(a, FALSE);
        view.Select(b, TRUE);
        // A move.
        const std::vector<COLORREF> before = Pixels();
        Press(At(2250, 2250));
        Move(At(2550, 2550));
        Move(At(3150, 2850));
        // Without this check a drag that showed nothing at all would also pass the test for
        // leftover feedback below.
        EXPECT_FALSE(Pixels() == before) << "the drag shows no feedback";
        Esc();
        // The button is still down when Esc is pressed, so a release follows the cancelled drag.
        // It must not complete the move after all.
        Release(At(3150, 2850));
        EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000)) << bOutline;
        EXPECT_EQ(b->m_rcBounds, Doc(4500, 1500, 6000, 3000)) << bOutline;
        // A resize by handle 5.
        Press(At(6000, 3000));
        Move(At(6300, 3300));
        Move(At(6600, 3600));
        Esc();
        Release(At(6600, 3600));
        EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000)) << bOutline;
        EXPECT_EQ(b->m_rcBounds, Doc(4500, 1500, 6000, 3000)) << bOutline;
        EXPECT_EQ(UndoCount(), 0);
        EXPECT_EQ(view.GetTrackMode(), 0);
        EXPECT_FALSE(view.HasCapture());
        EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
        ExpectNoFeedbackLeft();
    }
}

TEST_F(SelectToolDrag, EscDuringATurnSkewOrCentreDragGivesItAllBackAndLeavesTheMode)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(3600, 1500, 4800, 3000);
    const CRect boundsA = a->m_rcBounds;
    const CRect boundsB = b->m_rcBounds;
    // Handle 3 turns the selection, handle 2 skews it and handle 9 moves the rotation centre. The
    // targets are those of the test that lets the same three drags finish.
    const struct Case {
        int handle;
        CPoint to;
    } cases[] = {{3, {3150, 600}}, {2, {3450, 1500}}, {9, {3300, 2400}}};
    for (BOOL bOutline : {FALSE, TRUE}) {
        a->complex = bOutline;
        for (const Case& c : cases) {
            CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
            view.Select(a, FALSE);
            view.Select(b, TRUE);
            view.ChangeTool(CTelvaView::kSelectTool, CTelvaView::kRotateTool);
            const CPoint centre = view.GetRotationCentre();
            const CPoint grab = ClientOf(view.GetSelectionHandle(c.handle));
            // Cleared after the objects are added and selected, so that IsModified below speaks
            // for the cancelled drag alone.
            doc.SetModifiedFlag(FALSE);
            Press(grab);
            const CPoint to = At(c.to.x, c.to.y);
            // One step halfway and one to the target, so the drag has drawn its image and replaced
            // it before Esc comes. Points are in client pixels here, as grab is.
            Move(CPoint((grab.x + to.x) / 2, (grab.y + to.y) / 2));
            Move(to);
            // The rotate and skew tool, not the select tool, owns the drag it tracks.
            EXPECT_NE(CViewTool::FindTool(CTelvaView::kRotateTool)->GetInteraction(), nullptr) << c.handle;
            EXPECT_EQ(CSelectTool::Get()->GetInteraction(), nullptr);
            Esc();
            Release(At(c.to.x, c.to.y));
            EXPECT_EQ(a->m_rcBounds, boundsA) << c.handle << " outline " << bOutline;
            EXPECT_EQ(b->m_rcBounds, boundsB) << c.handle << " outline " << bOutline;
            // The third case drags the centre itself, so Esc has to restore it as well as the
            // rectangles.
            EXPECT_EQ(view.GetRotationCentre(), centre) << c.handle;
            EXPECT_EQ(UndoCount(), 0) << c.handle;
            EXPECT_FALSE(doc.IsModified());
            EXPECT_EQ(view.GetTrackMode(), 0);
            EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
            EXPECT_EQ(CViewTool::FindTool(CTelvaView::kRotateTool)->GetInteraction(), nullptr);
            ExpectNoFeedbackLeft();
        }
    }
}

TEST_F(SelectToolDrag, ADragAfterACancelledOneStartsAfreshAndItsRecordUndoesAndRedoes)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    Click(At(2250, 2250));
    // A resize with the right button down, then Esc: nothing of it may reach the next drag
    // (its handle would resize, its copy flag would drop copies).
    Press(At(3000, 3000));
    Move(At(3300, 3300));
    Move(At(3600, 3600));
    Send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, At(3600, 3600));
    Esc();
    Release(At(3600, 3600));
    ASSERT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000));
    EXPECT_EQ(CSelectTool::Get()->GetInteraction(), nullptr);

    Press(At(2250, 2250));
    // A press inside the rectangle has to be a move with drag handle 0. A handle left over from
    // the cancelled resize would make this drag a resize too.
    ASSERT_NE(CSelectTool::Get()->GetSelectionDrag(), nullptr);
    EXPECT_TRUE(CSelectTool::Get()->GetSelectionDrag()->IsMove());
    EXPECT_EQ(CSelectTool::Get()->GetSelectionDrag()->GetDragHandle(), 0);
    Move(At(2550, 2400));
    Move(At(2850, 2550));
    Release(At(2850, 2550));
    EXPECT_EQ(CSelectTool::Get()->GetInteraction(), nullptr);
    EXPECT_EQ(a->m_rcBounds, Doc(2100, 1800, 3600, 3300));
    EXPECT_EQ(doc.GetCurrentPage()->m_objects.GetCount(), 1);   // no copy was dropped
    // One record in all: the cancelled resize with its pending copy added none.
    ASSERT_EQ(UndoCount(), 1);
    EXPECT_EQ(NewestAction(), 1);   // "Move"
    view.Undo();
    EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000));
    view.Redo();
    EXPECT_EQ(a->m_rcBounds, Doc(2100, 1800, 3600, 3300));
}

TEST_F(SelectToolDrag, AHandleOfAMixedSelectionTurnsItInRotateModeWithOneRecord)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(3600, 1500, 4800, 3000);
    a->kind = 4;
    b->kind = 4;
    const CRect boundsA = a->m_rcBounds;
    view.Select(a, FALSE);
    view.Select(b, TRUE);
    // GetStoredSelectionKind returns the kind that was last stored, so it is stored again after
    // the two selections before the test relies on it.
    view.StoreSelectionKind();
    ASSERT_EQ(view.GetStoredSelectionKind(), CTelvaView::kSelectionKindMixed);
    // A mixed selection has four handles, its corners, counted clockwise from the top left. Number
    // 2 is therefore a corner here, whereas among the eight handles of plain shapes it is the
    // middle of the top edge.
    const CPoint grab = ClientOf(view.GetSelectionHandle(2));   // the top-right corner
    Press(grab);
    // The press switched to rotate and skew mode, whose tool object took the drag.
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
    // The interaction belongs to the running drag. After the release GetInteraction gives null, so
    // this pointer must not be used beyond that point.
    CToolInteraction* pDrag = CViewTool::FindTool(CTelvaView::kRotateTool)->GetInteraction();
    ASSERT_NE(pDrag, nullptr);
    EXPECT_EQ(pDrag->GetDragHandle(), 2);
    EXPECT_EQ(view.GetDragHandle(), 2);   // what the objects read through the view
    Move(grab + CPoint(-20, -30));
    Move(At(3150, 600));
    Release(At(3150, 600));
    ASSERT_EQ(UndoCount(), 1);
    EXPECT_EQ(NewestAction(), 3);   // "Rotate"
    EXPECT_NE(a->m_rcBounds, boundsA);
    EXPECT_EQ(CViewTool::FindTool(CTelvaView::kRotateTool)->GetInteraction(), nullptr);
    ExpectNoFeedbackLeft();
    view.Undo();
    // Turning back works on rounded coordinates, so the bounds may come back a twip or two off.
    EXPECT_NEAR(a->m_rcBounds.left, boundsA.left, 2);
    EXPECT_NEAR(a->m_rcBounds.top, boundsA.top, 2);
}

TEST_F(SelectToolDrag, ToolsWithoutAnObjectIgnoreTheMouse)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    // These two ids have no tool object, so the view finds nobody to pass the messages to. The
    // press, the double-click and Esc must then leave the object, the selection, the capture and
    // the tool number as they were.
    for (int nTool : {7, 30}) {
        EXPECT_EQ(CViewTool::FindTool(nTool), nullptr);
        CTelvaView::SetCurrentTool(nTool);
        Drag(At(2250, 2250), At(3000, 3000));
        Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(2250, 2250));
        Esc();
        EXPECT_TRUE(view.GetSelection().IsEmpty());
        EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000));
        EXPECT_EQ(CTelvaView::GetCurrentTool(), nTool);
        EXPECT_FALSE(view.HasCapture());
    }
}

TEST_F(SelectToolDrag, DoubleClickingTwoObjectsTogglesRotateAndSkewMode)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(3600, 1500, 4800, 3000);
    view.Select(a, FALSE);
    view.Select(b, TRUE);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(2250, 2250));
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
    // The centre starts in the middle of the selection: (1500 + 4800) / 2 = 3150 across and (1500
    // + 3000) / 2 = 2250 down.
    EXPECT_EQ(view.GetRotationCentre(), origin + CPoint(3150, 2250));
    // The eight handles around the selection, and the rotation centre as number 9.
    EXPECT_EQ(view.GetSelectionHandleCount(), 9);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(2250, 2250));
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    // Esc in rotate and skew mode returns to the select tool.
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(2250, 2250));
    Esc();
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
}

TEST_F(SelectToolDrag, RotateSkewAndCentreDragsUnderTheRotateTool)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(3600, 1500, 4800, 3000);
    const CRect boundsA = a->m_rcBounds;
    const CRect boundsB = b->m_rcBounds;
    struct Case {
        int handle;
        CPoint to;
        WORD action;
    } cases[] = {
        {3, {3150, 600}, 3},     // the top-right corner turned to straight above the centre: "Rotate"
        {2, {3450, 1500}, 4},    // the top edge's middle dragged right: "Shear"
        {9, {3300, 2400}, 11},   // the centre: "Move rotate anchor"
    };
    for (BOOL bOutline : {FALSE, TRUE}) {
        a->complex = bOutline;
        for (const Case& c : cases) {
            // Each case starts from the same rectangles (undoing a shear rounds).
            for (auto [pObj, bounds] : {std::pair<DragRect*, CRect>{a, boundsA}, {b, boundsB}}) {
                pObj->m_rcBounds = bounds;
                pObj->SetCornersFromBounds();
                pObj->RecalcBounds();
            }
            // The case before left rotate mode on. Going back to the select tool and entering the
            // mode again gives the new case a fresh centre for the restored rectangles.
            CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
            view.Select(a, FALSE);
            view.Select(b, TRUE);
            view.ChangeTool(CTelvaView::kSelectTool, CTelvaView::kRotateTool);
            const CPoint centre = view.GetRotationCentre();
            const CPoint grab = view.GetSelectionHandle(c.handle);
            Drag(ClientOf(grab), At(c.to.x, c.to.y));
            ASSERT_GT(UndoCount(), 0) << c.handle;
            EXPECT_EQ(NewestAction(), c.action) << c.handle << " outline " << bOutline;
            if (c.handle == 9) {
                // Dragging the centre makes an undo record of its own but must leave the objects
                // where they are.
                EXPECT_EQ(view.GetRotationCentre(), origin + c.to);
                EXPECT_EQ(a->m_rcBounds, boundsA);
            } else {
                EXPECT_NE(a->m_rcBounds, boundsA) << c.handle;
                // A live drag keeps the centre; after an outline drag it is the new middle.
                CRect stored = view.GetStoredSelectionRect();
                stored.NormalizeRect();
                EXPECT_EQ(view.GetRotationCentre(), bOutline ? stored.CenterPoint() : centre) << c.handle;
            }
            ExpectNoFeedbackLeft();
            view.Undo();
            // One vertical and one horizontal edge of both rectangles are compared, so an Undo
            // that missed one of them would show. The 2 twips allow for rounding in turning and
            // skewing back.
            EXPECT_NEAR(a->m_rcBounds.left, boundsA.left, 2) << c.handle;
            EXPECT_NEAR(a->m_rcBounds.bottom, boundsA.bottom, 2) << c.handle;
            EXPECT_NEAR(b->m_rcBounds.right, boundsB.right, 2) << c.handle;
            EXPECT_NEAR(b->m_rcBounds.top, boundsB.top, 2) << c.handle;
        }
    }
}

TEST_F(SelectToolDrag, ABandOntoOneMixedObjectEntersRotateAndSkewMode)
{
    DragRect* group = AddRect(1500, 1500, 3000, 3000);
    group->kind = 4;
    // The band encloses one object whose kind is 4. Its release selects the object and switches
    // the tool in one go, with no press on a handle, and the centre lands in the middle of
    // 1500..3000, at 2250 both ways.
    Drag(At(750, 750), At(3750, 3750));
    EXPECT_TRUE(Selected(group));
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
    EXPECT_EQ(view.GetRotationCentre(), origin + CPoint(2250, 2250));
}

TEST_F(SelectToolDrag, ASingleLineMovesAndDragsItsOwnEnds)
{
    auto* pLine = new CDrawLine(Doc(1500, 1500, 4500, 1500));
    // The line is drawn from its own two points, so they are set first and RecalcBounds then
    // brings the bounds into line with them.
    pLine->m_points[0] = origin + CPoint(1500, 1500);
    pLine->m_points[1] = origin + CPoint(4500, 1500);
    pLine->RecalcBounds();
    doc.Add(pLine);
    // The middle of the line, well away from both ends, so that the click and the drag below take
    // the body and not an end handle.
    Click(At(3000, 1500));
    ASSERT_TRUE(Selected(pLine));
    // The body: a move by (300, 600).
    Drag(At(3000, 1500), At(3300, 2100));
    EXPECT_EQ(pLine->m_points[0], origin + CPoint(1800, 2100));
    EXPECT_EQ(pLine->m_points[1], origin + CPoint(4800, 2100));
    EXPECT_EQ(NewestAction(), 1);
    ExpectNoFeedbackLeft();
    // The end point: "Move handle to" of the line kind.
    Drag(At(4800, 2100), At(4200, 2700));
    // Dragging an end moves that point by (-600, 600) and leaves the other where the move before
    // had put it.
    EXPECT_EQ(pLine->m_points[1], origin + CPoint(4200, 2700));
    EXPECT_EQ(pLine->m_points[0], origin + CPoint(1800, 2100));
    EXPECT_EQ(NewestAction(), 2);
    ExpectNoFeedbackLeft();
    // The records come off in reverse: the first Undo returns the end point to its place after the
    // move, the second returns the whole line to its start.
    view.Undo();
    EXPECT_EQ(pLine->m_points[1], origin + CPoint(4800, 2100));
    view.Undo();
    EXPECT_EQ(pLine->m_points[0], origin + CPoint(1500, 1500));
}

TEST_F(SelectToolDrag, TheSelectToolsKeysNudgeAndCycleThroughTheObjects)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(3600, 1500, 4800, 3000);
    Click(At(2250, 2250));
    view.SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(a->m_rcBounds, Doc(1560, 1500, 3060, 3000));   // four pixels of 15 twips
    EXPECT_EQ(NewestAction(), 10);   // "Nudge"
    // The object added first is the bottom-most, so Tab goes from a up to b.
    view.SendMessage(WM_KEYDOWN, VK_TAB, 1);
    EXPECT_TRUE(Selected(b));
    view.SendMessage(WM_KEYDOWN, VK_TAB, 1);   // past the topmost back to the bottom-most
    EXPECT_TRUE(Selected(a));
    // Other tools leave the keys to themselves.
    CTelvaView::SetCurrentTool(8);
    view.SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(a->m_rcBounds, Doc(1560, 1500, 3060, 3000));
}

namespace {

// A blend with both ends whose active part follows the moves handed to it.
class BlendProbe : public CTelvaObj {
public:
    // The active part starts out equal to the bounds but is kept apart from them, so the test can
    // see that the drag moved the part through the handler below.
    explicit BlendProbe(const CRect& bounds) : CTelvaObj(bounds), active(bounds) {}
    CRect active;
    CPoint saved{0, 0};
    CPoint last{0, 0};
    // The calls a drag makes, in order. Mouse moves are left out, so the expected list does not
    // depend on how many steps the drag takes.
    std::vector<std::string> calls;
    BOOL HasBothEnds() override { return TRUE; }
    BOOL IsBlend() override { return TRUE; }
    int GetActivePart() override { return 1; }
    void GetActiveBounds(CRect& rect) override { rect = active; }
    // Called at the start of a drag with the press point. Setting last here makes the first move
    // count from the press and not from wherever an earlier drag ended.
    void UpdateSaved(int x, int y) override
    {
        calls.push_back("UpdateSaved");
        saved = last = CPoint(x, y);
    }
    void OnMouseMove(CObjectView*, UINT, int x, int y) override
    {
        // Moves by the distance since the previous call. The steps add up to the whole drag,
        // however it is divided: from (2250, 2250) to (2850, 2550) they come to (600, 300).
        active.OffsetRect(x - last.x, y - last.y);
        last = CPoint(x, y);
    }
    void EndDrag(CObjectView*) override { calls.push_back("EndDrag"); }
    void FreeBlendCache() override { calls.push_back("FreeBlendCache"); }
};

}  // namespace

TEST_F(SelectToolDrag, ABlendMovesItsActivePartAndRecordsIt)
{
    auto* pBlend = new BlendProbe(Doc(1500, 1500, 3000, 3000));
    doc.Add(pBlend);
    Click(At(2250, 2250));
    ASSERT_TRUE(Selected(pBlend));
    // The click that selected the object may have logged calls too; from here on the list holds
    // those of the drag alone.
    pBlend->calls.clear();
    Drag(At(2250, 2250), At(2850, 2550));
    // The order matters: the start point is set before the moves, and the cache is freed after the
    // drag has ended.
    EXPECT_EQ(pBlend->calls, (std::vector<std::string>{"UpdateSaved", "EndDrag", "FreeBlendCache"}));
    EXPECT_EQ(pBlend->active.TopLeft(), origin + CPoint(2100, 1800));
    ASSERT_EQ(UndoCount(), 1);
    EXPECT_EQ(NewestAction(), 1);
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(view.GetTrackMode(), 0);
}

TEST_F(SelectToolDrag, ADragPastTheWindowScrollsAndRedrawsTheWholeWindowAtTheEnd)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    Click(At(2250, 2250));
    const CPoint scrolled = view.GetScrollPosition();
    Press(At(2250, 2250));
    Move(At(2550, 2250));
    // The view is 600 pixels wide, so x = 640 is outside it, and the captured mouse makes it
    // scroll.
    Move(CPoint(640, At(2250, 2250).y));   // past the right edge
    EXPECT_GT(view.GetScrollPosition().x, scrolled.x);
    ASSERT_NE(CSelectTool::Get()->GetSelectionDrag(), nullptr);
    EXPECT_TRUE(CSelectTool::Get()->GetSelectionDrag()->HasScrolled());
    Release(CPoint(640, At(2250, 2250).y));
    // The release ends the drag: no scrolled drag is left for the next one.
    EXPECT_EQ(CSelectTool::Get()->GetSelectionDrag(), nullptr);
    CRect client;
    view.GetClientRect(&client);
    // Read before anything is painted, while the rectangle still shows what the release
    // invalidated.
    EXPECT_EQ(window.UpdateRect(), client);
    // How far the object gets depends on the distance scrolled, so the test asks for a move to the
    // right and an unchanged width and gives no exact position.
    EXPECT_GT(a->m_rcBounds.left, origin.x + 1500);
    EXPECT_EQ(a->m_rcBounds.Width(), 1500);
    EXPECT_EQ(NewestAction(), 1);
    view.Undo();
    EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000));
}

namespace {

// Lets a test choose what a double-click finds: text leads to the text tool, nodes to the shape
// tool, and an object with neither leaves the select tool current.
class EditProbe : public CTelvaObj {
public:
    explicit EditProbe(const CRect& bounds) : CTelvaObj(bounds) {}
    BOOL text = FALSE;
    BOOL nodes = FALSE;
    BOOL HasText() override { return text; }
    BOOL CanEditNodes() override { return nodes; }
};

}  // namespace

TEST_F(SelectToolDrag, DoubleClickingOneObjectEditsItsTextOrItsNodes)
{
    struct Case {
        BOOL text;
        BOOL nodes;
        int tool;
    } cases[] = {{TRUE, FALSE, CTelvaView::kEditTextTool}, {FALSE, TRUE, CTelvaView::kShapeTool},
                 {FALSE, FALSE, CTelvaView::kSelectTool}};
    for (const Case& c : cases) {
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        auto* pObj = new EditProbe(Doc(1500, 1500, 3000, 3000));
        pObj->text = c.text;
        pObj->nodes = c.nodes;
        doc.Add(pObj);
        view.Select(pObj, FALSE);
        Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(2250, 2250));
        EXPECT_EQ(CTelvaView::GetCurrentTool(), c.tool) << c.text << c.nodes;
        // Taken apart in this order so that nothing refers to the object when it is deleted: first
        // the tool that may be editing it is left, then the selection is emptied, then the page
        // gives it up.
        view.ChangeTool(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
        view.Select(nullptr, FALSE);
        doc.Remove(pObj);
        delete pObj;
    }
    // Shift with the double-click takes the object out of the selection.
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    view.Select(a, FALSE);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON | MK_SHIFT, At(2250, 2250));
    EXPECT_FALSE(Selected(a));
}

TEST_F(SelectToolDrag, CreateIsRecordedAfterTheRedoListIsCleared)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    Click(At(2250, 2250));
    Drag(At(2250, 2250), At(2550, 2250));
    view.Undo();
    // The undone move now waits on the redo list, and the undo list is empty again.
    ASSERT_EQ(doc.GetUndoStack().GetRedoCount(), 1);
    DragRect* b = AddRect(3600, 1500, 4800, 3000);
    view.Select(b, FALSE);
    view.AddCreateUndo();
    // A new action makes the undone move impossible to redo, so AddCreateUndo has to drop it. The
    // single undo record left is then the creation itself.
    EXPECT_EQ(doc.GetUndoStack().GetRedoCount(), 0);
    ASSERT_EQ(UndoCount(), 1);
    EXPECT_EQ(NewestAction(), 13);   // "Create"
    (void)a;
}

TEST_F(SelectToolDrag, ACopyDragOfAHandleLeavesTheSourcesAndSelectsResizedCopies)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    DragRect* b = AddRect(3600, 1500, 4800, 3000);
    view.Select(a, FALSE);
    view.Select(b, TRUE);
    Press(At(4800, 3000));   // handle 5
    Move(At(4950, 3150));
    Move(At(5100, 3300));
    Send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, At(5100, 3300));
    Release(At(5100, 3300));
    EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000));
    EXPECT_EQ(b->m_rcBounds, Doc(3600, 1500, 4800, 3000));
    ASSERT_EQ(view.GetSelection().GetCount(), 2);
    EXPECT_FALSE(Selected(a));
    // The copies take the resize: the corner goes from (4800, 3000) to (5100, 3300) with the
    // top-left corner fixed, while the sources keep their rectangles.
    EXPECT_EQ(view.GetSelectionRect(), Doc(1500, 1500, 5100, 3300));
    EXPECT_EQ(NewestAction(), 101);   // "Move handle dup"
    ExpectNoFeedbackLeft();

    auto* pLine = new CDrawLine(Doc(1500, 4500, 4500, 4500));
    pLine->m_points[0] = origin + CPoint(1500, 4500);
    pLine->m_points[1] = origin + CPoint(4500, 4500);
    pLine->RecalcBounds();
    doc.Add(pLine);
    view.Select(pLine, FALSE);
    // The same gesture on a single line takes hold of its end point, so the copy differs from its
    // source in that one point.
    Press(At(4500, 4500));
    Move(At(4500, 4800));
    Move(At(4500, 5100));
    Send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, At(4500, 5100));
    Release(At(4500, 5100));
    EXPECT_EQ(pLine->m_points[1], origin + CPoint(4500, 4500));
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    auto* pCopy = static_cast<CDrawLine*>(view.GetSelection().GetHead());
    EXPECT_NE(pCopy, pLine);
    EXPECT_EQ(pCopy->m_points[1], origin + CPoint(4500, 5100));
    EXPECT_EQ(NewestAction(), 101);
}

TEST_F(SelectToolDrag, ALockedObjectIsMarkedButNotMoved)
{
    DragRect* a = AddRect(1500, 1500, 3000, 3000);
    a->m_bLocked = TRUE;
    doc.SetModifiedFlag(FALSE);
    Drag(At(2250, 2250), At(2850, 2550));
    EXPECT_EQ(a->m_rcBounds, Doc(1500, 1500, 3000, 3000));
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    // A locked object goes into a list of its own and not into the selection, so the drag finds
    // nothing to move and nothing to record.
    EXPECT_TRUE(view.GetLockedList().Find(a) != nullptr);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.GetTrackMode(), 0);
}

TEST(ViewToolList, ToolsAreFoundByIdInTheirListOrder)
{
    CViewTool* pSelect = CViewTool::FindTool(0);
    CViewTool* pRotate = CViewTool::FindTool(55);
    ASSERT_NE(pSelect, nullptr);
    ASSERT_NE(pRotate, nullptr);
    EXPECT_EQ(pSelect->m_toolId, 0);
    EXPECT_EQ(pRotate->m_toolId, 55);
    CPtrList& list = CViewTool::GetToolList();
    EXPECT_EQ(list.GetHead(), pSelect);
    // FindIndex counts from zero, so this is the second entry, right after the select tool at the
    // head.
    EXPECT_EQ(list.GetAt(list.FindIndex(1)), pRotate);
}

// ---- Dragging the selection out of its document window ------------------------------------------

namespace {

// The program's main frame with two document windows side by side; a rectangle on the first
// document's page, pressed and moved with the mouse messages of the first view.
class DragOutOfWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        main = new CMainFrame;
        ASSERT_TRUE(main->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        app.m_pMainWnd = main;
        main->MoveWindow(0, 0, 1200, 700);
        main->ShowWindow(SW_SHOW);
        docTemplate = new CMultiDocTemplate(IDR_TELVATYPE, RUNTIME_CLASS(CTelvaDoc), RUNTIME_CLASS(CSplitFrame),
                                            RUNTIME_CLASS(CTelvaView));
        app.AddDocTemplate(docTemplate);
        // Opened one after the other, because OpenUntitled takes its view from the window that is
        // active just after the opening.
        std::tie(first, from) = OpenUntitled();
        std::tie(second, to) = OpenUntitled();
        ASSERT_TRUE(first && second && from && to);
        ASSERT_NE(to, from);
        main->MDITile(MDITILE_VERTICAL);
        // The user's press goes to the first window, which is active then.
        main->MDIActivate(from->GetParentFrame());
        // Lets the queued events of tiling and activating run, so the window positions are settled
        // before the tests compute points from them.
        QCoreApplication::processEvents();
        ASSERT_TRUE(from->IsActive());
        ShowPageCorner(from);
        ShowPageCorner(to);
        const CPoint o = first->GetCurrentPageFrame().TopLeft();
        rect = new DragRect(CRect(o.x + 600, o.y + 600, o.x + 1800, o.y + 1400));
        first->Add(rect);
        // Adding the rectangle is part of the preparation. With the flag cleared, a later
        // IsModified tells about the drag alone.
        first->SetModifiedFlag(FALSE);
        before = rect->m_rcBounds;
    }

    void TearDown() override
    {
        // The answer captures this fixture, so it is taken out before the fixture goes away.
        SetDragDropAnswer(nullptr);
        first->SetModifiedFlag(FALSE);
        second->SetModifiedFlag(FALSE);
        if (::IsWindow(main->m_hWnd))
            main->DestroyWindow();
        app.m_pMainWnd = nullptr;
        QCoreApplication::processEvents();
    }

    // A new untitled document and the view of its window.
    std::pair<CTelvaDoc*, CTelvaView*> OpenUntitled()
    {
        CDocument* pDoc = docTemplate->OpenDocumentFile(nullptr);
        return {static_cast<CTelvaDoc*>(pDoc), main->GetActiveTelvaView()};
    }
    // Scrolls the page's top-left corner to client (20, 20).
    static void ShowPageCorner(CTelvaView* pView)
    {
        CPoint corner = pView->GetDocument()->GetCurrentPageFrame().TopLeft();
        pView->DocToClient(corner);
        pView->ScrollToDocPosition(pView->GetScrollPosition() + corner - CPoint(20, 20));
    }
    void Send(UINT message, UINT flags, CPoint client)
    {
        from->SendMessage(message, flags, MAKELPARAM(client.x, client.y));
    }
    // The middle of the rectangle's original place in client pixels at the present scroll
    // position. It is computed from before and not from the object, so it stays put while a drag
    // moves the object.
    CPoint Grab()
    {
        CRect shown = before;
        from->DocToClientRect(shown);
        shown.NormalizeRect();
        return shown.CenterPoint();
    }
    // A point of the second view in the first view's client pixels.
    CPoint OverSecondView(CPoint client)
    {
        // The two views share no coordinates but the screen's, so the point goes through them. The
        // result may be negative or beyond the first view's size, as a captured mouse reports it.
        to->ClientToScreen(&client);
        from->ScreenToClient(&client);
        return client;
    }
    CRect FirstFrameOnScreen()
    {
        CRect frame;
        from->GetParentFrame()->GetWindowRect(&frame);
        return frame;
    }
    // Press on the rectangle, a move inside the view, then a move to the point.
    void PressAndMoveTo(CPoint target)
    {
        const CPoint grab = Grab();
        Send(WM_LBUTTONDOWN, MK_LBUTTON, grab);
        // Two short moves get the move under way before the pointer leaves. No release is sent:
        // the drag-and-drop starts from the last move message, so its answer has run by the time
        // this method returns.
        Send(WM_MOUSEMOVE, MK_LBUTTON, grab + CPoint(10, 6));
        Send(WM_MOUSEMOVE, MK_LBUTTON, grab + CPoint(20, 12));
        Send(WM_MOUSEMOVE, MK_LBUTTON, target);
    }
    // Answers the drag by dropping on the second view at the point, as its window would.
    void DropOnSecondViewAt(CPoint drop)
    {
        // Stands in for the system's drag loop and reports the effect back to the source. The
        // point is captured by value, because the answer runs after this method has returned.
        SetDragDropAnswer([this, drop](COleDataSource& data, DWORD allowed) -> DROPEFFECT {
            ++drags;
            EXPECT_EQ(allowed, DROPEFFECT_COPY | DROPEFFECT_MOVE);
            // The move ended before the drag began: the rectangle is back in its place.
            EXPECT_EQ(rect->m_rcBounds, before);
            EXPECT_FALSE(from->HasCapture());
            // Attached with FALSE, the data object does not take the data over. The mime data is
            // declared first and so outlives the object that reads it.
            std::unique_ptr<QMimeData> mime(data.CreateMimeData());
            COleDataObject dropped;
            dropped.Attach(mime.get(), FALSE);
            // Entering with key state 0 lets the view choose the effect for a drag without
            // modifier keys. The drop uses that same effect, and returning it tells the source
            // whether to take its own object away.
            const DROPEFFECT over = to->OnDragEnter(&dropped, 0, drop);
            if (over == DROPEFFECT_NONE || !to->OnDrop(&dropped, over, drop))
                return DROPEFFECT_NONE;
            return over;
        });
    }
    void ExpectDragStateReset()
    {
        EXPECT_FALSE(from->HasCapture());
        EXPECT_EQ(CSelectTool::Get()->GetInteraction(), nullptr);
        EXPECT_EQ(from->GetTrackMode(), 0);
    }
    CObList& FirstObjects() { return first->GetCurrentPage()->m_objects; }
    CObList& SecondObjects() { return second->GetCurrentPage()->m_objects; }

    CWinApp app{"QuillomarkDragOut"};
    CMainFrame* main = nullptr;
    CMultiDocTemplate* docTemplate = nullptr;
    CTelvaDoc* first = nullptr;
    CTelvaDoc* second = nullptr;
    CTelvaView* from = nullptr;
    CTelvaView* to = nullptr;
    DragRect* rect = nullptr;
    CRect before;
    // How often a drag-and-drop was started. It separates a plain move (0) from one that left the
    // frame (1).
    int drags = 0;
};

}  // namespace

TEST_F(DragOutOfWindow, AMoveReleasedOverAnotherWindowMovesTheRectangleThereWithOneUndoBack)
{
    const CPoint drop(120, 90);
    DropOnSecondViewAt(drop);
    const CPoint target = OverSecondView(drop);
    // The boundary is the first document's frame window, not its view, so the point is compared
    // with the frame in screen coordinates.
    ASSERT_FALSE(FirstFrameOnScreen().PtInRect([&] { CPoint s = target; from->ClientToScreen(&s); return s; }()));
    PressAndMoveTo(target);
    EXPECT_EQ(drags, 1);
    ExpectDragStateReset();
    // The copy lands with the grab point under the drop point.
    ASSERT_EQ(SecondObjects().GetCount(), 1);
    auto* copy = static_cast<CTelvaObj*>(SecondObjects().GetHead());
    EXPECT_EQ(copy->m_rcBounds.Size(), before.Size());
    CRect shown = before;
    from->DocToClientRect(shown);
    shown.NormalizeRect();
    // The distance from the rectangle's top-left corner to the grab point, taken off the drop
    // point, gives the corner of the copy in the second view's pixels. The 20 twips allowed below
    // cover the rounding between pixels and twips.
    CPoint corner = drop - (Grab() - shown.TopLeft());
    to->ClientToDoc(corner);
    EXPECT_NEAR(copy->m_rcBounds.left, corner.x, 20);
    EXPECT_NEAR(copy->m_rcBounds.top, corner.y, 20);
    // Moved: gone from the first document, and one Undo there brings it back where it was.
    EXPECT_TRUE(FirstObjects().IsEmpty());
    // The cancelled move inside the view leaves no record, so taking the object away is the one
    // step to undo.
    ASSERT_EQ(first->GetUndoStack().GetUndoCount(), 1);
    from->Undo();
    ASSERT_EQ(FirstObjects().GetCount(), 1);
    // Read from the page and not through rect, so the check does not depend on Undo bringing back
    // the very same object.
    EXPECT_EQ(static_cast<CTelvaObj*>(FirstObjects().GetHead())->m_rcBounds, before);
    // The release that follows the drop belongs to nobody.
    Send(WM_LBUTTONUP, 0, target);
    EXPECT_EQ(first->GetUndoStack().GetUndoCount(), 0);
}

TEST_F(DragOutOfWindow, AMoveInsideTheFrameOnlyMovesTheSelection)
{
    // No drag-and-drop is expected here. If one did start, this answer would count it and drop a
    // copy, and both checks below would fail.
    DropOnSecondViewAt(CPoint(120, 90));
    // Inside the client, and left of it between the client area and the frame's edge.
    CRect frame = FirstFrameOnScreen();
    CPoint viewOrigin(0, 0);
    from->ClientToScreen(&viewOrigin);
    std::vector<CPoint> targets{Grab() + CPoint(45, 30)};
    // This strip exists just when the frame begins left of the view. The target is then the
    // frame's leftmost column, a negative x in client pixels, which still counts as inside the
    // frame.
    if (frame.left < viewOrigin.x)
        targets.push_back(CPoint(frame.left - viewOrigin.x, Grab().y));
    for (const CPoint target : targets) {
        SCOPED_TRACE(testing::Message() << target.x << "," << target.y);
        PressAndMoveTo(target);
        Send(WM_LBUTTONUP, 0, target);
        EXPECT_EQ(drags, 0);
        EXPECT_TRUE(SecondObjects().IsEmpty());
        ASSERT_EQ(FirstObjects().GetCount(), 1);
        EXPECT_NE(rect->m_rcBounds, before);
        from->Undo();
        EXPECT_EQ(rect->m_rcBounds, before);
        // The move beyond the view's edge may have scrolled it, so the page corner is brought back
        // before the next target.
        ShowPageCorner(from);
    }
}

TEST_F(DragOutOfWindow, EscOrADropOnNothingLeavesBothDocumentsAsTheyWere)
{
    // Esc during the drag and a release over no window both end it with no effect.
    SetDragDropAnswer([this](COleDataSource&, DWORD) -> DROPEFFECT {
        ++drags;
        return DROPEFFECT_NONE;
    });
    const CRect frame = FirstFrameOnScreen();
    CPoint outside(frame.right + 400, frame.top + 50);
    from->ScreenToClient(&outside);
    PressAndMoveTo(outside);
    EXPECT_EQ(drags, 1);
    ExpectDragStateReset();
    // The button is still down after the refused drop. The moves and the release that follow must
    // not start a second drag or move the rectangle, so the count stays at 1.
    Send(WM_MOUSEMOVE, MK_LBUTTON, outside + CPoint(5, 5));
    Send(WM_LBUTTONUP, 0, outside + CPoint(5, 5));
    EXPECT_EQ(drags, 1);
    ASSERT_EQ(FirstObjects().GetCount(), 1);
    EXPECT_EQ(rect->m_rcBounds, before);
    EXPECT_TRUE(from->IsSelected(rect));
    EXPECT_EQ(first->GetUndoStack().GetUndoCount(), 0);
    EXPECT_FALSE(first->IsModified());
    EXPECT_TRUE(SecondObjects().IsEmpty());
    EXPECT_EQ(second->GetUndoStack().GetUndoCount(), 0);
}

}  // namespace select_tool_tests

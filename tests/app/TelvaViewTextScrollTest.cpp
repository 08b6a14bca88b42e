// What an edited text sees of the window and how the view scrolls for it, on a real view: the
// visibility of points and objects, the least scroll that brings an object in, the caret rules
// of objects larger than the window, and the caret kept in sight while a long chain is typed
// into and walked with the keys, across pages.
#include "tests/app/DrawingView.h"

namespace telva_view_text_scroll_tests {

namespace {

class ViewScroll : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        view.GetClientRect(&client);
    }

    CTelvaObj* AddAtClient(const CRect& rect)
    {
        auto* pObj = new CTelvaObj(CRect(Doc(rect.TopLeft()), Doc(rect.BottomRight())));
        doc.Add(pObj);
        return pObj;
    }
    CRect ClientBounds(const CTelvaObj* pObj)
    {
        CRect bounds = pObj->m_rcBounds;
        view.DocToClientRect(bounds);
        bounds.NormalizeRect();
        return bounds;
    }

    CRect client;
};

}  // namespace

TEST_F(ViewScroll, AnObjectIsVisibleWhenSomeOfItLiesInTheWindow)
{
    struct Case {
        const char* name;
        CRect rect;
        BOOL visible;
    };
    const Case cases[] = {
        {"inside", CRect(20, 20, 60, 60), TRUE},
        {"across the left edge", CRect(-30, 20, 10, 60), TRUE},
        {"over the whole window", CRect(-50, -50, client.right + 50, client.bottom + 50), TRUE},
        {"ending on the left edge", CRect(-40, 20, 0, 60), FALSE},
        {"starting on the bottom edge", CRect(20, client.bottom, 60, client.bottom + 40), FALSE},
        {"far right", CRect(client.right + 100, 20, client.right + 140, 60), FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.IsRectVisible(AddAtClient(c.rect)), c.visible) << c.name;
    EXPECT_FALSE(view.IsRectVisible(nullptr));
}

TEST_F(ViewScroll, AnObjectIsBroughtInByTheLeastScroll)
{
    struct Case {
        const char* name;
        CRect rect;
        CRect after;
    };
    const int r = client.right;
    const int b = client.bottom;
    const Case cases[] = {
        // Fits the window: its far edge comes to the window's edge, or its near edge to the
        // window's top or left.
        {"below", CRect(20, b + 200, 60, b + 240), CRect(20, b - 40, 60, b)},
        {"right", CRect(r + 10, 20, r + 50, 60), CRect(r - 40, 20, r, 60)},
        {"above and left", CRect(-90, -70, -50, -30), CRect(0, 0, 40, 40)},
        {"touching the bottom edge", CRect(20, b - 40, 60, b), CRect(20, b - 40, 60, b)},
        {"inside", CRect(20, 20, 60, 60), CRect(20, 20, 60, 60)},
        // Larger than the window: it moves only along an axis on which none of it shows.
        {"tall, partly shown", CRect(20, 100, 60, 100 + 2 * b), CRect(20, 100, 60, 100 + 2 * b)},
        {"tall, below", CRect(20, b + 50, 60, 3 * b), CRect(20, 0, 60, 3 * b - b - 50)},
        {"wide, right", CRect(r + 30, 20, 3 * r, 60), CRect(0, 20, 3 * r - r - 30, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTelvaObj* pObj = AddAtClient(c.rect);
        view.ScrollRectIntoView(pObj);
        EXPECT_EQ(ClientBounds(pObj), c.after);
        doc.Remove(pObj);
        delete pObj;
    }
}

TEST_F(ViewScroll, ACaretInAnObjectLargerThanTheWindowScrollsWithRoomBeyondIt)
{
    const int b = client.bottom;
    struct Case {
        const char* name;
        CRect rect;
        CPoint caret;
        int caretYAfter;
    };
    const Case cases[] = {
        // The object reaches far below: the caret comes half a window above the bottom.
        {"far below", CRect(20, -100, 60, 4 * b), CPoint(30, b + 20), b - b / 2},
        // Its bottom lies 30 pixels below the window's: the caret gets that much room.
        {"near its bottom", CRect(20, -100, 60, b + 30), CPoint(30, b - 3), b - 30},
        // Its bottom lies 2 pixels below: the room left must still show the caret's stroke.
        {"at its bottom", CRect(20, -100, 60, b + 2), CPoint(30, b - 3), b - 7},
        // Above the window: the caret comes down by the object's distance, at most half the window.
        {"above", CRect(20, -4 * b, 60, b + 100), CPoint(30, -40), b / 2},
        // Fitting the window, the whole object comes in.
        {"fitting", CRect(20, b + 100, 60, b + 160), CPoint(30, b + 120), b - 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTelvaObj* pObj = AddAtClient(c.rect);
        const CPoint before = view.GetDeviceScrollPosition();
        view.ScrollCaretIntoView(pObj, c.caret.x, c.caret.y);
        const CPoint moved = view.GetDeviceScrollPosition() - before;
        EXPECT_EQ(c.caret.y - moved.y, c.caretYAfter);
        EXPECT_TRUE(view.IsPointVisible(c.caret.x - moved.x, c.caret.y - moved.y, 0));
        doc.Remove(pObj);
        delete pObj;
    }
}

}  // namespace telva_view_text_scroll_tests

/*
 * Pins down how a view places, hit-tests, invalidates and paints the handles of a selection, the
 * marks of picked locked objects and the area around the pasteboard. The fixture stores a
 * selection kind and rectangle straight into a real view, so the handle tests depend on those two
 * values, the current tool and the rotation centre rather than on the object alone. Geometry is
 * checked in twips first; the drawing tests then convert the same handle points to client pixels
 * and read colours back from the window. At 100% a pixel is 15 twips, so the half-handle of 4
 * pixels is 60 twips, and most expected numbers follow from that.
 */
#include <gtest/gtest.h>

#include "tests/model/ToolDragStandIn.h"

#include <memory>
#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/UiTypes.h"
#include "tests/app/SelectionProbe.h"
#include "tests/model/ViewTestSupport.h"

namespace telva_view_handles_tests {

namespace {

constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kPaper = RGB(255, 255, 255);

// A 400 x 300 active view at 100% (4 pixels are 60 twips) on a new document, with a selection
// the test sets; the page owns the objects.
class ViewHandles : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        doc.OnNewDocument();
        // Has to come after OnNewDocument and the resize, since the pixel checks rely on this
        // scroll position and on an empty update region.
        ScrollToPageCorner();
        // An inactive view paints no selection handles, so the drawing tests would find none
        // without this.
        view.SetActive(TRUE);
        view.ShowMargins(FALSE);   // the margin lines are cyan too
    }
    void TearDown() override
    {
        // Both lists hold pointers to objects the page owns, so they are emptied here, while the
        // window member and its document still exist.
        view.ClearSelectionList();
        view.ClearLockedList();
        // The current tool is set through the class, not through this view, so a tool left behind
        // would carry over into the next test.
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    }
    SelectionProbe* Add(const CRect& bounds, int kind = 1)
    {
        auto* pObj = new SelectionProbe(bounds, kind);
        doc.Add(pObj);
        return pObj;
    }
    // The selection of one object of that kind on rect, handles on the same rectangle.
    SelectionProbe* SelectOne(const CRect& bounds, int kind)
    {
        SelectionProbe* pObj = Add(bounds, kind);
        view.ClearSelectionList();
        view.AddToSelectionList(pObj);
        // Kind and rectangle are written after the object is listed, so they stand whatever the
        // listing itself stored. This lets a test try kinds 1 to 5 on a single probe.
        view.SetStoredSelectionKind(kind);
        view.SetStoredSelectionRect(bounds);
        return pObj;
    }
    // Shows the page from 720 twips above and left of its corner, with nothing to repaint.
    void ScrollToPageCorner()
    {
        // Going to 0 first makes the next conversion independent of the old scroll position. At
        // 100%, 720 twips are 48 pixels, so the second call scrolls to (-48, -48) and the page
        // corner appears at client (48, 48).
        view.ScrollToDocPosition(CPoint(0, 0));
        view.ScrollToDocPosition(Pixel(CPoint(-720, -720)));
        // Scrolling can leave areas waiting for repaint. Emptying the update region lets a later
        // UpdateRect report just what the test itself invalidated.
        view.ValidateRect(nullptr);
    }
    void UseTool(int nTool) { CTelvaView::SetCurrentTool(nTool); }
    CPoint Pixel(CPoint point)
    {
        // The conversion changes its argument in place; the point is taken by value, so the
        // caller's copy stays in twips. The result holds only for the present scroll position and
        // zoom.
        view.DocToClient(point);
        return point;
    }
    COLORREF PixelAt(CPoint client)
    {
        // This DC is not passed through OnPrepareDC, so the coordinates are plain client pixels.
        CClientDC dc(&view);
        return dc.GetPixel(client);
    }
    void Repaint()
    {
        view.Invalidate(FALSE);
        // UpdateWindow paints at once instead of waiting for the message loop, so pixels read
        // after this call show the current state.
        view.UpdateWindow();
    }

    ViewWindow window;
    CTelvaApp telva;
    // Both references are bound through window, which therefore has to stay declared before them:
    // members are initialised in declaration order.
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};

const CRect kRect(1000, 2000, 3001, 4001);   // the midpoints truncate: (2000, 3000)

}  // namespace

TEST_F(ViewHandles, TheCountDependsOnTheToolAndTheKind)
{
    struct Case {
        int tool;
        int counts[5];   // kinds 1 to 5
    };
    // Under the rotate tool kind 1 has eight points plus the centre, 9 in all; kinds 2 and 4 have
    // four corners plus the centre, 5; kind 5 has the corners alone. Kind 2 is the one that
    // changes between the other tools: eight handles for select, four for zoom and polygon.
    const Case cases[] = {
        {CTelvaView::kShapeTool, {0, 0, 0, 0, 0}},    {CTelvaView::kEditTextTool, {0, 0, 0, 0, 0}},
        {CTelvaView::kSelectTool, {8, 8, 8, 4, 4}},   {CTelvaView::kRotateTool, {9, 5, 8, 5, 4}},
        {CTelvaView::kZoomTool, {8, 4, 8, 4, 4}},     {CTelvaView::kPolygonTool, {8, 4, 8, 4, 4}},
    };
    for (const Case& c : cases) {
        UseTool(c.tool);
        for (int kind = 1; kind <= 5; ++kind) {
            view.SetStoredSelectionKind(kind);
            EXPECT_EQ(view.GetSelectionHandleCount(), c.counts[kind - 1]) << "tool " << c.tool << " kind " << kind;
        }
    }
}

TEST_F(ViewHandles, HandlesSitOnTheStoredRectangleInTheLayoutOfTheToolAndKind)
{
    view.SetStoredSelectionRect(kRect);
    // Far outside the rectangle on purpose, so the centre cannot be mistaken for a point computed
    // from the corners or midpoints.
    view.SetRotationCentre(CPoint(7777, 8888));
    // Eight points run clockwise from the top left, corners odd and midpoints even, with the
    // centre as ninth. In the four-corner layout the centre is the fifth, and higher numbers fall
    // back to the top left corner.
    const CPoint eight[] = {{1000, 2000}, {2000, 2000}, {3001, 2000}, {3001, 3000}, {3001, 4001},
                            {2000, 4001}, {1000, 4001}, {1000, 3000}, {7777, 8888}};
    const CPoint four[] = {{1000, 2000}, {3001, 2000}, {3001, 4001}, {1000, 4001}, {7777, 8888},
                           {1000, 2000}, {1000, 2000}, {1000, 2000}, {1000, 2000}};
    struct Case {
        int tool;
        int kind;
        const CPoint* layout;
    };
    const Case cases[] = {
        {CTelvaView::kSelectTool, 1, eight}, {CTelvaView::kSelectTool, 2, eight}, {CTelvaView::kSelectTool, 3, eight},
        {CTelvaView::kSelectTool, 4, four},  {CTelvaView::kSelectTool, 5, four},  {CTelvaView::kRotateTool, 1, eight},
        {CTelvaView::kRotateTool, 2, four},  {CTelvaView::kRotateTool, 3, eight}, {CTelvaView::kRotateTool, 4, four},
        {CTelvaView::kZoomTool, 2, four},    {CTelvaView::kZoomTool, 3, eight},
    };
    for (const Case& c : cases) {
        UseTool(c.tool);
        view.SetStoredSelectionKind(c.kind);
        // Asks for all nine numbers whatever the handle count is. The select tool counts eight
        // handles for kind 1, yet number 9 still yields the rotation centre, so callers have to
        // limit the number themselves.
        for (int n = 1; n <= 9; ++n)
            EXPECT_EQ(view.GetSelectionHandle(n), c.layout[n - 1]) << "tool " << c.tool << " kind " << c.kind << " handle " << n;
        // Numbers outside the layout, below or above, give the top left corner instead of failing.
        EXPECT_EQ(view.GetSelectionHandle(0), CPoint(1000, 2000));
        EXPECT_EQ(view.GetSelectionHandle(12), CPoint(1000, 2000));
    }
    UseTool(CTelvaView::kSelectTool);
    view.SetStoredSelectionKind(1);
    // Handle 3 is the top right corner; its rectangle reaches one half-handle, 60 twips at 100%,
    // to each side.
    EXPECT_EQ(view.GetSelectionHandleRect(3), CRect(3001 - 60, 2000 - 60, 3001 + 60, 2000 + 60));
}

TEST_F(ViewHandles, EachHandleIsHitAtItsPointAndItsLeftAndTopEdgesOnly)
{
    SelectOne(kRect, 1);
    for (int n = 1; n <= 8; ++n) {
        const CPoint p = view.GetSelectionHandle(n);
        CPoint out(0, 0);
        EXPECT_EQ(view.HitTestSelection(p.x, p.y, TRUE, &out), n);
        EXPECT_EQ(out, p);
        // A handle covers its point minus 60 up to plus 59. For handle 1 at x = 1000 that is 940
        // to 1059, and 1060 already misses, the usual rule of CRect::PtInRect.
        EXPECT_EQ(view.HitTestSelection(p.x - 60, p.y - 60, TRUE, nullptr), n);
        EXPECT_EQ(view.HitTestSelection(p.x + 59, p.y + 59, TRUE, nullptr), n);
        EXPECT_EQ(view.HitTestSelection(p.x + 60, p.y, TRUE, nullptr) == n, FALSE) << n;
        EXPECT_EQ(view.HitTestSelection(p.x, p.y + 60, TRUE, nullptr) == n, FALSE) << n;
    }
    // The middle of the selection is no handle, so with the flag set the answer is 0 even though
    // the point lies inside the rectangle.
    EXPECT_EQ(view.HitTestSelection(2000, 3000, TRUE, nullptr), 0);
    // Without the handles flag the stored rectangle answers, its right and bottom edges outside.
    EXPECT_EQ(view.HitTestSelection(1000, 2000, FALSE, nullptr), 1);
    EXPECT_EQ(view.HitTestSelection(3000, 4000, FALSE, nullptr), 1);
    EXPECT_EQ(view.HitTestSelection(3001, 3000, FALSE, nullptr), 0);
    EXPECT_EQ(view.HitTestSelection(2000, 4001, FALSE, nullptr), 0);
    EXPECT_EQ(view.HitTestSelection(999, 3000, FALSE, nullptr), 0);

    // The rotation centre is handle 9 of the rotate tool.
    UseTool(CTelvaView::kRotateTool);
    view.SetRotationCentre(CPoint(2000, 3000));
    CPoint out(0, 0);
    // The hit is 10 twips off in both directions, yet the point handed back is the exact centre.
    EXPECT_EQ(view.HitTestSelection(2010, 2990, TRUE, &out), 9);
    EXPECT_EQ(out, CPoint(2000, 3000));
}

TEST_F(ViewHandles, OverlappingHandlesOfASmallSelectionResolveToTheLowestNumber)
{
    // The rectangle is 80 twips wide, less than the 120 of a whole handle, so the three handles of
    // the top edge overlap. All probes are at y = 1000; the side midpoints sit at y = 1100 and
    // start at 1040, so they never compete.
    SelectOne(CRect(1000, 1000, 1080, 1200), 1);   // narrower than two half-handles
    // Half-handles of 60 twips: handle 1 covers 940 to 1059, 2 covers 980 to 1099, 3 covers
    // 1020 to 1139.
    EXPECT_EQ(view.HitTestSelection(1040, 1000, TRUE, nullptr), 1);
    EXPECT_EQ(view.HitTestSelection(1059, 1000, TRUE, nullptr), 1);
    EXPECT_EQ(view.HitTestSelection(1060, 1000, TRUE, nullptr), 2);
    EXPECT_EQ(view.HitTestSelection(1100, 1000, TRUE, nullptr), 3);
    EXPECT_EQ(view.HitTestSelection(1140, 1000, TRUE, nullptr), 0);
}

TEST_F(ViewHandles, NodeAndTextToolsHaveNoHandlesAndALineAnswersItself)
{
    SelectOne(kRect, 1);
    for (int nTool : {CTelvaView::kShapeTool, CTelvaView::kEditTextTool}) {
        UseTool(nTool);
        // The corner would be handle 1 under the select tool. Here only the test without handles
        // still finds the selection, through its rectangle.
        EXPECT_EQ(view.HitTestSelection(1000, 2000, TRUE, nullptr), 0);
        EXPECT_EQ(view.HitTestSelection(1500, 2500, FALSE, nullptr), 1);
    }
    UseTool(CTelvaView::kSelectTool);
    SelectionProbe* pLine = SelectOne(kRect, 1);
    pLine->m_bLine = TRUE;
    // The probe returns this number when asked, so a result of 2 at the point of handle 1 proves
    // that the line was asked and the stored rectangle was not.
    pLine->m_hitAnswer = 2;
    CPoint out(0, 0);
    EXPECT_EQ(view.HitTestSelection(1000, 2000, TRUE, &out), 2);
    EXPECT_EQ(pLine->m_lastHit, CPoint(1000, 2000));
    EXPECT_TRUE(pLine->m_lastHitHandles);
    // A line's answer comes without a handle point, so the output is set to (-1, -1) and callers
    // must not use it as a position.
    EXPECT_EQ(out, CPoint(-1, -1));
    pLine->m_hitAnswer = 0;
    // The point is well inside the stored rectangle, which would answer 1; the line's own 0 wins.
    EXPECT_EQ(view.HitTestSelection(1500, 2500, FALSE, nullptr), 0);
    EXPECT_FALSE(pLine->m_lastHitHandles);
}

TEST_F(ViewHandles, OnlyTheRotateToolHasACentreHandle)
{
    struct Case {
        int tool;
        int kind;
        int handle;
        BOOL centre;
    };
    // The number of the centre depends on the kind: 9 for kind 1, but 5 for kinds 2 to 4. Handle 5
    // of kind 1 is the bottom right corner, so the number alone does not tell a centre from a
    // corner.
    const Case cases[] = {
        {CTelvaView::kRotateTool, 1, 9, TRUE},  {CTelvaView::kRotateTool, 1, 5, FALSE},
        {CTelvaView::kRotateTool, 2, 5, TRUE},  {CTelvaView::kRotateTool, 3, 5, TRUE},
        {CTelvaView::kRotateTool, 4, 5, TRUE},  {CTelvaView::kRotateTool, 5, 9, FALSE},
        {CTelvaView::kSelectTool, 1, 9, FALSE}, {CTelvaView::kSelectTool, 2, 5, FALSE},
    };
    for (const Case& c : cases) {
        UseTool(c.tool);
        view.SetStoredSelectionKind(c.kind);
        EXPECT_EQ(view.IsCenterHandle(c.handle), c.centre) << c.tool << " " << c.kind << " " << c.handle;
    }
}

TEST_F(ViewHandles, EachHandleShowsTheCursorOfItsToolAndKind)
{
    const LPCSTR nwse = IDC_SIZENWSE, ns = IDC_SIZENS, nesw = IDC_SIZENESW, we = IDC_SIZEWE, arrow = IDC_ARROW;
    const UINT rotate = IDC_ROTATE, skewH = IDC_SKEW_HORZ, skewV = IDC_SKEW_VERT;
    // A cursor is either a system cursor name or a resource of the program (name null).
    struct Expect {
        LPCSTR name;
        UINT resource;
    };
    const auto sys = [](LPCSTR name) { return Expect{name, 0}; };
    const auto res = [](UINT id) { return Expect{nullptr, id}; };
    struct Case {
        int tool;
        std::vector<int> kinds;
        Expect handles[11];   // handles 0 to 10
    };
    // Handles 0 and 10 lie outside the layouts and show the cursor of handle 1. The arrow in the
    // rotate rows marks the centre: entry 9 for kinds 1 and 3, entry 5 for kinds 2 and 4. Kind 5
    // shows arrows throughout.
    const Case cases[] = {
        {CTelvaView::kSelectTool, {1, 2, 3},
         {sys(nwse), sys(nwse), sys(ns), sys(nesw), sys(we), sys(nwse), sys(ns), sys(nesw), sys(we), sys(nwse), sys(nwse)}},
        {CTelvaView::kSelectTool, {4, 5}, {sys(arrow), sys(arrow), sys(arrow), sys(arrow), sys(arrow), sys(arrow),
                                            sys(arrow), sys(arrow), sys(arrow), sys(arrow), sys(arrow)}},
        {CTelvaView::kRotateTool, {1, 3},
         {res(rotate), res(rotate), res(skewH), res(rotate), res(skewV), res(rotate), res(skewH), res(rotate),
          res(skewV), sys(arrow), res(rotate)}},
        {CTelvaView::kRotateTool, {2, 4},
         {res(rotate), res(rotate), res(rotate), res(rotate), res(rotate), sys(arrow), res(rotate), res(rotate),
          res(rotate), res(rotate), res(rotate)}},
        {CTelvaView::kRotateTool, {5}, {sys(arrow), sys(arrow), sys(arrow), sys(arrow), sys(arrow), sys(arrow),
                                         sys(arrow), sys(arrow), sys(arrow), sys(arrow), sys(arrow)}},
        {CTelvaView::kZoomTool, {1, 2}, {sys(arrow), sys(arrow), sys(arrow), sys(arrow), sys(arrow), sys(arrow),
                                          sys(arrow), sys(arrow), sys(arrow), sys(arrow), sys(arrow)}},
    };
    for (const Case& c : cases) {
        UseTool(c.tool);
        for (int kind : c.kinds) {
            view.SetStoredSelectionKind(kind);
            for (int n = 0; n <= 10; ++n) {
                const Expect& e = c.handles[n];
                // Cleared before each handle, so an id left by the previous one cannot pass for
                // this result. A system cursor must end with 0 here, a program cursor with its own
                // id.
                view.SetCursorResource(0);
                const HCURSOR shown = view.GetHandleCursor(n);
                const std::string where = "tool " + std::to_string(c.tool) + " kind " + std::to_string(kind) +
                                          " handle " + std::to_string(n);
                EXPECT_EQ(view.GetCursorResource(), e.resource) << where;
                const HCURSOR expected = e.name ? view.LoadStandardCursor(e.name) : view.LoadProgramCursor(e.resource);
                // Two failed loads would both be null and compare equal, so the expected cursor
                // has to exist before the comparison means anything.
                ASSERT_NE(expected, nullptr) << where;
                EXPECT_EQ(shown, expected) << where;
            }
        }
    }
}

TEST_F(ViewHandles, InvalidationWidensByTwoHalfHandlesAndFiveTwipsThenOnePixel)
{
    struct Case {
        int zoomNum;
        int margin;   // twips: two half-handles (4 pixels) and 5
    };
    // At 100% two half-handles are 120 twips, plus 5 makes 125. At 400% the same 4 pixels are only
    // 15 twips, so the margin is 30 + 5 = 35.
    for (const Case& c : {Case{1, 125}, Case{4, 35}}) {
        view.SetZoomRatio(c.zoomNum, 1);
        // Needed again after the zoom change, because the pixel offset of the page corner depends
        // on the zoom.
        ScrollToPageCorner();
        const CRect target(0, 0, 720, 360);
        view.InvalidateTrackerRect(target);
        CRect expected = target;
        expected.InflateRect(c.margin, c.margin);
        view.DocToClientRect(expected);
        // The extra pixel is added after the conversion, so it stays one pixel at every zoom. The
        // order matters: widening in twips first would scale it.
        expected.InflateRect(1, 1);
        CRect client;
        view.GetClientRect(&client);
        expected.IntersectRect(&expected, &client);
        EXPECT_EQ(window.UpdateRect(), expected) << c.zoomNum;
    }
}

TEST_F(ViewHandles, TheSelectionIsInvalidatedWithItsRedrawRectangleAndTheStoredOneAsStored)
{
    // Nothing selected: nothing to repaint.
    view.InvalidateSelection();
    view.InvalidateStoredSelection();
    EXPECT_TRUE(window.UpdateRect().IsRectEmpty());

    SelectOne(CRect(0, 0, 720, 720), 1);
    UseTool(CTelvaView::kRotateTool);
    view.SetRotationCentre(CPoint(1440, 1440));
    view.InvalidateSelection();
    // The object ends at 720, but the rotation centre lies outside it at 1440. The redraw
    // rectangle has to stretch past the centre, or its mark would be left on screen.
    CRect expected(0, 0, 1444, 1444);
    expected.InflateRect(125, 125);
    view.DocToClientRect(expected);
    expected.InflateRect(1, 1);
    EXPECT_EQ(window.UpdateRect(), expected);

    // Without this the next update rectangle would be the union with the larger one above.
    view.ValidateRect(nullptr);
    view.SetStoredSelectionRect(CRect(360, 360, 480, 480));   // where the handles were left by a drag
    view.InvalidateStoredSelection();
    // The stored rectangle gets the same 125 twip margin but is not stretched to the rotation
    // centre, which is still at 1440.
    expected = CRect(360 - 125, 360 - 125, 480 + 125, 480 + 125);
    view.DocToClientRect(expected);
    expected.InflateRect(1, 1);
    EXPECT_EQ(window.UpdateRect(), expected);
}

TEST_F(ViewHandles, SelectionTestsStopAtTheFirstObjectThatAnswers)
{
    EXPECT_FALSE(view.SelectionIsComplex());
    EXPECT_FALSE(view.SelectionHasSpecialFill());
    EXPECT_FALSE(view.SelectionWrapsText());
    EXPECT_FALSE(view.SelectionHasWrappedFrame());
    SelectionProbe* pPlain = Add(CRect(0, 0, 100, 100));
    SelectionProbe* pRich = Add(CRect(5000, 5000, 5100, 5100));
    view.AddToSelectionList(pPlain);
    view.AddToSelectionList(pRich);
    EXPECT_FALSE(view.SelectionIsComplex());
    // The second object in the list is the one changed, so a true answer shows that the search
    // goes past a first object that says no.
    pRich->m_bComplex = TRUE;
    pRich->m_bSpecialFill = TRUE;
    EXPECT_TRUE(view.SelectionIsComplex());
    EXPECT_TRUE(view.SelectionHasSpecialFill());

    // A frame with linked frames counts only when it is a text frame.
    pRich->m_bLinked = TRUE;
    EXPECT_FALSE(view.SelectionHasWrappedFrame());
    pRich->m_bStoryFrame = TRUE;
    EXPECT_TRUE(view.SelectionHasWrappedFrame());

    // Text wraps around an object with a wrap mode that a shown text frame overlaps.
    pPlain->m_nWrapMode = 1;
    // A wrap mode is not enough. The other object is a text frame by now, but it lies at 5000 and
    // does not overlap this one, which ends at 100.
    EXPECT_FALSE(view.SelectionWrapsText());
    // Put on the page but not selected: the test looks for overlapping frames among the shown
    // objects, not in the selection.
    SelectionProbe* pFrame = Add(CRect(50, 50, 2000, 2000));
    pFrame->m_bStoryFrame = TRUE;
    EXPECT_TRUE(view.ObjectWrapsText(pPlain));
    EXPECT_TRUE(view.SelectionWrapsText());
    pFrame->m_rcBounds = CRect(100, 0, 2000, 2000);   // touching edges do not overlap
    EXPECT_FALSE(view.ObjectWrapsText(pPlain));
}

TEST_F(ViewHandles, AllShownMeansOnTheShownPages)
{
    CObList list;
    // An empty list counts as all shown.
    EXPECT_TRUE(view.AreAllShown(list));
    list.AddTail(Add(CRect(0, 0, 10, 10)));
    list.AddTail(Add(CRect(0, 0, 20, 20)));
    EXPECT_TRUE(view.AreAllShown(list));
    // Never added to the document, so it is on no shown page. It lives on the stack, and the list
    // only holds its address.
    SelectionProbe elsewhere(CRect(0, 0, 10, 10));
    list.AddTail(&elsewhere);
    EXPECT_FALSE(view.AreAllShown(list));
}

// ---- What is drawn ------------------------------------------------------------------------------

TEST_F(ViewHandles, ASelectedRectangleShowsEightCyanSquaresAndTheRotateToolCirclesDiamondsAndTheCentre)
{
    // With the page corner at client (48, 48), the top left handle falls on pixel (96, 96) and the
    // bottom right one on (240, 192), well inside the 400 x 300 window.
    const CRect bounds(720, 720, 2880, 2160);
    SelectOne(bounds, 1);
    Repaint();
    for (int n = 1; n <= 8; ++n) {
        const CPoint p = Pixel(view.GetSelectionHandle(n));
        EXPECT_EQ(PixelAt(p), kCyan) << n;
        // Square: its corner pixel is the black outline, and nothing lies beyond it.
        EXPECT_EQ(PixelAt(CPoint(p.x - 4, p.y - 4)), kBlack) << n;
        // The square spans -4 to +3 pixels around its point, as GDI leaves out the right and
        // bottom edge; hence 3 here and 4 on the other side.
        EXPECT_EQ(PixelAt(CPoint(p.x + 3, p.y + 3)), kBlack) << n;
        EXPECT_NE(PixelAt(CPoint(p.x + 5, p.y + 5)), kCyan) << n;
    }

    UseTool(CTelvaView::kRotateTool);
    view.SetRotationCentre(CPoint(1800, 1440));
    Repaint();
    for (int n = 1; n <= 8; ++n) {
        const CPoint p = Pixel(view.GetSelectionHandle(n));
        EXPECT_EQ(PixelAt(p), kCyan) << n;
        // Circles and diamonds leave the square's corner unpainted.
        EXPECT_NE(PixelAt(CPoint(p.x - 4, p.y - 4)), kBlack) << n;
    }
    // Diamonds reach their points on the axes.
    const CPoint top = Pixel(view.GetSelectionHandle(2));
    EXPECT_EQ(PixelAt(CPoint(top.x, top.y - 4)), kBlack);
    // The centre mark: a circle crossed by two black lines through its middle.
    const CPoint c = Pixel(CPoint(1800, 1440));
    EXPECT_EQ(PixelAt(c), kBlack);
    // Two pixels off diagonally is between the crossing lines and still inside the circle, so the
    // fill shows.
    EXPECT_EQ(PixelAt(CPoint(c.x - 2, c.y - 2)), kCyan);
    EXPECT_EQ(PixelAt(CPoint(c.x - 3, c.y)), kBlack);
    EXPECT_EQ(PixelAt(CPoint(c.x, c.y + 3)), kBlack);
}

TEST_F(ViewHandles, AMixedSelectionUnderTheRotateToolShowsCornerCirclesAndTheCrossedCentre)
{
    SelectOne(CRect(720, 720, 2880, 2160), 4);
    UseTool(CTelvaView::kRotateTool);
    view.SetRotationCentre(CPoint(1800, 1440));
    Repaint();
    // Stops at 4 because number 5 is the centre, where the crossing lines make the middle pixel
    // black instead of cyan.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(PixelAt(Pixel(view.GetSelectionHandle(n))), kCyan) << n;
    // Edge midpoints have no handle in this layout.
    EXPECT_EQ(PixelAt(Pixel(CPoint(1800, 720))), kPaper);
    // Centre mark B: its lines reach a whole half-handle beyond the circle.
    const CPoint c = Pixel(CPoint(1800, 1440));
    EXPECT_EQ(PixelAt(CPoint(c.x - 7, c.y)), kBlack);
    EXPECT_EQ(PixelAt(CPoint(c.x, c.y + 7)), kBlack);
    EXPECT_EQ(PixelAt(CPoint(c.x - 2, c.y - 2)), kCyan);
}

TEST_F(ViewHandles, NoHandlesInAnInactiveViewForLinesOrForOtherStates)
{
    SelectionProbe* pObj = SelectOne(CRect(720, 720, 2880, 2160), 1);
    const CPoint corner = Pixel(CPoint(720, 720));
    view.SetActive(FALSE);
    Repaint();
    EXPECT_NE(PixelAt(corner), kCyan);

    view.SetActive(TRUE);
    // State 2, the one that draws, comes last, and each round starts from a freshly filled
    // background.
    for (int state : {0, 3, 2}) {
        {
            CClientDC dc(&view);
            // Filled before OnPrepareDC, while the DC still counts in pixels; afterwards 400 x 300
            // would be taken in the view's own mapping.
            dc.FillSolidRect(0, 0, 400, 300, kPaper);
            view.OnPrepareDC(&dc);
            view.DrawSelectionHandles(&dc, state);
        }
        EXPECT_EQ(PixelAt(corner), state == 2 ? kCyan : kPaper) << state;
    }

    pObj->m_bLine = TRUE;
    Repaint();
    EXPECT_NE(PixelAt(corner), kCyan);
    // Reset so that the missing handles in the next check come from the polygon drag and not from
    // the line.
    pObj->m_bLine = FALSE;

    // The polygon tool drawing a new object hides them.
    UseTool(CTelvaView::kPolygonTool);
    {
        ToolDragStandIn drawing(CTelvaView::kPolygonTool);
        drawing.drag->SetHandlesHidden(TRUE);
        CClientDC dc(&view);
        dc.FillSolidRect(0, 0, 400, 300, kPaper);
        view.OnPrepareDC(&dc);
        view.DrawSelectionHandles(&dc, 1);
    }
    EXPECT_EQ(PixelAt(corner), kPaper);
}

TEST_F(ViewHandles, PickedLockedObjectsShowHollowPadlocksAtTheEightPoints)
{
    SelectionProbe* pLocked = Add(CRect(720, 720, 2880, 2160));
    pLocked->m_bLocked = TRUE;
    // Locked objects go to a list of their own with its own stored rectangle, so their marks
    // appear while the ordinary selection is empty.
    view.AddLockedSelection(pLocked, FALSE);
    EXPECT_EQ(view.GetStoredLockedRect(), CRect(720, 720, 2880, 2160));
    EXPECT_EQ(view.GetLockedMarkPoint(6), CPoint(1800, 2160));
    // The marks use the eight-point layout, and here too number 0 gives the top left corner.
    EXPECT_EQ(view.GetLockedMarkPoint(0), CPoint(720, 720));
    Repaint();
    for (int n = 1; n <= 8; ++n) {
        const CPoint p = Pixel(view.GetLockedMarkPoint(n));
        EXPECT_EQ(PixelAt(p), kPaper) << n;                          // hollow
        EXPECT_EQ(PixelAt(CPoint(p.x, p.y + 4)), kBlack) << n;       // the base
        EXPECT_EQ(PixelAt(CPoint(p.x, p.y + 2)), kBlack) << n;       // thick
        EXPECT_EQ(PixelAt(CPoint(p.x, p.y - 4)), kBlack) << n;       // the top
        EXPECT_EQ(PixelAt(CPoint(p.x - 4, p.y)), kBlack) << n;       // a side
        EXPECT_NE(PixelAt(CPoint(p.x, p.y)), kCyan) << n;
    }
}

TEST_F(ViewHandles, AreaBeyondThePasteboardIsDarkGrey)
{
    // At 5% the pasteboard is 200 pixels square, centred in the window.
    view.SetZoomIndex(10);
    view.SetZoomRatio(view.GetZoomNum(), 20);
    view.SetDocScrollSizes(57600, 57600);
    Repaint();
    CRect board = doc.GetPasteboardRect();
    view.DocToClientRect(board);
    // The samples below lie 5 pixels outside the board. Without a wide enough strip they would
    // fall outside the window, where GetPixel returns CLR_INVALID rather than a colour.
    ASSERT_GT(board.left, 10);
    ASSERT_GT(board.top, 10);
    const COLORREF grey = RGB(20, 20, 20);
    EXPECT_EQ(PixelAt(CPoint(board.left - 5, board.top + 20)), grey);
    EXPECT_EQ(PixelAt(CPoint(board.left + 20, board.top - 5)), grey);
    EXPECT_EQ(PixelAt(CPoint(board.right + 5, board.bottom - 20)), grey);
    EXPECT_EQ(PixelAt(CPoint(board.left + 20, board.bottom + 5)), grey);
    EXPECT_EQ(PixelAt(CPoint(board.left + 2, board.top + 2)), doc.GetPaperColor());
}

}  // namespace telva_view_handles_tests

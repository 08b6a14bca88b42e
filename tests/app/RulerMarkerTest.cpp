#include "app/rulers/RulerMarker.h"

#include <string>
#include <vector>

#include "app/rulers/HorzRulerBar.h"
#include "app/rulers/RulerDrawing.h"
#include "model/GuideLines.h"
#include "tests/app/RulerTestSupport.h"

namespace ruler_marker_tests {

namespace {

// The edited text's column: bounds 1440 to 5760 less insets 180 and 360.
const int kColumn = 5760 - 1440 - 180 - 360;
// Client rows of the horizontal ruler where each marker can be grabbed (top border 2).
const int kFirstLineRow = 3;
const int kTriangleRow = 14;
const int kBoxRow = 19;
const int kTabRow = 12;

// The paragraph of the edited text: left indent 360, first line 180 further in, right indent
// 360, a left tab at 1440 and a right tab at 2160.
class RulerMarkers : public RulerFrameTest {
protected:
    void SetUp() override
    {
        RulerFrameTest::SetUp();
        view->SetZoom(4);
        Idle();
        text = StartEditing(CRect(1440, 1440, 5760, 4320));
        SetParagraph(360, 180, 360, {{1440, 0}, {2160, 2}});
    }

    struct Stop {
        int position;
        WORD kind;
    };
    void SetParagraph(int left, int firstLine, int right, const std::vector<Stop>& stops)
    {
        text->format.leftIndent = left;
        text->format.firstLineIndent = firstLine;
        text->format.rightIndent = right;
        text->format.tabCount = static_cast<SHORT>(stops.size());
        for (size_t i = 0; i < stops.size(); ++i) {
            text->format.tabStops[i] = stops[i].position;
            text->format.tabKinds[i] = stops[i].kind;
        }
        Idle();
    }

    CHorzRulerBar& ruler() { return frame->m_wndHorzRuler; }
    double perInch() const { return PixelsPerInch(LOGPIXELSX); }
    // The client x of a scale position.
    int X(int twips) { return ruler().GetZeroClientX() + Px(twips, perInch()); }
    int Snapped(int x)
    {
        const int snap = ruler().GetUnit().snapStep;
        int t = ruler().ClientToTwips(x) + snap / 2;
        return t - t % snap;
    }
    void Drag(CPoint from, CPoint to)
    {
        Press(ruler(), from);
        Move(ruler(), CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        Move(ruler(), to);
        Release(ruler(), to);
    }
    std::vector<int> AppliedStops() const
    {
        std::vector<int> stops;
        for (int i = 0; i < text->applied.tabCount; ++i)
            stops.push_back(text->applied.tabStops[i]);
        return stops;
    }

    EditedTextObj* text = nullptr;
};

}  // namespace

TEST_F(RulerMarkers, MarkersStandWhereTheParagraphHasItsIndentsAndTabStops)
{
    EXPECT_EQ(kColumn, ruler().GetColumnWidth());
    EXPECT_EQ(360, ruler().GetLeftIndentMarker().GetPosition());
    EXPECT_EQ(540, ruler().GetFirstLineMarker().GetPosition());
    EXPECT_EQ(kColumn - 360, ruler().GetRightIndentMarker().GetPosition());
    CRulerTabMarker& left = ruler().GetTabMarker(0);
    CRulerTabMarker& right = ruler().GetTabMarker(1);
    EXPECT_EQ(1440, left.GetPosition());
    EXPECT_EQ(2160, right.GetPosition());
    EXPECT_EQ(2, right.GetKind());
    for (int i = 2; i < CHorzRulerBar::kTabCount; ++i)
        EXPECT_TRUE(ruler().GetTabMarker(i).IsFree()) << i;

    // Placement by anchor: a left tab starts at its position, a right tab ends there, the
    // indent markers are centred on theirs; all in ruler pixels.
    const int px1440 = Px(1440, perInch());
    const int px2160 = Px(2160, perInch());
    EXPECT_EQ(CRect(px1440, 8, px1440 + 6, 14), left.GetRect());
    EXPECT_EQ(CRect(px2160 - 6, 8, px2160, 14), right.GetRect());
    const int px540 = Px(540, perInch());
    EXPECT_EQ(CRect(px540 - 4, -1, px540 - 4 + 9, 7), ruler().GetFirstLineMarker().GetRect());
    const int px360 = Px(360, perInch());
    EXPECT_EQ(CRect(px360 - 4, 9, px360 + 5, 17), ruler().GetLeftIndentMarker().GetTriangle().GetRect());
    EXPECT_EQ(CRect(px360 - 4, 17, px360 + 5, 23), ruler().GetLeftIndentMarker().GetRect());

    // The pictures on the screen: the first-line marker's flat top, the left indent's point,
    // the foot of the left tab and the upright of the right tab.
    Repaint(ruler());
    EXPECT_TRUE(IsInk(PixelOf(ruler(), X(540), 2 - 1)));
    EXPECT_TRUE(IsInk(PixelOf(ruler(), X(360), 2 + 9)));
    EXPECT_TRUE(IsInk(PixelOf(ruler(), X(1440) + 4, 2 + 8 + 5)));
    EXPECT_TRUE(IsInk(PixelOf(ruler(), X(2160) - 1, 2 + 8 + 1)));
    EXPECT_FALSE(IsInk(PixelOf(ruler(), X(2160) - 4, 2 + 8 + 1)));
}

// A click on empty ruler strip adds a stop of the button's kind where it was, snapped to the
// unit's snap step; the release hands the paragraph its indents and the sorted stops.
TEST_F(RulerMarkers, AClickOnTheStripAddsATabStopSnappedToTheUnit)
{
    struct Case {
        int unit;
        int snap;
    };
    // The last unit has the inch's size, so the ruler keeps the first inch entry's snap.
    const Case cases[] = {{1, 142}, {2, 100}, {3, 120}, {0, 45}, {4, 45}};
    for (const Case& c : cases) {
        app.SetCurrentUnit(c.unit);
        SetParagraph(360, 180, 360, {{1440, 0}, {2160, 2}});
        ASSERT_EQ(c.snap, ruler().GetUnit().snapStep) << c.unit;
        const int count = text->appliedCount;
        const CPoint at(X(2900) + 1, kTabRow);
        const int expected = Snapped(at.x);
        Press(ruler(), at);
        EXPECT_EQ(&ruler(), CWnd::GetCapture()) << c.unit;
        Release(ruler(), at);
        EXPECT_EQ(nullptr, CWnd::GetCapture()) << c.unit;
        ASSERT_EQ(count + 1, text->appliedCount) << c.unit;
        EXPECT_EQ(0x60Eu, text->applied.mask) << c.unit;
        EXPECT_EQ(0, expected % c.snap) << c.unit;
        EXPECT_EQ((std::vector<int>{1440, 2160, expected}), AppliedStops()) << c.unit;
        EXPECT_EQ(0, text->applied.tabKinds[2]) << c.unit;
        EXPECT_EQ(360, text->applied.leftIndent) << c.unit;
        EXPECT_EQ(180, text->applied.firstLineIndent) << c.unit;
        EXPECT_EQ(360, text->applied.rightIndent) << c.unit;
    }
    EXPECT_TRUE(doc->IsModified());

    // With the centre kind chosen the stop is centred; left of the others it sorts first.
    const CPoint button(5, ruler().m_cyTopBorder + 5);
    Press(ruler(), button);
    SetParagraph(360, 180, 360, {{1440, 0}, {2160, 2}});
    const CPoint at(X(900), kTabRow);
    Press(ruler(), at);
    Release(ruler(), at);
    ASSERT_EQ(3, text->applied.tabCount);
    EXPECT_EQ(Snapped(at.x), text->applied.tabStops[0]);
    EXPECT_EQ(1, text->applied.tabKinds[0]);
    EXPECT_EQ(2, text->applied.tabKinds[2]);
}

// The box takes the first line along and stops when either indent reaches its end; the
// triangle moves the left indent alone.
TEST_F(RulerMarkers, TheBoxMovesBothIndentsTheTriangleOnlyTheLeftOne)
{
    struct Case {
        const char* what;
        int firstLine;   // relative to the left indent of 360
        int row;
        int toTwips;
        int left;        // the indents applied
        int first;
    };
    const Case cases[] = {
        {"box, far left", 180, kBoxRow, -2000, 0, 180},
        {"box, hanging indent, far left", -180, kBoxRow, -2000, 180, -180},
        {"box, right", 180, kBoxRow, 1080, 1080, 180},
        {"box, far right", 180, kBoxRow, 9000, kColumn - 360 - 180, 180},
        {"triangle, right", 180, kTriangleRow, 720, 720, 540 - 720},
        {"triangle, far left", 180, kTriangleRow, -2000, 0, 540},
    };
    for (const Case& c : cases) {
        SetParagraph(360, c.firstLine, 360, {});
        Drag(CPoint(X(360), c.row), CPoint(X(c.toTwips), c.row));
        EXPECT_EQ(c.left, text->applied.leftIndent) << c.what;
        EXPECT_EQ(c.first, text->applied.firstLineIndent) << c.what;
        EXPECT_EQ(360, text->applied.rightIndent) << c.what;
    }
}

// The first line may hang left of the left indent down to 0; the right indent stops at the
// further of the two.
TEST_F(RulerMarkers, FirstLineHangsDownToZeroAndTheRightIndentStopsAtTheOthers)
{
    Drag(CPoint(X(540), kFirstLineRow), CPoint(X(-1000), kFirstLineRow));
    EXPECT_EQ(360, text->applied.leftIndent);
    EXPECT_EQ(-360, text->applied.firstLineIndent);

    SetParagraph(360, 180, 360, {});
    Drag(CPoint(X(kColumn - 360), kTriangleRow), CPoint(X(-1000), kTriangleRow));
    EXPECT_EQ(kColumn - 540, text->applied.rightIndent);
    SetParagraph(360, 180, 360, {});
    Drag(CPoint(X(kColumn - 360), kTriangleRow), CPoint(X(kColumn + 2000), kTriangleRow));
    EXPECT_EQ(0, text->applied.rightIndent);
}

// A stop dragged off the strip goes; one dragged onto another becomes one with it.
TEST_F(RulerMarkers, TabStopsDraggedOffTheStripOrOntoEachOther)
{
    Drag(CPoint(X(1440) + 2, kTabRow), CPoint(X(1440) + 2, kTabRow + 30));
    EXPECT_EQ((std::vector<int>{2160}), AppliedStops());

    SetParagraph(360, 180, 360, {{1440, 0}, {2160, 2}});
    Drag(CPoint(X(2160) - 2, kTabRow), CPoint(X(1440) + 1, kTabRow));
    EXPECT_EQ((std::vector<int>{1440}), AppliedStops());

    // Back on the strip before the release, the stop stays.
    SetParagraph(360, 180, 360, {{1440, 0}, {2160, 2}});
    Press(ruler(), CPoint(X(1440) + 2, kTabRow));
    Move(ruler(), CPoint(X(1440) + 2, kTabRow - 40));
    EXPECT_TRUE(ruler().GetTabMarker(0).IsFree());
    Move(ruler(), CPoint(X(3000), kTabRow));
    Release(ruler(), CPoint(X(3000), kTabRow));
    EXPECT_EQ((std::vector<int>{2160, Snapped(X(3000))}), AppliedStops());
}

// With 32 stops a click on empty strip does nothing.
TEST_F(RulerMarkers, AThirtyThirdTabStopIsNotAdded)
{
    std::vector<Stop> stops;
    for (int i = 0; i < 32; ++i)
        stops.push_back({90 * (i + 1), 0});
    SetParagraph(0, 0, 0, stops);
    const int count = text->appliedCount;
    const CPoint empty(X(4000), kTabRow);
    Press(ruler(), empty);
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    EXPECT_EQ(nullptr, ruler().GetDraggedMarker());
    Release(ruler(), empty);
    EXPECT_EQ(count, text->appliedCount);

    // A damaged count reaches no further than the 32 markers.
    text->format.tabCount = 200;
    Idle();
    EXPECT_EQ(32 * 90, ruler().GetTabMarker(31).GetPosition());
}

// While a marker moves the idle updates leave it alone; when the editing ends during the drag
// the release applies nothing.
TEST_F(RulerMarkers, ADragIgnoresIdleUpdatesAndAppliesNothingOnceEditingEnded)
{
    Press(ruler(), CPoint(X(360), kTriangleRow));
    Move(ruler(), CPoint(X(1080), kTriangleRow));
    EXPECT_EQ(1080, ruler().GetLeftIndentMarker().GetPosition());
    Idle();
    EXPECT_EQ(1080, ruler().GetLeftIndentMarker().GetPosition());
    Release(ruler(), CPoint(X(1080), kTriangleRow));
    EXPECT_EQ(1, text->appliedCount);
    EXPECT_EQ(1080, text->applied.leftIndent);

    Press(ruler(), CPoint(X(1080), kTriangleRow));
    Move(ruler(), CPoint(X(1440), kTriangleRow));
    text->editing = FALSE;
    Release(ruler(), CPoint(X(1440), kTriangleRow));
    EXPECT_EQ(1, text->appliedCount);
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    EXPECT_EQ(nullptr, ruler().GetDraggedMarker());
}

// The dragged marker's dotted line runs down the view at its place and leaves nothing behind.
TEST_F(RulerMarkers, TheDragLineFollowsTheMarkerDownTheViewAndGoesAway)
{
    view->UpdateWindow();
    CRect client;
    view->GetClientRect(&client);
    auto column = [&](int x) {
        std::string pixels;
        CClientDC dc(view);
        for (int y = 0; y < client.bottom; ++y)
            pixels += std::to_string(dc.GetPixel(x, y)) + ",";
        return pixels;
    };
    const int at360 = ruler().RulerToViewX(Px(360, perInch()));
    const int at1440 = ruler().RulerToViewX(Px(1440, perInch()));
    const std::string clean360 = column(at360);
    const std::string clean1440 = column(at1440);
    // The view column under a ruler point is where the view shows that document x.
    CPoint doc(1440 + 180 + 360, 0);
    view->DocToClient(doc);
    EXPECT_NEAR(doc.x, at360, 1);

    Press(ruler(), CPoint(X(360), kTriangleRow));
    EXPECT_NE(clean360, column(at360));
    Move(ruler(), CPoint(X(1440), kTriangleRow));
    EXPECT_EQ(clean360, column(at360));
    EXPECT_NE(clean1440, column(at1440));
    Release(ruler(), CPoint(X(1440), kTriangleRow));
    EXPECT_EQ(clean1440, column(at1440));
    EXPECT_EQ(clean360, column(at360));
}

// A press on the vertical ruler while text is edited does nothing.
TEST_F(RulerMarkers, TheVerticalRulerIgnoresPressesWhileTextIsEdited)
{
    CVertRulerBar& vert = frame->m_wndVertRuler;
    const INT_PTR guides = doc->GetCurrentGuideLines()->GetCount();
    Press(vert, CPoint(8, 200));
    EXPECT_FALSE(view->IsGuideDragging());
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    EXPECT_EQ(guides, doc->GetCurrentGuideLines()->GetCount());
}

}  // namespace ruler_marker_tests

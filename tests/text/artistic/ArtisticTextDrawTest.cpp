// Artistic text on the screen and the printer: its contours flattened piece by piece, filled in
// one poly-polygon that keeps the counters of letters open, stroked with its outline, and only
// its hairline contours in Wireframe View.
#include <gtest/gtest.h>

#include <vector>

#include "model/CurrentTool.h"
#include "model/PolygonRecord.h"
#include "platform/gdi/mfc/Brush.h"
#include "tests/fills/DarkPixels.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/artistic/ArtisticGlyphFixture.h"

namespace artistic_text_draw_tests {

namespace {

using artistic_glyph_fixture::ContourSketch;
using artistic_glyph_fixture::FillText;
using artistic_glyph_fixture::MakeGlyph;
using artistic_glyph_fixture::Square;
using fill_test::DarkPixelsIn;
using fill_test::Surface;

// Tests switch the view by writing mode: at 0 the text is filled, at 1 a screen surface gets the
// wireframe drawing.
class WireframeView : public CTestObjectView {
public:
    int GetViewMode() const override { return mode; }
    int mode = 0;
};

// An "o" (a square with a square counter), a blank, a second "o" and the closing return, whose
// glyph holds a contour that must never show.
class ArtisticTextDraw : public ::testing::Test {
protected:
    // With a black fill and no outline, dark pixels come from the fill alone until a test changes
    // these settings. Google Test builds a new fixture for each test, so such changes do not carry
    // over.
    void SetUp() override
    {
        text.m_fill.kind = FillRecord::kSolid;
        text.m_fill.colour = RGB(0, 0, 0);
        text.m_outline.style = OutlineRecord::kDashNone;
        // One glyph per character, in the order of the string. The return's square starts at x
        // 140, right of everything else, so ink there can have no other source.
        FillText(text, "o o\r",
                 {MakeGlyph({10, 60}, 50, {Square(10, 10, 40), Square(20, 20, 20)}), MakeGlyph({60, 60}, 20, {}),
                  MakeGlyph({80, 60}, 50, {Square(80, 10, 40), Square(90, 20, 20)}),
                  MakeGlyph({130, 60}, 0, {Square(140, 10, 40)})});
        text.m_rcBounds = CRect(10, 10, 120, 50);
    }
    int DarkIn(int x0, int x1, int y0, int y1) const { return DarkPixelsIn(surface, x0, x1, y0, y1); }

    CArtisticTextBlock text{CRect(0, 0, 0, 0)};
    WireframeView view;
    Surface surface{200, 80, RGB(255, 255, 255)};
};

}  // namespace

TEST_F(ArtisticTextDraw, QuadraticSplinesSplitAtTheMidpointsOfTheirControls)
{
    // A spline of three controls makes two pieces; the implied point's half is truncated.
    const ContourSketch sketch = {{0, 0}, {{CGlyphCurve::kQSpline, {{0, 100}, {101, 100}, {101, 0}}}}};
    std::unique_ptr<CGlyphOutline> glyph(MakeGlyph({0, 0}, 100, {sketch}));
    std::vector<POINT> pieces;
    CArtisticTextBlock::GetQuadraticPieces({0, 0}, glyph->m_pContours[0].m_pCurves[0], pieces);
    // Each piece is a start, a control and an end, so the implied point appears twice, ending one
    // piece and starting the next. Its x is (0 + 101) / 2, cut from 50.5 to 50.
    const std::vector<POINT> expected = {{0, 0}, {0, 100}, {50, 100}, {50, 100}, {101, 100}, {101, 0}};
    ASSERT_EQ(pieces.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(pieces[i].x == expected[i].x && pieces[i].y == expected[i].y) << i;

    // By length: each piece of about 200 twips in 20-twip steps, closed back at the start.
    std::vector<POINT> points;
    const int count = CArtisticTextBlock::FlattenContourByLength(glyph->m_pContours[0], points, 20);
    EXPECT_EQ(count, static_cast<int>(points.size()));
    EXPECT_EQ(points.front().x, 0);
    EXPECT_EQ(points.back().y, 0);
    EXPECT_EQ(points.back().x, 0);
    // The last point is the closing return to the start, which puts the end of the spline one
    // before it.
    EXPECT_EQ(points[points.size() - 2].x, 101) << "the spline ends on its last control";
    EXPECT_GT(count, 12);
}

TEST_F(ArtisticTextDraw, FixedStepsGiveAsManyPointsAsCounted)
{
    struct Case {
        const char* name;
        ContourSketch contour;
        int steps;
        int expected;
    };
    // A contour gives its start, each point of a straight run, the given number of steps for each
    // quadratic piece, and the start again to close. A spline of n controls has n - 1 pieces, so
    // the last case is 1 + 3 * 3 + 1 + 1 = 12.
    const Case cases[] = {
        {"straight run", Square(0, 0, 10), 5, 1 + 3 + 1},
        {"two controls", {{0, 0}, {{CGlyphCurve::kQSpline, {{5, 10}, {10, 0}}}}}, 4, 1 + 4 + 1},
        {"four controls and a line",
         {{0, 0}, {{CGlyphCurve::kQSpline, {{0, 10}, {10, 10}, {20, 10}, {20, 0}}}, {CGlyphCurve::kLine, {{10, -5}}}}},
         3, 1 + 3 * 3 + 1 + 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CGlyphOutline> glyph(MakeGlyph({0, 0}, 10, {c.contour}));
        const CGlyphContour& contour = glyph->m_pContours[0];
        EXPECT_EQ(CArtisticTextBlock::CountFlatPoints(contour, c.steps), c.expected) << c.name;
        // Writing begins at index 2, which leaves two spare entries behind the contour. For the
        // square, 5 points fill indexes 2 to 6 of 9, the call returns 7, the next free index, and
        // entry 7 must still hold -1. No contour here has an x of -1, so the marker cannot be
        // mistaken for a point.
        std::vector<POINT> points(static_cast<size_t>(c.expected) + 4, POINT{-1, -1});
        EXPECT_EQ(CArtisticTextBlock::FlattenContour(contour, points.data(), 2, c.steps), 2 + c.expected) << c.name;
        EXPECT_EQ(points[2 + c.expected - 1].x, contour.m_ptStart.x) << c.name;
        EXPECT_EQ(points[2 + c.expected].x, -1) << c.name << ": written past its count";
    }
}

TEST_F(ArtisticTextDraw, BlanksAndReturnsGiveNoPolygon)
{
    CPtrArray polylines;
    text.FlattenGlyphs(polylines, 1);
    EXPECT_EQ(polylines.GetSize(), 4) << "two contours for each o";
    for (INT_PTR i = 0; i < polylines.GetSize(); ++i)
        EXPECT_LT(static_cast<PolygonRecord*>(polylines[i])->points[0].x, 130);
    // The array holds bare pointers and does not delete the records itself, so they are released
    // through this call.
    CArtisticTextBlock::FreePolylines(polylines);
    EXPECT_EQ(polylines.GetSize(), 0);
}

TEST_F(ArtisticTextDraw, FillLeavesTheCountersOpenAndNeverInksTheReturn)
{
    text.Draw(surface.dc(), &view);
    EXPECT_GT(DarkIn(12, 18, 12, 48), 150) << "the o's stem";
    EXPECT_EQ(DarkIn(22, 38, 22, 38), 0) << "its counter";
    EXPECT_GT(DarkIn(82, 88, 12, 48), 150);
    EXPECT_EQ(DarkIn(140, 200, 0, 80), 0) << "the return's contour";
}

TEST_F(ArtisticTextDraw, NothingIsDrawnWithoutTextOrWithoutFillAndOutline)
{
    text.m_fill.kind = FillRecord::kNone;
    text.Draw(surface.dc(), &view);
    EXPECT_EQ(DarkIn(0, 200, 0, 80), 0);
    // The fill stays off here. The surface can be reused because the first draw has to leave it
    // blank.
    text.m_outline.style = 0;
    text.m_outline.width = 1;
    text.Draw(surface.dc(), &view);
    EXPECT_GT(DarkIn(10, 51, 10, 51), 100) << "an outline alone is stroked";
    EXPECT_EQ(DarkIn(22, 38, 22, 38), 0);

    // The first surface now carries the outline, so this check needs a blank one. Only the string
    // is emptied, not the glyph list, and still nothing may be drawn.
    Surface empty(200, 80, RGB(255, 255, 255));
    text.m_fill.kind = FillRecord::kSolid;
    text.m_strText.Empty();
    text.Draw(empty.dc(), &view);
    EXPECT_EQ(DarkPixelsIn(empty, 0, 200, 0, 80), 0);
}

TEST_F(ArtisticTextDraw, WireframeViewDrawsHairlinesOnTheScreenAndFillsOnThePrinter)
{
    // Blue sets the fill apart from the black hairline: on the screen the edge pixel at (10, 30)
    // has to be black, on the printer the one at (15, 30), inside the stem, blue.
    text.m_fill.colour = RGB(0, 0, 255);
    view.mode = 1;
    text.Draw(surface.dc(), &view);
    EXPECT_LT(DarkIn(13, 18, 13, 48), 10) << "the stem is not filled";
    EXPECT_GT(DarkIn(10, 11, 10, 51), 30) << "its edge is a black line";
    EXPECT_EQ(surface.Pixel(10, 30), RGB(0, 0, 0));

    Surface printer(200, 80, RGB(255, 255, 255));
    printer.SetPrinting();
    text.Draw(printer.dc(), &view);
    EXPECT_EQ(printer.Pixel(15, 30), RGB(0, 0, 255));
}

TEST_F(ArtisticTextDraw, DragFeedbackDrawsTheBoundsWithTheSelectTool)
{
    // The current tool is set through static calls and outlives the fixture, so it is put back for
    // the tests that follow.
    const int tool = CCurrentTool::Get();
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    view.SetTrackMode(1);
    CGdiObject* pOld = surface.dc()->SelectStockObject(NULL_BRUSH);
    text.Draw(surface.dc(), &view);
    surface.dc()->SelectObject(pOld);
    CCurrentTool::Set(tool);
    EXPECT_GT(DarkIn(10, 120, 10, 11), 100) << "the bounds' top edge";
    EXPECT_EQ(DarkIn(12, 18, 12, 48), 0) << "no fill while dragging";
}

TEST_F(ArtisticTextDraw, OneGlyphIsFilledInFixedStepsWithTheSelectedBrush)
{
    CBrush brush(RGB(0, 0, 0));
    CGdiObject* pOldBrush = surface.dc()->SelectObject(&brush);
    CGdiObject* pOldPen = surface.dc()->SelectStockObject(NULL_PEN);
    // The four glyphs have indexes 0 to 3: 1 is the blank, 3 the return, 4 the first index past
    // the end and 7 one well beyond it.
    for (int i : {1, 3, 4, 7})
        text.DrawGlyphOutline(&view, surface.dc(), i, 4);
    EXPECT_EQ(DarkIn(0, 200, 0, 80), 0) << "a blank, a return and indexes past the end draw nothing";
    text.DrawGlyphOutline(&view, surface.dc(), 2, 4);
    // A GDI object must not be deleted while it is selected, so the brush leaves the DC before it
    // goes out of scope.
    surface.dc()->SelectObject(pOldBrush);
    surface.dc()->SelectObject(pOldPen);
    EXPECT_GT(DarkIn(82, 88, 12, 48), 150);
    EXPECT_EQ(DarkIn(92, 108, 22, 38), 0);
    EXPECT_EQ(DarkIn(0, 70, 0, 80), 0);
}

}  // namespace artistic_text_draw_tests

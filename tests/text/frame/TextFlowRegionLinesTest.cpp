#include <gtest/gtest.h>

#include <cmath>

#include "core/ParaFormat.h"
#include "shapes/DrawAutoShape.h"
#include "shapes/DrawEllipseCurve.h"
#include "tests/text/frame/TextFlowRegionTestSupport.h"

namespace text_flow_region_lines_tests {

using namespace text_flow_region_support;

TEST(TextFlowRegionDropCap, IndentFollowsTheParagraphsIndentsAndList)
{
    const struct {
        LONG left;
        LONG firstLine;
        BOOL list;
        WORD listKind;
        BOOL paragraphStart;
        int indent;
    } cases[] = {
        {100, 0, FALSE, 0, TRUE, 100},
        {100, 0, TRUE, 1, TRUE, 120},    // a bullet needs 120 twips
        {300, 0, TRUE, 1, FALSE, 300},
        {100, 0, TRUE, 2, TRUE, 288},    // a number 288
        {100, -50, FALSE, 0, TRUE, 150},
        {100, -50, FALSE, 0, FALSE, 100},
        {100, 50, FALSE, 0, TRUE, 100},
        {100, 50, FALSE, 0, FALSE, 150},
        {500, -100, TRUE, 1, TRUE, 500},  // room for the bullet left of the indent
        {100, -50, TRUE, 2, TRUE, 338},
        {100, -50, TRUE, 2, FALSE, 100},
        {100, 50, TRUE, 1, TRUE, 170},
    };
    for (const auto& c : cases) {
        ParaFormat para;
        para.leftIndent = c.left;
        para.firstLineIndent = c.firstLine;
        para.listKind = c.listKind;
        CTextLayoutContext context;
        context.paragraph = &para;
        context.hasListMark = c.list;
        context.isParagraphStart = c.paragraphStart;
        EXPECT_EQ(CTextFlowRegion::GetDropCapIndent(&context), c.indent)
            << c.left << " " << c.firstLine << " " << c.list << " " << c.listKind << " " << c.paragraphStart;
    }
    CTextLayoutContext bare;
    EXPECT_EQ(CTextFlowRegion::GetDropCapIndent(&bare), 0);
}

class FlowRegionDropCap : public ::testing::Test {
protected:
    FlowRegionDropCap()
    {
        para.leftIndent = 50;
        context->paragraph = &para;
        context->dropCapActive = 1;
        context->dropCapLinesDone = 0;
        context->dropCapWidth = 300;
        context->dropCapHeight = 500;
    }
    // The frame's left side slants out from x 40 at the top to x 0 at y 400.
    std::unique_ptr<CTextFlowRegion> region =
        BuildRegion({}, {{40, 0}, {2000, 0}, {2000, 2000}, {0, 2000}, {0, 400}});
    ParaFormat para;
    std::unique_ptr<CTextLayoutContext> context = MakeContext();
};

TEST_F(FlowRegionDropCap, TakesItsBoxFromTheOutlinesLeftEdge)
{
    ASSERT_NE(region->flowData, nullptr);
    const CTextFlowData& data = *region->flowData;
    ASSERT_TRUE(region->FindNextLine(context.get(), 100, 240, FALSE));
    // The larger of the left x at the top scan (30) and at the drop capital's bottom (0), plus
    // the indent and the left inset.
    EXPECT_EQ(context->dropCapRect, CRect(180, 100, 480, 600));
    EXPECT_EQ(data.lineLeft[0], 180);
    EXPECT_EQ(data.lineRight[0], 480);
    EXPECT_EQ(data.lineBand[0], 0u);
    EXPECT_EQ(data.bandPieces[0], 1);
    EXPECT_EQ(data.bandTop[0], 100);
    EXPECT_EQ(data.bottomSpanCount, 0);

    // Inserted before a line already placed, it moves that line's entries up.
    context->lineIndex = 1;
    context->dropCapWidth = 100;
    ASSERT_TRUE(region->FindNextLine(context.get(), 700, 240, FALSE));
    context->lineIndex = 1;
    ASSERT_TRUE(region->FindNextLine(context.get(), 700, 240, TRUE));
    ASSERT_EQ(data.lineLeft.GetSize(), 3);
    EXPECT_EQ(data.lineBand[1], 1u);
    EXPECT_EQ(data.lineBand[2], 1u);
    EXPECT_EQ(data.bandTop.GetSize(), 3);
}

TEST_F(FlowRegionDropCap, ReachingPastTheLimitPlacesNothing)
{
    context->dropCapHeight = 5000;
    EXPECT_FALSE(region->FindNextLine(context.get(), 100, 240, FALSE));
    EXPECT_EQ(region->flowData->lineLeft.GetSize(), 0);
    EXPECT_EQ(region->flowData->bandTop.GetSize(), 0);
}

class FlowRegionSplitFrame : public ::testing::Test {
protected:
    // An object over the frame's whole width from 1000 to 1500 leaves it in two parts.
    std::unique_ptr<CTextFlowRegion> region =
        BuildRegion({{Box(-100, 1000, 2100, 1500), 1}}, Box(0, 0, 2000, 3000));
    std::unique_ptr<CTextLayoutContext> context = MakeContext();
};

TEST_F(FlowRegionSplitFrame, RefitMovesALineThatNoLongerFitsBelowTheGap)
{
    ASSERT_NE(region->flowData, nullptr);
    const CTextFlowData& data = *region->flowData;
    context->lineFontHeight = 240;
    ASSERT_TRUE(region->FindNextLine(context.get(), 700, 240, FALSE));
    ASSERT_EQ(data.lineLeft.GetSize(), 1);
    // The line grew to reach 1200, in the gap: it moves down by its height until it fits.
    ASSERT_TRUE(region->StartLine(context.get(), 1200, FALSE));
    EXPECT_EQ(data.topY, 1680);
    EXPECT_EQ(data.bottomY, 1920);
    EXPECT_EQ(data.bandTop[0], 1680);
    EXPECT_EQ(BandPieces(*region, 0), (std::vector<std::pair<LONG, LONG>>{{0, 2000}}));

    // A bottom that still fits keeps the line's top scan; this path always inserts.
    ASSERT_TRUE(region->StartLine(context.get(), 1900, FALSE));
    EXPECT_EQ(data.lineLeft.GetSize(), 2);
}

TEST_F(FlowRegionSplitFrame, SearchesWithoutHeightStillEnd)
{
    ASSERT_NE(region->flowData, nullptr);
    const struct {
        int height;
        int lineFontHeight;
    } cases[] = {{0, 0}, {-240, -240}};
    for (const auto& c : cases) {
        context->lineFontHeight = c.lineFontHeight;
        EXPECT_TRUE(region->FindNextLine(context.get(), 1200, c.height, FALSE)) << c.height;
        EXPECT_GE(region->flowData->topY, 1500) << c.height;
        EXPECT_TRUE(region->StartLine(context.get(), 1200, FALSE)) << c.height;
    }
}

TEST(TextFlowRegionBands, FirstBandFromTheTopScanAlone)
{
    auto region = BuildRegion({{Box(2000, 500, 4000, 1500), 1}}, Box(0, 0, 6000, 2000));
    ASSERT_NE(region->flowData, nullptr);
    CTextFlowData& data = *region->flowData;
    region->SetLineBand(700, 240);
    data.lineY = 700;
    ASSERT_TRUE(region->BuildBands());
    EXPECT_EQ(BandPieces(*region, 0), (std::vector<std::pair<LONG, LONG>>{{0, 2000}, {4000, 6000}}));
    EXPECT_EQ(data.bandPieces[0], 2);
    EXPECT_EQ(data.bandTop[0], 700);
    EXPECT_EQ(data.bandLeft[0], 0);
    EXPECT_EQ(data.bandRight[0], 6000);

    // Below the outline both span lists are forgotten and there is nothing to build from.
    region->SetLineBand(2500, 240);
    EXPECT_EQ(data.topSpanCount, 0);
    EXPECT_FALSE(region->BuildBands());
}

TEST(TextFlowRegionBands, NoStretchWideEnoughLeavesOneEmptyPiece)
{
    // A frame 300 wide with a hole 100 wide: two stretches of 100, no wider than the insets.
    auto region = BuildRegion({{Box(100, 200, 200, 800), 1}}, Box(0, 0, 300, 1000));
    ASSERT_NE(region->flowData, nullptr);
    CTextFlowData& data = *region->flowData;
    ASSERT_TRUE(region->ScanAt(500, FALSE));
    ASSERT_EQ(data.topSpanCount, 4);
    ASSERT_TRUE(region->BuildBands());
    ASSERT_EQ(data.lineLeft.GetSize(), 1);
    EXPECT_EQ(data.lineLeft[0], 0);
    EXPECT_EQ(data.lineRight[0], 0);
    EXPECT_EQ(data.bandPieces[0], 1);
    EXPECT_EQ(data.bandLeft[0], 0);
    EXPECT_EQ(data.bandRight[0], 0);
}

class FlowRegionTables : public ::testing::Test {
protected:
    FlowRegionTables()
    {
        CTextFlowData& data = *region->flowData;
        for (LONG i = 0; i < 5; ++i) {
            data.lineLeft.Add(i);
            data.lineRight.Add(100 + i);
            data.lineBand.Add(static_cast<UINT>(i / 2));
        }
        // The line layout has kept text edges for the first two lines only.
        data.lineTextLeft.Add(10);
        data.lineTextLeft.Add(11);
        data.lineTextRight.Add(90);
        data.lineTextRight.Add(91);
        for (LONG b = 0; b < 3; ++b) {
            data.bandPieces.Add(2);
            data.bandLeft.Add(b);
            data.bandRight.Add(200 + b);
            data.bandTop.Add(300 * b);
        }
    }
    std::unique_ptr<CTextFlowRegion> region = BuildRegion({}, Box(0, 0, 2000, 1000));

    std::vector<INT_PTR> Sizes() const
    {
        const CTextFlowData& d = *region->flowData;
        return {d.lineLeft.GetSize(), d.lineRight.GetSize(), d.lineTextLeft.GetSize(), d.lineTextRight.GetSize(),
                d.lineBand.GetSize(), d.bandPieces.GetSize(), d.bandLeft.GetSize(), d.bandRight.GetSize(),
                d.bandTop.GetSize()};
    }
};

TEST_F(FlowRegionTables, RemovalsKeepToTheEntriesEachTableHolds)
{
    const CTextFlowData& data = *region->flowData;
    region->RemoveLines(1, 3, 0, 0);
    EXPECT_EQ(Sizes(), (std::vector<INT_PTR>{2, 2, 1, 1, 2, 3, 3, 3, 3}));
    EXPECT_EQ(data.lineLeft[1], 4);
    EXPECT_EQ(data.lineTextLeft[0], 10);

    region->RemoveLines(1, 10, 1, 10);
    EXPECT_EQ(Sizes(), (std::vector<INT_PTR>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
    region->RemoveLines(5, 2, -1, 2);   // nothing there
    EXPECT_EQ(Sizes(), (std::vector<INT_PTR>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(FlowRegionTables, RemoveLineBandTakesLinesAndOneBand)
{
    const CTextFlowData& data = *region->flowData;
    region->RemoveLineBand(0, 1, 2);
    EXPECT_EQ(Sizes(), (std::vector<INT_PTR>{3, 3, 0, 0, 3, 2, 2, 2, 2}));
    EXPECT_EQ(data.lineLeft[0], 2);
    EXPECT_EQ(data.bandTop[1], 600);
    region->RemoveLineBand(2, 7, 5);
    EXPECT_EQ(Sizes(), (std::vector<INT_PTR>{2, 2, 0, 0, 2, 2, 2, 2, 2}));
}

TEST_F(FlowRegionTables, TruncateSetsSizesAndZeroLeavesATableAlone)
{
    region->TruncateLines(0, 0);
    EXPECT_EQ(Sizes(), (std::vector<INT_PTR>{5, 5, 2, 2, 5, 3, 3, 3, 3}));
    region->TruncateLines(3, 0);
    EXPECT_EQ(Sizes(), (std::vector<INT_PTR>{3, 3, 3, 3, 3, 3, 3, 3, 3}));
    region->TruncateLines(0, 1);
    EXPECT_EQ(Sizes(), (std::vector<INT_PTR>{3, 3, 3, 3, 3, 1, 1, 1, 1}));
    EXPECT_EQ(region->GetBandWidth(2), 100);
    EXPECT_EQ(region->GetBandWidth(-1), 0);
    EXPECT_EQ(region->GetBandWidth(3), 0);
}

// The left and right x of an ellipse of centre (cx, cy) and half axes a, b at height y.
std::pair<double, double> EllipseAt(double cx, double cy, double a, double b, double y)
{
    const double dy = (y - cy) / b;
    const double half = a * std::sqrt(1.0 - dy * dy);
    return {cx - half, cx + half};
}

TEST(TextFlowRegionShapes, EllipseFrameAroundAStar)
{
    const CRect frameRect(0, 0, 7200, 4800);
    CDrawEllipseCurve ellipse(frameRect);
    ellipse.SetCornersFromBounds();
    CDrawAutoShape star(CRect(2600, 1400, 4600, 3400));
    star.m_kind = CDrawAutoShape::kStar;
    star.ResetCorners();

    auto region = std::make_unique<CTextFlowRegion>(100, 100, 100, 100);
    auto* starOutline = new CWrapOutline;
    ASSERT_TRUE(starOutline->Build(&star, 2, frameRect));   // along its outline, not its box
    const CRect starBounds = starOutline->bounds;
    region->outlines.Add(starOutline);
    auto* own = new CWrapOutline;
    ASSERT_TRUE(own->Build(&ellipse, 2, frameRect));
    region->outlines.Add(own);
    auto context = MakeContext();
    region->Build(context.get());
    ASSERT_EQ(region->isEmpty, 0);
    ASSERT_NE(region->flowData, nullptr);
    const CTextFlowData& data = *region->flowData;
    // The flattened ellipse and star: the ellipse's box, many short edges.
    EXPECT_NEAR(data.bounds.left, 0, 2);
    EXPECT_NEAR(data.bounds.right, 7200, 2);
    EXPECT_NEAR(data.bounds.top, 0, 2);
    EXPECT_NEAR(data.bounds.bottom, 4800, 2);
    EXPECT_GT(data.edgeCount, 40);

    // Flattening cuts the curve's chords inside it, by at most a few twips at this size.
    const double tolerance = 12;
    int line = 0;
    // Above the star: one piece, the ellipse's chord at the band's narrower end.
    context->lineIndex = line;
    ASSERT_TRUE(region->FindNextLine(context.get(), 600, 240, FALSE));
    auto pieces = BandPieces(*region, 0);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0].first, EllipseAt(3600, 2400, 3600, 2400, 600).first, tolerance);
    EXPECT_NEAR(pieces[0].second, EllipseAt(3600, 2400, 3600, 2400, 600).second, tolerance);
    line += static_cast<int>(pieces.size());

    // Through the star's middle: the ellipse's chord less the star, left and right of it.
    context->lineIndex = line;
    ASSERT_TRUE(region->FindNextLine(context.get(), 2300, 240, FALSE));
    pieces = BandPieces(*region, 1);
    ASSERT_EQ(pieces.size(), 2u);
    const auto chord = EllipseAt(3600, 2400, 3600, 2400, 2300);
    EXPECT_NEAR(pieces[0].first, chord.first, tolerance);
    EXPECT_NEAR(pieces[1].second, chord.second, tolerance);
    // The star's own edges, well inside its box at this height.
    EXPECT_GT(pieces[0].second, starBounds.left + 100);
    EXPECT_LT(pieces[0].second, 3600);
    EXPECT_GT(pieces[1].first, 3600);
    EXPECT_LT(pieces[1].first, starBounds.right - 100);
    // The star is symmetric about its upright axis: so are the two pieces' inner ends.
    EXPECT_NEAR(3600 - pieces[0].second, pieces[1].first - 3600, tolerance);
    line += static_cast<int>(pieces.size());

    // Below the ellipse's limit nothing fits.
    context->lineIndex = line;
    EXPECT_FALSE(region->FindNextLine(context.get(), 4600, 240, FALSE));
}

}  // namespace text_flow_region_lines_tests

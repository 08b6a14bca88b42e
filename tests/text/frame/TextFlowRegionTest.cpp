#include <gtest/gtest.h>

#include "tests/text/frame/TextFlowRegionTestSupport.h"

namespace text_flow_region_tests {

using namespace text_flow_region_support;

TEST(TextFlowRegion, KeepsAtLeastTwoTwipsOfTopInset)
{
    const struct {
        int given;
        LONG kept;
    } cases[] = {{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 3}, {150, 150}};
    for (const auto& c : cases) {
        CTextFlowRegion region(10, c.given, 20, 30);
        EXPECT_EQ(region.insetTop, c.kept) << c.given;
        EXPECT_EQ(region.insetLeft, 10);
        EXPECT_EQ(region.insetRight, 20);
        EXPECT_EQ(region.insetBottom, 30);
        EXPECT_EQ(region.isEmpty, 0);
        EXPECT_EQ(region.flowData, nullptr);
    }
}

TEST(TextFlowRegion, CrossingsTruncateTowardZero)
{
    const struct {
        CLineSegment edge;
        int y;
        int x;
    } cases[] = {
        {{{0, 0}, {3, 2}}, 1, 1},        // 1.5
        {{{0, 0}, {-3, 2}}, 1, -1},      // -1.5
        {{{100, 0}, {100, 50}}, 25, 100},
        {{{0, 0}, {1000, 3}}, 1, 333},
        {{{0, 0}, {1000, 3}}, 3, 1000},
        {{{0, 0}, {300, 3}}, 1, 100},    // a whole twip stays whole
        {{{2000, 0}, {2000, 1000}}, 340, 2000},
        {{{7, 4}, {9, 4}}, 4, 7},        // a horizontal edge gives its start
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTextFlowRegion::CrossingAt(c.edge, c.y), c.x) << c.edge.end.x << " at " << c.y;
}

TEST(TextFlowRegion, RectangularFrameGivesOnePiecePerLineFromEdgeToEdge)
{
    auto region = BuildRegion({}, Box(0, 0, 2000, 1000));
    ASSERT_EQ(region->isEmpty, 0);
    ASSERT_NE(region->flowData, nullptr);
    const CTextFlowData& data = *region->flowData;
    EXPECT_EQ(region->outlines.GetSize(), 0);
    EXPECT_EQ(data.edgeCount, 4);
    for (INT_PTR i = 0; i < data.edges.GetSize(); ++i) {
        EXPECT_LE(data.edges[i].start.y, data.edges[i].end.y);
        if (i > 0) {
            EXPECT_LE(data.edges[i - 1].start.y, data.edges[i].start.y);
        }
    }
    EXPECT_EQ(data.bounds, CRect(0, 0, 2000, 1000));
    EXPECT_EQ(data.lineY, 100);
    EXPECT_EQ(data.topY, 100);

    // Lines of 240 twips from the first y down to the limit at 900.
    auto context = MakeContext();
    int y = data.lineY;
    int line = 0;
    for (; line < 10; ++line) {
        context->lineIndex = line;
        region->flowData->lineY = y;   // the composition sets it before each search
        if (!region->FindNextLine(context.get(), y, 240, FALSE))
            break;
        EXPECT_EQ(data.lineLeft[line], 0);
        EXPECT_EQ(data.lineRight[line], 2000);
        EXPECT_EQ(static_cast<int>(data.lineBand[line]), line);
        EXPECT_EQ(data.bandPieces[line], 1);
        EXPECT_EQ(data.bandTop[line], y);
        EXPECT_EQ(region->GetBandWidth(line), 2000);
        y += 240;
    }
    EXPECT_EQ(line, 3);   // 100-340, 340-580, 580-820; 820-1060 passes the limit
    EXPECT_EQ(data.lineLeft.GetSize(), 3);
}

TEST(TextFlowRegion, TooNarrowAFrameHasNoRoom)
{
    // 150 twips wide with 100 twips of inset on either side.
    auto region = BuildRegion({}, Box(0, 0, 150, 1000));
    ASSERT_NE(region->flowData, nullptr);
    EXPECT_FALSE(region->ComputeSpansAt(500, FALSE));
    EXPECT_EQ(region->flowData->topSpanCount, 0);
    EXPECT_EQ(region->flowData->lineY, 100);   // the search found nothing and starts at the top
    EXPECT_FALSE(region->BuildBands());
}

TEST(TextFlowRegion, ObjectCoveringTheFrameLeavesNothingToText)
{
    auto region = BuildRegion({{Box(-500, -500, 2500, 1500), 1}}, Box(0, 0, 2000, 1000));
    EXPECT_EQ(region->isEmpty, 1);
    EXPECT_EQ(region->flowData, nullptr);
    EXPECT_EQ(region->outlines.GetSize(), 0);
    // Nothing may be asked of an empty region, but asking places nothing and breaks nothing.
    auto context = MakeContext();
    EXPECT_FALSE(region->FindNextLine(context.get(), 100, 240, FALSE));
    EXPECT_FALSE(region->SetLineBand(100, 240));
    EXPECT_FALSE(region->BuildBands());
    region->TruncateLines(3, 3);
    region->RemoveLines(0, 2, 0, 2);
    EXPECT_EQ(region->GetBandWidth(0), 0);
}

TEST(TextFlowRegion, NoOutlinesAtAllIsAnEmptyRegion)
{
    CTextFlowRegion region(100, 100, 100, 100);
    auto context = MakeContext();
    region.Build(context.get());
    EXPECT_EQ(region.isEmpty, 1);
    EXPECT_EQ(region.flowData, nullptr);

    // A null entry where the frame's outline belongs is no outline either.
    CTextFlowRegion nulls(100, 100, 100, 100);
    nulls.outlines.Add(MakePolygonOutline(Box(0, 0, 500, 500), 1));
    nulls.outlines.Add(nullptr);
    nulls.Build(context.get());
    EXPECT_EQ(nulls.isEmpty, 1);
    EXPECT_EQ(nulls.outlines.GetSize(), 0);
}

TEST(TextFlowRegion, ClosedOutlineMissingItsLastSideIsClosedForTheScans)
{
    // Three sides of a box, marked closed as every wrap outline is: the left side is implied.
    CTextFlowRegion region(100, 100, 100, 100);
    auto* own = MakePolygonOutline({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}, 2);
    delete static_cast<CBezierSegment*>(own->path.segments[3]);
    own->path.segments.RemoveAt(3);
    region.outlines.Add(own);
    auto context = MakeContext();
    region.Build(context.get());
    ASSERT_NE(region.flowData, nullptr);
    EXPECT_EQ(region.flowData->edgeCount, 4);
    ASSERT_TRUE(region.ScanAt(500, FALSE));
    EXPECT_EQ(region.flowData->topSpans[0].x, 0);
    EXPECT_EQ(region.flowData->topSpans[1].x, 2000);
}

TEST(TextFlowRegion, FreeOutlinesSkipsNullEntries)
{
    CTextFlowRegion region;
    region.outlines.Add(MakePolygonOutline(Box(0, 0, 10, 10), 1));
    region.outlines.Add(nullptr);
    region.outlines.Add(MakePolygonOutline(Box(0, 0, 20, 20), 2));
    region.FreeOutlines();
    EXPECT_EQ(region.outlines.GetSize(), 0);
}

class FlowRegionMiddleObject : public ::testing::Test {
protected:
    // A 6000-twip-wide frame with an object in its middle from y 500 to 1500.
    std::unique_ptr<CTextFlowRegion> region =
        BuildRegion({{Box(2000, 500, 4000, 1500), 1}}, Box(0, 0, 6000, 2000));
    std::unique_ptr<CTextLayoutContext> context = MakeContext();
};

TEST_F(FlowRegionMiddleObject, BandsBesideTheObjectHaveTwoPieces)
{
    ASSERT_NE(region->flowData, nullptr);
    const CTextFlowData& data = *region->flowData;
    // Above the object: one piece over the whole width.
    ASSERT_TRUE(region->FindNextLine(context.get(), 100, 240, FALSE));
    EXPECT_EQ(BandPieces(*region, 0), (std::vector<std::pair<LONG, LONG>>{{0, 6000}}));

    // Wholly beside it: two pieces, each a line of its own, left first.
    context->lineIndex = 1;
    region->flowData->lineY = 700;
    ASSERT_TRUE(region->FindNextLine(context.get(), 700, 240, FALSE));
    EXPECT_EQ(BandPieces(*region, 1), (std::vector<std::pair<LONG, LONG>>{{0, 2000}, {4000, 6000}}));
    EXPECT_EQ(data.bandPieces[1], 2);
    EXPECT_EQ(data.bandLeft[1], 0);
    EXPECT_EQ(data.bandRight[1], 6000);
    EXPECT_EQ(data.bandTop[1], 700);

    // Across the object's top the top scan meets two edges and the bottom scan four: the pieces
    // are where both stretches overlap.
    context->lineIndex = 3;
    ASSERT_TRUE(region->FindNextLine(context.get(), 400, 240, FALSE));
    EXPECT_EQ(BandPieces(*region, 2), (std::vector<std::pair<LONG, LONG>>{{0, 2000}, {4000, 6000}}));
}

TEST(TextFlowRegion, StretchNoWiderThanBothInsetsIsDropped)
{
    // The object leaves 200 twips on the right: exactly the two insets, so no piece there.
    auto region = BuildRegion({{Box(2000, 500, 5800, 1500), 1}}, Box(0, 0, 6000, 2000));
    ASSERT_NE(region->flowData, nullptr);
    auto context = MakeContext();
    ASSERT_TRUE(region->FindNextLine(context.get(), 700, 240, FALSE));
    EXPECT_EQ(BandPieces(*region, 0), (std::vector<std::pair<LONG, LONG>>{{0, 2000}}));
}

TEST(TextFlowRegion, VertexCountsOnceAndHorizontalEdgesOnlyInProbes)
{
    // A diamond: scans through its side vertices meet two edges there, not four.
    auto diamond = BuildRegion({}, {{1000, 0}, {2000, 1000}, {1000, 2000}, {0, 1000}}, 10);
    ASSERT_NE(diamond->flowData, nullptr);
    ASSERT_TRUE(diamond->ScanAt(1000, FALSE));
    EXPECT_EQ(diamond->flowData->topSpanCount, 2);
    EXPECT_EQ(diamond->flowData->topSpans[0], CPoint(0, 1000));
    EXPECT_EQ(diamond->flowData->topSpans[1], CPoint(2000, 1000));

    // A step: along its horizontal edge at y 1000 the scan sees the two sides only, a probe
    // also both ends of the step.
    auto step = BuildRegion({}, {{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}}, 10);
    ASSERT_NE(step->flowData, nullptr);
    ASSERT_TRUE(step->ScanAt(1000, FALSE));
    ASSERT_EQ(step->flowData->topSpanCount, 2);
    EXPECT_EQ(step->flowData->topSpans[0].x, 0);
    EXPECT_EQ(step->flowData->topSpans[1].x, 2000);
    CArray<CPoint, CPoint> probe;
    step->flowData->topScanFirstEdge = 0;
    ASSERT_EQ(step->ProbeAt(1000, probe), 4);
    EXPECT_EQ(probe[0].x, 0);
    EXPECT_EQ(probe[1].x, 1000);
    EXPECT_EQ(probe[2].x, 2000);
    EXPECT_EQ(probe[3].x, 2000);
}

TEST(TextFlowRegion, FailedScanKeepsTheSpanListItHad)
{
    auto region = BuildRegion({}, Box(0, 0, 2000, 1000));
    ASSERT_TRUE(region->ScanAt(500, TRUE));
    EXPECT_EQ(region->flowData->bottomY, 500);
    EXPECT_FALSE(region->ScanAt(1500, TRUE));   // below the outline
    EXPECT_EQ(region->flowData->bottomSpanCount, 2);
    EXPECT_EQ(region->flowData->bottomY, 500);
    EXPECT_FALSE(region->ComputeSpansAt(950, FALSE));   // past the limit at 900
}

TEST(TextFlowRegion, MatchedPiecesNarrowAtEveryVertexInsideTheBand)
{
    // The right side pokes in to x 1500 at y 600, between the band's scans at 400 and 800.
    const std::vector<POINT> poke = {{0, 0},    {2000, 0},    {2000, 500}, {1500, 600},
                                     {2000, 700}, {2000, 2000}, {0, 2000}};
    // The left side's long first edge ends at y 700 inside the band; the right side's dent at
    // y 550 comes from an edge met after it in the table. Both narrow the piece.
    const std::vector<POINT> twoSides = {{0, 0},     {2000, 0}, {2000, 500}, {1600, 550},
                                         {2000, 600}, {2000, 2000}, {0, 2000}, {300, 700}};
    const struct {
        const std::vector<POINT>* outline;
        BOOL insert;
        std::pair<LONG, LONG> piece;
    } cases[] = {
        {&poke, FALSE, {0, 1500}},
        {&poke, TRUE, {0, 2000}},   // inserting takes the overlap of the two scans alone
        {&twoSides, FALSE, {300, 1600}},
    };
    for (const auto& c : cases) {
        auto region = BuildRegion({}, *c.outline, 10);
        ASSERT_NE(region->flowData, nullptr);
        auto context = MakeContext();
        ASSERT_TRUE(region->FindNextLine(context.get(), 400, 400, c.insert));
        EXPECT_EQ(BandPieces(*region, 0), (std::vector<std::pair<LONG, LONG>>{c.piece})) << c.piece.second;
    }
}

class FlowRegionJumpObject : public ::testing::Test {
protected:
    // A tall frame with a jump object over its whole width from y 1000 to 2000.
    std::unique_ptr<CTextFlowRegion> region =
        BuildRegion({{Box(500, 1000, 1500, 2000), CTextFlowRegion::kJumpWrapMode}}, Box(0, 0, 2000, 5000));
    std::unique_ptr<CTextLayoutContext> context = MakeContext();
};

TEST_F(FlowRegionJumpObject, LineTopInsideTheObjectStartsBelowIt)
{
    ASSERT_NE(region->flowData, nullptr);
    const CTextFlowData& data = *region->flowData;
    EXPECT_EQ(data.jumpCount, 1);
    ASSERT_TRUE(region->ComputeSpansAt(1500, FALSE));
    EXPECT_EQ(data.topY, 2100);   // the object's bottom plus the top inset
    EXPECT_EQ(data.lineY, 2100);
    // The object's own edges are no part of the outline: the piece runs from edge to edge.
    ASSERT_TRUE(region->FindNextLine(context.get(), 2100, 240, FALSE));
    EXPECT_EQ(BandPieces(*region, 0), (std::vector<std::pair<LONG, LONG>>{{0, 2000}}));
}

TEST_F(FlowRegionJumpObject, LineBottomInsideTheObjectMovesDownByItsHeight)
{
    ASSERT_NE(region->flowData, nullptr);
    const CTextFlowData& data = *region->flowData;
    // 800-1040 reaches into the object: steps of 240 from 1040 pass its bottom at 2000.
    ASSERT_TRUE(region->FindNextLine(context.get(), 800, 240, FALSE));
    EXPECT_EQ(data.topY, 2000);
    EXPECT_EQ(data.lineY, 2000);
    EXPECT_EQ(data.bottomY, 2240);
    EXPECT_EQ(data.bandTop[0], 2000);
}

TEST(TextFlowRegion, JumpObjectsThatOverlapOrTouchActAsOne)
{
    const struct {
        int secondTop;
        int bands;
    } cases[] = {{1500, 1}, {2000, 1}, {2001, 2}};
    for (const auto& c : cases) {
        auto region = BuildRegion({{Box(0, c.secondTop, 500, 2600), CTextFlowRegion::kJumpWrapMode},
                                   {Box(0, 1000, 500, 2000), CTextFlowRegion::kJumpWrapMode}},
                                  Box(0, 0, 2000, 5000));
        ASSERT_NE(region->flowData, nullptr);
        const CTextFlowData& data = *region->flowData;
        ASSERT_EQ(data.jumpCount, c.bands) << c.secondTop;
        ASSERT_EQ(data.jumps.GetSize(), c.bands);
        EXPECT_EQ(data.jumps[0].top, 1000);
        EXPECT_EQ(data.jumps[c.bands - 1].bottom, 2600);
        // Only a merged band holds y 2000; a line starting in the first object lands below
        // both, also when the jump past the first lands inside the second.
        EXPECT_EQ(region->IsInJump(2000), c.bands == 1) << c.secondTop;
        ASSERT_TRUE(region->ComputeSpansAt(1900, FALSE));
        EXPECT_EQ(data.topY, 2700) << c.secondTop;
    }
}

TEST(TextFlowRegion, JumpObjectReachingPastTheLimitLeavesNoRoom)
{
    auto region = BuildRegion({{Box(0, 1000, 500, 6000), CTextFlowRegion::kJumpWrapMode}}, Box(0, 0, 2000, 5000));
    ASSERT_NE(region->flowData, nullptr);
    EXPECT_FALSE(region->ComputeSpansAt(1500, FALSE));
    auto context = MakeContext();
    EXPECT_FALSE(region->FindNextLine(context.get(), 900, 240, FALSE));
}

}  // namespace text_flow_region_tests

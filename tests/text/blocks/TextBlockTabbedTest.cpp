// Tabs on both paths: on a plain line a tab moves to the next multiple of the block's tab
// spacing; in a paragraph with tab stops each tab segment stands at its stop by the stop's type,
// and the line is laid out flush left without touching the paragraph's own alignment.
#include "tests/text/blocks/TextBlockLayoutSupport.h"

#include "model/TextLayoutContext.h"
#include "text/frame/ComposedLine.h"

namespace text_block_tabbed_tests {

namespace {

using text_block_layout_support::BlockLayoutFixture;
using text_block_layout_support::BlockPara;
using text_block_layout_support::BlockPass;

class BlockTabs : public BlockLayoutFixture {
protected:
    // Tab stops (position, type) on paragraph record 0.
    void SetStops(std::initializer_list<std::pair<LONG, WORD>> stops)
    {
        ParaFormat& para = BlockPara(block, 0);
        para.tabCount = 0;
        for (const auto& stop : stops) {
            para.tabStops[para.tabCount] = stop.first;
            para.tabKinds[para.tabCount] = stop.second;
            ++para.tabCount;
        }
    }
    // The position of the first character of the piece of text that follows the n-th tab.
    int AfterTab(int nTab) const
    {
        const CString& text = block.m_strText;
        int seen = 0;
        for (int i = 0; i < text.GetLength(); ++i) {
            if (text[i] == '\t' && ++seen == nTab)
                return i + 1;
        }
        return -1;
    }
};

}  // namespace

TEST_F(BlockTabs, APlainTabMovesToTheNextMultipleOfTheTabSpacing)
{
    Fill("a\tb\t\tc\r", {7}, {1});
    Compose();
    ASSERT_EQ(Lines(), 1);
    EXPECT_EQ(block.m_layout.tabbedLine[0], 0u);
    EXPECT_EQ(CharX(AfterTab(1)), kLeft + 720);
    // A tab at exactly 720 past the line's start goes on to 1440, and the next one to 2160.
    EXPECT_EQ(CharX(AfterTab(3)), kLeft + 2160);
}

TEST_F(BlockTabs, TabSegmentsStandAtTheirStopsByType)
{
    Fill("a\tbb\tcc\tdd\r", {11}, {1});
    SetStops({{2000, 0}, {3500, 1}, {5000, 2}});
    Compose();
    ASSERT_EQ(Lines(), 1);
    EXPECT_EQ(block.m_layout.tabbedLine[0], 1u);
    EXPECT_EQ(CharX(AfterTab(1)), kLeft + 2000);
    EXPECT_EQ(CharX(AfterTab(2)), kLeft + 3500 - Width("cc") / 2);
    EXPECT_EQ(CharX(AfterTab(3)), kLeft + 5000 - Width("dd"));
    EXPECT_EQ(block.m_layout.spaceCount[0], 0u);
}

TEST_F(BlockTabs, PastTheLastStopATabFallsBackToTheTabSpacing)
{
    Fill("a\tbbbbbbbbbbbb\tc\r", {17}, {1});
    SetStops({{1000, 0}});
    Compose();
    const LONG textEnd = 1000 + Width("bbbbbbbbbbbb");
    const LONG expected = (textEnd / 720 + 1) * 720;
    EXPECT_EQ(CharX(AfterTab(2)), kLeft + expected);
}

TEST_F(BlockTabs, TextThatWouldReachBackOverTheTextBeforeItsTabStartsWhereThatEnded)
{
    for (const WORD type : {1, 2}) {
        Fill("aaaaaaaa\tbbbbbbbb\r", {18}, {1});
        const LONG before = Width("aaaaaaaa");
        SetStops({{before + 10, type}});
        Compose();
        EXPECT_EQ(CharX(AfterTab(1)), kLeft + before) << type;
    }
}

TEST_F(BlockTabs, TabbedLinesAreFlushLeftAndTheParagraphKeepsItsAlignment)
{
    for (const WORD alignment : {2, 4, 8, 16}) {
        Fill("a\tb\r", {4}, {1});
        BlockPara(block, 0).alignment = alignment;
        SetStops({{2000, 0}});
        Compose();
        EXPECT_EQ(LineX(0), kLeft) << alignment;
        EXPECT_EQ(BlockPara(block, 0).alignment, alignment);

        // Without its tab the paragraph is laid out as the user aligned it.
        Fill("ab\r", {3}, {1});
        BlockPara(block, 0).alignment = alignment;
        SetStops({{2000, 0}});
        Compose();
        EXPECT_EQ(block.m_layout.tabbedLine[0], 0u);
        if (alignment == 4) {
            EXPECT_EQ(LineX(0), kLeft + kWidth - Width("ab"));
        }
    }
}

TEST_F(BlockTabs, AnIndentedTabbedParagraphUsesTheWholeWidthToTheRightIndent)
{
    Fill("a\tb c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f\r", {64}, {1});
    BlockPara(block, 0).leftIndent = 2500;
    SetStops({{3000, 0}});
    Compose();
    ASSERT_GT(Lines(), 1);
    EXPECT_EQ(block.m_layout.tabbedLine[0], 1u);
    EXPECT_EQ(LineX(0), kLeft + 2500);
    const std::string text = LineText(0);
    const int nLast = Start(0) + static_cast<int>(text.find_last_not_of(" \r"));
    const LONG lineEnd = CharX(nLast) + Width(std::string(1, block.m_strText[nLast]));
    // The line ends near the block's right edge, not the indent's width short of it.
    EXPECT_GT(lineEnd, kLeft + kWidth - 2 * Width("m "));
    EXPECT_LE(lineEnd, kLeft + kWidth);
}

TEST_F(BlockTabs, ATabSpacingOfZeroLeavesTabsWhereTheyStand)
{
    for (const BOOL bStops : {FALSE, TRUE}) {
        Fill("a\tb\t\tc d\r", {9}, {1});
        block.m_nTabWidth = 0;
        if (bStops)
            SetStops({{100, 0}});
        Compose();
        ASSERT_EQ(Lines(), 1) << bStops;
        EXPECT_EQ(Count(0), 9);
        EXPECT_GE(CharX(AfterTab(1)), kLeft + Width("a")) << bStops;
    }
}

TEST_F(BlockTabs, ATextWithoutItsFinalParagraphEndStillEnds)
{
    for (const BOOL bStops : {FALSE, TRUE}) {
        Fill("a\tb c", {6}, {1});
        if (bStops)
            SetStops({{1000, 0}});
        Compose();
        ASSERT_EQ(Lines(), 1) << bStops;
        EXPECT_EQ(block.m_layout.tabbedLine[0], bStops ? 1u : 0u);
        // Every character, and not the terminating zero after them.
        EXPECT_EQ(Count(0), 5) << bStops;
    }
}

TEST_F(BlockTabs, AStoredTabbedLineMeasuredAgainRebuildsItsSegments)
{
    Fill("a\tbb\tcc\r", {8}, {1});
    SetStops({{2000, 0}, {4000, 2}});
    Compose();
    BlockPass stored;
    block.BeginCompose(stored.dc, &stored.run, 0);
    block.BeginLineEx(&view, stored.dc, &stored.run, &stored.line);
    const CComposedLine& line = stored.line;
    ASSERT_EQ(line.tabSegmentStartX.GetSize(), 3);
    EXPECT_EQ(static_cast<LONG>(line.tabSegmentStartX[1]), 2000);
    EXPECT_EQ(static_cast<LONG>(line.tabSegmentStartX[2]), 4000 - Width("cc"));
    EXPECT_EQ(line.tokenCount, 6);   // a, tab, bb, tab, cc, paragraph end
    // As after BeginLine: the run on the line's last character, the pointer after the line.
    EXPECT_EQ(stored.run.charPos, 7);
    EXPECT_EQ(*stored.run.cursor, '\0');

    BlockPass caret;
    block.BeginCompose(caret.dc, &caret.run, 0);
    block.MeasureTabbedLine(&view, caret.dc, &caret.run, &caret.line);
    EXPECT_EQ(caret.line.tabSegmentStartX.GetSize(), 3);
    EXPECT_EQ(caret.line.tokenEndX, line.tokenEndX);
}

}  // namespace text_block_tabbed_tests

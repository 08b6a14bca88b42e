// Finishing and replaying lines: alignment, justification data, the cut back to a break point,
// tabbed lines and the inserting twins, on lines composed on a measuring DC or set by hand.
#include "tests/text/compose/LineEngineTestSupport.h"

namespace line_engine_finish_tests {

namespace {

class LineFinisher : public LineEngineFixture {
protected:
    // A line that did not overflow, finished by hand: its used width is given, the cursor stands
    // on the paragraph's last word (or its end with bOnParagraphEnd).
    void FinishFittingLine(LONG usedWidth, WORD alignment, BOOL bOnParagraphEnd)
    {
        Begin("aaaa bbbb\r", {10}, {1});
        ParagraphOf(story, 0).alignment = alignment;
        frame.LayoutLineStart(&context, &line);
        context.cursor = context.textStart + (bOnParagraphEnd ? 9 : 8);
        context.charPos = bOnParagraphEnd ? 9 : 8;
        line.usedWidth = usedWidth;
        line.tokenEndX = usedWidth;
        frame.SaveBreakPoint(&context, &line, &brk);
        frame.FinishLine(dc, &context, &line, &brk);
    }
};

}  // namespace

TEST_F(LineFinisher, TheParagraphsAlignmentPlacesTheLineInItsSpan)
{
    struct Case {
        WORD alignment;
        BOOL onParagraphEnd;
        int x;
        LONG justified;
    };
    // The span is 0 to 10000; the line is 3001 wide.
    const Case cases[] = {
        {1, FALSE, 0, 0},    {2, FALSE, 3499, 0}, {4, FALSE, 6999, 0}, {8, FALSE, 0, 1},
        {8, TRUE, 0, 0},     {16, TRUE, 0, 1},    {3, FALSE, 0, 0},
    };
    for (const Case& c : cases) {
        FinishFittingLine(3001, c.alignment, c.onParagraphEnd);
        EXPECT_EQ(frame.layout.lineX[0], c.x) << c.alignment;
        EXPECT_EQ(line.justified, c.justified) << c.alignment << " " << c.onParagraphEnd;
        EXPECT_EQ(line.finalWidth, 3001);
    }
}

TEST_F(LineFinisher, AJustifiedLineStretchesTheSpacesBeforeItsLastWord)
{
    Begin("aa bb cc dd ee ff gg hh\r", {24}, {1});
    ParagraphOf(story, 0).alignment = 8;
    frame.m_rcBounds.right = Extent("aa bb cc d");
    ComposeLine();
    ASSERT_EQ(frame.layout.lineCharCount[0], 9u);   // "aa bb cc "
    EXPECT_EQ(line.justified, 1);
    // Tokens: aa, ' ', bb, ' ', cc, ' '; the trailing space is not stretched.
    EXPECT_EQ(frame.layout.spaceCount[0], 2u);
    EXPECT_EQ(frame.layout.firstJustifiedToken[0], 0u);
    EXPECT_EQ(frame.layout.lastJustifiedToken[0], 4u);
    const LONG natural = Extent("aa") + Extent("bb") + Extent("cc") + 2 * context.spaceWidth;
    EXPECT_EQ(line.finalWidth, natural);
    EXPECT_EQ(static_cast<LONG>(frame.layout.extraWidth[0]), frame.m_rcBounds.right - natural);
    EXPECT_EQ(static_cast<LONG>(frame.layout.justifyWidth[0]), frame.m_rcBounds.right);
}

TEST_F(LineFinisher, OnlyJustifyAllStretchesAParagraphsLastLine)
{
    for (WORD alignment : {WORD(8), WORD(16)}) {
        Begin("aa bb\r", {6}, {1});
        ParagraphOf(story, 0).alignment = alignment;
        ComposeLine();
        EXPECT_EQ(line.justified, alignment == 16 ? 1 : 0) << alignment;
        EXPECT_EQ(frame.layout.spaceCount[0], alignment == 16 ? 1u : 0u) << alignment;
    }
}

TEST_F(LineFinisher, ALastWordAfterATabOrNoSpaceStretchesNothing)
{
    struct Case {
        std::initializer_list<UINT> tokens;
        LONG justified;
        UINT spaces;
    };
    const UINT W = 10, T = 11, S = 12;
    const Case cases[] = {
        {{W, S, W, T, W}, 0, 0},   // the last word follows a tab
        {{W, T, W, S, W}, 1, 1},   // a space between the tab and the last word
        {{W}, 1, 0},               // no space: the natural width
    };
    for (const Case& c : cases) {
        FinishFittingLine(3001, 16, TRUE);
        line.tokenClasses.RemoveAll();
        line.tokenLengths.RemoveAll();
        for (UINT kind : c.tokens) {
            line.tokenClasses.Add(kind);
            line.tokenLengths.Add(1);
        }
        line.tokenCount = static_cast<LONG>(c.tokens.size());
        line.usedWidth = 3001;
        line.tokenEndX = 3001;
        context.lineIndex = 0;
        frame.FinishLine(dc, &context, &line, &brk);
        EXPECT_EQ(line.justified, c.justified) << c.tokens.size();
        EXPECT_EQ(frame.layout.spaceCount[0], c.spaces);
        EXPECT_EQ(static_cast<LONG>(frame.layout.justifyWidth[0]), c.spaces > 0 ? 10000 : 3001);
    }
}

TEST_F(LineFinisher, ACutBackIntoAnEarlierRunSelectsThatRunsFontAgain)
{
    // "aaa b" in a small run, the rest of the long word in a run twice as high; the word does
    // not fit, and the break before it lies in the small run.
    Begin("aaa bbbbbbbbbbbbbbbb\r", {5, 16}, {1});
    RunOf(story, 1).size = -480;
    Restart();
    const TEXTMETRIC small = MetricsOf(RunOf(story, 0));
    frame.m_rcBounds.right = Extent("aaa b") + Extent(RunOf(story, 1), "bbb");
    ComposeLine();
    EXPECT_EQ(frame.layout.lineCharCount[0], 4u);
    EXPECT_EQ(context.runIndex, 0);
    EXPECT_EQ(context.selectedRun, 0);
    EXPECT_EQ(context.metrics.tmHeight, small.tmHeight);
    // The line keeps the metrics it had before the high run began.
    EXPECT_EQ(static_cast<LONG>(frame.layout.lineAscent[0]), small.tmAscent);
    EXPECT_EQ(line.runSegment, 0);
    EXPECT_EQ(line.tokenCount, 2);
    CloseLine();
    // The next line starts with the high run again.
    ComposeLine();
    EXPECT_EQ(frame.GetLineStart(1), 4);
    EXPECT_EQ(context.metrics.tmHeight, MetricsOf(RunOf(story, 1)).tmHeight);
}

// A frame too narrow for a blank: a line whose first token already overflows keeps it instead
// of cutting back to before it, so every line takes text and the composer reaches the end.
TEST_F(LineFinisher, ALineWhoseFirstTokenOverflowsStillTakesIt)
{
    const char* const text = "One frame  of text\r";
    Begin(text, {19}, {1});
    const LONG widths[] = {0, 1, Extent("O") - 1};
    for (const LONG width : widths) {
        Begin(text, {19}, {1});
        RunOf(story, 0).leading = 0;
        Restart();
        frame.m_rcBounds.right = width;
        ComposeAll();
        UINT chars = 0;
        for (int i = 0; i < frame.layout.GetLineCount(); ++i) {
            EXPECT_GT(frame.layout.lineCharCount[i], 0u) << width << " line " << i;
            chars += frame.layout.lineCharCount[i];
        }
        EXPECT_EQ(chars, 19u) << width;
    }
}

TEST_F(LineFinisher, ATabbedLineIsFlushLeftAndLeavesTheParagraphsAlignment)
{
    Begin("a\tb\r", {4}, {1});
    ParaFormat& para = ParagraphOf(story, 0);
    para.alignment = 2;
    para.leftIndent = 300;
    para.tabCount = 1;
    para.tabStops[0] = 2000;
    Restart();
    ComposeTabbedLine();
    EXPECT_EQ(para.alignment, 2);
    EXPECT_EQ(frame.layout.lineX[0], 300);
    EXPECT_EQ(frame.layout.tabbedLine[0], 1u);
    EXPECT_EQ(line.justified, 0);
    EXPECT_EQ(frame.layout.lineCharCount[0], 4u);
    // "b" stands at the stop; the justification width counts from segment 0's start.
    EXPECT_EQ(static_cast<LONG>(frame.layout.justifyWidth[0]), line.endTokenX - 300);
    EXPECT_EQ(line.tabSegmentStartX[1], 2000u);
}

TEST_F(LineFinisher, TheInsertingTwinMovesTheLaterLinesUp)
{
    Begin("aa\r", {3}, {1});
    frame.layout.SetLineCount(3);
    for (int i = 0; i < 3; ++i)
        frame.layout.lineCharCount[i] = static_cast<UINT>(10 + i);
    frame.LayoutLineStart(&context, &line);
    frame.SaveBreakPoint(&context, &line, &brk);
    frame.ComposeToken(&view, dc, &context, &line);
    context.lineIndex = 1;
    frame.FinishInsertedLine(dc, &context, &line, &brk);
    ASSERT_EQ(frame.layout.GetLineCount(), 4);
    EXPECT_EQ(frame.layout.lineCharCount[0], 10u);
    EXPECT_EQ(frame.layout.lineCharCount[1], 3u);
    EXPECT_EQ(frame.layout.lineCharCount[2], 11u);
    EXPECT_EQ(frame.layout.lineCharCount[3], 12u);
    // From the frame's second line on, the advance counts the spacing; plain lines sit below
    // the running y.
    EXPECT_EQ(frame.layout.lineBottom[1], line.runningY + static_cast<int>(frame.layout.lineHeight[1]));
}

TEST_F(LineFinisher, ReplayRebuildsTheRunSegmentsAndTokensOfAStoredLine)
{
    Begin("ab cd ef\r", {4, 5}, {1});
    ComposeLine();
    CUIntArray classes, lengths, runs, chars;
    classes.Copy(line.tokenClasses);
    lengths.Copy(line.tokenLengths);
    runs.Copy(line.runSegmentRuns);
    chars.Copy(line.runSegmentChars);

    Restart();
    ComposeLine();
    line.ClearRunSegments();
    context.lineIndex = 0;
    frame.ReplayLineAt(&context, &line);
    ASSERT_EQ(line.tokenCount, static_cast<LONG>(classes.GetSize()));
    for (INT_PTR i = 0; i < classes.GetSize(); ++i) {
        EXPECT_EQ(line.tokenClasses[i], classes[i]) << i;
        EXPECT_EQ(line.tokenLengths[i], lengths[i]) << i;
    }
    ASSERT_EQ(line.runSegmentRuns.GetSize(), runs.GetSize());
    for (INT_PTR i = 0; i < runs.GetSize(); ++i) {
        EXPECT_EQ(line.runSegmentRuns[i], runs[i]) << i;
        EXPECT_EQ(line.runSegmentChars[i], chars[i]) << i;
    }
    EXPECT_EQ(line.firstRunStart, 0);
}

TEST_F(LineFinisher, ReplayingALineOfNoCharactersLeavesTheComposedLineAlone)
{
    Begin("ab\r", {3}, {1});
    ComposeLine();
    frame.layout.lineCharCount[0] = 0;
    const LONG tokens = line.tokenCount;
    const char* cursor = context.cursor;
    frame.ReplayLine(&context, &line);
    frame.ReplayLineAt(&context, &line);
    EXPECT_EQ(line.tokenCount, tokens);
    EXPECT_EQ(context.cursor, cursor);
}

TEST_F(LineFinisher, ReplayingATabbedLineFromItsStartPlacesItsSegmentsAgain)
{
    Begin("a\tbb\tc\r", {7}, {1});
    ParaFormat& para = ParagraphOf(story, 0);
    para.tabCount = 2;
    para.tabStops[0] = 3000;
    para.tabKinds[0] = 2;
    para.tabStops[1] = 5000;
    Restart();
    ComposeTabbedLine();
    CUIntArray starts;
    starts.Copy(line.tabSegmentStartX);
    const LONG tokens = line.tokenCount;

    Restart();
    frame.layout.SetLineCount(1);
    frame.layout.lineCharCount[0] = 7;
    frame.ReplayTabbedLineAt(&view, dc, &context, &line);
    EXPECT_EQ(line.tokenCount, tokens);
    ASSERT_EQ(line.tabSegmentStartX.GetSize(), starts.GetSize());
    for (INT_PTR i = 0; i < starts.GetSize(); ++i)
        EXPECT_EQ(line.tabSegmentStartX[i], starts[i]) << i;
}

}  // namespace line_engine_finish_tests

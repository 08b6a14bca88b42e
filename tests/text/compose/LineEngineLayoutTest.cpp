// Line bounds and indents, tab stops and the placing of tab segments, and the per-line arrays
// kept between lines.
#include "tests/text/compose/LineEngineTestSupport.h"

namespace line_engine_layout_tests {

namespace {

class LineLayout : public LineEngineFixture {
protected:
    void StartWith(LONG left, LONG first, LONG right, WORD listKind, BOOL bFirstLine)
    {
        ParaFormat& para = ParagraphOf(story, 0);
        para.leftIndent = left;
        para.firstLineIndent = first;
        para.rightIndent = right;
        para.listKind = listKind;
        context.hasListMark = listKind != 0;
        context.isParagraphStart = bFirstLine;
        frame.LayoutLineStart(&context, &line);
    }
};

}  // namespace

TEST_F(LineLayout, IndentsAndListMarksFixWhereALineStarts)
{
    struct Case {
        LONG left, first, right;
        WORD list;
        LONG firstLine, otherLines;
    };
    const Case cases[] = {
        {720, -360, 0, 0, 360, 720},   // a hanging first line
        {720, -360, 0, 1, 720, 720},   // the same with a bullet hanging at 360
        {0, 0, 0, 1, 120, 0},          // a bullet's room
        {0, 0, 0, 2, 288, 0},          // a number's room
        {100, 50, 0, 1, 150, 100},     // a positive first-line indent beyond the room
        {400, -50, 0, 2, 638, 400},    // a short hang inside the number's room
    };
    Begin("ab\r", {3}, {1});
    for (const Case& c : cases) {
        StartWith(c.left, c.first, c.right, c.list, TRUE);
        EXPECT_EQ(line.startIndent, c.firstLine) << c.left << " " << c.first << " " << c.list;
        EXPECT_EQ(line.availableWidth, kFrameWidth - c.right - c.firstLine);
        StartWith(c.left, c.first, c.right, c.list, FALSE);
        EXPECT_EQ(line.startIndent, c.otherLines) << c.left << " " << c.first << " " << c.list;
        // Segment 0 of a tabbed line starts at the indent.
        EXPECT_EQ(line.tabSegmentStartX[0], static_cast<UINT>(c.otherLines));
    }
}

TEST_F(LineLayout, IndentsWiderThanTheTextAreaLeaveNoRoomButNeverLess)
{
    Begin("ab\r", {3}, {1});
    StartWith(6000, 0, 6000, 0, TRUE);
    EXPECT_EQ(line.availableWidth, 0);
    StartWith(12000, 0, 0, 1, FALSE);
    EXPECT_EQ(line.availableWidth, 0);
}

TEST_F(LineLayout, TheLinesBesideADropCapitalStartAfterIt)
{
    Begin("ab\r", {3}, {1});
    context.dropCapActive = 1;
    context.dropCapLines = 3;
    context.dropCapWidth = 900;
    for (LONG done : {1, 2, 3, 4}) {
        context.dropCapLinesDone = done;
        StartWith(200, 0, 0, 0, FALSE);
        const LONG expected = done <= 3 ? 1100 : 200;
        EXPECT_EQ(line.startIndent, expected) << done;
        EXPECT_EQ(line.availableWidth, kFrameWidth - expected) << done;
    }
}

TEST(WrappedLineSpan, TheFreeSpanOverlapsTheIndentedBand)
{
    struct Case {
        LONG left, right, reference, limit;
        LONG start, end;
    };
    const Case cases[] = {
        {1000, 5000, 500, 8000, 1000, 5000},    // the band is wider on both sides
        {1000, 9000, 500, 8000, 1000, 8000},    // the band ends first
        {1000, 5000, 2000, 8000, 2000, 5000},   // the indent starts inside the span
        {1000, 1500, 2000, 8000, 1500, 1500},   // the span lies wholly left of the band
        {1000, 5000, 500, 800, 1000, 1000},     // the band ends before the span begins
        {1000, 5000, 1200, 900, 5000, 5000},    // an indented band that ends before the span
    };
    for (const Case& c : cases) {
        LONG start = -1, end = -1;
        CTextFrame::FitSpanToBand(c.left, c.right, c.reference, c.limit, &start, &end);
        EXPECT_EQ(start, c.start) << c.left << " " << c.right << " " << c.reference << " " << c.limit;
        EXPECT_EQ(end, c.end) << c.left << " " << c.right << " " << c.reference << " " << c.limit;
    }
}

TEST_F(LineLayout, TheNextTabStopIsTheFirstBeyondThePen)
{
    Begin("ab\r", {3}, {1});
    ParaFormat& para = ParagraphOf(story, 0);
    para.leftIndent = 500;
    para.tabCount = 2;
    para.tabStops[0] = 1440;
    para.tabStops[1] = 2880;
    para.tabKinds[1] = 2;
    struct Case {
        LONG x, stop, kind;
    };
    // A stop equal to the pen is passed over; beyond the stops the default stops are counted
    // from the text area's left edge, not from the indent.
    for (const Case& c : {Case{0, 1440, 0}, Case{1440, 2880, 2}, Case{2880, 3600, 0}, Case{3700, 4320, 0}}) {
        frame.LayoutLineStart(&context, &line);
        line.tokenEndX = c.x;
        frame.FindNextTabStop(&context, &line);
        EXPECT_EQ(static_cast<LONG>(line.tabStopPositions[0]), c.stop) << c.x;
        EXPECT_EQ(static_cast<LONG>(line.tabStopKinds[0]), c.kind) << c.x;
    }
}

TEST_F(LineLayout, AllThirtyTwoStopsAreUsed)
{
    Begin("ab\r", {3}, {1});
    ParaFormat& para = ParagraphOf(story, 0);
    para.tabCount = 32;
    for (int i = 0; i < 32; ++i)
        para.tabStops[i] = 100 * (i + 1);
    frame.LayoutLineStart(&context, &line);
    line.tokenEndX = 3150;
    frame.FindNextTabStop(&context, &line);
    EXPECT_EQ(line.tabStopPositions[0], 3200u);
}

TEST_F(LineLayout, ASegmentIsPlacedByItsStopsKind)
{
    struct Case {
        LONG kind, origin, stop, advance, width;
        LONG endX, used, start;
    };
    const Case cases[] = {
        {0, 500, 2000, 400, 300, 2400, 2300, 2000},   // left: the text starts at the stop
        {1, 500, 2000, 301, 301, 2150, 2150, 1850},   // centre: 301 wide, halved to 150
        {2, 500, 2000, 500, 300, 2000, 2000, 1700},   // right: trailing spaces stay off the stop
        {2, 500, 700, 300, 300, 800, 800, 500},       // no room left of the stop: at the tab
        {1, 1900, 2000, 400, 400, 2300, 2300, 1900},  // the same for a centre stop
    };
    Begin("ab\r", {3}, {1});
    for (const Case& c : cases) {
        frame.LayoutLineStart(&context, &line);
        line.tabOrigin = c.origin;
        line.tabStopPositions[0] = static_cast<UINT>(c.stop);
        line.tabStopKinds[0] = static_cast<UINT>(c.kind);
        line.tabSegmentAdvance[0] = static_cast<UINT>(c.advance);
        line.tabSegmentTextWidth[0] = static_cast<UINT>(c.width);
        frame.ApplyTabAlignment(&line, TRUE);
        EXPECT_EQ(line.tokenEndX, c.endX) << c.kind << " " << c.stop;
        EXPECT_EQ(line.usedWidth, c.used) << c.kind << " " << c.stop;
        EXPECT_EQ(static_cast<LONG>(line.tabSegmentStartX[0]), c.start) << c.kind << " " << c.stop;
    }
    // A kind no editor stores leaves the line as it was.
    frame.LayoutLineStart(&context, &line);
    line.tokenEndX = 77;
    line.tabStopKinds[0] = 5;
    frame.ApplyTabAlignment(&line, TRUE);
    EXPECT_EQ(line.tokenEndX, 77);
}

TEST_F(LineLayout, TabbedTextStandsAtItsStops)
{
    // "a", then "bb" right-aligned at 3000 and "c" centred at 5000.
    Begin("a\tbb\tc\r", {7}, {1});
    ParaFormat& para = ParagraphOf(story, 0);
    para.tabCount = 2;
    para.tabStops[0] = 3000;
    para.tabKinds[0] = 2;
    para.tabStops[1] = 5000;
    para.tabKinds[1] = 1;
    Restart();
    frame.LayoutLineStart(&context, &line);
    while (*context.cursor != CStory::kParagraphEnd)
        frame.ComposeTabbedToken(&view, dc, &context, &line);
    ASSERT_EQ(line.tabSegment, 2);
    EXPECT_EQ(static_cast<LONG>(line.tabSegmentStartX[1]), 3000 - Extent("bb"));
    const LONG c = Extent("c");
    EXPECT_EQ(static_cast<LONG>(line.tabSegmentStartX[2]), 5000 - (c >> 1));
    EXPECT_EQ(line.tabSegmentChars[0], 1u);
    EXPECT_EQ(line.tabSegmentChars[1], 3u);   // the tab and "bb"
    EXPECT_EQ(line.tabSegmentChars[2], 3u);   // the tab, "c" and the paragraph end
}

TEST_F(LineLayout, RemovingLinesKeepsToTheLinesThatExist)
{
    Begin("ab\r", {3}, {1});
    struct Case {
        int at, count, left;
    };
    for (const Case& c : {Case{3, 5, 3}, Case{1, 2, 3}, Case{4, 9, 4}, Case{0, 5, 0}, Case{6, 1, 5}}) {
        frame.layout.SetLineCount(5);
        for (int i = 0; i < 5; ++i)
            frame.layout.lineCharCount[i] = static_cast<UINT>(i);
        frame.RemoveLayoutLines(c.at, c.count);
        EXPECT_EQ(frame.layout.GetLineCount(), c.left) << c.at << " " << c.count;
        EXPECT_EQ(frame.layout.lineX.GetSize(), c.left);
    }
    frame.layout.SetLineCount(5);
    frame.layout.lineCharCount[4] = 9;
    frame.RemoveLayoutLines(1, 2);
    EXPECT_EQ(frame.layout.lineCharCount[2], 9u);
    frame.RemoveLayoutLinesFrom(3);
    EXPECT_EQ(frame.layout.GetLineCount(), 3);
    frame.RemoveLayoutLinesFrom(3);
    EXPECT_EQ(frame.layout.GetLineCount(), 3);
    frame.RemoveLayoutLinesFrom(0);
    EXPECT_EQ(frame.layout.GetLineCount(), 0);
}

TEST_F(LineLayout, ClosingALineAdvancesTheRunningYUnlessItDoesNotAdvance)
{
    Begin("ab\r", {3}, {1});
    ComposeLine();
    const int advance = static_cast<int>(frame.layout.lineHeight[0]);
    line.runningY = 1000;
    frame.layout.noAdvance[0] = 1;
    frame.EndLine(&context, &line);
    EXPECT_EQ(line.runningY, 1000);
    EXPECT_EQ(context.lineIndex, 1);
    EXPECT_EQ(line.tokenClasses.GetSize(), 0);
    context.lineIndex = 0;
    frame.layout.noAdvance[0] = 0;
    frame.EndLine(&context, &line);
    EXPECT_EQ(line.runningY, 1000 + advance);
}

TEST_F(LineLayout, AnExportedLineMovesOnByTheNextStoredLinesAdvance)
{
    Begin("ab\rcd\r", {6}, {2});
    RunOf(story, 0).leading = 300;
    frame.layout.SetLineCount(2);
    frame.layout.lineCharCount[0] = 3;
    frame.layout.lineCharCount[1] = 3;
    frame.layout.lineHeight[1] = 250;
    context.paraSpaceBefore = 40;
    context.paraSpaceAfter = 60;
    line.lineY = 1000;
    frame.EndExportLine(&context, &line);
    EXPECT_EQ(line.lineY, 1250);
    // Past the stored lines: the run's leading, and the spacing of a new paragraph.
    frame.EndExportTabbedLine(&context, &line);
    EXPECT_EQ(line.lineY, 1250 + 300 + 100);
    EXPECT_EQ(context.lineIndex, 2);
    frame.layout.noAdvance[0] = 1;
    context.lineIndex = 0;
    frame.EndExportLine(&context, &line);
    EXPECT_EQ(line.lineY, 1650);
}

TEST_F(LineLayout, AParagraphsEndMovesOnToTheNextRecord)
{
    Begin("ab\rcd\r", {6}, {1, 1});
    ParagraphOf(story, 1).spaceBefore = 140;
    ParagraphOf(story, 1).listKind = 2;
    ParagraphOf(story, 1).bullet.startNumber = 4;
    ComposeLine();
    CloseLine();
    EXPECT_EQ(context.paragraphIndex, 1);
    EXPECT_EQ(context.paragraph, &ParagraphOf(story, 1));
    EXPECT_EQ(context.paraSpaceBefore, 140);
    EXPECT_EQ(context.hasListMark, 1);
    EXPECT_EQ(context.listNumber, 4);
    EXPECT_EQ(context.isParagraphStart, 1);
    // The last record goes on when no record follows.
    ComposeLine();
    CloseLine();
    EXPECT_EQ(context.paragraphIndex, 1);
}

TEST_F(LineLayout, AParagraphEndOnALineWithoutCharactersMovesNothingOn)
{
    Begin("ab\rcd\r", {6}, {1, 1});
    ComposeLine();
    frame.layout.lineCharCount[0] = 0;
    frame.AdvanceLine(dc, &context);
    EXPECT_EQ(context.paragraphIndex, 0);
    EXPECT_EQ(context.paragraphCounter, 0);
}

TEST_F(LineLayout, AnEmptyLineHoldsOnlyItsHeight)
{
    Begin("ab\r", {3}, {1});
    frame.layout.SetLineCount(2);
    frame.layout.lineCharCount[1] = 5;
    frame.layout.lineHeight[1] = 99;
    context.lineIndex = 1;
    frame.SetEmptyLine(&context, 240, TRUE);
    ASSERT_EQ(frame.layout.GetLineCount(), 3);
    EXPECT_EQ(frame.layout.lineEmptyHeight[1], 240u);
    EXPECT_EQ(frame.layout.lineCharCount[1], 0u);
    EXPECT_EQ(frame.layout.lineCharCount[2], 5u);
    frame.SetEmptyLine(&context, 100, FALSE);
    EXPECT_EQ(frame.layout.GetLineCount(), 3);
    EXPECT_EQ(frame.layout.lineEmptyHeight[1], 100u);
}

}  // namespace line_engine_layout_tests

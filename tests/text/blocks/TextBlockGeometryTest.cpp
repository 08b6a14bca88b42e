#include <gtest/gtest.h>

#include "model/TextLayoutContext.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "tests/text/frame/TextEditFixture.h"
#include "text/frame/TextEditState.h"

namespace text_block_geometry_tests {

using namespace text_block_fixture;

namespace {

struct LineSpec {
    int chars;
    int advance;
    int ascent;
    int descent;
    int width;
};

// "ab cd\refg\r" in a block at (0, 0, 340, 200) with insets of 10, laid out by hand as three
// lines: "ab " and "cd\r" of the first paragraph and "efg\r", with caret slots 10 twips apart.
class LaidOutBlock : public ::testing::Test {
protected:
    static constexpr int kLength = 10;

    LaidOutBlock() : view(&doc)
    {
        block.m_rcBounds.SetRect(0, 0, 340, 200);
        block.m_rcInsets = {10, 10, 10, 10};
        FillBlock(block, "ab cd\refg\r", {6, 4}, {1, 1});
        Layout({{3, 20, 15, 5, 30}, {3, 20, 15, 5, 25}, {4, 25, 18, 7, 40}});
    }

    void Layout(std::initializer_list<LineSpec> lines)
    {
        block.m_layout.SetLineCount(static_cast<int>(lines.size()));
        block.m_charPos.SetSize(0);
        int n = 0;
        int baseline = block.m_rcBounds.top + block.m_rcInsets.top;
        for (const LineSpec& line : lines) {
            baseline += line.advance;
            block.m_layout.lineCharCount[n] = static_cast<UINT>(line.chars);
            block.m_layout.lineHeight[n] = static_cast<UINT>(line.advance);
            block.m_layout.lineAscent[n] = static_cast<UINT>(line.ascent);
            block.m_layout.lineDescent[n] = static_cast<UINT>(line.descent);
            block.m_layout.lineEmptyHeight[n] = static_cast<UINT>(line.ascent + line.descent);
            block.m_layout.justifyWidth[n] = static_cast<UINT>(line.width);
            block.m_layout.lineX[n] = block.m_rcBounds.left + block.m_rcInsets.left;
            for (int i = 0; i < line.chars; ++i)
                block.m_charPos.Add(CPoint(10 + 10 * i, baseline - line.ascent));
            ++n;
        }
    }

    void Edit(int line, int column)
    {
        if (block.m_pTEP == nullptr)
            block.m_pTEP = new CTextEditState;
        block.m_pTEP->caretLine = line;
        block.m_pTEP->caretColumn = column;
    }

    CTelvaDoc doc;
    text_edit_fixture::EditView view;
    COTTextBlock block;
};

}  // namespace

TEST_F(LaidOutBlock, LinesAndParagraphsOfPositions)
{
    struct LineCase {
        int line, start, end, paragraph, lastLine, record;
        BOOL paragraphStart;
    };
    for (const LineCase& c : {LineCase{0, 0, 3, 1, 1, 0, TRUE}, LineCase{1, 3, 6, 1, 1, 0, FALSE},
                              LineCase{2, 6, 10, 2, 2, 1, TRUE}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(block.GetLineStartPos(c.line), c.start);
        EXPECT_EQ(block.GetLineEndPos(c.line), c.end);
        EXPECT_EQ(block.GetParagraphOfLine(c.line), c.paragraph);
        EXPECT_EQ(block.GetParagraphLastLine(c.line), c.lastLine);
        EXPECT_EQ(block.GetParaIndexOfLine(c.line), c.record);
        EXPECT_EQ(block.IsParagraphStartLine(c.line), c.paragraphStart);
    }
    // Past the last line the last paragraph is meant.
    EXPECT_EQ(block.GetParagraphOfLine(9), 2);
    EXPECT_EQ(block.GetLineStartPos(9), kLength);

    struct PosCase {
        int pos, line;
    };
    for (const PosCase& c : {PosCase{0, 0}, PosCase{2, 0}, PosCase{3, 1}, PosCase{5, 1}, PosCase{6, 2}, PosCase{9, 2},
                             PosCase{50, 2}}) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(block.LineFromCharPos(c.pos), c.line);
    }

    // One record for both paragraphs: the second is its paragraph 1.
    FillBlock(block, "ab cd\refg\r", {6, 4}, {2});
    EXPECT_EQ(block.GetParaIndexOfPos(7), 0);
    EXPECT_EQ(block.GetParaFormatOfPos(7), 1);
    EXPECT_EQ(block.GetParaFormatOfPos(1), 0);
    EXPECT_EQ(block.GetParaRecordsCount(1), 2);
}

TEST_F(LaidOutBlock, RunsOfPositionsAndOfTheCaret)
{
    struct Case {
        int pos, run, caretRun, runStart;
    };
    // Runs "ab cd\r" and "efg\r": a caret just after the paragraph end types in the second run.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{5, 0, 0, 0}, Case{6, 1, 1, 6}, Case{7, 1, 1, 6}, Case{10, 0, 1, 0},
                          Case{11, 0, 0, 0}, Case{-3, 0, 0, 0}}) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(block.GetCharRunIndex(c.pos), c.run);
        EXPECT_EQ(block.GetCaretRunIndex(c.pos), c.caretRun);
        EXPECT_EQ(block.GetCharRunStart(c.pos), c.runStart);
    }
    EXPECT_EQ(block.GetCharRunOffset(8), 2);
    EXPECT_EQ(block.GetRunsLength(1), 6);
    EXPECT_EQ(block.GetRunsLength(5), 10);

    CTextLayoutContext run;
    run.charPos = 5;
    EXPECT_TRUE(block.IsLastRunOfLine(&run));
    run.charPos = 4;
    EXPECT_FALSE(block.IsLastRunOfLine(&run));
    // The last run has none after it.
    run.charPos = 9;
    EXPECT_FALSE(block.IsLastRunOfLine(&run));

    EXPECT_TRUE(block.HasVisibleText(0, 1));
    EXPECT_FALSE(block.HasVisibleText(2, 2));
    EXPECT_FALSE(block.HasVisibleText(5, 5));
    EXPECT_EQ(COTTextBlock::GetCharClass('\t'), 11);
    EXPECT_EQ(COTTextBlock::GetCharClass(' '), 12);
    EXPECT_EQ(COTTextBlock::GetCharClass('\r'), 13);
    EXPECT_EQ(COTTextBlock::GetCharClass('x'), 10);
}

TEST_F(LaidOutBlock, LinesStandWhereTheVerticalAlignmentPutsThem)
{
    CPoint point;
    block.GetLineOrigin(point, 1);
    EXPECT_EQ(point, CPoint(10, 50));
    // Three lines 72 high (advances 65 and the last descent 7) in 180 of room.
    EXPECT_EQ(block.GetLinesHeight(0, 2), 72);
    struct Case {
        WORD align;
        int bottom;
        int firstBaseline;
    };
    const Case cases[] = {
        {1, 200, 30},
        {2, 200, 10 + (180 - 72) / 2 - 1 + 20},
        {4, 200, 190 - 72 - 1 + 20},
        // 50 of room: aligned without the last line (45 high).
        {2, 70, 10 + (50 - 45) / 2 - 1 + 20},
        {4, 70, 60 - 45 - 1 + 20},
        // 30 of room: from the top.
        {2, 50, 30},
        {4, 50, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.align << " " << c.bottom);
        block.m_nVertAlign = c.align;
        block.m_rcBounds.bottom = c.bottom;
        block.GetLinePosition(point, 0);
        EXPECT_EQ(point, CPoint(10, c.firstBaseline));
        block.GetLinePoint(point, 2);
        EXPECT_EQ(point.y, c.firstBaseline + 45);
    }

    // A text too tall whose first line is empty pulls that line above the top.
    Layout({{1, 20, 15, 5, 0}, {3, 20, 15, 5, 25}, {6, 25, 18, 7, 40}});
    block.m_nVertAlign = 2;
    block.m_rcBounds.bottom = 30;
    block.GetLinePosition(point, 0);
    EXPECT_EQ(point.y, 10 - 20 + 20);
    // With room for all but the last line: centred, then pulled up.
    block.m_rcBounds.bottom = 50;
    block.GetLinePosition(point, 0);
    EXPECT_EQ(point.y, 10 + (30 - 25) / 2 - 1 - 20 + 20);
}

TEST_F(LaidOutBlock, HeightOfLinesLeavesOutEmptyLinesAtEitherEnd)
{
    Layout({{1, 20, 15, 5, 0}, {3, 20, 15, 5, 25}, {1, 25, 18, 7, 0}, {0, 30, 20, 9, 0}});
    // Lines 1 alone: its advance and descent.
    EXPECT_EQ(block.GetLinesHeight(0, 3), 25);
    // While edited the trailing one-character line counts; the empty one does not.
    Edit(0, 0);
    EXPECT_EQ(block.GetLinesHeight(0, 3), 20 + 25 + 7);
}

TEST_F(LaidOutBlock, LineTopFromTheTopOrFromTheRecordedFirstLine)
{
    CTextLayoutContext run;
    run.lineIndex = 1;
    run.metrics.tmAscent = 17;
    CPoint origin;
    block.GetRunLineOrigin(origin, &run);
    EXPECT_EQ(origin, CPoint(10, 50));
    // Before any line is stored the font's ascent is the first advance.
    block.m_layout.SetLineCount(0);
    block.GetRunLineOrigin(origin, &run);
    EXPECT_EQ(origin, CPoint(10, 10 + 17));
    Layout({{3, 20, 15, 5, 30}, {3, 20, 15, 5, 25}, {4, 25, 18, 7, 40}});

    run.lineIndex = 2;
    run.firstLineY = 100;
    EXPECT_EQ(block.GetLineTop(&run), 10 + 65);
    block.m_nVertAlign = 4;
    EXPECT_EQ(block.GetLineTop(&run), 100 + 45);
}

TEST_F(LaidOutBlock, PointsFindTheirCharacters)
{
    struct Case {
        int x, y, pos, posOrEnd, line;
    };
    const Case cases[] = {
        // Nearer the slot before or after by the midpoint.
        {22, 30, 1, 1, 0},
        {26, 30, 2, 2, 0},
        // Left of the text, and left of a later line's first character.
        {-50, 0, 0, 0, 0},
        {0, 50, 3, 3, 1},
        // Past the end of a plain line: its character count as offset.
        {200, 50, 6, 6, 1},
        // Below every line.
        {22, 500, 7, kLength, 2},
        {500, 500, 9, kLength, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(block.CharFromPoint(&view, c.x, c.y), c.pos);
        EXPECT_EQ(block.CharFromPointOrEnd(&view, c.x, c.y), c.posOrEnd);
        EXPECT_EQ(block.LineFromPoint(&view, c.x, c.y), c.line);
    }
    // A line's band reaches down to its descent.
    EXPECT_EQ(block.LineFromPoint(&view, 0, 54), 1);
    EXPECT_EQ(block.LineFromPoint(&view, 0, 55), 2);
    // On a line laid out with tab stops one less past its end.
    block.m_layout.tabbedLine[1] = 1;
    EXPECT_EQ(block.CharOffsetFromLineX(&view, 1, 200, 50), 2);
    EXPECT_EQ(block.CharOffsetFromLineX(&view, 1, 26, 50), 2);
}

TEST_F(LaidOutBlock, CaretStandsAtItsSlotAndComesBackFromPastTheLastLine)
{
    CPoint caret;
    Edit(1, 2);
    block.GetCaretPoint(caret, &view);
    EXPECT_EQ(caret, CPoint(30, 35));

    // The plain caret pulls the line back to the last line.
    Edit(7, 1);
    block.GetPlainCaretPoint(caret, &view, 0);
    EXPECT_EQ(block.m_pTEP->caretLine, 2);
    EXPECT_EQ(caret, CPoint(20, 57));

    Edit(2, 3);
    EXPECT_TRUE(block.IsCaretOnLastLine());
    EXPECT_FALSE(block.IsCaretOnFirstLine());
    Edit(0, 0);
    EXPECT_TRUE(block.IsCaretAtTextStart());
    EXPECT_TRUE(block.IsCaretOnFirstLine());
    EXPECT_TRUE(block.IsEditingText(&view));
    view.visible = CRect(100, 100, 200, 200);
    EXPECT_FALSE(block.IsEditingText(&view));
}

TEST_F(LaidOutBlock, SelectionInvertsBandsAndWholeLinesBetween)
{
    Edit(0, 0);
    // "b " of line 0, all of line 1, "ef" of line 2.
    block.InvertRange(&view, 1, 7);
    EXPECT_FALSE(view.IsInverted(15, 25));
    EXPECT_TRUE(view.IsInverted(21, 25));
    EXPECT_TRUE(view.IsInverted(39, 25));
    EXPECT_FALSE(view.IsInverted(41, 25));
    EXPECT_TRUE(view.IsInverted(11, 45));
    EXPECT_TRUE(view.IsInverted(34, 45));
    EXPECT_FALSE(view.IsInverted(36, 45));
    EXPECT_TRUE(view.IsInverted(29, 70));
    EXPECT_FALSE(view.IsInverted(31, 70));
    // Each band from the line's ascent over its box height: line 1 covers y 35 to 54.
    EXPECT_TRUE(view.IsInverted(20, 35));
    EXPECT_TRUE(view.IsInverted(20, 54));
    block.InvertRange(&view, 1, 7);
    EXPECT_TRUE(view.IsUntouched());

    // The edit state's selection; nothing while anchor and active end meet.
    block.m_pTEP->selectionStart = 7;
    block.m_pTEP->selectionEnd = 1;
    block.ShowSelection(&view);
    EXPECT_TRUE(view.IsUntouched());
    block.m_pTEP->anchorChar = 1;
    block.m_pTEP->currentChar = 8;
    block.ShowSelection(&view);
    EXPECT_TRUE(view.IsInverted(21, 25));
    block.InvertRange(&view, 1, 7);
    EXPECT_TRUE(view.IsUntouched());
}

TEST_F(LaidOutBlock, WholeLinesAreCutAtTheBounds)
{
    block.m_layout.justifyWidth[0] = 1000;
    block.m_rcBounds.bottom = 50;
    block.InvertLines(&view, 0, 5);
    EXPECT_TRUE(view.IsInverted(339, 20));
    EXPECT_FALSE(view.IsInverted(340, 20));
    // Line 1 from 35 is cut at the bottom 50; line 2, from 57, shows nothing.
    EXPECT_TRUE(view.IsInverted(20, 49));
    EXPECT_FALSE(view.IsInverted(20, 50));
    EXPECT_FALSE(view.IsInverted(20, 55));
    block.RedrawText(&view);
    EXPECT_FALSE(view.IsInverted(339, 20));
    EXPECT_TRUE(view.IsInverted(339, 45));
}

TEST_F(LaidOutBlock, ListNumbersSkipBlankParagraphs)
{
    FillBlock(block, "a\rb\r \rc\rd\r", {10}, {1, 4});
    Layout({{2, 20, 15, 5, 10}, {2, 20, 15, 5, 10}, {2, 20, 15, 5, 10}, {2, 20, 15, 5, 10}, {2, 20, 15, 5, 10}});
    BlockPara(block, 1).listKind = 2;
    BlockPara(block, 1).bullet.startNumber = 3;
    // The list of record 1 starts on line 1, after the one paragraph before it.
    EXPECT_EQ(block.GetListNumberOf(1, 4), 1);
    EXPECT_EQ(block.GetListNumber(&BlockPara(block, 1), 1, 1), 3);
    EXPECT_EQ(block.GetListNumber(&BlockPara(block, 1), 1, 3), 4);
    EXPECT_EQ(block.GetListNumber(&BlockPara(block, 1), 1, 4), 5);
    // Records of the same kind before it belong to the list.
    BlockPara(block, 0).listKind = 2;
    EXPECT_EQ(block.GetListNumberOf(1, 4), 0);
    BlockPara(block, 1).listKind = 1;
    EXPECT_EQ(block.GetListNumber(&BlockPara(block, 1), 1, 4), 0);
}

TEST_F(LaidOutBlock, BulletStandsLeftOfTheLineByItsRoom)
{
    struct Case {
        WORD kind;
        LONG firstIndent;
        LONG x;
    };
    for (const Case& c : {Case{1, 0, 10 - 120}, Case{2, 0, 10 - 288}, Case{1, -200, 10 - 200}, Case{2, -200, 10 - 288},
                          Case{2, -400, 10 - 400}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.firstIndent);
        ParaFormat para;
        para.listKind = c.kind;
        para.firstLineIndent = c.firstIndent;
        CTextLayoutContext run;
        run.paragraph = &para;
        run.lineIndex = 1;
        EXPECT_EQ(block.GetBulletX(&run), c.x);
    }
}

}  // namespace text_block_geometry_tests

// A text block's stored lines drawn from layout arrays and character positions filled by hand:
// every character where its recorded position puts it, whatever its font would measure, with its
// underline and strike-out, the bullet of a list paragraph, the marks of blanks and paragraph
// ends while the view shows them, and the lines drawn while measured.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/text/blocks/TextBlockLineFixture.h"
#include "text/frame/TextEditState.h"

namespace text_block_line_output_tests {

namespace {

using text_block_fixture::BlockPara;
using text_block_fixture::BlockRun;
using text_block_fixture::FillBlock;
using namespace text_block_line_fixture;

class LineOutput : public StoredLineFixture {};

}  // namespace

TEST_F(LineOutput, CharactersStandAtTheirRecordedPlacesOverTheirUnderline)
{
    BlockRun(block, 0).effects = CharFormat::kUnderline;
    block.OutputLine(&view, surface.dc(), run, &line, FALSE);
    const int textBottom = Row(kBaseline);
    for (int index : {0, 1, 3, 4, 5})
        EXPECT_GT(DarkIn(Column(index), Column(index) + 14, TextTop(), textBottom), 10) << kText[index];
    // Between the recorded places nothing is drawn, though Arial would have put letters there.
    EXPECT_EQ(DarkIn(Column(3) + 14, Column(4) - 1, TextTop(), textBottom), 0);
    EXPECT_EQ(DarkIn(Column(4) + 14, Column(5) - 1, TextTop(), textBottom), 0);
    // Neither the blank nor the paragraph end shows a mark.
    EXPECT_EQ(DarkIn(Column(2) + 2, Column(3) - 2, TextTop(), textBottom), 0);
    EXPECT_EQ(DarkIn(Column(6), Column(6) + 20, TextTop(), textBottom), 0);
    // The underline, half the descent below the baseline, runs from the first character to the
    // left edge of the last one (the paragraph end), one pixel thick (a 15-twip pen).
    const int underline = Row(kBaseline + kDescent / 2);
    EXPECT_EQ(DarkIn(Column(0) + 1, Column(6) - 1, underline, underline + 1), Column(6) - Column(0) - 2);
    EXPECT_EQ(DarkIn(Column(6) + 2, 420, underline - 1, underline + 2), 0);
}

TEST_F(LineOutput, StrikeOutCrossesTheLettersAtAQuarterOfTheAscent)
{
    BlockRun(block, 0).effects = CharFormat::kStrikeOut;
    block.OutputLine(&view, surface.dc(), run, &line, FALSE);
    const int strike = Row(kBaseline - run->metrics.tmAscent / 4);
    // Across the blank between the words, where no letter is, the line shows.
    EXPECT_EQ(DarkIn(Column(2) + 2, Column(3) - 2, strike - 1, strike + 2), Column(3) - Column(2) - 4);
    EXPECT_EQ(DarkIn(Column(2) + 2, Column(3) - 2, Row(kBaseline) + 1, Row(kBaseline) + 4), 0);
}

TEST_F(LineOutput, MarksOfBlanksAndParagraphEndsShowOnlyWhileTheViewShowsThem)
{
    view.SetShowParagraphSign(TRUE);
    block.OutputLine(&view, surface.dc(), run, &line, FALSE);
    const int textBottom = Row(kBaseline);
    EXPECT_GT(DarkIn(Column(2), Column(3) - 2, TextTop(), textBottom), 0) << "blank mark";
    EXPECT_GT(DarkIn(Column(6), Column(6) + 20, TextTop(), textBottom), 10) << "pilcrow";
}

TEST_F(LineOutput, MarksThatReachTheRightEdgeOfTheTextAreaAreLeftOut)
{
    view.SetShowParagraphSign(TRUE);
    // The right edge just past the blank's place, and at the paragraph end's place.
    block.m_rcBounds.right = kLeft + kCharX[2] + 10;
    block.OutputLine(&view, surface.dc(), run, &line, FALSE);
    const int textBottom = Row(kBaseline);
    EXPECT_EQ(DarkIn(Column(2), Column(3) - 2, TextTop(), textBottom), 0) << "blank mark";
    EXPECT_EQ(DarkIn(Column(6), Column(6) + 20, TextTop(), textBottom), 0) << "pilcrow";
}

TEST_F(LineOutput, ListNumberStandsLeftOfTheTextAndAnEmptyParagraphShowsNone)
{
    ParaFormat& para = BlockPara(block, 0);
    para.listKind = 2;
    para.leftIndent = 0;
    std::strcpy(para.bullet.suffix, ".");
    para.bullet.size = -360;
    std::strcpy(para.bullet.faceName, "Arial");
    run->listNumber = 1;
    // The text starts 1500 twips in, the number stands at the text area's left.
    for (int i = 0; i < 7; ++i)
        block.m_charPos[i].x = kCharX[i] + 1500;
    block.OutputLine(&view, surface.dc(), run, &line, FALSE);
    const int bulletX = static_cast<int>(block.GetBulletX(run));
    EXPECT_GT(DarkIn((kLeft + bulletX) / 15, (kLeft + bulletX) / 15 + 40, TextTop(), Row(kBaseline) + 1), 20);

    // The same paragraph holding nothing but a blank and its end shows no number.
    surface.dc()->FillSolidRect(0, 0, 420 * 15, 90 * 15, kWhite);
    block.m_strText = "  \r";
    FillBlock(block, "  \r", {3}, {1});
    block.m_layout.lineCharCount[0] = 3;
    BlockPara(block, 0).listKind = 2;
    run->paragraph = &BlockPara(block, 0);
    run->run = &BlockRun(block, 0);
    run->textStart = static_cast<LPCSTR>(block.m_strText);
    line.lineStart = run->textStart;
    SetPieces({CComposedLine::kSpaceToken, CComposedLine::kSpaceToken, CComposedLine::kParagraphEndToken}, {1, 1, 1});
    block.OutputLine(&view, surface.dc(), run, &line, FALSE);
    EXPECT_EQ(DarkIn(0, 420, 0, 90), 0);
}

TEST_F(LineOutput, WhiteTextTurnsGreyWhereANewRunBeginsAtALineEndWhileEdited)
{
    // "Hi you\r" as two runs, the second one white, starting on the line after "Hi ".
    FillBlock(block, kText, {3, 4}, {1});
    BlockRun(block, 1).colour = kWhite;
    run->run = &BlockRun(block, 0);
    for (BOOL edited : {FALSE, TRUE}) {
        SCOPED_TRACE(edited ? "edited" : "not edited");
        if (edited)
            block.m_pTEP = new CTextEditState;
        surface.dc()->SetTextColor(RGB(0, 0, 0));
        run->runIndex = 0;
        EXPECT_TRUE(block.SwitchRunAtLineEnd(surface.dc(), run, 2, FALSE));
        EXPECT_EQ(run->runIndex, 1);
        EXPECT_EQ(run->runStart, 3);
        EXPECT_EQ(surface.dc()->GetTextColor(), edited ? RGB(192, 192, 192) : kWhite);
        // A line ending inside its run hands nothing on.
        run->runIndex = 0;
        EXPECT_FALSE(block.SwitchRunAtLineEnd(surface.dc(), run, 1, FALSE));
        EXPECT_EQ(run->runIndex, 0);
        delete block.m_pTEP;
        block.m_pTEP = nullptr;
    }
}

TEST_F(LineOutput, DecorationPenIsAFifthOfTheDescentFromTenToFortyTwips)
{
    struct Case {
        UINT descent;
        LONG width;
    };
    for (const Case& c : {Case{0, 10}, Case{49, 10}, Case{75, 15}, Case{150, 30}, Case{200, 40}, Case{600, 40}}) {
        block.m_layout.lineDescent[0] = c.descent;
        EXPECT_EQ(block.GetDecorationWidth(run), c.width) << c.descent;
    }
}

TEST_F(LineOutput, DecorationHeightsFollowTheScriptOfTheRun)
{
    const TEXTMETRIC& tm = run->metrics;
    BlockRun(block, 0).baselineShift = 30;
    struct Case {
        DWORD effects;
        int underline;
        int strike;
    };
    const int b = kBaseline;
    const Case cases[] = {
        {0, b + kDescent / 2 - 30, b - tm.tmAscent / 4 - 30},
        {CharFormat::kSubscript, b - tm.tmHeight / 2 + tm.tmAscent + tm.tmDescent * 2 / 5 - 30, b - tm.tmHeight / 4},
        {CharFormat::kSuperscript, b - tm.tmHeight * 5 / 3 + tm.tmAscent + tm.tmDescent * 2 / 5 - 30,
         b - tm.tmHeight / 4},
    };
    for (const Case& c : cases) {
        BlockRun(block, 0).effects = c.effects;
        EXPECT_EQ(block.GetUnderlineY(run, &line), c.underline) << c.effects;
        EXPECT_EQ(block.GetStrikeOutY(run, &line), c.strike) << c.effects;
    }
}

TEST_F(LineOutput, DirectLineSpreadsAJustifiedLinesExtraWidthOverItsBlanks)
{
    // "a b c\r": two blanks share 31 twips, 15 and 16 with the first getting the odd one.
    FillBlock(block, "a b c\r", {6}, {1});
    BlockRun(block, 0).size = -360;
    block.m_layout.lineCharCount[0] = 6;
    block.m_layout.lineX[0] = kLeft + 72;
    block.m_layout.spaceCount[0] = 2;
    block.m_layout.extraWidth[0] = 1201;
    block.m_layout.firstJustifiedToken[0] = 0;
    block.m_layout.lastJustifiedToken[0] = 4;
    run->run = &BlockRun(block, 0);
    run->textStart = static_cast<LPCSTR>(block.m_strText);
    line.lineStart = run->textStart;
    SetPieces({CComposedLine::kWordToken, CComposedLine::kSpaceToken, CComposedLine::kWordToken,
               CComposedLine::kSpaceToken, CComposedLine::kWordToken, CComposedLine::kParagraphEndToken},
              {1, 1, 1, 1, 1, 1});
    line.justified = 1;
    block.DrawLineDirect(&view, surface.dc(), run, &line);
    // a, then b after one blank and 601 twips, then c after another blank and 600 twips.
    CDC* dc = surface.dc();
    const int widthA = dc->GetTextExtent("a", 1).cx;
    const int widthB = dc->GetTextExtent("b", 1).cx;
    const int xb = kLeft + 72 + widthA + run->spaceWidth + 601;
    const int xc = xb + widthB + run->spaceWidth + 600;
    const int top = Row(static_cast<int>(block.GetRunBaselineY(run, &line)));
    EXPECT_GT(DarkIn(xb / 15, xb / 15 + 8, top, Row(kBaseline) + 1), 4) << "b";
    EXPECT_EQ(DarkIn(xb / 15 - 20, xb / 15 - 1, top, Row(kBaseline) + 1), 0) << "gap before b";
    EXPECT_GT(DarkIn(xc / 15, xc / 15 + 8, top, Row(kBaseline) + 1), 4) << "c";
    EXPECT_EQ(DarkIn(xc / 15 - 20, xc / 15 - 1, top, Row(kBaseline) + 1), 0) << "gap before c";
}

}  // namespace text_block_line_output_tests

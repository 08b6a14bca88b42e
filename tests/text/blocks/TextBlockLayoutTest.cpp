// Line layout of a text block: wrapping at the layout width, alignment, leading and paragraph
// spacing, list-mark room, a word wider than the block, and what a composition leaves on the DC.
#include "tests/text/blocks/TextBlockLayoutSupport.h"

#include "model/TextLayoutContext.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/TextEditState.h"

namespace text_block_layout_tests {

namespace {

using text_block_layout_support::BlockLayoutFixture;
using text_block_layout_support::BlockPara;
using text_block_layout_support::BlockRun;

constexpr const char* kWords = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu\r";
constexpr LONG kWordsLength = 67;

class BlockLayout : public BlockLayoutFixture {
protected:
    // The line's text without its break character.
    std::string Visible(int n) const
    {
        std::string text = LineText(n);
        if (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
            text.pop_back();
        return text;
    }
    void ComposeWords(WORD alignment, LONG width = kWidth)
    {
        block.m_rcBounds.right = kLeft + width;
        Fill(kWords, {kWordsLength}, {1});
        BlockPara(block, 0).alignment = alignment;
        Compose();
    }
};

}  // namespace

TEST_F(BlockLayout, AParagraphWrapsAtBlanksWithinTheLayoutWidth)
{
    ComposeWords(1, 3000);
    ASSERT_GT(Lines(), 2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, Lines() - 1);
    EXPECT_EQ(block.m_nLayoutWidth, 3000);
    int total = 0;
    for (int n = 0; n < Lines(); ++n) {
        const std::string text = Visible(n);
        total += Count(n);
        EXPECT_EQ(LineX(n), kLeft) << n;
        // The words fit; the next one would not have.
        EXPECT_LT(Width(text), 3000) << text;
        if (n + 1 < Lines()) {
            EXPECT_EQ(LineText(n).back(), ' ') << n;
            const std::string next = LineText(n + 1);
            const std::string withNext = LineText(n) + next.substr(0, next.find_first_of(" \r"));
            EXPECT_GE(Width(withNext), 3000) << withNext;
        }
    }
    EXPECT_EQ(total, kWordsLength);
    EXPECT_EQ(LineText(Lines() - 1).back(), '\r');
}

TEST_F(BlockLayout, AlignmentPlacesEachLineBetweenTheIndents)
{
    for (const WORD alignment : {1, 2, 4}) {
        ComposeWords(alignment, 3000);
        for (int n = 0; n < Lines(); ++n) {
            const LONG width = Width(Visible(n));
            const LONG expected = alignment == 1   ? kLeft
                                  : alignment == 2 ? (kLeft + kLeft + 3000 - width) / 2
                                                   : kLeft + 3000 - width;
            // Measured as whole words, so within a twip a character of the single widths.
            EXPECT_NEAR(LineX(n), expected, 2 * static_cast<LONG>(Visible(n).size())) << alignment << " " << n;
            EXPECT_EQ(block.m_layout.spaceCount[n], 0u);
        }
        EXPECT_EQ(BlockPara(block, 0).alignment, alignment);
    }
}

TEST_F(BlockLayout, JustifiedLinesReachTheRightEdgeExceptAParagraphsLast)
{
    for (const WORD alignment : {8, 16}) {
        ComposeWords(alignment, 3000);
        ASSERT_GT(Lines(), 2);
        for (int n = 0; n < Lines(); ++n) {
            const BOOL bLast = n == Lines() - 1;
            const int nEnd = Start(n) + Count(n) - 1;   // the break character
            const std::string text = Visible(n);
            const int nLastWordStart = Start(n) + static_cast<int>(text.rfind(' ')) + 1;
            const std::string lastWord = text.substr(text.rfind(' ') + 1);
            const LONG lastWordEnd = CharX(nLastWordStart) + CharWidths(lastWord);
            EXPECT_EQ(LineX(n), kLeft);
            if (bLast && alignment == 8) {
                EXPECT_EQ(block.m_layout.spaceCount[n], 0u) << n;
                EXPECT_LT(lastWordEnd, kLeft + 3000);
            } else if (block.m_layout.spaceCount[n] > 0) {
                // The gaps take the slack: the last word ends at the right edge, give or take
                // the difference between whole-word and single-character widths.
                EXPECT_NEAR(lastWordEnd, kLeft + 3000, 2 * static_cast<LONG>(text.size())) << alignment << " " << n;
                EXPECT_EQ(block.m_layout.justifyWidth[n], 3000u);
            }
            (void)nEnd;
        }
    }
}

TEST_F(BlockLayout, JustifiedGapsShareTheSlackFirstGapsFirst)
{
    ComposeWords(16, 3000);
    for (int n = 0; n < Lines(); ++n) {
        const LONG gaps = static_cast<LONG>(block.m_layout.spaceCount[n]);
        if (gaps == 0)
            continue;
        const LONG extra = static_cast<LONG>(block.m_layout.extraWidth[n]);
        const LONG space = Width(" ");
        LONG spread = 0;
        int nGap = 0;
        const std::string text = LineText(n);
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != ' ' || i + 1 == text.size())
                continue;   // the blank that breaks the line is outside the stretch
            const int nChar = Start(n) + static_cast<int>(i);
            const LONG grown = CharX(nChar + 1) - CharX(nChar) - space;
            EXPECT_EQ(grown, extra / gaps + (nGap < extra % gaps ? 1 : 0)) << n << " gap " << nGap;
            spread += grown;
            ++nGap;
        }
        EXPECT_EQ(nGap, gaps);
        EXPECT_EQ(spread, extra);
    }
}

TEST_F(BlockLayout, PlacedCharactersFollowTheirMeasuredWidths)
{
    ComposeWords(1, 3000);
    for (int n = 0; n < Lines(); ++n) {
        const std::string text = LineText(n);
        LONG x = LineX(n);
        for (size_t i = 0; i < text.size(); ++i) {
            const int nChar = Start(n) + static_cast<int>(i);
            EXPECT_EQ(CharX(nChar), x) << n << " " << i;
            x += Width(std::string(1, text[i]));
        }
    }
}

TEST_F(BlockLayout, CodePageCharactersAboveAsciiTakeTheirOwnGlyphsAdvances)
{
    // "café – naïve €5 “a”" in code page 1252: e acute, en dash, i diaeresis, the euro sign and
    // curly quotes, the dash, euro and quotes from the 0x80-0x9F range that Latin-1 leaves to
    // control codes.
    const std::string text = "caf\xE9 \x96 na\xEFve \x80" "5 \x93" "a\x94\r";
    Fill(text.c_str(), {static_cast<LONG>(text.size())}, {1});
    Compose();
    ASSERT_EQ(Lines(), 1);
    // The font (Arial's metrics) draws each as wide as a plain character: e acute as e, i
    // diaeresis as t (its dots need more room than an i), the dash and the euro as a digit, curly
    // quotes as the hyphen. A byte taken as Latin-1, or as a negative char, would measure a
    // missing glyph or another one.
    struct Same {
        const char* high;
        const char* plain;
    };
    for (const Same& c : {Same{"\xE9", "e"}, Same{"\xEF", "t"}, Same{"\x96", "0"}, Same{"\x80", "0"},
                          Same{"\x93", "-"}, Same{"\x94", "-"}}) {
        EXPECT_EQ(Width(c.high), Width(c.plain)) << static_cast<int>(static_cast<unsigned char>(c.high[0]));
    }
    // Each is placed by that advance, and the line measures as its plain twin.
    LONG x = LineX(0);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        EXPECT_EQ(CharX(static_cast<int>(i)), x) << i;
        x += Width(std::string(1, text[i]));
    }
    EXPECT_EQ(x - LineX(0), CharWidths("cafe 0 natve 05 -a-"));
}

TEST_F(BlockLayout, TheFirstLineTakesThreeQuartersOfItsLeadingAndNoSpacing)
{
    Fill("one\rtwo\rthree\r", {14}, {3});
    BlockRun(block, 0).leading = 400;
    BlockPara(block, 0).spaceBefore = 100;
    BlockPara(block, 0).spaceAfter = 50;
    Compose();
    ASSERT_EQ(Lines(), 3);
    EXPECT_EQ(Advance(0), 300);
    EXPECT_EQ(Advance(1), 400 + 100 + 50);
    EXPECT_EQ(Advance(2), 400 + 100 + 50);
    // Characters sit with their cell's top at the baseline less the ascent.
    EXPECT_EQ(block.m_charPos[0].y + kTop, 300 - static_cast<LONG>(block.m_layout.lineAscent[0]) + kTop);
}

TEST_F(BlockLayout, TheSpaceAfterComesFromTheRecordOfTheParagraphThatEnded)
{
    // A record of one paragraph without space after, then one of two paragraphs with 240 after:
    // between the last two paragraphs stands the second record's space after.
    Fill("one\rtwo\rthree\r", {14}, {1, 2});
    BlockPara(block, 1).spaceAfter = 240;
    Compose();
    ASSERT_EQ(Lines(), 3);
    EXPECT_EQ(Advance(1), 288);
    EXPECT_EQ(Advance(2), 288 + 240);
}

TEST_F(BlockLayout, AListMarkTakesItsRoomOnTheParagraphsFirstLine)
{
    for (const WORD kind : {1, 2}) {
        Fill("alpha beta gamma delta epsilon zeta\r", {36}, {1});
        block.m_rcBounds.right = kLeft + 2000;
        BlockPara(block, 0).listKind = kind;
        Compose();
        ASSERT_GT(Lines(), 1);
        EXPECT_EQ(LineX(0), kLeft + (kind == 1 ? 120 : 288));
        EXPECT_EQ(LineX(1), kLeft);
    }
}

TEST_F(BlockLayout, AWordWiderThanTheBlockBreaksAfterTheCharacterThatReachesTheEdge)
{
    Fill("abcdefghijklmnopqrstuvwxyz\r", {27}, {1});
    block.m_rcBounds.right = kLeft + 1000;
    Compose();
    ASSERT_GT(Lines(), 1);
    int total = 0;
    for (int n = 0; n < Lines(); ++n) {
        const std::string text = LineText(n);
        total += Count(n);
        if (n + 1 < Lines()) {
            EXPECT_GE(Width(text), 1000) << text;
            EXPECT_LT(Width(text.substr(0, text.size() - 1)), 1000) << text;
        }
    }
    EXPECT_EQ(total, 27);
}

TEST_F(BlockLayout, IndentsWiderThanTheBlockStillLayOutEveryCharacter)
{
    Fill("a b c\r", {6}, {1});
    BlockPara(block, 0).leftIndent = kWidth + 500;
    BlockRun(block, 0).leading = 0;
    Compose();
    int total = 0;
    for (int n = 0; n < Lines(); ++n) {
        EXPECT_GT(Count(n), 0) << n;
        total += Count(n);
    }
    EXPECT_EQ(total, 6);
}

TEST_F(BlockLayout, TextBelowTheBlockIsNotLaidOut)
{
    // Baselines at 216 (three quarters of the leading), 504 and 792.
    for (const LONG height : {600, 504, 800}) {
        Fill("one\rtwo\rthree\rfour\r", {19}, {4});
        block.m_rcBounds.bottom = kTop + height;
        Compose();
        EXPECT_EQ(Lines(), height == 600 ? 2 : height == 504 ? 1 : 3) << height;
    }
}

TEST_F(BlockLayout, AParagraphEndClosingItsRunLeavesTheNextRunsFontToTheNextLine)
{
    Fill("ab\rcd\r", {3, 3}, {2});
    BlockRun(block, 1).size = 960;
    Compose();
    ASSERT_EQ(Lines(), 2);
    EXPECT_LT(block.m_layout.lineAscent[0], block.m_layout.lineAscent[1]);
    EXPECT_LT(block.m_layout.lineEmptyHeight[0], block.m_layout.lineEmptyHeight[1]);
}

TEST_F(BlockLayout, CompositionGivesTheDCBackItsFontColourAndBackgroundMode)
{
    Fill("one two\r", {8}, {1});
    BlockRun(block, 0).colour = RGB(10, 20, 30);
    view.SetMeasureDC(1);
    CDC* pDC = view.GetMeasureDC();
    pDC->SetTextColor(RGB(1, 2, 3));
    pDC->SetBkMode(OPAQUE);
    const HGDIOBJ font = pDC->GetCurrentFont()->GetSafeHandle();
    Compose();
    EXPECT_EQ(pDC->GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(pDC->GetBkMode(), OPAQUE);
    EXPECT_EQ(pDC->GetCurrentFont()->GetSafeHandle(), font);

    // A view without a measuring DC makes one for the composition and gives it back.
    view.SetMeasureDC(0);
    Compose();
    EXPECT_EQ(view.GetMeasureDC(), nullptr);
    EXPECT_EQ(Lines(), 1);
}

TEST_F(BlockLayout, TypingAtTheEndKeepsTheCaretAtTheEndOfEachLineLaidOut)
{
    ComposeWords(1, 3000);
    const int lines = Lines();
    block.m_pTEP = new CTextEditState;
    for (const LONG mode : {2, 0}) {
        block.m_pTEP->caretLine = -1;
        block.m_pTEP->caretColumn = -1;
        block.m_nRedrawMode = mode;
        Compose();
        EXPECT_EQ(block.m_pTEP->caretLine, mode == 0 ? lines - 1 : -1);
        EXPECT_EQ(block.m_pTEP->caretColumn, mode == 0 ? Count(lines - 1) - 1 : -1);
    }
}

TEST_F(BlockLayout, AnInsertedLineGoesBeforeTheLineItIsComposedAtAndLeavesTheCaretAlone)
{
    ComposeWords(1, 3000);
    const int lines = Lines();
    ASSERT_GT(lines, 2);
    const UINT secondCount = block.m_layout.lineCharCount[1];
    const LONG secondX = LineX(1);
    block.m_pTEP = new CTextEditState;
    block.m_pTEP->caretLine = 7;
    block.m_nRedrawMode = 0;

    text_block_layout_support::BlockPass pass;
    LineBreakRecord checkpoint;
    block.BeginCompose(pass.dc, &pass.run, 1);
    block.InitLineRecord(&pass.run, &pass.line);
    do {
        block.SaveBreakPoint(&pass.run, &pass.line, &checkpoint);
        block.BreakLine(&view, pass.dc, &pass.run, &pass.line);
    } while (*pass.run.cursor != '\r' && pass.line.usedWidth < pass.line.availableWidth);
    block.InsertLine(pass.dc, &pass.run, &pass.line, &checkpoint);

    EXPECT_EQ(Lines(), lines + 1);
    EXPECT_EQ(block.m_layout.lineCharCount[1], secondCount);
    EXPECT_EQ(block.m_layout.lineCharCount[2], secondCount);
    EXPECT_EQ(LineX(2), secondX);
    EXPECT_EQ(block.m_pTEP->caretLine, 7);
}

TEST_F(BlockLayout, TheDefaultFontSetsTheFirstLinesHeightAndTheCaretsHeight)
{
    Fill("one\r", {4}, {1});
    Compose();
    block.m_pTEP = new CTextEditState;
    block.SetupLayoutDC(&view);
    EXPECT_GT(block.m_pTEP->caretHeight, 0);
    EXPECT_EQ(block.m_pTEP->previousCaretHeight, block.m_pTEP->caretHeight);
    EXPECT_EQ(static_cast<LONG>(block.m_layout.lineEmptyHeight[0]), block.m_pTEP->caretHeight);

    // A view with no window to measure on leaves everything as it was.
    CTestObjectView windowless;
    block.m_pTEP->caretHeight = 5;
    block.SetupLayoutDC(&windowless);
    EXPECT_EQ(block.m_pTEP->caretHeight, 5);
}

TEST_F(BlockLayout, LayoutKeepsNoStateBeyondItsArrays)
{
    Fill("one two\r", {8}, {1});
    Compose();
    EXPECT_EQ(block.m_charPos.GetSize(), 8);
    EXPECT_EQ(block.m_charExtra.GetSize(), 8);
    block.SetLineCount(0);
    EXPECT_EQ(block.m_layout.GetLineCount(), 0);
    EXPECT_EQ(block.m_layout.lineX.GetSize(), 0);
    EXPECT_EQ(block.m_layout.tabbedLine.GetSize(), 0);

    // Nothing to lay out: no lines, and nothing measured.
    block.m_strText.Empty();
    Compose();
    EXPECT_EQ(Lines(), 0);
}

TEST_F(BlockLayout, PairKerningLooksPairsUpByTheirUnsignedCodes)
{
    KerningPairEntry pairs[] = {{'A', 'V', -40}, {'T', 'o', -30}, {0xE9, 0xE8, 12}};
    CTextLayoutContext run;
    EXPECT_EQ(block.GetKerningAmount('A', 'V', &run), 0);
    run.kerningPairs = pairs;
    run.kerningPairCount = 3;
    EXPECT_EQ(block.GetKerningAmount('A', 'V', &run), -40);
    EXPECT_EQ(block.GetKerningAmount('T', 'o', &run), -30);
    EXPECT_EQ(block.GetKerningAmount(0xE9, 0xE8, &run), 12);
    EXPECT_EQ(block.GetKerningAmount('V', 'A', &run), 0);
    run.kerningPairs = nullptr;
    run.kerningPairCount = 0;
}

TEST_F(BlockLayout, KernedCharactersSitTheirKerningFromTheirNeighbours)
{
    // Whatever pairs the font has: each kerned character sits its amount from where its
    // unkerned neighbour ends.
    Fill("AVATAR To WAVE Yo\r", {18}, {1});
    BlockRun(block, 0).kerning = 1;
    Compose();
    ASSERT_EQ(Lines(), 1);
    const std::string text = LineText(0);
    LONG x = LineX(0);
    for (size_t i = 0; i < text.size(); ++i) {
        x += block.m_charExtra[static_cast<int>(i)];
        EXPECT_EQ(CharX(static_cast<int>(i)), x) << i;
        x += Width(std::string(1, text[i]));
    }
}

TEST_F(BlockLayout, AKernedWordIsMeasuredWithAllItsPairsAsItIsPlaced)
{
    // Right-aligned: the line's measured width puts the end of its last placed character at the
    // right edge only when the measure counts every pair the placement moves by.
    Fill("AVATAR\r", {7}, {1});
    BlockRun(block, 0).kerning = 1;
    BlockPara(block, 0).alignment = 4;
    Compose();
    LONG kerning = 0;
    for (int i = 0; i < 6; ++i)
        kerning += block.m_charExtra[i];
    if (kerning == 0)
        GTEST_SKIP() << "the font has no kerning pairs for these letters";
    const LONG end = CharX(5) + Width("R");
    EXPECT_NEAR(end, kLeft + kWidth, 12);
}

}  // namespace text_block_layout_tests

// Character formats applied to the style runs of artistic text (the runs at the ends of the
// selection split, equal neighbours joined, the change recorded), the format a range reports
// and the alignment as a paragraph format.
#include <gtest/gtest.h>

#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "tests/text/artistic/ArtisticEditFixture.h"
#include "undo/UndoCharFormat.h"

namespace artistic_text_format_test {

using namespace artistic_edit_fixture;

CharFormat ColourFormat(COLORREF colour)
{
    CharFormat format;
    format.mask = CharFormat::kMaskColour;
    format.colour = colour;
    return format;
}

class ArtisticFormat : public ArtisticEditTest {};

TEST_F(ArtisticFormat, TheSelectionAloneTakesTheFormat)
{
    struct Case {
        int first, last;
        std::vector<LONG> lengths;
        std::vector<COLORREF> colours;
    };
    // Runs "abc" 0, "def" 1, "gh\r" 2; the format's colour is 9.
    const std::vector<Case> cases = {
        {4, 4, {3, 1, 1, 1, 3}, {0, 1, 9, 1, 2}},   // the middle of one run: three pieces
        {3, 5, {3, 3, 3}, {0, 9, 2}},               // one run whole
        {3, 4, {3, 2, 1, 3}, {0, 9, 1, 2}},
        {1, 7, {1, 7, 1}, {0, 9, 2}},               // across runs, both ends split
        {0, 8, {9}, {9}},                           // everything: one run
    };
    for (const Case& c : cases) {
        CArtisticTextBlock* pText = MakeText("abcdefgh\r", {3, 3, 3});
        Select(*pText, c.first, c.last);
        CharFormat format = ColourFormat(9);
        ASSERT_EQ(pText->ApplyCharFormat(&view, &format, 0), 1);
        EXPECT_EQ(RunLengths(*pText), c.lengths) << c.first << "-" << c.last;
        EXPECT_EQ(RunColours(*pText), c.colours) << c.first << "-" << c.last;
    }
}

TEST_F(ArtisticFormat, FormattingBackJoinsTheRunsAgainAndEachChangeIsOneUndoStep)
{
    CArtisticTextBlock* pText = MakeText("abcdef\r", {7});
    Select(*pText, 2, 3);
    CharFormat bold;
    bold.mask = CharFormat::kBold;
    bold.effects = CharFormat::kBold;
    ASSERT_EQ(pText->ApplyCharFormat(&view, &bold, 0), 1);
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{2, 2, 3}));
    EXPECT_EQ(RunOf(*pText, 1).effects, CharFormat::kBold);
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    auto* pRecord = dynamic_cast<CUndoCharFormat*>(Stack().GetNextUndo());
    ASSERT_NE(pRecord, nullptr);
    // The record holds the runs as they were; the text uses new ones.
    ASSERT_EQ(pRecord->m_heldRuns.GetSize(), 1);
    EXPECT_EQ(static_cast<CharFormat*>(pRecord->m_heldRuns[0])->length, 7);
    EXPECT_EQ(pRecord->m_runsInUse.GetSize(), 3);
    EXPECT_EQ(pRecord->m_runsInUse[1], pText->m_styleRuns[1]);

    CharFormat plain;
    plain.mask = CharFormat::kBold;
    ASSERT_EQ(pText->ApplyCharFormat(&view, &plain, 0), 1);
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{7}));
    EXPECT_EQ(Stack().GetUndoCount(), 2);
}

TEST_F(ArtisticFormat, TheWholeTextTakesTheFormatWhenAskedOrNotEdited)
{
    CArtisticTextBlock* pText = MakeText("abcdef\r", {2, 5});
    CharFormat format = ColourFormat(4);
    ASSERT_EQ(pText->ApplyCharFormat(&view, &format, 1), 1);   // not edited
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{7}));
    EXPECT_EQ(RunColours(*pText), (std::vector<COLORREF>{4}));

    CArtisticTextBlock* pEdited = MakeText("abcdef\r", {2, 5});
    Select(*pEdited, 1, 1);
    format = ColourFormat(6);
    ASSERT_EQ(pEdited->ApplyCharFormat(&view, &format, 1), 1);
    EXPECT_EQ(RunColours(*pEdited), (std::vector<COLORREF>{6}));
    // The selection is left as it was.
    EXPECT_EQ(pEdited->m_pEditState->m_nFirstSelected, 1);
    EXPECT_EQ(pEdited->m_pEditState->m_nLastSelected, 1);
}

TEST_F(ArtisticFormat, ARangeReportsTheFieldsThatAgreeOverIt)
{
    CArtisticTextBlock* pText = MakeText("abcdef\r", {2, 2, 3});
    RunOf(*pText, 1).colour = 7;
    RunOf(*pText, 0).colour = 7;
    RunOf(*pText, 2).colour = 8;
    RunOf(*pText, 2).effects = CharFormat::kSubscript;
    CharFormat format;
    BOOL agree[16] = {};

    // Not edited: the first run alone, everything agrees.
    pText->GetCharFormat(&format, agree, 0);
    EXPECT_EQ(format.colour, 7u);
    EXPECT_EQ(format.mask, CharFormat::kCompleteMask | 0x20u | CharFormat::kMaskKerning | 0x20000u |
                               CharFormat::kMaskLeading | CharFormat::kMaskScript);

    // The whole text: colour and subscript differ, and with the subscript the script bit goes.
    pText->GetCharFormat(&format, agree, 1);
    EXPECT_EQ(format.mask & CharFormat::kMaskColour, 0u);
    EXPECT_EQ(format.mask & CharFormat::kMaskScript, 0u);
    EXPECT_NE(format.mask & CharFormat::kMaskSize, 0u);
    EXPECT_FALSE(agree[7]);    // colour
    EXPECT_FALSE(agree[11]);   // subscript
    EXPECT_TRUE(agree[12]);    // superscript

    // A selection over the first two runs: they differ in nothing.
    Select(*pText, 1, 2);
    pText->GetCharFormat(&format, agree, 0);
    EXPECT_NE(format.mask & CharFormat::kMaskColour, 0u);
    EXPECT_NE(format.mask & CharFormat::kMaskScript, 0u);

    // A caret: the run typing there joins.
    PutCaret(*pText, 0, 4);
    pText->GetCharFormat(&format, agree, 0);
    EXPECT_EQ(format.colour, 7u);
    PutCaret(*pText, 0, 5);
    pText->GetCharFormat(&format, agree, 0);
    EXPECT_EQ(format.colour, 8u);
}

TEST_F(ArtisticFormat, TheAlignmentIsTheParagraphFormat)
{
    CArtisticTextBlock* pText = MakeText("ab\r", {3});
    pText->m_nAlignment = CArtisticTextBlock::kAlignCentre;
    ParaFormat para;
    pText->GetParaFormat(&para, nullptr, 0);
    EXPECT_EQ(para.alignment, CArtisticTextBlock::kAlignCentre);
    EXPECT_EQ(para.mask, ParaFormat::kMaskAlignment);
}

}  // namespace artistic_text_format_test

// Regenerating the glyphs of a text from its runs' fonts: every character gets its glyph, lines
// follow one another, a run too short is stretched, a range is rebuilt in place, and the lines
// are realigned about the text's centre.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "core/CharFormat.h"
#include "tests/text/artistic/ArtisticTextFixture.h"
#include "tests/text/artistic/ArtisticTextView.h"
#include "text/artistic/ArtTextEditState.h"

namespace glyph_rebuild_tests {

using namespace artistic_text_fixture;

namespace {

class GlyphRebuild : public ::testing::Test {
protected:
    // The text with Arial runs of the counts, fixture glyphs at first, then built from the font.
    void Make(const char* text, std::initializer_list<LONG> runs)
    {
        FillArtisticText(m_text, text, runs, 1000, 2000);
        for (INT_PTR i = 0; i < m_text.m_styleRuns.GetSize(); ++i)
            TextRun(m_text, static_cast<int>(i)).size = -240;
        m_text.m_rcBounds.SetRect(1000, 1700, 3000, 2400);
        m_text.UpdateLineLengths();
        m_text.RebuildGlyphs(&m_view, FALSE, FALSE);
    }

    LONG BaselineY(int n) { return TextGlyph(m_text, n).m_points[0].y; }
    LONG LeftX(int n) { return TextGlyph(m_text, n).m_points[0].x; }
    LONG RightX(int n) { return TextGlyph(m_text, n).m_points[3].x; }

    CArtisticTextView m_view;
    CArtisticTextBlock m_text{CRect(1000, 2000, 1000, 2000)};
};

}  // namespace

TEST_F(GlyphRebuild, EveryCharacterGetsItsGlyphAndLinesFollowOneAnother)
{
    Make("Ab\rcd\r", {6});
    ASSERT_EQ(m_text.m_glyphs.GetSize(), 6);
    EXPECT_GT(TextGlyph(m_text, 0).m_nContourCount, 0);
    // Fitted to the 240-twip size, not ten times it.
    const CGlyphOutline& a = TextGlyph(m_text, 0);
    EXPECT_NEAR(a.m_points[5].y - a.m_points[6].y, 240, 2);
    // Along the line one after the other, the second line below the first.
    EXPECT_EQ(BaselineY(0), BaselineY(1));
    EXPECT_EQ(LeftX(1), RightX(0));
    EXPECT_GT(BaselineY(3), BaselineY(0));
    EXPECT_EQ(LeftX(3), LeftX(0));
}

TEST_F(GlyphRebuild, RepeatedCharactersOfARunAreTheSameGlyphMoved)
{
    Make("aaa\r", {4});
    const CGlyphOutline& first = TextGlyph(m_text, 0);
    const CGlyphOutline& third = TextGlyph(m_text, 2);
    ASSERT_TRUE(first.HasSameShape(third));
    const LONG dx = third.m_points[0].x - first.m_points[0].x;
    EXPECT_GT(dx, 0);
    for (LONG c = 0; c < first.m_nContourCount; ++c)
        EXPECT_EQ(third.m_pContours[c].m_ptStart.x - first.m_pContours[c].m_ptStart.x, dx);
}

TEST_F(GlyphRebuild, ALastRunTooShortIsStretchedToTheEndOfTheText)
{
    Make("abcdef\r", {2, 3});
    EXPECT_EQ(TextRun(m_text, 1).length, 5);
    EXPECT_EQ(m_text.m_glyphs.GetSize(), 7);
}

TEST_F(GlyphRebuild, CharactersAbove127HaveTheirOwnOutlines)
{
    Make("\xE9\xE9\r", {3});
    EXPECT_GT(TextGlyph(m_text, 0).m_nContourCount, 1);   // an e and its accent
    std::snprintf(TextRun(m_text, 0).faceName, sizeof(TextRun(m_text, 0).faceName), "Arial");
    ASSERT_EQ(m_text.BuildGlyphRange(&m_view, 0, 2), 1);
    EXPECT_GT(TextGlyph(m_text, 1).m_nContourCount, 1);
}

TEST_F(GlyphRebuild, ARangeIsBuiltAgainInPlaceAndAFailureKeepsTheOldGlyphs)
{
    Make("abc\r", {1, 3});
    const LONG before = LeftX(2);
    TextRun(m_text, 1).effects |= CharFormat::kBold;
    m_text.m_pEditState = new CArtTextEditState;
    ASSERT_EQ(m_text.BuildGlyphRange(&m_view, 1, 3), 1);
    EXPECT_EQ(m_text.m_glyphs.GetSize(), 4);
    EXPECT_EQ(LeftX(1), RightX(0));
    EXPECT_NE(LeftX(2), before);   // the bold b is wider
    CGlyphOutline* pKept = &TextGlyph(m_text, 1);
    EXPECT_EQ(m_text.BuildGlyphRange(nullptr, 1, 3), 0);
    EXPECT_EQ(m_text.BuildGlyphRange(&m_view, 2, 9), 0);
    EXPECT_EQ(&TextGlyph(m_text, 1), pKept);
}

// Outlines that cannot be had leave a glyph without outline for every character, so that each
// byte of the text still has its glyph.
TEST_F(GlyphRebuild, GlyphsThatCannotBeBuiltKeepAnEmptyGlyphPerCharacter)
{
    Make("ab c\r", {5});
    EXPECT_FALSE(m_text.BuildAllGlyphsAt(&m_view, nullptr, POINT{1000, 2000}, TRUE));
    ASSERT_EQ(m_text.m_glyphs.GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(m_text.m_glyphs[i], nullptr) << i;
        EXPECT_EQ(TextGlyph(m_text, i).m_nContourCount, 0) << i;
    }
}

TEST_F(GlyphRebuild, ARangeOutsideEditingIsTheWholeTextWithEveryLine)
{
    Make("ab\rcd\r", {6});
    const LONG secondBaseline = BaselineY(3);
    m_text.m_lineMetrics.RemoveAll();
    ASSERT_EQ(m_text.BuildGlyphRange(&m_view, 2, 2), 1);
    EXPECT_EQ(m_text.m_lineMetrics.GetLineCount(), 2);
    EXPECT_EQ(BaselineY(3), secondBaseline);
    EXPECT_EQ(LeftX(3), LeftX(0));
}

TEST_F(GlyphRebuild, NothingHappensWithoutGlyphs)
{
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    text.RebuildGlyphs(&m_view, TRUE, TRUE);
    EXPECT_EQ(text.m_glyphs.GetSize(), 0);
}

TEST_F(GlyphRebuild, RealignedLinesEndTogetherAndTheTextKeepsItsCentre)
{
    Make("Wide line\rab\r", {13});
    const CPoint centre = m_text.m_rcBounds.CenterPoint();
    m_text.m_nAlignment = CArtisticTextBlock::kAlignRight;
    m_text.AlignLines();
    // The returns stand after the last visible character of each line.
    EXPECT_NEAR(RightX(8), RightX(11), 1);
    EXPECT_NEAR(m_text.m_rcBounds.CenterPoint().x, centre.x, 1);
    EXPECT_NEAR(m_text.m_rcBounds.CenterPoint().y, centre.y, 1);

    m_text.m_nAlignment = CArtisticTextBlock::kAlignCentre;
    m_text.AlignLines();
    const LONG firstMiddle = (LeftX(0) + RightX(8)) / 2;
    const LONG secondMiddle = (LeftX(10) + RightX(11)) / 2;
    EXPECT_NEAR(firstMiddle, secondMiddle, 2);
}

TEST_F(GlyphRebuild, OffPathRebuildDoesNotStretchTheLastRun)
{
    Make("abcdef\r", {7});
    TextRun(m_text, 0).length = 3;
    m_text.RebuildGlyphsOffPath(&m_view);
    EXPECT_EQ(TextRun(m_text, 0).length, 3);
    EXPECT_EQ(m_text.m_glyphs.GetSize(), 7);
    EXPECT_GT(TextGlyph(m_text, 5).m_nContourCount, 0);
}

TEST(GlyphRuns, AGlyphIsFoundOnlyAmongTheEarlierCharactersOfTheRun)
{
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    FillArtisticText(text, "abab\r", {5});
    int index = -1;
    EXPECT_TRUE(text.FindGlyphInRun('a', 2, 0, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(text.FindGlyphInRun('b', 1, 0, index));
    EXPECT_TRUE(text.FindGlyphInRun('b', 2, 1, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(text.FindGlyphInRun('a', 0, 2, index));
}

TEST(GlyphRuns, LineLengthsCountEachLineWithItsReturn)
{
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    FillArtisticText(text, "ab\r\rcde\r", {8});
    text.UpdateLineLengths();
    ASSERT_EQ(text.m_lineMetrics.GetLineCount(), 3);
    EXPECT_EQ(text.m_lineMetrics.m_charCounts[0], 3u);
    EXPECT_EQ(text.m_lineMetrics.m_charCounts[1], 1u);
    EXPECT_EQ(text.m_lineMetrics.m_charCounts[2], 4u);
}

TEST(GlyphRuns, FrameAnglesOfATurnedAndSlantedFrame)
{
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    text.SetUprightFrameAt(CPoint(0, 0));
    double skew = 1.0, rotation = 1.0;
    text.GetFrameAngles(skew, rotation);
    EXPECT_NEAR(skew, 0.0, 1e-6);
    EXPECT_NEAR(rotation, 0.0, 1e-9);
    // The baseline turned a quarter turn up (y up), the side kept square to it.
    text.m_framePoints[0] = CPoint(0, 0);
    text.m_framePoints[3] = CPoint(0, -1440);
    text.m_framePoints[1] = CPoint(-1440, 0);
    text.GetFrameAngles(skew, rotation);
    EXPECT_NEAR(rotation, 1.5707963, 1e-6);
    EXPECT_NEAR(skew, 0.0, 1e-6);
    // Slanted by 45 degrees.
    text.SetUprightFrameAt(CPoint(0, 0));
    text.m_framePoints[1] = CPoint(1440, 0);
    text.GetFrameAngles(skew, rotation);
    EXPECT_NEAR(skew, 1.0, 1e-6);
}

}  // namespace glyph_rebuild_tests

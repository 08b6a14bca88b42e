// The relayout of artistic text after characters were taken out: the line laid out again and the
// lines below it moved by the change of its height, ending where a full layout puts every glyph.
#include <gtest/gtest.h>

#include <vector>

#include "tests/model/TestObjectView.h"
#include "tests/text/artistic/ArtisticLayoutFixture.h"

namespace artistic_text_relayout_test {

using namespace artistic_layout_fixture;

namespace {

constexpr GlyphSize kNormal{100, 140, 40, 20};
constexpr GlyphSize kTall{150, 300, 80, 20};

}  // namespace

TEST(ArtisticTextRelayout, DeletingTheTallestCharacterLetsTheLinesBelowMoveUp)
{
    CArtisticTextBlock text;
    FillText(text, "AT\rB\r", kNormal, kTall);
    LayOutAll(text);
    CTestObjectView view;
    const int height = static_cast<int>(text.m_lineMetrics.m_heights[0]);
    const int bBefore = Origin(text, 3).y;
    // The editor takes the T out and lays its line out again.
    text.m_strText.Delete(1);
    CArtisticTextBlock::FreeGlyph(&Glyph(text, 1));
    text.m_glyphs.RemoveAt(1);
    text.m_lineMetrics.m_charCounts[0] -= 1;
    static_cast<CharFormat*>(text.m_styleRuns[0])->length -= 1;
    text.RelayoutLineAfterDelete(&view, nullptr, 0, height, 0);
    EXPECT_EQ(text.m_lineMetrics.m_heights[0], 200u);
    EXPECT_EQ(Origin(text, 2).y, bBefore - 200);
    const std::vector<CPoint> deleted = Origins(text);
    LayOutAll(text);
    EXPECT_EQ(Origins(text), deleted);
}

TEST(ArtisticTextRelayout, JoiningTwoLinesMovesTheRestByTheirLostHeight)
{
    CArtisticTextBlock text;
    FillText(text, "A\rB\rC\r", kNormal);
    LayOutAll(text);
    CTestObjectView view;
    const int sum = static_cast<int>(text.m_lineMetrics.m_heights[0] + text.m_lineMetrics.m_heights[1]);
    // The first line's "\r" deleted: lines 0 and 1 become one.
    text.m_strText.Delete(1);
    CArtisticTextBlock::FreeGlyph(&Glyph(text, 1));
    text.m_glyphs.RemoveAt(1);
    text.m_lineMetrics.m_charCounts[0] = 3;
    text.m_lineMetrics.m_charCounts.RemoveAt(1);
    text.m_lineMetrics.m_heights.RemoveAt(1);
    text.m_lineMetrics.m_widths.RemoveAt(1);
    text.m_lineMetrics.m_ascents.RemoveAt(1);
    text.m_lineMetrics.m_descents.RemoveAt(1);
    static_cast<CharFormat*>(text.m_styleRuns[0])->length -= 1;
    text.RelayoutLinesAfterJoin(&view, nullptr, 0, sum, 0);
    const std::vector<CPoint> joined = Origins(text);
    EXPECT_EQ(joined[1], CPoint(1100, 1160));
    LayOutAll(text);
    EXPECT_EQ(Origins(text), joined);
}

}  // namespace artistic_text_relayout_test

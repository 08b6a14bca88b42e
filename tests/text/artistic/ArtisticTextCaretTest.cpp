// The screen side of editing artistic text: the caret mark, the character under a click, the hit
// tests of cells and outlines, the selection highlight and the fast redraws, drawn on a surface
// of the view's own where one document twip is one pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/text/artistic/ArtisticLayoutFixture.h"
#include "tests/text/frame/TextEditFixture.h"
#include "text/artistic/ArtTextEditState.h"

namespace artistic_text_caret_test {

using namespace artistic_layout_fixture;
using text_edit_fixture::EditView;

namespace {

// 20 twips a character, lines 40 high (32 above the baseline, 8 below); a glyph's ink is the box
// from a quarter to three quarters of its cell and from its baseline 14 up.
constexpr GlyphSize kSmall{20, 28, 8, 4};
constexpr POINT kAt{50, 50};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(51, 51, 51);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBackdrop = RGB(200, 200, 200);

class ArtisticEditScreen : public ::testing::Test {
protected:
    // The text laid out at (50, 50) and edited with the caret at position 0 and no selection.
    void Make(const std::string& characters, LONG alignment = CArtisticTextBlock::kAlignLeft)
    {
        FillText(text, characters, kSmall, {0, 0, 0, 0}, kAt);
        text.m_nAlignment = alignment;
        LayOutAll(text);
        text.m_rcBounds = CRect(kAt.x, kAt.y, kAt.x + 200, kAt.y + 120);
        text.m_pEditState = new CArtTextEditState;
    }
    void Select(int anchor, int end)
    {
        CArtTextEditState& edit = *text.m_pEditState;
        edit.m_nAnchor = anchor;
        edit.m_nEnd = end;
        edit.m_nFirstSelected = std::min(anchor, end);
        edit.m_nLastSelected = std::max(std::max(anchor, end) - 1, 0);
    }
    COLORREF Pixel(int x, int y) const { return view.surface.Pixel(x, y); }

    CTelvaDoc doc;
    EditView view{&doc};
    CArtisticTextBlock text;
};

}  // namespace

TEST_F(ArtisticEditScreen, TheCaretMarkStandsBeforeItsGlyphAndDrawnTwiceLeavesNoTrace)
{
    Make("AB\r");
    text.m_pEditState->m_nCaretColumn = 1;
    text.DrawCaret(&view);
    // A bar 40 wide from B's baseline origin (70, 82) up to its ascent point.
    EXPECT_EQ(Pixel(72, 70), kBlack);
    EXPECT_EQ(Pixel(105, 60), kBlack);
    EXPECT_EQ(Pixel(68, 70), kWhite);
    EXPECT_EQ(Pixel(72, 50), kWhite);
    text.DrawCaret(&view);
    EXPECT_TRUE(view.IsUntouched());
    // Without an edit nothing is drawn.
    delete text.m_pEditState;
    text.m_pEditState = nullptr;
    text.DrawCaret(&view);
    EXPECT_TRUE(view.IsUntouched());
}

TEST_F(ArtisticEditScreen, TheCaretMarkLeansWithATurnedText)
{
    CArtisticTextBlock turned;
    SetTurnedFrame(turned);
    turned.m_strText = "\r";
    SetOneRun(turned);
    CGlyphOutline* pGlyph = MakeGlyph(5000, 5000, GlyphSize{1000, 1800, 400, 100}, true);
    turned.m_glyphs.Add(pGlyph);
    turned.FitTypedGlyph(0, pGlyph, 220);
    turned.m_pEditState = new CArtTextEditState;
    POINT mark[5];
    ASSERT_TRUE(turned.GetCaretMark(mark));
    // Along the reading direction, now up the page, and from the baseline out to the left.
    EXPECT_NEAR(mark[3].x - mark[0].x, 0, 1);
    EXPECT_NEAR(mark[3].y - mark[0].y, -40, 1);
    EXPECT_NEAR(mark[1].x - mark[0].x, -180, 1);
    EXPECT_NEAR(mark[1].y - mark[0].y, 0, 1);
}

TEST_F(ArtisticEditScreen, AClickFindsTheCharacterOrTheLineEndBesideIt)
{
    Make("AB\rCD\rEF\r");
    struct Case {
        POINT at;
        int position;
        const char* where;
    };
    for (const Case& c : {Case{{75, 70}, 1, "in B's cell"}, Case{{95, 110}, 5, "in line 1's return"},
                          Case{{40, 150}, 5, "left of the third line: the end of the second"},
                          Case{{40, 70}, 0, "left of the first line"}, Case{{300, 110}, 5, "past the second line"},
                          Case{{60, 290}, 8, "below the last line"}})
        EXPECT_EQ(text.CharFromPoint(&view, c.at.x, c.at.y), c.position) << c.where;
}

TEST_F(ArtisticEditScreen, CellsAreHitButOnlyOutlinesIntersect)
{
    Make("A B\r");
    struct Case {
        POINT at;
        int hit;
        BOOL intersects;
        const char* where;
    };
    for (const Case& c : {Case{{80, 70}, 1, FALSE, "the space's cell"}, Case{{60, 75}, 1, TRUE, "A's ink"},
                          Case{{52, 60}, 1, FALSE, "A's cell beside its ink"}, Case{{60, 95}, 0, FALSE, "below"}}) {
        EXPECT_EQ(text.HitTest(c.at.x, c.at.y, &view, FALSE, nullptr), c.hit) << c.where;
        EXPECT_EQ(text.Intersects(CRect(c.at.x, c.at.y, c.at.x + 1, c.at.y + 1), &view, 0), c.intersects) << c.where;
        EXPECT_EQ(text.HitTestShape(CRect(c.at.x, c.at.y, c.at.x + 1, c.at.y + 1), &view, 0), c.hit) << c.where;
    }
    // A rectangle away from the bounds meets nothing even where a cell would reach.
    text.m_rcBounds = CRect(0, 0, 10, 10);
    EXPECT_FALSE(text.HitTestShape(CRect(60, 75, 61, 76), &view, 0));
}

TEST_F(ArtisticEditScreen, TheWholeSelectionIsPaintedButNeverTheFinalReturn)
{
    Make("AB\r");
    Select(0, 3);
    text.SetCharSelection(&view);
    EXPECT_EQ(Pixel(52, 60), kBlack);   // A's cell
    EXPECT_EQ(Pixel(60, 75), kWhite);   // A's ink, highlighted
    EXPECT_EQ(Pixel(72, 60), kBlack);   // B's cell
    EXPECT_EQ(Pixel(95, 60), kWhite);   // the final "\r"
    // A drag made backwards that has not ended yet paints nothing.
    view.surface.Fill(kWhite);
    text.m_pEditState->m_nFirstSelected = 1;
    text.m_pEditState->m_nLastSelected = 0;
    text.SetCharSelection(&view);
    EXPECT_TRUE(view.IsUntouched());
}

TEST_F(ArtisticEditScreen, ARangeToggledAgainstTheSelectionTurnsItsCellsGreyOrBack)
{
    Make("ABC\r");
    static_cast<CharFormat*>(text.m_styleRuns[0])->colour = kRed;
    // Nothing selected yet: the range becomes highlighted.
    text.SetSelection(&view, 1, 0);
    EXPECT_EQ(Pixel(52, 60), kGrey);
    EXPECT_EQ(Pixel(60, 75), kWhite);
    EXPECT_EQ(Pixel(72, 60), kGrey);
    EXPECT_EQ(Pixel(92, 60), kWhite);
    // With A and B selected, B toggled falls inside: back to normal, in its run's colour.
    Select(0, 2);
    text.SetSelection(&view, 1, 1);
    EXPECT_EQ(Pixel(72, 60), kWhite);
    EXPECT_EQ(Pixel(80, 75), kRed);
    EXPECT_EQ(Pixel(52, 60), kGrey);
    // A range from B past the selection: B back to white, C grey.
    text.SetSelection(&view, 1, 2);
    EXPECT_EQ(Pixel(92, 60), kGrey);
    EXPECT_EQ(Pixel(100, 75), kWhite);
    // The selection itself drawn unhighlighted: its glyphs back in their colour on white.
    text.DrawSelection(&view, 0, 1);
    for (int x : {52, 72})
        EXPECT_EQ(Pixel(x, 60), kWhite) << x;
    for (int x : {60, 80})
        EXPECT_EQ(Pixel(x, 75), kRed) << x;
}

TEST_F(ArtisticEditScreen, ALineIsRedrawnInItsBandFromTheFrame)
{
    struct Case {
        LONG alignment;
        int left;   // the band's left edge; it is 60 wide
    };
    // Justified lines are laid out, and banded, like left-aligned ones.
    for (const Case& c : {Case{CArtisticTextBlock::kAlignLeft, 50}, Case{CArtisticTextBlock::kAlignJustify, 50},
                          Case{CArtisticTextBlock::kAlignCentre, 20}, Case{CArtisticTextBlock::kAlignRight, -10}}) {
        CArtisticTextBlock lines;
        FillText(lines, "AB\rCDE\r", kSmall, {0, 0, 0, 0}, POINT{150, 50});
        lines.m_nAlignment = c.alignment;
        LayOutAll(lines);
        static_cast<CharFormat*>(lines.m_styleRuns[0])->colour = kRed;
        view.surface.Fill(kBackdrop);
        lines.RedrawLine(&view, view.surface.dc(), 0, 0);
        const int left = 100 + c.left;
        EXPECT_EQ(Pixel(left + 1, 52), kWhite) << c.alignment;
        EXPECT_EQ(Pixel(left + 58, 88), kWhite) << c.alignment;
        EXPECT_EQ(Pixel(left - 2, 60), kBackdrop) << c.alignment;
        EXPECT_EQ(Pixel(left + 62, 60), kBackdrop) << c.alignment;
        EXPECT_EQ(Pixel(left + 10, 75), kRed) << c.alignment;   // A's ink
        EXPECT_EQ(Pixel(left + 10, 95), kBackdrop) << c.alignment;   // line 1 is left alone
        // The area from line 0 down covers both lines at the widest's width.
        view.surface.Fill(kBackdrop);
        lines.PaintLinesBelow(view.surface.dc(), 0);
        EXPECT_EQ(Pixel(left + 1, 128), kWhite) << c.alignment;
        EXPECT_EQ(Pixel(left + 1, 132), kBackdrop) << c.alignment;
    }
}

TEST_F(ArtisticEditScreen, EachGlyphIsRedrawnInTheColourOfTheRunThatHoldsIt)
{
    Make("ABC\r");
    // A red run of A, an empty blue one (a style typing has not used yet), then a green one.
    auto* pRun = static_cast<CharFormat*>(text.m_styleRuns[0]);
    pRun->length = 1;
    pRun->colour = kRed;
    auto* pEmpty = new CharFormat(*pRun);
    pEmpty->length = 0;
    pEmpty->colour = RGB(0, 0, 255);
    auto* pGreen = new CharFormat(*pRun);
    pGreen->length = 3;
    pGreen->colour = RGB(0, 128, 0);
    text.m_styleRuns.Add(pEmpty);
    text.m_styleRuns.Add(pGreen);
    text.RedrawGlyphRange(&view, view.surface.dc(), 0, 2);
    EXPECT_EQ(Pixel(60, 75), kRed);
    EXPECT_EQ(Pixel(80, 75), RGB(0, 128, 0));
    EXPECT_EQ(Pixel(100, 75), RGB(0, 128, 0));
    // From the middle of a run on, the first glyph takes that run's colour.
    view.surface.Fill(kWhite);
    text.RedrawGlyphRange(&view, view.surface.dc(), 2, 2);
    EXPECT_EQ(Pixel(100, 75), RGB(0, 128, 0));
    EXPECT_EQ(Pixel(80, 75), kWhite);
}

TEST_F(ArtisticEditScreen, TheFullEditingRedrawPaintsEveryGlyphBlackOnWhite)
{
    Make("AB\rC\r");
    static_cast<CharFormat*>(text.m_styleRuns[0])->colour = kRed;
    text.m_rcBounds = CRect(50, 50, 110, 130);
    view.surface.Fill(kBackdrop);
    text.DrawTextContent(view.surface.dc(), &view);
    EXPECT_EQ(Pixel(60, 75), kBlack);
    EXPECT_EQ(Pixel(60, 115), kBlack);
    EXPECT_EQ(Pixel(52, 60), kWhite);
    // Five pixels round the bounds are painted too, and nothing beyond.
    EXPECT_EQ(Pixel(47, 60), kWhite);
    EXPECT_EQ(Pixel(43, 60), kBackdrop);
    EXPECT_EQ(Pixel(60, 137), kBackdrop);
}

}  // namespace artistic_text_caret_test

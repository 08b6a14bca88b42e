// The line layout and glyph fitting of artistic text: a typed glyph fitted to the frame's scale,
// spacing and turn and to its style's size; lines laid out by their alignment; and the layout kept
// up to date while typing (an inserted glyph, a split line, a deletion) ending where a full
// layout of the same text puts every glyph.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/text/artistic/ArtisticLayoutFixture.h"

namespace artistic_text_layout_test {

using namespace artistic_layout_fixture;

namespace {

constexpr GlyphSize kNormal{100, 140, 40, 20};
constexpr GlyphSize kTall{150, 300, 80, 20};
// A glyph as the builder gives it at ten times the size: an em of 2200 (ascent plus descent).
constexpr GlyphSize kBuilt{1000, 1800, 400, 100};

POINT ContourPoint(CGlyphOutline& glyph, int n)
{
    return glyph.m_pContours[0].m_pCurves[0].m_pPoints[n];
}

void ExpectNear(POINT actual, POINT expected, int tolerance, const char* what)
{
    EXPECT_LE(std::abs(actual.x - expected.x), tolerance) << what << " x " << actual.x << " not " << expected.x;
    EXPECT_LE(std::abs(actual.y - expected.y), tolerance) << what << " y " << actual.y << " not " << expected.y;
}

// A character typed as the editor puts it in: the glyph built at the origin of the glyph it goes
// before, the text, the line's count and the run grown, then the incremental layout.
void TypeAt(CArtisticTextBlock& text, int line, int pos, char ch, const GlyphSize& size, LONG mode)
{
    CGlyphOutline* pGlyph = MakeGlyph(Origin(text, pos).x, Origin(text, pos).y, size, ch == '\r');
    text.m_strText.Insert(pos, ch);
    text.m_glyphs.InsertAt(pos, pGlyph);
    text.m_lineMetrics.m_charCounts[line] += 1;
    static_cast<CharFormat*>(text.m_styleRuns[0])->length += 1;
    text.m_nLayoutMode = mode;
    text.LayoutAfterInsert(line, pos, static_cast<UINT>(ch), pGlyph, 0, 0);
}

}  // namespace

// ---- Fitting a typed glyph ---------------------------------------------------------------------

TEST(ArtisticTextFit, AnUprightFrameScalesTheGlyphToItsStyleSize)
{
    CArtisticTextBlock text;
    SetUprightFrame(text);
    CGlyphOutline* pGlyph = MakeGlyph(5000, 5000, kBuilt);
    text.m_glyphs.Add(pGlyph);
    // 220 twips over an em of 2200: a tenth of the built glyph.
    text.FitTypedGlyph(0, pGlyph, -220);
    ExpectNear(pGlyph->m_points[CGlyphOutline::kCellBottomRight], {5100, 5040}, 1, "cell bottom right");
    ExpectNear(pGlyph->m_points[CGlyphOutline::kAscentPoint], {5000, 4820}, 1, "ascent point");
    ExpectNear(ContourPoint(*pGlyph, 1), {5075, 4910}, 1, "contour point");
    ExpectNear(pGlyph->m_points[CGlyphOutline::kBaselineOrigin], {5000, 5000}, 0, "baseline origin");
}

TEST(ArtisticTextFit, ATwiceWiderFrameScalesTheContoursTwiceAcross)
{
    CArtisticTextBlock text;
    SetUprightFrame(text);
    text.m_framePoints[2] = CPoint(kAnchorX + 2880, kAnchorY);
    text.m_framePoints[3] = CPoint(kAnchorX + 2880, kAnchorY + 1440);
    text.m_framePoints[5] = CPoint(kAnchorX + 2880, kAnchorY + 1440);
    CGlyphOutline* pGlyph = MakeGlyph(5000, 5000, kBuilt);
    text.m_glyphs.Add(pGlyph);
    text.FitTypedGlyph(0, pGlyph, 720);
    // The contour point 750 across and 900 up: by 2 x 720 / 2200 across and 720 / 2200 up.
    ExpectNear(ContourPoint(*pGlyph, 1), {5000 + 750 * 2 * 720 / 2200, 5000 - 900 * 720 / 2200}, 1, "contour");
    ExpectNear(pGlyph->m_points[CGlyphOutline::kCellBottomRight], {5000 + 1000 * 2 * 720 / 2200, 5000 + 400 * 720 / 2200},
               1, "cell");
}

TEST(ArtisticTextFit, AFrameStretchedBeyondItsScaleWidensEveryCellByTheSpacing)
{
    CArtisticTextBlock text;
    SetUprightFrame(text);
    // Frame point 3 lies beyond point 5 by a tenth of the frame's width: character spacing.
    text.m_framePoints[3] = CPoint(kAnchorX + 1584, kAnchorY + 1440);
    CGlyphOutline* pGlyph = MakeGlyph(5000, 5000, kBuilt);
    text.m_glyphs.Add(pGlyph);
    text.FitTypedGlyph(0, pGlyph, 2200);
    const CSize advance = CArtisticTextBlock::GetAdvanceVector(*pGlyph);
    EXPECT_NEAR(advance.cx, 1100, 1);
    EXPECT_EQ(advance.cy, 0);
}

TEST(ArtisticTextFit, ATurnedFrameTurnsTheAdvanceAndTheContours)
{
    CArtisticTextBlock text;
    // The inch square turned a quarter anticlockwise about its anchor: the lines read upwards.
    SetTurnedFrame(text);
    CGlyphOutline* pGlyph = MakeGlyph(5000, 5000, kBuilt);
    text.m_glyphs.Add(pGlyph);
    text.FitTypedGlyph(0, pGlyph, 220);
    const CSize advance = CArtisticTextBlock::GetAdvanceVector(*pGlyph);
    EXPECT_NEAR(advance.cx, 0, 1);
    EXPECT_NEAR(advance.cy, -100, 1);
    // 75 along the reading direction (up) and 90 above the baseline (left of it).
    ExpectNear(ContourPoint(*pGlyph, 1), {5000 - 90, 5000 - 75}, 1, "contour point");
    EXPECT_NEAR(CArtisticTextBlock::GetGlyphAngle(*pGlyph), 1.5707963, 0.02);
}

TEST(ArtisticTextFit, TheIllustratorFitScalesOnlyTheContoursByTheFactor)
{
    CArtisticTextBlock text;
    SetUprightFrame(text);
    CGlyphOutline* pGlyph = MakeGlyph(5000, 5000, kBuilt);
    text.m_glyphs.Add(pGlyph);
    text.FitGlyphScaled(220, pGlyph, 10.0);
    ExpectNear(pGlyph->m_points[CGlyphOutline::kCellBottomRight], {5100, 5040}, 1, "cell");
    ExpectNear(ContourPoint(*pGlyph, 1), {5750, 4100}, 1, "contour point");
}

// ---- Laying out a line ---------------------------------------------------------------------------

TEST(ArtisticTextLayout, EachAlignmentPlacesTheLineOnTheAnchor)
{
    struct Case {
        LONG alignment;
        int firstX;
    };
    // "AB\r" is 100 + 100 + 100 wide: left from the anchor, centred on it, ending at it.
    for (const Case& c : {Case{CArtisticTextBlock::kAlignLeft, 1000}, Case{CArtisticTextBlock::kAlignJustify, 1000},
                          Case{CArtisticTextBlock::kAlignCentre, 850}, Case{CArtisticTextBlock::kAlignRight, 700}}) {
        CArtisticTextBlock text;
        FillText(text, "AB\r", kNormal);
        text.m_nAlignment = c.alignment;
        LayOutAll(text);
        EXPECT_EQ(Origins(text), (std::vector<CPoint>{{c.firstX, 1160}, {c.firstX + 100, 1160}, {c.firstX + 200, 1160}}))
            << "alignment " << c.alignment;
        EXPECT_EQ(text.m_lineMetrics.m_widths[0], 300u);
    }
}

TEST(ArtisticTextLayout, ALineGivesAllItsCellsTheHeightOfItsTallestGlyph)
{
    CArtisticTextBlock text;
    FillText(text, "ATB\r", kNormal, kTall);
    LayOutAll(text);
    EXPECT_EQ(text.m_lineMetrics.m_ascents[0], 320u);
    EXPECT_EQ(text.m_lineMetrics.m_descents[0], 80u);
    EXPECT_EQ(text.m_lineMetrics.m_heights[0], 400u);
    for (int i = 0; i < 4; ++i) {
        const POINT* p = Glyph(text, i).m_points;
        EXPECT_EQ(p[CGlyphOutline::kBaselineOrigin].y, 1320) << i;
        EXPECT_EQ(p[CGlyphOutline::kCellTopLeft].y, 1000) << i;
        EXPECT_EQ(p[CGlyphOutline::kCellTopRight].y, 1000) << i;
        EXPECT_EQ(p[CGlyphOutline::kCellBottomLeft].y, 1400) << i;
        EXPECT_EQ(p[CGlyphOutline::kLineTop].y, 1000) << i;
    }
    // The contours travel with their glyphs.
    EXPECT_EQ(CPoint(ContourPoint(Glyph(text, 1), 0)), CPoint(1100 + 150 * 3 / 4, 1320));
}

TEST(ArtisticTextLayout, ANewLineStartsBelowTheLastByTheReferenceGlyph)
{
    struct Case {
        LONG alignment;
        int x;
    };
    for (const Case& c : {Case{CArtisticTextBlock::kAlignLeft, 1000}, Case{CArtisticTextBlock::kAlignCentre, 950},
                          Case{CArtisticTextBlock::kAlignRight, 900}}) {
        CArtisticTextBlock text;
        FillText(text, "AB\r", kNormal);
        text.m_nAlignment = c.alignment;
        LayOutAll(text);
        // Below the 200 of line 0 by the reference glyph's 160 above its baseline.
        EXPECT_EQ(text.GetNewLineStart(0, Glyph(text, 1)), CPoint(c.x, 1360)) << "alignment " << c.alignment;
    }
}

// ---- The lines of a text -----------------------------------------------------------------------

TEST(ArtisticTextLayout, TheLinesOfTheTextAndThePositionsInThem)
{
    struct Case {
        std::string characters;
        std::vector<UINT> counts;
        std::vector<UINT> widths;
    };
    for (const Case& c : {Case{"\r", {1}, {0}}, Case{"AB\rC\r", {3, 2}, {300, 200}}, Case{"\r\r", {1, 1}, {100, 100}}}) {
        CArtisticTextBlock lines;
        FillText(lines, c.characters, kNormal);
        EXPECT_EQ(lines.CountLines(), static_cast<int>(c.counts.size()));
        lines.BuildLineMetrics();
        EXPECT_EQ(LineCounts(lines), c.counts);
        std::vector<UINT> widths;
        for (int i = 0; i < lines.m_lineMetrics.GetLineCount(); ++i)
            widths.push_back(lines.m_lineMetrics.m_widths[i]);
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(lines.m_lineMetrics.m_heights[0], 200u);
    }
    CArtisticTextBlock text;
    FillText(text, "AB\rC\r", kNormal);
    EXPECT_EQ(text.LineFromCharPos(0), 0);   // no lines until they are measured
    text.BuildLineMetrics();
    for (const auto& [pos, line] : std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {3, 1}, {4, 1}, {10, 1}})
        EXPECT_EQ(text.LineFromCharPos(pos), line) << "position " << pos;
    for (const auto& [line, start] : std::vector<std::pair<int, int>>{{0, 0}, {1, 3}, {2, 5}})
        EXPECT_EQ(text.GetLineStartPos(line), start) << "line " << line;
}

// ---- Keeping the layout while typing -------------------------------------------------------------

TEST(ArtisticTextLayout, ATypedGlyphMovesItsLineAsAFullLayoutWould)
{
    struct Case {
        LONG alignment;
        LONG mode;
        int pos;
    };
    for (LONG alignment : {CArtisticTextBlock::kAlignLeft, CArtisticTextBlock::kAlignCentre,
                           CArtisticTextBlock::kAlignRight}) {
        for (const Case& c : {Case{alignment, CArtisticTextBlock::kLayoutAppended, 2},
                              Case{alignment, CArtisticTextBlock::kLayoutInserted, 1},
                              Case{alignment, CArtisticTextBlock::kLayoutInserted, 0}}) {
            CArtisticTextBlock text;
            FillText(text, "AB\r", kNormal);
            text.m_nAlignment = c.alignment;
            LayOutAll(text);
            TypeAt(text, 0, c.pos, 'C', GlyphSize{60, 140, 40, 20}, c.mode);
            const std::vector<CPoint> typed = Origins(text);
            const UINT typedWidth = text.m_lineMetrics.m_widths[0];
            text.LayoutLine(0, 0, 3);
            const std::vector<CPoint> full = Origins(text);
            for (size_t i = 0; i < full.size(); ++i)
                ExpectNear(typed[i], full[i], 1, "typed glyph");
            EXPECT_EQ(typedWidth, 360u) << "alignment " << c.alignment << " mode " << c.mode;
        }
    }
}

TEST(ArtisticTextLayout, TypingIntoACentredLineGrowsItBothWays)
{
    CArtisticTextBlock text;
    FillText(text, "AB\r", kNormal);
    text.m_nAlignment = CArtisticTextBlock::kAlignCentre;
    LayOutAll(text);
    const std::vector<CPoint> before = Origins(text);
    TypeAt(text, 0, 1, 'C', GlyphSize{60, 140, 40, 20}, CArtisticTextBlock::kLayoutInserted);
    EXPECT_EQ(Origin(text, 0).x, before[0].x - 30);
    EXPECT_EQ(Origin(text, 2).x, before[1].x + 30);
    EXPECT_EQ(Origin(text, 3).x, before[2].x + 30);
}

TEST(ArtisticTextLayout, AppendingToARightAlignedLineKeepsItsReturnInPlace)
{
    CArtisticTextBlock text;
    FillText(text, "AB\r", kNormal);
    text.m_nAlignment = CArtisticTextBlock::kAlignRight;
    LayOutAll(text);
    const POINT ret = Origin(text, 2);
    TypeAt(text, 0, 2, 'C', GlyphSize{60, 140, 40, 20}, CArtisticTextBlock::kLayoutAppended);
    EXPECT_EQ(Origin(text, 3).x, ret.x);
    EXPECT_EQ(Origin(text, 2).x, ret.x - 60);
    EXPECT_EQ(Origin(text, 0).x, 700 - 60);
}

TEST(ArtisticTextLayout, EnterInTheMiddleLineMovesTheLastDownByTheNewLine)
{
    CArtisticTextBlock text;
    FillText(text, "AB\rCDE\rF\r", kNormal);
    LayOutAll(text);
    const int fBefore = Origin(text, 7).y;
    // Enter between C and D.
    TypeAt(text, 1, 4, '\r', GlyphSize{50, 140, 40, 20}, CArtisticTextBlock::kLayoutInserted);
    EXPECT_EQ(LineCounts(text), (std::vector<UINT>{3, 2, 3, 2}));
    EXPECT_EQ(Origin(text, 8).y, fBefore + static_cast<int>(text.m_lineMetrics.m_heights[2]));
    EXPECT_EQ(Origin(text, 8).y, fBefore + 200);
    const std::vector<CPoint> split = Origins(text);
    LayOutAll(text);
    EXPECT_EQ(Origins(text), split);
}

}  // namespace artistic_text_layout_test

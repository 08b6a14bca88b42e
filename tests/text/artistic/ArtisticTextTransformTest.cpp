// An artistic text transformed: the frame and every glyph point move together, quarter turns
// and mirrors undo themselves, interactive turns start from saved coordinates every time, a
// skew from saved coordinates leaves a text on a path alone, and the bounds count only the
// glyphs that show.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "model/Effects.h"
#include "tests/text/artistic/PathTextTestSupport.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtTransformSave.h"
#include "text/artistic/TextOnCurve.h"

namespace artistic_text_transform_tests {

namespace {

using path_text_test_support::MakeBoxText;
using path_text_test_support::MakePolyline;

// Every coordinate of the text: the frame, then each glyph's points in their own order.
std::vector<CPoint> AllPoints(CArtisticTextBlock& text)
{
    std::vector<CPoint> points(std::begin(text.m_framePoints), std::end(text.m_framePoints));
    for (INT_PTR i = 0; i < text.m_glyphs.GetSize(); ++i)
        static_cast<CGlyphOutline*>(text.m_glyphs[i])->ForEachPoint([&](POINT& p) { points.push_back(p); });
    return points;
}

class ArtisticTextTransform : public ::testing::Test {
protected:
    ArtisticTextTransform() : text(MakeBoxText("Ab c\rd", CPoint(1000, 2000))) {}
    std::unique_ptr<CArtisticTextBlock> text;
};

}  // namespace

TEST_F(ArtisticTextTransform, RepeatedTurnsAndMirrorsComeBackToEveryPoint)
{
    struct Case {
        const char* name;
        int times;
        std::function<void(CArtisticTextBlock&)> step;
    };
    const Case cases[] = {
        {"four quarter turns one way", 4, [](CArtisticTextBlock& t) { t.Flip(1500, 1700, 1); }},
        {"four quarter turns the other way", 4, [](CArtisticTextBlock& t) { t.Flip(-300, 900, 0); }},
        {"two mirrors across an upright axis", 2, [](CArtisticTextBlock& t) { t.Mirror(1234, 0, TRUE); }},
        {"two mirrors across a level axis", 2, [](CArtisticTextBlock& t) { t.Mirror(0, 4321, FALSE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CPoint> before = AllPoints(*text);
        const CRect bounds = text->m_rcBounds;
        c.step(*text);
        EXPECT_NE(AllPoints(*text), before);
        for (int i = 1; i < c.times; ++i)
            c.step(*text);
        EXPECT_EQ(AllPoints(*text), before);
        EXPECT_EQ(text->m_rcBounds, bounds);
    }
}

TEST_F(ArtisticTextTransform, AMirrorCarriesEveryGlyphSetOfADistortedText)
{
    // The glyphs before the last distortion are mirrored too, so that taking the last effect
    // off gives back mirrored glyphs.
    text->m_pUndistortedGlyphs = new CPtrArray;
    CArtisticTextBlock::CopyGlyphArray(*text->m_pUndistortedGlyphs, text->m_glyphs);
    text->m_pGlyphsBeforeLast = new CPtrArray;
    CArtisticTextBlock::CopyGlyphArray(*text->m_pGlyphsBeforeLast, text->m_glyphs);
    text->m_pDistortion = new CEffects;
    text->Mirror(5000, 0, TRUE);
    for (CPtrArray* pSet : {&text->m_glyphs, text->m_pUndistortedGlyphs, text->m_pGlyphsBeforeLast}) {
        const auto* pGlyph = static_cast<CGlyphOutline*>(pSet->GetAt(0));
        EXPECT_EQ(pGlyph->m_points[CGlyphOutline::kBaselineOrigin].x, 2 * 5000 - 1000);
    }
}

TEST_F(ArtisticTextTransform, AQuarterTurnMovesEachPointAboutTheCentre)
{
    const CPoint origin = text->GetGlyph(0)->m_points[0];
    text->Flip(0, 0, 1);
    EXPECT_EQ(CPoint(text->GetGlyph(0)->m_points[0]), CPoint(origin.y, -origin.x));
    text->Rotate(0.0, -1.0, 0, 0);   // a quarter turn back, clockwise as seen
    EXPECT_EQ(CPoint(text->GetGlyph(0)->m_points[0]), origin);
}

TEST_F(ArtisticTextTransform, AnInteractiveTurnStartsFromTheSavedCoordinatesEveryMove)
{
    const std::vector<CPoint> before = AllPoints(*text);
    text->SaveCoords(1500, 2000);
    ASSERT_NE(text->m_pTransformSave, nullptr);
    const double c = std::cos(0.3);
    const double s = std::sin(0.3);
    for (int move = 0; move < 5; ++move)
        text->RotateSaved(c, s, 1500, 2000);
    const std::vector<CPoint> turnedOnce = AllPoints(*text);
    text->FreeSavedCoords(nullptr);
    EXPECT_EQ(text->m_pTransformSave, nullptr);
    EXPECT_EQ(text->GetGlyph(0)->m_pSaved, nullptr);
    EXPECT_EQ(text->GetGlyph(0)->m_pContours[0].m_pCurves[0].m_pSaved, nullptr);

    auto direct = MakeBoxText("Ab c\rd", CPoint(1000, 2000));
    direct->Rotate(c, s, 1500, 2000);
    EXPECT_EQ(AllPoints(*direct), turnedOnce);
    EXPECT_NE(turnedOnce, before);
}

TEST_F(ArtisticTextTransform, ASavedSkewLeavesATextOnAPathAloneWhileASkewShearsIt)
{
    auto* pText = text.release();
    CTextOnCurve combined(CRect(0, 0, 0, 0), pText, MakePolyline({CPoint(0, 0), CPoint(9000, 0)}));
    const std::vector<CPoint> before = AllPoints(*pText);
    pText->SaveCoords(1000, 2000);
    pText->SkewSaved(1000, 2000, 0.5, TRUE);
    EXPECT_EQ(AllPoints(*pText), before);
    pText->FreeSavedCoords(nullptr);
    pText->Skew(1000, 2000, 0.5, TRUE);
    // A horizontal shear: the cell's top (200 above the baseline at y 2000) moves 100 right.
    const CGlyphOutline& glyph = *pText->GetGlyph(0);
    EXPECT_EQ(glyph.m_points[CGlyphOutline::kBaselineOrigin].x, 1000);
    EXPECT_EQ(glyph.m_points[CGlyphOutline::kCellTopLeft].x, 1100);
}

TEST_F(ArtisticTextTransform, BoundsCountTheOutlinesThatShowOrTheCellsWhileEdited)
{
    // "Ab c\rd\r": the space and the first return show nothing; the final return never counts.
    text->RecalcBounds();
    // Box contours span from a quarter to three quarters of each 100-twip cell, up to half
    // the ascent: glyph 0 starts at 1025, glyph 5 ('d') ends at 1575.
    EXPECT_EQ(text->m_rcBounds, CRect(1025, 1900, 1575, 2000));

    auto empty = MakeBoxText("", CPoint(3000, 3000));
    empty->m_rcBounds = CRect(50, 60, 70, 80);
    empty->RecalcBounds();
    EXPECT_EQ(empty->m_rcBounds, CRect(50, 60, 50, 60));

    auto cells = MakeBoxText("ab", CPoint(1000, 2000));
    cells->m_pEditState = new CArtTextEditState;
    cells->RecalcBounds();
    EXPECT_EQ(cells->m_rcBounds, CRect(1000, 1800, 1200, 2060));
}

TEST_F(ArtisticTextTransform, AMoveCarriesTheFrameAndEveryGlyphButLeavesTheBoundsToTheCaller)
{
    std::vector<CPoint> expected = AllPoints(*text);
    for (CPoint& p : expected)
        p.Offset(30, -40);
    text->Offset(30, -40);
    EXPECT_EQ(AllPoints(*text), expected);
}

TEST_F(ArtisticTextTransform, ScalingIntoARectangleScalesTheGlyphsAndTheRunSizes)
{
    // Twice as high about the baseline-origin height of the first glyph.
    const CRect bounds = text->m_rcBounds;
    text->ScaleToRect(1000, 2000, 0, bounds.Height(), bounds.left, bounds.top, bounds.right, bounds.bottom);
    const CGlyphOutline& glyph = *text->GetGlyph(0);
    EXPECT_EQ(glyph.m_points[CGlyphOutline::kCellTopLeft].y, 2000 - 2 * path_text_test_support::kAscent);
    EXPECT_EQ(glyph.m_points[CGlyphOutline::kCellTopLeft].x, 1000);
    // The run's size: minus the first glyph's cell height over an upright frame.
    EXPECT_NEAR(text->GetStyleRun(0)->size, -2 * (path_text_test_support::kAscent + path_text_test_support::kDescent), 1);
}

}  // namespace artistic_text_transform_tests

// An artistic text laid along the path of its text on a path: glyphs one after another along a
// straight path and turned to its direction, the failures that move nothing or park the rest
// of the text at the path's end, and the two ways a glyph meets a sharp corner.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/text/artistic/PathTextTestSupport.h"
#include "text/artistic/GlyphPathPlacement.h"
#include "text/artistic/TextOnCurve.h"

namespace artistic_text_path_placement_tests {

namespace {

using path_text_test_support::GlyphOrigin;
using path_text_test_support::MakeBoxText;
using path_text_test_support::MakePolyline;
using path_text_test_support::PathTextView;

constexpr double kQuarterTurn = 1.5707963;

// A text of box glyphs 100 twips wide bound to a polyline, laid along it once.
struct BoundText {
    BoundText(const std::string& text, const std::vector<CPoint>& path, bool closed = false)
    {
        pText = MakeBoxText(text, CPoint(500, 8000));
        pCombined = std::make_unique<CTextOnCurve>(CRect(0, 0, 0, 0), pText, MakePolyline(path, closed));
        for (int i = 0; i < static_cast<int>(pText->m_glyphs.GetSize()); ++i)
            before.push_back(GlyphOrigin(*pText, i));
    }
    void Place() { pCombined->PlaceTextOnPath(&view); }
    bool NothingMoved() const
    {
        for (size_t i = 0; i < before.size(); ++i)
            if (GlyphOrigin(*pText, static_cast<int>(i)) != before[i])
                return false;
        return true;
    }
    double Angle(int i) const { return pText->GetGlyph(i)->m_dPathAngle; }
    double Direction(int i) const { return CArtisticTextBlock::GetGlyphDirection(*pText->GetGlyph(i)); }

    PathTextView view;
    CArtisticTextBlock* pText = nullptr;
    std::unique_ptr<CTextOnCurve> pCombined;
    std::vector<CPoint> before;
};

double Distance(CPoint a, CPoint b)
{
    return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
}

}  // namespace

TEST(ArtisticTextPathPlacement, LettersAndSpacesFollowAStraightPathOneAfterAnother)
{
    // Down and to the right at 45 degrees: y up, the direction is -pi/4.
    BoundText bound("a b", {CPoint(1000, 1000), CPoint(4000, 4000)});
    bound.Place();
    const double expected = -std::atan(1.0);
    CPoint previous = GlyphOrigin(*bound.pText, 0);
    EXPECT_LE(Distance(previous, CPoint(1000, 1000)), 2.0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(bound.Angle(i), expected, 1e-3);
        EXPECT_NEAR(bound.Direction(i), expected, 0.02);
        const CPoint origin = GlyphOrigin(*bound.pText, i);
        // On the path, one glyph width after the one before.
        EXPECT_LE(std::abs(origin.x - origin.y), 2);
        if (i > 0) {
            EXPECT_NEAR(Distance(origin, previous), 100.0, 2.0);
        }
        previous = origin;
    }
    EXPECT_EQ(bound.pCombined->m_rcBounds, [&] {
        CRect both = bound.pText->m_rcBounds;
        both.UnionRect(&both, &bound.pCombined->GetPathCurve()->m_rcBounds);
        return both;
    }());
}

TEST(ArtisticTextPathPlacement, APathTooShortOrAStartAtItsEndMovesNoGlyph)
{
    struct Case {
        const char* name;
        std::vector<CPoint> path;
        bool closed;
        LONG startSegment;
        double startT;
        LONG mode;
    };
    const Case cases[] = {
        {"shorter than the first glyph", {CPoint(1000, 1000), CPoint(1050, 1000)}, false, 0, 0.0, 1},
        {"starting at the end of an open path", {CPoint(1000, 1000), CPoint(3000, 1000)}, false, 0, 1.0, 1},
        {"closed round less than a glyph", {CPoint(1000, 1000), CPoint(1020, 1000), CPoint(1020, 1020)}, true, 0, 0.0, 1},
        // Every junction is a sharp corner with too much of the glyph left: the walk starts
        // again after each and must still give up.
        {"a square of corners too small for a glyph",
         {CPoint(1000, 1000), CPoint(1050, 1000), CPoint(1050, 1050), CPoint(1000, 1050)}, true, 0, 0.0, 1},
        {"a placement mode that places nothing", {CPoint(1000, 1000), CPoint(3000, 1000)}, false, 0, 0.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoundText bound("ab", c.path, c.closed);
        TextPathPlacement placement;
        placement.start.segment = c.startSegment;
        placement.start.t = c.startT;
        placement.mode = c.mode;
        bound.pCombined->SetPlacement(placement);
        bound.Place();
        EXPECT_TRUE(bound.NothingMoved());
    }
}

TEST(ArtisticTextPathPlacement, GlyphsPastTheEndOfAPathWaitThereUnturned)
{
    // Room for two glyphs of 100 on a path of 250 going up.
    BoundText bound("abc", {CPoint(1000, 3000), CPoint(1000, 2750)});
    bound.Place();
    EXPECT_NEAR(bound.Angle(0), kQuarterTurn, 1e-6);
    EXPECT_NEAR(bound.Angle(1), kQuarterTurn, 1e-6);
    for (int i = 2; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GlyphOrigin(*bound.pText, i), CPoint(1000, 2750));
        EXPECT_NEAR(bound.Direction(i), 0.0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(bound.Angle(2), 0.0);
}

TEST(ArtisticTextPathPlacement, AGlyphWithMostOfItsWidthLeftStartsAgainClearOfAnInsideCorner)
{
    // Right along the baseline, then a sharp turn up: the third glyph has half its width left
    // at the corner and starts again on the upright beyond the clearance its height needs.
    BoundText bound("abcd", {CPoint(1000, 5000), CPoint(1250, 5000), CPoint(1250, 2000)});
    bound.Place();
    const CPoint third = GlyphOrigin(*bound.pText, 2);
    EXPECT_EQ(third.x, 1250);
    // The clearance of a glyph 200 high at 50 from the corner is 200; 10 % more is 220.
    EXPECT_GE(5000 - third.y, 220);
    EXPECT_LE(5000 - third.y, 224);
    EXPECT_NEAR(bound.Angle(2), kQuarterTurn, 1e-6);
    EXPECT_NEAR(bound.Angle(1), 0.0, 1e-9);
}

TEST(ArtisticTextPathPlacement, AnInsideCornerWithNoRoomBeyondItEndsTheSearchAtThePathsEnd)
{
    // Beyond the corner only 80 twips go up: no sample clears the 220 a glyph 200 high needs
    // there, so the search ends with the path and the rest of the text waits at its end.
    BoundText bound("abcd", {CPoint(1000, 5000), CPoint(1250, 5000), CPoint(1250, 4920)});
    bound.Place();
    EXPECT_NEAR(bound.Angle(1), 0.0, 1e-9);
    for (int i = 2; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GlyphOrigin(*bound.pText, i), CPoint(1250, 4920));
    }
}

TEST(ArtisticTextPathPlacement, AGlyphWithLittleOfItsWidthLeftEndsAtTheCorner)
{
    // The third glyph reaches the corner with 30 of its 100 left: it ends there.
    BoundText bound("abcd", {CPoint(1000, 5000), CPoint(1270, 5000), CPoint(1270, 2000)});
    bound.Place();
    EXPECT_NEAR(bound.Angle(2), 0.0, 1e-9);
    const CPoint fourth = GlyphOrigin(*bound.pText, 3);
    EXPECT_EQ(fourth.x, 1270);
    EXPECT_GE(fourth.y, 4990);
    EXPECT_NEAR(bound.Angle(3), kQuarterTurn, 1e-6);
}

TEST(ArtisticTextPathPlacement, PlacingAgainFromWhereTheGlyphsStandGivesTheSamePlaces)
{
    BoundText bound("ab c", {CPoint(1000, 1000), CPoint(3000, 2000), CPoint(5000, 1000)});
    bound.Place();
    std::vector<CPoint> placed;
    for (int i = 0; i < 5; ++i)
        placed.push_back(GlyphOrigin(*bound.pText, i));
    bound.pText->PlaceAllGlyphsOnPath(&bound.view);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(Distance(GlyphOrigin(*bound.pText, i), placed[i]), 2.0);
    }
}

TEST(ArtisticTextPathPlacement, StepsFollowThePathsSizeOnTheScreen)
{
    BoundText bound("a", {CPoint(0, 0), CPoint(3000, 1000)});
    const CRect curve = bound.pCombined->GetPathCurve()->m_rcBounds;
    const int size = curve.Width() + curve.Height();
    EXPECT_EQ(bound.pText->GetPathStepCount(&bound.view), size / 2);
    bound.view.zoomOut = 100;
    EXPECT_EQ(bound.pText->GetPathStepCount(&bound.view), size / 100 / 2);
    bound.view.zoomOut = 10000;
    EXPECT_EQ(bound.pText->GetPathStepCount(&bound.view), CArtisticTextBlock::kFewestPathSteps);
}

}  // namespace artistic_text_path_placement_tests

// The subpath clipper: the first two subpaths of one curve combined in place, with known areas,
// the further subpaths kept, the cubic probe and the cases where nothing changes.
#include <gtest/gtest.h>

#include <cmath>

#include "boolean/SubpathClipper.h"
#include "tests/boolean/BooleanTestSupport.h"

namespace subpath_clipper_tests {

using namespace boolean_test;

namespace {

// The order of the arguments sets the subpath numbers, and with them which outline is cut by
// which. No test here frees the subpaths after handing them over.
std::unique_ptr<CDrawBezier> CurveOf(std::initializer_list<CCurveSubpath*> paths)
{
    auto pCurve = std::make_unique<CDrawBezier>(CRect(0, 0, 0, 0));
    for (CCurveSubpath* p : paths)
        pCurve->subpaths.Add(p);
    // The subpaths were added straight to the array, so the bounds are still the empty rectangle
    // from the constructor.
    pCurve->RecalcBounds();
    return pCurve;
}

}  // namespace

TEST(SubpathClipper, CombinesSubpathOneWithSubpathZeroByMode)
{
    // Subpath 1 (A) is (0,0)-(100,100), subpath 0 (B) is (50,50)-(150,150).
    const struct {
        int mode;
        // Mode 4 keeps subpath 0 less subpath 1: 10000 - 2500 = 7500. Mode 8 gives the same area
        // as mode 1, whereas CPolygonClipper does nothing for it.
        double area;
    } cases[] = {{1, 2500}, {8, 2500}, {2, 17500}, {4, 7500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto pCurve = CurveOf({Square(50, 50, 100), Square(0, 0, 100)});
        CSubpathClipper clipper;
        EXPECT_EQ(clipper.Execute(pCurve.get(), 0, c.mode), 1);
        ASSERT_EQ(pCurve->GetSubpathCount(), 1);
        const CCurveSubpath& contour = *pCurve->GetSubpath(0);
        EXPECT_NEAR(std::fabs(SignedArea(contour)), c.area, 1.0);
        for (int i = 0; i < contour.GetSegmentCount(); ++i)
            EXPECT_EQ(contour.GetSegment(i)->kind, SEG_LINE_CUSP);
        const CRect bounds = pCurve->m_rcBounds;
        // Only the union reaches A's left edge at 0; the other results start at 50. The check is
        // one-sided, so bounds with a margin also pass.
        EXPECT_LE(bounds.left, c.mode == 4 ? 50 : (c.mode == 2 ? 0 : 50));
    }
}

TEST(SubpathClipper, KeepsTheSubpathsAfterTheFirstTwo)
{
    auto pCurve = CurveOf({Circle(1000, 0, 1000), Circle(0, 0, 1000), Square(5000, 0, 100), Square(7000, 0, 200)});
    CSubpathClipper clipper;
    ASSERT_EQ(clipper.Execute(pCurve.get(), 0, 1), 1);
    ASSERT_EQ(pCurve->GetSubpathCount(), 3);
    // The lens of two circles of radius r with centres d apart is 2r²·acos(d/2r) - (d/2)·sqrt(4r²
    // - d²). With both 1000 that is 2094395 - 866025, about 1228370.
    const double lens = 2 * 1e6 * std::acos(0.5) - 500 * std::sqrt(3e6);
    EXPECT_NEAR(std::fabs(SignedArea(*pCurve->GetSubpath(0))), lens, 0.005 * lens);
    // The lens takes the place of the first two subpaths, so the squares move from 2 and 3 to 1
    // and 2 in the same order.
    EXPECT_EQ(pCurve->GetSubpath(1)->GetSegment(0)->start.x, 5000);
    EXPECT_EQ(pCurve->GetSubpath(2)->GetSegment(0)->start.x, 7000);
}

TEST(SubpathClipper, LeavesTheObjectAloneWhenNothingCanBeClipped)
{
    const struct {
        const char* name;
        int subpaths;
        int mode;
    } cases[] = {{"apart", 2, 1}, {"one subpath", 1, 1}, {"mode 3", 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the mode 3 case the squares overlap from x = 50 to 100, so only the mode can be the
        // reason for the 0.
        auto pCurve = c.subpaths == 1 ? CurveOf({Square(0, 0, 100)})
                                      : CurveOf({Square(c.mode == 3 ? 50 : 500, 0, 100), Square(0, 0, 100)});
        CSubpathClipper clipper;
        EXPECT_EQ(clipper.Execute(pCurve.get(), 0, c.mode), 0);
        EXPECT_EQ(pCurve->GetSubpathCount(), c.subpaths);
        EXPECT_EQ(pCurve->GetSubpath(0)->GetSegmentCount(), 4);
    }
    CSubpathClipper clipper;
    EXPECT_EQ(clipper.Execute(nullptr, 0, 1), 0);
}

TEST(SubpathClipper, ProbesAStraightPieceOnTheCubicOfItsPoints)
{
    // 3 * 0.05^2 - 2 * 0.05^3 = 0.00725 of the way along.
    const CPoint p = CSubpathClipper::ProbePoint(Line({0, 0}, {10000, 20000}));
    // The exact value is 72.5, and the half is dropped. CPolygonClipper::ProbePoint would go 0.05
    // of the way along the chord instead, to x = 500.
    EXPECT_EQ(p.x, 72);
    EXPECT_EQ(p.y, 145);
}

}  // namespace subpath_clipper_tests

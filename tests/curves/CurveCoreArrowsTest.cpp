#include <gtest/gtest.h>

#include "tests/curves/CurveTestSupport.h"
#include "tests/fills/FillTestSupport.h"

namespace curve_core_arrows_tests {

using namespace curve_test;
using fill_test::kBackground;
using fill_test::Surface;

namespace {

void MakeArrowed(CCurveCore& curve, BOOL closed, int begin, int end)
{
    MakePlain(curve);
    curve.m_outline.width = 20;
    curve.m_outline.colour = RGB(0, 0, 255);
    if (closed)
        AddPolygon(curve, {{100, 100}, {300, 100}, {300, 140}});
    else
        AddPath(curve, FALSE, {Line({100, 100}, {300, 100})});
    curve.beginArrow = begin;
    curve.endArrow = end;
    curve.RecalcBounds();
}

size_t DrawnPixels(BOOL closed, int begin, int end)
{
    Surface surface(400, 200);
    CCurveCore curve;
    MakeArrowed(curve, closed, begin, end);
    curve.Draw(surface.dc(), nullptr);
    return surface.Differing(CRect(0, 0, 400, 200), kBackground).size();
}

}  // namespace

TEST(CurveCoreArrows, ArrowheadsEnlargeTheBoundsOfOpenSubpathsOnly)
{
    CCurveCore bare;
    MakeArrowed(bare, FALSE, 0, 0);
    CCurveCore both;
    MakeArrowed(both, FALSE, 1, 1);
    EXPECT_LT(both.m_rcBounds.left, bare.m_rcBounds.left);
    EXPECT_GT(both.m_rcBounds.right, bare.m_rcBounds.right);
    EXPECT_LT(both.m_rcBounds.top, bare.m_rcBounds.top);
    // The line's own extent is kept: a flat line has a box without area.
    EXPECT_LE(both.m_rcBounds.left, 100);
    EXPECT_GE(both.m_rcBounds.right, 300);

    CCurveCore endOnly;
    MakeArrowed(endOnly, FALSE, 0, 1);
    EXPECT_EQ(endOnly.m_rcBounds.left, bare.m_rcBounds.left);
    EXPECT_GT(endOnly.m_rcBounds.right, bare.m_rcBounds.right);
    EXPECT_EQ(endOnly.CalcBounds(), endOnly.m_rcBounds);

    CCurveCore closedBare;
    MakeArrowed(closedBare, TRUE, 0, 0);
    CCurveCore closedStyled;
    MakeArrowed(closedStyled, TRUE, 1, 1);
    EXPECT_EQ(closedStyled.m_rcBounds, closedBare.m_rcBounds);
}

TEST(CurveCoreArrows, OpenSubpathsAreDrawnWithTheirArrowheads)
{
    // Each arrowhead is filled in the outline colour, beside the line's own pixels; the line
    // runs on under it.
    EXPECT_GT(DrawnPixels(FALSE, 1, 1), DrawnPixels(FALSE, 0, 0) + 100);
    EXPECT_GT(DrawnPixels(FALSE, 0, 1), DrawnPixels(FALSE, 0, 0) + 50);
    // A closed subpath with arrow styles set gets none.
    EXPECT_EQ(DrawnPixels(TRUE, 1, 1), DrawnPixels(TRUE, 0, 0));
}

}  // namespace curve_core_arrows_tests

// Curves measured while a real view is active: the bounds come from the flattened or stroked
// outline, and a curve is kept on the pasteboard.
#include <gtest/gtest.h>

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "tests/curves/CurveTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace curve_core_view_tests {

using namespace curve_test;

namespace {

class CurveInView : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        ASSERT_EQ(CTelvaObj::GetActiveView(), window.view);
    }

    ViewWindow window;
};

}  // namespace

TEST_F(CurveInView, ThickOutlinesAreBoundedByTheirStroke)
{
    CCurveCore curve;
    MakePlain(curve);
    curve.m_outline.style = OutlineRecord::kGeometric;
    curve.m_outline.width = 60;
    AddPath(curve, FALSE, {Line({1000, 1000}, {2000, 1000})});
    curve.RecalcBounds();
    EXPECT_LE(curve.m_rcBounds.top, 970);
    EXPECT_GE(curve.m_rcBounds.bottom, 1030);

    // Under 40 units the flattened points decide: a flat line gets 4 units on each side.
    curve.m_outline.width = 39;
    curve.RecalcBounds();
    EXPECT_EQ(curve.m_rcBounds, CRect(1000, 996, 2000, 1004));

    // A hidden outline is never thick.
    curve.m_outline.width = 60;
    curve.m_outline.style = OutlineRecord::kGeometric | OutlineRecord::kDashNone;
    curve.RecalcBounds();
    EXPECT_EQ(curve.m_rcBounds, CRect(1000, 996, 2000, 1004));
}

TEST_F(CurveInView, CurvesAreKeptOnThePasteboard)
{
    const CRect board = window.doc->GetPasteboardRect();
    ASSERT_GT(board.Width(), 2000);
    CCurveCore curve;
    MakePlain(curve);
    AddPolygon(curve, {{board.left - 500, board.top + 100}, {board.left + 500, board.top + 100},
                       {board.left + 500, board.top + 600}});
    curve.RecalcBounds();
    EXPECT_EQ(curve.m_rcBounds.left, board.left);
    EXPECT_EQ(curve.GetSubpath(0)->GetSegment(0)->start.x, board.left);

    // As wide as the pasteboard: left where it is, even sticking out.
    CCurveCore wide;
    MakePlain(wide);
    AddPolygon(wide, {{board.left - 100, board.top + 100}, {board.right, board.top + 100},
                      {board.right, board.top + 600}});
    wide.RecalcBounds();
    EXPECT_EQ(wide.m_rcBounds.left, board.left - 100);
}

TEST_F(CurveInView, TheCentreHandleMovesTheViewsRotationCentreAndLeavesTheCurve)
{
    CCurveCore curve;
    MakePlain(curve);
    AddPolygon(curve, {{1000, 1000}, {2000, 1000}, {2000, 1600}});
    curve.RecalcBounds();
    const CRect before = curve.m_rcBounds;
    window.view->SetRotationCentre(CPoint(1500, 1300));

    const CRect answer = curve.ApplyHandleDrag(window.view, 9, 1700, 1200, 1500, 1300);

    EXPECT_EQ(window.view->GetRotationCentre(), CPoint(1700, 1200));
    EXPECT_EQ(answer, before);
    EXPECT_EQ(curve.m_rcBounds, before);
    EXPECT_EQ(CPoint(curve.GetSubpath(0)->GetSegment(0)->start), CPoint(1000, 1000));
}

}  // namespace curve_core_view_tests

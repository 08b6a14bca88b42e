// The Bezier, polygon and freeform tools drawing curves on a real view with mouse messages,
// and the undo and redo of every step they record.
#include "app/tools/BezierTool.h"
#include "app/tools/FreeformTool.h"
#include "app/tools/PolygonTool.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "app/res/resource.h"
#include "tests/app/DrawingView.h"

namespace curve_tools_tests {

namespace {

// A copy of one segment with its points relative to some origin, so expected segments can be
// written as short lists of small numbers.
struct Seg {
    WORD kind;
    CPoint start, control1, control2, end;
};

// Fixture for the drawing tools. Input is in client pixels and results are read back from the
// document; one pixel is one twip here, so a click 100 pixels further right gives a node 100 units
// further right.
class CurveTools : public DrawingView {
protected:
    // Null when the last object is not a curve, which the tests assert on before using it.
    CDrawBezier* LastCurve() { return dynamic_cast<CDrawBezier*>(Last()); }
    void Click(CPoint p, UINT keys = 0)
    {
        // Nothing moves between press and release, so the tools see a click and no drag.
        Press(p, keys);
        Release(p, keys);
    }
    void Esc() { view.SendMessage(WM_COMMAND, ID_CANCEL_EDIT_CNTR, 0); }
    // The segments of a subpath, relative to a document origin.
    static std::vector<Seg> Segments(const CDrawBezier& curve, int nSubpath, CPoint origin)
    {
        std::vector<Seg> out;
        const CCurveSubpath* p = curve.GetSubpath(nSubpath);
        // A subpath that does not exist gives an empty list.
        for (int i = 0; p && i < p->GetSegmentCount(); ++i) {
            const CBezierSegment& s = *p->GetSegment(i);
            out.push_back(Seg{s.kind, CPoint(s.start) - origin, CPoint(s.control1) - origin,
                              CPoint(s.control2) - origin, CPoint(s.end) - origin});
        }
        return out;
    }
    static void ExpectSegments(const std::vector<Seg>& actual, const std::vector<Seg>& expected)
    {
        // The sizes must agree before the loop, which indexes both lists by the length of the
        // first.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(actual[i].kind, expected[i].kind);
            EXPECT_EQ(actual[i].start, expected[i].start);
            EXPECT_EQ(actual[i].control1, expected[i].control1);
            EXPECT_EQ(actual[i].control2, expected[i].control2);
            EXPECT_EQ(actual[i].end, expected[i].end);
        }
    }
    static bool SameSegments(const std::vector<Seg>& a, const std::vector<Seg>& b)
    {
        // Answers without reporting a failure, so that a caller can compare whole states and add
        // its own message, such as the number of the undo step.
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].kind != b[i].kind || a[i].start != b[i].start || a[i].control1 != b[i].control1 ||
                a[i].control2 != b[i].control2 || a[i].end != b[i].end)
                return false;
        return true;
    }
};

}  // namespace

TEST_F(CurveTools, BezierClicksPlaceStraightSegmentsAndEscFinishesTheCurve)
{
    // The current tool belongs to the view class and not to one view, so each test picks its tool
    // before the first press.
    CTelvaView::SetCurrentTool(CBezierTool::kToolId);
    const CPoint a(60, 60), b(160, 60), c(160, 160);
    // The first click only sets the start; each later one places a node. Three clicks leave two
    // placed segments and a third under construction.
    Click(a);
    Click(b);
    Click(c);
    CDrawBezier* pCurve = LastCurve();
    ASSERT_NE(pCurve, nullptr);
    EXPECT_EQ(pCurve->creatingTool, CDrawBezier::kBezierTool);
    // The handles stay hidden for as long as the curve is being drawn, and show again once Esc has
    // finished it.
    EXPECT_TRUE(view.AreHandlesHidden());
    Esc();
    const CPoint o = Doc(a);
    // The segment under construction at the end is dropped; both placed segments stay straight.
    ExpectSegments(Segments(*pCurve, 0, o), {{SEG_LINE_CUSP, {0, 0}, {0, 0}, {100, 0}, {100, 0}},
                                             {SEG_LINE_CUSP, {100, 0}, {100, 0}, {100, 100}, {100, 100}}});
    EXPECT_FALSE(pCurve->GetSubpath(0)->closed);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    EXPECT_FALSE(view.AreHandlesHidden());
}

TEST_F(CurveTools, BezierDragsPullOutSymmetricalHandlesAndClicksMakeLines)
{
    CTelvaView::SetCurrentTool(CBezierTool::kToolId);
    const CPoint a(60, 60), b(200, 60), c(200, 200), d(60, 200);
    // The first press is dragged: the first segment leaves its start with that handle.
    Press(a);
    MoveTo(a + CPoint(0, 40));
    Release(a + CPoint(0, 40));
    // A drag after placing a node pulls out its two handles: the segment ending there becomes
    // a curve to a symmetrical node.
    Press(b);
    // The handle follows the mouse: the expected values come from the last move, 50, and not from
    // the 30 before it.
    MoveTo(b + CPoint(30, 0));
    MoveTo(b + CPoint(50, 0));
    Release(b + CPoint(50, 0));
    Press(c);
    MoveTo(c + CPoint(0, 30));
    Release(c + CPoint(0, 30));
    // A click without a drag makes the segment to it straight: the handle leaving c goes and c
    // becomes a cusp.
    Click(d);
    CDrawBezier* pCurve = LastCurve();
    ASSERT_NE(pCurve, nullptr);
    // The space bar ends the curve as Esc does, dropping the segment under construction: four
    // nodes leave three segments.
    view.SendMessage(WM_KEYDOWN, 0x20, 1);
    const CPoint o = Doc(a);
    // Relative to a, b is (140, 0). Its drag of (50, 0) puts the leaving handle at (190, 0) and
    // mirrors the arriving one to (90, 0). For c at (140, 140), the drag of (0, 30) gives the
    // arriving handle (140, 110), while the leaving one falls back onto c when d is clicked.
    ExpectSegments(Segments(*pCurve, 0, o), {{SEG_CURVE_SYMMETRICAL, {0, 0}, {0, 40}, {90, 0}, {140, 0}},
                                             {SEG_CURVE_CUSP, {140, 0}, {190, 0}, {140, 110}, {140, 140}},
                                             {SEG_LINE_CUSP, {140, 140}, {140, 140}, {0, 140}, {0, 140}}});
}

TEST_F(CurveTools, BezierClickOnTheLastNodeBendsThePreviousSegmentIntoASmoothCurve)
{
    CTelvaView::SetCurrentTool(CBezierTool::kToolId);
    const CPoint a(60, 60), b(160, 60);
    Click(a);
    Click(b);
    CDrawBezier* pCurve = LastCurve();
    ASSERT_NE(pCurve, nullptr);
    EXPECT_EQ(pCurve->currentNode, 1);
    // A second click on the node just placed adds no node, so the current node stays 1. It changes
    // the finished segment behind it from a line to a smooth curve.
    Click(b);
    EXPECT_EQ(pCurve->currentNode, 1);
    EXPECT_EQ(pCurve->GetSubpath(0)->GetSegment(0)->kind, SEG_CURVE_SMOOTH);
    Esc();
}

TEST_F(CurveTools, BezierEscRightAfterTheFirstPressDeletesTheCurveWithADeleteRecord)
{
    CTelvaView::SetCurrentTool(CBezierTool::kToolId);
    const INT_PTR objects = Objects().GetCount();
    Click(CPoint(100, 100));
    Esc();
    EXPECT_EQ(Objects().GetCount(), objects);
    // The curve goes, but a record of its deletion stays on the undo list. The polygon tool
    // differs: it takes its create record away again. In both cases the tool stays selected.
    EXPECT_EQ(LastUndoCode(), 14);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CBezierTool::kToolId);
}

// Closing needs two things at once: an end near the start and a curve that is not too small.
TEST_F(CurveTools, BezierCurveFinishedNearItsStartClosesOnlyWhenLargeEnough)
{
    struct Case {
        CPoint second, third, last;
        bool closed;
    };
    const CPoint a(60, 60);
    // From a, the first case ends at (5, 3) and closes. The second ends 20 pixels away, which is
    // too far. The third ends only 2 pixels away, but the whole curve spans about 10 pixels and so
    // stays open.
    for (const Case& c : {Case{{160, 60}, {160, 160}, {65, 63}, true}, Case{{160, 60}, {160, 160}, {80, 60}, false},
                          Case{{70, 60}, {70, 70}, {62, 60}, false}}) {
        CTelvaView::SetCurrentTool(CBezierTool::kToolId);
        Click(a);
        Click(c.second);
        Click(c.third);
        Click(c.last);
        CDrawBezier* pCurve = LastCurve();
        ASSERT_NE(pCurve, nullptr);
        Esc();
        EXPECT_EQ(pCurve->GetSubpath(0)->closed != 0, c.closed) << c.last.x;
    }
}

TEST_F(CurveTools, EveryBezierStepUndoesAndRedoesToTheSameSegments)
{
    CTelvaView::SetCurrentTool(CBezierTool::kToolId);
    const CPoint a(60, 60), b(200, 60), c(200, 200), d(60, 200);
    Press(a);
    MoveTo(a + CPoint(0, 40));
    Release(a + CPoint(0, 40));
    Press(b);
    MoveTo(b + CPoint(50, 0));
    Release(b + CPoint(50, 0));
    // A click between two drags, so the recorded steps cover both straight and curved segments.
    Click(c);
    Press(d);
    MoveTo(d + CPoint(-30, 10));
    Release(d + CPoint(-30, 10));
    CDrawBezier* pCurve = LastCurve();
    ASSERT_NE(pCurve, nullptr);
    const CPoint o = Doc(a);
    const std::vector<Seg> drawn = Segments(*pCurve, 0, o);
    // Three placed segments and the one still under construction.
    ASSERT_EQ(drawn.size(), 4u);
    const INT_PTR records = UndoCount();
    // While the tool still draws, each click goes back and comes again.
    std::vector<std::vector<Seg>> states;
    // Each state is saved before its undo: states[0] is the full curve and states[2] the curve two
    // steps back. The redo loop therefore counts down, the first redo giving states[2] and the
    // last one states[0].
    for (int i = 0; i < 3; ++i) {
        states.push_back(Segments(*pCurve, 0, o));
        view.Undo();
    }
    EXPECT_EQ(pCurve->GetSegmentCount(0), 1);
    for (int i = 2; i >= 0; --i) {
        view.Redo();
        EXPECT_TRUE(SameSegments(Segments(*pCurve, 0, o), states[i])) << i;
    }
    // Going back and forth must neither add records nor use them up.
    EXPECT_EQ(UndoCount(), records);
    // Finishing is a step of its own. Undoing it brings back the segment under construction, so
    // the curve equals drawn again with its four segments.
    Esc();
    const std::vector<Seg> finished = Segments(*pCurve, 0, o);
    view.Undo();
    EXPECT_TRUE(SameSegments(Segments(*pCurve, 0, o), drawn));
    view.Redo();
    EXPECT_TRUE(SameSegments(Segments(*pCurve, 0, o), finished));
}

TEST_F(CurveTools, PolygonClicksAddStraightSegmentsAndAClickOnTheFirstNodeCloses)
{
    CTelvaView::SetCurrentTool(CPolygonTool::kToolId);
    const CPoint a(60, 60), b(160, 60), c(160, 160);
    Click(a);
    Click(b);
    Click(c);
    CDrawBezier* pCurve = LastCurve();
    ASSERT_NE(pCurve, nullptr);
    EXPECT_EQ(pCurve->creatingTool, CDrawBezier::kPolygonTool);
    EXPECT_EQ(LastUndoCode(), 124);
    // A click on the first node ends the drawing by itself, with no Esc. The last side lands
    // exactly on the start, and the view goes back to the select tool.
    Click(a);
    const CPoint o = Doc(a);
    ExpectSegments(Segments(*pCurve, 0, o), {{SEG_LINE_CUSP, {0, 0}, {0, 0}, {100, 0}, {100, 0}},
                                             {SEG_LINE_CUSP, {100, 0}, {100, 0}, {100, 100}, {100, 100}},
                                             {SEG_LINE_CUSP, {100, 100}, {100, 100}, {0, 0}, {0, 0}}});
    EXPECT_TRUE(pCurve->GetSubpath(0)->closed);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
}

TEST_F(CurveTools, PolygonShiftKeepsSegmentsAtMultiplesOfFortyFiveDegrees)
{
    CTelvaView::SetCurrentTool(CPolygonTool::kToolId);
    const CPoint a(60, 60);
    Click(a);
    // From a this is (100, 10), nearest to the horizontal, so y becomes 0. The next click lies
    // roughly (90, 95) from there, nearest to the diagonal, so both differences must come out
    // equal. How long the sides get is left open.
    Click(CPoint(160, 70), MK_SHIFT);
    Click(CPoint(250, 155), MK_SHIFT);
    CDrawBezier* pCurve = LastCurve();
    ASSERT_NE(pCurve, nullptr);
    Esc();
    const std::vector<Seg> segments = Segments(*pCurve, 0, Doc(a));
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].end.y, 0);
    const CPoint diagonal = segments[1].end - segments[1].start;
    EXPECT_EQ(diagonal.x, diagonal.y);
}

TEST_F(CurveTools, PolygonReleasedNearItsStartClosesOnlyWhenLargeEnough)
{
    // Twips are pixels here: 360 twips is the smallest side that closes, 6 pixels the reach.
    struct Case {
        int side;
        CPoint back;
        bool closed;
    };
    // A side of 380 passes the limit of 360, and an end at (3, 2) is within reach, so the first
    // case closes. At (6, 0) the distance equals the reach, which no longer counts. With a side of
    // 300, even an end one pixel off leaves the polygon open.
    for (const Case& c : {Case{380, {3, 2}, true}, Case{380, {6, 0}, false}, Case{300, {1, 1}, false}}) {
        // Set again on each pass, because finishing the previous polygon switched to the select
        // tool.
        CTelvaView::SetCurrentTool(CPolygonTool::kToolId);
        // Nothing selected: a press on the last case's open end would continue that polygon.
        view.ClearSelectionList();
        const CPoint a(10, 10);
        Click(a);
        Click(a + CPoint(c.side, 0));
        Click(a + CPoint(c.side, c.side));
        // The last segment is dragged back towards the start, away from the first node's mark.
        Press(a + CPoint(40, 60));
        MoveTo(a + CPoint(20, 20));
        MoveTo(a + c.back);
        Release(a + c.back);
        CDrawBezier* pCurve = LastCurve();
        ASSERT_NE(pCurve, nullptr);
        EXPECT_EQ(pCurve->GetSubpath(0)->closed != 0, c.closed) << c.side << "," << c.back.x;
        // Closing moves the last end onto the first node exactly; an open polygon keeps the point
        // where the mouse was released.
        EXPECT_EQ(CPoint(pCurve->GetSubpath(0)->GetLastSegment()->end), Doc(a) + (c.closed ? CPoint(0, 0) : c.back));
        // A polygon that closed has already left the tool, so only the open ones need Esc.
        if (CTelvaView::GetCurrentTool() == CPolygonTool::kToolId)
            Esc();
        EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    }
}

TEST_F(CurveTools, PolygonEscAfterOneClickRemovesTheCurveAndItsCreateRecord)
{
    CTelvaView::SetCurrentTool(CPolygonTool::kToolId);
    const INT_PTR objects = Objects().GetCount();
    const INT_PTR records = UndoCount();
    Click(CPoint(100, 100));
    Esc();
    EXPECT_EQ(Objects().GetCount(), objects);
    // Unlike the Bezier tool, which records a deletion here, this one leaves the undo list as long
    // as it was before the click.
    EXPECT_EQ(UndoCount(), records);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CPolygonTool::kToolId);
}

TEST_F(CurveTools, PolygonStepsUndoAndRedoUnderThePolygonTool)
{
    CTelvaView::SetCurrentTool(CPolygonTool::kToolId);
    const CPoint a(60, 60);
    Click(a);
    Click(CPoint(160, 60));
    Click(CPoint(160, 160));
    CDrawBezier* pCurve = LastCurve();
    ASSERT_NE(pCurve, nullptr);
    Esc();
    const std::vector<Seg> drawn = Segments(*pCurve, 0, Doc(a));
    ASSERT_EQ(drawn.size(), 2u);
    // Finishing took out the first press's segment of no length: that comes back first.
    view.Undo();
    EXPECT_EQ(pCurve->GetSegmentCount(0), 3);
    // Each further undo takes back one click: from three segments to two, then to one, where node
    // 0 is current again. Undoing a click also switches back to the polygon tool, which Esc had
    // left.
    view.Undo();
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CPolygonTool::kToolId);
    EXPECT_EQ(pCurve->GetSegmentCount(0), 2);
    view.Undo();
    EXPECT_EQ(pCurve->GetSegmentCount(0), 1);
    EXPECT_EQ(pCurve->currentNode, 0);
    // Another tool is chosen first, to show that the redo itself brings the polygon tool back.
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    view.Redo();
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CPolygonTool::kToolId);
    // Three undos need three redos. The last one repeats the finishing step, so the curve has its
    // two segments again, yet the tool stays the polygon tool.
    view.Redo();
    view.Redo();
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CPolygonTool::kToolId);
    EXPECT_TRUE(SameSegments(Segments(*pCurve, 0, Doc(a)), drawn));
}

TEST_F(CurveTools, FreeformStrokeIsFittedAndAClickLeavesNothing)
{
    CTelvaView::SetCurrentTool(CFreeformTool::kToolId);
    const INT_PTR objects = Objects().GetCount();
    // Without any movement there is no stroke to fit, and no object may remain.
    Click(CPoint(100, 100));
    EXPECT_EQ(Objects().GetCount(), objects);

    // A quarter circle of radius 200 pixels (twips here), drawn point by point.
    const CPoint centre(60, 260);
    Press(centre + CPoint(0, -200));
    // 45 moves of two degrees, about 7 pixels apart. Casting to int cuts each point to whole
    // pixels, so the points lie up to a pixel or so off the circle and the fit has to smooth that
    // out.
    for (int deg = 2; deg <= 90; deg += 2) {
        const double r = deg * 3.14159265358979 / 180;
        MoveTo(centre + CPoint(static_cast<int>(200 * std::sin(r)), static_cast<int>(-200 * std::cos(r))));
    }
    Release(centre + CPoint(200, 0));
    CDrawBezier* pCurve = LastCurve();
    ASSERT_NE(pCurve, nullptr);
    // The points gathered during the stroke are gone once the curve has been fitted.
    EXPECT_EQ(pCurve->freehandBuffer, nullptr);
    EXPECT_FALSE(view.AreHandlesHidden());
    ASSERT_EQ(pCurve->GetSubpathCount(), 1);
    const CCurveSubpath* pPath = pCurve->GetSubpath(0);
    // A range rather than an exact number: the fit may split the arc, but must turn dozens of
    // points into three segments at most.
    ASSERT_GE(pPath->GetSegmentCount(), 1);
    EXPECT_LE(pPath->GetSegmentCount(), 3);
    // The fit may not shift the start: it is exactly the point pressed.
    EXPECT_EQ(CPoint(pPath->GetFirstSegment()->start), Doc(centre + CPoint(0, -200)));
    EXPECT_EQ(pPath->GetLastSegment()->kind, SEG_CURVE_CUSP);
    // The freeform tool stays active after a stroke, while the Bezier and polygon tools give way
    // to the select tool when a curve is finished. The whole stroke is one undo step.
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CFreeformTool::kToolId);
    view.Undo();
    EXPECT_EQ(Objects().GetCount(), objects);
}

}  // namespace curve_tools_tests

// Curves drawn through the GDI layer into memory DCs, with no view: one document unit is one
// pixel, and curves are flattened at 4 units.
#include <gtest/gtest.h>

#include "curves/CurveViewState.h"
#include "model/CurrentTool.h"
#include "tests/curves/CurveTestSupport.h"
#include "tests/fills/FillTestSupport.h"

namespace curve_core_paint_tests {

using namespace curve_test;
using fill_test::kBackground;
using fill_test::Surface;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// MakePlain runs first, since it resets the style; the fill and outline set after it are then the
// ones each test asked for.
void Filled(CCurveCore& curve, COLORREF fill, DWORD outlineStyle, LONG width, COLORREF outline)
{
    MakePlain(curve);
    curve.m_fill.kind = FillRecord::kSolid;
    curve.m_fill.colour = fill;
    curve.m_outline.style = outlineStyle;
    curve.m_outline.width = width;
    curve.m_outline.colour = outline;
}

// A curve edited alone in the node-edit mode while the test runs; no mode after.
class NodeModeState {
public:
    // The mode is static state shared by every curve, set here with no view. The destructor clears
    // it even when a failed ASSERT leaves the scope early, so the mode cannot leak into the next
    // loop pass or test.
    explicit NodeModeState(int mode) { CCurveViewState::SetNodeEditMode(nullptr, mode); }
    ~NodeModeState() { CCurveViewState::SetNodeEditMode(nullptr, 0); }
};

}  // namespace

TEST(CurveCorePaint, ClosedSubpathsFillAsOnePolyPolygon)
{
    Surface surface(100, 100);
    CCurveCore curve;
    // With no outline, red pixels can come only from the fill.
    Filled(curve, kRed, OutlineRecord::kDashNone, 1, kBlack);
    curve.AddSubpath(TRUE);                                         // closed, no segment
    AddPolygon(curve, {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    // Both squares run in the same direction, so the hole depends on alternate filling: (50, 50)
    // is crossed twice and left out. With winding fill the two would add up and the centre would
    // be red.
    AddPolygon(curve, {{40, 40}, {60, 40}, {60, 60}, {40, 60}});   // inside: a hole
    AddPath(curve, FALSE, {Line({0, 95}, {99, 95})});             // open: not filled
    curve.Draw(surface.dc(), nullptr);
    EXPECT_EQ(surface.Pixel(20, 20), kRed);
    EXPECT_EQ(surface.Pixel(80, 70), kRed);
    EXPECT_EQ(surface.Pixel(50, 50), kBackground);
    EXPECT_EQ(surface.Pixel(5, 5), kBackground);
    EXPECT_EQ(surface.Pixel(50, 95), kBackground);   // hidden outline: the open line is not drawn
}

TEST(CurveCorePaint, ThinOutlinesGoOverTheFill)
{
    Surface surface(100, 100);
    CCurveCore curve;
    Filled(curve, kRed, 0, 1, kBlue);
    AddPolygon(curve, {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    AddPath(curve, FALSE, {Line({0, 95}, {99, 95})});
    curve.Draw(surface.dc(), nullptr);
    // The samples lie exactly on the top and left edges, which a GDI polygon fill also covers.
    // They would be red if the fill were drawn after the outline.
    EXPECT_EQ(surface.Pixel(50, 10), kBlue);
    EXPECT_EQ(surface.Pixel(10, 50), kBlue);
    EXPECT_EQ(surface.Pixel(50, 50), kRed);
    EXPECT_EQ(surface.Pixel(50, 95), kBlue);   // open subpaths are outlined too
}

TEST(CurveCorePaint, OpenCurvesAreOutlinedOnlyWhateverTheirFill)
{
    Surface surface(140, 140);
    CCurveCore curve;
    Filled(curve, kRed, 0, 1, kBlack);
    // The path is a cup, open at the top between (100, 10) and (10, 10). The point (55, 60) would
    // be inside if the path were closed for filling, so background there shows that no fill took
    // place.
    AddPath(curve, FALSE,
            {Line({10, 10}, {10, 100}), Curve({10, 100}, {40, 130}, {80, 130}, {100, 100}), Line({100, 100}, {100, 10})});
    curve.Draw(surface.dc(), nullptr);
    EXPECT_EQ(surface.Pixel(55, 60), kBackground);
    EXPECT_EQ(surface.Pixel(10, 50), kBlack);
    EXPECT_EQ(surface.Pixel(100, 50), kBlack);
    // The curve segment is flattened and drawn: its lowest point lies near y = 122.
    EXPECT_FALSE(surface.Differing(CRect(50, 118, 60, 126), kBackground).empty());
}

TEST(CurveCorePaint, OutlinesFromFortyUnitsAreStrokePolygons)
{
    for (LONG width : {40, 60}) {
        Surface surface(200, 200);
        CCurveCore curve;
        MakePlain(curve);
        curve.m_outline.style = OutlineRecord::kGeometric;
        curve.m_outline.width = width;
        curve.m_outline.colour = kBlue;
        AddPath(curve, FALSE, {Line({40, 100}, {160, 100})});
        curve.Draw(surface.dc(), nullptr);
        // For width 40, half is 20 and the stroke covers y = 80 to 120: the samples at 82 and 118
        // must be ink, those at 77 and 123 background. The margin of two or three pixels leaves
        // room for rounding at the edges.
        const LONG half = width / 2;
        EXPECT_EQ(surface.Pixel(100, 100 - half + 2), kBlue) << width;
        EXPECT_EQ(surface.Pixel(100, 100 + half - 2), kBlue) << width;
        EXPECT_EQ(surface.Pixel(100, 100 - half - 3), kBackground) << width;
        EXPECT_EQ(surface.Pixel(100, 100 + half + 3), kBackground) << width;
    }
}

TEST(CurveCorePaint, DashedOutlinesLeaveGaps)
{
    Surface surface(420, 40);
    CCurveCore curve;
    MakePlain(curve);
    curve.m_outline.style = OutlineRecord::kGeometric | 1;
    curve.m_outline.width = 4;
    curve.m_outline.dashPattern = 1;   // 1 on, 2 off, in widths
    curve.m_outline.colour = kBlack;
    AddPath(curve, FALSE, {Line({10, 20}, {410, 20})});
    curve.Draw(surface.dc(), nullptr);
    int ink = 0;
    int gaps = 0;
    // At width 4 the pattern is 4 pixels on and 8 off. The 396 samples hold 33 such periods, about
    // 132 ink and 264 gap, so the limit of 40 is loose enough for differences at dash ends. A
    // solid line would give no gaps at all.
    for (int x = 12; x < 408; ++x)
        (surface.Pixel(x, 20) == kBlack ? ink : gaps)++;
    EXPECT_GT(ink, 40);
    EXPECT_GT(gaps, 40);
}

TEST(CurveCorePaint, WireframeViewAndEmptyCurves)
{
    Surface surface(100, 100);
    CCurveCore curve;
    // Width 9 reaches about four pixels to each side of the edge at y = 10, so the sample at y =
    // 13 would be blue if the wireframe used the real outline.
    Filled(curve, kRed, 0, 9, kBlue);
    AddPolygon(curve, {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    curve.DrawWireframeView(surface.dc(), nullptr);
    EXPECT_EQ(surface.Pixel(50, 10), kBlack);
    EXPECT_EQ(surface.Pixel(50, 13), kBackground);   // one pixel, whatever the outline width
    EXPECT_EQ(surface.Pixel(50, 50), kBackground);   // and no fill

    // Two kinds of emptiness are drawn: first no subpath at all, then one closed subpath without
    // segments.
    Surface blank(50, 50);
    CCurveCore none;
    Filled(none, kRed, 0, 1, kBlue);
    none.Draw(blank.dc(), nullptr);
    none.AddSubpath(TRUE);
    none.Draw(blank.dc(), nullptr);
    none.DrawPaths(blank.dc());
    EXPECT_TRUE(blank.Differing(CRect(0, 0, 50, 50), kBackground).empty());
}

TEST(CurveCorePaint, NodeMarksAndTrackerDrawnTwiceLeaveNoTrace)
{
    // The current tool is global too, but has no guard object. The checks in the loop are EXPECTs,
    // which do not return, so the restore at the end is reached after a failed check.
    const int savedTool = CCurrentTool::Get();
    CCurrentTool::Set(CCurrentTool::kShapeTool);
    for (int mode : {CCurveViewState::kNodeModeOneNode, CCurveViewState::kNodeModeManyNodes}) {
        NodeModeState state(mode);
        Surface surface(200, 200);
        CCurveCore curve;
        MakePlain(curve);
        AddPath(curve, TRUE,
                {Curve({20, 20}, {80, 0}, {120, 0}, {180, 20}, SEG_CURVE_SMOOTH), Line({180, 20}, {180, 180}),
                 Line({180, 180}, {20, 20}, SEG_LINE_SMOOTH)});
        // The nodes are selected out of order, 2 before 1. In this closed path node 2 is the end
        // of the first segment, (180, 20), the centre of the small rectangle checked below.
        curve.GetSubpath(0)->selectedNodes.Add(2);
        curve.GetSubpath(0)->selectedNodes.Add(1);
        curve.DrawNodes(surface.dc(), nullptr);
        EXPECT_FALSE(surface.Differing(CRect(176, 16, 184, 24), kBackground).empty()) << mode;
        // Drawing the same marks again must erase them, as inverting pixels does. The whole
        // surface is compared, so a mark left anywhere fails, and the tracker test below starts
        // from a blank surface.
        curve.DrawNodes(surface.dc(), nullptr);
        EXPECT_TRUE(surface.Differing(CRect(0, 0, 200, 200), kBackground).empty()) << mode;

        curve.DrawTracker(surface.dc(), 0, nullptr);
        EXPECT_FALSE(surface.Differing(CRect(0, 0, 200, 200), kBackground).empty()) << mode;
        curve.DrawTracker(surface.dc(), 0, nullptr);
        EXPECT_TRUE(surface.Differing(CRect(0, 0, 200, 200), kBackground).empty()) << mode;
    }
    CCurrentTool::Set(savedTool);
}

}  // namespace curve_core_paint_tests

/*
 * Checks how rounded rectangles and poly-polygons are turned into curves, boolean paths, Bézier
 * paths, outline polygons and export curves. Some conversions fill an object the caller supplies,
 * while others hand back new objects or buffers that the test must free. In either case the source
 * shape has to keep its roundness and its effects container, and a curve that carries effects must
 * have a container of its own. The expected segment counts follow from the shape: eight for a
 * rounded rectangle, four for a sharp one and one per stored point for a polygon.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "model/PassiveEffects.h"
#include "model/BezierPathRecord.h"
#include "model/PolygonRecord.h"
#include "shapes/DrawRectCurve.h"
#include "shapes/ExportCurve.h"
#include "shapes/PolyPolygon.h"

namespace shape_curve_conversion_tests {

namespace {

std::unique_ptr<CDrawRectCurve> RoundedRect(const CRect& r, double roundness)
{
    auto shape = std::make_unique<CDrawRectCurve>(r);
    shape->m_roundness = roundness;
    shape->RecalcBounds();
    return shape;
}

}  // namespace

TEST(ShapeToCurve, RoundedRectangleGivesItsOutlineAndKeepsItsEffects)
{
    auto shape = RoundedRect(CRect(0, 0, 2000, 1000), 0.5);
    shape->m_pEffects = new CPassiveEffects;
    CPassiveEffects* own = shape->m_pEffects;
    CCurveCore curve(shape->m_rcBounds);
    // The current subpath and node start away from zero, so the checks below can tell that the
    // conversion resets them.
    curve.currentSubpath = 3;
    curve.currentNode = 2;
    shape->ConvertToCurve(&curve);
    ASSERT_EQ(curve.GetSubpathCount(), 1);
    const CCurveSubpath* subpath = curve.GetSubpath(0);
    EXPECT_EQ(subpath->closed, 1);
    // Four sides and four corner arcs make eight segments. The count is asserted because the loop
    // indexes both lists up to 7.
    ASSERT_EQ(subpath->GetSegmentCount(), 8);
    const std::vector<CBezierSegment> segments = shape->GetSegments();
    for (int i = 0; i < 8; ++i) {
        const CBezierSegment& got = *subpath->GetSegment(i);
        EXPECT_EQ(got.kind, segments[i].kind) << i;
        EXPECT_EQ(CPoint(got.start), CPoint(segments[i].start)) << i;
        EXPECT_EQ(CPoint(got.control1), CPoint(segments[i].control1)) << i;
        EXPECT_EQ(CPoint(got.control2), CPoint(segments[i].control2)) << i;
        EXPECT_EQ(CPoint(got.end), CPoint(segments[i].end)) << i;
    }
    EXPECT_EQ(curve.currentSubpath, 0);
    EXPECT_EQ(curve.currentNode, 0);
    // The source keeps its container; the curve has a copy of its own.
    EXPECT_EQ(shape->m_pEffects, own);
    ASSERT_NE(curve.passiveEffects, nullptr);
    EXPECT_NE(curve.passiveEffects, own);
    EXPECT_DOUBLE_EQ(shape->m_roundness, 0.5);
}

TEST(ShapeToCurve, SharpRectangleGivesFourStraightSides)
{
    auto shape = RoundedRect(CRect(0, 0, 2000, 1000), 0.0);
    CCurveCore curve(shape->m_rcBounds);
    shape->ConvertToCurve(&curve);
    ASSERT_EQ(curve.GetSegmentCount(0), 4);
    // The last side runs from (0, 1000) back to the starting corner. On a straight segment each
    // control point sits on the end point next to it.
    const CBezierSegment* last = curve.GetSubpath(0)->GetSegment(3);
    EXPECT_EQ(last->kind, SEG_LINE_CUSP);
    EXPECT_EQ(CPoint(last->start), CPoint(0, 1000));
    EXPECT_EQ(CPoint(last->control1), CPoint(0, 1000));
    EXPECT_EQ(CPoint(last->control2), CPoint(0, 0));
    EXPECT_EQ(CPoint(last->end), CPoint(0, 0));
    CObArray paths;
    shape->GetBooleanPaths(paths);
    ASSERT_EQ(paths.GetSize(), 1);
    EXPECT_EQ(static_cast<CCurveSubpath*>(paths[0])->GetSegmentCount(), 4);
    // CObArray stores bare pointers and does not delete what they point to, so the subpath has to
    // be freed here.
    delete paths[0];
}

TEST(ShapeToCurve, BezierPathOfAShapeWithEffectsIsItsBoundsRectangle)
{
    auto shape = RoundedRect(CRect(0, 0, 2000, 1000), 0.5);
    BezierPathRecord plain;
    shape->GetBezierPath(&plain, 0, 0, 0, 0, 0);
    EXPECT_EQ(plain.segments.GetSize(), 8);
    shape->m_pEffects = new CPassiveEffects;
    BezierPathRecord boxed;
    shape->GetBezierPath(&boxed, 0, 0, 0, 0, 0);
    // With effects attached, the same shape gives the four sides of its bounds in place of its
    // eight outline segments.
    ASSERT_EQ(boxed.segments.GetSize(), 4);
    EXPECT_EQ(boxed.GetSegment(0)->kind, SEG_LINE_CUSP);
    EXPECT_NE(shape->m_pEffects, nullptr);
}

TEST(ShapeToCurve, OutlinePolygonComesFromTheCurveUnlessTheBoundsAreAsked)
{
    auto shape = RoundedRect(CRect(0, 0, 2000, 1000), 0.5);
    PolygonRecord bounds;
    // The second argument chooses the bounds. A rectangle closed by repeating its first corner
    // takes 5 points.
    shape->GetOutlinePolygon(&bounds, 1, 0, 0, 0, 0);
    EXPECT_EQ(bounds.pointCount, 5);
    delete[] bounds.points;
    PolygonRecord outline;
    shape->GetOutlinePolygon(&outline, 0, 0, 0, 0, 0);
    // More points than the outline's eight segments means that the arcs were broken into short
    // lines.
    EXPECT_GT(outline.pointCount, 8);
    // Every point lies on the rounded outline, inside the bounds.
    for (LONG i = 0; i < outline.pointCount; ++i) {
        // The lower limits allow one unit of rounding below zero; the upper ones are exact.
        EXPECT_GE(outline.points[i].x, -1);
        EXPECT_LE(outline.points[i].x, 2000);
        EXPECT_GE(outline.points[i].y, -1);
        EXPECT_LE(outline.points[i].y, 1000);
    }
    delete[] outline.points;
    // The record leaves its buffers to the caller. Any that were not allocated may be null, and
    // delete[] accepts that.
    delete[] outline.firstBuffer;
    delete[] outline.secondBuffer;
    delete[] outline.thirdBuffer;
}

TEST(ShapeToCurve, ExportCurveCarriesCopiesAndLeavesTheShape)
{
    auto shape = RoundedRect(CRect(0, 0, 2000, 1000), 0.3);
    shape->m_outline.width = 77;
    shape->m_pEffects = new CPassiveEffects;
    // MakeExportCurve returns a new curve that belongs to the caller, hence the unique_ptr.
    std::unique_ptr<CCurveCore> curve(MakeExportCurve(shape.get()));
    EXPECT_EQ(curve->m_outline.width, 77);
    EXPECT_EQ(curve->GetSegmentCount(0), 8);
    EXPECT_NE(curve->passiveEffects, nullptr);
    EXPECT_NE(curve->passiveEffects, shape->m_pEffects);
    // Exporting must leave the shape as it was, so its effects and roundness are read again after
    // the call.
    shape->WriteAI(nullptr, nullptr);
    EXPECT_NE(shape->m_pEffects, nullptr);
    EXPECT_DOUBLE_EQ(shape->m_roundness, 0.3);
}

TEST(ShapeToCurve, PolygonsGiveOneClosedSubpathEach)
{
    const POINT points[9] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {200, 0}, {300, 0}, {250, 80}, {200, 0}};
    const INT counts[2] = {5, 4};
    CPolyPolygon obj(CRect(0, 0, 10, 10));
    ASSERT_TRUE(obj.SetPolygons(points, 9, counts, 2));
    CCurveCore curve(obj.m_rcBounds);
    obj.ConvertToCurve(&curve);
    ASSERT_EQ(curve.GetSubpathCount(), 2);
    const CCurveSubpath* square = curve.GetSubpath(0);
    EXPECT_EQ(square->closed, 1);
    // Each stored point starts one segment, so the square's 5 points give 5 segments and the
    // triangle's 4 points give 4.
    ASSERT_EQ(square->GetSegmentCount(), 5);
    const CBezierSegment* first = square->GetSegment(0);
    EXPECT_EQ(first->kind, SEG_LINE_CUSP);
    EXPECT_EQ(CPoint(first->control1), CPoint(0, 0));
    EXPECT_EQ(CPoint(first->control2), CPoint(100, 0));
    EXPECT_EQ(CPoint(first->end), CPoint(100, 0));
    // The last point repeats the first: the closing segment has no length.
    const CBezierSegment* closing = square->GetSegment(4);
    EXPECT_EQ(CPoint(closing->start), CPoint(closing->end));
    EXPECT_EQ(curve.GetSegmentCount(1), 4);
}

}  // namespace shape_curve_conversion_tests

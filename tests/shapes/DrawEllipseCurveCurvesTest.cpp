/*
 * Checks the ways an ellipse, arc or pie is turned into curve data: conversion into a curve
 * object, path lists for boolean operations, and polygon or Bezier outlines. One helper builds a
 * shape with fixed bounds and arc ends, and another compares a resulting path with the segments
 * the shape builds itself, so those segments serve as the reference. The tests also follow
 * ownership, since paths, segments and polygon points are heap objects that the caller frees.
 * Effects on the shape must survive each operation, although they change the outline it reports.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "model/PassiveEffects.h"
#include "model/BezierPathRecord.h"
#include "model/PolygonRecord.h"
#include "shapes/DrawEllipseCurve.h"

namespace draw_ellipse_curve_curves_tests {

namespace {

std::unique_ptr<CDrawEllipseCurve> MakeShape(UINT kind)
{
    auto e = std::make_unique<CDrawEllipseCurve>(CRect(0, 0, 2000, 1000));
    e->SetCornersFromBounds();
    e->m_kind = kind;
    e->m_arcStart = ArcEnd{3, 0.5};
    e->m_arcEnd = ArcEnd{1, 0.5};
    e->m_outline = {0x10000, 30, RGB(0, 0, 255), 0, 10};
    e->m_fill.kind = FillRecord::kSolid;
    // Comes last because the bounds depend on what was set before, the kind, arc ends and outline
    // among them.
    e->RecalcBounds();
    return e;
}

// Compares the segments in order, with one coordinate from each of the four points. BuildSegments
// fills the array with new segments that belong to the caller, so each is deleted once compared.
void ExpectSamePath(const CCurveSubpath& path, const CDrawEllipseCurve& e)
{
    CPtrArray expected;
    const LONG closed = e.BuildSegments(expected);
    EXPECT_EQ(path.closed, closed);
    ASSERT_EQ(path.GetSegmentCount(), expected.GetSize());
    for (INT_PTR i = 0; i < expected.GetSize(); ++i) {
        const CBezierSegment& a = *path.GetSegment(i);
        const CBezierSegment& b = *static_cast<CBezierSegment*>(expected[i]);
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.start.x, b.start.x) << i;
        EXPECT_EQ(a.control1.y, b.control1.y) << i;
        EXPECT_EQ(a.control2.x, b.control2.x) << i;
        EXPECT_EQ(a.end.y, b.end.y) << i;
        delete static_cast<CBezierSegment*>(expected[i]);
    }
}

}  // namespace

TEST(DrawEllipseCurveCurves, ConvertingGivesTheCurveItsOutlineAndACopyOfTheEffects)
{
    for (UINT kind : {CDrawEllipseCurve::ELLIPSE_FULL, CDrawEllipseCurve::ELLIPSE_ARC, CDrawEllipseCurve::ELLIPSE_PIE}) {
        auto e = MakeShape(kind);
        e->m_pEffects = new CPassiveEffects;
        CCurveCore curve(e->m_rcBounds);
        // Indices that fit no one-path curve, so the zeros expected below can only come from the
        // conversion resetting them.
        curve.currentSubpath = 3;
        curve.currentNode = 5;
        e->ConvertToCurve(&curve);
        ASSERT_EQ(curve.GetSubpathCount(), 1) << kind;
        ExpectSamePath(*curve.GetSubpath(0), *e);
        EXPECT_EQ(curve.currentSubpath, 0);
        EXPECT_EQ(curve.currentNode, 0);
        // The ellipse stays what it was: its container is its own, the curve has a copy.
        ASSERT_NE(e->m_pEffects, nullptr);
        ASSERT_NE(curve.passiveEffects, nullptr);
        EXPECT_NE(curve.passiveEffects, e->m_pEffects);
    }
    // Anything but a curve is left alone.
    auto e = MakeShape(CDrawEllipseCurve::ELLIPSE_FULL);
    CDrawEllipseCurve other(CRect(0, 0, 10, 10));
    // The target is an ellipse, so the call must return without converting. The kind is checked to
    // be still the one it was constructed with.
    e->ConvertToCurve(&other);
    EXPECT_EQ(other.m_kind, CDrawEllipseCurve::ELLIPSE_FULL);
}

TEST(DrawEllipseCurveCurves, PathsForTheBooleanOperations)
{
    struct Case {
        UINT kind;
        int paths;
        int booleanPaths;
    };
    // An open arc encloses no area, so it offers its path in the general list but none for boolean
    // operations. The full ellipse and the pie are closed and appear in both.
    const Case cases[] = {{CDrawEllipseCurve::ELLIPSE_FULL, 1, 1},
                          {CDrawEllipseCurve::ELLIPSE_ARC, 1, 0},
                          {CDrawEllipseCurve::ELLIPSE_PIE, 1, 1}};
    for (const Case& c : cases) {
        auto e = MakeShape(c.kind);
        CObArray paths;
        e->GetPaths(paths);
        ASSERT_EQ(paths.GetSize(), c.paths) << c.kind;
        ExpectSamePath(*static_cast<CCurveSubpath*>(paths[0]), *e);
        CObArray booleanPaths;
        e->GetBooleanPaths(booleanPaths);
        ASSERT_EQ(booleanPaths.GetSize(), c.booleanPaths) << c.kind;
        if (c.booleanPaths) {
            EXPECT_EQ(static_cast<CCurveSubpath*>(booleanPaths[0])->closed, 1);
        }
        // The arrays hold bare pointers and do not free their elements, so both lists are released
        // explicitly.
        CTelvaObj::DeletePathList(paths);
        CTelvaObj::DeletePathList(booleanPaths);
    }
}

TEST(DrawEllipseCurveCurves, OutlinesThroughATemporaryCurve)
{
    auto e = MakeShape(CDrawEllipseCurve::ELLIPSE_PIE);
    PolygonRecord polygon;
    ASSERT_TRUE(e->GetOutlinePolygon(&polygon, 0, 0, 0, 0, 0));
    EXPECT_GT(polygon.pointCount, 10);
    // The shape spans x from 0 to 2000; one unit either way is allowed for rounding.
    for (LONG i = 0; i < polygon.pointCount; ++i) {
        EXPECT_GE(polygon.points[i].x, -1);
        EXPECT_LE(polygon.points[i].x, 2001);
    }
    // The call allocates the point array and leaves it to the caller.
    delete[] polygon.points;
    PolygonRecord box;
    ASSERT_TRUE(e->GetOutlinePolygon(&box, 1, 0, 0, 0, 0));
    EXPECT_EQ(box.pointCount, 5);
    delete[] box.points;

    {
        BezierPathRecord path;
        ASSERT_TRUE(e->GetBezierPath(&path, 0, 0, 0, 0, 0));
        // More than four segments tells the real pie outline from the four-sided box expected once
        // effects are present.
        EXPECT_GT(path.segments.GetSize(), 4);
    }
    // With any passive effect the outline is the bounds as four straight sides.
    e->m_pEffects = new CPassiveEffects;
    BezierPathRecord path;
    ASSERT_TRUE(e->GetBezierPath(&path, 0, 0, 0, 0, 0));
    ASSERT_EQ(path.segments.GetSize(), 4);
    EXPECT_EQ(path.GetSegment(0)->kind, SEG_LINE_CUSP);
    EXPECT_NE(e->m_pEffects, nullptr);
    // Exporting through the temporary curve leaves the shape and its effects as they were.
    CPassiveEffects* effects = e->m_pEffects;
    const CRect bounds = e->m_rcBounds;
    e->WriteAI(nullptr, nullptr);
    e->WritePDF(nullptr, nullptr);
    e->WriteEPS(nullptr, nullptr);
    // Comparing the pointer, not just testing for null, also catches a container that was swapped
    // for a copy during export.
    EXPECT_EQ(e->m_pEffects, effects);
    EXPECT_EQ(e->m_rcBounds, bounds);
}

}  // namespace draw_ellipse_curve_curves_tests

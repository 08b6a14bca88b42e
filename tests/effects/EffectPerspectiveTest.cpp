/*
 * Checks the mapping from a box to a dragged quadrilateral, the corner drags that are refused, and
 * the stored record. CEffectPerspective keeps the original corners in m_base and the dragged ones
 * in m_current, both in the order top left, top right, bottom right, bottom left. The vanishing
 * points in m_vp follow from the current corners, so a test that writes a corner directly calls
 * UpdateVanishingPoints before it relies on them. ApplyToPath changes the segments in place
 * through the subpath pointers it is given.
 */
#include <gtest/gtest.h>

#include <memory>

#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "effects/EffectPerspective.h"
#include "tests/curves/CurveTestSupport.h"
#include "tests/effects/EffectTestSupport.h"

namespace effect_perspective_tests {

using namespace curve_test;
using namespace effect_test;

namespace {

// A curve path holding one subpath: the box outline 0..1200 x 0..600 with an inner vertical line.
struct BoxPath {
    CCurveCore curve;
    CPtrArray paths;
    BoxPath()
    {
        AddPolygon(curve, {{0, 0}, {1200, 0}, {1200, 600}, {0, 600}});
        AddPath(curve, FALSE, {Line({300, 0}, {300, 600})});
        // Subpath 0 is the outline and subpath 1 the inner line. The pointers are gathered once,
        // after both exist, so a subpath that a test adds later has to be put into paths by hand.
        for (int i = 0; i < curve.GetSubpathCount(); ++i)
            paths.Add(curve.GetSubpath(i));
    }
    CPoint Start(int subpath, int segment) const { return curve.GetSubpath(subpath)->GetSegment(segment)->start; }
    CPoint End(int subpath, int segment) const { return curve.GetSubpath(subpath)->GetSegment(segment)->end; }
};

}  // namespace

TEST(EffectPerspective, NewPerspectiveMapsEveryPointOntoItself)
{
    BoxPath box;
    // The uneven coordinates would show any rounding drift, and control1 lies above the box, so
    // points outside it are covered too.
    AddPath(box.curve, FALSE, {Curve({17, 23}, {333, -41}, {901, 587}, {1111, 77})});
    box.paths.Add(box.curve.GetSubpath(2));
    CEffectPerspective perspective(0, 0, 1200, 600);
    perspective.ApplyToPath(&box.paths, CEffectBase::kCurvePath);
    const CBezierSegment& s = *box.curve.GetSubpath(2)->GetSegment(0);
    EXPECT_EQ(CPoint(s.start), CPoint(17, 23));
    EXPECT_EQ(CPoint(s.control1), CPoint(333, -41));
    EXPECT_EQ(CPoint(s.control2), CPoint(901, 587));
    EXPECT_EQ(CPoint(s.end), CPoint(1111, 77));
    EXPECT_EQ(box.Start(0, 2), CPoint(1200, 600));
    // Opposite sides of an undragged box are parallel and never meet, so neither vanishing point
    // exists.
    EXPECT_FALSE(perspective.m_vp[0].exists);
    EXPECT_FALSE(perspective.m_vp[1].exists);
}

TEST(EffectPerspective, RaisingTheTopRightCornerKeepsVerticalsVerticalAndMovesTheCorner)
{
    BoxPath box;
    CEffectPerspective perspective(0, 0, 1200, 600);
    std::copy(perspective.m_current, perspective.m_current + 4, perspective.m_saved);
    // Handle numbers start at 1 and the corner arrays at 0, so handle 2 is m_current[1].
    perspective.MoveHandleTo(2, 1200, -300, nullptr);
    ASSERT_EQ(CPoint(perspective.m_current[1]), CPoint(1200, -300));
    EXPECT_FALSE(perspective.m_vp[0].exists);
    ASSERT_TRUE(perspective.m_vp[1].exists);
    // The top edge falls 300 over 1200 towards the left and reaches the bottom edge's y of 600 at
    // x -2400. The left and right sides are still parallel, so m_vp[0] has no point.
    EXPECT_LT(perspective.m_vp[1].x, 0.0);   // the top and bottom edges meet on the left

    perspective.ApplyToPath(&box.paths, CEffectBase::kCurvePath);
    // The box corners land on the dragged corners.
    EXPECT_EQ(box.Start(0, 1), CPoint(1200, -300));
    EXPECT_EQ(box.Start(0, 0), CPoint(0, 0));
    EXPECT_EQ(box.Start(0, 2), CPoint(1200, 600));
    EXPECT_EQ(box.Start(0, 3), CPoint(0, 600));
    // A vertical line stays vertical, its top on the new top edge; the far side crowds towards
    // the vanishing point, so the line a quarter in from the left moves further left.
    const CPoint top = box.Start(1, 0), bottom = box.End(1, 0);
    EXPECT_EQ(top.x, bottom.x);
    // A projective map through these four corners takes x 300 to about 218, well between the two
    // limits; a plain linear one would leave it at 300.
    EXPECT_LT(top.x, 300);
    EXPECT_GT(top.x, 150);
    EXPECT_EQ(bottom.y, 600);
    EXPECT_NEAR(top.y, -300.0 * top.x / 1200.0, 2.0);
}

TEST(EffectPerspective, CornerDragsThatBreakConvexityAreRefused)
{
    CEffectPerspective perspective(0, 0, 1200, 600);
    std::copy(perspective.m_current, perspective.m_current + 4, perspective.m_saved);
    // The diagonal satisfies x / 1200 + y / 600 = 1. The point (200, 100) gives 1/3, on the top
    // left corner's side, so the quadrilateral would have a dent.
    perspective.MoveHandleTo(3, 200, 100, nullptr);   // across the diagonal 1-3
    EXPECT_EQ(CPoint(perspective.m_current[2]), CPoint(1200, 600));
    perspective.MoveHandleTo(3, 0, 0, nullptr);       // onto another corner
    EXPECT_EQ(CPoint(perspective.m_current[2]), CPoint(1200, 600));
    // This point stays on the outer side of the diagonal and is accepted, so the refused drags
    // before it do not block a later one.
    perspective.MoveHandleTo(3, 1300, 700, nullptr);
    EXPECT_EQ(CPoint(perspective.m_current[2]), CPoint(1300, 700));
}

TEST(EffectPerspective, DegenerateBoxesLeaveThePathAsItIs)
{
    const struct {
        const char* what;
        CRect box;
    } cases[] = {{"no height", CRect(0, 300, 1200, 300)}, {"no width", CRect(600, 0, 600, 600)}, {"a point", CRect(5, 5, 5, 5)}};
    for (const auto& c : cases) {
        BoxPath box;
        CEffectPerspective perspective(c.box.left, c.box.top, c.box.right, c.box.bottom);
        std::copy(perspective.m_current, perspective.m_current + 4, perspective.m_saved);
        // With a corner moved the mapping is no longer the identity, so an unchanged path shows
        // that the flat box itself stops it.
        perspective.m_current[1] = {1300, -200};
        perspective.ApplyToPath(&box.paths, CEffectBase::kCurvePath);
        EXPECT_EQ(box.Start(0, 1), CPoint(1200, 0)) << c.what;
        EXPECT_EQ(box.Start(1, 0), CPoint(300, 0)) << c.what;
    }
}

TEST(EffectPerspective, MirrorKeepsTheCornerOrderAndScaleMovesTheVanishingPoint)
{
    CEffectPerspective perspective(0, 0, 1200, 600);
    perspective.m_current[1] = {1200, -300};
    perspective.UpdateVanishingPoints();
    perspective.Mirror(600, 0, TRUE);
    // A flip reverses the direction in which the corners run, so they have to be reordered as well
    // as moved, in both arrays.
    EXPECT_TRUE(CEffectPerspective::AreCornersValid(perspective.m_current));
    EXPECT_TRUE(CEffectPerspective::AreCornersValid(perspective.m_base));
    // The flip is about x 600, which takes the vanishing point from -2400 to 3600.
    EXPECT_GT(perspective.m_vp[1].x, 1200.0);   // now on the right

    CEffectPerspective shrunk(0, 0, 1200, 600);
    shrunk.m_current[1] = {1200, -300};
    shrunk.UpdateVanishingPoints();
    const double before = shrunk.m_vp[1].x;
    // Changes of -600 and -300 on a box of 1200 by 600 halve both directions about (0, 0), so the
    // vanishing point goes from -2400 to -1200.
    shrunk.ScaleToRect(0, 0, -600, -300, 0, 0, 1200, 600);
    EXPECT_DOUBLE_EQ(shrunk.m_vp[1].x, before / 2);
    EXPECT_EQ(CPoint(shrunk.m_current[2]), CPoint(600, 300));
}

TEST(EffectPerspective, StoredPerspectiveReadsBackAndDamagedPointsAreRefused)
{
    CEffectPerspective perspective(10, 20, 1210, 620);
    perspective.m_current[1] = {1200, -300};
    perspective.UpdateVanishingPoints();
    const Bytes stored = StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(&perspective); });
    std::unique_ptr<CObject> loaded;
    LoadBytes(stored, [&](CArchive& ar) { loaded.reset(ar.ReadObject(RUNTIME_CLASS(CEffectPerspective))); });
    auto* pCopy = static_cast<CEffectPerspective*>(loaded.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(CPoint(pCopy->m_current[1]), CPoint(1200, -300));
    EXPECT_EQ(CPoint(pCopy->m_base[2]), CPoint(1210, 620));
    EXPECT_EQ(pCopy->m_vp[1].exists, 1);
    EXPECT_DOUBLE_EQ(pCopy->m_vp[1].x, perspective.m_vp[1].x);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(pCopy); }), stored);
    // kind 1, 64 bytes of corners, then the first vanishing point's flag
    Bytes badFlag = stored;
    // The last 40 bytes are two vanishing points of 20 bytes: a 4-byte flag and two doubles. A
    // flag of 7 is neither 0 nor 1.
    const size_t flagAt = stored.size() - 40;
    badFlag[flagAt] = 7;
    EXPECT_EQ(FailureOf(badFlag, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(CEffectPerspective)); }).cause,
              CArchiveException::generic);
    Bytes nanPoint = stored;
    // These eight bytes are the first double of the second vanishing point; with all bits set it
    // is a NaN, which compares false against any limit.
    for (size_t i = stored.size() - 16; i < stored.size() - 8; ++i)
        nanPoint[i] = 0xFF;
    EXPECT_EQ(FailureOf(nanPoint, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(CEffectPerspective)); }).cause,
              CArchiveException::generic);
}

}  // namespace effect_perspective_tests

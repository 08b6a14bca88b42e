/*
 * Checks how a curve whose outline crosses itself is passed to its passive effects. UpdateEffects
 * leads to the effect's Rebuild, where RingKeeper copies the polygons into plain point lists.
 * ApplyEffectPath is then called directly, with the flag off and on, to compare the raw rings with
 * the retraced ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "curves/DrawBezier.h"
#include "model/PassiveEffectBase.h"
#include "model/PassiveEffects.h"
#include "model/PolygonRecord.h"
#include "tests/curves/CurveTestSupport.h"

namespace curve_self_crossing_tests {

using namespace curve_test;

namespace {

using Ring = std::vector<std::pair<int, int>>;

std::vector<Ring> RingsOf(const CPtrArray& polygons)
{
    std::vector<Ring> rings;
    for (INT_PTR i = 0; i < polygons.GetSize(); ++i) {
        const PolygonRecord& polygon = *static_cast<const PolygonRecord*>(polygons[i]);
        Ring ring;
        for (LONG k = 0; k < polygon.pointCount; ++k)
            ring.emplace_back(polygon.points[k].x, polygon.points[k].y);
        rings.push_back(ring);
    }
    return rings;
}

// A contour stand-in that keeps the rings its owner hands it.
class RingKeeper : public CPassiveEffectBase {
public:
    RingKeeper() : CPassiveEffectBase(kContour) {}
    void Rebuild(CTelvaObj* /*pOwner*/, CPtrArray& polygons) override { rings = RingsOf(polygons); }
    std::vector<Ring> rings;
};

const Ring kBowTie = {{0, 0}, {200, 200}, {200, 0}, {0, 200}, {0, 0}};
// The diagonals cross at (100, 100). The retraced ring starts there, goes round the left lobe,
// returns, and goes round the right one. In kBowTie the right side runs from (200, 200) to (200,
// 0); here it is turned, so both lobes run the same way round.
const Ring kBowTieLobes = {{100, 100}, {0, 200}, {0, 0}, {100, 100}, {200, 0}, {200, 200}, {100, 100}};

TEST(CurveSelfCrossing, ACurveCrossingItselfHandsRetracedRingsToItsPassiveEffects)
{
    CDrawBezier curve(CRect(0, 0, 0, 0));
    MakePlain(curve);
    AddPolygon(curve, {{0, 0}, {200, 200}, {200, 0}, {0, 200}});
    AddPolygon(curve, {{1000, 0}, {1100, 0}, {1100, 100}});
    curve.RecalcBounds();
    RingKeeper* keeper = new RingKeeper;
    curve.passiveEffects = new CPassiveEffects;
    curve.passiveEffects->AddEffect(keeper);

    curve.passiveEffects->UpdateEffects(nullptr, &curve);
    EXPECT_EQ(keeper->rings, (std::vector<Ring>{kBowTieLobes, {{1000, 0}, {1100, 0}, {1100, 100}, {1000, 0}}}));

    // Without the flag the rings come as the outline runs.
    CPtrArray plain;
    curve.ApplyEffectPath(plain, FALSE);
    EXPECT_EQ(RingsOf(plain)[0], kBowTie);
    // RingsOf has already copied the points, so the records are no longer needed for the
    // comparison.
    CTelvaObj::DeletePolygons(plain);
    CPtrArray split;
    curve.ApplyEffectPath(split, TRUE);
    EXPECT_EQ(RingsOf(split)[0], kBowTieLobes);
    CTelvaObj::DeletePolygons(split);
}

}  // namespace

}  // namespace curve_self_crossing_tests

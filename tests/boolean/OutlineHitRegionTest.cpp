// The outline's hit region asked point by point: the same pixels as the region CreatePolygonRgn
// makes of the outline, made and refused alike, for outlines short and millions of units tall.
#include <gtest/gtest.h>

#include <vector>

#include "boolean/OutlineHitRegion.h"
#include "platform/gdi/mfc/Rgn.h"

namespace outline_hit_region_tests {

namespace {

void Fill(CArray<CPoint, CPoint>& outline, const std::vector<CPoint>& points)
{
    outline.RemoveAll();
    for (const CPoint& p : points)
        outline.Add(p);
}

}  // namespace

TEST(OutlineHitRegion, AnswersAsTheMadeRegionAndIsRefusedWhereItIs)
{
    const struct Case {
        const char* name;
        std::vector<CPoint> points;
        std::vector<CPoint> probes;
    } cases[] = {
        // A bow tie: the alternate rule and the pixels along its crossing edges.
        {"bow tie",
         {{0, 0}, {100, 60}, {100, 0}, {0, 60}},
         {{1, 1}, {50, 30}, {50, 5}, {99, 59}, {100, 30}, {0, 30}, {20, 10}, {80, 10}, {-1, 0}}},
        // A slanted sliver a million units tall, under the row limit: its region is made.
        {"tall sliver",
         {{0, 0}, {7, 0}, {1000007, 1000000}, {1000000, 1000000}},
         {{3, 1}, {500003, 500000}, {500000, 500000}, {500008, 500000}, {1000001, 999999}}},
        // Three million slanted rows: the region is refused, and so is the hit region.
        {"too tall", {{0, 0}, {10, 0}, {3000010, 3000000}, {3000000, 3000000}}, {{5, 1}, {1500005, 1500000}}},
    };
    CArray<CPoint, CPoint> outline;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(outline, c.points);
        const CArray<CPoint, CPoint>& ref = outline;
        CRgn made;
        made.CreatePolygonRgn(ref.GetData(), static_cast<int>(ref.GetSize()), ALTERNATE);
        COutlineHitRegion hit;
        hit.Create(ref);
        EXPECT_EQ(hit.IsMade(), made.GetSafeHandle() != nullptr);
        for (const CPoint& p : c.probes)
            EXPECT_EQ(hit.PtInRegion(p), made.GetSafeHandle() ? made.PtInRegion(p) : FALSE) << p.x << ", " << p.y;
    }
    // Fewer than three points make no region.
    Fill(outline, {{0, 0}, {10, 10}});
    COutlineHitRegion line;
    line.Create(outline);
    EXPECT_FALSE(line.IsMade());
    EXPECT_FALSE(line.PtInRegion(CPoint(5, 5)));
}

}  // namespace outline_hit_region_tests

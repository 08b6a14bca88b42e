// The contour's rings from an owner's outline: their geometry and order, their colours, and the
// record the document file stores.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "effects/PassiveEffectContour.h"
#include "model/GroupObj.h"
#include "model/PolygonRecord.h"
#include "platform/mfc/Archive.h"
#include "shapes/PolyPolygon.h"
#include "tests/effects/EffectTestSupport.h"

namespace passive_effect_contour_tests {

using namespace effect_test;

namespace {

// The rings as polygon records, freed with the test.
struct Outline {
    // The owner lives only inside this constructor. Its records are separate heap copies that
    // outlast it, and the destructor frees them.
    explicit Outline(const std::vector<std::vector<POINT>>& rings)
    {
        RingOwner owner(rings);
        owner.BuildEffectPath(polygons);
    }
    ~Outline() { CTelvaObj::DeletePolygons(polygons); }
    CPtrArray polygons;
};

// The method field is not set here, so it keeps its default until a build changes it.
ContourParams Params(LONG offset, LONG steps, WORD direction, COLORREF line = RGB(0, 0, 0),
                     COLORREF fill = RGB(255, 255, 255))
{
    ContourParams p;
    p.offset = offset;
    p.steps = steps;
    p.lineColour = line;
    p.fillColour = fill;
    p.direction = direction;
    return p;
}

OutlineRecord SolidOutline(COLORREF colour)
{
    OutlineRecord o;
    o.style = 0;
    // The width reappears on the rings, where the colour test checks it.
    o.width = 20;
    o.colour = colour;
    return o;
}

FillRecord SolidFill(COLORREF colour)
{
    FillRecord f;
    f.kind = FillRecord::kSolid;
    f.colour = colour;
    return f;
}

// Returns borrowed pointers in group order, valid only while the contour keeps its result. The
// contour must have been built or loaded first, since the group is used without a null check.
std::vector<CPolyPolygon*> Rings(const CPassiveEffectContour& contour)
{
    std::vector<CPolyPolygon*> rings;
    CGroupObj* group = contour.GetResult();
    for (POSITION pos = group->m_members.GetHeadPosition(); pos;)
        rings.push_back(static_cast<CPolyPolygon*>(group->m_members.GetNext(pos)));
    return rings;
}

// Polygons lie one after another in a single point array, so first and count pick one of them:
// with two closed squares, 0 and 5 give the outer one, 5 and 5 the hole.
CRect BoundsOfPoints(const CPolyPolygon& ring, int first, int count)
{
    // Starts from a real point, not from zeros, which would stretch the box to the origin. At
    // least one point is therefore required.
    CRect r(ring.m_pPoints[first].x, ring.m_pPoints[first].y, ring.m_pPoints[first].x, ring.m_pPoints[first].y);
    for (int i = first; i < first + count; ++i) {
        r.left = std::min(r.left, ring.m_pPoints[i].x);
        r.top = std::min(r.top, ring.m_pPoints[i].y);
        r.right = std::max(r.right, ring.m_pPoints[i].x);
        r.bottom = std::max(r.bottom, ring.m_pPoints[i].y);
    }
    return r;
}

}  // namespace

TEST(PassiveEffectContour, SquareRingsLieStepByStepOutsideOrInsideWithTheLargestFirst)
{
    struct Case {
        WORD direction;
        std::vector<int> distances;   // of the members in group order, + outward
    };
    // The largest ring comes first either way. Outside that is the farthest one, at +300; inside
    // it is the one nearest the outline, at -100.
    const Case cases[] = {
        {ContourParams::kOutside, {300, 200, 100}},
        {ContourParams::kInside, {-100, -200, -300}},
    };
    for (const Case& c : cases) {
        Outline outline({SquareRing(0, 0, 1000)});
        // The 3 is the effect's kind, which the storing test finds again as the first byte of the
        // record.
        CPassiveEffectContour contour(3, Params(100, 3, c.direction));
        contour.BuildContour(outline.polygons, SolidOutline(0), SolidFill(RGB(255, 0, 0)));
        const auto rings = Rings(contour);
        ASSERT_EQ(rings.size(), 3u);
        for (size_t i = 0; i < rings.size(); ++i) {
            const int d = c.distances[i];
            ASSERT_EQ(rings[i]->m_nPolygons, 1);
            // Four corners and the closing point, so the first four are the distinct corners
            // wherever the ring starts.
            ASSERT_EQ(rings[i]->m_nPoints, 5);
            // Sharp corners: every corner moves by the distance in x and in y.
            const POINT expected[] = {{-d, -d}, {1000 + d, -d}, {1000 + d, 1000 + d}, {-d, 1000 + d}};
            std::vector<POINT> got(rings[i]->m_pPoints, rings[i]->m_pPoints + 4);
            // Looks each corner up instead of comparing by index, so neither the starting corner
            // nor the direction of travel matters. For d = -100 the corners are at 100 and 900.
            for (const POINT& e : expected) {
                bool found = false;
                for (const POINT& g : got)
                    found = found || (g.x == e.x && g.y == e.y);
                EXPECT_TRUE(found) << "direction " << c.direction << " ring " << i << " corner " << e.x << "," << e.y;
            }
        }
        // The first ring encloses the others, so it alone gives the bounds:
        // (-300,-300)-(1300,1300) outside and (100,100)-(900,900) inside. The width of the line
        // adds nothing.
        EXPECT_EQ(contour.GetBoundingRect(), CRect(-c.distances[0], -c.distances[0], 1000 + c.distances[0], 1000 + c.distances[0]));
        EXPECT_EQ(contour.IsDrawnOnTop(), c.direction != 0);
    }
}

TEST(PassiveEffectContour, RingWithAHoleMovesEachPolygonAwayFromTheFilledArea)
{
    // Both squares run in the same direction, so the inner one has to be recognised as a hole by
    // its position, not by its winding.
    Outline outline({SquareRing(0, 0, 1000), SquareRing(300, 300, 400)});
    CPassiveEffectContour contour(3, Params(50, 2, ContourParams::kOutside));
    contour.BuildContour(outline.polygons, SolidOutline(0), SolidFill(0));
    const auto rings = Rings(contour);
    ASSERT_EQ(rings.size(), 2u);
    for (CPolyPolygon* ring : rings)
        ASSERT_EQ(ring->m_nPolygons, 2);
    // The farthest ring first: the outer square grows by 100, the hole shrinks by 100.
    EXPECT_EQ(BoundsOfPoints(*rings[0], 0, 5), CRect(-100, -100, 1100, 1100));
    // The hole spans 300..700. Two steps of 50 bring each side in by 100, to 400..600; the nearer
    // ring below moves by 50, to 350..650.
    EXPECT_EQ(BoundsOfPoints(*rings[0], 5, 5), CRect(400, 400, 600, 600));
    EXPECT_EQ(BoundsOfPoints(*rings[1], 5, 5), CRect(350, 350, 650, 650));
}

TEST(PassiveEffectContour, ColoursStepFromTheOwnersTowardTheTargets)
{
    struct Case {
        LONG steps;
        std::vector<int> greys;   // fill of ring 1 .. ring n
    };
    // Ring k of n has gone k/n of the way from 255 to 0, with fractions dropped: for n = 7, ring 1
    // is 255 x 6 / 7 = 218.57, so 218. Ring 1 is thus already one step away from the owner's
    // colour.
    const Case cases[] = {{5, {204, 153, 102, 51, 0}}, {7, {218, 182, 145, 109, 72, 36, 0}}};
    for (const Case& c : cases) {
        Outline outline({SquareRing(0, 0, 1000)});
        // Even seven steps of 20 go only 140 deep into a square 1000 wide, so no ring shrinks to
        // nothing.
        CPassiveEffectContour contour(3, Params(20, c.steps, ContourParams::kInside, RGB(255, 0, 0), RGB(0, 0, 0)));
        contour.BuildContour(outline.polygons, SolidOutline(RGB(0, 0, 255)), SolidFill(RGB(255, 255, 255)));
        // With an outside contour the order would be reversed, and neither the greys nor
        // rings.back() would match.
        const auto rings = Rings(contour);   // inside: ring 1 first
        ASSERT_EQ(rings.size(), c.greys.size());
        for (size_t k = 0; k < rings.size(); ++k) {
            EXPECT_EQ(rings[k]->m_fill.colour, RGB(c.greys[k], c.greys[k], c.greys[k])) << c.steps << " ring " << k + 1;
            EXPECT_EQ(rings[k]->m_fill.kind, FillRecord::kSolid);
        }
        // The last ring has the target colours exactly.
        EXPECT_EQ(rings.back()->m_outline.colour, RGB(255, 0, 0));
        // The width is taken over from the owner's outline and does not step.
        EXPECT_EQ(rings.back()->m_outline.width, 20);
    }
}

TEST(PassiveEffectContour, FillKindsAndAMissingOutlineGiveTheRingsTheirOwnRecords)
{
    struct Case {
        LONG kind;
        LONG expectedKind;
        COLORREF expectedColour;   // of every ring's fill, when it does not step
    };
    const COLORREF target = RGB(10, 20, 30);
    // Pictures and textures give way to a flat fill in the target colour on all rings, with no
    // stepping from the owner's (200,200,200). An owner without a fill gets rings without one.
    const Case cases[] = {
        {FillRecord::kPicture, FillRecord::kSolid, target},
        {FillRecord::kTexture, FillRecord::kSolid, target},
        {FillRecord::kNone, FillRecord::kNone, 0},
    };
    for (const Case& c : cases) {
        Outline outline({SquareRing(0, 0, 1000)});
        CPassiveEffectContour contour(3, Params(20, 3, ContourParams::kOutside, RGB(9, 9, 9), target));
        OutlineRecord none = SolidOutline(RGB(1, 2, 3));
        // The owner has no visible line, so its colour (1,2,3) must not show up in the rings.
        none.style = OutlineRecord::kDashNone;
        FillRecord fill = SolidFill(RGB(200, 200, 200));
        fill.kind = c.kind;
        contour.BuildContour(outline.polygons, none, fill);
        for (CPolyPolygon* ring : Rings(contour)) {
            EXPECT_EQ(ring->m_fill.kind, c.expectedKind) << c.kind;
            // A ring without a fill has no meaningful colour, so the 0 in the table's last row is
            // never compared.
            if (c.expectedKind == FillRecord::kSolid) {
                EXPECT_EQ(ring->m_fill.colour, c.expectedColour) << c.kind;
            }
            EXPECT_EQ(ring->m_outline.style, 0x10005u);
            // All three rings have the target line colour at once; there is no owner's line to
            // step from.
            EXPECT_EQ(ring->m_outline.colour, RGB(9, 9, 9));
        }
    }
    // Two-colour fills step both colours toward the one target.
    Outline outline({SquareRing(0, 0, 1000)});
    // With two steps the first ring is halfway to black: 200 becomes 100 and the second colour 100
    // becomes 50. Inside, that ring is also first in the group.
    CPassiveEffectContour contour(3, Params(20, 2, ContourParams::kInside, 0, RGB(0, 0, 0)));
    FillRecord hatch = SolidFill(RGB(200, 200, 200));
    hatch.kind = FillRecord::kHatch;
    hatch.secondColour = RGB(100, 100, 100);
    contour.BuildContour(outline.polygons, SolidOutline(0), hatch);
    const auto rings = Rings(contour);
    EXPECT_EQ(rings[0]->m_fill.kind, FillRecord::kHatch);
    EXPECT_EQ(rings[0]->m_fill.colour, RGB(100, 100, 100));
    EXPECT_EQ(rings[0]->m_fill.secondColour, RGB(50, 50, 50));
}

TEST(PassiveEffectContour, EmptyOutlinesAndZeroStepsBuildNothingThatHits)
{
    Outline empty({});
    CPassiveEffectContour contour(3, Params(20, 3, ContourParams::kOutside));
    contour.BuildContour(empty.polygons, SolidOutline(0), SolidFill(0));
    // The number of members follows the steps, not the outline: three rings exist even with no
    // polygon to offset, but they cannot be hit.
    EXPECT_EQ(Rings(contour).size(), 3u);
    EXPECT_FALSE(contour.PtInEffect(0, 0, 0));

    Outline square({SquareRing(0, 0, 1000)});
    // Zero steps still leave a result group, only an empty one; Rings would otherwise dereference
    // null.
    CPassiveEffectContour none(3, Params(20, 0, ContourParams::kOutside));
    none.BuildContour(square.polygons, SolidOutline(0), SolidFill(0));
    EXPECT_TRUE(Rings(none).empty());
    // The point is the middle of the square and the rectangle below covers all of it, so a test
    // against the owner's outline instead of the rings would report a hit.
    EXPECT_FALSE(none.PtInEffect(500, 500, 0));
    EXPECT_FALSE(none.Intersects(CRect(0, 0, 2000, 2000), nullptr, 0));
}

TEST(PassiveEffectContour, StoresItsBlockAndRingsAndTheBuildMarksTheMethod)
{
    Outline outline({SquareRing(0, 0, 1000)});
    CPassiveEffectContour contour(3, Params(100, 2, ContourParams::kOutside, RGB(1, 2, 3), RGB(4, 5, 6)));
    // The method changes from 0 to 1 through the build alone, so the record has to be stored after
    // it.
    EXPECT_EQ(contour.GetParameters().method, 0);
    contour.BuildContour(outline.polygons, SolidOutline(0), SolidFill(0));
    EXPECT_EQ(contour.GetParameters().method, 1);

    const Bytes stored = StoreBytes([&](CArchive& ar) { contour.Serialize(ar); });
    // Kind, then the raw block: offset, steps, colours, direction, method.
    ASSERT_GE(stored.size(), 22u);
    // Values are stored low byte first. The kind takes bytes 0..1, offset 2..5, steps 6..9, the
    // two colours 10..17, direction 18..19 and method 20..21, which makes the 22 bytes required
    // above.
    EXPECT_EQ(stored[0], 3);
    EXPECT_EQ(stored[1], 0);
    EXPECT_EQ(stored[2], 100);
    EXPECT_EQ(stored[6], 2);
    EXPECT_EQ(stored[20], 1);   // method, low byte

    // Built with defaults, so the values checked below can only have come from the stored bytes.
    CPassiveEffectContour loaded;
    LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetParameters().offset, 100);
    EXPECT_EQ(loaded.GetParameters().fillColour, RGB(4, 5, 6));
    ASSERT_NE(loaded.GetResult(), nullptr);
    EXPECT_EQ(loaded.GetResult()->m_members.GetCount(), 2);
    EXPECT_EQ(loaded.GetBoundingRect(), contour.GetBoundingRect());
    // Storing the loaded contour again must give identical bytes, which also covers the fields and
    // ring data not checked one by one.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored);

    // A clone owns rings of its own.
    std::unique_ptr<CPassiveEffectBase> clone(contour.Clone());
    // Only a typed view; the unique_ptr still owns the clone.
    auto* copy = static_cast<CPassiveEffectContour*>(clone.get());
    ASSERT_NE(copy->GetResult(), nullptr);
    // Two contours sharing one group would each treat it as their own, so the pointers must differ
    // while the bounds agree.
    EXPECT_NE(copy->GetResult(), contour.GetResult());
    EXPECT_EQ(copy->GetBoundingRect(), contour.GetBoundingRect());
}

TEST(PassiveEffectContour, RefusesBlocksTheRollUpCouldNeverSend)
{
    struct Case {
        // Byte 8 set to 1 adds 0x10000 to the steps, giving 0x10002. Byte 5 is the top of the
        // offset, so 0x80 sets its sign. Byte 18 is the low byte of the direction; its last case,
        // 1, is a valid value and shows that a changed byte alone does not cause a refusal.
        int at;        // byte of the stored record to change
        BYTE value;
        bool refused;
    };
    // Steps (bytes 6..9) of 0x10000 and more, a negative offset, a direction of 2.
    const Case cases[] = {{8, 1, true}, {5, 0x80, true}, {18, 2, true}, {18, 1, false}};
    Outline outline({SquareRing(0, 0, 1000)});
    CPassiveEffectContour contour(3, Params(100, 2, ContourParams::kOutside));
    contour.BuildContour(outline.polygons, SolidOutline(0), SolidFill(0));
    const Bytes stored = StoreBytes([&](CArchive& ar) { contour.Serialize(ar); });
    for (const Case& c : cases) {
        // A fresh copy for each case, so that only one byte differs from the valid record.
        Bytes damaged = stored;
        damaged[c.at] = c.value;
        CPassiveEffectContour loaded;
        // The result is -1 when the load raised no archive error. The test asks only whether there
        // was one, not which.
        const int error = LoadError(damaged, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(error != -1, c.refused) << c.at;
    }
}

}  // namespace passive_effect_contour_tests

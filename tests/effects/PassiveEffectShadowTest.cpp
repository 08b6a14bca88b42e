// The shadow built from an owner's outline, simple and soft, and the record the document file
// stores.
#include <gtest/gtest.h>

#include <vector>

#include "effects/PassiveEffectShadow.h"
#include "model/GroupObj.h"
#include "model/PolygonRecord.h"
#include "platform/mfc/Archive.h"
#include "shapes/PolyPolygon.h"
#include "tests/effects/EffectTestSupport.h"

namespace passive_effect_shadow_tests {

using namespace effect_test;

namespace {

ShadowParams Shadow(LONG type, LONG dx, LONG dy, COLORREF colour)
{
    ShadowParams p;
    p.type = type;
    p.dx = dx;
    p.dy = dy;
    p.colour = colour;
    return p;
}

// Lists the result group's members in list order, head first. The pointers are borrowed from the
// shadow, so they last no longer than it does. The shadow must already have a result, and each
// member must be a CPolyPolygon, because the cast is unchecked.
std::vector<CPolyPolygon*> Members(const CPassiveEffectShadow& shadow)
{
    std::vector<CPolyPolygon*> out;
    // GetNext returns the member at pos and moves pos on, becoming null after the tail, so the
    // loop needs no step of its own.
    for (POSITION pos = shadow.GetResult()->m_members.GetHeadPosition(); pos;)
        out.push_back(static_cast<CPolyPolygon*>(shadow.GetResult()->m_members.GetNext(pos)));
    return out;
}

}  // namespace

TEST(PassiveEffectShadow, SimpleShadowIsTheOutlineMovedBackBySolidAndWithoutOutline)
{
    struct Case {
        LONG dx, dy;
        CRect bounds;
    };
    // The distance is subtracted from the outline: with dx = 72 the square's 0..1000 becomes
    // -72..928, and with dx = -72 it becomes 72..1072.
    const Case cases[] = {{72, 72, CRect(-72, -72, 928, 928)}, {-72, 72, CRect(72, -72, 1072, 928)}};
    for (const Case& c : cases) {
        RingOwner owner({SquareRing(0, 0, 1000)});
        CPtrArray polygons;
        owner.BuildEffectPath(polygons);
        CPassiveEffectShadow shadow(4, Shadow(0, c.dx, c.dy, RGB(128, 128, 128)));
        shadow.BuildShadow(polygons);
        // The owner's polygons go before the checks, so nothing read below may depend on them.
        CTelvaObj::DeletePolygons(polygons);
        const auto members = Members(shadow);
        ASSERT_EQ(members.size(), 1u);
        EXPECT_EQ(members[0]->m_rcBounds, c.bounds);
        EXPECT_EQ(members[0]->m_fill.kind, 0);
        EXPECT_EQ(members[0]->m_fill.colour, RGB(128, 128, 128));
        EXPECT_EQ(members[0]->m_outline.style, 0x10005u);
        EXPECT_EQ(shadow.GetBoundingRect(), c.bounds);
        EXPECT_FALSE(shadow.IsDrawnOnTop());
        // In both cases this point lies above the owner's square (y = -62), so only the moved
        // shape can be hit.
        EXPECT_TRUE(shadow.PtInEffect(c.bounds.left + 10, c.bounds.top + 10, 0));
    }
}

TEST(PassiveEffectShadow, SoftShadowIsFiveRingsFadingFromWhiteInsideTheMovedOutline)
{
    RingOwner owner({SquareRing(0, 0, 1000)});
    CPtrArray polygons;
    owner.BuildEffectPath(polygons);
    CPassiveEffectShadow shadow(4, Shadow(1, 72, 72, RGB(0, 0, 0)));
    shadow.BuildShadow(polygons);
    CTelvaObj::DeletePolygons(polygons);
    const auto rings = Members(shadow);
    ASSERT_EQ(rings.size(), 5u);
    // Ring k is 255 * (4 - k) / 5: a fifth of the way from white to the shadow's black at first,
    // the full colour at the last.
    const int greys[] = {204, 153, 102, 51, 0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(rings[k]->m_fill.colour, RGB(greys[k], greys[k], greys[k])) << k;
        EXPECT_EQ(rings[k]->m_outline.style, 0x10005u);
        // Each ring sits 40 further in on every side: the first spans -32..888, the last 128..728.
        const int in = 40 * (k + 1);
        EXPECT_EQ(rings[k]->m_rcBounds, CRect(-72 + in, -72 + in, 928 - in, 928 - in)) << k;
    }
}

TEST(PassiveEffectShadow, StoresTheKindTwiceBeforeItsBlock)
{
    RingOwner owner({SquareRing(0, 0, 1000)});
    CPtrArray polygons;
    owner.BuildEffectPath(polygons);
    CPassiveEffectShadow shadow(4, Shadow(0, -72, 72, RGB(1, 2, 3)));
    shadow.BuildShadow(polygons);
    CTelvaObj::DeletePolygons(polygons);
    const Bytes stored = StoreBytes([&](CArchive& ar) { shadow.Serialize(ar); });
    ASSERT_GE(stored.size(), 24u);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 4), (Bytes{4, 0, 4, 0}));
    // -72 is 0xFFFFFFB8, stored low byte first, so bytes 13 to 15 are 0xFF.
    EXPECT_EQ(stored[12], 0xB8);   // dx = -72, low byte

    CPassiveEffectShadow loaded;
    LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetParameters().dx, -72);
    EXPECT_EQ(loaded.GetParameters().colour, RGB(1, 2, 3));
    EXPECT_EQ(loaded.GetBoundingRect(), shadow.GetBoundingRect());
    // Storing again also covers fields the checks above don't read.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored);

    // One kind word only, or a distance no page could hold, is a damaged record.
    Bytes oneKind(stored.begin() + 2, stored.end());
    // Without the first word, everything after it is read two bytes early. LoadError gives -1 for
    // a load that succeeds.
    EXPECT_NE(LoadError(oneKind, [&](CArchive& ar) { CPassiveEffectShadow s; s.Serialize(ar); }), -1);
    Bytes far = stored;
    // Replaces the top byte of dx, turning -72 into 0x40FFFFB8, which is 1090518968.
    far[15] = 0x40;
    EXPECT_NE(LoadError(far, [&](CArchive& ar) { CPassiveEffectShadow s; s.Serialize(ar); }), -1);
}

}  // namespace passive_effect_shadow_tests

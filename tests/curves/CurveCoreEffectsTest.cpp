/*
 * Exercises the passive effects a curve carries through its passiveEffects pointer: storing and
 * loading, cloning, querying, removing and applying clips. A null pointer and an empty container
 * are different states: the empty one is still written to the archive, blocks combining and
 * changes the path given to the text wrap. The tests build a square curve, attach a container or
 * let ApplyClips create one, and then look at the curve's answers or its stored bytes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "effects/PassiveEffectClips.h"
#include "model/PassiveEffects.h"
#include "model/BezierPathRecord.h"
#include "model/DrawPenBrush.h"
#include "model/GroupObj.h"
#include "tests/curves/CurveTestSupport.h"
#include "tests/model/ModelTestSupport.h"

namespace curve_core_effects_tests {

using namespace curve_test;

namespace {

// Serializes the curve alone into a fresh document, so that two results can be compared byte by
// byte.
Bytes Store(CCurveCore& curve)
{
    CTelvaDoc doc;
    return StoreForDocument(doc, [&](CArchive& ar) { curve.Serialize(ar); });
}

// The bounds are recalculated after the points are added, because later checks compare against
// m_rcBounds and copy it.
void MakeSquare(CCurveCore& curve)
{
    MakePlain(curve);
    AddPolygon(curve, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    curve.RecalcBounds();
}

// Returns a heap container holding one clip effect; the tests hand it to a curve's passiveEffects
// and don't delete it themselves.
CPassiveEffects* ClipContainer()
{
    CPassiveEffects* container = new CPassiveEffects;
    container->AddEffect(new CPassiveEffectClips(7, new CGroupObj(CRect(0, 0, 10, 10), nullptr)));
    return container;
}

}  // namespace

TEST(CurveCoreEffects, AnEmptyPassiveContainerIsStoredAndReadBack)
{
    CCurveCore curve;
    MakeSquare(curve);
    const Bytes without = Store(curve);
    curve.passiveEffects = new CPassiveEffects;
    const Bytes with = Store(curve);
    // The flag word turns from 0 to 1 and the container follows as a new-class object.
    const Bytes tail = Concat({MakeBytes("01 00 FF FF 01 00 0F 00 'CPassiveEffects'"), MakeBytes("00 00")});
    // The last two bytes, the zero flag word, are replaced by the 25 bytes of the tail: 2 for the
    // flag, 6 for the class tag, schema and name length, 15 for the name and 2 for the container's
    // own data. The stored curve thus grows by 23 bytes, and everything before the flag must stay
    // identical.
    ASSERT_EQ(with.size(), without.size() - 2 + tail.size());
    EXPECT_EQ(Bytes(with.begin(), with.begin() + static_cast<long>(without.size() - 2)),
              Bytes(without.begin(), without.end() - 2));
    EXPECT_EQ(Bytes(with.end() - static_cast<long>(tail.size()), with.end()), tail);

    CCurveCore read;
    CTelvaDoc doc;
    LoadForDocument(doc, with, [&](CArchive& ar) { read.Serialize(ar); });
    ASSERT_NE(read.passiveEffects, nullptr);
    EXPECT_EQ(read.passiveEffects->GetCount(), 0);
    // The presence of the container counts here, not the number of effects in it.
    EXPECT_TRUE(read.HasPassiveEffects(0));
    EXPECT_FALSE(read.CanCombine());
}

TEST(CurveCoreEffects, ADistortionCountWithoutItsEffectsIsRefused)
{
    CCurveCore curve;
    MakeSquare(curve);
    Bytes bytes = Store(curve);
    // The effect count word follows the two arrow words at the start of the curve's own part;
    // find it as the word after the pen-brush head.
    CDrawPenBrush head(curve.m_rcBounds);
    // The head has to serialize to the same length as the curve's own base part, so it takes over
    // the outline and fill kind; otherwise the offset below would point into other data.
    head.m_outline = curve.m_outline;
    head.m_fill.FreeStopBlock();
    head.m_fill.kind = curve.m_fill.kind;
    CTelvaDoc doc;
    // The 4 skips the two arrow words of two bytes each, which puts the index on the low byte of
    // the effect count.
    const size_t at = StoreForDocument(doc, [&](CArchive& ar) { head.CDrawPenBrush::Serialize(ar); }).size() + 4;
    bytes[at] = 1;   // one effect, but only the current subpaths follow
    EXPECT_NE(LoadErrorCause(doc, bytes, [](CArchive& ar) { CCurveCore c; c.Serialize(ar); }), -1);
}

// Cloning must copy deeply: both the container and the clip group inside it are new objects.
// Destroying the copy first shows that the source doesn't depend on anything the copy owned.
TEST(CurveCoreEffects, ClonesGetTheirOwnContainer)
{
    CCurveCore curve;
    MakeSquare(curve);
    curve.passiveEffects = ClipContainer();
    std::unique_ptr<CCurveCore> copy(static_cast<CCurveCore*>(curve.Clone()));
    ASSERT_NE(copy->passiveEffects, nullptr);
    EXPECT_NE(copy->passiveEffects, curve.passiveEffects);
    EXPECT_EQ(copy->passiveEffects->GetCount(), 1);
    EXPECT_NE(copy->passiveEffects->GetClipGroup(), curve.passiveEffects->GetClipGroup());
    copy.reset();
    // The source keeps its effects after the copy is gone.
    ASSERT_NE(curve.passiveEffects, nullptr);
    EXPECT_EQ(curve.passiveEffects->GetCount(), 1);
}

TEST(CurveCoreEffects, PassiveEffectsDecideWhatTheWrapAndFlagsSee)
{
    CCurveCore curve;
    MakeSquare(curve);
    curve.passiveEffects = ClipContainer();
    // The array is passed uninitialised, so GetEffectFlags has to write the entries read below,
    // zeros included.
    LONG flags[7];
    curve.GetEffectFlags(flags);
    EXPECT_EQ(flags[4], 1);   // clips
    EXPECT_EQ(flags[2] + flags[3] + flags[5], 0);
    EXPECT_TRUE(curve.IsComplex());
    EXPECT_TRUE(curve.NeedsSpecialFill(nullptr, nullptr));

    // A clip alone leaves the curve's own path to the text wrap.
    BezierPathRecord own;
    curve.GetBezierPath(&own, 0, 0, 0, 0, 0);
    // The bounds box further down also has four segments, so the count can't tell the two apart;
    // the start points do. Segment 1 starts at the square's second corner, (100, 0).
    EXPECT_EQ(own.segments.GetSize(), 4);
    EXPECT_EQ(own.GetSegment(1)->start.x, 100);

    // Any other set of effects (an empty container included) gives the bounds.
    delete curve.passiveEffects;
    curve.passiveEffects = new CPassiveEffects;
    BezierPathRecord box;
    curve.GetBezierPath(&box, 0, 0, 0, 0, 0);
    ASSERT_EQ(box.segments.GetSize(), 4);
    EXPECT_EQ(box.GetSegment(0)->start.x, curve.m_rcBounds.left);
    EXPECT_EQ(box.GetSegment(0)->start.y, curve.m_rcBounds.top);
}

TEST(CurveCoreEffects, RemovingTheOnlyClipLeavesNoContainer)
{
    CCurveCore curve;
    MakeSquare(curve);
    curve.passiveEffects = ClipContainer();
    LONG flags[7] = {0, 0, 0, 0, 0, 1, 0};   // shadow only: not attached, nothing removed
    // Asking to remove an effect that isn't attached leaves the container and its clip alone.
    curve.RemoveEffects(nullptr, flags);
    ASSERT_NE(curve.passiveEffects, nullptr);
    EXPECT_EQ(curve.passiveEffects->GetCount(), 1);
    flags[4] = 1;                            // clips
    curve.RemoveEffects(nullptr, flags);
    // Taking out the last effect also drops the container. An empty one left behind would keep
    // CanCombine false, as the store test shows.
    EXPECT_EQ(curve.passiveEffects, nullptr);
    EXPECT_TRUE(curve.CanCombine());
}

TEST(CurveCoreEffects, ClipsStartOneClipGroupAndASecondRequestJoinsIt)
{
    CCurveCore curve;
    MakeSquare(curve);
    // With no list of clips, no container may be created, since even an empty one changes how the
    // curve behaves.
    curve.ApplyClips(nullptr, nullptr);
    EXPECT_EQ(curve.passiveEffects, nullptr) << "nothing to clip";

    // The group ends up holding these very objects, not copies, as the head and tail checks below
    // confirm. The local lists don't delete their elements when they go out of scope.
    auto* pFirst = new CTelvaObj(CRect(10, 10, 60, 60));
    auto* pSecond = new CTelvaObj(CRect(50, 50, 150, 150));
    CObList first;
    first.AddTail(pFirst);
    curve.ApplyClips(nullptr, &first);
    ASSERT_NE(curve.passiveEffects, nullptr);
    CGroupObj* pGroup = curve.passiveEffects->GetClipGroup();
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->m_rcBounds, CRect(10, 10, 60, 60));

    CObList second;
    second.AddTail(pSecond);
    curve.ApplyClips(nullptr, &second);
    // The second clip adds a member to the existing group instead of a second effect, so the count
    // stays 1, and members keep the order in which they were applied.
    EXPECT_EQ(curve.passiveEffects->GetCount(), 1);
    ASSERT_EQ(curve.passiveEffects->GetClipGroup(), pGroup);
    ASSERT_EQ(pGroup->m_members.GetCount(), 2);
    EXPECT_EQ(pGroup->m_members.GetHead(), pFirst);
    EXPECT_EQ(pGroup->m_members.GetTail(), pSecond);
}

}  // namespace curve_core_effects_tests

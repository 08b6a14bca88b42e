/*
 * Checks the container of passive effects: its archive format, its copies, its bounds, its lookups
 * and how it rebuilds its effects from an owner. Owners store a container through StoreOwned and
 * get it back from LoadOwned, with a presence word in front that also covers having none. The
 * expected bytes are built by hand from class tags and records, so that reader and writer are
 * tested apart. The container owns its effects, and a clips effect holds a group whose members
 * must come through loading and copying in order. Damaged bytes must end in an archive exception
 * with a definite cause.
 */
#include <gtest/gtest.h>

#include <memory>

#include "effects/PassiveEffectClips.h"
#include "model/PassiveEffects.h"
#include "model/GroupObj.h"
#include "model/UnreadableObjectKinds.h"
#include "tests/effects/EffectTestSupport.h"

namespace passive_effects_tests {

using namespace effect_test;

namespace {

// The rectangle passed here is a placeholder: the stored group record below holds the union of the
// members' rectangles. The local list dies on return without deleting its elements, as a CObList
// does, so the members live on in the group.
CGroupObj* GroupOf(std::initializer_list<CTelvaObj*> members)
{
    CObList list;
    for (CTelvaObj* pObj : members)
        list.AddTail(pObj);
    return new CGroupObj(CRect(0, 0, 1, 1), &list);
}

// LoadOwned hands over a raw pointer that the caller must delete, and the unique_ptr takes it at
// once.
std::unique_ptr<CPassiveEffects> LoadContainer(const Bytes& bytes)
{
    std::unique_ptr<CPassiveEffects> loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.reset(CPassiveEffects::LoadOwned(ar)); });
    return loaded;
}

// The delete matters only when loading unexpectedly succeeds. Without it, such a failing test
// would also leak the container.
LoadFailure FailureOf(const Bytes& bytes)
{
    return effect_test::FailureOf(bytes, [](CArchive& ar) { delete CPassiveEffects::LoadOwned(ar); });
}

// A presence word of 1 and the container's class, followed by the container's record.
Bytes ContainerWith(const Bytes& record)
{
    return Concat({MakeBytes("01 00"), NewClassTag("CPassiveEffects"), record});
}

}  // namespace

TEST(PassiveEffects, OwnerPartOfAnEmptyContainerAndOfNoneRoundTrips)
{
    CPassiveEffects empty;
    // The two cases are written back to back into one archive: an empty container still has its
    // presence word, class tag and a zero count, while none at all is just 00 00.
    const Bytes stored = StoreBytes([&](CArchive& ar) {
        CPassiveEffects::StoreOwned(ar, &empty);
        CPassiveEffects::StoreOwned(ar, nullptr);
    });
    EXPECT_EQ(stored, Concat({ContainerWith(MakeBytes("00 00")), MakeBytes("00 00")}));

    LoadBytes(stored, [](CArchive& ar) {
        std::unique_ptr<CPassiveEffects> first(CPassiveEffects::LoadOwned(ar));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetCount(), 0);
        EXPECT_EQ(CPassiveEffects::LoadOwned(ar), nullptr);
    });
}

TEST(PassiveEffects, ClipsRoundTripWithTheGroupMembersInStoredOrder)
{
    CPassiveEffects effects;
    effects.AddEffect(new CPassiveEffectClips(CPassiveEffectBase::kClips,
                                              GroupOf({new CTelvaObj(CRect(10, 20, 30, 40)),
                                                       new CTelvaObj(CRect(-5, 0, 5, 8))})));
    // The group's rectangle is the union of its members: left -5, top 0, right 30, bottom 40.
    // Classes and objects share one numbering in an archive: container class 1 and object 2, clips
    // 3 and 4, group 5 and 6, then CTelvaObj as class 7. The second member therefore carries the
    // tag 0x8007 instead of the class name.
    const Bytes expected = ContainerWith(Concat({
        MakeBytes("01 00"), NewClassTag("CPassiveEffectClips"), MakeBytes("07 00"),   // one effect, kind 7
        NewClassTag("CGroupObj"), TelvaObjRecord(CRect(-5, 0, 30, 40)), MakeBytes("02 00"),
        NewClassTag("CTelvaObj"), TelvaObjRecord(CRect(10, 20, 30, 40)),
        MakeBytes("07 80"), TelvaObjRecord(CRect(-5, 0, 5, 8)),   // CTelvaObj again: class index 7
    }));
    const Bytes stored = StoreBytes([&](CArchive& ar) { CPassiveEffects::StoreOwned(ar, &effects); });
    EXPECT_EQ(stored, expected);

    // Loaded from the hand-made bytes rather than the stored ones, so that a matching mistake in
    // writer and reader could not cancel out.
    auto loaded = LoadContainer(expected);
    ASSERT_EQ(loaded->GetCount(), 1);
    CGroupObj* pGroup = loaded->GetClipGroup();
    ASSERT_NE(pGroup, nullptr);
    ASSERT_EQ(pGroup->m_members.GetCount(), 2);
    EXPECT_EQ(static_cast<CTelvaObj*>(pGroup->m_members.GetHead())->m_rcBounds, CRect(10, 20, 30, 40));
    EXPECT_EQ(static_cast<CTelvaObj*>(pGroup->m_members.GetTail())->m_rcBounds, CRect(-5, 0, 5, 8));
    EXPECT_TRUE(loaded->HasClip());
    EXPECT_EQ(loaded->GetLastEffectKind(), CPassiveEffectBase::kClips);
}

TEST(PassiveEffects, DamagedRecordsRaiseTheArchiveError)
{
    const Bytes clipsTag = NewClassTag("CPassiveEffectClips");
    const Bytes group = Concat({NewClassTag("CGroupObj"), TelvaObjRecord(CRect(0, 0, 9, 9)), MakeBytes("01 00"),
                                NewClassTag("CTelvaObj"), TelvaObjRecord(CRect(0, 0, 9, 9))});
    // The 40 zero bytes after the count of 5 make sure that the limit on the count stops the load,
    // not the end of the data. A count word of FF FF says that a 32-bit count follows, here
    // 0x10000000. In the two-clips case, 03 80 refers back to the clips class, which is number 3,
    // and each record has kind 7 and a null group.
    const struct {
        const char* what;
        Bytes bytes;
        int cause;
    } cases[] = {
        {"more effects than there are kinds", ContainerWith(Concat({MakeBytes("05 00"), Bytes(40, 0)})),
         CArchiveException::generic},
        {"a count beyond the bytes left", ContainerWith(MakeBytes("FF FF 00 00 00 10")), CArchiveException::endOfFile},
        {"a NULL effect", ContainerWith(MakeBytes("01 00 00 00")), CArchiveException::badClass},
        {"a clips record of another kind", ContainerWith(Concat({MakeBytes("01 00"), clipsTag, MakeBytes("03 00"), group})),
         CArchiveException::generic},
        {"two clips effects",
         ContainerWith(Concat({MakeBytes("02 00"), clipsTag, MakeBytes("07 00 00 00"), MakeBytes("03 80 07 00 00 00")})),
         CArchiveException::generic},
        {"a clip group that is no group",
         ContainerWith(Concat({MakeBytes("01 00"), clipsTag, MakeBytes("07 00"), NewClassTag("CTelvaObj"),
                               TelvaObjRecord(CRect(0, 0, 9, 9))})),
         CArchiveException::badClass},
        {"the base class itself", ContainerWith(Concat({MakeBytes("01 00"), NewClassTag("CPassiveEffectBase"),
                                                        MakeBytes("03 00")})),
         CArchiveException::badClass},
        {"an effect that is no passive effect",
         ContainerWith(Concat({MakeBytes("01 00"), NewClassTag("CTelvaObj"), TelvaObjRecord(CRect(0, 0, 9, 9))})),
         CArchiveException::badClass},
        {"a presence word with no container", MakeBytes("01 00 00 00"), CArchiveException::badClass},
        {"a record cut short", ContainerWith(Concat({MakeBytes("01 00"), clipsTag, MakeBytes("07")})),
         CArchiveException::endOfFile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf(c.bytes).cause, c.cause) << c.what;
}

TEST(PassiveEffects, AContainerReferencedASecondTimeIsRefused)
{
    // Two owners of one container would both delete it.
    const Bytes bytes = Concat({ContainerWith(MakeBytes("00 00")), MakeBytes("01 00 02 00")});
    // The second presence word is followed by reference 2, the container object just read, since
    // its class took number 1. Handing that object out again must fail, while the first owner
    // frees it once as the exception unwinds.
    const LoadFailure failure = effect_test::FailureOf(bytes, [](CArchive& ar) {
        std::unique_ptr<CPassiveEffects> first(CPassiveEffects::LoadOwned(ar));
        std::unique_ptr<CPassiveEffects> second(CPassiveEffects::LoadOwned(ar));
    });
    EXPECT_EQ(failure.cause, CArchiveException::badIndex);
}

// Every passive effect kind the program writes is read now; a class it does not have still
// fails with its name, and the message names it.
TEST(PassiveEffects, EffectKindsNotReadYetAreNamedInTheError)
{
    // A class name unknown to the program stops the load at the tag, so the kind 3 behind it plays
    // no part.
    const struct {
        const char* className;
        const char* kind;
    } cases[] = {
        {"CPassiveEffectBevel", "CPassiveEffectBevel objects"},
    };
    for (const auto& c : cases) {
        const LoadFailure failure =
            FailureOf(ContainerWith(Concat({MakeBytes("01 00"), NewClassTag(c.className), MakeBytes("03 00")})));
        EXPECT_EQ(failure.cause, CArchiveException::badClass) << c.className;
        EXPECT_EQ(failure.className, c.className);
        // The archive error carries only the class name. The readable text is made from it in a
        // separate step, so both are checked.
        const CString message = UnreadableObjectKinds::DescribeUnreadable(failure.className.c_str());
        EXPECT_NE(std::string(message).find(c.kind), std::string::npos) << message;
    }
}

TEST(PassiveEffects, CloneHoldsSeparateCopiesInTheSameOrder)
{
    std::string log;
    CPassiveEffects effects;
    effects.AddEffect(new LoggingPassiveEffect(CPassiveEffectBase::kContour, CRect(0, 0, 5, 5), FALSE, &log));
    effects.AddEffect(new CPassiveEffectClips(CPassiveEffectBase::kClips, GroupOf({new CTelvaObj(CRect(0, 0, 10, 10))})));
    std::unique_ptr<CPassiveEffects> copy(CPassiveEffects::CloneOf(&effects));
    ASSERT_EQ(copy->GetCount(), 2);
    EXPECT_EQ(copy->GetEffect(0)->GetKind(), CPassiveEffectBase::kContour);
    EXPECT_EQ(copy->GetEffect(1)->GetKind(), CPassiveEffectBase::kClips);
    EXPECT_NE(copy->GetEffect(0), effects.GetEffect(0));
    ASSERT_NE(copy->GetClipGroup(), effects.GetClipGroup());

    // Moving the original afterwards shows how deep the copy goes: had the clone shared the group
    // or its members, the copied rectangle would now start at 100.
    effects.Offset(100, 0);
    auto* pCopied = static_cast<CTelvaObj*>(copy->GetClipGroup()->m_members.GetHead());
    EXPECT_EQ(pCopied->m_rcBounds, CRect(0, 0, 10, 10));
    EXPECT_EQ(CPassiveEffects::CloneOf(nullptr), nullptr);
}

// CloneOf has to drop a null copy and carry on, so two effects become one and the contour moves up
// to index 0.
TEST(PassiveEffects, AnEffectThatCannotCopyItselfLeavesNoGapInTheClone)
{
    // The base answers Clone with NULL; a gap would be called through by every later operation.
    class Uncopyable : public CPassiveEffectBase {
    public:
        // Clone is deliberately not overridden, so the base's null answer applies.
        Uncopyable() : CPassiveEffectBase(kShadow) {}
    };
    CPassiveEffects effects;
    effects.AddEffect(new Uncopyable);
    effects.AddEffect(new LoggingPassiveEffect(CPassiveEffectBase::kContour, CRect(1, 2, 3, 4)));
    std::unique_ptr<CPassiveEffects> copy(CPassiveEffects::CloneOf(&effects));
    ASSERT_EQ(copy->GetCount(), 1);
    EXPECT_EQ(copy->GetEffect(0)->GetKind(), CPassiveEffectBase::kContour);
    // Asking for the bounds makes the clone walk its effects, which a null entry would not
    // survive.
    EXPECT_EQ(copy->GetBoundingRect(), CRect(1, 2, 3, 4));
}

TEST(PassiveEffects, BoundsUniteOnlyWhatTheEffectsAdd)
{
    // Clipped contents add nothing to the bounds, however large they are. With no other effect the
    // result is the null rectangle, not the group's 900 by 900.
    CPassiveEffects clipsOnly;
    clipsOnly.AddEffect(new CPassiveEffectClips(CPassiveEffectBase::kClips, GroupOf({new CTelvaObj(CRect(0, 0, 900, 900))})));
    EXPECT_TRUE(clipsOnly.GetBoundingRect().IsRectNull());

    CPassiveEffects mixed;
    mixed.AddEffect(new CPassiveEffectClips(CPassiveEffectBase::kClips, GroupOf({new CTelvaObj(CRect(0, 0, 900, 900))})));
    mixed.AddEffect(new LoggingPassiveEffect(CPassiveEffectBase::kShadow, CRect(50, 60, 150, 160)));
    mixed.AddEffect(new LoggingPassiveEffect(CPassiveEffectBase::kContour, CRect(200, 10, 300, 70)));
    // Only shadow and contour count: left min(50, 200) = 50, top min(60, 10) = 10, right max(150,
    // 300) = 300, bottom max(160, 70) = 160.
    EXPECT_EQ(mixed.GetBoundingRect(), CRect(50, 10, 300, 160));
}

TEST(PassiveEffects, EffectsGoBehindUnlessEveryOneIsDrawnOnTop)
{
    CPassiveEffects effects;
    // An empty container answers true, as no effect speaks against it. After that a single effect
    // with FALSE is enough to turn the answer.
    EXPECT_TRUE(effects.AreAllDrawnOnTop());
    effects.AddEffect(new LoggingPassiveEffect(CPassiveEffectBase::kContour, CRect(), TRUE));
    EXPECT_TRUE(effects.AreAllDrawnOnTop());
    effects.AddEffect(new LoggingPassiveEffect(CPassiveEffectBase::kShadow, CRect(), FALSE));
    EXPECT_FALSE(effects.AreAllDrawnOnTop());
}

TEST(PassiveEffects, LookupByKindComparesSixteenBitsAndKeepsOrder)
{
    CPassiveEffects effects;
    auto* pContour = new LoggingPassiveEffect(CPassiveEffectBase::kContour);
    auto* pShadow = new LoggingPassiveEffect(CPassiveEffectBase::kShadow);
    auto* pExtrude = new LoggingPassiveEffect(CPassiveEffectBase::kExtrude);
    effects.AddEffect(pContour);
    effects.AddEffect(pShadow);
    effects.AddEffect(pExtrude);
    // The upper half of the value is ignored: 0x10004 cut to 16 bits is 4, the shadow's kind.
    EXPECT_EQ(effects.FindEffect(0x10004), pShadow);
    EXPECT_EQ(effects.FindEffect(CPassiveEffectBase::kClips), nullptr);

    // Detaching passes ownership to the caller, hence the unique_ptr. The effects behind it close
    // up, so extrude moves from index 2 to 1, and asking for the same kind again gives null.
    std::unique_ptr<CPassiveEffectBase> detached(effects.DetachEffect(CPassiveEffectBase::kShadow));
    EXPECT_EQ(detached.get(), pShadow);
    EXPECT_EQ(effects.DetachEffect(CPassiveEffectBase::kShadow), nullptr);
    ASSERT_EQ(effects.GetCount(), 2);
    EXPECT_EQ(effects.GetEffect(0), pContour);
    EXPECT_EQ(effects.GetEffect(1), pExtrude);

    // Removing a kind that is not there changes nothing.
    effects.RemoveEffect(CPassiveEffectBase::kClips);
    EXPECT_EQ(effects.GetCount(), 2);
    effects.RemoveEffect(CPassiveEffectBase::kContour);
    EXPECT_EQ(effects.GetLastEffect(), pExtrude);
    EXPECT_EQ(effects.GetCount(), 1);
}

TEST(PassiveEffects, UpdateRebuildsEveryEffectFromTheOwnersSplitOutline)
{
    // The effects keep the address of this string and write to it during the update, so it is
    // declared before them and outlives them.
    std::string log;
    // Two separate squares, so an effect that gets the split outline sees two rings.
    RingOwner owner({SquareRing(0, 0, 10), SquareRing(20, 0, 10)});
    CPassiveEffects effects;
    auto* pContour = new LoggingPassiveEffect(CPassiveEffectBase::kContour, CRect(), FALSE, &log);
    auto* pShadow = new LoggingPassiveEffect(CPassiveEffectBase::kShadow, CRect(), FALSE, &log);
    effects.AddEffect(pContour);
    effects.AddEffect(pShadow);
    effects.UpdateEffects(nullptr, &owner);
    // Both effects are rebuilt, in the order in which they were added: contour is kind 3 and
    // shadow kind 4.
    EXPECT_EQ(log, "3:Rebuild 4:Rebuild ");
    EXPECT_EQ(pContour->m_nRingsSeen, 2);
    EXPECT_TRUE(owner.m_nSplitFlag);
    // One recalculation of the owner serves the whole update, not one for each of the two effects.
    EXPECT_EQ(owner.m_nRecalcs, 1);
}

}  // namespace passive_effects_tests

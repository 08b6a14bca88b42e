/*
 * Checks how a CEffects list stores, loads, copies and forwards calls to its effects. Most tests
 * fill a list with a logging perspective and a logging envelope, numbered 1 and 2, and compare the
 * text they write, so a log line shows which effects were reached and in what order. The loading
 * tests work on literal archive bytes and check the reloaded list or the cause of the archive
 * exception.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Effects.h"
#include "model/CurrentTool.h"
#include "model/UnreadableObjectKinds.h"
#include "tests/effects/EffectTestSupport.h"

namespace effects_tests {

using namespace effect_test;

namespace {

// A list of a perspective and an envelope, logging into the given text with values 1 and 2.
std::unique_ptr<CEffects> PerspectiveThenEnvelope(std::string* pLog)
{
    // The list takes over the effects, which keep the log pointer, so a log must be declared
    // before the list that writes to it. A null pointer is allowed where no log is wanted.
    auto effects = std::make_unique<CEffects>();
    effects->AddEffect(new LoggingPerspective(1, pLog));
    effects->AddEffect(new LoggingEnvelope(2, pLog));
    return effects;
}

LoadFailure FailureOf(const Bytes& bytes)
{
    return effect_test::FailureOf(bytes, [](CArchive& ar) { delete CEffects::LoadOwned(ar); });
}

}  // namespace

TEST(Effects, StoredListReloadsWithTheSameEffectsInOrder)
{
    auto effects = PerspectiveThenEnvelope(nullptr);
    // The list's class tag is followed by the count as a WORD, then each effect as class tag, kind
    // WORD and four-byte value. The load below reads these literal bytes and not the stored ones,
    // so an error made alike in both directions would still show.
    const Bytes expected = Concat({NewClassTag("CEffects"), MakeBytes("02 00"),
                                   NewClassTag("LoggingPerspective"), MakeBytes("01 00 01 00 00 00"),
                                   NewClassTag("LoggingEnvelope"), MakeBytes("02 00 02 00 00 00")});
    const Bytes stored = StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(effects.get()); });
    EXPECT_EQ(stored, expected);

    std::unique_ptr<CEffects> loaded;
    LoadBytes(expected, [&](CArchive& ar) { loaded.reset(CEffects::LoadOwned(ar)); });
    ASSERT_EQ(loaded->GetCount(), 2);
    EXPECT_EQ(loaded->GetEffect(0)->GetEffectType(), CEffectBase::kPerspective);
    EXPECT_EQ(static_cast<LoggingEffect*>(loaded->GetEffect(0))->m_nValue, 1);
    EXPECT_EQ(loaded->GetLastEffectKind(), CEffectBase::kEnvelope);
}

// The cause tells the damage apart: endOfFile for missing bytes, badClass for a null object,
// generic for an empty list or a kind that disagrees with its class. FF FF is the archive's escape
// to a 32-bit count, so that case asks for 0x00FFFFFF or 16,777,215 effects with nothing behind
// it.
TEST(Effects, DamagedOrUnreadableListsRaiseTheArchiveError)
{
    const struct {
        const char* what;
        Bytes bytes;
        int cause;
        const char* className;
    } cases[] = {
        {"an envelope cut short", Concat({NewClassTag("CEffects"), MakeBytes("01 00"), NewClassTag("CEffectEnvelope"), MakeBytes("02 00")}),
         CArchiveException::endOfFile, ""},
        {"a perspective cut short", Concat({NewClassTag("CEffects"), MakeBytes("01 00"), NewClassTag("CEffectPerspective"), MakeBytes("01 00")}),
         CArchiveException::endOfFile, ""},
        {"an envelope of the perspective's kind",
         Concat({NewClassTag("CEffects"), MakeBytes("01 00"), NewClassTag("CEffectEnvelope"), MakeBytes("01 00 00 00")}),
         CArchiveException::generic, ""},
        {"a kind its class does not stand for",
         Concat({NewClassTag("CEffects"), MakeBytes("01 00"), NewClassTag("LoggingEnvelope"), MakeBytes("01 00 00 00 00 00")}),
         CArchiveException::generic, ""},
        {"a NULL effect", Concat({NewClassTag("CEffects"), MakeBytes("01 00 00 00")}), CArchiveException::badClass, ""},
        {"an empty list", Concat({NewClassTag("CEffects"), MakeBytes("00 00")}), CArchiveException::generic, ""},
        {"no list", MakeBytes("00 00"), CArchiveException::badClass, ""},
        {"a count beyond the bytes left", Concat({NewClassTag("CEffects"), MakeBytes("FF FF FF FF FF 00")}),
         CArchiveException::endOfFile, ""},
        {"a record cut short", Concat({NewClassTag("CEffects"), MakeBytes("01 00"), NewClassTag("LoggingPerspective"), MakeBytes("01 00 01")}),
         CArchiveException::endOfFile, ""},
    };
    for (const auto& c : cases) {
        const LoadFailure failure = FailureOf(c.bytes);
        EXPECT_EQ(failure.cause, c.cause) << c.what;
        EXPECT_EQ(failure.className, c.className) << c.what;
    }
    const CString message = UnreadableObjectKinds::DescribeUnreadable("CEffectEnvelope");
    EXPECT_NE(std::string(message).find("envelope effects"), std::string::npos) << message;
}

// The log writes the rotation's 0.5 and 0.8 as 5 and 8. Hit testing and the button release reach
// number 2 alone, the last effect added.
TEST(Effects, TransformsReachEveryEffectAndEditingOnlyTheLast)
{
    std::string log;
    auto effects = PerspectiveThenEnvelope(&log);
    effects->Offset(5, -6);
    effects->Rotate(0.5, 0.8, 10, 20);
    EXPECT_EQ(log, "1:Offset(5,-6) 2:Offset(5,-6) 1:Rotate(5,8,10,20) 2:Rotate(5,8,10,20) ");

    log.clear();
    EXPECT_EQ(effects->HitTestHandle(1, 2, nullptr, 0), 3);
    effects->OnLButtonUp(nullptr);
    EXPECT_EQ(log, "2:HitTest 2:ButtonUp ");
}

// The digit after Apply is the path kind, 1 for curves and 2 for glyphs. A list of one has nothing
// before its last effect, so ApplyAllButLast logs nothing there.
TEST(Effects, ApplyingMapsThroughTheChosenEffects)
{
    std::string log;
    CPtrArray paths;
    auto effects = PerspectiveThenEnvelope(&log);
    effects->ApplyAll(&paths, CEffectBase::kCurvePath);
    effects->ApplyAllButLast(&paths, CEffectBase::kGlyphPath);
    effects->ApplyLast(&paths, CEffectBase::kCurvePath);
    EXPECT_EQ(log, "1:Apply1 2:Apply1 1:Apply2 2:Apply1 ");

    log.clear();
    CEffects one;
    one.AddEffect(new LoggingEnvelope(7, &log));
    one.ApplyAllButLast(&paths, CEffectBase::kCurvePath);
    CEffects empty;
    empty.ApplyLast(&paths, CEffectBase::kCurvePath);
    empty.ApplyAll(&paths, CEffectBase::kCurvePath);
    EXPECT_EQ(log, "");
    EXPECT_EQ(empty.BuildShape(0), 0);
    // The editing calls have nothing to reach in an empty list and must not reach past it.
    EXPECT_EQ(empty.HitTestHandle(0, 0, nullptr, 0), 0);
    empty.OnLButtonUp(nullptr);
    EXPECT_EQ(empty.GetLastEffect(), nullptr);
    EXPECT_EQ(empty.DetachLastEffect(), nullptr);
}

// An envelope at the end of the list gets keys only under the shape tool: 37 is dropped and 38
// arrives. With the envelope detached, the perspective is last, and BuildShape and SetCurrentNode
// return its kind without calling it.
TEST(Effects, KindOfTheLastEffectDecidesShapeAndKeys)
{
    std::string log;
    auto effects = PerspectiveThenEnvelope(&log);
    EXPECT_EQ(effects->BuildShape(1), 41);   // the envelope builds its shape

    const int savedTool = CCurrentTool::Get();
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    effects->OnKeyDown(nullptr, 37, 1, 0);
    CCurrentTool::Set(CCurrentTool::kShapeTool);
    effects->OnKeyDown(nullptr, 38, 1, 0);
    EXPECT_EQ(log, "2:BuildShape 2:Key38 ");

    log.clear();
    // Detaching hands the effect to the caller, who must delete it.
    std::unique_ptr<CEffectBase> envelope(effects->DetachLastEffect());
    EXPECT_EQ(effects->BuildShape(1), CEffectBase::kPerspective);
    effects->OnKeyDown(nullptr, 39, 1, 0);
    EXPECT_EQ(effects->SetCurrentNode(1, 2, 3), CEffectBase::kPerspective);
    EXPECT_EQ(log, "");
    CCurrentTool::Set(savedTool);
}

TEST(Effects, ClonesAreIndependentOfTheirSource)
{
    std::string log;
    auto effects = PerspectiveThenEnvelope(&log);
    std::unique_ptr<CEffects> copy(CEffects::CloneOf(effects.get()));
    ASSERT_EQ(copy->GetCount(), 2);
    EXPECT_NE(copy->GetEffect(0), effects->GetEffect(0));
    EXPECT_EQ(copy->GetLastEffectKind(), CEffectBase::kEnvelope);
    // The source goes before the copy moves, so effects shared between the two lists could not
    // pass. The copies write to the same log as their originals.
    effects.reset();
    copy->Offset(1, 1);
    EXPECT_EQ(log, "1:Offset(1,1) 2:Offset(1,1) ");

    CEffects untouched;
    untouched.CopyFrom(nullptr);
    EXPECT_EQ(untouched.GetCount(), 0);
    EXPECT_EQ(CEffects::CloneOf(nullptr), nullptr);
}

}  // namespace effects_tests

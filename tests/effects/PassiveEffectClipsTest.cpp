/*
 * Checks clipped objects mostly through CPassiveEffects, the container that holds the clip effect,
 * which in turn holds a group of members. Logging members show which transformations arrive and
 * with what arguments; flat coloured members show, pixel by pixel, what DrawClipGroup lets through
 * for an owner's outline. The effects, groups and members are created with new and handed on, and
 * the tests delete none of them themselves. Pixel checks rely on filled areas leaving out their
 * right and bottom edges.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "effects/PassiveEffectClips.h"
#include "model/PassiveEffects.h"
#include "model/GroupObj.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/effects/EffectTestSupport.h"

namespace passive_effect_clips_tests {

using namespace effect_test;

namespace {

// The three colours differ, so one pixel tells which square was painted there or that nothing was.
// Pixels are compared exactly.
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

// A member that logs the transformations that reach it.
class TransformLog : public CTelvaObj {
public:
    explicit TransformLog(std::string* pLog) : CTelvaObj(CRect(0, 0, 10, 10)), m_pLog(pLog) {}
    // The overrides log and stop without calling the base, so a TransformLog keeps its bounds
    // whatever reaches it.
    void SaveCoords(int cx, int cy) override { Log("SaveCoords", {cx, cy}); }
    void FreeSavedCoords(CObjectView*) override { Log("FreeSavedCoords", {}); }
    void Mirror(int ax, int ay, BOOL b) override { Log("Mirror", {ax, ay, b}); }
    void Offset(int dx, int dy) override { Log("Offset", {dx, dy}); }
    void Flip(int cx, int cy, int n) override { Log("Flip", {cx, cy, n}); }
    void ScaleToRect(int ax, int ay, int dx, int dy, int l, int t, int r, int b) override
    {
        Log("ScaleToRect", {ax, ay, dx, dy, l, t, r, b});
    }
    void RotateSaved(double c, double s, int cx, int cy) override { Log("RotateSaved", {Tenths(c), Tenths(s), cx, cy}); }
    void Rotate(double c, double s, int cx, int cy) override { Log("Rotate", {Tenths(c), Tenths(s), cx, cy}); }
    void RotateAbout(double c, double s, int cx, int cy) override { Log("RotateAbout", {Tenths(c), Tenths(s), cx, cy}); }
    void SkewSaved(int cx, int cy, double f, BOOL b) override { Log("SkewSaved", {cx, cy, Tenths(f), b}); }
    void Skew(int cx, int cy, double f, BOOL b) override { Log("Skew", {cx, cy, Tenths(f), b}); }

private:
    // Truncates toward zero, which keeps the expected strings free of decimals: 0.866 gives 8 and
    // 0.25 gives 2.
    static int Tenths(double v) { return static_cast<int>(v * 10); }
    // Nothing separates one call from the next, so an offset delivered twice would read "Offset -3
    // 9Offset -3 9" and fail the comparison.
    void Log(const char* name, std::initializer_list<int> values)
    {
        *m_pLog += name;
        for (int v : values)
            *m_pLog += " " + std::to_string(v);
    }
    std::string* m_pLog;
};

CGroupObj* GroupOf(std::initializer_list<CTelvaObj*> members)
{
    // AddTail keeps the argument order, which the order checks below depend on. The 1 x 1 bounds
    // passed to the group have nothing to do with where its members lie.
    CObList list;
    for (CTelvaObj* pObj : members)
        list.AddTail(pObj);
    return new CGroupObj(CRect(0, 0, 1, 1), &list);
}

using fill_test::Surface;

// A container whose clip group is a red square over (0,0)-(60,60) and a blue one over
// (60,0)-(100,60).
std::unique_ptr<CPassiveEffects> RedAndBlueClips()
{
    auto effects = std::make_unique<CPassiveEffects>();
    // The squares meet at x = 60 without overlapping: column 59 is red and column 60 is blue.
    effects->AddEffect(new CPassiveEffectClips(
        CPassiveEffectBase::kClips,
        GroupOf({new SolidObj(CRect(0, 0, 60, 60), kRed), new SolidObj(CRect(60, 0, 100, 60), kBlue)})));
    return effects;
}

}  // namespace

TEST(PassiveEffectClips, TransformsReachEveryClippedObject)
{
    // Arguments within a case differ from each other wherever possible, so swapped or dropped ones
    // change the string. ScaleToRect, for example, must pass on 1 to 8 in order.
    const struct {
        const char* expected;
        std::function<void(CPassiveEffects&)> apply;
    } cases[] = {
        {"SaveCoords 4 5", [](CPassiveEffects& e) { e.SaveCoords(4, 5); }},
        {"FreeSavedCoords", [](CPassiveEffects& e) { e.FreeSavedCoords(nullptr); }},
        {"Mirror 7 8 1", [](CPassiveEffects& e) { e.Mirror(7, 8, TRUE); }},
        {"Offset -3 9", [](CPassiveEffects& e) { e.Offset(-3, 9); }},
        {"Flip 1 2 0", [](CPassiveEffects& e) { e.Flip(1, 2, 0); }},
        {"ScaleToRect 1 2 3 4 5 6 7 8", [](CPassiveEffects& e) { e.ScaleToRect(1, 2, 3, 4, 5, 6, 7, 8); }},
        {"RotateSaved 5 8 10 20", [](CPassiveEffects& e) { e.RotateSaved(0.5, 0.866, 10, 20); }},
        {"Rotate 5 8 10 20", [](CPassiveEffects& e) { e.Rotate(0.5, 0.866, 10, 20); }},
        {"RotateAbout 5 8 10 20", [](CPassiveEffects& e) { e.RotateAbout(0.5, 0.866, 10, 20); }},
        {"SkewSaved 3 4 2 1", [](CPassiveEffects& e) { e.SkewSaved(3, 4, 0.25, TRUE); }},
        {"Skew 3 4 2 0", [](CPassiveEffects& e) { e.Skew(3, 4, 0.25, FALSE); }},
    };
    for (const auto& c : cases) {
        // Declared before the container so that it is destroyed after it; the member inside keeps
        // a pointer to this string.
        std::string log;
        CPassiveEffects effects;
        effects.AddEffect(new CPassiveEffectClips(CPassiveEffectBase::kClips, GroupOf({new TransformLog(&log)})));
        c.apply(effects);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(PassiveEffectClips, MovingTheOwnerMovesTheClippedObjects)
{
    auto effects = RedAndBlueClips();
    // The red square (0,0)-(60,60) moves to (15,-5)-(75,55). Mirroring about x = 0 then turns
    // 15..75 into -75..-15 and leaves y alone.
    effects->Offset(15, -5);
    effects->Mirror(0, 0, TRUE);
    const CObList& members = effects->GetClipGroup()->m_members;
    CRect first = static_cast<CTelvaObj*>(members.GetHead())->m_rcBounds;
    // Mirroring can leave left greater than right, so the edges are put in order before comparing.
    first.NormalizeRect();
    EXPECT_EQ(first, CRect(-75, -5, -15, 55));
}

TEST(PassiveEffectClips, ObjectsAddedLaterFollowTheFirstOnesAndKeepTheBounds)
{
    auto* pFirst = new CTelvaObj(CRect(0, 0, 10, 10));
    CPassiveEffectClips clips(CPassiveEffectBase::kClips, GroupOf({pFirst}));
    // Taken before the addition as a copy, not a reference, or the later comparison would compare
    // the rectangle with itself.
    const CRect bounds = clips.GetClipGroup()->m_rcBounds;
    CObList more;
    // Lies far outside the first object, so bounds recalculated from the members would have to
    // grow and the check below would notice.
    auto* pSecond = new CTelvaObj(CRect(100, 100, 200, 200));
    auto* pThird = new CTelvaObj(CRect(5, 5, 6, 6));
    more.AddTail(pSecond);
    more.AddTail(pThird);
    clips.AddObjects(more);
    const CObList& members = clips.GetClipGroup()->m_members;
    ASSERT_EQ(members.GetCount(), 3);
    POSITION pos = members.GetHeadPosition();
    // Comparing pointers shows that the group holds the very objects passed in, not copies, in the
    // order they were added.
    EXPECT_EQ(members.GetNext(pos), pFirst);
    EXPECT_EQ(members.GetNext(pos), pSecond);
    EXPECT_EQ(members.GetNext(pos), pThird);
    EXPECT_EQ(clips.GetClipGroup()->m_rcBounds, bounds);
    // The group has bounds, yet the effect itself reports a null rectangle.
    EXPECT_TRUE(clips.GetBoundingRect().IsRectNull());
}

TEST(PassiveEffectClips, ClippedObjectsShowOnlyInsideTheOwnersOutline)
{
    Surface surface(120, 80, kBackground);
    auto effects = RedAndBlueClips();
    RingOwner owner({SquareRing(40, 10, 40)});   // (40,10)-(80,50): across both squares
    effects->DrawClipGroup(surface.dc(), nullptr, &owner);

    EXPECT_EQ(surface.Pixel(45, 15), kRed);
    // The outline spans 40..80 by 10..50 with its far edges left out, so 49 is the last row inside
    // and 79 the last column; row 50 and column 80 are already outside.
    EXPECT_EQ(surface.Pixel(59, 49), kRed);
    EXPECT_EQ(surface.Pixel(60, 30), kBlue);
    EXPECT_EQ(surface.Pixel(79, 49), kBlue);
    EXPECT_EQ(surface.Pixel(39, 30), kBackground);   // red square, left of the outline
    EXPECT_EQ(surface.Pixel(50, 5), kBackground);    // above the outline
    EXPECT_EQ(surface.Pixel(80, 30), kBackground);   // blue square, right of the outline
    EXPECT_EQ(surface.Pixel(50, 50), kBackground);   // below the outline
    EXPECT_EQ(surface.Pixel(110, 70), kBackground);

    // The clip goes with the drawing: what is drawn next covers the whole surface again.
    surface.dc()->FillSolidRect(0, 0, 120, 80, kBlue);
    // (5,5) lies outside the outline, so it turns blue only if the clip region is gone.
    EXPECT_EQ(surface.Pixel(5, 5), kBlue);
}

TEST(PassiveEffectClips, AnInnerRingOfTheOutlineIsAHole)
{
    Surface surface(120, 80, kBackground);
    auto effects = RedAndBlueClips();
    // Both rings run in the same direction, so a winding fill would cover the inner one too. Only
    // alternate filling leaves 20..40 open, which (30,30) checks.
    RingOwner owner({SquareRing(0, 0, 60), SquareRing(20, 20, 20)});
    effects->DrawClipGroup(surface.dc(), nullptr, &owner);
    EXPECT_EQ(surface.Pixel(10, 10), kRed);
    EXPECT_EQ(surface.Pixel(30, 30), kBackground);
    EXPECT_EQ(surface.Pixel(45, 50), kRed);
}

TEST(PassiveEffectClips, NothingIsDrawnWithoutAnEnclosingOutline)
{
    // Two points make a line with no area. Both cases must draw nothing, as opposed to drawing
    // without a clip.
    const struct {
        const char* what;
        std::vector<std::vector<POINT>> rings;
    } cases[] = {
        {"no ring", {}},
        {"a ring of two points", {{{0, 0}, {100, 60}}}},
    };
    for (const auto& c : cases) {
        Surface surface(120, 80, kBackground);
        auto effects = RedAndBlueClips();
        RingOwner owner(c.rings);
        effects->DrawClipGroup(surface.dc(), nullptr, &owner);
        // This point lies in the red square and the next in the blue one, so unclipped drawing
        // would colour both.
        EXPECT_EQ(surface.Pixel(30, 30), kBackground) << c.what;
        EXPECT_EQ(surface.Pixel(80, 30), kBackground) << c.what;
    }
}

TEST(PassiveEffectClips, ClippedDrawingFollowsTheMapping)
{
    // Twips on a 10:1 mapping, as the view draws pages.
    Surface surface(120, 80, kBackground);
    CDC* pDC = surface.dc();
    // Must come first: GDI ignores window and viewport extents in the fixed mapping modes.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(10, 10);
    pDC->SetViewportExt(1, 1);
    auto effects = std::make_unique<CPassiveEffects>();
    effects->AddEffect(new CPassiveEffectClips(CPassiveEffectBase::kClips,
                                               GroupOf({new SolidObj(CRect(0, 0, 1200, 800), kRed)})));
    // Logical 200..500 lands on pixels 20..50. Were the outline taken as pixels, it would start
    // beyond the 120 x 80 surface and (25,25) would stay white.
    RingOwner owner({SquareRing(200, 200, 300)});
    effects->DrawClipGroup(pDC, nullptr, &owner);
    EXPECT_EQ(surface.Pixel(25, 25), kRed);
    EXPECT_EQ(surface.Pixel(48, 48), kRed);
    // The red object covers all 120 x 80 pixels, so white here and at (60,40) comes from the clip
    // alone.
    EXPECT_EQ(surface.Pixel(15, 25), kBackground);
    EXPECT_EQ(surface.Pixel(60, 40), kBackground);
}

}  // namespace passive_effect_clips_tests

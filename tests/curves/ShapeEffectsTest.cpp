/*
 * Attaches a clip effect to a rounded rectangle and checks it from three sides: the flags and menu
 * state that describe it, removal with undo and redo, and the drawn pixels. The fixture tests
 * start from a one-page document in which the clipped object belongs to the effect's group rather
 * than to the page list. Removal moves that object onto the page and leaves a record on the
 * document's undo stack, and the tests replay this record directly. The menu test and the drawing
 * test need no document and build their own objects.
 */
#include <gtest/gtest.h>

#include "effects/PassiveEffectClips.h"
#include "model/PassiveEffects.h"
#include "model/GroupObj.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "platform/ui/CmdUI.h"
#include "shapes/DrawRectCurve.h"
#include "curves/ShapeEffects.h"
#include "undo/UndoRemoveEffects.h"
#include "tests/fills/FillTestSupport.h"

namespace shape_effects_tests {

namespace {

// Stands in for a menu item and keeps the value last passed to Enable, so that a test can read the
// handler's decision without a real menu.
class EnableProbe : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        // The override replaces the base method, so it has to set this flag itself to show that a
        // handler has answered.
        m_bEnableChanged = TRUE;
    }
    // Starts as neither TRUE nor FALSE, so a handler that never calls Enable fails both kinds of
    // expectation.
    BOOL enabled = -1;
};

// A one-page document holding a rounded rectangle whose clip effect holds one object.
class ClipOnPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.m_pages.Add(new CPage);
        shape = new CDrawRectCurve(CRect(0, 0, 2000, 1000));
        shape->m_roundness = 0.5;
        clipped = new CDrawRectCurve(CRect(500, 200, 2500, 800));
        CObList members;
        members.AddTail(clipped);
        auto* group = new CGroupObj(CRect(500, 200, 2500, 800), &members);
        shape->m_pEffects = new CPassiveEffects;
        shape->m_pEffects->AddEffect(new CPassiveEffectClips(CShapeEffects::kClips, group));
        doc.Add(shape);
        shape->RecalcBounds();
    }
    CObList& PageObjects() { return static_cast<CPage*>(doc.m_pages[0])->m_objects; }
    // Returns the newest undo record, at index count - 1, or null when the stack is empty.
    CUndoAction* LastRecord() const
    {
        const INT_PTR n = doc.GetUndoStack().GetUndoCount();
        return n ? doc.GetUndoStack().GetUndo(n - 1) : nullptr;
    }

    CTelvaDoc doc;
    CDrawRectCurve* shape = nullptr;
    CDrawRectCurve* clipped = nullptr;
};

}  // namespace

TEST_F(ClipOnPage, FlagsNameTheAttachedKinds)
{
    LONG flags[7];
    shape->GetEffectFlags(flags);
    // Index 4 stands for the clip, the one effect that SetUp attaches.
    const LONG expected[7] = {0, 0, 0, 0, 1, 0, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(flags[i], expected[i]) << i;
}

TEST_F(ClipOnPage, RemovingTheClipPutsItsObjectsBelowTheShapeAndUndoTakesThemBack)
{
    LONG flags[7] = {0, 0, 0, 0, 1, 0, 0};
    shape->RemoveEffects(nullptr, flags);
    // The container emptied and went.
    EXPECT_EQ(shape->m_pEffects, nullptr);
    // Stops the test here on a wrong count, because GetHead and GetTail need a non-empty list.
    ASSERT_EQ(PageObjects().GetCount(), 2);
    EXPECT_EQ(PageObjects().GetHead(), clipped);
    EXPECT_EQ(PageObjects().GetTail(), shape);
    EXPECT_EQ(clipped->m_pDocument, &doc);

    CUndoAction* record = LastRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nAction, CUndoRemoveEffects::kAction);
    record->Undo(&doc, nullptr);
    ASSERT_NE(shape->m_pEffects, nullptr);
    ASSERT_TRUE(shape->m_pEffects->HasClip());
    EXPECT_EQ(PageObjects().GetCount(), 1);
    CGroupObj* group = shape->m_pEffects->GetClipGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->m_members.GetCount(), 1);
    // Compares pointers: undo must bring back the same object, not an equal copy.
    EXPECT_EQ(group->m_members.GetHead(), clipped);

    // Redo detaches again into the same record, without a second record.
    const INT_PTR records = doc.GetUndoStack().GetUndoCount();
    record->Redo(&doc, nullptr);
    EXPECT_EQ(shape->m_pEffects, nullptr);
    EXPECT_EQ(PageObjects().GetCount(), 2);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), records);
}

TEST_F(ClipOnPage, FlagsOfKindsNotAttachedAreSkipped)
{
    // Asks for kinds 2, 3 and 5, which the shape lacks, and leaves index 4 clear, so the clip must
    // survive.
    LONG flags[7] = {0, 0, 1, 1, 0, 1, 0};
    shape->RemoveEffects(nullptr, flags);
    ASSERT_NE(shape->m_pEffects, nullptr);
    EXPECT_TRUE(shape->m_pEffects->HasClip());
    EXPECT_EQ(PageObjects().GetCount(), 1);
    // Its undo has nothing to give back and leaves the clip as it is.
    LastRecord()->Undo(&doc, nullptr);
    EXPECT_EQ(shape->m_pEffects->GetCount(), 1);
}

TEST(ShapeEffects, EffectsMenuEnablesClipsOnlyWithoutAContainer)
{
    // Stays empty throughout: kind 7 is expected to be disabled by the mere presence of a
    // container, whatever it holds.
    CPassiveEffects container;
    struct Case {
        int kind;
        const CPassiveEffects* effects;
        BOOL clipAllowed;
        BOOL enabled;
    };
    const Case cases[] = {
        {1, &container, TRUE, TRUE}, {5, nullptr, TRUE, TRUE},  {7, nullptr, TRUE, TRUE},
        {7, &container, TRUE, FALSE}, {7, nullptr, FALSE, FALSE}, {6, nullptr, TRUE, FALSE},
        {0, nullptr, TRUE, FALSE},
    };
    for (const Case& c : cases) {
        // A new probe for each case keeps an earlier answer from hiding a missing Enable call.
        EnableProbe probe;
        CShapeEffects::OnUpdateEffects(c.kind, &probe, c.effects, c.clipAllowed);
        EXPECT_EQ(probe.enabled, c.enabled) << "kind " << c.kind;
    }
}

TEST(ShapeEffectsDrawing, ClippedObjectsAreDrawnInsideTheRoundedOutlineOnly)
{
    fill_test::Surface surface(220, 120);
    CDrawRectCurve shape(CRect(10, 10, 210, 110));
    shape.m_roundness = 1.0;
    shape.m_outline.style = OutlineRecord::kGeometric | OutlineRecord::kDashNone;
    // With neither fill nor outline on the shape, green at its centre can only come from the
    // clipped block.
    shape.m_fill.kind = FillRecord::kNone;
    // A green block larger than the shape, clipped by it.
    auto* block = new CDrawRectCurve(CRect(0, 0, 220, 120));
    block->m_fill.kind = FillRecord::kSolid;
    block->m_fill.colour = RGB(0, 160, 0);
    block->m_outline.style = OutlineRecord::kGeometric | OutlineRecord::kDashNone;
    CObList members;
    members.AddTail(block);
    shape.m_pEffects = new CPassiveEffects;
    shape.m_pEffects->AddEffect(new CPassiveEffectClips(CShapeEffects::kClips, new CGroupObj(block->m_rcBounds, &members)));
    shape.RecalcBounds();
    ASSERT_TRUE(shape.NeedsSpecialFill(surface.dc(), nullptr));
    shape.Draw(surface.dc(), nullptr);
    EXPECT_EQ(surface.Pixel(110, 60), RGB(0, 160, 0));
    // Outside the arc of radius 50 at corner 0, and outside the shape.
    EXPECT_EQ(surface.Pixel(13, 13), fill_test::kBackground);
    // x = 215 is past the shape's right edge at 210 but still inside the block, which reaches 220.
    EXPECT_EQ(surface.Pixel(215, 60), fill_test::kBackground);
    EXPECT_EQ(surface.Pixel(5, 5), fill_test::kBackground);
}

}  // namespace shape_effects_tests

// The effect data of artistic text: the outline it hands the effects, the flags it reports,
// Remove Effects with its undo and redo, and the release of the effect data.
#include <gtest/gtest.h>

#include <cstring>

#include "effects/EffectPerspective.h"
#include "effects/PassiveEffectShadow.h"
#include "model/Effects.h"
#include "model/PassiveEffects.h"
#include "model/PolygonRecord.h"
#include "model/TelvaDoc.h"
#include "tests/text/artistic/ArtisticTextFixture.h"
#include "tests/text/artistic/ArtisticTextView.h"

namespace artistic_text_effect_data_tests {

using namespace artistic_text_fixture;

namespace {

// A text on a document's page with the glyph sets of nEffects perspectives: the glyphs as typed,
// those before the last effect moved 5 twips and the shown ones 7.
class EffectData : public ::testing::Test {
protected:
    // Builds the distorted state by hand, so no undo record arises. Both saved sets are copied
    // from the glyphs as typed before the shown ones move. With the first glyph typed at x 1000,
    // two effects give 1000 undistorted, 1005 before the last and 1007 shown, so a test can tell
    // from one x which set it got.
    void Distort(int nEffects)
    {
        m_pText->m_pDistortion = new CEffects;
        for (int i = 0; i < nEffects; ++i)
            m_pText->m_pDistortion->AddEffect(new CEffectPerspective(0, 0, 1000 * (i + 1), 1000));
        m_pText->m_pUndistortedGlyphs = new CPtrArray;
        CArtisticTextBlock::CopyGlyphArray(*m_pText->m_pUndistortedGlyphs, m_pText->m_glyphs);
        m_pText->m_pGlyphsBeforeLast = new CPtrArray;
        CArtisticTextBlock::CopyGlyphArray(*m_pText->m_pGlyphsBeforeLast, m_pText->m_glyphs);
        for (INT_PTR i = 0; i < m_pText->m_glyphs.GetSize(); ++i) {
            static_cast<CGlyphOutline*>(m_pText->m_glyphs[i])->Offset(7, 0);
            // With a single effect the glyphs before the last are the typed ones, so that set
            // stays unmoved.
            if (nEffects > 1)
                static_cast<CGlyphOutline*>((*m_pText->m_pGlyphsBeforeLast)[i])->Offset(5, 0);
        }
    }

    // The typed x is read here, before a test calls Distort, and serves as the reference for later
    // positions.
    void SetUp() override
    {
        m_doc.OnNewDocument();
        m_pText = new CArtisticTextBlock(CRect(1000, 1000, 1000, 1000));
        FillArtisticText(*m_pText, "ab\r", {3});
        m_doc.Add(m_pText);
        m_typedX = TextGlyph(*m_pText, 0).m_points[0].x;
    }

    // The first point of the first glyph stands for the whole text, since Distort moves the glyphs
    // of a set by the same amount.
    LONG ShownX() { return TextGlyph(*m_pText, 0).m_points[0].x; }

    // Declared before the view, which takes its address; members are destroyed in reverse order,
    // so the view goes first.
    CTelvaDoc m_doc;
    CArtisticTextView m_view{&m_doc};
    CArtisticTextBlock* m_pText = nullptr;
    LONG m_typedX = 0;
};

}  // namespace

TEST_F(EffectData, FlagsNameTheLastDistortionAndTheAttachedPassiveKinds)
{
    // Left uninitialised on purpose: the zeros checked below must be written by GetEffectFlags
    // itself.
    LONG flags[7];
    m_pText->GetEffectFlags(flags);
    for (LONG flag : flags)
        EXPECT_EQ(flag, 0);
    Distort(1);
    m_pText->m_pPassiveEffects = new CPassiveEffects;
    m_pText->m_pPassiveEffects->AddEffect(new CPassiveEffectShadow);
    m_pText->GetEffectFlags(flags);
    // Entry 0 answers for the perspective and entry 5 for the shadow; the other five must stay 0.
    const LONG expected[7] = {1, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(0, std::memcmp(flags, expected, sizeof flags));
    EXPECT_TRUE(m_pText->IsComplex());
    EXPECT_FALSE(m_pText->IsTextObject());
    EXPECT_TRUE(m_pText->IsLastEffect(CEffectBase::kPerspective));
}

TEST_F(EffectData, RemovingTheOnlyDistortionRestoresTheGlyphsAsTypedAndUndoPutsItBack)
{
    Distort(1);
    // The flags now act as a request: entry 0 asks for the perspective to be removed.
    LONG flags[7] = {1, 0, 0, 0, 0, 0, 0};
    m_pText->RemoveEffects(&m_view, flags);
    EXPECT_EQ(ShownX(), m_typedX);
    EXPECT_EQ(m_pText->m_pDistortion, nullptr);
    EXPECT_EQ(m_pText->m_pUndistortedGlyphs, nullptr);
    EXPECT_EQ(m_pText->m_pGlyphsBeforeLast, nullptr);
    // Stops the test unless the removal left exactly one record for the undo and redo below.
    ASSERT_EQ(m_doc.GetUndoStack().GetUndoCount(), 1);

    ASSERT_TRUE(m_doc.GetUndoStack().Undo(&m_doc, &m_view));
    ASSERT_NE(m_pText->m_pDistortion, nullptr);
    EXPECT_EQ(m_pText->m_pDistortion->GetCount(), 1);
    ASSERT_NE(m_pText->m_pUndistortedGlyphs, nullptr);
    EXPECT_EQ(static_cast<CGlyphOutline*>((*m_pText->m_pUndistortedGlyphs)[0])->m_points[0].x, m_typedX);
    EXPECT_EQ(m_pText->m_pGlyphsBeforeLast->GetSize(), m_pText->m_glyphs.GetSize());

    ASSERT_TRUE(m_doc.GetUndoStack().Redo(&m_doc, &m_view));
    EXPECT_EQ(m_pText->m_pDistortion, nullptr);
    EXPECT_EQ(ShownX(), m_typedX);
}

// Removal steps back one glyph set: the text shows x 1005 instead of 1007, and the perspective
// that remains needs its own set to step back to.
TEST_F(EffectData, RemovingTheLastOfTwoLeavesTheGlyphsBeforeIt)
{
    Distort(2);
    LONG flags[7] = {1, 0, 0, 0, 0, 0, 0};
    m_pText->RemoveEffects(&m_view, flags);
    ASSERT_NE(m_pText->m_pDistortion, nullptr);
    EXPECT_EQ(m_pText->m_pDistortion->GetCount(), 1);
    EXPECT_EQ(ShownX(), m_typedX + 5);
    // With one effect left the glyphs before the last are the undistorted ones.
    EXPECT_EQ(static_cast<CGlyphOutline*>((*m_pText->m_pGlyphsBeforeLast)[0])->m_points[0].x, m_typedX);
}

TEST_F(EffectData, FlagsNamingNothingAttachedLeaveNoUndoRecord)
{
    // Asks for four kinds while the text carries none, then again with a perspective, whose entry
    // 0 is not set.
    LONG flags[7] = {0, 1, 1, 0, 1, 1, 0};
    m_pText->RemoveEffects(&m_view, flags);
    EXPECT_EQ(m_doc.GetUndoStack().GetUndoCount(), 0);
    Distort(1);
    m_pText->RemoveEffects(&m_view, flags);   // an envelope asked for, a perspective attached
    EXPECT_EQ(m_doc.GetUndoStack().GetUndoCount(), 0);
    EXPECT_EQ(m_pText->m_pDistortion->GetCount(), 1);
}

// An empty container would still keep IsTextObject false, so taking out the last passive effect
// must also reset the pointer to null; undo has to supply a container again.
TEST_F(EffectData, RemovingAShadowTakesItIntoTheRecordAndDropsTheEmptyContainer)
{
    m_pText->m_pPassiveEffects = new CPassiveEffects;
    m_pText->m_pPassiveEffects->AddEffect(new CPassiveEffectShadow);
    LONG flags[7] = {0, 0, 0, 0, 0, 1, 0};
    m_pText->RemoveEffects(&m_view, flags);
    EXPECT_EQ(m_pText->m_pPassiveEffects, nullptr);
    EXPECT_TRUE(m_pText->IsTextObject());
    ASSERT_TRUE(m_doc.GetUndoStack().Undo(&m_doc, &m_view));
    ASSERT_NE(m_pText->m_pPassiveEffects, nullptr);
    EXPECT_EQ(m_pText->m_pPassiveEffects->GetCount(), 1);
}

TEST_F(EffectData, OutlineForTheEffectsHasOneRingPerDrawnContour)
{
    CPtrArray polygons;
    m_pText->BuildEffectPath(polygons);
    EXPECT_EQ(polygons.GetSize(), 2);   // a and b; the return has none
    // The caller frees the polygons; the array is used again below, where a count of 0 is
    // expected.
    CTelvaObj::DeletePolygons(polygons);

    // Spaces and returns get no contour from the fixture, so four characters yield no ring.
    FillArtisticText(*m_pText, "  \r\r", {4});
    m_pText->BuildEffectPath(polygons);
    EXPECT_EQ(polygons.GetSize(), 0);
    m_pText->ApplyEffectPath(polygons, FALSE);
    EXPECT_EQ(polygons.GetSize(), 0);
}

TEST_F(EffectData, EffectPathHasNoRepeatedPoints)
{
    CPtrArray polygons;
    m_pText->ApplyEffectPath(polygons, FALSE);
    ASSERT_EQ(polygons.GetSize(), 2);
    for (INT_PTR i = 0; i < polygons.GetSize(); ++i) {
        const auto* pPolygon = static_cast<const PolygonRecord*>(polygons[i]);
        ASSERT_GT(pPolygon->pointCount, 2);
        // Compares neighbours only; a last point equal to the first would pass.
        for (LONG k = 1; k < pPolygon->pointCount; ++k)
            EXPECT_FALSE(pPolygon->points[k].x == pPolygon->points[k - 1].x &&
                         pPolygon->points[k].y == pPolygon->points[k - 1].y);
    }
    CTelvaObj::DeletePolygons(polygons);
}

TEST_F(EffectData, BooleanPathsAreTheClosedContours)
{
    CObArray paths;
    m_pText->GetBooleanPaths(paths);
    EXPECT_EQ(paths.GetSize(), 2);
    // The caller owns the paths handed out and frees them.
    CTelvaObj::DeletePathList(paths);
}

// Unlike RemoveEffects, FreeEffectData drops the saved sets without going back to them: the first
// glyph stays at 1007, not 1000 or 1005. The passive effects last until RemoveAllEffects, which
// leaves the three glyphs in place.
TEST_F(EffectData, FreeingTheEffectDataKeepsTheShownGlyphsAndThePassiveEffects)
{
    Distort(2);
    m_pText->m_pPassiveEffects = new CPassiveEffects;
    m_pText->m_pPassiveEffects->AddEffect(new CPassiveEffectShadow);
    m_pText->FreeEffectData(0);
    EXPECT_EQ(m_pText->m_pDistortion, nullptr);
    EXPECT_EQ(m_pText->m_pUndistortedGlyphs, nullptr);
    EXPECT_EQ(m_pText->m_pGlyphsBeforeLast, nullptr);
    EXPECT_EQ(ShownX(), m_typedX + 7);
    EXPECT_NE(m_pText->m_pPassiveEffects, nullptr);
    m_pText->RemoveAllEffects();
    EXPECT_EQ(m_pText->m_pPassiveEffects, nullptr);
    EXPECT_EQ(m_pText->m_glyphs.GetSize(), 3);
}

}  // namespace artistic_text_effect_data_tests

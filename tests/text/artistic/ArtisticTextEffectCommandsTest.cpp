// Artistic text under the Effects menu and the boolean commands in a real view: which effects
// are enabled for it, a contour that turns it into the curve of its glyphs first,
// a weld with a rectangle, and the node commands that without distortion effects change nothing.
#include <gtest/gtest.h>

#include "core/ContourParams.h"
#include "core/ShadowParams.h"
#include "curves/CurveCore.h"
#include "dialogs/EffectMessages.h"
#include "model/EffectBase.h"
#include "model/PassiveEffectBase.h"
#include "model/PassiveEffects.h"
#include "platform/ui/CmdUI.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "tests/text/artistic/PathTextTestSupport.h"
#include "undo/UndoBooleanOperation.h"
#include "undo/UndoContourEffect.h"

namespace artistic_text_effect_commands_tests {

namespace {

using path_text_test_support::EnableProbe;
using path_text_test_support::MakeBoxText;

class ArtisticEffects : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        corner = doc.GetCurrentPageRect().TopLeft();
        pText = MakeBoxText("Wide", corner + CPoint(600, 900), 400);
        pText->m_pDocument = &doc;
        doc.Add(pText);
        view.Select(pText, FALSE);
    }
    BOOL EnabledFor(int nKind)
    {
        EnableProbe probe;
        pText->OnUpdateEffects(nKind, &probe, 0);
        return probe.enabled;
    }
    CCurveCore* SelectedCurve()
    {
        if (view.GetSelection().GetCount() != 1)
            return nullptr;
        return dynamic_cast<CCurveCore*>(static_cast<CObject*>(view.GetSelection().GetHead()));
    }

    CPoint corner;
    CArtisticTextBlock* pText = nullptr;
};

}  // namespace

TEST_F(ArtisticEffects, AllButBlendAreEnabledAndAnyEffectShutsOutPerspectiveOrClips)
{
    const struct {
        int kind;
        BOOL plain;
    } kinds[] = {{1, TRUE}, {2, TRUE}, {3, TRUE}, {4, TRUE}, {5, TRUE}, {6, FALSE}, {7, TRUE}, {8, FALSE}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(EnabledFor(k.kind), k.plain);
        EXPECT_EQ(pText->CanApplyEffect(k.kind, 0), k.kind >= 1 && k.kind <= 5);
    }
    pText->m_pPassiveEffects = new CPassiveEffects;
    EXPECT_FALSE(EnabledFor(CPassiveEffectBase::kClips));
    EXPECT_TRUE(EnabledFor(CEffectBase::kPerspective));
    EXPECT_FALSE(pText->IsTextObject());
}

TEST_F(ArtisticEffects, AContourMakesTheTextTheCurveOfItsGlyphsFirst)
{
    const CRect glyphs = pText->m_rcBounds;
    ContourParams contour;
    contour.offset = 20;
    contour.steps = 2;
    contour.direction = ContourParams::kOutside;
    view.SendMessage(WM_CONTOUR_EFFECT, 1, reinterpret_cast<LPARAM>(&contour));
    CCurveCore* pCurve = SelectedCurve();
    ASSERT_NE(pCurve, nullptr);
    EXPECT_FALSE(Objects().Find(pText));
    // One subpath per glyph contour: four letters of one box each.
    EXPECT_EQ(pCurve->GetSubpathCount(), 4);
    EXPECT_EQ(LastUndoCode(), CUndoContourEffect::kAction);
    ASSERT_NE(pCurve->passiveEffects, nullptr);
    const CRect path = pCurve->CalcBounds();
    EXPECT_LE(std::abs(path.left - glyphs.left), 1);
    EXPECT_LE(std::abs(path.right - glyphs.right), 1);

    view.Undo();
    view.Undo();
    EXPECT_TRUE(Objects().Find(pText));
}

TEST_F(ArtisticEffects, AWeldWithARectangleGivesOneCurveThatUndoTakesBack)
{
    auto* pRect = new CDrawRectCurve(CRect(corner + CPoint(500, 500), corner + CPoint(1000, 1000)));
    pRect->m_pDocument = &doc;
    doc.Add(pRect);
    view.Select(pRect, TRUE);
    EnableProbe probe;
    view.OnUpdateBooleanOperation(&probe);
    EXPECT_TRUE(probe.enabled);
    view.OnArrangeWeld();
    CCurveCore* pResult = SelectedCurve();
    ASSERT_NE(pResult, nullptr);
    EXPECT_EQ(LastUndoCode(), CUndoBooleanOperation::kAction);
    EXPECT_FALSE(Objects().Find(pText));
    // The rectangle and the first glyph overlap into one outline; the other three stay apart.
    EXPECT_EQ(pResult->GetSubpathCount(), 4);
    view.Undo();
    EXPECT_TRUE(Objects().Find(pText));
    EXPECT_TRUE(Objects().Find(pRect));
}

TEST_F(ArtisticEffects, NodeCommandsWithoutDistortionEffectsChangeNothing)
{
    const CRect bounds = pText->m_rcBounds;
    pText->DoNodeOperation(1, &view);
    pText->RestoreNodes(nullptr, &view);
    EnableProbe probe;
    pText->OnUpdateNodeCommand(1, &probe, &view);
    EXPECT_EQ(probe.enabled, -1);
    EXPECT_EQ(pText->m_rcBounds, bounds);
}

}  // namespace artistic_text_effect_commands_tests

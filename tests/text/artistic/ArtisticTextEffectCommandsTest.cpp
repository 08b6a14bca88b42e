// Artistic text under the Effects menu and the boolean commands in a real view: which effects
// are enabled for it, a contour that turns it into the curve of its glyphs first, the envelope,
// shadow, extrusion and blend applied through their messages, drawn and undone, each boolean
// operation with a rectangle, and the node commands that without distortion effects change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/BlendParams.h"
#include "core/ContourParams.h"
#include "core/ExtrudeParameterBlock.h"
#include "core/ShadowParams.h"
#include "curves/CurveCore.h"
#include "boolean/BooleanOperation.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/ExtrudeDlg.h"
#include "model/EffectBase.h"
#include "model/PassiveEffectBase.h"
#include "model/PassiveEffects.h"
#include "platform/ui/CmdUI.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "tests/boolean/BooleanTestSupport.h"
#include "tests/text/artistic/PathTextTestSupport.h"
#include "undo/UndoBooleanOperation.h"
#include "undo/UndoContourEffect.h"

namespace artistic_text_effect_commands_tests {

namespace {

using path_text_test_support::EnableProbe;
using path_text_test_support::MakeBoxText;
using path_text_test_support::MakeLine;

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

namespace {

// The envelope roll-up's message and its modes: Add New, single arc.
constexpr UINT kArtEffectEnvelopeMessage = WM_USER + 51;
const WORD kArtEffectEnvelopeModes[3] = {1, 2, 1};

// The text "Ab" with its baseline 160 pixels down the window: two black glyph faces, client
// (75..105, 60..160) and (135..165, 60..160), with nothing selected on a page of the select tool.
class ArtisticEffectsDrawn : public DrawingView {
public:
    using DrawingView::Client;
    using DrawingView::Doc;
    using DrawingView::doc;
    using DrawingView::Drag;
    using DrawingView::UndoCount;
    using DrawingView::view;

    void SetUp() override
    {
        DrawingView::SetUp();
        pText = AddText(CPoint(60, 160));
    }
    CArtisticTextBlock* AddText(CPoint clientOrigin)
    {
        CArtisticTextBlock* pNew = MakeBoxText("Ab", Doc(clientOrigin), 60);
        pNew->m_fill.kind = FillRecord::kSolid;
        pNew->m_fill.colour = RGB(0, 0, 0);
        pNew->m_pDocument = &doc;
        doc.Add(pNew);
        return pNew;
    }
    template <class Block>
    void Send(UINT message, WPARAM code, const Block& block)
    {
        view.SendMessage(message, code, reinterpret_cast<LPARAM>(&block));
        view.UpdateWindow();
    }
    CCurveCore* SelectedCurve()
    {
        if (view.GetSelection().GetCount() != 1)
            return nullptr;
        return dynamic_cast<CCurveCore*>(static_cast<CObject*>(view.GetSelection().GetHead()));
    }
    // The select tool with nothing selected: the window shows the drawing alone.
    void ShowDrawingOnly()
    {
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        view.Select(nullptr, FALSE);
    }
    std::vector<COLORREF> Window() { return Repainted(CRect(0, 0, kWidth, kHeight)); }
    // How many pixels of the area differ between two pictures of the window.
    static int ChangedIn(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b, const CRect& area)
    {
        int changed = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                changed += a[y * kWidth + x] != b[y * kWidth + x] ? 1 : 0;
        return changed;
    }

    CArtisticTextBlock* pText = nullptr;
    // What a blend pairs the text with, on the page before the effect.
    CTelvaObj* pPartner = nullptr;
};

struct ArtEffectCase {
    const char* name;
    // Puts the effect on the text (a blend: on the text and the partner).
    std::function<void(ArtisticEffectsDrawn&)> apply;
    // Where the effect draws ink the page did not: a client rectangle.
    CRect newInk;
    // Adds to the page what the effect takes besides the text.
    std::function<void(ArtisticEffectsDrawn&)> prepare = nullptr;
};

void ArtEffectEnvelope(ArtisticEffectsDrawn& t)
{
    t.view.Select(t.pText, FALSE);
    t.Send(kArtEffectEnvelopeMessage, 1, kArtEffectEnvelopeModes);
    CCurveCore* pCurve = t.SelectedCurve();
    ASSERT_NE(pCurve, nullptr);
    // The middle handle of the top lifted by 40 twips (pixels).
    const CRect box = pCurve->m_rcBounds;
    const CPoint top((box.left + box.right) / 2, box.top);
    t.Drag(t.Client(top), t.Client(top - CSize(0, 40)));
}

void ArtEffectShadow(ArtisticEffectsDrawn& t)
{
    t.view.Select(t.pText, FALSE);
    ShadowParams shadow;
    // Lies at (-dx, -dy): 20 to the right and 20 up.
    shadow.dx = -20;
    shadow.dy = 20;
    t.Send(WM_SHADOW_EFFECT, kShadowPositionChosen, shadow);
}

void ArtEffectExtrude(ArtisticEffectsDrawn& t)
{
    t.view.Select(t.pText, FALSE);
    CExtrudeDlg rollup;
    ExtrudeParameterBlock block = rollup.m_block;
    block.depth = 60;
    t.Send(WM_EXTRUDE_EFFECT, kExtrudeApplied, block);
}

// Blend takes pairs of outlines of as many subpaths: artistic text counts none, so the pair is
// refused until Convert To Curve makes the text the curve of its glyph contours.
void ArtEffectBlend(ArtisticEffectsDrawn& t)
{
    t.view.Select(t.pText, FALSE);
    t.view.Select(t.pPartner, TRUE);
    BlendParams params;
    params.steps = 3;
    params.stacking = 1;
    EnableProbe probe;
    t.view.OnUpdateEffectsBlend(&probe);
    EXPECT_FALSE(probe.enabled);
    const INT_PTR records = t.UndoCount();
    t.Send(WM_BLEND_EFFECT, kBlendApply, params);
    EXPECT_EQ(t.UndoCount(), records);
    t.view.OnConvertToCurve();
    t.view.OnUpdateEffectsBlend(&probe);
    EXPECT_TRUE(probe.enabled);
    t.Send(WM_BLEND_EFFECT, kBlendApply, params);
}

void ArtEffectSecondText(ArtisticEffectsDrawn& t) { t.pPartner = t.AddText(CPoint(260, 160)); }

// A shape of two boxes, as many subpaths of as many sides as the text's two glyph contours.
void ArtEffectTwoBoxShape(ArtisticEffectsDrawn& t)
{
    auto* pShape = new CDrawBezier(CRect(0, 0, 0, 0));
    for (const int left : {280, 330}) {
        const CPoint a = t.Doc(CPoint(left, 60)), b = t.Doc(CPoint(left + 30, 160));
        const CPoint corners[4] = {a, CPoint(b.x, a.y), b, CPoint(a.x, b.y)};
        CCurveSubpath* pSubpath = pShape->AddSubpath(TRUE);
        for (int i = 0; i < 4; ++i)
            pSubpath->AddSegmentCopy(MakeLine(corners[i], corners[(i + 1) % 4]));
    }
    pShape->m_fill.kind = FillRecord::kSolid;
    pShape->m_fill.colour = RGB(0, 0, 255);
    pShape->RecalcBounds();
    pShape->m_pDocument = &t.doc;
    t.doc.Add(pShape);
    t.pPartner = pShape;
}

const ArtEffectCase kArtEffectCases[] = {
    // Above the faces, where the lifted top arches.
    {"envelope", ArtEffectEnvelope, CRect(70, 10, 170, 58)},
    // Beside the first face's top right, clear of both faces.
    {"shadow", ArtEffectShadow, CRect(108, 43, 123, 56)},
    // Anywhere: the solid's sides leave the faces in the roll-up's direction.
    {"extrude", ArtEffectExtrude, CRect(0, 0, 400, 300)},
    // Between the ends, where the steps lie.
    {"blend of two texts", ArtEffectBlend, CRect(170, 60, 270, 160), ArtEffectSecondText},
    {"blend of a text and a shape", ArtEffectBlend, CRect(170, 60, 270, 160), ArtEffectTwoBoxShape},
};

}  // namespace

// Each effect through the message its roll-up sends: the text becomes a curve that carries it
// (for a blend, once Convert To Curve has made it one), the window shows the effect's ink where
// the text had none with the glyph faces still inked, and undoing every step it took gives back
// the text itself, drawn as before.
TEST_F(ArtisticEffectsDrawn, EachEffectDrawsOnTheTextAndUndoGivesTheTextBack)
{
    const CRect glyphs = pText->m_rcBounds;
    for (const ArtEffectCase& c : kArtEffectCases) {
        SCOPED_TRACE(c.name);
        const INT_PTR objects = Objects().GetCount();
        if (c.prepare)
            c.prepare(*this);
        ShowDrawingOnly();
        const INT_PTR first = UndoCount();
        const std::vector<COLORREF> before = Window();
        ASSERT_TRUE(IsDark(before[110 * kWidth + 90]));
        c.apply(*this);
        ASSERT_GT(UndoCount(), first);
        EXPECT_FALSE(Objects().Find(pText));
        ShowDrawingOnly();
        const std::vector<COLORREF> after = Window();
        EXPECT_GT(ChangedIn(before, after, c.newInk), 20);
        for (const CPoint face : {CPoint(90, 110), CPoint(150, 110)})
            EXPECT_TRUE(IsDark(after[face.y * kWidth + face.x])) << face.x << "," << face.y;

        for (INT_PTR steps = UndoCount() - first; steps > 0; --steps)
            view.Undo();
        EXPECT_EQ(UndoCount(), first);
        ASSERT_TRUE(Objects().Find(pText));
        EXPECT_EQ(pText->m_rcBounds, glyphs);
        ShowDrawingOnly();
        EXPECT_EQ(ChangedIn(before, Window(), CRect(0, 0, kWidth, kHeight)), 0);
        // What the case added beside the text goes before the next.
        pPartner = nullptr;
        while (Objects().GetCount() > objects) {
            auto* pAdded = static_cast<CTelvaObj*>(Objects().GetTail());
            doc.Remove(pAdded);
            delete pAdded;
        }
        doc.GetUndoStack().Clear();
    }
}

// The text picked first and a rectangle over its first glyph's right half and its second glyph's
// left half: intersect, trim and crop each make one curve of the expected outlines, the first
// glyph's contour (x 700..900 beside the page corner) cut by the rectangle (x 800..1200) where
// they meet, and undo gives back both objects.
TEST_F(ArtisticEffects, IntersectTrimAndCropTakeTheGlyphOutlines)
{
    using boolean_test::FilledArea;
    // Glyph contours 200 x 100 at x 700, 1100, 1500, 1900; the rectangle 400 x 300.
    const struct {
        const char* name;
        void (CTelvaView::*command)();
        int subpaths;
        double area;
        CRect bounds;
    } cases[] = {
        // Only where both are: the two half glyphs inside the rectangle.
        {"intersect", &CTelvaView::OnArrangeIntersect, 2, 2 * 100 * 100, CRect(800, 800, 1200, 900)},
        // The rectangle, the target, less the glyphs over it.
        {"trim", &CTelvaView::OnArrangeTrim, 1, 400 * 300 - 2 * 100 * 100, CRect(800, 700, 1200, 1000)},
        // The text, the target after clicks, kept within the rectangle.
        {"crop", &CTelvaView::OnArrangeCrop, 2, 2 * 100 * 100, CRect(800, 800, 1200, 900)},
    };
    auto* pRect = new CDrawRectCurve(CRect(corner + CPoint(800, 700), corner + CPoint(1200, 1000)));
    pRect->m_pDocument = &doc;
    doc.Add(pRect);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.Select(pText, FALSE);
        view.Select(pRect, TRUE);
        view.SetMarqueeSelection(FALSE);
        (view.*c.command)();
        auto* pResult = dynamic_cast<CDrawBezier*>(SelectedCurve());
        ASSERT_NE(pResult, nullptr);
        EXPECT_EQ(LastUndoCode(), CUndoBooleanOperation::kAction);
        EXPECT_FALSE(Objects().Find(pText));
        EXPECT_FALSE(Objects().Find(pRect));
        EXPECT_EQ(pResult->GetSubpathCount(), c.subpaths);
        EXPECT_NEAR(FilledArea(*pResult), c.area, c.area * 0.001);
        CRect bounds = pResult->CalcBounds();
        EXPECT_EQ(bounds, c.bounds + corner);
        view.Undo();
        EXPECT_TRUE(Objects().Find(pText));
        EXPECT_TRUE(Objects().Find(pRect));
        EXPECT_EQ(Objects().GetCount(), 2);
    }
}

}  // namespace artistic_text_effect_commands_tests

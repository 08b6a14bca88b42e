// Every effect a curve can carry, exported to PDF: qpdf accepts the file and poppler's picture of
// the page agrees with the program's own PNG export of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "commands/TelvaView.h"
#include "core/ContourParams.h"
#include "core/ExtrudeParameterBlock.h"
#include "core/ShadowParams.h"
#include "curves/DrawBezier.h"
#include "effects/EffectEnvelope.h"
#include "effects/EffectPerspective.h"
#include "effects/EnvelopeShape.h"
#include "model/PassiveEffects.h"
#include "model/RasterExportParams.h"
#include "model/TelvaDoc.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/curves/CurveTestSupport.h"
#include "tests/effects/ClipTestSupport.h"
#include "tests/model/ViewTestSupport.h"
#include "app/TelvaApp.h"

namespace effect_pdf_render_tests {

namespace {

using PdfTest::Picture;

// Letter at 72 dpi: a pixel a point.
constexpr int kDpi = 72;

struct EffectCase {
    const char* name;
    std::function<void(CDrawBezier*, CTelvaView*)> apply;
};

const EffectCase kCases[] = {
    {"envelope",
     [](CDrawBezier* pCurve, CTelvaView*) {
         const CRect box = pCurve->m_rcBounds;
         const WORD settings[3] = {CEnvelopeShape::kSingleArc, CEffectEnvelope::kPutty, 1};
         CEnvelopeShape shape(box.left, box.top, box.right, box.bottom, settings);
         shape.ConstrainedMove(2, box.CenterPoint().x, box.top - 600);
         auto* pEnvelope = new CEffectEnvelope;
         pEnvelope->SetFromShape(shape);
         pCurve->AttachDistortion(pEnvelope);
     }},
    {"perspective",
     [](CDrawBezier* pCurve, CTelvaView*) {
         const CRect box = pCurve->m_rcBounds;
         auto* pPerspective = new CEffectPerspective(box.left, box.top, box.right, box.bottom);
         std::copy(pPerspective->m_current, pPerspective->m_current + 4, pPerspective->m_saved);
         pPerspective->MoveHandleTo(2, box.right, box.top - 600, nullptr);
         pCurve->AttachDistortion(pPerspective);
     }},
    {"contour",
     [](CDrawBezier* pCurve, CTelvaView* pView) {
         ContourParams contour;
         contour.offset = 120;
         contour.steps = 3;
         contour.fillColour = RGB(0, 0, 255);
         pCurve->ApplyContour(pView, 1, reinterpret_cast<LPARAM>(&contour));
     }},
    {"shadow",
     [](CDrawBezier* pCurve, CTelvaView* pView) {
         ShadowParams shadow;
         shadow.dx = -300;
         shadow.dy = -300;
         pCurve->ApplyShadow(pView, 2, reinterpret_cast<LPARAM>(&shadow));
     }},
    {"soft shadow",
     [](CDrawBezier* pCurve, CTelvaView* pView) {
         ShadowParams shadow;
         shadow.type = 1;
         shadow.dx = 400;
         shadow.dy = -400;
         shadow.colour = RGB(0, 0, 0);
         pCurve->ApplyShadow(pView, 1, reinterpret_cast<LPARAM>(&shadow));
     }},
    {"extrude",
     [](CDrawBezier* pCurve, CTelvaView* pView) {
         ExtrudeParameterBlock block;
         block.depth = 1440;
         block.lightDirection = CVector3D(0, -1 / std::sqrt(2.0), -1 / std::sqrt(2.0));
         block.turn = 30;
         block.tilt = 75;
         block.sideColour = RGB(128, 128, 128);
         pCurve->ApplyExtrude(pView, 16, reinterpret_cast<LPARAM>(&block));
     }},
    {"clips",
     [](CDrawBezier* pCurve, CTelvaView*) {
         // A red square across the curve's right edge: only the part inside shows.
         const CRect box = pCurve->m_rcBounds;
         effect_test::AttachRedClip(*pCurve, CRect(box.right - 800, box.top + 400, box.right + 800, box.bottom - 400));
     }},
};

// The whole page as File > Export writes it as a PNG.
Picture ExportedPng(CTelvaView* pView, const CRect& page, const std::string& name)
{
    return RenderTest::ExportedPng(pView, page, kDpi, name);
}

// Pixels inked in one picture and not in the other, as a share of the pixels either inks.
double InkDisagreement(const Picture& a, const Picture& b)
{
    size_t either = 0, one = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const bool inA = PdfTest::IsInked(a.At(x, y)), inB = PdfTest::IsInked(b.At(x, y));
            either += inA || inB;
            one += inA != inB;
        }
    return either ? static_cast<double>(one) / either : 1.0;
}

// The colour a pixel shows, roughly: grey, or its strongest channel.
char ColourClass(const PdfTest::Rgb& p)
{
    const int most = std::max({p.r, p.g, p.b}), least = std::min({p.r, p.g, p.b});
    if (most - least < 40)
        return 'n';
    return p.r == most ? 'r' : (p.g == most ? 'g' : 'b');
}

// Of the pixels both pictures ink, the share whose colour class differs.
double ColourDisagreement(const Picture& a, const Picture& b)
{
    size_t both = 0, differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const PdfTest::Rgb pa = a.At(x, y), pb = b.At(x, y);
            if (!PdfTest::IsInked(pa) || !PdfTest::IsInked(pb))
                continue;
            ++both;
            differ += ColourClass(pa) != ColourClass(pb);
        }
    return both ? static_cast<double>(differ) / both : 1.0;
}

// The share of the page whose colour class or ink changed between two pictures.
double ChangedShare(const Picture& a, const Picture& b)
{
    size_t changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const PdfTest::Rgb pa = a.At(x, y), pb = b.At(x, y);
            changed += PdfTest::IsInked(pa) != PdfTest::IsInked(pb) || ColourClass(pa) != ColourClass(pb);
        }
    return static_cast<double>(changed) / (static_cast<double>(a.width) * a.height);
}

}  // namespace

TEST(EffectPdfRender, EachEffectExportsACleanFileThatPopplerDrawsLikeTheProgramsOwnPng)
{
    for (const EffectCase& c : kCases) {
        ViewWindow window;
        // The program's fill renderers, made after the window's application.
        CTelvaApp telva;
        CTelvaDoc& doc = *window.doc;
        doc.OnNewDocument();
        const CRect page = doc.GetCurrentPageFrame();
        // A 2 x 1 inch box with a node in the middle of its top side, for the envelope to lift.
        const CRect box(page.TopLeft() + CPoint(2880, 2880), CSize(2880, 1440));
        auto* pCurve = new CDrawBezier(box);
        curve_test::MakePlain(*pCurve);
        pCurve->m_fill.kind = FillRecord::kSolid;
        pCurve->m_fill.colour = RGB(0, 128, 255);
        // Hairlines are a pixel on our page and a faint tenth of one in poppler's: none at all.
        pCurve->m_outline.style = OutlineRecord::kDashNone;
        curve_test::AddPolygon(*pCurve, {{box.left, box.top}, {box.CenterPoint().x, box.top}, {box.right, box.top},
                                         {box.right, box.bottom}, {box.left, box.bottom}});
        pCurve->RecalcBounds();
        doc.Add(pCurve);
        const Picture plain = ExportedPng(window.view, page, std::string("plain-") + c.name);
        c.apply(pCurve, window.view);
        pCurve->RecalcBounds();

        const std::string pdf = PdfTest::Export(doc, window.view, PdfTest::PlainSettings());
        PdfTest::ExpectQpdfClean(pdf, c.name);
        const Picture ours = ExportedPng(window.view, page, std::string("effect-") + c.name);
        ASSERT_GT(ours.width, 0) << c.name;
        // The effect must show: some 1,000 pixels (0.2 % of the page) at least change.
        EXPECT_GT(ChangedShare(ours, plain), 0.002) << c.name;
        const Picture poppler = PdfTest::RenderWithPoppler(pdf, std::string("effect-") + c.name, ours.width, ours.height);
        ASSERT_EQ(poppler.width, ours.width) << c.name;
        ASSERT_EQ(poppler.height, ours.height) << c.name;
        // Edges differ by a pixel of antialiasing: at most 1 % of the page, and at most 8 % of the
        // pixels either picture inks.
        EXPECT_LT(PdfTest::CoverageDifference(ours, poppler), 0.01) << c.name;
        EXPECT_LT(InkDisagreement(ours, poppler), 0.08) << c.name;
        EXPECT_EQ(PdfTest::ChannelOrder(ours), PdfTest::ChannelOrder(poppler)) << c.name;
        // Poppler turns CMYK into RGB its own way: only the colour class of each pixel is compared.
        EXPECT_LT(ColourDisagreement(ours, poppler), 0.05) << c.name;
        RenderTest::DumpIfAsked(ours, std::string("effect-") + c.name + "-png");
        RenderTest::DumpIfAsked(poppler, std::string("effect-") + c.name + "-pdf");
    }
}

}  // namespace effect_pdf_render_tests

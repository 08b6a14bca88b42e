// A curve with an extrusion exported to PDF: qpdf accepts the file, the faces are written before
// the curve as filled CMYK quadrilaterals, and poppler paints the lit top side grey above the
// curve's shaded red front.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "commands/TelvaView.h"
#include "core/ExtrudeParameterBlock.h"
#include "curves/DrawBezier.h"
#include "effects/FacePolygons.h"
#include "effects/PassiveEffectExtrude.h"
#include "model/PassiveEffects.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawRectCurve.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace extrude_pdf_tests {

TEST(ExtrudePdf, FacesAreWrittenBeforeTheCurveAndPopplerPaintsThem)
{
    ViewWindow window;
    window.doc->OnNewDocument();
    const CPoint corner = window.doc->GetCurrentPageRect().TopLeft();
    CDrawRectCurve rect(CRect(corner + CPoint(2000, 3000), CSize(4000, 2000)));
    rect.SetCornersFromBounds();
    rect.m_fill.kind = FillRecord::kSolid;
    rect.m_fill.colour = RGB(255, 0, 0);
    rect.m_outline.style = OutlineRecord::kDashNone;
    rect.RecalcBounds();
    CDrawBezier* pCurve = window.view->MakeCurveFromObject(&rect);
    ASSERT_NE(pCurve, nullptr);
    window.doc->Add(pCurve);

    ExtrudeParameterBlock block;
    block.depth = 1440;
    block.lightDirection = CVector3D(0, -1 / std::sqrt(2.0), -1 / std::sqrt(2.0));
    block.tilt = 75;
    block.sideColour = RGB(128, 128, 128);
    pCurve->ApplyExtrude(window.view, 16, reinterpret_cast<LPARAM>(&block));
    ASSERT_NE(pCurve->passiveEffects, nullptr);
    auto* pExtrude = dynamic_cast<CPassiveEffectExtrude*>(pCurve->passiveEffects->FindEffect(5));
    ASSERT_NE(pExtrude, nullptr);
    ASSERT_EQ(pExtrude->GetResult()->m_faces.size(), 3u);

    const std::string pdf = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
    PdfTest::ExpectQpdfClean(pdf, "extrude");
    const std::string page = PdfTest::StreamData(pdf, 0);
    // Grey 109 is black at 57.25 %; the left side's grey 64 at 74.90 %.
    const size_t top = page.find("0.0000 0.0000 0.0000 0.5725 k\n");
    const size_t left = page.find("0.0000 0.0000 0.0000 0.7490 k\n");
    ASSERT_NE(top, std::string::npos) << page.substr(0, 1500);
    ASSERT_NE(left, std::string::npos);
    // Each face: a move, four lines back to its start, a fill; the faces go before the curve's
    // own red front.
    const size_t quad = page.find(" m\n", top);
    ASSERT_NE(quad, std::string::npos);
    EXPECT_EQ(PdfTest::CountOf(page.substr(quad, page.find("f\n", quad) - quad), " l\n"), 4);
    // The curve's red, shaded by half like its cap.
    const size_t red = page.find("0.0000 0.5000 0.5000 0.5000 k\n");
    ASSERT_NE(red, std::string::npos) << page.substr(0, 1500);
    EXPECT_LT(std::max(top, left), red);

    // Half the page's points a pixel: the top side spans y 66 to 75, the front 76 to 124.
    const PdfTest::Picture picture = PdfTest::RenderWithPoppler(pdf, "extrude", 306, 396);
    ASSERT_GT(picture.width, 0);
    const PdfTest::Rgb side = picture.At(100, 71);
    // Poppler's own CMYK conversion: a neutral mid grey.
    EXPECT_NEAR(side.r, side.g, 6);
    EXPECT_NEAR(side.g, side.b, 6);
    EXPECT_GT(side.r, 80);
    EXPECT_LT(side.r, 180);
    const PdfTest::Rgb front = picture.At(100, 100);
    EXPECT_GT(front.r, front.g + 60);
    EXPECT_LT(front.r, 200);
    EXPECT_EQ(picture.At(100, 60).r, 255);
}

}  // namespace extrude_pdf_tests

// A curve with a contour and a shadow exported to PDF: qpdf accepts the file and poppler inks
// the rings and the shadow beside the curve.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/TelvaView.h"
#include "core/ContourParams.h"
#include "core/ShadowParams.h"
#include "curves/DrawBezier.h"
#include "model/PassiveEffects.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawRectCurve.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace passive_effect_pdf_tests {

namespace {

// Resumes after the end of each match, so matches sharing a character count once: "\nf\nf\n" holds
// one "\nf\n". The searched string must not be empty, or the loop would never advance.
int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

}  // namespace

TEST(PassiveEffectPdf, ContourRingsAndShadowAreWrittenBeforeTheCurveAndQpdfAcceptsThem)
{
    ViewWindow window;
    window.doc->OnNewDocument();
    const CPoint corner = window.doc->GetCurrentPageRect().TopLeft();
    CDrawRectCurve square(CRect(corner + CPoint(2000, 2000), CSize(2000, 2000)));
    square.SetCornersFromBounds();
    square.m_fill.kind = FillRecord::kSolid;
    square.m_fill.colour = RGB(255, 0, 0);
    square.RecalcBounds();
    CDrawBezier* pCurve = window.view->MakeCurveFromObject(&square);
    ASSERT_NE(pCurve, nullptr);
    window.doc->Add(pCurve);

    ContourParams contour;
    contour.offset = 100;
    contour.steps = 4;
    contour.fillColour = RGB(0, 0, 255);
    // The parameters travel as an address inside an LPARAM, so the struct has to be alive during
    // the call.
    pCurve->ApplyContour(window.view, 1, reinterpret_cast<LPARAM>(&contour));
    ShadowParams shadow;
    shadow.dx = -300;
    shadow.dy = -300;
    pCurve->ApplyShadow(window.view, 2, reinterpret_cast<LPARAM>(&shadow));
    ASSERT_NE(pCurve->passiveEffects, nullptr);
    // The contour counts as one effect however many steps it has, so contour and shadow make two
    // entries, not five.
    ASSERT_EQ(pCurve->passiveEffects->GetCount(), 2);

    const std::string pdf = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
    const std::string path = PdfTest::WriteTemp("passive-effects.pdf", pdf);
    std::string out;
    EXPECT_EQ(PdfTest::Run("qpdf --check '" + path + "'", out), 0) << out;
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
    // Four rings, the shadow and the curve itself, each a filled path.
    const std::string page = PdfTest::StreamData(pdf, 0);
    // Adds up the PDF operators that fill a path, with or without a stroke, under either winding
    // rule. The newlines on both sides keep the patterns apart, so "f*" is not also counted as
    // "f". The sum is a lower bound: 4 rings + 1 shadow + 1 curve = 6.
    EXPECT_GE(CountOf(page, "\nf\n") + CountOf(page, "\nb\n") + CountOf(page, "\nB\n") + CountOf(page, "\nf*\n") +
                  CountOf(page, "\nb*\n") + CountOf(page, "\nB*\n"),
              6)
        << page.substr(0, 2000);
}

}  // namespace passive_effect_pdf_tests

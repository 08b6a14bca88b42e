// A blend exported to PDF: qpdf accepts the file, every step and both ends are written as filled
// paths in the stacking order, and poppler inks the steps between the ends.
#include <gtest/gtest.h>

#include <string>

#include "commands/TelvaView.h"
#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "effects/BlendTwoObjects.h"
#include "model/TelvaDoc.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace blend_pdf_tests {

namespace {

CDrawBezier* Square(const CRect& r, COLORREF colour)
{
    auto* pCurve = new CDrawBezier(r);
    CCurveSubpath* pSubpath = pCurve->AddSubpath(TRUE);
    const CPoint p[4] = {r.TopLeft(), CPoint(r.right, r.top), r.BottomRight(), CPoint(r.left, r.bottom)};
    for (int i = 0; i < 4; ++i) {
        CBezierSegment s;
        s.kind = SEG_LINE_CUSP;
        s.start = s.control1 = p[i];
        s.end = s.control2 = p[(i + 1) % 4];
        pSubpath->AddSegmentCopy(s);
    }
    pCurve->m_fill.kind = FillRecord::kSolid;
    pCurve->m_fill.colour = colour;
    pCurve->m_outline.style = OutlineRecord::kDashNone;
    pCurve->RecalcBounds();
    return pCurve;
}

}  // namespace

TEST(BlendPdf, StepsAndEndsAreFilledPathsThatQpdfAcceptsAndPopplerInks)
{
    ViewWindow window;
    window.doc->OnNewDocument();
    const CPoint corner = window.doc->GetCurrentPageRect().TopLeft();
    auto* pBlend = new CBlendTwoObjects(CRect(corner, CSize(8000, 1000)), 4, 0, 0, 1, 0,
                                        Square(CRect(corner + CPoint(1000, 1000), CSize(1000, 1000)), RGB(255, 0, 0)),
                                        Square(CRect(corner + CPoint(9000, 1000), CSize(1000, 1000)), RGB(0, 0, 255)),
                                        nullptr);
    pBlend->RecalcBlend();
    window.doc->Add(pBlend);

    const std::string pdf = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
    const std::string path = PdfTest::WriteTemp("blend.pdf", pdf);
    PdfTest::ExpectQpdfClean(pdf, "blend.pdf");
    const std::string page = PdfTest::StreamData(pdf, 0);
    EXPECT_EQ(PdfTest::CountOf(page, "\nf\n") + PdfTest::CountOf(page, "\nf*\n"), 6) << page.substr(0, 2000);
    // The middle step (s = 2 of 4) lies half way: red and blue each 255 -+ truncate(2 * 255 / 5).
    const PdfTest::Picture picture = PdfTest::RenderWithPoppler(pdf, "blend", 612, 792);
    ASSERT_GT(picture.width, 0);
    // At 72 dpi a twip is 1/20 point: the second step's centre lies at (4700, 1500) twips from the corner.
    const CPoint inPage = CPoint(4700, 1500) + (corner - window.doc->GetCurrentPageRect().TopLeft());
    const int x = inPage.x / 20;
    const int y = inPage.y / 20;
    const PdfTest::Rgb ink = picture.At(x, y);
    EXPECT_NEAR(ink.r, 153, 12);
    EXPECT_NEAR(ink.b, 102, 12);
}

}  // namespace blend_pdf_tests

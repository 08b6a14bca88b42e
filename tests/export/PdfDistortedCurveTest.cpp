// Curves with distortion effects in PDF export: the file is what qpdf accepts and poppler draws,
// with the outline as the effects bent it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <string>

#include "curves/DrawBezier.h"
#include "effects/EffectEnvelope.h"
#include "effects/EffectPerspective.h"
#include "effects/EnvelopeShape.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawEllipseCurve.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace pdf_distorted_curve_tests {

// Bends one ellipse with an envelope and another with a perspective, exports both on one page,
// then samples single pixels of poppler's picture to see where the fill landed.
TEST(PdfDistortedCurve, EnvelopeAndPerspectiveCurvesExportToACleanFile)
{
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    doc.OnNewDocument();
    const CPoint o = doc.GetCurrentPageFrame().TopLeft() + CPoint(1440, 1440);
    // The boxes are 1200 twips high and start 2000 apart. The second one's handle rises 600 above
    // its top, to o.y + 1400, which still clears the first box's bottom at o.y + 1200.
    for (int k = 0; k < 2; ++k) {
        const CRect box(o.x, o.y + 2000 * k, o.x + 2400, o.y + 2000 * k + 1200);
        CDrawEllipseCurve source(box);
        source.SetCornersFromBounds();
        auto* pCurve = new CDrawBezier(box);
        source.ConvertToCurve(pCurve);
        pCurve->m_fill.kind = FillRecord::kSolid;
        pCurve->m_fill.colour = RGB(0, 128, 255);
        if (k == 0) {
            const WORD settings[3] = {CEnvelopeShape::kSingleArc, CEffectEnvelope::kPutty, 1};
            CEnvelopeShape shape(box.left, box.top, box.right, box.bottom, settings);
            // The shape is bent before the envelope is set from it.
            shape.ConstrainedMove(2, box.CenterPoint().x, box.top - 600);
            auto* pEnvelope = new CEffectEnvelope;
            pEnvelope->SetFromShape(shape);
            pCurve->AttachDistortion(pEnvelope);
        } else {
            auto* pPerspective = new CEffectPerspective(box.left, box.top, box.right, box.bottom);
            // Stores the four current points as the saved ones before the handle moves away from
            // them.
            std::copy(pPerspective->m_current, pPerspective->m_current + 4, pPerspective->m_saved);
            pPerspective->MoveHandleTo(2, box.right, box.top - 600, nullptr);
            pCurve->AttachDistortion(pPerspective);
        }
        pCurve->RecalcBounds();
        doc.Add(pCurve);
    }
    const std::string pdf = PdfTest::Export(doc, window.view, PdfTest::PlainSettings());
    const std::string path = PdfTest::WriteTemp("distorted-curves.pdf", pdf);
    std::string out;
    EXPECT_EQ(PdfTest::Run("qpdf --check '" + path + "'", out), 0) << out;
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
    // poppler fills the bent outline above the box: the arc's top lies 600 twips (30 points) higher.
    ASSERT_EQ(PdfTest::Run("pdftoppm -r 72 -f 1 -l 1 '" + path + "' '" + path + "'", out), 0) << out;
    std::ifstream in(path + "-1.ppm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    // Skips the single whitespace byte after the PPM header; left in place, it would shift each
    // colour value by one byte.
    in.get();
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    // At 72 dpi a pixel is one point, or 20 twips: the sample at o.y - 400 lies 1040 twips down
    // the page, in row 52. The fill's red 0 and blue 255 pass, while white paper fails on red.
    // Nothing checks the range, so sampled points must lie on the page.
    auto blueAt = [&](int xTwips, int yTwips) {
        const CPoint page = doc.GetCurrentPageFrame().TopLeft();
        const int x = (xTwips - page.x) / 20, y = (yTwips - page.y) / 20;
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return rgb[i] < 100 && rgb[i + 2] > 150;
    };
    const int cx = o.x + 1200;
    EXPECT_TRUE(blueAt(cx, o.y - 400));    // inside the arc, above the box
    EXPECT_FALSE(blueAt(cx, o.y - 800));   // above the arc
    EXPECT_TRUE(blueAt(cx, o.y + 600));
    // The centre of the second box: 2000 down to its top plus half its height of 1200.
    EXPECT_TRUE(blueAt(cx, o.y + 2600));
}

}  // namespace pdf_distorted_curve_tests

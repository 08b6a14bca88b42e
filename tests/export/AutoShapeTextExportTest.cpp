// The text an auto-shape carries, in the PDF export: every kind of shape, upright and turned,
// holding a word of its own on one page; qpdf finds the file clean and pdftotext reads every
// shape's word back, in the order the shapes lie in the document.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/CharFormat.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/shapes/AutoShapeTestSupport.h"
#include "text/variants/RoTextBlock.h"

namespace auto_shape_text_export_tests {

namespace {

bool AutoShapeTextExportHasTools()
{
    std::string out;
    return PdfTest::Run("command -v qpdf >/dev/null && command -v pdftotext >/dev/null", out) == 0;
}

std::string AutoShapeTextWord(int kind, bool turned)
{
    char word[16];
    std::snprintf(word, sizeof word, "%s%02d", turned ? "Turned" : "Kind", kind);
    return word;
}

}  // namespace

TEST(AutoShapeTextExport, EveryKindsTextReadsBackFromThePdfUprightAndTurned)
{
    ViewWindow window;
    window.doc->OnNewDocument();
    const CPoint page0 = window.doc->GetCurrentPageFrame().TopLeft();
    std::string expected;
    int slot = 0;
    for (bool turned : {false, true}) {
        for (int kind = CDrawAutoShape::kFirstKind; kind <= CDrawAutoShape::kLastKind; ++kind, ++slot) {
            // Eight shapes a row, each 1400 x 1800 twips, all on the page.
            const CPoint at = page0 + CPoint(400 + 1400 * (slot % 8), 400 + 1800 * (slot / 8));
            CDrawAutoShape* shape = MakeAutoShape(kind, CRect(at, CSize(1300, 1700))).release();
            if (turned) {
                const CPoint c = shape->GetFrameCentre();
                shape->Rotate(std::cos(0.5), std::sin(0.5), c.x, c.y);
            }
            window.doc->Add(shape);
            shape->AddText(window.view);
            auto* block = dynamic_cast<CRoTextBlock*>(shape->m_pTextBlock);
            ASSERT_NE(block, nullptr) << kind;
            const std::string word = AutoShapeTextWord(kind, turned);
            block->m_strText = (word + "\r").c_str();
            auto* run = static_cast<CharFormat*>(block->m_charRuns[0]);
            run->length = block->m_strText.GetLength();
            run->size = -160;
            std::snprintf(run->faceName, sizeof run->faceName, "Liberation Sans");
            shape->EndTextEdit(window.view);
            CCurrentTool::Set(CCurrentTool::kSelectTool);
            expected += word;
        }
    }

    const std::string pdf = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
    const std::string contents = PdfTest::StreamData(pdf, 0);
    EXPECT_EQ(PdfTest::CountOf(contents, "BT\n"), PdfTest::CountOf(contents, "ET\n"));
    if (!AutoShapeTextExportHasTools())
        GTEST_SKIP() << "qpdf or pdftotext is missing";
    PdfTest::ExpectQpdfClean(pdf, "auto-shape-text");
    std::string words;
    ASSERT_EQ(PdfTest::Run("pdftotext -raw '" + PdfTest::WriteTemp("auto-shape-text.pdf", pdf) + "' -", words), 0);
    EXPECT_EQ(PdfTest::WithoutSpaces(words), expected);
}

}  // namespace auto_shape_text_export_tests

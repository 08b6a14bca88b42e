// Tables in the vector exports. The operators a table writes around its cells' texts: one shade
// the size of the table or one per cell with a colour only where it changes, the grid's line
// style, Illustrator's inner lines stopping half a grid width short and PDF's running edge to
// edge, EPS as the Illustrator bytes, nothing shaded or ruled when switched off, and a table
// without cells written without reading one. Then the judges: poppler reads back the cells'
// words, and Ghostscript shows the Illustrator and EPS tables where the program draws them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "export/ExportContext.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/export/ExportCapture.h"
#include "tests/export/IllustratorTextSupport.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/export/TextBlockExportFixture.h"
#include "tests/model/ViewTestSupport.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"

namespace table_export_tests {

namespace {

using PdfTest::CountOf;
using PdfTest::WithoutSpaces;
using text_block_export_fixture::SetBlockText;

class TableExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.doc->OnNewDocument();
        dc.CreateCompatibleDC(nullptr);
    }
    // A table of rows x columns cells of 1440 x 720 twips at (1440, 1440) on the current page.
    CTable* AddTable(int rows, int columns)
    {
        const CPoint at = window.doc->GetCurrentPageFrame().TopLeft() + CPoint(1440, 1440);
        auto* table = new CTable(CRect(at, at + CPoint(1440 * columns, 720 * rows)), rows, columns);
        table->CreateCells(window.view);
        window.doc->Add(table);
        return table;
    }
    void FillWords(CTable& table)
    {
        for (int i = 0; i < table.GetCellCount(); ++i) {
            const std::string words = "Cell" + std::to_string(i) + "\r";
            SetBlockText(*table.GetCell(i), {{words.c_str(), "Liberation Sans", 0}}, 1);
        }
    }
    std::string Write(CTable& table, int kind)
    {
        CExportContext& context = capture.Context();
        context.m_nOutputKind = kind;
        context.m_ptOrigin = window.doc->GetCurrentPageFrame().TopLeft();
        CExportContext::AttachScope attach(context, window.view);
        if (kind == CExportContext::kPdf)
            table.WritePDF(window.view, &dc);
        else if (kind == CExportContext::kEps)
            table.WriteEPS(window.view, &dc);
        else
            table.WriteAI(window.view, &dc);
        return capture.Take();
    }
    // The part of the output before the cells' texts.
    static std::string Drawing(const std::string& out, int kind)
    {
        if (kind != CExportContext::kPdf)
            return out.substr(0, out.find("U\nu\n") + 2);
        const size_t text = out.find("/InPathText");
        return text == std::string::npos ? out : out.substr(0, out.rfind("\n", out.rfind("\n", text) - 1) + 1);
    }
    ViewWindow window;
    CDC dc;
    CExportCapture capture;
};

TEST_F(TableExport, UniformShadeIsOneRectangleAndGridLinesStopHalfAGridWidthShortInIllustrator)
{
    CTable* table = AddTable(2, 3);
    table->m_settings.m_nGridWidth = 20;
    const std::string ai = Write(*table, CExportContext::kIllustrator);
    const std::string drawing = Drawing(ai, CExportContext::kIllustrator);
    EXPECT_EQ(ai.rfind("u\n0 Ap\n0 O\n0 R\n1 XR\n0.0000 0.0000 0.0000 0.0000 k\n", 0), 0u) << ai;
    EXPECT_EQ(CountOf(drawing, "f\n"), 1) << drawing;
    EXPECT_NE(drawing.find("0.0000 0.0000 0.0000 1.0000 K\n0 J 0 j 1.0000 w 4 M []0 d\n"), std::string::npos)
        << drawing;
    // Two inner columns and one inner row, each stroked alone, then the closed border.
    EXPECT_EQ(CountOf(drawing, "S\n"), 3) << drawing;
    EXPECT_EQ(drawing.substr(drawing.size() - 4), "s\nU\n") << drawing;
    // The table's top-left is (72, 720) points on the page; its first column edge lies at x 144.
    const double top = (15840 - 1440) / 20.0;
    const double bottom = (15840 - 1440 - 1440) / 20.0;
    char vertical[96];
    std::snprintf(vertical, sizeof vertical, "144.0000 %.4f m\n144.0000 %.4f L\nS\n", top, bottom + 0.5);
    EXPECT_NE(drawing.find(vertical), std::string::npos) << drawing;
    char horizontal[96];
    std::snprintf(horizontal, sizeof horizontal, "72.5000 %.4f m\n287.5000 %.4f L\nS\n", top - 36, top - 36);
    EXPECT_NE(drawing.find(horizontal), std::string::npos) << drawing;
    EXPECT_EQ(ai.substr(ai.size() - 2), "U\n");
    // EPS is the Illustrator output byte for byte.
    EXPECT_EQ(Write(*table, CExportContext::kEps), ai);
}

TEST_F(TableExport, MixedShadesGoCellByCellAndPdfLinesRunEdgeToEdgeUnderOneStroke)
{
    CTable* table = AddTable(2, 2);
    table->GetCell(2)->m_crBack = RGB(255, 0, 0);
    table->GetCell(3)->m_crBack = RGB(255, 0, 0);
    for (int kind : {CExportContext::kIllustrator, CExportContext::kPdf}) {
        const std::string drawing = Drawing(Write(*table, kind), kind);
        const bool pdf = kind == CExportContext::kPdf;
        EXPECT_EQ(CountOf(drawing, pdf ? "f*\n" : "f\n"), 4) << drawing;
        // White for cells 0 and 1, red once for cells 2 and 3.
        EXPECT_EQ(CountOf(drawing, " k\n"), 2) << drawing;
        EXPECT_NE(drawing.find("0.0000 1.0000 1.0000 0.0000 k\n"), std::string::npos) << drawing;
        EXPECT_EQ(drawing.find("Ap\n"), std::string::npos) << drawing;
        EXPECT_NE(drawing.find("0 J 0 j 0.0500 w 4 M []0 d\n"), std::string::npos) << drawing;
        EXPECT_EQ(CountOf(drawing, "S\n"), pdf ? 0 : 2) << drawing;
        EXPECT_EQ(CountOf(drawing, "s\n"), 1) << drawing;
    }
    const std::string pdf = Drawing(Write(*table, CExportContext::kPdf), CExportContext::kPdf);
    char vertical[96];
    std::snprintf(vertical, sizeof vertical, "144.0000 %.4f m\n144.0000 %.4f l\n", (15840 - 1440) / 20.0,
                  (15840 - 2880) / 20.0);
    EXPECT_NE(pdf.find(vertical), std::string::npos) << pdf;
}

TEST_F(TableExport, SwitchedOffShadesAndGridWriteNothingButTheTexts)
{
    CTable* table = AddTable(1, 1);
    FillWords(*table);
    const std::string ruled = Write(*table, CExportContext::kIllustrator);
    // One row and one column: the border alone.
    EXPECT_EQ(CountOf(Drawing(ruled, CExportContext::kIllustrator), "S\n"), 0);
    EXPECT_EQ(CountOf(Drawing(ruled, CExportContext::kIllustrator), "s\n"), 1);
    table->m_settings.m_bFill = 0;
    table->m_settings.m_nGridWidth = 0;
    const std::string ai = Write(*table, CExportContext::kIllustrator);
    EXPECT_EQ(ai.rfind("u\nU\nu\n0 A\n", 0), 0u) << ai;
    EXPECT_NE(ai.find("(Cell0"), std::string::npos) << ai;
    table->m_settings.m_nGridWidth = 20;
    table->m_settings.m_bShowGrid = 0;
    const std::string pdf = Write(*table, CExportContext::kPdf);
    // The cell's text is all there is.
    EXPECT_EQ(pdf.rfind("/InPathText", 0), 0u) << pdf;
    EXPECT_EQ(pdf.find(" w 4 M"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("f*\n"), std::string::npos) << pdf;
}

TEST_F(TableExport, ATableWithoutCellsWritesItsFrameAndReadsNoCell)
{
    auto table = std::make_unique<CTable>(CRect(1440, 1440, 4320, 2880), 0, 0);
    ASSERT_EQ(table->GetCellCount(), 0);
    table->m_cells.SetSize(0);
    const std::string ai = Write(*table, CExportContext::kIllustrator);
    EXPECT_EQ(ai.find(" k\n"), std::string::npos) << ai;
    EXPECT_EQ(ai.substr(ai.size() - 6), "U\nu\nU\n") << ai;
    const std::string pdf = Write(*table, CExportContext::kPdf);
    EXPECT_EQ(pdf.find("f*"), std::string::npos) << pdf;
    // Counts claiming more cells than are held export only those held.
    table->m_nRows = 3;
    table->m_nCols = 3;
    EXPECT_EQ(Write(*table, CExportContext::kPdf).find("f*"), std::string::npos);
}

TEST_F(TableExport, PopplerReadsBackTheWordsOfEveryCell)
{
    CTable* table = AddTable(2, 2);
    FillWords(*table);
    table->GetCell(1)->m_crBack = RGB(200, 200, 255);
    const std::string pdf = PdfTest::Export(*window.doc, window.view, PdfTest::PlainSettings());
    const std::string contents = PdfTest::StreamData(pdf, 0);
    EXPECT_EQ(CountOf(contents, "/InPathText"), 4) << contents;
    EXPECT_EQ(CountOf(contents, "BT\n"), CountOf(contents, "ET\n")) << contents;
    std::string out;
    if (PdfTest::Run("command -v qpdf >/dev/null && command -v pdftotext >/dev/null", out) != 0)
        GTEST_SKIP() << "qpdf or poppler's tools are missing";
    PdfTest::ExpectQpdfClean(pdf, "table");
    std::string words;
    ASSERT_EQ(PdfTest::Run("pdftotext -raw '" + PdfTest::WriteTemp("table.pdf", pdf) + "' -", words), 0);
    EXPECT_EQ(WithoutSpaces(words), "Cell0Cell1Cell2Cell3") << words;
}

TEST_F(TableExport, IllustratorAndEpsTablesLandWhereTheProgramDrawsThem)
{
    if (!IllustratorTextTest::HasGhostscript())
        GTEST_SKIP() << "Ghostscript is not installed";
    CTable* table = AddTable(2, 2);
    FillWords(*table);
    table->m_settings.m_nGridWidth = 20;
    table->GetCell(3)->m_crBack = RGB(255, 255, 0);
    IllustratorTextTest::ExpectEveryKindShowsView(*window.doc, window.view, "table", 300);
}

}  // namespace

}  // namespace table_export_tests

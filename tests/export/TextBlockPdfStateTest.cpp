// The state a text block's PDF text writes at run and paragraph boundaries: a run's dictionary,
// font and matrix, a new paragraph record's sequence, a paragraph break within one record.
#include <gtest/gtest.h>

#include <string>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/export/TextBlockExportFixture.h"

namespace text_block_pdf_state_tests {

namespace {

using PdfTest::CountOf;

class TextBlockPdfState : public text_block_export_fixture::TextBlockExportStateFixture {};

TEST_F(TextBlockPdfState, AnUnchangedRunWritesNothingAndAKerningChangeAWholeGroup)
{
    EXPECT_EQ(WriteRun(0), "");
    // A change of the kerning flag alone is a whole group in PDF.
    run.run->kerning = 1;
    run.lineIndex = 1;
    const std::string pdf = WriteRun(5);
    EXPECT_NE(pdf.find("/CharFormat << /Offset 0.0000 /Leading "), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("/TT0 1 Tf\n"), std::string::npos) << pdf;
    EXPECT_EQ(CountOf(pdf, " Tm\n"), 1) << pdf;
    // Character 5 of the second line: its x from the block's left on that line's baseline, 12
    // points wide.
    EXPECT_NE(pdf.find("12.0000 0 0 12.0000 77.0000 691.2000 Tm\n"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find(" k\n"), std::string::npos) << "the colour did not change: " << pdf;
}

TEST_F(TextBlockPdfState, PdfParagraphFormatsOpenTheNextParagraphUnlessTheLineIsTheLast)
{
    ParaFormat para = *run.paragraph;
    run.paragraph = &para;
    para.alignment = 16;
    para.tabCount = 2;
    para.tabStops[0] = 720;
    para.tabKinds[0] = 0;
    para.tabStops[1] = 1440;
    para.tabKinds[1] = 3;     // not a kind PDF names: counted, no entry
    const std::string next = WriteParagraph();
    EXPECT_EQ(next.rfind("ET\nEMC\n/Pgf BMC\n/PgfFormat << ", 0), 0u) << next;
    EXPECT_NE(next.find("/Alignment 5 >> DP\n"), std::string::npos) << next;
    EXPECT_NE(next.find("/TabFormat << /AutoDistance 36 /Count 2 /Stops [[/Left 36 36.0000 ]] >> DP\nBT\n/TT0 1 Tf\n"),
              std::string::npos)
        << next;
    // The next line's start: its x, its baseline from the block's top.
    EXPECT_NE(next.find("12.0000 0 0 12.0000 77.0000 691.2000 Tm\n"), std::string::npos) << next;

    run.lineIndex = 1;
    EXPECT_EQ(WriteParagraph(), "ET\n");
}

TEST_F(TextBlockPdfState, APdfParagraphBreakIsShortNextToAnEmptyParagraph)
{
    CExportContext::AttachScope attach(context(), &view);
    block.WritePDFParagraphStart(&view, &run);
    const std::string full = capture.Take();
    EXPECT_EQ(full.rfind("ET\nEMC\n/Pgf BMC\n/PgfFormat", 0), 0u) << full;
    EXPECT_NE(full.find("/TabFormat << /AutoDistance 36 /Count 0 /Stops [] >> DP\n0 i\nBT\n/TT0 1 Tf\n0.0000 Tc\n"),
              std::string::npos)
        << full;

    block.m_layout.lineCharCount[1] = 1;
    block.WritePDFParagraphStart(&view, &run);
    const std::string brief = capture.Take();
    EXPECT_EQ(brief.rfind("ET\nEMC\n/Pgf BMC\nBT\n/TT0 1 Tf\n0.0000 Tc\n", 0), 0u) << brief;
    EXPECT_EQ(brief.find("/PgfFormat"), std::string::npos);

    // No break after the last line.
    run.lineIndex = 1;
    block.WritePDFParagraphStart(&view, &run);
    EXPECT_EQ(capture.Take(), "");
}

}  // namespace

}  // namespace text_block_pdf_state_tests

// A text block's stored line written into a running export through the line export writer: its
// Illustrator strings with their kerning and line feeds, its PDF text with the text point moved
// where the viewer's own advance would miss, and its glyph outlines in the run's fill colour.
#include <gtest/gtest.h>

#include <string>

#include "export/ExportContext.h"
#include "platform/mfc/MemFile.h"
#include "tests/text/blocks/TextBlockLineFixture.h"
#include "tests/text/compose/ExportTextFixture.h"

namespace text_block_line_export_tests {

namespace {

using export_text_tests::CountOf;
using text_block_fixture::BlockRun;
using namespace text_block_line_fixture;

class LineExport : public StoredLineFixture {
protected:
    LineExport()
    {
        exportContext.m_pFile = &file;
        exportContext.m_nPageHeight = 15840;
        exportContext.m_nOutputKind = CExportContext::kIllustrator;
        PdfFontEntry font;
        font.name = "/TT0";
        font.font.face = "Arial";
        exportContext.m_written.fonts.push_back(font);
    }
    std::string Write(BOOL tabbed = FALSE)
    {
        if (tabbed)
            block.OutputLineEx(&view, surface.dc(), run, &line, TRUE);
        else
            block.OutputLine(&view, surface.dc(), run, &line, TRUE);
        return export_text_tests::TakeOutput(file);
    }

    CMemFile file;
    CExportContext exportContext;
    CExportContext::AttachScope attach{exportContext, &view};
};

}  // namespace

TEST_F(LineExport, IllustratorLineIsOneStringWithItsParagraphEnd)
{
    const std::string out = Write();
    EXPECT_NE(out.find("(Hi you\\r) Tx\n"), std::string::npos) << out;
    EXPECT_EQ(CountOf(out, " Tx"), 1) << out;
    // The only line of the block moves nowhere after it.
    EXPECT_EQ(CountOf(out, "Td\n"), 0) << out;
}

TEST_F(LineExport, KernedCharacterSplitsTheIllustratorString)
{
    block.m_charExtra[4] = -30;
    const std::string out = Write();
    // 30 twips of a 360-twip font: 83 thousandths.
    EXPECT_NE(out.find("(Hi y) Tx 1 83 Tk\n(ou\\r) Tx\n"), std::string::npos) << out;
}

TEST_F(LineExport, ParenthesesAreEscapedAndAnEmptyParagraphWritesItsEndAlone)
{
    block.m_strText = "(a)\r";
    BlockRun(block, 0).length = 4;
    block.m_layout.lineCharCount[0] = 4;
    run->textStart = static_cast<LPCSTR>(block.m_strText);
    line.lineStart = run->textStart;
    SetPieces({CComposedLine::kWordToken, CComposedLine::kParagraphEndToken}, {3, 1});
    EXPECT_NE(Write().find("(\\(a\\)\\r) Tx\n"), std::string::npos);

    block.m_strText = "\r";
    BlockRun(block, 0).length = 1;
    block.m_layout.lineCharCount[0] = 1;
    run->textStart = static_cast<LPCSTR>(block.m_strText);
    line.lineStart = run->textStart;
    SetPieces({CComposedLine::kParagraphEndToken}, {1});
    EXPECT_NE(Write().find("(\\r) Tx\n"), std::string::npos);
}

TEST_F(LineExport, PlainIllustratorLineFeedsByTheNextLinesAdvance)
{
    // A second line below, 400 twips on, starting 100 twips further right.
    block.m_layout.SetLineCount(2);
    block.m_layout.lineCharCount[0] = 3;
    block.m_layout.lineCharCount[1] = 4;
    block.m_layout.lineX[1] = block.m_layout.lineX[0] + 100;
    block.m_layout.lineHeight[1] = 400;
    SetPieces({CComposedLine::kWordToken, CComposedLine::kSpaceToken}, {2, 1});
    const std::string out = Write();
    EXPECT_NE(out.find("(Hi ) Tx\n5.0000 -20.0000 Td\n"), std::string::npos) << out;
}

TEST_F(LineExport, PdfLineShowsCharactersAndMovesOnlyForKerning)
{
    exportContext.m_nOutputKind = CExportContext::kPdf;
    block.m_charExtra[4] = -30;
    const std::string out = Write();
    EXPECT_NE(out.find("(H)Tj\n(i)Tj\n( )Tj\n(y)Tj\n"), std::string::npos) << out;
    // The kerned o gets a text matrix at its recorded place before it is shown.
    const size_t o = out.find("(o)Tj\n");
    ASSERT_NE(o, std::string::npos) << out;
    const size_t tm = out.rfind(" Tm\n", o);
    ASSERT_NE(tm, std::string::npos) << out;
    EXPECT_GT(tm, out.find("(y)Tj\n"));
    EXPECT_EQ(exportContext.m_ptTextPoint.x, kLeft + kCharX[4]);
    EXPECT_EQ(CountOf(out, "\\r"), 0) << "a paragraph end is not shown";
}

TEST_F(LineExport, GlyphsOfANewColourWriteTheirFillFirst)
{
    exportContext.m_bTextAsCurves = TRUE;
    BlockRun(block, 0).colour = RGB(255, 0, 0);
    const std::string out = Write();
    EXPECT_EQ(out.substr(0, out.find('\n')), "0.0000 1.0000 1.0000 0.0000 k") << out;
    EXPECT_EQ(exportContext.m_crTextFill, RGB(255, 0, 0));
    // One glyph for each letter; blanks and the paragraph end give none.
    EXPECT_EQ(CountOf(out, "*u\n"), 5);
}

TEST_F(LineExport, DecorationsAreQueuedFromTheLinesStartToItsLastCharacter)
{
    BlockRun(block, 0).effects = CharFormat::kUnderline | CharFormat::kStrikeOut;
    Write();
    ASSERT_EQ(exportContext.m_decorationLines.size(), 2u);
    for (const DecorationLine& d : exportContext.m_decorationLines) {
        EXPECT_EQ(d.start.x, kLeft + kCharX[0]);
        EXPECT_EQ(d.end.x, kLeft + kCharX[6]);
    }
    // A tabbed line's end at the line's start x plus its width.
    exportContext.m_decorationLines.clear();
    Write(TRUE);
    ASSERT_EQ(exportContext.m_decorationLines.size(), 2u);
    EXPECT_EQ(exportContext.m_decorationLines[0].end.x, kLeft + kCharX[0] + 2700);
}

}  // namespace text_block_line_export_tests

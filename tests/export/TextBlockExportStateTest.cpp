// The state a text block's Illustrator text writes at run and paragraph boundaries, its text
// path, the fonts the block names and its plain text.
#include <gtest/gtest.h>

#include <string>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportResourceTable.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "tests/export/PdfTestSupport.h"
#include "tests/export/TextBlockExportFixture.h"

namespace text_block_export_state_tests {

namespace {

using PdfTest::CountOf;
using text_block_export_fixture::MakeRun;

class TextBlockExportState : public text_block_export_fixture::TextBlockExportStateFixture {};

TEST_F(TextBlockExportState, AnUnchangedRunWritesNothingAndAKerningChangeOnlyItsOwnLine)
{
    context().m_nOutputKind = CExportContext::kIllustrator;
    EXPECT_EQ(WriteRun(0), "");
    run.run->kerning = 1;
    EXPECT_EQ(WriteRun(0), "1 TA\n");
    // The state took the flag: nothing more to say.
    EXPECT_EQ(WriteRun(0), "");
}

TEST_F(TextBlockExportState, IllustratorRunChangesWriteWhatDiffers)
{
    context().m_nOutputKind = CExportContext::kIllustrator;
    struct Case {
        const char* name;
        void (*change)(CharFormat&);
        const char* expected;
    };
    const Case cases[] = {
        // Every leading line carries the integers 0 0, after a blank.
        {"leading", [](CharFormat& r) { r.leading = 333; }, " 0 0 Tl\n"},
        {"black to red", [](CharFormat& r) { r.colour = RGB(255, 0, 0); }, "0.0000 1.0000 1.0000 0.0000 k\n"},
        // A new font: its line, then its rise and tracking.
        {"bold", [](CharFormat& r) { r.effects |= CharFormat::kBold; },
         " 12.0000 12.0000 -2.9000 Tf\n0.0000 Ts\n0.0000 Tt\n"},
        {"tracking", [](CharFormat& r) { r.spacing = 24; }, " 12.0000 12.0000 -2.9000 Tf\n0.0000 Ts\n100.0000 Tt\n"},
        // Half size for a script run, which the rise moves down by a quarter of the font.
        {"subscript", [](CharFormat& r) { r.effects |= CharFormat::kSubscript; },
         " 6.0000 6.0000 -1.4500 Tf\n-3.0000 Ts\n"},
    };
    for (const Case& c : cases) {
        CExportWriter::MakeExportTextStyle(context().GetTextState(), run);
        const CharFormat saved = *run.run;
        c.change(*run.run);
        const std::string written = WriteRun(0);
        EXPECT_NE(written.find(c.expected), std::string::npos) << c.name << ":\n" << written;
        *run.run = saved;
    }
    // Back to black: the integer form.
    CExportWriter::MakeExportTextStyle(context().GetTextState(), run);
    context().GetTextState().colour = RGB(0, 0, 255);
    EXPECT_NE(WriteRun(0).find("0 0 0 1 k\n"), std::string::npos);
}

TEST_F(TextBlockExportState, IllustratorParagraphChangesWriteAlignmentIndentsAndTabStops)
{
    context().m_nOutputKind = CExportContext::kIllustrator;
    ParaFormat para = *run.paragraph;
    run.paragraph = &para;
    para.alignment = 3;          // no alignment Illustrator knows
    para.leftIndent = 360;
    para.spaceBefore = 120;
    EXPECT_EQ(WriteParagraph(), "0 Ta\n0.0000 18.0000 0.0000 Ti\n0 0 Tl\n");
    EXPECT_EQ(WriteParagraph(), "");

    para.tabCount = 2;
    para.tabStops[0] = 720;
    para.tabKinds[0] = 1;
    para.tabStops[1] = 1440;
    para.tabKinds[1] = 2;
    EXPECT_EQ(WriteParagraph(), "360 2 Xb\n0 0 2 36.0000 Xe\n0 0 3 72.0000 Xe\nXB\n");
    // A later paragraph without stops writes its Xb with 360.
    para.tabCount = 0;
    EXPECT_EQ(WriteParagraph(), "360 0 Xb\nXB\n");
}

TEST_F(TextBlockExportState, TheIllustratorTextPathIsTheTextAreaOrTheTurnedRectangle)
{
    block.m_rcInsets = {20, 40, 60, 80};
    CExportContext::AttachScope attach(context(), &view);
    block.WriteAITextPath(&view, nullptr, 1440, 1440, 7200, 4320, nullptr, 0.0);
    EXPECT_EQ(capture.Take(),
              "1 0 0 1 72.0000 720.0000 0 Tp\n0 Tv\n0 Ap\n0 J 0 j 1 w 4 M []0 d\n0 XR\n"
              "357.0000 580.0000 m\n357.0000 718.0000 L\n73.0000 718.0000 L\n73.0000 580.0000 L\n"
              "357.0000 580.0000 L\nn\nTP\n");

    // A quarter turn about the centre of the corners; the rectangle itself, margins left out.
    const CPoint corners[4] = {{1440, 1440}, {7200, 1440}, {7200, 4320}, {1440, 4320}};
    block.WriteAITextPath(&view, nullptr, 1440, 1440, 7200, 4320, corners, 1.5707963);
    const std::string turned = capture.Take();
    EXPECT_EQ(turned.rfind("0.0000 1.0000 -1.0000 0.0000 72.0000 720.0000 0 Tp\n", 0), 0u) << turned;
    EXPECT_EQ(CountOf(turned, " L\n"), 4) << turned;
}

TEST(TextBlockExportFonts, TheBlockNamesTheFontsOfItsRunsAndItsBullets)
{
    COTTextBlock block(CRect(0, 0, 2880, 1440));
    block.m_strText = "ab\r";
    for (INT_PTR i = 0; i < block.m_charRuns.GetSize(); ++i)
        delete static_cast<CharFormat*>(block.m_charRuns[i]);
    block.m_charRuns.RemoveAll();
    block.m_charRuns.Add(new CharFormat(MakeRun(1, "Arial", -240)));
    block.m_charRuns.Add(new CharFormat(MakeRun(2, "Courier New", -240)));
    ParaFormat* para = static_cast<ParaFormat*>(block.m_paraFormats[0]);
    para->listKind = 1;
    std::strncpy(para->bullet.faceName, "Symbol", sizeof para->bullet.faceName - 1);

    CExportContext context;
    ExportResourceTable resources;
    context.m_pPageResources = &resources;
    CTestObjectView view;
    CExportContext::AttachScope attach(context, &view);
    block.CollectPDFResources(&view);
    ASSERT_EQ(resources.fonts.size(), 3u);
    EXPECT_EQ(resources.fonts[0].face, "Arial");
    EXPECT_EQ(resources.fonts[1].face, "Courier New");
    EXPECT_EQ(resources.fonts[2].face, "Symbol");
    // Collecting again adds nothing.
    block.CollectExportFonts(&view);
    EXPECT_EQ(resources.fonts.size(), 3u);
}

TEST(TextBlockPlainText, EveryCarriageReturnIsFollowedByALineFeed)
{
    COTTextBlock block(CRect(0, 0, 2880, 1440));
    block.m_strText = "a\rb\r";
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        block.WritePlainText(ar);
    }
    const std::string text(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
    EXPECT_EQ(text, "a\r\nb\r\n");
}

}  // namespace

}  // namespace text_block_export_state_tests

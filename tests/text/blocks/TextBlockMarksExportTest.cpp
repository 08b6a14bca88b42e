// The underline, strike-out and bullet of a text block's exported line: stroked at once as
// Illustrator paths when text goes out as curves, else queued for the export writer with the
// centre and angle the line turns by.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "model/TextLayoutContext.h"
#include "platform/mfc/MemFile.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/compose/ExportTextFixture.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "text/frame/ComposedLine.h"

namespace text_block_marks_export_tests {

namespace {

using text_block_fixture::BlockPara;
using text_block_fixture::BlockRun;
using text_block_fixture::FillBlock;

// The cases share one export context, one view and a block 2880 twips wide whose only line is "ab"
// and its paragraph end. The layout entries and the run's pointers are filled by hand, so the
// marks depend on these numbers and not on a composing pass.
class MarksExport : public ::testing::Test {
protected:
    MarksExport() : block(CRect(1440, 1440, 4320, 2880))
    {
        exportContext.m_pFile = &file;
        exportContext.m_nPageHeight = 15840;
        exportContext.m_nOutputKind = CExportContext::kIllustrator;
        FillBlock(block, "ab\r", {3}, {1});
        block.m_layout.SetLineCount(1);
        block.m_layout.lineCharCount[0] = 3;
        // The pen width comes from this entry, 100 / 5 = 20, while a bullet item carries the 55
        // set in the run's metrics below. As the two descents differ, a mix-up between them shows
        // in the expected numbers.
        block.m_layout.lineDescent[0] = 100;
        run.run = &BlockRun(block, 0);
        run.paragraph = &BlockPara(block, 0);
        run.lineIndex = 0;
        run.metrics.tmDescent = 55;
    }

    // Hands back what was written since the previous call; a test that looks twice relies on the
    // second text starting with the new output.
    std::string Output() { return export_text_tests::TakeOutput(file); }

    CMemFile file;
    CExportContext exportContext;
    CTestObjectView view;
    // The marks are handed only the view and reach the context through this attachment. Declared
    // after both, it is undone before either of them is destroyed.
    CExportContext::AttachScope attach{exportContext, &view};
    COTTextBlock block;
    CTextLayoutContext run;
};

}  // namespace

// Coordinates come out in points, measured from the bottom of the page: y 2000 becomes (15840 -
// 2000) / 20 = 692, and the ends 1500 and 2940 become 75 and 147.
TEST_F(MarksExport, DecorationPathsWriteBlackAsIntegersAndOtherColoursAsFractions)
{
    block.WriteUnderlineAi(&view, nullptr, &run, 2000, 1500, 2940, 1440, 1440, 0.0);
    // A descent of 100 gives a 20-twip pen: one point.
    EXPECT_EQ(Output(), "0 0 0 1 K\n0 J 0 j 1.0000 w 10 M []0 d\n75.0000 692.0000 m\n147.0000 692.0000 L\nS\n");
    // The first three numbers are one minus each colour's share, so 255, 0, 0 gives 0, 1, 1, and
    // the black part stays 0.
    BlockRun(block, 0).colour = RGB(255, 0, 0);
    block.WriteStrikeOutAi(&view, nullptr, &run, 2000, 1500, 2940, 1440, 1440, 0.0);
    const std::string red = Output();
    EXPECT_EQ(red.substr(0, red.find('\n')), "0.0000 1.0000 1.0000 0.0000 K");
}

// The angle handed in is 0.0 for all cases, so a turned line can only have taken its angle from
// the context. The block's centre is (1440 + 4320) / 2 = 2880 across and (1440 + 2880) / 2 = 2160
// down.
TEST_F(MarksExport, QueuedDecorationsTurnWithTheTextObjectOrTheBlock)
{
    struct Case {
        const char* what;
        int kind;
        BOOL curves;
        BOOL byContext;   // the export's pivot and angle, else the block's centre and the given angle
    };
    exportContext.m_ptTextPivot = CPoint(100, 200);
    exportContext.m_dTextAngle = 0.5;
    for (const Case& c : {Case{"Illustrator text", CExportContext::kIllustrator, FALSE, TRUE},
                          Case{"EPS text", CExportContext::kEps, FALSE, TRUE},
                          Case{"outlines", CExportContext::kIllustrator, TRUE, FALSE},
                          Case{"PDF", CExportContext::kPdf, FALSE, FALSE}}) {
        SCOPED_TRACE(c.what);
        exportContext.m_nOutputKind = c.kind;
        exportContext.m_bTextAsCurves = c.curves;
        // The context outlives each case; a line left in the queue would make the count 2 and
        // leave the old line at index 0.
        exportContext.m_decorationLines.clear();
        block.AddDecorationLine(&view, &run, 2000, 1500, 2940, 0.0);
        ASSERT_EQ(exportContext.m_decorationLines.size(), 1u);
        const DecorationLine& line = exportContext.m_decorationLines[0];
        EXPECT_EQ(line.penWidth, 20);
        if (c.byContext) {
            EXPECT_EQ(CPoint(line.centre), CPoint(100, 200));
            EXPECT_DOUBLE_EQ(line.angle, 0.5);
            EXPECT_NE(CPoint(line.start), CPoint(1500, 2000)) << "turned with the text object";
        } else {
            EXPECT_EQ(CPoint(line.centre), CPoint(2880, 2160));
            EXPECT_DOUBLE_EQ(line.angle, 0.0);
            // An unturned block's line keeps its ends.
            EXPECT_EQ(CPoint(line.start), CPoint(1500, 2000));
            EXPECT_EQ(CPoint(line.end), CPoint(2940, 2000));
        }
    }
}

// Only the outer characters of the text are compared, which leaves open how the number 3 is
// written between the brackets.
TEST_F(MarksExport, BulletItemCarriesTheListTextAndNoneForABlankLine)
{
    ParaFormat& para = BlockPara(block, 0);
    para.listKind = 2;
    std::strcpy(para.bullet.prefix, "(");
    std::strcpy(para.bullet.suffix, ")");
    para.bullet.colour = RGB(0, 0, 255);
    run.listNumber = 3;
    block.AddBulletItem(&view, &run, 1500, 2000);
    ASSERT_EQ(exportContext.m_bulletItems.size(), 1u);
    const ExportTextRun& item = exportContext.m_bulletItems[0];
    EXPECT_EQ(item.text.front(), '(');
    EXPECT_EQ(item.text.back(), ')');
    EXPECT_EQ(CPoint(item.origin), CPoint(1500, 2000));
    EXPECT_EQ(item.colour, RGB(0, 0, 255));
    EXPECT_EQ(item.verticalValue, 55);

    // Blank, tab and paragraph end are three characters, as "ab" and its end were, so the
    // hand-filled counts still fit. The text alone decides that nothing is added.
    block.m_strText = " \t\r";
    block.AddBulletItem(&view, &run, 1500, 2000);
    EXPECT_EQ(exportContext.m_bulletItems.size(), 1u);
}

}  // namespace text_block_marks_export_tests

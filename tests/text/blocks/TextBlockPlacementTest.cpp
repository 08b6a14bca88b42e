// Character placement of stored lines and the steps between lines: kerning, the justified
// stretch, the paragraph mark, inserted placement, the paragraph step at the last record and
// the line step past the stored lines.
#include "tests/text/blocks/TextBlockLayoutSupport.h"

#include "export/ExportContext.h"
#include "platform/mfc/MemFile.h"

namespace text_block_placement_tests {

namespace {

using text_block_layout_support::BlockLayoutFixture;
using text_block_layout_support::BlockPara;
using text_block_layout_support::BlockPass;
using text_block_layout_support::BlockRun;

class BlockPlacement : public BlockLayoutFixture {
protected:
    // A stored line made ready as the drawing passes make it, then placed again.
    void PlaceStoredLine(BlockPass& pass, int nLine, BOOL bInsert = FALSE)
    {
        block.BeginCompose(pass.dc, &pass.run, nLine);
        block.BeginLine(&pass.run, &pass.line);
        if (bInsert)
            block.PlaceLineCharsInserted(&view, pass.dc, &pass.run, &pass.line);
        else
            block.PlaceLineChars(&view, pass.dc, &pass.run, &pass.line);
    }
};

}  // namespace

TEST_F(BlockPlacement, AKernedCharacterMovesByItsAmountAndTheRestFollow)
{
    Fill("abcd\r", {5}, {1});
    Compose();
    block.m_charExtra[1] = -30;
    block.m_charExtra[3] = 25;
    BlockPass pass;
    PlaceStoredLine(pass, 0);
    EXPECT_EQ(CharX(0), kLeft);
    EXPECT_EQ(CharX(1), kLeft + Width("a") - 30);
    EXPECT_EQ(CharX(2), kLeft + Width("a") + Width("b") - 30);
    EXPECT_EQ(CharX(3), kLeft + CharWidths("abc") - 30 + 25);
    EXPECT_EQ(CharX(4), kLeft + CharWidths("abcd") - 5);
}

TEST_F(BlockPlacement, AJustifiedLineSpreadsItsSlackOverTheGapsFirstGapsFirst)
{
    // Slack 7 over three gaps: 3, 2, 2. Pieces: a, blank, b, blank, c, blank, d, paragraph end.
    Fill("a b c d\r", {8}, {1});
    BlockPara(block, 0).alignment = 16;
    Compose();
    block.m_layout.spaceCount[0] = 3;
    block.m_layout.extraWidth[0] = 7;
    block.m_layout.firstJustifiedToken[0] = 0;
    block.m_layout.lastJustifiedToken[0] = 6;
    BlockPass pass;
    PlaceStoredLine(pass, 0);
    const LONG space = Width(" ");
    EXPECT_EQ(CharX(2) - CharX(1), space + 3);
    EXPECT_EQ(CharX(4) - CharX(3), space + 2);
    EXPECT_EQ(CharX(6) - CharX(5), space + 2);

    // A blank before the stretch gets nothing but still counts as the line's first.
    block.m_layout.firstJustifiedToken[0] = 2;
    BlockPass later;
    PlaceStoredLine(later, 0);
    EXPECT_EQ(CharX(2) - CharX(1), space);
    EXPECT_EQ(CharX(4) - CharX(3), space + 2);
    EXPECT_EQ(CharX(6) - CharX(5), space + 2);
}

TEST_F(BlockPlacement, ALineWiderThanItsRoomIsNotSqueezedOrScattered)
{
    Fill("a b\r", {4}, {1});
    BlockPara(block, 0).alignment = 16;
    Compose();
    block.m_layout.spaceCount[0] = 1;
    block.m_layout.extraWidth[0] = static_cast<UINT>(-500);
    block.m_layout.lastJustifiedToken[0] = 2;
    BlockPass pass;
    PlaceStoredLine(pass, 0);
    EXPECT_EQ(CharX(2) - CharX(1), Width(" "));
}

TEST_F(BlockPlacement, InsertedPlacementMovesLaterPointsUpWithTheirCharacters)
{
    Fill("ab\rcd\r", {6}, {2});
    Compose();
    const CPoint second = block.m_charPos[3];
    BlockPass pass;
    PlaceStoredLine(pass, 0, TRUE);
    ASSERT_EQ(block.m_charPos.GetSize(), 9);
    EXPECT_EQ(block.m_charPos[6], second);
    EXPECT_EQ(block.m_charPos[0].x, 0);
}

TEST_F(BlockPlacement, TheParagraphStepAfterTheLastParagraphKeepsTheLastRecord)
{
    Fill("one\rtwo\r", {8}, {1, 1});
    BlockPara(block, 1).spaceBefore = 90;
    Compose();
    BlockPass pass;
    block.BeginCompose(pass.dc, &pass.run, 0);
    pass.run.cursor = pass.run.textStart + 3;
    block.NextParagraphFormatAtChar(&pass.run);
    EXPECT_EQ(pass.run.paragraphIndex, 1);
    EXPECT_EQ(pass.run.paraSpaceBefore, 90);
    EXPECT_EQ(pass.run.isParagraphStart, 1);
    pass.run.cursor = pass.run.textStart + 7;
    block.NextParagraphFormatAtChar(&pass.run);
    EXPECT_EQ(pass.run.paragraphIndex, 1);
    EXPECT_EQ(pass.run.paragraphCounter, 0);

    // Not a paragraph end: the line no longer starts a paragraph, nothing else changes.
    pass.run.cursor = pass.run.textStart + 5;
    block.NextParagraphFormatAtChar(&pass.run);
    EXPECT_EQ(pass.run.isParagraphStart, 0);
    EXPECT_EQ(pass.run.paragraphIndex, 1);
}

TEST_F(BlockPlacement, TheLineStepUsesStoredAdvancesThenTheRunsLeading)
{
    Fill("one\rtwo\r", {8}, {2});
    BlockPara(block, 0).spaceBefore = 100;
    BlockPara(block, 0).spaceAfter = 40;
    Compose();
    ASSERT_EQ(Lines(), 2);
    BlockPass pass;
    block.BeginCompose(pass.dc, &pass.run, 0);
    pass.line.lineY = 1000;
    EXPECT_EQ(block.AdvanceLine(&pass.run, &pass.line), 1);
    EXPECT_EQ(pass.line.lineY, 1000 + Advance(1));
    // Past the stored lines: the run's leading, with the spacing at a paragraph start.
    EXPECT_EQ(block.AdvanceLineEx(&pass.run, &pass.line), 1);
    EXPECT_EQ(pass.line.lineY, 1000 + Advance(1) + 288 + 100 + 40);
    EXPECT_EQ(pass.line.tabSegmentStartX.GetSize(), 0);
    EXPECT_EQ(pass.line.runSegmentChars.GetSize(), 0);
}

TEST_F(BlockPlacement, RemovingLinesTakesTheirEntriesFromEveryArray)
{
    Fill("one\rtwo\rthree\r", {14}, {3});
    Compose();
    ASSERT_EQ(Lines(), 3);
    const LONG thirdX = LineX(2);
    const UINT thirdCount = block.m_layout.lineCharCount[2];
    block.RemoveLines(0, 2);
    EXPECT_EQ(Lines(), 1);
    EXPECT_EQ(block.m_layout.tabbedLine.GetSize(), 1);
    EXPECT_EQ(block.m_layout.extraWidth.GetSize(), 1);
    EXPECT_EQ(LineX(0), thirdX);
    EXPECT_EQ(block.m_layout.lineCharCount[0], thirdCount);
}

TEST_F(BlockPlacement, TheExportsParagraphStepWritesANewRecordsStateOrAPdfParagraphBreak)
{
    // Two paragraphs in record 0, the third in record 1, centred, indented, spaced above.
    Fill("one\rtwo\rthree\r", {14}, {2, 1});
    BlockPara(block, 1).alignment = 2;
    BlockPara(block, 1).leftIndent = 360;
    BlockPara(block, 1).spaceBefore = 120;
    Compose();
    ASSERT_EQ(Lines(), 3);
    struct Case {
        int kind;
        BOOL bOutlines;
        BOOL bBreakWritten;    // after the first paragraph, within record 0
        BOOL bRecordWritten;   // after the second, moving to record 1
    };
    const Case cases[] = {
        {CExportContext::kPdf, FALSE, TRUE, TRUE},
        {CExportContext::kIllustrator, FALSE, FALSE, TRUE},
        {CExportContext::kIllustrator, TRUE, FALSE, FALSE},   // text as outlines has no state
    };
    for (const Case& c : cases) {
        CMemFile file;
        CExportContext exportContext;
        exportContext.m_pFile = &file;
        exportContext.m_nPageHeight = 15840;
        exportContext.m_nOutputKind = c.kind;
        exportContext.m_bTextAsCurves = c.bOutlines;
        CExportContext::AttachScope attach(exportContext, &view);
        BlockPass pass;
        block.BeginCompose(pass.dc, &pass.run, 0);
        auto stepAfterLine = [&] {
            block.BeginLine(&pass.run, &pass.line);
            file.SetLength(0);
            block.NextParagraphFormatEx(&view, &pass.run);
            const BOOL bWritten = file.GetLength() > 0;
            block.AdvanceLine(&pass.run, &pass.line);
            return bWritten;
        };
        EXPECT_EQ(stepAfterLine(), c.bBreakWritten) << c.kind << " " << c.bOutlines;
        EXPECT_EQ(pass.run.paragraphIndex, 0);
        EXPECT_EQ(stepAfterLine(), c.bRecordWritten) << c.kind << " " << c.bOutlines;
        EXPECT_EQ(pass.run.paragraphIndex, 1);
    }
}

}  // namespace text_block_placement_tests

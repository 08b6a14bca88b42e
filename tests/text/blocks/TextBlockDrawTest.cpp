// A text block composed and drawn whole onto a surface at 15 twips to the pixel: its characters
// land where composition placed them, with no background and no frame; a centred block's
// characters move down with its first line; paper drops the non-printing marks; and the
// edit-time paint fills the block white, through the off-screen bitmap or, when none can be
// made, straight onto the window's DC.
#include <gtest/gtest.h>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "tests/fills/DarkPixels.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "tests/text/compose/MeasuringView.h"
#include "text/frame/TextEditState.h"

namespace text_block_draw_tests {

namespace {

using text_block_fixture::BlockRun;
using text_block_fixture::FillBlock;

constexpr COLORREF kGreen = RGB(200, 255, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kLeft = 300;
constexpr int kTop = 300;

// A block that cannot make its off-screen bitmap.
class NoBitmapBlock : public COTTextBlock {
public:
    using COTTextBlock::COTTextBlock;
    BOOL DrawOffscreen(CDC* /*pDC*/, CObjectView* /*pView*/) override { return FALSE; }
};

// Client pixels at 15 twips each, the view's DCs mapped to match.
class PixelView : public CMeasuringView {
public:
    void DocToClientRect(CRect& rect) override
    {
        rect = CRect(rect.left / 15, rect.top / 15, rect.right / 15, rect.bottom / 15);
    }
    void PrepareDC(CDC* pDC) override
    {
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowExt(1440, 1440);
        pDC->SetViewportExt(96, 96);
    }
};

class BlockDrawing : public ::testing::Test {
protected:
    BlockDrawing() : surface(400, 120, kGreen), block(CRect(kLeft, kTop, 5700, 1500)) { Prepare(block); }

    void Prepare(COTTextBlock& b)
    {
        FillBlock(b, "Hello world\r", {12}, {1});
        BlockRun(b, 0).size = -360;
        BlockRun(b, 0).leading = 432;
        b.m_crBack = RGB(255, 255, 0);
        CDC* dc = surface.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(96, 96);
    }
    // The pixel box of character index's cell (its recorded top-left, one letter wide and high).
    int DarkAtChar(const COTTextBlock& b, int index) const
    {
        const CPoint at = b.m_charPos[index] + b.m_rcBounds.TopLeft();
        return fill_test::DarkPixelsIn(surface, at.x / 15, at.x / 15 + 10, at.y / 15, at.y / 15 + 25);
    }
    int NonGreenIn(const CRect& pixels) const
    {
        return static_cast<int>(surface.Differing(pixels, kGreen).size());
    }

    fill_test::Surface surface;
    COTTextBlock block;
    PixelView view;
};

}  // namespace

TEST_F(BlockDrawing, WholeBlockDrawsItsCharactersWithoutBackgroundOrFrame)
{
    block.DrawTextLinesEx(surface.dc(), &view);
    ASSERT_EQ(block.m_layout.GetLineCount(), 1);
    for (int index : {0, 1, 4, 6, 10})
        EXPECT_GT(DarkAtChar(block, index), 5) << "character " << index;
    // Neither the yellow background nor a frame: the block's corners below the text stay green.
    EXPECT_EQ(NonGreenIn(CRect(kLeft / 15, 1500 / 15 - 3, kLeft / 15 + 3, 1500 / 15)), 0);
    EXPECT_EQ(NonGreenIn(CRect(5700 / 15 - 3, 1500 / 15 - 3, 5700 / 15, 1500 / 15)), 0);
    EXPECT_EQ(surface.Pixel(360 / 15, 1400 / 15), kGreen);
}

TEST_F(BlockDrawing, CentredBlockMovesItsCharactersDownWithItsFirstLine)
{
    block.DrawTextLinesEx(surface.dc(), &view);
    const int topAligned = block.m_charPos[0].y;
    surface.dc()->FillSolidRect(0, 0, 400 * 15, 120 * 15, kGreen);
    block.m_nVertAlign = 2;
    block.DrawTextLinesEx(surface.dc(), &view);
    EXPECT_GT(block.m_charPos[0].y, topAligned + 200);
    EXPECT_EQ(block.m_charPos[6].y, block.m_charPos[0].y);
    EXPECT_GT(DarkAtChar(block, 0), 5);
    // Nothing is left at the top-aligned place.
    const CPoint old(kLeft + block.m_charPos[0].x, kTop + topAligned);
    EXPECT_EQ(fill_test::DarkPixelsIn(surface, old.x / 15, old.x / 15 + 10, old.y / 15, old.y / 15 + 10), 0);
}

TEST_F(BlockDrawing, PaperDropsTheParagraphMarkThatTheScreenShows)
{
    view.SetShowParagraphSign(TRUE);
    block.Draw(surface.dc(), &view);
    const CPoint mark = block.m_charPos[11] + block.m_rcBounds.TopLeft();
    const CRect markPixels(mark.x / 15, mark.y / 15, mark.x / 15 + 12, mark.y / 15 + 25);
    EXPECT_GT(NonGreenIn(markPixels), 5) << "screen";

    surface.dc()->FillSolidRect(0, 0, 400 * 15, 120 * 15, kGreen);
    surface.SetPrinting();
    block.Draw(surface.dc(), &view);
    EXPECT_EQ(NonGreenIn(markPixels), 0) << "paper";
    EXPECT_GT(DarkAtChar(block, 0), 5);
}

TEST_F(BlockDrawing, EditTimePaintFillsTheBlockWhiteThroughTheBitmapOrStraight)
{
    NoBitmapBlock straight(CRect(kLeft, kTop, 5700, 1500));
    Prepare(straight);
    for (COTTextBlock* b : {static_cast<COTTextBlock*>(&block), static_cast<COTTextBlock*>(&straight)}) {
        SCOPED_TRACE(b == &block ? "off-screen bitmap" : "straight");
        surface.dc()->FillSolidRect(0, 0, 400 * 15, 120 * 15, kGreen);
        b->m_pTEP = new CTextEditState;
        b->m_nRedrawMode = 2;
        b->DrawTextContent(surface.dc(), &view);
        EXPECT_EQ(b->m_pTEP->cacheDC != nullptr, b == &block);
        EXPECT_EQ(b->m_nRedrawMode, 2);
        EXPECT_EQ(surface.Pixel(1000 / 15, 1400 / 15), kWhite) << "the edited block's background";
        EXPECT_GT(DarkAtChar(*b, 0), 5);
        b->EndEditDC();
        delete b->m_pTEP;
        b->m_pTEP = nullptr;
    }
}

TEST_F(BlockDrawing, TypingRedrawsShowTheNewCharacterInsideTheEditFrame)
{
    struct Case {
        const char* what;
        LONG mode;
    };
    for (const Case& c : {Case{"appended", 0}, Case{"typed in the middle", 1}}) {
        SCOPED_TRACE(c.what);
        COTTextBlock typed(CRect(kLeft, kTop, 5700, 1500));
        Prepare(typed);
        surface.dc()->FillSolidRect(0, 0, 400 * 15, 120 * 15, kGreen);
        typed.m_pTEP = new CTextEditState;
        typed.m_nRedrawMode = 2;
        typed.DrawTextContent(surface.dc(), &view);
        int at = 0;
        if (c.mode == 0) {
            // "Hello world" + "W": the text grows at its end, before the paragraph end.
            typed.m_strText = "Hello worldW\r";
            BlockRun(typed, 0).length = 13;
            typed.m_charExtra.SetSize(13);
            at = 11;
        } else {
            // "W" waits to go in before "world".
            typed.m_pTEP->pendingChar = 'W';
            typed.m_pTEP->caretIndex = 6;
            at = 6;
        }
        typed.m_nRedrawMode = c.mode;
        typed.DrawTextContent(surface.dc(), &view);
        EXPECT_EQ(typed.m_nRedrawMode, 2);
        ASSERT_EQ(typed.m_strText.GetAt(at), 'W');
        EXPECT_GT(DarkAtChar(typed, at), 5);
        // The edit frame's border and the white inside it.
        EXPECT_EQ(surface.Pixel(kLeft / 15, 1000 / 15), RGB(0, 0, 0));
        EXPECT_EQ(surface.Pixel(1000 / 15, 1400 / 15), kWhite);
        typed.EndEditDC();
        delete typed.m_pTEP;
        typed.m_pTEP = nullptr;
    }
}

}  // namespace text_block_draw_tests

/*
 * Checks when COTTextBlock::Draw reaches DrawTextLinesEx and how the view is set by then. The
 * block's override records the view's paragraph-sign flag on each call, so the number of entries
 * tells how often Draw got that far; the view answers mode and export queries from plain fields
 * the tests set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/fills/FillTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/blocks/TextBlockFixture.h"

namespace text_block_draw_dispatch_tests {

namespace {

// A block that notes, instead of drawing its lines, whether paragraph marks were shown then.
class NotingBlock : public COTTextBlock {
public:
    using COTTextBlock::COTTextBlock;
    void DrawTextLinesEx(CDC* /*pDC*/, CObjectView* pView) override
    {
        marksShown.push_back(pView->IsShowingParagraphSign());
    }
    std::vector<BOOL> marksShown;
};

class ModeView : public CTestObjectView {
public:
    int GetViewMode() const override { return mode; }
    BOOL IsRenderingExport() const override { return exporting; }
    int mode = 0;
    BOOL exporting = FALSE;
};

}  // namespace

TEST(TextBlockDraw, PaperAndExportDrawWithoutMarksAndGiveThemBack)
{
    struct Case {
        const char* what;
        BOOL printing, exporting, marksWhileDrawn;
    };
    for (const Case& c : {Case{"screen", FALSE, FALSE, TRUE}, Case{"paper", TRUE, FALSE, FALSE},
                          Case{"export", FALSE, TRUE, FALSE}}) {
        SCOPED_TRACE(c.what);
        NotingBlock block(CRect(0, 0, 100, 100));
        ModeView view;
        // Marks start on in each case, so a recorded FALSE comes from Draw, and TRUE afterwards
        // shows the flag was put back.
        view.SetShowParagraphSign(TRUE);
        view.exporting = c.exporting;
        CDC dc;
        dc.m_bPrinting = c.printing;
        block.Draw(&dc, &view);
        // Stops the test before marksShown[0] could index an empty vector.
        ASSERT_EQ(block.marksShown.size(), 1u);
        EXPECT_EQ(block.marksShown[0], c.marksWhileDrawn);
        EXPECT_TRUE(view.IsShowingParagraphSign());
    }
}

TEST(TextBlockDraw, EmptyTextDrawsNothingAndWireframeDrawsTheRectangle)
{
    NotingBlock block(CRect(10, 10, 60, 40));
    ModeView view;
    block.m_strText.Empty();
    fill_test::Surface surface(80, 60, RGB(255, 255, 255));
    block.Draw(surface.dc(), &view);
    EXPECT_TRUE(block.marksShown.empty());

    view.mode = 1;
    // A lone paragraph end makes the text non-empty, so here the mode, not the empty text, keeps
    // the lines from being drawn.
    block.m_strText = "\r";
    block.Draw(surface.dc(), &view);
    EXPECT_TRUE(block.marksShown.empty());
    // With the block at 10..60 by 10..40, (10, 25) lies on the left edge, (30, 10) on the top edge
    // and (30, 25) inside, still the surface's white.
    EXPECT_EQ(surface.Pixel(10, 25), RGB(0, 0, 0));
    EXPECT_EQ(surface.Pixel(30, 10), RGB(0, 0, 0));
    EXPECT_EQ(surface.Pixel(30, 25), RGB(255, 255, 255));
}

}  // namespace text_block_draw_dispatch_tests

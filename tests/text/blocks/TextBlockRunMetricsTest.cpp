/*
 * Checks the vertical metrics a text block works out for its runs, first from hand-set font
 * numbers and then with real fonts selected in a DC. The first two tests need no DC, because
 * MeasuredRun ties a character format to a layout context with its metrics already filled in. The
 * font test passes one context through three selection calls, so each step starts from the font,
 * run and colour that the step before left, and their order matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/TelvaObj.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/Font.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "tests/text/compose/MeasuringView.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextEditState.h"

namespace text_block_run_metrics_tests {

using namespace text_block_fixture;

namespace {

constexpr DWORD kSub = CharFormat::kSubscript;
constexpr DWORD kSuper = CharFormat::kSuperscript;

// A run in a font 300 high: ascent 240, descent 60, external leading 20.
struct MeasuredRun {
    MeasuredRun(DWORD effects, LONG shift)
    {
        format.effects = effects;
        format.baselineShift = shift;
        format.leading = 400;
        // The context points into this same object, so each case builds its own MeasuredRun and
        // passes the address of its run.
        run.run = &format;
        run.metrics.tmHeight = 300;
        run.metrics.tmAscent = 240;
        run.metrics.tmDescent = 60;
        run.metrics.tmExternalLeading = 20;
    }
    CharFormat format;
    // Declared after format, so it is destroyed first and its pointer to format stays valid for
    // its whole life.
    CTextLayoutContext run;
};

}  // namespace

TEST(TextBlockRunMetrics, ScriptPositionsGiveTheirAscentDescentAndBaselines)
{
    struct Case {
        const char* what;
        DWORD effects;
        LONG shift;
        // textTop is compared with what GetRunBaselineY returns, which is the top of the text and
        // not its baseline: 1000 - 240 = 760 for the plain run. A shift moves the top and the
        // script baseline the opposite way, since y grows downwards.
        LONG ascent, descent, textTop, scriptBaseline;
    };
    // Lines at baseline 1000; scripts are made at half size.
    const Case cases[] = {
        {"plain", 0, 0, 260, 60, 760, 1000},
        {"plain raised", 0, 100, 360, 0, 660, 900},
        {"plain lowered", 0, -30, 230, 90, 790, 1030},
        {"subscript", kSub, 0, 150, 150, 850, 1075},
        {"subscript raised", kSub, 40, 190, 110, 810, 1035},
        {"subscript raised above its depth", kSub, 200, 350, 0, 650, 875},
        {"superscript", kSuper, 0, 500, 0, 500, 750},
        {"superscript lowered past two thirds", kSuper, -250, 250, 50, 750, 1000},
        {"both flags count as subscript", kSub | kSuper, 0, 150, 150, 850, 1075},
    };
    // Ascent and descent take up the shift and stop at zero. Plain raised by 100 gives 240 + 20 +
    // 100 = 360 above and 60 - 100, held at 0, below. A superscript's foot stands 200 over the
    // baseline, so lowering it by 250 leaves 50 below.
    COTTextBlock block;
    CComposedLine line;
    line.lineY = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeasuredRun m(c.effects, c.shift);
        EXPECT_EQ(block.GetRunAscent(&m.run), c.ascent);
        EXPECT_EQ(block.GetRunDescent(&m.run), c.descent);
        EXPECT_EQ(block.GetRunBaselineY(&m.run, &line), c.textTop);
        EXPECT_EQ(block.GetScriptBaseline(&m.run, 1000), c.scriptBaseline);
    }
}

TEST(TextBlockRunMetrics, WorkingLeadingIsThreeQuartersOnTheFirstLine)
{
    struct Case {
        DWORD effects;
        LONG line;
        LONG leading, ascent, descent;
    };
    // Plain runs keep the font's ascent and descent, without external leading or shift.
    for (const Case& c : {Case{0, 0, 300, 240, 60}, Case{0, 1, 400, 240, 60}, Case{kSub, 3, 400, 190, 110},
                          Case{kSuper, 0, 300, 540, 0}}) {
        SCOPED_TRACE(testing::Message() << c.effects << " line " << c.line);
        MeasuredRun m(c.effects, 40);
        m.run.lineIndex = c.line;
        COTTextBlock().AdjustScriptMetrics(&m.run);
        EXPECT_EQ(m.run.lineLeading, c.leading);
        EXPECT_EQ(m.run.maxAscent, c.ascent);
        EXPECT_EQ(m.run.maxDescent, c.descent);
    }
    // 0.5 radians is about 28.65 degrees, or 286.5 tenths, which comes out as 286; the sign is
    // kept.
    EXPECT_EQ(COTTextBlock::RadiansToTenths(0.5), 286);
    EXPECT_EQ(COTTextBlock::RadiansToTenths(-0.5), -286);
    EXPECT_EQ(COTTextBlock::RadiansToTenths(0.0), 0);
}

TEST(TextBlockRunFonts, RunFontIsSelectedMeasuredAndReplaced)
{
    COTTextBlock block(CRect(0, 0, 3000, 2000));
    FillBlock(block, "ab\rcd\r", {3, 3}, {2});
    BlockRun(block, 0).spacing = 20;
    BlockRun(block, 1).size = 480;
    // White is needed for the last step, where the edited block shows another colour in its place.
    BlockRun(block, 1).colour = RGB(255, 255, 255);
    std::unique_ptr<CDC> pDC(CMeasuringView::MakeMeasuringDC());
    CTextLayoutContext* pRun = new CTextLayoutContext;
    pRun->run = &BlockRun(block, 0);
    // A colour that neither run uses, so a selection that touched the DC's colour would show.
    pDC->SetTextColor(RGB(1, 2, 3));
    block.SelectRunFont(pDC.get(), pRun);
    ASSERT_NE(pRun->font, nullptr);
    EXPECT_NE(pRun->previousFont, nullptr);
    const LONG smallHeight = pRun->metrics.tmHeight;
    EXPECT_GT(smallHeight, 0);
    EXPECT_GT(pRun->spaceWidth, 0);
    EXPECT_EQ(pDC->GetTextCharacterExtra(), 20);
    // The plain selection leaves the colour alone.
    EXPECT_EQ(pDC->GetTextColor(), RGB(1, 2, 3));

    // Entry 0 of a line in the run already selected keeps its font; another entry selects its
    // run's font, in its colour.
    CComposedLine line;
    line.runSegmentRuns.Add(0);
    line.runSegmentRuns.Add(1);
    CFont* pFirst = pRun->font;
    block.SelectLineRunFont(pDC.get(), pRun, &line, 0, 0.0);
    EXPECT_EQ(pRun->font, pFirst);
    block.SelectLineRunFont(pDC.get(), pRun, &line, 1, 0.0);
    EXPECT_NE(pRun->font, pFirst);
    EXPECT_EQ(pRun->run, &BlockRun(block, 1));
    EXPECT_EQ(pRun->runIndex, 1);
    EXPECT_GT(pRun->metrics.tmHeight, smallHeight);
    EXPECT_EQ(pDC->GetTextColor(), RGB(255, 255, 255));
    EXPECT_EQ(pRun->kerningPairCount, 0);

    // White shows grey while the block is edited.
    block.m_pTEP = new CTextEditState;
    block.SelectRotatedRunFont(pDC.get(), pRun, 0.3);
    EXPECT_EQ(pDC->GetTextColor(), RGB(192, 192, 192));

    // GDI does not free a font that is still selected in a DC, so the earlier font goes back
    // before this one is deleted.
    pDC->SelectObject(pRun->previousFont);
    delete pRun->font;
    CTelvaObj::DeleteTextContext(pRun);
}

}  // namespace text_block_run_metrics_tests

// The rotatable text block on the screen: its text laid out upright and drawn turned with the
// block, the bounds it leaves, the frame of a stand-alone block and the wireframe of a drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/fills/DarkPixels.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/variants/TurnedTextDrawSupport.h"
#include "text/variants/RoTextBlock.h"

namespace ro_text_block_draw_tests {

namespace {

using fill_test::IsDark;
using fill_test::Surface;

constexpr double kQuarterTurn = 1.5707963267948966;

using turned_text_draw_support::Ink;
using turned_text_draw_support::InkOf;

// One line of 12-point Arial in an embedded block (no frame), turned about its centre.
std::unique_ptr<CRoTextBlock> MakeBlock(double angle, const char* text = "Turning words\r")
{
    auto block = std::make_unique<CRoTextBlock>(CRect(3000, 3000, 7500, 3600));
    DeleteRecordArray<CharFormat>(block->m_charRuns);
    DeleteRecordArray<ParaFormat>(block->m_paraFormats);
    block->m_strText = text;
    auto* pRun = new CharFormat;
    pRun->length = block->m_strText.GetLength();
    pRun->size = 240;
    pRun->leading = 288;
    std::snprintf(pRun->faceName, sizeof pRun->faceName, "Arial");
    block->m_charRuns.Add(pRun);
    auto* pPara = new ParaFormat;
    pPara->paragraphCount = 1;
    pPara->alignment = 1;
    pPara->lineSpacing = 100;
    block->m_paraFormats.Add(pPara);
    block->m_bEmbedded = 1;
    const CPoint c = block->m_rcBounds.CenterPoint();
    block->Rotate(std::cos(angle), std::sin(angle), c.x, c.y);
    return block;
}

class RoTextBlockDraw : public turned_text_draw_support::TurnedTextDrawFixture {
protected:
    Ink Draw(CRoTextBlock& block)
    {
        DrawOnWhite(block);
        return InkOf(surface, kPixels, kPixels);
    }
};

}  // namespace

// A turn of a thousandth of a radian is past the threshold: the turned pass draws it, nearly flat.
constexpr double kNearlyFlat = 0.001;

TEST_F(RoTextBlockDraw, AQuarterTurnedLineStandsUpright)
{
    auto flat = MakeBlock(kNearlyFlat);
    const Ink line = Draw(*flat);
    ASSERT_GT(line.count, 50);
    EXPECT_GT(line.Width(), 3 * line.Height());

    auto standing = MakeBlock(kQuarterTurn);
    const CRect bounds = standing->m_rcBounds;
    const Ink turned = Draw(*standing);
    ASSERT_GT(turned.count, 50);
    EXPECT_GT(turned.Height(), 3 * turned.Width());
    // The same words, so about as much ink and as long a line.
    EXPECT_NEAR(turned.Height(), line.Width(), line.Width() / 10);
    EXPECT_NEAR(turned.count, line.count, line.count / 4);
    // Turned anticlockwise about the centre, corner 0 is bottom-left and the line runs up from it.
    EXPECT_LT(std::abs(turned.bottom * 15 - standing->m_corners[0].y), 300);
    // The pass lays the text out in an upright frame and gives the bounds back.
    EXPECT_EQ(standing->m_rcBounds, bounds);
}

TEST_F(RoTextBlockDraw, ATurnedLineLeansWithItsBlock)
{
    const Ink line = Draw(*MakeBlock(kNearlyFlat));
    auto leaning = MakeBlock(0.5);
    const Ink turned = Draw(*leaning);
    ASSERT_GT(turned.count, 50);
    // A line of width w turned by half a radian rises by about w sin 0.5.
    EXPECT_NEAR(turned.Height(), line.Width() * std::sin(0.5), line.Width() * 0.15);
    EXPECT_NEAR(turned.Width(), line.Width() * std::cos(0.5), line.Width() * 0.15);
}

TEST_F(RoTextBlockDraw, AStandAloneBlockDrawsItsTurnedFrameAndADragOnlyItsOutline)
{
    auto block = MakeBlock(0.5, "");
    block->m_bEmbedded = 0;
    const Ink frame = Draw(*block);
    EXPECT_GT(frame.count, 0);
    // The frame's corners, not its upright bounds: the bounds' top-left corner stays white.
    EXPECT_FALSE(IsDark(surface.Pixel(block->m_rcBounds.left / 15 + 2, block->m_rcBounds.top / 15 + 2)));

    auto embedded = MakeBlock(0.5, "");
    EXPECT_EQ(Draw(*embedded).count, 0);

    view.SetTrackMode(1);
    auto dragged = MakeBlock(0.5);
    const Ink outline = Draw(*dragged);
    view.SetTrackMode(0);
    EXPECT_GT(outline.count, 0);
    EXPECT_LT(outline.count, 4 * (outline.Width() + outline.Height()));
}

// Paper shows no paragraph marks: the view's flag is off while the block prints and back after.
TEST_F(RoTextBlockDraw, PrintingHidesParagraphMarksOnlyForTheBlock)
{
    struct MarkWatch : CRoTextBlock {
        void DrawTextLinesEx(CDC* /*pDC*/, CObjectView* pView) override { shownWhileDrawn = pView->IsShowingParagraphSign(); }
        BOOL shownWhileDrawn = -1;
    };
    for (BOOL printing : {FALSE, TRUE}) {
        MarkWatch block;
        block.m_strText = "\r";
        block.m_bEmbedded = 1;
        view.SetShowParagraphSign(TRUE);
        surface.dc()->m_bPrinting = printing;
        block.Draw(surface.dc(), &view);
        EXPECT_EQ(block.shownWhileDrawn, !printing);
        EXPECT_TRUE(view.IsShowingParagraphSign());
    }
    surface.dc()->m_bPrinting = FALSE;
    view.SetShowParagraphSign(FALSE);
}

// A bulleted paragraph shows its bullet turned with the text; a line of nothing but a tab and
// the paragraph end shows none.
TEST_F(RoTextBlockDraw, BulletsTurnWithTheirTextAndSkipEmptyLines)
{
    auto makeList = [](const char* text, WORD kind) {
        auto block = MakeBlock(0.5, text);
        ParaFormat& para = *static_cast<ParaFormat*>(block->m_paraFormats[0]);
        para.listKind = kind;
        para.bullet.symbol = 'o';
        para.bullet.size = -360;
        std::snprintf(para.bullet.faceName, sizeof para.bullet.faceName, "Arial");
        return block;
    };
    auto plain = makeList("Item\r", 0);
    const Ink text = Draw(*plain);
    auto bulleted = makeList("Item\r", 1);
    const Ink withBullet = Draw(*bulleted);
    EXPECT_GT(withBullet.count, text.count + 20);

    auto empty = makeList("\t\r", 1);
    EXPECT_EQ(Draw(*empty).count, 0);
}

}  // namespace ro_text_block_draw_tests

// Setting a layout context up at a line of a composed frame (where the typing and drawing
// passes start), the export's view of a frame's turn, and a turned frame laid out upright.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "export/ExportContext.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/text/compose/MeasuringView.h"
#include "text/frame/ComposedLine.h"
#include "tests/text/compose/SerifStoryText.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace frame_composition_context_tests {

namespace {

// Twelve paragraphs of eight words in 12-point Liberation Serif, in two paragraph records of six
// paragraphs each: the first with 100 twips after its paragraphs, the second with 200.
void FillTwoRecords(CStory& story)
{
    std::string text;
    for (int p = 0; p < 12; ++p) {
        for (int w = 0; w < 8; ++w)
            text += w == 0 ? "Paragraph" : " words";
        text += '\r';
    }
    SetSerifText(story, text);
    for (LONG after : {100, 200})
        AddLeftParagraphs(story, 6, after);
}

class ComposedChain : public ::testing::Test {
protected:
    ComposedChain()
    {
        FillTwoRecords(story);
        for (int i = 0; i < 2; ++i) {
            // Narrow enough for every paragraph to take two lines.
            frames[i] = std::make_unique<CTextFrame>(CRect(0, i * 4000, 2400, i * 4000 + 3000));
            frames[i]->storyId = 1;
            frames[i]->story = &story;
            story.AddFrame(new StoryFrameEntry{nullptr, frames[i].get()});
        }
        story.RecomposeAll(&view);
    }
    ~ComposedChain() override
    {
        for (auto& frame : frames)
            frame->story = nullptr;
    }

    CMeasuringView view;
    CStory story;
    std::unique_ptr<CTextFrame> frames[2];
};

}  // namespace

TEST_F(ComposedChain, AContextAtALineStandsOnItsFirstCharacterWithItsParagraph)
{
    CTextFrame& second = *frames[1];
    ASSERT_GT(second.layout.GetLineCount(), 4);
    std::unique_ptr<CDC> pDC(CMeasuringView::MakeMeasuringDC());
    for (int line = 0; line < 5; ++line) {
        SCOPED_TRACE(line);
        auto* pContext = new CTextLayoutContext;
        CComposedLine composed;
        second.InitDrawContext(pDC.get(), &view, pContext, &composed, line);
        const int pos = second.GetLineStart(line);
        EXPECT_EQ(pContext->frameIndex, 1);
        EXPECT_EQ(pContext->lineIndex, line);
        EXPECT_EQ(pContext->charPos, pos);
        EXPECT_EQ(pContext->cursor, pContext->textStart + pos);
        EXPECT_EQ(pContext->textStart[story.GetTextLength()], '\0');
        EXPECT_EQ(pContext->isParagraphStart, second.IsParagraphStartLine(line));
        // Paragraph p (0-based) of the story is in record p / 6, at place p % 6.
        const int paragraph = second.CountParagraphEnds(pos);
        EXPECT_EQ(pContext->paragraphIndex, paragraph / 6);
        EXPECT_EQ(pContext->paragraphCounter, paragraph % 6);
        EXPECT_EQ(pContext->paragraph, story.paragraphs[paragraph / 6]);
        // The first paragraph of the second record keeps the first record's space after.
        const LONG after = paragraph <= 6 ? 100 : 200;
        EXPECT_EQ(pContext->paraSpaceAfter, after);
        EXPECT_EQ(pContext->firstCharPending, 1);
        second.EndComposition(pDC.get(), pContext);
        // The buffer is given back: the text is as long as before and can change again.
        EXPECT_EQ(story.GetTextLength(), static_cast<int>(story.text.str().size()));
    }
}

TEST_F(ComposedChain, TheChainsFirstLineStartsAtTheStorysBeginning)
{
    std::unique_ptr<CDC> pDC(CMeasuringView::MakeMeasuringDC());
    auto* pContext = new CTextLayoutContext;
    CComposedLine composed;
    frames[0]->InitDrawContext(pDC.get(), &view, pContext, &composed, 0);
    EXPECT_EQ(pContext->charPos, 0);
    EXPECT_EQ(pContext->runIndex, 0);
    EXPECT_EQ(pContext->paragraphIndex, 0);
    EXPECT_TRUE(pContext->isParagraphStart);
    EXPECT_TRUE(pContext->isBandParagraphStart);
    EXPECT_EQ(pContext->paraSpaceAfter, 100);
    frames[0]->EndComposition(pDC.get(), pContext);
}

namespace {

// A view that renders for an export, with an export context attached to it.
class ExportingView : public CMeasuringView {
public:
    BOOL IsRenderingExport() const override { return TRUE; }
};

}  // namespace

TEST(ComposeExportLines, AnIllustratorExportLearnsTheFramesPivotAndTurn)
{
    CStory story;
    FillTwoRecords(story);
    CTextFrame frame(CRect(0, 0, 2400, 3000));
    frame.storyId = 1;
    frame.story = &story;
    story.AddFrame(new StoryFrameEntry{nullptr, &frame});
    // Turned by 30 degrees about its centre.
    const double turn = std::acos(-1.0) / 6;
    CPoint centre(1200, 1500);
    for (CPoint& corner : frame.corners)
        corner = CTelvaObj::RotatePoint(corner.x, corner.y, turn, centre.x, centre.y);

    ExportingView view;
    CExportContext context;
    CExportContext::AttachScope attach(context, &view);
    struct Case {
        int kind;
        BOOL asCurves;
        BOOL told;
    };
    for (const Case& c : {Case{CExportContext::kIllustrator, FALSE, TRUE}, Case{CExportContext::kEps, FALSE, TRUE},
                          Case{CExportContext::kPdf, FALSE, FALSE}, Case{CExportContext::kIllustrator, TRUE, FALSE}}) {
        SCOPED_TRACE(c.kind);
        context.m_nOutputKind = c.kind;
        context.m_bTextAsCurves = c.asCurves;
        context.m_ptTextPivot = CPoint(-1, -1);
        context.m_dTextAngle = -1.0;
        const CPoint range = frame.ComposeExportLines(&view);
        EXPECT_EQ(range, CPoint(0, frame.layout.GetLineCount() - 1));
        EXPECT_EQ(context.m_ptTextPivot, c.told ? frame.corners[0] : CPoint(-1, -1));
        EXPECT_NEAR(context.m_dTextAngle, c.told ? frame.GetTopEdgeAngle() : -1.0, 1e-9);
    }
    // A frame that shows no text writes no lines.
    frame.firstChar = frame.lastChar = story.GetTextLength();
    EXPECT_EQ(frame.ComposeExportLines(&view), CPoint(0, 0));
    frame.story = nullptr;
}

TEST(TurnedFrame, IsLaidOutInItsUprightRectangle)
{
    CStory story;
    FillTwoRecords(story);
    // The turned frame's corners: a 2400 x 3000 frame's turned by a quarter of a right angle
    // about its centre; its bounds become their bounding box, wider and taller than it.
    CTextFrame turned(CRect(0, 0, 2400, 3000));
    const double turn = std::acos(-1.0) / 8;
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (CPoint& corner : turned.corners) {
        corner = CTelvaObj::RotatePoint(corner.x, corner.y, turn, 1200, 1500);
        box.left = std::min(box.left, corner.x);
        box.top = std::min(box.top, corner.y);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::max(box.bottom, corner.y);
    }
    turned.m_rcBounds = box;
    CTextFrame upright(turned.GetUnrotatedRect());
    for (CTextFrame* pFrame : {&upright, &turned}) {
        pFrame->storyId = 1;
        pFrame->story = &story;
    }

    CMeasuringView view;
    story.AddFrame(new StoryFrameEntry{nullptr, &upright});
    upright.ComposeFrameLines(&view);
    story.DeleteFrameEntries();
    story.AddFrame(new StoryFrameEntry{nullptr, &turned});
    turned.ComposeFrameLines(&view);

    // The same lines as the upright frame of its size, and its bounds as they were.
    ASSERT_EQ(turned.layout.GetLineCount(), upright.layout.GetLineCount());
    for (int i = 0; i < upright.layout.GetLineCount(); ++i)
        EXPECT_EQ(turned.layout.lineCharCount[i], upright.layout.lineCharCount[i]) << i;
    EXPECT_EQ(turned.lastChar, upright.lastChar);
    EXPECT_EQ(turned.m_rcBounds, box);
    upright.story = nullptr;
    turned.story = nullptr;
}

}  // namespace frame_composition_context_tests

// Composed lines drawn from layout arrays and character positions filled by hand: every character
// goes where its stored position puts it, whatever its font would measure, with the line's
// underline, the marks of spaces and paragraph ends when they are shown, and turned lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "model/TelvaDoc.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/Font.h"
#include "tests/fills/DarkPixels.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace text_frame_line_draw_tests {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// 0 H  1 i  2 ' '  3 y  4 o  5 u  6 CR
constexpr const char* kText = "Hi you\r";
// Stored x of each character from the frame's left edge, spread wider than Arial measures them.
constexpr LONG kCharX[] = {72, 372, 672, 972, 1572, 2172, 2772};
constexpr int kFrameLeft = 150;
constexpr int kFrameTop = 150;
constexpr int kBaseline = 522;

// Every TextOut a line makes, as the GDI layer is given it.
class CRecordingDC : public CDC {
public:
    struct Call {
        int x;
        int y;
        std::string text;
    };
    BOOL TextOut(int x, int y, LPCSTR text, int count) override
    {
        calls.push_back(Call{x, y, std::string(text, static_cast<size_t>(count))});
        return CDC::TextOut(x, y, text, count);
    }
    std::string Texts() const
    {
        std::string all;
        for (const Call& c : calls)
            all += c.text + "|";
        return all;
    }
    std::vector<Call> calls;
};

// 15 twips to the pixel, on white.
class LineDrawing : public ::testing::Test {
protected:
    LineDrawing() : surface(420, 90, kWhite), frame(CRect(kFrameLeft, kFrameTop, 5850, 1050))
    {
        CDC* dc = surface.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(96, 96);

        story.Clear();
        story.text = kText;
        auto* pRun = new CharFormat;
        pRun->length = 7;
        pRun->size = -360;
        pRun->leading = 432;
        pRun->effects = CharFormat::kUnderline;
        std::strcpy(pRun->faceName, "Arial");
        story.runs.Add(pRun);
        auto* pPara = new ParaFormat;
        pPara->paragraphCount = 1;
        pPara->alignment = 1;
        story.paragraphs.Add(pPara);
        story.charPositions.SetSize(7);
        story.charKerning.SetSize(7);
        for (int i = 0; i < 7; ++i) {
            story.charPositions[i] = CPoint(kCharX[i], 0);
            story.charKerning[i] = 0;
        }
        story.AddFrame(new StoryFrameEntry{nullptr, &frame});
        frame.storyId = 1;
        frame.story = &story;
        frame.firstChar = 0;
        frame.lastChar = 6;
        frame.layout.SetLineCount(1);
        frame.layout.lineCharCount[0] = 7;
        frame.layout.lineX[0] = kFrameLeft + kCharX[0];
        frame.layout.lineBottom[0] = kBaseline;
        frame.layout.lineAscent[0] = 330;
        frame.layout.lineDescent[0] = 75;
        frame.layout.lineHeight[0] = 432;

        line.lineStart = story.text;
        line.lineY = kBaseline;
        line.firstRunStart = 0;
        line.runSegmentRuns.Add(0);
        line.runSegmentChars.Add(7);
        line.runSegmentTokens.Add(4);
        const LONG classes[] = {CComposedLine::kWordToken, CComposedLine::kSpaceToken, CComposedLine::kWordToken,
                                CComposedLine::kParagraphEndToken};
        const LONG lengths[] = {2, 1, 3, 1};
        for (int t = 0; t < 4; ++t) {
            line.tokenClasses.Add(static_cast<UINT>(classes[t]));
            line.tokenLengths.Add(static_cast<UINT>(lengths[t]));
        }

        context = new CTextLayoutContext;
        context->lineIndex = 0;
        context->paragraph = pPara;
        context->run = pRun;
        context->runIndex = 0;
        context->selectedRun = -1;
        context->textLength = story.GetTextLength();
    }
    ~LineDrawing() override
    {
        // The run fonts the line selected go, and the DC's own font comes back.
        if (context->font != nullptr) {
            surface.dc()->SelectObject(context->previousFont);
            delete context->font;
            context->font = nullptr;
        }
        CTelvaObj::DeleteTextContext(context);
        story.DeleteFrameEntries();
        frame.story = nullptr;
    }

    // Dark pixels in the columns [x0, x1) and rows [y0, y1).
    int DarkIn(int x0, int x1, int y0, int y1) const { return fill_test::DarkPixelsIn(surface, x0, x1, y0, y1); }
    // The pixel column of a character's stored position.
    static int Column(int index) { return (kFrameLeft + kCharX[index]) / 15; }

    fill_test::Surface surface;
    CStory story;
    CTextFrame frame;
    CComposedLine line;
    CTextLayoutContext* context = nullptr;
    CTestObjectView view;
};

}  // namespace

TEST_F(LineDrawing, CharactersStandAtTheirStoredPositionsOverTheirUnderline)
{
    frame.DrawComposedLine(&view, surface.dc(), context, &line, 0);
    // Rows above the baseline (pixel 34) hold the letters; the underline lies below it.
    const int textBottom = kBaseline / 15;
    struct Letter {
        int index;
        const char* what;
    };
    for (const Letter& l : {Letter{0, "H"}, Letter{1, "i"}, Letter{3, "y"}, Letter{4, "o"}, Letter{5, "u"}})
        EXPECT_GT(DarkIn(Column(l.index), Column(l.index) + 14, 5, textBottom), 10) << l.what;
    // Between the stored places nothing is drawn, though Arial would have put letters there.
    EXPECT_EQ(DarkIn(Column(3) + 14, Column(4) - 1, 5, textBottom), 0);
    EXPECT_EQ(DarkIn(Column(4) + 14, Column(5) - 1, 5, textBottom), 0);
    // Neither the space nor the paragraph end shows a mark.
    EXPECT_EQ(DarkIn(Column(2) + 2, Column(3) - 2, 5, textBottom), 0);
    EXPECT_EQ(DarkIn(Column(6), Column(6) + 20, 5, textBottom), 0);
    // The underline runs from the line's x to the stored x of its last character, one pixel
    // thick (a descent of 75 gives the 10..40 twip pen 15 twips).
    const int underlineRow = (kBaseline + 75 / 2) / 15;
    EXPECT_EQ(DarkIn(Column(0) + 1, Column(6) - 1, underlineRow, underlineRow + 1), Column(6) - Column(0) - 2);
    EXPECT_EQ(DarkIn(Column(6) + 2, 420, underlineRow - 1, underlineRow + 2), 0);
}

TEST_F(LineDrawing, ShownMarksOfSpacesAndParagraphEnds)
{
    view.SetShowParagraphSign(TRUE);
    frame.DrawComposedLine(&view, surface.dc(), context, &line, 0);
    const int textBottom = kBaseline / 15;
    EXPECT_GT(DarkIn(Column(2), Column(3) - 2, 5, textBottom), 0) << "space dot";
    EXPECT_GT(DarkIn(Column(6), Column(6) + 20, 5, textBottom), 10) << "pilcrow";
}

TEST_F(LineDrawing, LineWithoutRunSegmentsDrawsNothing)
{
    line.runSegmentRuns.RemoveAll();
    line.runSegmentTokens.RemoveAll();
    line.runSegmentChars.RemoveAll();
    frame.DrawComposedLine(&view, surface.dc(), context, &line, 0);
    EXPECT_EQ(DarkIn(0, 420, 0, 90), 0);
}

TEST_F(LineDrawing, QuarterTurnPutsTheLineUpTheFrame)
{
    // The frame turned by a quarter turn about its centre (3000, 600): a character 100 twips right
    // of the centre is drawn 100 twips above it, so the line runs upwards through the centre's
    // column.
    const CPoint centre(3000, 600);
    frame.corners[0] = CPoint(centre.x - 450, centre.y + 2850);
    frame.corners[1] = CPoint(centre.x - 450, centre.y - 2850);
    frame.corners[2] = CPoint(centre.x + 450, centre.y - 2850);
    frame.corners[3] = CPoint(centre.x + 450, centre.y + 2850);
    CPoint frameCentre;
    frame.GetCenter(frameCentre);
    ASSERT_EQ(frameCentre, centre);
    const double quarter = std::acos(-1.0) / 2;
    const CPoint turned = CTelvaObj::RotatePoint(centre.x + 100, centre.y, quarter, centre.x, centre.y);
    EXPECT_EQ(turned, CPoint(centre.x, centre.y - 100));

    fill_test::Surface tall(420, 420, kWhite);
    CDC* dc = tall.dc();
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(1440, 1440);
    dc->SetViewportExt(96, 96);
    frame.DrawLineRotated(&view, dc, context, &line, quarter, 0);
    // 'H' stands 2778 twips left of the centre along the line: turned, 2778 twips below it.
    int dark = 0;
    for (int y = (centre.y + 2700) / 15; y < (centre.y + 2900) / 15 && y < 420; ++y)
        for (int x = centre.x / 15 - 30; x < centre.x / 15 + 30; ++x)
            dark += fill_test::IsDark(tall.Pixel(x, y)) ? 1 : 0;
    EXPECT_GT(dark, 10);
    // Nothing is left on the upright line's row to the right of the centre.
    int upright = 0;
    for (int x = centre.x / 15 + 40; x < 420; ++x)
        upright += fill_test::IsDark(tall.Pixel(x, (kBaseline - 100) / 15)) ? 1 : 0;
    EXPECT_EQ(upright, 0);
    if (context->font != nullptr) {
        dc->SelectObject(context->previousFont);
        delete context->font;
        context->font = nullptr;
    }
}

TEST_F(LineDrawing, BulletsAndItemNumbers)
{
    ParaFormat& para = *static_cast<ParaFormat*>(story.paragraphs[0]);
    para.listKind = 2;
    para.bullet.size = -360;
    std::strcpy(para.bullet.faceName, "Arial");
    std::memcpy(para.bullet.prefix, "(", 2);
    std::memcpy(para.bullet.suffix, "):-)", 4);   // four characters fill the field unterminated
    context->listNumber = 1;
    const CString number = CDrawUtils::GetNumberingText(para.bullet, 1);
    EXPECT_EQ(frame.GetBulletText(context), CString("(") + number + "):-)");
    para.listKind = 1;
    para.bullet.symbol = 'o';
    EXPECT_EQ(frame.GetBulletText(context), CString("o"));
    para.listKind = 3;
    EXPECT_TRUE(frame.GetBulletText(context).IsEmpty());

    // The bullet's baseline sits on the line's; an angle below 0.0001 draws it upright.
    para.listKind = 1;
    para.bullet.symbol = 'W';
    frame.DrawBulletRotated(surface.dc(), context, 300, kBaseline, 0.00009);
    const int bulletDark = DarkIn(300 / 15, 300 / 15 + 24, 5, kBaseline / 15 + 1);
    EXPECT_GT(bulletDark, 20);
    EXPECT_EQ(DarkIn(300 / 15, 300 / 15 + 24, kBaseline / 15 + 2, 90), 0);

    // A line of nothing but spaces, tabs and its paragraph end gets no bullet.
    fill_test::Surface blank(420, 90, kWhite);
    CDC* dc = blank.dc();
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(1440, 1440);
    dc->SetViewportExt(96, 96);
    story.text = "  \t   \r";
    frame.DrawBullet(dc, context, 300, kBaseline);
    frame.DrawBulletRotated(dc, context, 300, kBaseline, 0.5);
    EXPECT_TRUE(blank.Differing(CRect(0, 0, 420, 90), kWhite).empty());
}

TEST_F(LineDrawing, DecorationPensFollowTheLinesDescent)
{
    struct Case {
        UINT descent;
        int underline;
        int strikeout;
    };
    // A fifth of the descent, at least 10 twips, at most 40 for underlines and 60 for strike-out.
    const Case cases[] = {{30, 10, 10}, {100, 20, 20}, {250, 40, 50}, {500, 40, 60}};
    for (const Case& c : cases) {
        frame.layout.lineDescent[0] = c.descent;
        for (int strike = 0; strike < 2; ++strike) {
            // One twip to the pixel, so that a pen's width is its pixel count.
            fill_test::Surface fine(120, 120, kWhite);
            if (strike != 0)
                frame.DrawStrikeout(fine.dc(), context, 60, 10, 110, 0.0);
            else
                frame.DrawUnderline(fine.dc(), context, 60, 10, 110, 0.0);
            int thickness = 0;
            for (int y = 0; y < 120; ++y)
                thickness += fill_test::IsDark(fine.Pixel(60, y)) ? 1 : 0;
            EXPECT_EQ(thickness, strike != 0 ? c.strikeout : c.underline) << c.descent << " strike " << strike;
        }
    }
}

TEST_F(LineDrawing, PageNumberFieldsAndTabbedLinesByTheirTextOuts)
{
    // "H" and "i" become one page-number field each: a run of its own over its placeholder.
    CharFormat& first = *static_cast<CharFormat*>(story.runs[0]);
    first.length = 1;
    first.effects = CharFormat::kPageNumberField;
    auto* pRest = new CharFormat(first);
    pRest->length = 6;
    pRest->effects = 0;
    story.runs.Add(pRest);
    line.runSegmentRuns.RemoveAll();
    line.runSegmentChars.RemoveAll();
    line.runSegmentTokens.RemoveAll();
    line.runSegmentRuns.Add(0);
    line.runSegmentChars.Add(1);
    line.runSegmentTokens.Add(1);
    line.runSegmentRuns.Add(1);
    line.runSegmentChars.Add(6);
    line.runSegmentTokens.Add(4);
    line.tokenLengths[0] = 1;   // "H"
    line.tokenClasses.InsertAt(1, CComposedLine::kWordToken);
    line.tokenLengths.InsertAt(1, 1);   // "i"
    view.SetDrawPageNumber(12);
    CTelvaDoc doc;
    frame.m_pDocument = &doc;

    struct Case {
        BOOL masterMode;
        BOOL tabbed;
        BOOL turned;
        const char* texts;
    };
    // The field shows the page's number outside master pages, in untabbed upright lines; the
    // characters after it are drawn from the one after the placeholder, one TextOut each. With
    // paragraph marks shown the paragraph end is a pilcrow, except in a turned frame.
    view.SetShowParagraphSign(TRUE);
    const Case cases[] = {{FALSE, FALSE, FALSE, "12|i|y|o|u|\xB6|"},
                          {TRUE, FALSE, FALSE, "H|i|y|o|u|\xB6|"},
                          {FALSE, TRUE, FALSE, "H|i|y|o|u|\xB6|"},
                          {FALSE, FALSE, TRUE, "H|i|y|o|u|"}};
    for (const Case& c : cases) {
        doc.m_bMasterMode = c.masterMode;
        CRecordingDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(1440, 1440);
        dc.SetViewportExt(96, 96);
        context->runIndex = 0;
        context->run = &first;
        context->selectedRun = -1;
        if (c.turned)
            frame.DrawLineRotated(&view, &dc, context, &line, 0.5, 0);
        else if (c.tabbed)
            frame.DrawComposedTabbedLine(&view, &dc, context, &line, 0);
        else
            frame.DrawComposedLine(&view, &dc, context, &line, 0);
        EXPECT_EQ(dc.Texts(), c.texts) << c.masterMode << c.tabbed << c.turned;
        ASSERT_FALSE(dc.calls.empty());
        // Each at its stored x, the field too.
        if (!c.turned) {
            EXPECT_EQ(dc.calls[0].x, kFrameLeft + kCharX[0]);
            EXPECT_EQ(dc.calls.back().x, kFrameLeft + kCharX[6]);
        }
        if (context->font != nullptr) {
            dc.SelectObject(context->previousFont);
            delete context->font;
            context->font = nullptr;
        }
    }
    frame.m_pDocument = nullptr;
}

TEST_F(LineDrawing, PilcrowBeyondTheRightEdgeOnlyWhileTheTextIsEdited)
{
    class EditingView : public CTestObjectView {
    public:
        BOOL IsTextEditing() override { return editing; }
        BOOL editing = FALSE;
    };
    EditingView editing;
    editing.SetShowParagraphSign(TRUE);
    // The paragraph end's stored x (2922) lies past the frame's right edge.
    frame.m_rcBounds.right = 2900;
    for (BOOL edited : {FALSE, TRUE}) {
        editing.editing = edited;
        CRecordingDC dc;
        dc.CreateCompatibleDC(nullptr);
        context->selectedRun = -1;
        frame.DrawComposedLine(&editing, &dc, context, &line, 0);
        EXPECT_EQ(dc.Texts(), edited ? "H|i|y|o|u|\xB6|" : "H|i|y|o|u|") << edited;
        if (context->font != nullptr) {
            dc.SelectObject(context->previousFont);
            delete context->font;
            context->font = nullptr;
        }
    }
}

}  // namespace text_frame_line_draw_tests

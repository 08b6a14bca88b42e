// A frame shaped as an ellipse with a wrapped star in its middle, on a page shown by a real view:
// its text is composed inside the ellipse and around the star, moving the star through the
// view's reflow recomposes it, typing recomposes only what it must, and whatever path composed
// the lines, they equal a fresh composition of the same frame. The drawn text's ink stays within
// the ellipse and out of the star.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "curves/DrawBezier.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "platform/res/VirtualKeys.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/text/compose/FlowTestShapes.h"
#include "tests/text/compose/SerifStoryText.h"
#include "tests/text/compose/TypingTestSupport.h"
#include "text/compose/FrameCurve.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFlowData.h"
#include "text/frame/TextFlowRegion.h"
#include "text/frame/TextFrame.h"

namespace flow_composition_tests {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr int kScreenDpi = 96;
constexpr int kTwipsPerPixel = 1440 / kScreenDpi;

// The frame's rectangle and the star's centre, from the page's top-left corner.
const CRect kFrameRect(1000, 1000, 8200, 7000);
const CPoint kStarCentre(4600, 4000);
constexpr int kStarOuter = 1300;
constexpr int kStarInner = 550;

std::vector<CPoint> EllipsePoints(const CRect& r, int count)
{
    std::vector<CPoint> points;
    const double cx = (r.left + r.right) / 2.0;
    const double cy = (r.top + r.bottom) / 2.0;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * kPi * i / count;
        points.emplace_back(static_cast<int>(std::lround(cx + r.Width() / 2.0 * std::cos(a))),
                            static_cast<int>(std::lround(cy + r.Height() / 2.0 * std::sin(a))));
    }
    return points;
}

std::vector<CPoint> StarPoints(CPoint centre)
{
    return flow_test_shapes::StarPoints(centre, kStarOuter, kStarInner);
}

// Even-odd point in polygon.
bool Inside(const std::vector<CPoint>& polygon, double x, double y)
{
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const CPoint& a = polygon[i];
        const CPoint& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / static_cast<double>(b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<CPoint> Scaled(const std::vector<CPoint>& polygon, CPoint centre, double factor)
{
    std::vector<CPoint> out;
    for (const CPoint& p : polygon)
        out.emplace_back(centre.x + static_cast<int>((p.x - centre.x) * factor),
                         centre.y + static_cast<int>((p.y - centre.y) * factor));
    return out;
}

std::string Words(int count)
{
    static const char* const kWords[] = {"flow", "around", "the", "star", "inside", "an", "ellipse", "text",
                                         "frame", "wraps", "lines", "bands"};
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += kWords[i % 12];
        text += (i % 37 == 36) ? "\r" : " ";
    }
    return text + "\r";
}

// What composition leaves that drawing, caret and export read.
struct LayoutSnapshot {
    std::vector<UINT> counts;
    std::vector<int> xs;
    std::vector<int> bottoms;
    std::vector<CPoint> positions;
    LONG firstChar = 0;
    LONG lastChar = 0;
    bool operator==(const LayoutSnapshot& o) const
    {
        return counts == o.counts && xs == o.xs && bottoms == o.bottoms && positions == o.positions &&
               firstChar == o.firstChar && lastChar == o.lastChar;
    }
};

LayoutSnapshot Snapshot(const CTextFrame& frame)
{
    LayoutSnapshot s;
    for (int i = 0; i < frame.layout.GetLineCount(); ++i) {
        s.counts.push_back(frame.layout.lineCharCount[i]);
        s.xs.push_back(frame.layout.lineX[i]);
        s.bottoms.push_back(frame.layout.lineBottom[i]);
    }
    const CStory* pStory = frame.GetStory();
    for (int i = frame.firstChar; i <= frame.lastChar && i < pStory->charPositions.GetSize(); ++i)
        s.positions.push_back(pStory->charPositions[i]);
    s.firstChar = frame.firstChar;
    s.lastChar = frame.lastChar;
    return s;
}

class FlowComposition : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(800, 600);
        doc.OnNewDocument();
        origin = doc.GetCurrentPageFrame().TopLeft();
        frame = new CTextFrame(kFrameRect + origin);
        frame->m_fill.kind = FillRecord::kNone;
        frame->m_outline.style = CTextFrame::kNoOutlineStyle;
        ellipse = EllipsePoints(kFrameRect + origin, 96);
        frame->SetFrameShape(new CFrameCurve(ellipse.data(), static_cast<int>(ellipse.size())));
        doc.Add(frame);
        CString text(Words(10).c_str());
        frame->CreateStoryWithText(nullptr, text);
        SetText(Words(170));
        star = flow_test_shapes::MakeClosedCurve(StarPoints(kStarCentre + origin));
        star->m_nWrapMode = 1;
        doc.Add(star);
    }
    void TearDown() override
    {
        view.ClearSelectionList();
        view.ClearReflowList();
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }
    void SetText(const std::string& text)
    {
        CStory& story = *frame->GetStory();
        SetSerifText(story, text);
        AddLeftParagraphs(story, story.CountParagraphs());
    }
    std::vector<CPoint> StarNow() const
    {
        return StarPoints(kStarCentre + origin + starOffset);
    }
    // Direction 1 left, 2 right, 4 up, 8 down.
    void MoveStarByNudges(int steps, int nDirection)
    {
        view.ClearSelectionList();
        view.AddToSelectionList(star);
        view.StoreSelectionKind();
        view.StoreSelectionRect();
        const CRect before = star->m_rcBounds;
        for (int i = 0; i < steps; ++i)
            view.NudgeSelection(nDirection);
        starOffset += star->m_rcBounds.TopLeft() - before.TopLeft();
    }

    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CPoint origin;
    CPoint starOffset{0, 0};
    std::vector<CPoint> ellipse;
    CTextFrame* frame = nullptr;
    CDrawBezier* star = nullptr;
};

// Every line with text lies, over its height, inside the ellipse and clear of the star.
void ExpectLinesInsideAndClear(CTextFrame& frame, const std::vector<CPoint>& ellipse, const std::vector<CPoint>& star)
{
    int rowsBesideStar = 0;
    const CRect starBox = [&] {
        CRect box(star[0], star[0]);
        for (const CPoint& p : star)
            box |= CRect(p, CSize(1, 1));
        return box;
    }();
    for (int i = 0; i < frame.layout.GetLineCount(); ++i) {
        if (frame.layout.lineCharCount[i] == 0)
            continue;
        const int left = frame.layout.lineX[i];
        const int right = left + static_cast<int>(frame.layout.justifyWidth[i]);
        const int bottom = frame.layout.lineBottom[i];
        const int top = bottom - static_cast<int>(frame.layout.lineAscent[i]);
        for (int y : {top, bottom}) {
            for (int x = left; x <= right; x += 20) {
                EXPECT_TRUE(Inside(ellipse, x, y)) << "line " << i << " at " << x << "," << y;
                EXPECT_FALSE(Inside(star, x, y)) << "line " << i << " at " << x << "," << y;
            }
        }
        for (const CPoint& p : star)
            EXPECT_FALSE(p.x > left && p.x < right && p.y > top && p.y < bottom) << "line " << i;
        if (top < starBox.bottom && bottom > starBox.top && right < starBox.CenterPoint().x &&
            i + 1 < frame.layout.GetLineCount() && frame.layout.lineBottom[i + 1] == bottom &&
            frame.layout.lineCharCount[i + 1] > 0)
            ++rowsBesideStar;
    }
    // The star splits rows: text runs on both sides of it.
    EXPECT_GT(rowsBesideStar, 0);
}


// A paragraph of the story opened by a drop capital over a number of rows: its capital a run
// of its own, its record apart from the other paragraphs'. The capital's story position.
int GiveParagraphADropCap(CStory& story, int paragraph, WORD rows)
{
    int at = 0;
    for (int k = 0; k < paragraph; ++k)
        at = story.text.Find('\r', at) + 1;
    story.text.SetAt(at, 'F');
    auto* pRun = static_cast<CharFormat*>(story.runs[0]);
    const LONG length = pRun->length;
    story.runs.RemoveAll();
    const auto addRun = [&](LONG count) {
        if (count <= 0)
            return;
        auto* pPart = new CharFormat(*pRun);
        pPart->length = count;
        story.runs.Add(pPart);
    };
    addRun(at);
    addRun(1);
    addRun(length - at - 1);
    delete pRun;
    auto* pRecord = static_cast<ParaFormat*>(story.paragraphs[0]);
    const LONG paragraphs = pRecord->paragraphCount;
    story.paragraphs.RemoveAll();
    const auto addRecord = [&](LONG count, WORD capRows) {
        if (count <= 0)
            return;
        auto* pPart = new ParaFormat(*pRecord);
        pPart->paragraphCount = count;
        pPart->dropCapLines = capRows;
        story.paragraphs.Add(pPart);
    };
    addRecord(paragraph, 0);
    addRecord(1, rows);
    addRecord(paragraphs - paragraph - 1, 0);
    delete pRecord;
    return at;
}

// The drop capital's box as its line entry holds it.
CRect DropCapBox(const CTextFrame& frame, int line)
{
    const CTextLayoutArrays& layout = frame.layout;
    const LONG left = layout.lineX[line];
    const LONG top = layout.lineBottom[line];
    return CRect(left, top, left + static_cast<LONG>(layout.noAdvance[line]),
                 top + static_cast<LONG>(layout.lineEmptyHeight[line]));
}

// What the typing pass reports: the lines it composed, whether lines follow the edited
// paragraph and whether the redraw reaches the text's bottom.
struct TypedPass {
    CPoint range;
    BOOL linesFollow = FALSE;
    BOOL toEnd = FALSE;
};

// The pending character typed at a story position through the typing pass, as the keys do.
TypedPass TypeIntoFlowFrame(CTextFrame& frame, CObjectView& view, int at, char ch)
{
    typing_test_support::StartTypingAt(frame, at, ch);
    LONG eraseBottom = 0;
    TypedPass pass;
    pass.range = frame.RecomposeEditedFlowLines(&view, eraseBottom, pass.linesFollow, pass.toEnd);
    delete frame.editState;
    frame.editState = nullptr;
    return pass;
}



// The top and the baseline of each row of a flowed frame's layout.
std::vector<std::pair<LONG, LONG>> RowExtents(const CTextFrame& frame)
{
    std::vector<std::pair<LONG, LONG>> rows;
    const CTextFlowData& data = *frame.flowRegion->flowData;
    for (int line = 0; line < frame.layout.GetLineCount(); ++line) {
        if (line > 0 && data.lineBand[line] == data.lineBand[line - 1])
            continue;
        rows.emplace_back(data.bandTop[data.lineBand[line]], frame.layout.lineBottom[line]);
    }
    return rows;
}

// The frame drawn at 96 pixels an inch on a white picture of its bounds; each pixel of dark ink
// handed over with the twip point at its centre.
template <class Visit>
void ForEachInkPoint(CTextFrame& frame, CTelvaView& view, const CRect& bounds, Visit visit)
{
    const int width = bounds.Width() / kTwipsPerPixel;
    const int height = bounds.Height() / kTwipsPerPixel;
    fill_test::Surface surface(width, height, kPaper);
    CDC* dc = surface.dc();
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(1440, 1440);
    dc->SetViewportExt(kScreenDpi, kScreenDpi);
    dc->SetWindowOrg(bounds.left, bounds.top);
    frame.Draw(dc, &view);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const COLORREF c = surface.Pixel(px, py);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 384)
                visit(px, py, bounds.left + (px + 0.5) * kTwipsPerPixel, bounds.top + (py + 0.5) * kTwipsPerPixel);
        }
    }
}

}  // namespace

TEST_F(FlowComposition, TextRunsInsideTheEllipseAndAroundTheStar)
{
    frame->ComposeFrameLines(&view);
    ASSERT_NE(frame->flowRegion, nullptr);
    ASSERT_TRUE(frame->HasFlowData());
    ASSERT_GT(frame->layout.GetLineCount(), 20);
    EXPECT_EQ(frame->firstChar, 0);
    EXPECT_GT(frame->lastChar, 200);
    ExpectLinesInsideAndClear(*frame, ellipse, StarNow());
    // Line n is piece n of the region's tables, and the pieces of a row share its baseline.
    const CTextFlowData& data = *frame->flowRegion->flowData;
    ASSERT_GE(data.lineBand.GetSize(), frame->layout.GetLineCount());
    for (int i = 1; i < frame->layout.GetLineCount(); ++i) {
        if (data.lineBand[i] == data.lineBand[i - 1])
            EXPECT_EQ(frame->layout.lineBottom[i], frame->layout.lineBottom[i - 1]) << "line " << i;
        else
            EXPECT_GT(frame->layout.lineBottom[i], frame->layout.lineBottom[i - 1]) << "line " << i;
    }
}

TEST_F(FlowComposition, MovingTheStarReflowsTheFrameAsAFreshCompositionWould)
{
    frame->ComposeFrameLines(&view);
    const LayoutSnapshot before = Snapshot(*frame);
    MoveStarByNudges(12, 2);
    ASSERT_NE(starOffset, CPoint(0, 0));
    const LayoutSnapshot reflowed = Snapshot(*frame);
    EXPECT_FALSE(reflowed == before);
    ExpectLinesInsideAndClear(*frame, ellipse, StarNow());
    frame->ComposeFrameLines(&view);
    EXPECT_TRUE(Snapshot(*frame) == reflowed);
    EXPECT_EQ(view.GetReflowCount(), 0);
}

TEST_F(FlowComposition, TypingRecomposesOnlyWhatItMustAndEqualsAFreshComposition)
{
    struct Case {
        const char* what;
        int line;      // the line typed into, from the frame's middle
        char ch;
        BOOL toEnd;
    };
    const Case cases[] = {
        {"a letter that keeps its paragraph's slots", 0, 'x', FALSE},
        {"a paragraph end", 0, '\r', TRUE},
        {"a letter at a row's start", 1, 'y', FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetText(Words(170));
        frame->ComposeFrameLines(&view);
        const int lines = frame->layout.GetLineCount();
        int line = lines / 2 + c.line;
        while (line < lines && frame->layout.lineCharCount[line] < 4)
            ++line;
        ASSERT_LT(line, lines);
        const int at = frame->GetLineStart(line) + (c.line == 0 ? 2 : 0);
        const TypedPass pass = TypeIntoFlowFrame(*frame, view, at, c.ch);
        EXPECT_GT(pass.range.x, 0);
        EXPECT_LE(pass.range.x, line);
        EXPECT_TRUE(pass.linesFollow);
        EXPECT_EQ(pass.toEnd, c.toEnd);
        EXPECT_EQ(frame->GetStory()->text.GetAt(at), c.ch);
        const LayoutSnapshot typed = Snapshot(*frame);
        frame->ComposeFrameLines(&view);
        EXPECT_TRUE(Snapshot(*frame) == typed);
    }
}

TEST_F(FlowComposition, ARowHoldingATallerRunIsPlacedAgainForItsHeight)
{
    // One word in the middle at twice the size and leading.
    const std::string text = Words(170);
    SetText(text);
    CStory& story = *frame->GetStory();
    auto* pFirst = static_cast<CharFormat*>(story.runs[0]);
    const LONG bigStart = 400;
    const LONG bigLength = 6;
    auto* pBig = new CharFormat(*pFirst);
    pBig->size = pFirst->size * 2;
    pBig->leading = pFirst->leading * 2;
    pBig->length = bigLength;
    auto* pRest = new CharFormat(*pFirst);
    pRest->length = static_cast<LONG>(text.size()) - bigStart - bigLength;
    pFirst->length = bigStart;
    story.runs.Add(pBig);
    story.runs.Add(pRest);
    frame->ComposeFrameLines(&view);
    const int line = frame->GetLineOfChar(bigStart + 2);
    ASSERT_GT(line, 0);
    int previousRow = line;
    while (previousRow > 0 && frame->layout.lineBottom[previousRow] == frame->layout.lineBottom[line])
        --previousRow;
    ASSERT_LT(frame->layout.lineBottom[previousRow], frame->layout.lineBottom[line]);
    EXPECT_GE(frame->layout.lineBottom[line] - frame->layout.lineBottom[previousRow], pBig->leading);
    ExpectLinesInsideAndClear(*frame, ellipse, StarNow());

    // Typing before the tall word recomposes its rows as a fresh composition does.
    TypeIntoFlowFrame(*frame, view, frame->GetLineStart(std::max(previousRow - 1, 1)) + 1, 'q');
    const LayoutSnapshot typed = Snapshot(*frame);
    frame->ComposeFrameLines(&view);
    EXPECT_TRUE(Snapshot(*frame) == typed);
}

// Pictures of the frame at 96 pixels an inch, its top-left corner the picture's.
class FlowRedraw : public FlowComposition {
protected:
    void SetUp() override
    {
        FlowComposition::SetUp();
        // An edited frame draws white within its shape, with the thin outline the typing pass
        // draws again.
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        view.ClearSelectionList();
        view.AddToSelectionList(frame);
        bounds = frame->m_rcBounds;
        inner = Scaled(ellipse, bounds.CenterPoint(), 1.0 - 3.0 * kTwipsPerPixel / bounds.Height());
    }
    CDC* Mapped(fill_test::Surface& surface) const
    {
        CDC* dc = surface.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(kScreenDpi, kScreenDpi);
        dc->SetWindowOrg(bounds.left, bounds.top);
        return dc;
    }
    int Width() const { return bounds.Width() / kTwipsPerPixel; }
    int Height() const { return bounds.Height() / kTwipsPerPixel; }
    // What the edit passes left against the frame drawn whole now. The shape's outline is
    // stroked by the box and by the typing pass each its own way: the text within it counts.
    void ExpectFullRedrawPicture(const fill_test::Surface& edited)
    {
        fill_test::Surface full(Width(), Height(), kPaper);
        frame->DrawFrameAndText(Mapped(full), &view);
        int differing = 0;
        int ink = 0;
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x) {
                const double dx = bounds.left + (x + 0.5) * kTwipsPerPixel;
                const double dy = bounds.top + (y + 0.5) * kTwipsPerPixel;
                if (!Inside(inner, dx, dy))
                    continue;
                differing += edited.Pixel(x, y) != full.Pixel(x, y);
                ink += full.Pixel(x, y) != kPaper;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(ink, 1000);
    }

    CRect bounds;
    std::vector<CPoint> inner;
};

TEST_F(FlowRedraw, TheRedrawAfterTypingPaintsWhatAFullRedrawPaints)
{
    for (const char ch : {'x', '\r'}) {
        SCOPED_TRACE(static_cast<int>(ch));
        SetText(Words(170));
        frame->editState = new CTextEditState;
        fill_test::Surface incremental(Width(), Height(), kPaper);
        frame->DrawFrameAndText(Mapped(incremental), &view);
        const int line = frame->layout.GetLineCount() / 2;
        const int at = frame->GetLineStart(line) + 2;
        frame->editState->caretIndex = at;
        frame->SetCaretIndex(at);
        frame->RefreshTypingFormats();
        frame->editState->pendingChar = ch;
        frame->redrawMode = 1;
        frame->DrawFlowText(Mapped(incremental), &view);
        EXPECT_EQ(frame->GetStory()->text.GetAt(at), ch);
        ExpectFullRedrawPicture(incremental);
        delete frame->editState;
        frame->editState = nullptr;
    }
}

TEST_F(FlowRedraw, TheRedrawFromTheEditLinePaintsWhatAFullRedrawPaints)
{
    // Words appended at the story's end, as the keys append them: before the last paragraph
    // end, the last line counting them.
    const std::string text = Words(60);
    SetText(text);
    frame->editState = new CTextEditState;
    fill_test::Surface edited(Width(), Height(), kPaper);
    frame->DrawFrameAndText(Mapped(edited), &view);
    std::string result = text;
    const std::string appended = " flow around the star inside an ellipse text frame wraps lines bands";
    result.insert(result.size() - 1, appended);
    CStory& story = *frame->GetStory();
    story.text = result.c_str();
    static_cast<CharFormat*>(story.runs[0])->length = static_cast<LONG>(result.size());
    frame->layout.lineCharCount[frame->layout.GetLineCount() - 1] += static_cast<UINT>(appended.size());
    frame->editState->caretIndex = static_cast<LONG>(result.size()) - 1;
    frame->redrawMode = 0;
    frame->DrawTextLines(Mapped(edited), &view);
    EXPECT_EQ(frame->lastChar, story.GetTextLength() - 1);
    ExpectFullRedrawPicture(edited);
    delete frame->editState;
    frame->editState = nullptr;
}

TEST_F(FlowComposition, TheCaretAndClicksFindTheirPlaceInTheRows)
{
    frame->ComposeFrameLines(&view);
    frame->editState = new CTextEditState;
    const CStory& story = *frame->GetStory();
    const CPoint corner = frame->m_rcBounds.TopLeft();
    const CTextFlowData& data = *frame->flowRegion->flowData;
    int piecesBesideStar = 0;
    for (int line = 0; line < frame->layout.GetLineCount(); ++line) {
        const int count = static_cast<int>(frame->layout.lineCharCount[line]);
        if (count < 2)
            continue;
        // The caret line of a flowed frame is the row; its column counts from the row's start.
        const int at = frame->GetLineStart(line) + 1;
        frame->SetCaretIndex(at);
        EXPECT_EQ(frame->editState->caretLine, static_cast<LONG>(data.lineBand[line])) << "line " << line;
        EXPECT_EQ(frame->GetCaretCharIndex(), at) << "line " << line;
        int caretLine = -1;
        int column = -1;
        frame->GetCaretLineAndColumn(caretLine, column);
        EXPECT_EQ(caretLine, line);
        EXPECT_EQ(column, 1);
        // A click on the middle of the line's second character finds it.
        const CPoint left = story.charPositions[at] + corner;
        const CPoint right = story.charPositions[at + 1] + corner;
        const int y = frame->layout.lineBottom[line] - 40;
        EXPECT_EQ(frame->CharFromPoint(&view, (left.x + right.x) / 2 - 1, y), at) << "line " << line;
        EXPECT_EQ(frame->LineFromPoint(&view, (left.x + right.x) / 2 - 1, y), line);
        piecesBesideStar += line > 0 && data.lineBand[line] == data.lineBand[line - 1] ? 1 : 0;
    }
    EXPECT_GT(piecesBesideStar, 0);
    // Above the first row a click finds the frame's first character.
    EXPECT_EQ(frame->CharFromPoint(&view, frame->m_rcBounds.CenterPoint().x, frame->m_rcBounds.top + 10), 0);
    delete frame->editState;
    frame->editState = nullptr;
}

TEST_F(FlowComposition, CaretKeysStepOverRows)
{
    frame->ComposeFrameLines(&view);
    frame->editState = new CTextEditState;
    const CTextFlowData& data = *frame->flowRegion->flowData;
    // A row split by the star, both pieces holding text, below a row with text.
    int band = -1;
    for (int line = 1; line < frame->layout.GetLineCount() && band < 0; ++line) {
        if (data.lineBand[line] == data.lineBand[line - 1] && frame->layout.lineCharCount[line] > 0 &&
            frame->layout.lineCharCount[line - 1] > 0 && data.lineBand[line] > 1)
            band = static_cast<int>(data.lineBand[line]);
    }
    ASSERT_GT(band, 0);
    const int rowStart = frame->GetLineStart(frame->GetBandFirstLine(band));
    const int rowChars = frame->GetBandCharCount(band);
    frame->SetCaretIndex(rowStart);
    // End reaches across both pieces of the row.
    EXPECT_FALSE(frame->MoveCaretByKey(&view, VK_END));
    EXPECT_EQ(frame->editState->caretLine, band);
    EXPECT_EQ(frame->GetCaretCharIndex(), rowStart + rowChars - 1);
    // Right at the row's end goes to the next row with text, Left comes back.
    EXPECT_FALSE(frame->MoveCaretByKey(&view, VK_RIGHT));
    EXPECT_GT(frame->editState->caretLine, band);
    EXPECT_EQ(frame->editState->caretColumn, 0);
    EXPECT_EQ(frame->GetCaretCharIndex(), rowStart + rowChars);
    EXPECT_FALSE(frame->MoveCaretByKey(&view, VK_LEFT));
    EXPECT_EQ(frame->editState->caretLine, band);
    EXPECT_EQ(frame->GetCaretCharIndex(), rowStart + rowChars - 1);
    // Up keeps the column where the row above has it.
    frame->SetCaretIndex(rowStart + 3);
    EXPECT_FALSE(frame->MoveCaretByKey(&view, VK_UP));
    EXPECT_LT(frame->editState->caretLine, band);
    EXPECT_EQ(frame->editState->caretColumn, 3);
    EXPECT_FALSE(frame->MoveCaretByKey(&view, VK_PRIOR));
    EXPECT_EQ(frame->GetCaretCharIndex(), 0);
    // Up from the first row: no frame before this one, the caret stays.
    EXPECT_FALSE(frame->MoveCaretByKey(&view, VK_UP));
    EXPECT_EQ(frame->GetCaretCharIndex(), 0);
    delete frame->editState;
    frame->editState = nullptr;
}

TEST_F(FlowComposition, TheDrawnTextsInkLiesInsideTheEllipseAndOutsideTheStar)
{
    // All of the text fits, so the frame draws no overflow mark.
    SetText(Words(110));
    const CRect bounds = kFrameRect + origin;
    // A pixel of ink is a twip box; its centre may lie a pixel out of the outline it belongs
    // to, so the ellipse is widened and the star narrowed by a pixel's worth at their edges.
    const CPoint centre = bounds.CenterPoint();
    const std::vector<CPoint> outer = Scaled(ellipse, centre, 1.0 + 2.0 * kTwipsPerPixel / bounds.Height());
    const std::vector<CPoint> starCore = Scaled(StarNow(), kStarCentre + origin, 0.85);
    int ink = 0;
    ForEachInkPoint(*frame, view, bounds, [&](int px, int py, double x, double y) {
        ++ink;
        EXPECT_TRUE(Inside(outer, x, y)) << px << "," << py;
        EXPECT_FALSE(Inside(starCore, x, y)) << px << "," << py;
    });
    ASSERT_EQ(frame->lastChar, frame->GetStory()->GetTextLength() - 1);
    EXPECT_GT(ink, 2000);
}

TEST_F(FlowComposition, ADropCapitalTakesARowOfItsOwnInsideTheShapeWithItsLinesBesideIt)
{
    // The frame's first paragraph, and its second, whose capital follows a row of text.
    for (const int paragraph : {0, 1}) {
        SCOPED_TRACE(paragraph);
        SetText(Words(170));
        CStory& story = *frame->GetStory();
        const int at = GiveParagraphADropCap(story, paragraph, 3);
        frame->ComposeFrameLines(&view);
        ASSERT_TRUE(frame->HasFlowData());
        const CTextFlowData& data = *frame->flowRegion->flowData;
        const CTextLayoutArrays& layout = frame->layout;
        ASSERT_GT(layout.GetLineCount(), 10);
        // The capital alone is a line, the one piece of its row, inside the ellipse at its left
        // edge.
        const int c = frame->GetLineOfChar(at);
        EXPECT_EQ(frame->GetLineStart(c), at);
        EXPECT_EQ(layout.lineCharCount[c], 1u);
        ASSERT_GT(layout.noAdvance[c], 0u);
        const CRect cap = DropCapBox(*frame, c);
        EXPECT_GT(cap.Height(), 3 * 240);
        EXPECT_EQ(data.bandPieces[data.lineBand[c]], 1);
        EXPECT_EQ(data.lineLeft[c], cap.left);
        if (c > 0) {
            EXPECT_EQ(cap.top, layout.lineBottom[c - 1]);
        }
        for (const CPoint& corner : {cap.TopLeft(), CPoint(cap.right, cap.top), CPoint(cap.left, cap.bottom),
                                     cap.BottomRight()})
            EXPECT_TRUE(Inside(ellipse, corner.x, corner.y)) << corner.x << "," << corner.y;
        // The next three rows run beside it from its top, the fourth goes back to the outline's
        // edge.
        EXPECT_EQ(data.bandTop[data.lineBand[c + 1]], cap.top);
        int besideRows = 0;
        int nextRowLine = -1;
        for (int line = c + 1; line < layout.GetLineCount() && nextRowLine < 0; ++line) {
            const UINT row = data.lineBand[line] - data.lineBand[c];
            if (row > 3) {
                nextRowLine = line;
            } else if (layout.lineCharCount[line] > 0) {
                EXPECT_GE(layout.lineX[line], cap.right) << "line " << line;
            }
            besideRows += line > c + 1 && data.lineBand[line] != data.lineBand[line - 1] ? 1 : 0;
        }
        EXPECT_EQ(besideRows, 3);
        ASSERT_GT(nextRowLine, 0);
        EXPECT_LT(layout.lineX[nextRowLine], cap.right);
        EXPECT_LT(data.bandTop[data.lineBand[nextRowLine - 1]], cap.bottom);
        EXPECT_GE(data.bandTop[data.lineBand[nextRowLine]], cap.bottom - 240);
        const CPoint corner = frame->m_rcBounds.TopLeft();
        EXPECT_GE(story.charPositions[at + 1].x + corner.x, cap.right);
        ExpectLinesInsideAndClear(*frame, ellipse, StarNow());

        // The caret stands on the capital in its own row and steps into the row beside it.
        frame->editState = new CTextEditState;
        frame->SetCaretIndex(at);
        EXPECT_EQ(frame->editState->caretLine, static_cast<LONG>(data.lineBand[c]));
        EXPECT_EQ(frame->GetCaretCharIndex(), at);
        frame->SetCaretIndex(at + 1);
        EXPECT_EQ(frame->editState->caretLine, static_cast<LONG>(data.lineBand[c + 1]));
        EXPECT_EQ(frame->editState->caretColumn, 0);
        int caretLine = -1;
        int column = -1;
        frame->GetCaretLineAndColumn(caretLine, column);
        EXPECT_EQ(caretLine, c + 1);
        EXPECT_EQ(column, 0);
        delete frame->editState;
        frame->editState = nullptr;

        // Composed again, and typed into beside the capital and below it, the frame is what a
        // fresh composition makes of it.
        const LayoutSnapshot composed = Snapshot(*frame);
        frame->ComposeFrameLines(&view);
        EXPECT_TRUE(Snapshot(*frame) == composed);
        for (const int line : {c + 1, c + 2, c + 3, nextRowLine + 1}) {
            SCOPED_TRACE(line);
            TypeIntoFlowFrame(*frame, view, frame->GetLineStart(line) + 2, 'x');
            const LayoutSnapshot typed = Snapshot(*frame);
            ASSERT_GT(frame->layout.GetLineCount(), c);
            EXPECT_EQ(frame->layout.noAdvance[c], static_cast<UINT>(cap.Width()));
            frame->ComposeFrameLines(&view);
            EXPECT_TRUE(Snapshot(*frame) == typed);
        }
    }
}

TEST_F(FlowComposition, TheDropCapitalsInkLiesInsideTheShape)
{
    SetText(Words(110));
    GiveParagraphADropCap(*frame->GetStory(), 0, 3);
    const CRect bounds = kFrameRect + origin;
    const std::vector<CPoint> outer =
        Scaled(ellipse, bounds.CenterPoint(), 1.0 + 2.0 * kTwipsPerPixel / bounds.Height());
    std::vector<std::pair<double, double>> ink;
    ForEachInkPoint(*frame, view, bounds, [&](int px, int py, double x, double y) {
        EXPECT_TRUE(Inside(outer, x, y)) << px << "," << py;
        ink.emplace_back(x, y);
    });
    const CRect cap = DropCapBox(*frame, 0);
    const auto inCap = [&](const std::pair<double, double>& p) {
        return p.first >= cap.left && p.first < cap.right && p.second >= cap.top && p.second < cap.bottom;
    };
    // A letter three rows tall is much ink: more than the strokes of the row text beside it.
    EXPECT_GT(std::count_if(ink.begin(), ink.end(), inCap), 150);
}

TEST_F(FlowComposition, AFrameWithoutAShapeDrawsItsCapitalInItsBoxToo)
{
    // A plain frame beside the ellipse, clear of the star; its second paragraph has the capital.
    const CRect plainRect = CRect(9000, 1000, 14000, 7000) + origin;
    auto* pPlain = new CTextFrame(plainRect);
    pPlain->m_fill.kind = FillRecord::kNone;
    pPlain->m_outline.style = CTextFrame::kNoOutlineStyle;
    doc.Add(pPlain);
    CString text(Words(10).c_str());
    pPlain->CreateStoryWithText(nullptr, text);
    CStory& story = *pPlain->GetStory();
    SetSerifText(story, Words(90));
    AddLeftParagraphs(story, story.CountParagraphs());
    const int at = GiveParagraphADropCap(story, 1, 3);
    int ink = 0;
    int capInk = 0;
    CRect cap;
    ForEachInkPoint(*pPlain, view, plainRect, [&](int, int, double x, double y) {
        if (ink++ == 0)
            cap = DropCapBox(*pPlain, pPlain->GetLineOfChar(at));
        capInk += x >= cap.left && x < cap.right && y >= cap.top && y < cap.bottom ? 1 : 0;
    });
    ASSERT_FALSE(pPlain->HasFlowData());
    EXPECT_GT(cap.Width(), 0);
    EXPECT_GT(cap.top, plainRect.top + 288);
    EXPECT_GT(capInk, 150);
}

TEST_F(FlowComposition, RowsJumpOverAJumpObjectAndMovingItReflowsAsAFreshComposition)
{
    // The star across the middle of the ellipse is a band that lines jump over whole: a row whose
    // bottom would reach into it moves down by its own height until it lies below it.
    star->m_nWrapMode = CTextFlowRegion::kJumpWrapMode;
    for (const int nudges : {0, 10}) {
        SCOPED_TRACE(nudges);
        if (nudges > 0)
            MoveStarByNudges(nudges, 8);
        else
            frame->ComposeFrameLines(&view);
        const LayoutSnapshot reflowed = Snapshot(*frame);
        ASSERT_TRUE(frame->HasFlowData());
        const CTextFlowData& data = *frame->flowRegion->flowData;
        ASSERT_EQ(data.jumpCount, 1);
        const CRect jump = data.jumps[0];
        const std::vector<CPoint> points = StarNow();
        const auto byY = [](const CPoint& a, const CPoint& b) { return a.y < b.y; };
        EXPECT_EQ(jump.top, std::min_element(points.begin(), points.end(), byY)->y);
        EXPECT_EQ(jump.bottom, std::max_element(points.begin(), points.end(), byY)->y);
        const auto rows = RowExtents(*frame);
        ASSERT_GT(rows.size(), 2u);
        // The frame's first row is shorter; the others step by the run's leading.
        const LONG pitch = rows[2].first - rows[1].first;
        ASSERT_GT(pitch, 0);
        size_t firstBelow = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto [top, baseline] = rows[i];
            EXPECT_TRUE(baseline <= jump.top || top >= jump.bottom) << top << ".." << baseline;
            if (firstBelow == 0 && top >= jump.bottom)
                firstBelow = i;
        }
        ASSERT_GT(firstBelow, 3u);
        ASSERT_LT(firstBelow + 1, rows.size());
        const LONG resumed = rows[firstBelow].first;
        const LONG lastAbove = rows[firstBelow - 1].first;
        EXPECT_LT(resumed, jump.bottom + pitch);
        EXPECT_EQ((resumed - lastAbove) % pitch, 0);
        EXPECT_GT(resumed - lastAbove, pitch);
        frame->ComposeFrameLines(&view);
        EXPECT_TRUE(Snapshot(*frame) == reflowed);
    }
}

TEST_F(FlowComposition, ALineWhoseTopFallsInAJumpObjectStartsBelowItByTheTopInset)
{
    // A jump object over the frame's top edge: the first row cannot start inside it.
    const CRect frameRect = kFrameRect + origin;
    const CRect block(frameRect.left - 200, frameRect.top - 300, frameRect.right + 200, frameRect.top + 1500);
    CDrawBezier* pBlock = flow_test_shapes::MakeClosedCurve(
        {block.TopLeft(), CPoint(block.right, block.top), block.BottomRight(), CPoint(block.left, block.bottom)});
    pBlock->m_nWrapMode = CTextFlowRegion::kJumpWrapMode;
    doc.Add(pBlock);
    frame->ComposeFrameLines(&view);
    ASSERT_TRUE(frame->HasFlowData());
    const auto rows = RowExtents(*frame);
    ASSERT_GT(rows.size(), 3u);
    EXPECT_EQ(rows[0].first, block.bottom + frame->flowRegion->insetTop);
    ExpectLinesInsideAndClear(*frame, ellipse, StarNow());
}

}  // namespace flow_composition_tests

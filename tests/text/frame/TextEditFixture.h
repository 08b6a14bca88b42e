// An edited text frame on a page with lines and character positions laid out by hand, and a view
// without a window that keeps a log of the caret and inverts on a surface of its own, one
// document twip to the pixel, so that a test can see what the selection highlight covers.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "model/Page.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/frame/StoryTestSupport.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"

namespace text_edit_fixture {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInverted = RGB(0, 0, 0);

// A DC on another DC's handle that leaves the handle alone when it goes.
class BorrowedDC : public CDC {
public:
    explicit BorrowedDC(HDC dc) { Attach(dc); }
    ~BorrowedDC() override { Detach(); }
};

class EditView : public CTestObjectView {
public:
    explicit EditView(CTelvaDoc* pDoc) : CTestObjectView(pDoc), surface(400, 300, kPaper) {}

    CDC* CreateClientDC() override { return new BorrowedDC(surface.dc()->GetSafeHdc()); }
    void CreateEditCaret(int nWidth, int nHeight) override
    {
        ++caretsCreated;
        caretSize = CSize(nWidth, nHeight);
        caretShown = FALSE;
    }
    void DestroyEditCaret() override
    {
        ++caretsDestroyed;
        caretShown = FALSE;
    }
    void SetEditCaretPos(CPoint point) override { caretPos = point; }
    void ShowEditCaret() override { caretShown = TRUE; }
    void HideEditCaret() override { caretShown = FALSE; }
    void SetQuickTextUpdate(BOOL bOn) override { quickUpdate = bOn; }
    BOOL IsQuickTextUpdate() const override { return quickUpdate; }
    BOOL IsPointVisible(int x, int y, int /*nHeight*/) override { return visible.PtInRect(CPoint(x, y)); }
    BOOL IsRectVisible(CTelvaObj* pObj) override
    {
        CRect common;
        return common.IntersectRect(&pObj->m_rcBounds, &visible);
    }
    void ScrollRectIntoView(CTelvaObj* /*pObj*/) override
    {
        ++rectScrolls;
        visible = scrolledVisible;
    }
    void ScrollCaretIntoView(CTelvaObj* /*pObj*/, int /*x*/, int /*y*/) override
    {
        ++caretScrolls;
        visible = CRect(-10000, -10000, 10000, 10000);
    }
    int GetDefaultTextHeight() override { return 240; }

    // The inverted pixels of a rectangle of the surface.
    int CountInverted(const CRect& area) const
    {
        return static_cast<int>(area.Width() * area.Height() - surface.Differing(area, kInverted).size());
    }
    BOOL IsInverted(int x, int y) const { return surface.Pixel(x, y) == kInverted; }
    BOOL IsUntouched() const { return surface.Differing(CRect(0, 0, 400, 300), kPaper).empty(); }

    fill_test::Surface surface;
    CRect visible{-10000, -10000, 10000, 10000};
    CRect scrolledVisible{-10000, -10000, 10000, 10000};
    int caretsCreated = 0;
    int caretsDestroyed = 0;
    int rectScrolls = 0;
    int caretScrolls = 0;
    CSize caretSize{0, 0};
    CPoint caretPos{0, 0};
    BOOL caretShown = FALSE;
    BOOL quickUpdate = TRUE;
};

// Lines of the given character counts laid out by hand in a text rectangle at (40, 30) with
// insets of 10: ten twips a character from x 50, line n's top at 46 + 20n, its baseline at
// 60 + 20n, 18 high (ascent 14, descent 4), 20 from the baseline before. The character
// positions (relative to the rectangle's top-left) are sized to length first.
inline void LayOutByHand(CTextLayoutArrays& layout, CArray<CPoint, const CPoint&>& positions, int length,
                         const std::vector<int>& counts)
{
    constexpr int kLeft = 50;
    constexpr int kCharWidth = 10;
    layout.SetLineCount(static_cast<int>(counts.size()));
    positions.SetSize(length);
    int index = 0;
    for (size_t n = 0; n < counts.size(); ++n) {
        layout.lineCharCount[n] = static_cast<UINT>(counts[n]);
        layout.lineX[n] = kLeft;
        layout.justifyWidth[n] = static_cast<UINT>(counts[n] * kCharWidth);
        layout.lineAscent[n] = 14;
        layout.lineDescent[n] = 4;
        layout.lineEmptyHeight[n] = 18;
        layout.lineHeight[n] = 20;
        layout.lineBottom[n] = 60 + 20 * static_cast<int>(n);
        for (int c = 0; c < counts[n] && index < length; ++c, ++index)
            positions[index] = CPoint(10 + c * kCharWidth, 16 + 20 * static_cast<int>(n));
    }
}

// The frame (40, 30)-(340, 230) with insets of 10 shows three lines of the text below, ten twips
// a character: line n's characters start at x 50, its top is 46 + 20n, its baseline 60 + 20n and
// it is 18 high (ascent 14, descent 4).
//   line 0: "Hello world\r"  characters 0 to 11
//   line 1: "abc123 xy\r"    characters 12 to 21
//   line 2: "last\r"         characters 22 to 26
template <class Frame>
class EditedFrameOf : public ::testing::Test {
protected:
    static constexpr const char* kText = "Hello world\rabc123 xy\rlast\r";
    static constexpr int kLength = 27;
    static constexpr int kLeft = 50;
    static constexpr int kCharWidth = 10;

    EditedFrameOf() : view(&doc)
    {
        doc.OnNewDocument();
        story = new CStory(doc.GetNewStoryId());
        FillStory(*story, kText, {12, 15}, {3});
        doc.AddStory(story);
        frame = new Frame(CRect(40, 30, 340, 230));
        frame->textInsets.SetRect(10, 10, 10, 10);
        AddFrameOfStory(doc, *story, frame);
        frame->firstChar = 0;
        frame->lastChar = kLength - 1;
        LayOut({12, 10, 5});
    }

    // Lines of the given character counts, each as wide as its characters.
    void LayOut(std::vector<int> counts)
    {
        LayOutByHand(frame->layout, story->charPositions, kLength, counts);
    }

    static int CharX(int column) { return kLeft + column * kCharWidth; }
    static int LineY(int line) { return 55 + 20 * line; }

    CTextEditState& Edit() { return *frame->editState; }

    CTelvaDoc doc;
    EditView view;
    CStory* story = nullptr;
    Frame* frame = nullptr;
};

using EditedFrame = EditedFrameOf<CTextFrame>;

}  // namespace text_edit_fixture

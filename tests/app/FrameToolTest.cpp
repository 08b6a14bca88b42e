// The text frame tools dragging out frames on a real view.
#include "app/tools/FrameTool.h"

#include <cctype>
#include <string>

#include "app/res/resource.h"
#include "core/FillRecord.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace frame_tool_tests {

namespace {

// The two tools share the code under test; the tests tell them apart only by the fill of the frame
// they make.
constexpr int kFrameTools[] = {CFrameTool::kTextFrameTool, CFrameTool::kLinkedFrameTool};

class FrameTools : public DrawingView {
protected:
    // Gives null when the last object isn't a text frame, so callers check it before use.
    CTextFrame* LastFrame() { return dynamic_cast<CTextFrame*>(Last()); }
    void Esc() { view.SendMessage(WM_COMMAND, ID_CANCEL_EDIT_CNTR, 0); }
    // The window as it is beside what a full repaint shows there.
    void ExpectNoFeedbackLeft(const CRect& area, const char* what)
    {
        // The window's pixels have to be read before the repaint, which would wipe out the very
        // traces this looks for.
        const std::vector<COLORREF> shown = Pixels(area);
        EXPECT_EQ(shown, Repainted(area)) << what;
    }
};

}  // namespace

TEST_F(FrameTools, TheReleaseMakesTheFrameOnTheDraggedRectangleSelectedAndRecorded)
{
    // The default is read from a newly made frame, so the test holds whatever that default is.
    const LONG defaultFill = CTextFrame(CRect(0, 0, 100, 100)).m_fill.kind;
    for (int tool : kFrameTools) {
        // A finished drag goes back to the select tool, so the tool has to be chosen again in each
        // round.
        CTelvaView::SetCurrentTool(tool);
        const INT_PTR undoBefore = UndoCount();
        // Dragged from the bottom right up to the top left: the frame is the normalised rectangle.
        Drag(CPoint(260, 200), CPoint(100, 80));
        CTextFrame* pFrame = LastFrame();
        ASSERT_NE(pFrame, nullptr) << tool;
        // The drag runs from (260, 200) to (100, 80), and the bounds must have 100 and 80 as left
        // and top, 260 and 200 as right and bottom, all turned into document units.
        EXPECT_EQ(pFrame->m_rcBounds, CRect(Doc(CPoint(100, 80)), Doc(CPoint(260, 200)))) << tool;
        EXPECT_EQ(pFrame->m_fill.kind, tool == CFrameTool::kLinkedFrameTool ? FillRecord::kNone : defaultFill)
            << tool;
        EXPECT_EQ(view.GetSelection().GetCount(), 1) << tool;
        EXPECT_EQ(view.GetSelection().GetHead(), pFrame) << tool;
        EXPECT_EQ(UndoCount(), undoBefore + 1) << tool;
        EXPECT_EQ(LastUndoCode(), 13) << tool;
        EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool) << tool;
        EXPECT_FALSE(view.HasCapture()) << tool;
        EXPECT_EQ(view.GetTrackMode(), 0) << tool;
    }
    EXPECT_EQ(Objects().GetCount(), 2);
}

TEST_F(FrameTools, RectanglesUnder20TwipsOrNoWiderThan4PixelsMakeNothingAndTheToolStaysReady)
{
    struct Case {
        int zoomNum;   // the zoom num:1; 15 makes a pixel a twip, 1 makes it 15 twips
        CSize drag;    // pixels
        bool made;
        const char* what;
    };
    // The zooms keep the two limits apart. At 15:1 a drag of 19 pixels is far over 4 pixels but
    // only 19 twips, so the twip limit decides; at 1:1 the pixel limit does. The last case is only
    // 2 pixels high and still makes a frame, so the pixel limit applies to the width alone.
    const Case cases[] = {
        {15, CSize(19, 100), false, "19 twips wide"},
        {15, CSize(100, 19), false, "19 twips high"},
        {15, CSize(20, 20), true, "20 twips either way is enough"},
        // At 1:1 a pixel is 15 twips: 4 pixels are 60 twips, well over 20.
        {1, CSize(4, 10), false, "4 pixels wide"},
        {1, CSize(5, 2), true, "5 pixels wide, 30 twips high"},
    };
    for (const Case& c : cases) {
        view.SetZoomRatio(c.zoomNum, 1);
        view.ApplyZoom();
        CTelvaView::SetCurrentTool(CFrameTool::kTextFrameTool);
        // Frames made by earlier cases stay in the document, so only the difference counts.
        const INT_PTR before = Objects().GetCount();
        const CPoint from(100, 100);
        Drag(from, from + c.drag);
        EXPECT_EQ(Objects().GetCount() - before, c.made ? 1 : 0) << c.what;
        EXPECT_FALSE(view.HasCapture()) << c.what;
        EXPECT_EQ(view.GetTrackMode(), 0) << c.what;
        EXPECT_EQ(CTelvaView::GetCurrentTool(), c.made ? CTelvaView::kSelectTool : CFrameTool::kTextFrameTool)
            << c.what;
        // A frame that was made shows in both pictures and cancels out; only a leftover outline
        // makes them differ.
        ExpectNoFeedbackLeft(CRect(80, 80, 140, 220), c.what);
    }
}

TEST_F(FrameTools, TheOutlineFollowsTheDragAndLeavesNothingBehind)
{
    CTelvaView::SetCurrentTool(CFrameTool::kTextFrameTool);
    const CRect area(60, 60, 300, 260);
    // The button is pressed and held, since the outline has to be looked at in the middle of the
    // drag.
    Press(CPoint(100, 100));
    MoveTo(CPoint(200, 180));
    // Carries out the pending painting now, so that the pixels read next show the outline at its
    // new place.
    view.UpdateWindow();
    // The outline runs along the right edge and the bottom; inside and beyond it the page is
    // as it was.
    EXPECT_TRUE(IsDarkNear(CPoint(200, 140)));
    // The points are the middles of the sides of the rectangle from (100, 100) to (200, 180), and
    // the last one is its centre.
    EXPECT_TRUE(IsDarkNear(CPoint(150, 180)));
    EXPECT_TRUE(IsDarkNear(CPoint(150, 100)));
    EXPECT_FALSE(IsDark(Pixel(CPoint(150, 140))));
    MoveTo(CPoint(160, 150));
    view.UpdateWindow();
    // The right edge has moved from 200 to 160, so the old place must be clear again. The new edge
    // is tried at 125, halfway between 100 and 150.
    EXPECT_FALSE(IsDarkNear(CPoint(200, 140)));
    EXPECT_TRUE(IsDarkNear(CPoint(160, 125)));
    // Cancelling puts the select tool back, unlike a release on too small a rectangle, which keeps
    // the frame tool for another try.
    Esc();
    EXPECT_EQ(Objects().GetCount(), 0);
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(view.GetTrackMode(), 0);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    ExpectNoFeedbackLeft(area, "after Esc");
}

TEST_F(FrameTools, ThePressEmptiesTheSelectionFirst)
{
    // The rectangle lies well away from the press at (100, 100), so the selection isn't emptied by
    // a click on the object itself.
    auto* pRect = new CDrawRectCurve(CRect(Doc(CPoint(250, 200)), CSize(60, 40)));
    doc.Add(pRect);
    view.Select(pRect, FALSE);
    CTelvaView::SetCurrentTool(CFrameTool::kLinkedFrameTool);
    Press(CPoint(100, 100));
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    // A drag of one pixel makes no frame, so no new object is selected and the emptied selection
    // can still be seen after the release.
    Release(CPoint(101, 101));
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    EXPECT_EQ(Objects().GetCount(), 1);
}

TEST_F(FrameTools, ANewFrameTakesTheTextTypedAfterTheEditTextToolsClick)
{
    CTelvaView::SetCurrentTool(CFrameTool::kLinkedFrameTool);
    Drag(CPoint(60, 60), CPoint(300, 200));
    CTextFrame* pFrame = LastFrame();
    ASSERT_NE(pFrame, nullptr);
    view.SendMessage(WM_COMMAND, ID_TOOL_EDIT_TEXT, 0);
    // The click falls inside the frame dragged out above, from (60, 60) to (300, 200), so the
    // typing goes to that frame.
    Press(CPoint(100, 100));
    Release(CPoint(100, 100));
    // As the keyboard sends them: the key goes down, then its character comes.
    for (char c : std::string("Hi")) {
        view.SendMessage(WM_KEYDOWN, static_cast<WPARAM>(std::toupper(c)), 1);
        view.SendMessage(WM_CHAR, static_cast<WPARAM>(c), 1);
        view.UpdateWindow();
        EXPECT_TRUE(view.IsTextEditing()) << c;
    }
    ASSERT_NE(pFrame->GetStory(), nullptr);
    // The story keeps the paragraph's closing return after the typed letters.
    EXPECT_EQ(pFrame->GetStory()->text, CString("Hi\r"));
}

}  // namespace frame_tool_tests

// The place tool on a real view.
#include "app/tools/PictureTool.h"

#include <algorithm>
#include <vector>

#include "app/res/resource.h"
#include "platform/ui/StatusBar.h"
#include "tests/app/StatusBarSupport.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"

namespace picture_tool_tests {

namespace {

class PlaceTools : public DrawingView {
protected:
    void Click(CPoint p)
    {
        Press(p);
        Release(p);
        view.UpdateWindow();
    }
    // What File > Import does once it has read a file: the object waits and the place tool is
    // current.
    CDrawRectCurve* Import(const CRect& bounds)
    {
        auto* pPending = new CDrawRectCurve(bounds);
        view.SetPendingObject(pPending, nullptr);
        view.ChangeTool(CTelvaView::GetCurrentTool(), CPictureTool::kToolId);
        return pPending;
    }
    bool AttachStatusBar(CStatusBar& bar) { return status_bar_support::AttachStatusBar(bar, window.main); }
    static long CyanCount(const std::vector<COLORREF>& pixels)
    {
        return static_cast<long>(std::count(pixels.begin(), pixels.end(), RGB(0, 255, 255)));
    }
    CRect ClientAround(const CTelvaObj* pObj)
    {
        CRect r = pObj->m_rcBounds;
        view.DocToClientRect(r);
        r.NormalizeRect();
        r.InflateRect(12, 12);
        return r;
    }
};

}  // namespace

TEST_F(PlaceTools, TheImportedObjectGoesWithItsTopLeftAtTheClickAndTheSelectToolReturns)
{
    CTelvaView::SetCurrentTool(CPictureTool::kToolId);
    auto* pPending = new CDrawRectCurve(CRect(5000, 6000, 5300, 6200));
    view.SetPendingObject(pPending, nullptr);
    const CPoint click(150, 120);
    Click(click);
    ASSERT_EQ(Objects().GetCount(), 1);
    EXPECT_EQ(Last(), pPending);
    EXPECT_EQ(pPending->m_rcBounds.TopLeft(), Doc(click));
    EXPECT_EQ(pPending->m_rcBounds.Size(), CSize(300, 200));
    EXPECT_EQ(view.GetSelection().GetHead(), pPending);
    EXPECT_EQ(LastUndoCode(), 13);
    EXPECT_EQ(view.GetPendingObject(), nullptr);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    EXPECT_FALSE(view.HasCapture());
}

TEST_F(PlaceTools, WithNothingImportedAClickPlacesNothing)
{
    CTelvaView::SetCurrentTool(CPictureTool::kToolId);
    Click(CPoint(150, 120));
    EXPECT_TRUE(Objects().IsEmpty());
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CPictureTool::kToolId);
}

// The object placed before keeps no handles once the next import is placed: its cyan handle
// squares are gone from the screen.
TEST_F(PlaceTools, PlacingASecondImportErasesTheFirstOnesHandles)
{
    CTelvaObj* pFirst = Import(CRect(0, 0, 80, 60));
    Click(CPoint(60, 60));
    ASSERT_EQ(view.GetSelection().GetHead(), pFirst);
    const CRect around = ClientAround(pFirst);
    EXPECT_GT(CyanCount(Pixels(around)), 0);
    Import(CRect(0, 0, 40, 40));
    Click(CPoint(300, 200));
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(CyanCount(Pixels(around)), 0);
}

// While the import waits the view says so: the place cursor at once and the tool's prompt in the
// message pane; Escape drops the import and the select tool returns.
TEST_F(PlaceTools, AWaitingImportShowsItsPromptAndEscapeDropsIt)
{
    CStatusBar bar;
    ASSERT_TRUE(AttachStatusBar(bar));
    Import(CRect(0, 0, 40, 40));
    EXPECT_EQ(view.GetCursorResource(), UINT(IDC_PLACE_PICTURE));
    EXPECT_EQ(::GetCursor(), telva.LoadCursor(IDC_PLACE_PICTURE));
    EXPECT_EQ(bar.GetPaneText(0), CString("Insert a picture"));
    view.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(view.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), telva.LoadCursor(IDC_PLACE_PICTURE));

    view.SendMessage(WM_COMMAND, ID_CANCEL_EDIT_CNTR, 0);
    EXPECT_EQ(view.GetPendingObject(), nullptr);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    EXPECT_EQ(bar.GetPaneText(0), CString("Ready"));
    Click(CPoint(150, 120));
    EXPECT_TRUE(Objects().IsEmpty());
    EXPECT_EQ(UndoCount(), 0);
}

// Placing ends the prompt too.
TEST_F(PlaceTools, PlacingEndsThePrompt)
{
    CStatusBar bar;
    ASSERT_TRUE(AttachStatusBar(bar));
    Import(CRect(0, 0, 40, 40));
    Click(CPoint(150, 120));
    EXPECT_EQ(bar.GetPaneText(0), CString("Ready"));
    EXPECT_NE(bar.GetPaneText(3), CString(""));
}

}  // namespace picture_tool_tests

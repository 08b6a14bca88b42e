/*
 * Drives a live view and checks what it leaves behind: pixels read back from the client area, the
 * update rectangle, status bar texts and the state of mouse drags. Positions are given in document
 * units, 1440 to the inch, and the view itself converts them to client pixels. To tell painted
 * from untouched pixels, a test fills the client area with a marker colour, repaints and looks for
 * the marker. The current tool and the select tool are shared beyond a single test, so tests that
 * start a drag or change the tool put things back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/TelvaApp.h"
#include "app/tools/SelectTool.h"
#include "commands/SelectionMoveDrag.h"
#include "commands/TelvaView.h"
#include "model/Page.h"
#include "model/PageThumbnail.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/ObList.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "tests/app/StatusBarSupport.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "tests/model/ViewTestSupport.h"

namespace telva_view_paint_tests {

namespace {

// Differs from the colours the tests expect to be painted, so a pixel that still has it was not
// touched.
constexpr COLORREF kMarker = RGB(1, 2, 3);
constexpr COLORREF kGrid = RGB(204, 204, 204);

// A 400 x 300 view at 100% showing the page's top-left corner, with the program's own
// application object so that its options reach the view.
class ViewPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        telva.m_pMainWnd = window.main;
        doc.OnNewDocument();
        // Half an inch (720 of 1440 units) beyond the page corner on both axes, which keeps the
        // page's left edge at x = 0 inside the window.
        view.ScrollToDocPosition(Pixel(-720, -720));
        // Drops the update region left by the resize and scroll, so later checks see only their
        // own invalidation.
        view.ValidateRect(nullptr);
        view.SetActive(TRUE);
    }
    // The application object only borrows the main window, which belongs to the ViewWindow.
    void TearDown() override { telva.m_pMainWnd = nullptr; }

    CPoint Pixel(int x, int y)
    {
        CPoint point(x, y);
        // DocToClient converts the point in place, hence the local copy.
        view.DocToClient(point);
        return point;
    }
    COLORREF Painted(int x, int y)
    {
        CClientDC dc(&view);
        return dc.GetPixel(Pixel(x, y));
    }
    void FillClient(COLORREF colour)
    {
        CClientDC dc(&view);
        dc.FillSolidRect(0, 0, 400, 300, colour);
    }
    void Repaint()
    {
        // UpdateWindow paints at once instead of waiting for the message loop, so pixels can be
        // read as soon as Repaint returns.
        view.Invalidate(FALSE);
        view.UpdateWindow();
    }
    bool AttachStatusBar(CStatusBar& bar) { return status_bar_support::AttachStatusBar(bar, window.main); }

    ViewWindow window;
    CTelvaApp telva;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};

CTelvaObj* AddObject(CTelvaDoc& doc, const CRect& bounds)
{
    CTelvaObj* pObj = new CTelvaObj;
    pObj->m_rcBounds = bounds;
    doc.Add(pObj);
    return pObj;
}

}  // namespace

TEST_F(ViewPaint, PaintsPaperBorderAndShadowButNothingWithoutPages)
{
    FillClient(kMarker);
    Repaint();
    EXPECT_EQ(Painted(1000, 1000), RGB(255, 255, 255));
    EXPECT_EQ(Painted(720, 1000), RGB(0, 255, 255));
    EXPECT_EQ(Painted(0, 720), GetSysColor(COLOR_WINDOWFRAME));

    // The array holds plain pointers and RemoveAll frees none of them, so the pages are deleted
    // first.
    for (INT_PTR i = 0; i < doc.m_pages.GetSize(); ++i)
        delete doc.m_pages[i];
    doc.m_pages.RemoveAll();
    // The first paint left white paper behind; a fresh marker is needed to show that the second
    // one draws nothing.
    FillClient(kMarker);
    Repaint();
    EXPECT_EQ(Painted(1000, 1000), kMarker);
}

TEST_F(ViewPaint, EraseBackgroundLeavesTheWindowAlone)
{
    FillClient(kMarker);
    CClientDC dc(&view);
    // A nonzero result says that erasing is taken care of, and the marker must survive because the
    // view paints its own background.
    EXPECT_TRUE(view.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc())));
    EXPECT_EQ(Painted(1000, 1000), kMarker);
}

TEST_F(ViewPaint, GridShowsOnScreenAndNotOnPaper)
{
    telva.m_useGrid = 1;
    telva.m_gridSize = 360;
    telva.m_gridLineType = 2;
    // Keeps margin lines from being taken for grid lines at the sampled points.
    view.ShowMargins(FALSE);
    Repaint();
    // Grid lines every quarter inch; between them the paper.
    EXPECT_EQ(Painted(1440, 1500), kGrid);
    EXPECT_EQ(Painted(1500, 1440), kGrid);
    EXPECT_EQ(Painted(1500, 1500), RGB(255, 255, 255));

    // On paper: 96 pixels an inch from the page's corner.
    CDC printer;
    printer.CreateCompatibleDC(nullptr);
    CBitmap sheet;
    sheet.CreateBitmap(400, 400, 1, 32, nullptr);
    CBitmap* pOld = printer.SelectObject(&sheet);
    printer.FillSolidRect(0, 0, 400, 400, kMarker);
    // A memory DC stands in for the printer; this flag is what makes the view treat it as one.
    printer.m_bPrinting = TRUE;
    printer.SetMapMode(MM_ANISOTROPIC);
    // 1440 units map to 96 pixels, 15 units a pixel: pixel 96 is x = 1440, on a grid line on
    // screen, and pixel 100 is x = 1500, between lines. Both must be white here.
    printer.SetWindowExt(1440, 1440);
    printer.SetViewportExt(96, 96);
    view.SetDrawPageNumber(view.GetFirstPageNumber());
    view.OnDraw(&printer);
    EXPECT_EQ(printer.GetPixel(96, 100), RGB(255, 255, 255));
    EXPECT_EQ(printer.GetPixel(100, 100), RGB(255, 255, 255));
    // sheet is destroyed before printer, so it must be deselected first.
    printer.SelectObject(pOld);
}

TEST_F(ViewPaint, InvalidatingAnObjectWidensItByTheHandleMargin)
{
    CTelvaObj* pObj = AddObject(doc, CRect(1440, 1440, 2880, 2880));
    CRect client = pObj->m_rcBounds;
    view.DocToClientRect(client);
    struct Case {
        BOOL active;
        int margin;
    };
    for (const Case& c : {Case{TRUE, 10}, Case{FALSE, 2}}) {
        // Update rectangles accumulate, so without this the second case would still contain the
        // wider one of the first.
        view.ValidateRect(nullptr);
        view.SetActive(c.active);
        view.InvalidateObject(pObj);
        CRect expected = client;
        expected.InflateRect(c.margin, c.margin);
        EXPECT_EQ(window.UpdateRect(), expected) << c.margin;
    }
    view.ValidateRect(nullptr);
    view.InvalidateObject(nullptr);
    EXPECT_TRUE(window.UpdateRect().IsRectEmpty());
}

TEST_F(ViewPaint, SelectTrackingTwiceErasesTheFirstFeedback)
{
    Repaint();
    CTelvaView::SetCurrentTool(0);
    // The tool takes ownership of the drag and returns a reference to it, through which the
    // outline is switched on.
    CSelectTool::Get()->BeginSelectionDrag(std::make_unique<CSelectionMoveDrag>(&view)).m_bDragOutline = TRUE;
    view.SetStoredSelectionRect(CRect(1440, 1440, 2880, 2880));
    view.GetSelectTrackPen()->DeleteObject();
    // Width 0 gives a one-pixel line whatever the mapping mode.
    view.GetSelectTrackPen()->CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    view.SetSelectTrackDC(1);
    EXPECT_EQ(Painted(1440, 2000), RGB(0, 0, 0));
    view.SetStoredSelectionRect(CRect(1440, 1440, 2880, 2880));
    // The same rectangle again: the old outline must go and a new one appear, so the pixel on its
    // left edge stays black rather than cancelling out to white.
    view.SetSelectTrackDC(1);
    EXPECT_EQ(Painted(1440, 2000), RGB(0, 0, 0));
    view.SetSelectTrackDC(0);
    EXPECT_EQ(Painted(1440, 2000), RGB(255, 255, 255));
    EXPECT_EQ(view.GetTrackDC(), nullptr);
    EXPECT_EQ(view.GetTrackMode(), 0);
    // The tool is shared and its drag holds a pointer to this view, so the drag must not outlast
    // the test.
    CSelectTool::Get()->EndInteraction();
}

TEST_F(ViewPaint, StatusPanesShowPageAndSelectionInInches)
{
    CStatusBar bar;
    ASSERT_TRUE(AttachStatusBar(bar));
    telva.SetCurrentUnit(0);
    ASSERT_EQ(telva.GetCurrentUnitTwips(), 1440);
    CTelvaObj* pObj = AddObject(doc, CRect(1440, 2880, 4320, 5760));
    view.Select(pObj, FALSE);
    view.UpdateStatusPane(3);
    // Each value is divided by 1440: left 1440 gives 1.000, right 4320 gives 3.000, and the width
    // is their difference, 2.000.
    EXPECT_EQ(bar.GetPaneText(3), CString("[l=1.000, t=2.000, r=3.000, b=4.000, w=2.000, h=2.000]"));
    view.UpdateStatusPane(1);
    EXPECT_EQ(bar.GetPaneText(1), CString("[1/1]"));
    view.Select(nullptr, FALSE);
    view.UpdateStatusPane(3);
    EXPECT_EQ(bar.GetPaneText(3), CString(""));
}

// A quarter turn swaps the selection's width and height; the status bar must follow.
TEST_F(ViewPaint, RotateRightShowsTheTurnedSizeInTheStatusBar)
{
    CStatusBar bar;
    ASSERT_TRUE(AttachStatusBar(bar));
    telva.SetCurrentUnit(0);
    CTelvaObj* pObj = AddObject(doc, CRect(1440, 2880, 4320, 4320));
    view.Select(pObj, FALSE);
    view.UpdateStatusPane(3);
    ASSERT_EQ(bar.GetPaneText(3), CString("[l=1.000, t=2.000, r=3.000, b=3.000, w=2.000, h=1.000]"));
    view.OnRotateRight();
    // The turn is about the centre, (2.0, 2.5) inches. The 2 x 1 box becomes 1 x 2, so left is 2.0
    // - 0.5 = 1.5 and top is 2.5 - 1.0 = 1.5.
    EXPECT_EQ(bar.GetPaneText(3), CString("[l=1.500, t=1.500, r=2.500, b=3.500, w=1.000, h=2.000]"));
}

// Going to another page from the Pages panel empties the selection; the status bar follows.
TEST_F(ViewPaint, GoingToAnotherPageClearsTheSelectionPane)
{
    CStatusBar bar;
    ASSERT_TRUE(AttachStatusBar(bar));
    doc.InsertPageAt(1, 0, new CPage());
    CTelvaObj* pObj = AddObject(doc, CRect(1440, 2880, 4320, 4320));
    view.Select(pObj, FALSE);
    view.UpdateStatusPane(3);
    ASSERT_NE(bar.GetPaneText(3), CString(""));
    PageThumbnail entry;
    // A zero-based index: 1 is the second page, shown as [2/2].
    entry.rightIndex = 1;
    doc.ShowThumbnailEntry(0, 1, entry, &view);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    EXPECT_EQ(bar.GetPaneText(1), CString("[2/2]"));
    EXPECT_EQ(bar.GetPaneText(3), CString(""));
}

TEST_F(ViewPaint, InputToAnInactiveViewDoesNothing)
{
    doc.GetCurrentGuideLines()->AddGuide(TRUE, 1440);
    CTelvaView::SetCurrentTool(0);
    view.SetActive(FALSE);
    // On the guide at x = 1440; the next test shows that the same press starts a drag in an active
    // view.
    const CPoint onGuide = Pixel(1440, 2000);
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onGuide.x, onGuide.y));
    EXPECT_FALSE(view.IsGuideDragging());
}

TEST_F(ViewPaint, ASelectClickOnAGuideDragsItButNotWithTheRectangleTool)
{
    doc.GetCurrentGuideLines()->AddGuide(TRUE, 1440);
    const CPoint onGuide = Pixel(1440, 2000);
    struct Case {
        int tool;
        BOOL drags;
    };
    for (const Case& c : {Case{0, TRUE}, Case{8, FALSE}}) {
        CTelvaView::SetCurrentTool(c.tool);
        view.SetGuideDragging(FALSE);
        view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onGuide.x, onGuide.y));
        EXPECT_EQ(view.IsGuideDragging(), c.drags) << c.tool;
        // The rectangle tool holds the mouse for a rectangle of its own instead.
        EXPECT_EQ(view.HasCapture(), c.drags || c.tool == 8) << c.tool;
        // Releasing the button ends the drag, so the next tool starts without one.
        view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(onGuide.x, onGuide.y));
        EXPECT_FALSE(view.IsGuideDragging());
    }
    // The current tool is static and would carry over into later tests.
    CTelvaView::SetCurrentTool(0);
}

}  // namespace telva_view_paint_tests

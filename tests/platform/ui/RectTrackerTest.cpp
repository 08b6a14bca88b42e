/*
 * Checks the parts of CRectTracker that need no user: which handle a point hits, how large the
 * tracked area is, how a drag changes the rectangle, and what is drawn. Each test builds a tracker
 * from a rectangle and style flags, calls its methods directly and compares hit codes, rectangles
 * or pixels. Drawing goes to a memory bitmap, so no window is opened.
 */
#include "platform/ui/RectTracker.h"

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/WindowApi.h"

namespace rect_tracker_tests {

namespace {

TEST(RectTrackerTest, HitTestFindsHandlesInsideAndOutside)
{
    struct Case {
        UINT style;
        CPoint point;
        int hit;
    };
    const Case cases[] = {
        {CRectTracker::resizeInside, CPoint(11, 11), CRectTracker::hitTopLeft},
        {CRectTracker::resizeInside, CPoint(108, 58), CRectTracker::hitBottomRight},
        {CRectTracker::resizeInside, CPoint(60, 11), CRectTracker::hitTop},
        {CRectTracker::resizeInside, CPoint(60, 30), CRectTracker::hitMiddle},
        {CRectTracker::resizeInside, CPoint(8, 8), CRectTracker::hitNothing},
        {CRectTracker::resizeOutside, CPoint(8, 8), CRectTracker::hitTopLeft},
        {CRectTracker::resizeOutside, CPoint(111, 35), CRectTracker::hitRight},
        {CRectTracker::solidLine, CPoint(11, 11), CRectTracker::hitMiddle},   // no handles
    };
    for (const Case& c : cases) {
        CRect rect(10, 10, 110, 60);
        CRectTracker tracker(&rect, c.style);
        EXPECT_EQ(c.hit, tracker.HitTest(c.point)) << c.style << " at " << c.point.x << "," << c.point.y;
    }
    // A flipped rectangle reports the handle of the side the user sees.
    CRect flipped(110, 10, 10, 60);
    CRectTracker tracker(&flipped, CRectTracker::resizeInside);
    // The stored right edge lies at x = 10, so the corner seen at the top left answers as the top
    // right one.
    EXPECT_EQ(CRectTracker::hitTopRight, tracker.HitTest(CPoint(11, 11)));
}

TEST(RectTrackerTest, TrueRectAndMinimumSize)
{
    CRect rect(10, 10, 110, 60);
    CRectTracker tracker(&rect, CRectTracker::resizeOutside | CRectTracker::solidLine);
    CRect trueRect;
    tracker.GetTrueRect(&trueRect);
    EXPECT_EQ(CRect(6, 6, 115, 65), trueRect);

    tracker.AdjustRect(CRectTracker::hitRight, CPoint(110, 30), CPoint(0, 30), rect);
    EXPECT_EQ(CRect(10, 10, 18, 60), tracker.m_rect);   // no narrower than m_sizeMin
    // Starts again from the rect passed in, not from the 18-wide result above: (10, 10, 110, 60)
    // moved by (5, -3).
    tracker.AdjustRect(CRectTracker::hitMiddle, CPoint(0, 0), CPoint(5, -3), rect);
    EXPECT_EQ(CRect(15, 7, 115, 57), tracker.m_rect);
}

TEST(RectTrackerTest, DrawsBorderHandlesAndHatch)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    CDC screen;
    screen.Attach(GetDC(nullptr));
    // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and would
    // pass that format on.
    bitmap.CreateCompatibleBitmap(&screen, 140, 80);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.PatBlt(0, 0, 140, 80, WHITENESS);
    CRect rect(20, 20, 120, 60);
    CRectTracker tracker(&rect, CRectTracker::solidLine | CRectTracker::resizeInside | CRectTracker::hatchInside);
    tracker.Draw(&dc);
    EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(70, 20));     // border line
    EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(22, 22));     // top-left handle
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(10, 10));
    int black = 0;
    for (int x = 40; x < 48; ++x)
        black += dc.GetPixel(x, 40) == RGB(0, 0, 0);
    EXPECT_EQ(1, black);                              // one hatch line in each 8 pixels
    // The bitmap is destroyed before dc, and GDI does not delete a bitmap that is still selected.
    dc.SelectObject(old);
    // Detached first, so the DC goes back through ReleaseDC and the CDC destructor does not delete
    // it.
    ReleaseDC(nullptr, screen.Detach());
}

}  // namespace

}  // namespace rect_tracker_tests

/*
 * Runs CRectTracker's blocking loops, Track and TrackRubberBand, against a real window with
 * simulated mouse and keyboard input. Since both calls block, a test first queues its steps with
 * Play and then calls the tracker, whose loop lets the queued steps run. Afterwards it compares
 * the return value and the tracker's rectangle with what the drag should give. Snapshots are held
 * against the one taken in SetUp, since the feedback has to vanish when tracking ends.
 */
#include "platform/ui/RectTracker.h"

#include <vector>

#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/Wnd.h"

namespace rect_tracker_track_tests {

namespace {

// What the user does while Track runs, in order.
struct Step {
    // escape, loseCapture and look ignore the point, so they are written with an empty one.
    enum Kind { move, release, escape, rightPress, loseCapture, look } kind;
    CPoint point;
};

// Snaps to a grid of 10 and counts the changes it is told of.
class GridTracker : public CRectTracker {
public:
    using CRectTracker::CRectTracker;
    std::vector<CRect> changes;

    void AdjustRect(int nHandle, LPRECT lpRect) override
    {
        // The base moves the edges first, and each edge is then rounded to the nearest ten: 54 + 5
        // = 59 gives 50, 36 + 5 = 41 gives 40.
        CRectTracker::AdjustRect(nHandle, lpRect);
        lpRect->left = (lpRect->left + 5) / 10 * 10;
        lpRect->top = (lpRect->top + 5) / 10 * 10;
        lpRect->right = (lpRect->right + 5) / 10 * 10;
        lpRect->bottom = (lpRect->bottom + 5) / 10 * 10;
    }
    // Stores m_rect rather than the argument, as m_rect already holds the new rectangle when this
    // is called.
    void OnChangedRect(const CRect&) override { changes.push_back(m_rect); }
};

class RectTrackerTrackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, "tracking", WS_POPUP | WS_VISIBLE, 50, 50, 200, 150, nullptr, nullptr));
        wnd.UpdateWindow();
        CClientDC dc(&wnd);
        dc.FillSolidRect(0, 0, 200, 150, RGB(255, 255, 255));
        // The block spans x 60 to 110 and the start rectangles x 40 to 100, so feedback is drawn
        // and erased over both colours.
        dc.FillSolidRect(60, 40, 50, 40, RGB(0, 0, 200));
        before = Snapshot(wnd);
    }

    // Runs the steps once the tracking loop is waiting; an Escape later ends a loop they left open.
    void Play(const std::vector<Step>& steps)
    {
        // Play returns before the steps run, so they are captured by copy; the timer fires once
        // the tracking loop handles events.
        QTimer::singleShot(0, [this, steps] {
            for (const Step& step : steps)
                Perform(step);
        });
        QTimer::singleShot(3000, [this] { QTest::keyClick(wnd.GetWidget(), Qt::Key_Escape); });
    }

    void Perform(const Step& step)
    {
        switch (step.kind) {
        case Step::move: MoveTo(wnd, step.point, true); break;
        case Step::release: ReleaseAt(wnd, step.point); break;
        case Step::escape: QTest::keyClick(wnd.GetWidget(), Qt::Key_Escape); break;
        case Step::rightPress:
            QTest::mousePress(wnd.GetWidget(), Qt::RightButton, Qt::NoModifier, QPoint(step.point.x, step.point.y));
            break;
        case Step::loseCapture: ::ReleaseCapture(); break;
        case Step::look: seen.push_back(Snapshot(wnd)); break;
        }
    }

    CWnd wnd;
    QImage before;
    std::vector<QImage> seen;
};

TEST_F(RectTrackerTrackTest, EndsAsTheUserEndsIt)
{
    const CRect start(40, 30, 100, 80);
    struct Case {
        const char* name;
        CPoint press;
        std::vector<Step> steps;
        BOOL result;
        CRect rect;
    };
    // The rectangle moves by release minus press: (100, 70) - (70, 55) = (30, 15) turns (40, 30,
    // 100, 80) into (70, 45, 130, 95). In the resize case (32, 22) is added to the right and
    // bottom only, giving 132 and 102.
    const Case cases[] = {
        {"move", {70, 55}, {{Step::move, {80, 60}}, {Step::move, {100, 70}}, {Step::release, {100, 70}}},
         TRUE, {70, 45, 130, 95}},
        {"resize", {98, 78}, {{Step::move, {120, 90}}, {Step::release, {130, 100}}}, TRUE, {40, 30, 132, 102}},
        // Without inverting allowed the corner stops m_sizeMin short of the opposite one.
        {"no inverting", {98, 78}, {{Step::move, {10, 10}}, {Step::release, {10, 10}}}, TRUE, {40, 30, 48, 38}},
        {"back where it began", {70, 55}, {{Step::move, {90, 60}}, {Step::release, {70, 55}}}, FALSE, start},
        {"escape", {70, 55}, {{Step::move, {90, 60}}, {Step::escape, {}}}, FALSE, start},
        {"right button", {70, 55}, {{Step::move, {90, 60}}, {Step::rightPress, {90, 60}}}, FALSE, start},
        {"capture lost", {70, 55}, {{Step::move, {90, 60}}, {Step::loseCapture, {}}}, FALSE, start},
    };
    for (const Case& c : cases) {
        CRectTracker tracker(&start, CRectTracker::resizeInside);
        Play(c.steps);
        // FALSE covers both a cancelled drag and one that ends where it began; in each, m_rect
        // equals start.
        EXPECT_EQ(c.result, tracker.Track(&wnd, c.press)) << c.name;
        EXPECT_EQ(c.rect, tracker.m_rect) << c.name;
        EXPECT_EQ(nullptr, ::GetCapture()) << c.name;
        // The feedback is gone: the window shows what it showed before.
        EXPECT_EQ(before, Snapshot(wnd)) << c.name;
    }
}

TEST_F(RectTrackerTrackTest, FeedbackShowsWhileTracking)
{
    CRect start(40, 30, 100, 80);
    CRectTracker tracker(&start, CRectTracker::solidLine);
    Play({{Step::look, {}}, {Step::move, {80, 60}}, {Step::look, {}}, {Step::move, {90, 70}}, {Step::look, {}},
          {Step::release, {90, 70}}});
    EXPECT_TRUE(tracker.Track(&wnd, CPoint(70, 55)));
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ(before, seen[0]);   // nothing drawn until the mouse moves
    EXPECT_NE(before, seen[1]);
    // The frame of the rectangle moved by (20, 15), dotted: every other pixel of its top edge.
    int inverted = 0;
    // The frame's top edge lies at y = 45 from x = 60 to 119, which is 60 pixels, so half of them
    // are inverted.
    for (int x = 60; x < 120; ++x)
        inverted += seen[2].pixel(x, 45) != before.pixel(x, 45);
    EXPECT_EQ(30, inverted);
    EXPECT_EQ(before, Snapshot(wnd));
}

TEST_F(RectTrackerTrackTest, PressOutsideTracksNothing)
{
    CRect start(40, 30, 100, 80);
    CRectTracker tracker(&start, CRectTracker::resizeInside);
    // No steps are queued here, so Track has to return by itself.
    EXPECT_FALSE(tracker.Track(&wnd, CPoint(150, 120)));
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(RectTrackerTrackTest, RubberBand)
{
    struct Case {
        std::vector<Step> steps;
        BOOL allowInvert;
        BOOL result;
        CRect rect;
    };
    // m_rect keeps the start point as left and top and the last point as right and bottom. Escape
    // collapses it onto (20, 20); a band without height also gives FALSE, though its rectangle is
    // kept.
    const Case cases[] = {
        {{{Step::move, {60, 50}}, {Step::release, {70, 60}}}, TRUE, TRUE, {20, 20, 70, 60}},
        // Dragged up and to the left: the band is inverted, and the caller normalises it.
        {{{Step::move, {10, 5}}, {Step::release, {5, 10}}}, TRUE, TRUE, {20, 20, 5, 10}},
        {{{Step::move, {60, 50}}, {Step::release, {20, 20}}}, TRUE, FALSE, {20, 20, 20, 20}},
        {{{Step::move, {60, 50}}, {Step::escape, {}}}, TRUE, FALSE, {20, 20, 20, 20}},
        {{{Step::move, {60, 20}}, {Step::release, {60, 20}}}, TRUE, FALSE, {20, 20, 60, 20}},   // no height
    };
    for (const Case& c : cases) {
        CRectTracker tracker;
        Play(c.steps);
        EXPECT_EQ(c.result, tracker.TrackRubberBand(&wnd, CPoint(20, 20), c.allowInvert)) << c.rect.right;
        EXPECT_EQ(c.rect, tracker.m_rect);
        EXPECT_EQ(before, Snapshot(wnd));
    }
}

TEST_F(RectTrackerTrackTest, OverridesAdjustAndHearOfChanges)
{
    CRect start(40, 30, 100, 80);
    GridTracker tracker(&start, CRectTracker::resizeInside);
    // From the press at (70, 55) the third move is (14, 6), so (54, 36, 114, 86) snaps to (50, 40,
    // 110, 90). The release, at an offset of (13, 7), snaps to the same rectangle and is still
    // reported.
    Play({{Step::move, {72, 56}}, {Step::move, {73, 57}}, {Step::move, {84, 61}}, {Step::release, {83, 62}}});
    EXPECT_TRUE(tracker.Track(&wnd, CPoint(70, 55)));
    // The first two moves snap back onto the start: no change; the release is always one.
    EXPECT_EQ((std::vector<CRect>{{50, 40, 110, 90}, {50, 40, 110, 90}}), tracker.changes);
    EXPECT_EQ(CRect(50, 40, 110, 90), tracker.m_rect);
    EXPECT_EQ(before, Snapshot(wnd));
}

}  // namespace

}  // namespace rect_tracker_track_tests

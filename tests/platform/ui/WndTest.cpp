/*
 * Exercises CWnd on top of Qt widgets: creation, messages, idle work, painting, scrolling, input,
 * timers, children and the caret. ProbeWnd logs what reaches its handlers and fills its client
 * area with one colour, so tests can compare both logs and pixels. Sent messages show at once,
 * while posted ones and timer ticks need the event loop, which Flush or QTest::qWait runs. Two
 * views of the picture are kept apart: Pixel reads what was drawn in the window, and StoreOf grabs
 * the widget as shown, caret included.
 */
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QTest>
#include <QPaintEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/res/VirtualKeys.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowApi.h"

namespace wnd_tests {

namespace {

// Taken from the range above WM_USER so that they cannot collide with system messages.
const UINT WM_TEST_A = WM_USER + 1;
const UINT WM_TEST_B = WM_USER + 2;

// A window that records what reaches its handlers and paints a solid colour.
class ProbeWnd : public CWnd {
public:
    std::vector<std::string> log;
    std::vector<CRect> paints;
    // The clip box of each paint, parallel to paints: it shows that drawing is limited to the
    // invalid rectangle, beyond that rectangle being reported.
    std::vector<CRect> clipBoxes;
    COLORREF paintColor = RGB(0, 0, 255);
    std::vector<std::pair<UINT, UINT>> keys;
    std::vector<CPoint> downs;
    std::vector<CSize> sizes;
    bool destroyedSelf = false;

    BOOL CreateTop(int width = 200, int height = 150, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE)
    {
        return CreateEx(0, nullptr, "probe", style, 10, 10, width, height, nullptr, nullptr);
    }

protected:
    // Zero lets creation go on; -1 would make it fail.
    int OnCreate(LPCREATESTRUCT) { log.push_back("create"); return 0; }
    void OnDestroy() { log.push_back("destroy"); }
    void OnPaint()
    {
        // Constructing the paint DC begins the paint and marks the region valid, without which the
        // window would stay due for painting.
        CPaintDC dc(this);
        paints.push_back(CRect(dc.m_ps.rcPaint));
        CRect clip;
        dc.GetClipBox(&clip);
        clipBoxes.push_back(clip);
        CBrush brush(paintColor);
        CRect client;
        GetClientRect(&client);
        // Fills the whole client area on purpose: pixels outside the invalid part survive only if
        // the DC clips.
        dc.FillRect(&client, &brush);
    }
    // TRUE reports the background as erased, so OnPaint alone decides the pixels.
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnSize(UINT, int cx, int cy) { sizes.push_back(CSize(cx, cy)); }
    // The two handlers return different values, which lets a caller of SendMessage see whose
    // result came back.
    LRESULT OnTestA(WPARAM w, LPARAM) { log.push_back("A" + std::to_string(w)); return 11; }
    LRESULT OnTestB(WPARAM w, LPARAM) { log.push_back("B" + std::to_string(w)); return 22; }
    void OnKeyDown(UINT nChar, UINT, UINT) { keys.push_back({WM_KEYDOWN, nChar}); }
    void OnChar(UINT nChar, UINT, UINT) { keys.push_back({WM_CHAR, nChar}); }
    void OnLButtonDown(UINT, CPoint point) { downs.push_back(point); }
    void OnMouseMove(UINT, CPoint point) { log.push_back("move " + std::to_string(point.x) + "," + std::to_string(point.y)); }
    void OnTimer(UINT_PTR id) { log.push_back("timer " + std::to_string(id)); }
    void OnCaptureChanged(CWnd*) { log.push_back("capture changed"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_MESSAGE(WM_TEST_A, OnTestA)
    ON_MESSAGE(WM_TEST_B, OnTestB)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

QImage StoreOf(CWnd& wnd)
{
    // The backing store as the window shows it: grab renders the widget through its paint event.
    return wnd.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Goes through a client DC and therefore sees the drawn content without the caret.
QRgb Pixel(CWnd& wnd, int x, int y)
{
    CClientDC dc(&wnd);
    COLORREF c = dc.GetPixel(x, y);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

void Flush()
{
    // Handling one event can queue another, so several rounds are run.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

}  // namespace

TEST(WndTest, CreationSendsCreateAndSizeAndDestroyDropsLaterMessages)
{
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    // Kept aside because DestroyWindow clears m_hWnd, and the stale handle is needed below.
    HWND hWnd = wnd.m_hWnd;
    EXPECT_TRUE(::IsWindow(hWnd));
    ASSERT_FALSE(wnd.log.empty());
    EXPECT_EQ("create", wnd.log.front());
    ASSERT_FALSE(wnd.sizes.empty());
    CRect client;
    wnd.GetClientRect(&client);
    // The last size reported must agree with the client area, not with the outer window size.
    EXPECT_EQ(CSize(client.Width(), client.Height()), wnd.sizes.back());

    EXPECT_EQ(11, wnd.SendMessage(WM_TEST_A, 5));
    EXPECT_EQ("A5", wnd.log.back());

    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ("destroy", wnd.log.back());
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_FALSE(::IsWindow(hWnd));
    size_t before = wnd.log.size();
    // A dead handle is harmless here: sending gives 0, posting reports failure, and no handler
    // runs.
    EXPECT_EQ(0, ::SendMessage(hWnd, WM_TEST_A, 1, 0));
    EXPECT_FALSE(::PostMessage(hWnd, WM_TEST_A, 1, 0));
    EXPECT_EQ(before, wnd.log.size());
}

TEST(WndTest, PostedMessagesArriveInOrderAndNotAfterTheWindowIsGone)
{
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    wnd.log.clear();
    wnd.PostMessage(WM_TEST_A, 1);
    wnd.PostMessage(WM_TEST_B, 2);
    wnd.PostMessage(WM_TEST_A, 3);
    EXPECT_TRUE(wnd.log.empty());   // queued, not sent
    Flush();
    EXPECT_EQ((std::vector<std::string>{"A1", "B2", "A3"}), wnd.log);

    // Still queued when the window is destroyed, so the pump has to drop it.
    wnd.PostMessage(WM_TEST_A, 4);
    HWND hWnd = wnd.m_hWnd;
    wnd.DestroyWindow();
    // Cleared after destruction, which itself logs "destroy"; whatever shows up now would be the
    // stale message.
    wnd.log.clear();
    Flush();
    EXPECT_TRUE(wnd.log.empty());
    EXPECT_FALSE(::IsWindow(hWnd));
}

TEST(WndTest, IdleRunsOnceAfterMessagesAndNotAgainUntilTheNext)
{
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    std::vector<LONG> counts;
    // The first hook asks for another round while count is below 1, so one idle period calls it
    // with 0 and then 1. The second decides which messages make idle work due again.
    MessagePump::SetIdleHooks([&](LONG count) { counts.push_back(count); return count < 1; },
                              [](const MSG* msg) { return msg->message != WM_MOUSEMOVE; });
    MessagePump::RunIdle();
    EXPECT_EQ((std::vector<LONG>{0, 1}), counts);
    counts.clear();
    MessagePump::RunIdle();
    EXPECT_TRUE(counts.empty());   // nothing happened since

    wnd.PostMessage(WM_TEST_A, 1);
    Flush();
    MessagePump::RunIdle();
    EXPECT_EQ((std::vector<LONG>{0, 1}), counts);

    counts.clear();
    MSG move = {wnd.m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
    // Hands the message to the pump's bookkeeping directly, without a real mouse event.
    MessagePump::NoteMessage(move);
    MessagePump::RunIdle();
    EXPECT_TRUE(counts.empty());   // mouse moves are not idle messages
    // The first hook holds a reference to the local counts, so it must be removed before the test
    // returns.
    MessagePump::SetIdleHooks(nullptr, nullptr);
}

TEST(WndTest, PaintingCoversOnlyTheInvalidRegion)
{
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(200, 150));
    wnd.UpdateWindow();
    // Gets all initial painting done, so that the records cleared next hold nothing but the small
    // repaint.
    Flush();
    wnd.paints.clear();
    wnd.clipBoxes.clear();

    // A new colour tells the repainted pixels from the old blue ones.
    wnd.paintColor = RGB(255, 0, 0);
    // Right and bottom are exclusive: x runs from 20 to 29, so 25 is repainted while 19 and 30
    // just miss.
    CRect small(20, 30, 30, 40);
    wnd.InvalidateRect(&small, FALSE);
    wnd.UpdateWindow();
    ASSERT_EQ(1u, wnd.paints.size());
    EXPECT_EQ(small, wnd.paints[0]);
    EXPECT_EQ(small, wnd.clipBoxes[0]);
    EXPECT_EQ(qRgb(255, 0, 0), Pixel(wnd, 25, 35));
    EXPECT_EQ(qRgb(0, 0, 255), Pixel(wnd, 19, 35));   // outside: the earlier paint stays
    EXPECT_EQ(qRgb(0, 0, 255), Pixel(wnd, 30, 35));

    // Nothing invalid: UpdateWindow sends nothing.
    wnd.UpdateWindow();
    EXPECT_EQ(1u, wnd.paints.size());
    CRect update;
    EXPECT_FALSE(wnd.GetUpdateRect(&update));
}

TEST(WndTest, XorRubberBandDrawnTwiceLeavesTheStoreAsItWas)
{
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(200, 150));
    wnd.UpdateWindow();
    QImage before = StoreOf(wnd);
    {
        CClientDC dc(&wnd);
        // Each pixel becomes NOT (pen XOR pixel). With the default black pen that inverts it: blue
        // (0,0,255) turns to (255,255,0), and the second drawing turns it back.
        dc.SetROP2(R2_NOTXORPEN);
        // An empty brush keeps the interior out of it; only the outline is drawn.
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(10, 10, 80, 60);
        EXPECT_NE(qRgb(0, 0, 255), Pixel(wnd, 10, 10));   // shown at once
        dc.Rectangle(10, 10, 80, 60);
    }
    EXPECT_EQ(before, StoreOf(wnd));
}

TEST(WndTest, ScrollWindowMovesPixelsAndInvalidatesWhatScrolledIn)
{
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(200, 150));
    wnd.UpdateWindow();
    {
        CClientDC dc(&wnd);
        CBrush green(RGB(0, 255, 0));
        CRect mark(50, 50, 60, 60);
        dc.FillRect(&mark, &green);
    }
    // The mark at y 50 to 59 moves up to 30 to 39, so (55,35) turns green. Its old place receives
    // the blue that was 20 pixels lower.
    wnd.ScrollWindow(0, -20);
    EXPECT_EQ(qRgb(0, 255, 0), Pixel(wnd, 55, 35));
    EXPECT_EQ(qRgb(0, 0, 255), Pixel(wnd, 55, 55));
    CRect update;
    ASSERT_TRUE(wnd.GetUpdateRect(&update));
    CRect client;
    wnd.GetClientRect(&client);
    // The uncovered strip is the bottom 20 rows over the full client width; the moved pixels need
    // no repaint.
    EXPECT_EQ(CRect(0, client.bottom - 20, client.right, client.bottom), update);
}

TEST(WndTest, KeysBecomeVirtualKeysAndCharacters)
{
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    wnd.SetFocus();
    QTest::keyClick(wnd.GetWidget(), Qt::Key_A);
    QTest::keyClick(wnd.GetWidget(), Qt::Key_Delete);
    QTest::keyClick(wnd.GetWidget(), Qt::Key_A, Qt::ControlModifier);
    // Delete gives a key message without a character. With Ctrl held, A still arrives as key 'A',
    // but its character is control code 1, and Ctrl itself comes first as a key of its own.
    std::vector<std::pair<UINT, UINT>> expected = {
        {WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYDOWN, VK_DELETE}, {WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, 'A'}, {WM_CHAR, 1}};
    EXPECT_EQ(expected, wnd.keys);
}

TEST(WndTest, CaptureTakesTheMouseFromOtherWindows)
{
    ProbeWnd a;
    ProbeWnd b;
    ASSERT_TRUE(a.CreateTop());
    ASSERT_TRUE(b.CreateTop());
    a.SetCapture();
    EXPECT_EQ(&a, CWnd::GetCapture());
    QPoint inB(30, 40);
    // The press is given to b's widget while a holds the capture, so it has to be redirected.
    QTest::mousePress(b.GetWidget(), Qt::LeftButton, Qt::NoModifier, inB);
    QTest::mouseRelease(b.GetWidget(), Qt::LeftButton, Qt::NoModifier, inB);
    EXPECT_TRUE(b.downs.empty());
    ASSERT_EQ(1u, a.downs.size());
    // The same spot is carried from b's client area over the screen into a's, which is how the
    // captured point must be reported.
    CPoint screen(inB.x(), inB.y());
    b.ClientToScreen(&screen);
    a.ScreenToClient(&screen);
    EXPECT_EQ(screen, a.downs[0]);

    ::ReleaseCapture();
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    EXPECT_EQ("capture changed", a.log.back());
    // With the capture released, the same press reaches b in b's own coordinates.
    QTest::mousePress(b.GetWidget(), Qt::LeftButton, Qt::NoModifier, inB);
    ASSERT_EQ(1u, b.downs.size());
    EXPECT_EQ(CPoint(30, 40), b.downs[0]);
}

TEST(WndTest, ScrollBarsComeAndGoWithTheRangeAndResizeTheClient)
{
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(200, 150, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL));
    CRect withBar;
    wnd.GetClientRect(&withBar);
    // A vertical bar takes 16 pixels from the client width.
    EXPECT_EQ(200 - 16, withBar.Width());

    // The range 0 to 99 has 100 positions and the page covers 200, so there is nothing to scroll
    // and the bar goes away.
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 99, 200, 0, 0};
    // Cleared so that the size found below must come from the bar's disappearance.
    wnd.sizes.clear();
    wnd.SetScrollInfo(SB_VERT, &info);
    CRect without;
    wnd.GetClientRect(&without);
    EXPECT_EQ(200, without.Width());
    ASSERT_FALSE(wnd.sizes.empty());
    EXPECT_EQ(200, wnd.sizes.back().cx);
    EXPECT_EQ(0u, wnd.GetStyle() & WS_VSCROLL);

    // 1000 positions with a page of 100 bring the bar back. The last valid position is 999 - 100 +
    // 1 = 900, so 950 is cut to that.
    info = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 999, 100, 950, 0};
    wnd.SetScrollInfo(SB_VERT, &info);
    EXPECT_EQ(900, wnd.GetScrollPos(SB_VERT));   // clamped to max - page + 1
    EXPECT_NE(0u, wnd.GetStyle() & WS_VSCROLL);
}

TEST(WndTest, TimersPostTimerMessagesUntilKilled)
{
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    wnd.log.clear();
    wnd.SetTimer(7, 10, nullptr);
    // A loaded machine may be late with the first tick: wait for it, within reason.
    for (int waited = 0; wnd.log.empty() && waited < 2000; waited += 10)
        QTest::qWait(10);
    ASSERT_FALSE(wnd.log.empty());
    EXPECT_EQ("timer 7", wnd.log.front());
    wnd.KillTimer(7);
    // A tick may already be queued when the timer is killed; it is let through here and then wiped
    // from the log.
    Flush();
    wnd.log.clear();
    // Four times the timer's 10 ms period, long enough for a surviving timer to show itself.
    QTest::qWait(40);
    EXPECT_TRUE(wnd.log.empty());
}

TEST(WndTest, ChildWindowsSitInTheParentsClientArea)
{
    ProbeWnd parent;
    ASSERT_TRUE(parent.CreateTop(300, 200));
    ProbeWnd child;
    CRect rect(20, 30, 120, 90);
    // The rectangle is 100 by 60 in the parent's client coordinates and includes the border; the
    // client area inside is 98 by 58.
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, &parent, 42));
    EXPECT_EQ(&parent, child.GetParent());
    EXPECT_EQ(&child, parent.GetDlgItem(42));
    EXPECT_EQ(42, child.GetDlgCtrlID());
    CRect client;
    child.GetClientRect(&client);
    EXPECT_EQ(CRect(0, 0, 98, 58), client);   // the border takes a pixel each side
    CRect window;
    child.GetWindowRect(&window);
    parent.ScreenToClient(&window);
    EXPECT_EQ(rect, window);
    // Only the parent is destroyed by hand; the child gets its own destroy message on the way and
    // loses its handle.
    parent.DestroyWindow();
    EXPECT_EQ(nullptr, child.m_hWnd);   // children go with their parent
    EXPECT_EQ("destroy", child.log.back());
}

TEST(WndTest, TheCaretHidesCumulativelyAndIsDrawnOverTheStore)
{
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    wnd.UpdateWindow();
    QImage before = StoreOf(wnd);
    wnd.CreateSolidCaret(2, 12);
    CWnd::SetCaretPos(CPoint(30, 30));
    EXPECT_EQ(before, StoreOf(wnd));   // a new caret is hidden
    wnd.ShowCaret();
    QImage shown = StoreOf(wnd);
    EXPECT_NE(before, shown);
    wnd.HideCaret();
    wnd.HideCaret();
    // The two hides stack up, so the first show leaves one outstanding and the second makes the
    // caret visible.
    wnd.ShowCaret();
    EXPECT_EQ(before, StoreOf(wnd));   // still hidden: one ShowCaret per HideCaret
    wnd.ShowCaret();
    EXPECT_EQ(shown, StoreOf(wnd));
    // The caret never reaches the backing store the window draws in.
    EXPECT_EQ(qRgb(0, 0, 255), Pixel(wnd, 30, 30));
    ::DestroyCaret();
    EXPECT_EQ(before, StoreOf(wnd));
}

namespace {

// Records the regions the window's widget is painted with.
class PaintRegionRecorder : public QObject {
public:
    QRegion painted;

protected:
    // Watches without interfering: returning false passes the event on, so the widget still
    // paints. Regions are joined, because one drawing may reach the screen in several paints.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

}  // namespace

// Drawing through a client DC reaches the screen: scattered figures are all shown, and a figure
// drawn after the widget painted is shown again even where an earlier one lay.
TEST(WndTest, ClientDrawingIsShownBeforeAndAfterThePaint)
{
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(240, 200));
    // Lets the first paint finish before the recorder is installed, since a full repaint would
    // cover the spots and prove nothing.
    Flush();
    PaintRegionRecorder recorder;
    QWidget* widget = wnd.GetWidget();
    widget->installEventFilter(&recorder);
    // The DC lives only inside the call, so the drawing is complete and the DC released before
    // events are flushed.
    auto drawSpot = [&](int x, int y) {
        CClientDC dc(&wnd);
        CBrush brush(RGB(255, 0, 0));
        CRect spot(x, y, x + 4, y + 4);
        dc.FillRect(&spot, &brush);
    };
    POINT origin = {0, 0};
    ::ClientToScreen(wnd.m_hWnd, &origin);
    // Paint regions are in widget coordinates, and the client area need not start at the widget's
    // corner, so its offset is added to the points checked.
    const QPoint clientInWidget = widget->mapFromGlobal(QPoint(origin.x, origin.y));

    drawSpot(5, 5);
    drawSpot(150, 100);
    Flush();
    // The spot covers 5 to 8 both ways, so (6,6) lies inside it rather than on its edge.
    EXPECT_TRUE(recorder.painted.contains(clientInWidget + QPoint(6, 6)));
    EXPECT_TRUE(recorder.painted.contains(clientInWidget + QPoint(151, 101)));

    // Starts afresh, so that the third spot has to cause a paint of its own.
    recorder.painted = QRegion();
    drawSpot(60, 50);
    Flush();
    EXPECT_TRUE(recorder.painted.contains(clientInWidget + QPoint(61, 51)));
    widget->removeEventFilter(&recorder);
}

}  // namespace wnd_tests

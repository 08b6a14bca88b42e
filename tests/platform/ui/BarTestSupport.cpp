/*
 * Gives the bar tests a frame that records what reaches it and helpers that act on its windows
 * with Qt mouse events. The message map leads commands, update requests and prompt messages to
 * small handlers, which fill the frame's lists or answer from the flags a test has set. The mouse
 * helpers take client points, convert them to widget positions and send the events to the window's
 * widget.
 */
#include "BarTestSupport.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "platform/res/FrameworkIds.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WindowApi.h"
#include "tests/data/ui/BarsResource.h"

BEGIN_MESSAGE_MAP(BarTestFrame, CFrameWnd)
    ON_COMMAND_RANGE(ID_BAR_FIRST, ID_BAR_FOURTH, OnBarCommand)
    ON_UPDATE_COMMAND_UI(ID_BAR_SECOND, OnUpdateSecond)
    ON_UPDATE_COMMAND_UI(ID_BAR_THIRD, OnUpdateThird)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnRecordMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnRecordPopMessageString)
END_MESSAGE_MAP()

BOOL BarTestFrame::CreateFrame(int width, int height)
{
    // CRect takes edges, not a size, so the offset is added to both: 480 by 320 gives right 510
    // and bottom 350.
    if (!Create(nullptr, "bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 30 + width, 30 + height)))
        return FALSE;
    // The frame gets the size asked for as its client area: no menu, no borders of its own.
    return pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, AFX_IDW_PANE_FIRST);
}

void BarFrameTest::CreateFrame(int width, int height)
{
    ASSERT_TRUE(frame->CreateFrame(width, height));
    // The frame object deletes itself with its window, so the handle is kept to ask later whether
    // the window still exists.
    frameHandle = frame->m_hWnd;
}

// Tests the handle and not the frame pointer, which dangles once a test has closed the frame.
// Destroying the window also deletes the object.
void BarFrameTest::TearDown()
{
    if (::IsWindow(frameHandle))
        ::DestroyWindow(frameHandle);
}

CRect BarTestFrame::PaneRect() { return RectInFrame(pane, *this); }

void BarTestFrame::OnBarCommand(UINT nID) { commands.push_back(nID); }

void BarTestFrame::OnUpdateSecond(CCmdUI* pCmdUI) { pCmdUI->Enable(enableSecond); }

void BarTestFrame::OnUpdateThird(CCmdUI* pCmdUI) { pCmdUI->SetCheck(checkThird); }

// Records the id first, then lets the base class show the prompt as usual.
LRESULT BarTestFrame::OnRecordMessageString(WPARAM wParam, LPARAM lParam)
{
    prompts.push_back(static_cast<UINT>(wParam));
    return OnSetMessageString(wParam, lParam);
}

// A pop carries the id to show in wParam just as a set does, so both are recorded and shown the
// same way.
LRESULT BarTestFrame::OnRecordPopMessageString(WPARAM wParam, LPARAM lParam)
{
    return OnRecordMessageString(wParam, lParam);
}

// Goes through screen coordinates, so it also works for a bar that is nested deeper or floats in
// another window.
CRect RectInFrame(CWnd& bar, CWnd& frame)
{
    CRect rect;
    bar.GetWindowRect(&rect);
    frame.ScreenToClient(&rect);
    return rect;
}

namespace {

// The client area need not start at the widget's corner, so the point is converted by way of the
// screen.
QPoint WidgetPoint(CWnd& wnd, CPoint point)
{
    CPoint screen = point;
    wnd.ClientToScreen(&screen);
    return wnd.GetWidget()->mapFromGlobal(QPoint(screen.x, screen.y));
}

}  // namespace

void PressAt(CWnd& wnd, CPoint point)
{
    QTest::mousePress(wnd.GetWidget(), Qt::LeftButton, Qt::NoModifier, WidgetPoint(wnd, point));
}

void ReleaseAt(CWnd& wnd, CPoint point)
{
    QTest::mouseRelease(wnd.GetWidget(), Qt::LeftButton, Qt::NoModifier, WidgetPoint(wnd, point));
}

void MoveTo(CWnd& wnd, CPoint point, bool leftDown)
{
    QWidget* widget = wnd.GetWidget();
    QPoint at = WidgetPoint(wnd, point);
    // A move changes no button, hence NoButton first; the button held during a drag goes into the
    // second argument.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton,
                     leftDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

void ClickAt(CWnd& wnd, CPoint point)
{
    PressAt(wnd, point);
    ReleaseAt(wnd, point);
}

void DoubleClickAt(CWnd& wnd, CPoint point)
{
    // As a mouse gives it: down, up, the second down as a double-click, up.
    ClickAt(wnd, point);
    QWidget* widget = wnd.GetWidget();
    // Worked out after the first click, which may already have moved the window.
    QPoint at = WidgetPoint(wnd, point);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &second);
    // The double-click may have moved the bar to another window.
    ReleaseAt(wnd, point);
}

QImage Snapshot(CWnd& wnd)
{
    wnd.UpdateWindow();
    // A fixed pixel format lets tests compare colours without regard to the format that grab
    // returns.
    return wnd.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void FlushEvents()
{
    // Handling one event may post another, so a few passes let short chains settle.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

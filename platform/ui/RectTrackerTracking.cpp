// CRectTracker's modal tracking: the mouse captured, its moves followed in a local event loop
// until the left button comes up or the user cancels, with XOR feedback on the window.
#include "platform/ui/RectTracker.h"

#include <functional>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "platform/ui/ClientDC.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/Wnd.h"

namespace {

enum class TrackInput { move, release, cancel };

// How often the loop looks whether something else took the capture while no input came.
const int kCaptureCheckMs = 50;

// While tracking, the mouse and the keyboard belong to the tracker: their events are taken
// before any window sees them and handed on as moves, the release and cancels.
class TrackingFilter : public QObject {
public:
    TrackingFilter(HWND hWnd, std::function<void(TrackInput, CPoint)> onInput)
        : m_hWnd(hWnd), m_onInput(std::move(onInput))
    {
    }

    // Returning true swallows the event. The capture is checked first for every event, so losing
    // it cancels the drag on the next one of any type, and that event still goes on to its
    // receiver.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (::GetCapture() != m_hWnd) {
            m_onInput(TrackInput::cancel, CPoint(0, 0));
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            OnMouse(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::KeyPress:
            // Other keys do nothing, but they are swallowed too, so no window acts on them in the
            // middle of a drag.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                m_onInput(TrackInput::cancel, CPoint(0, 0));
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            return true;
        // Paints, timers and the rest pass through, so windows keep redrawing during the drag.
        default:
            return false;
        }
    }

private:
    void OnMouse(QMouseEvent* event)
    {
        // The event may be meant for any widget, so its local position would have the wrong
        // origin; the global one is converted to the tracking window's client area.
        QPoint client = CWindowSystem::GlobalToClient(m_hWnd, event->globalPosition().toPoint());
        CPoint point(client.x(), client.y());
        QEvent::Type type = event->type();
        if (type == QEvent::MouseMove)
            m_onInput(TrackInput::move, point);
        else if (type == QEvent::MouseButtonRelease && event->button() == Qt::LeftButton)
            m_onInput(TrackInput::release, point);
        else if (type == QEvent::MouseButtonPress && event->button() == Qt::RightButton)
            m_onInput(TrackInput::cancel, point);
    }

    HWND m_hWnd;
    std::function<void(TrackInput, CPoint)> m_onInput;
};

}  // namespace

BOOL CRectTracker::Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert, CWnd* pWndClipTo)
{
    int handle = HitTest(point);
    if (handle == hitNothing)
        return FALSE;
    m_bAllowInvert = bAllowInvert;
    return TrackHandle(handle, pWnd, point, pWndClipTo);
}

// Starts from an empty rectangle at point and drags its bottom right corner. Pressing at (50, 50)
// and releasing at (20, 30) with inverting allowed leaves m_rect flipped, so the emptiness test
// needs the normalised copy. A cancelled drag leaves the empty rectangle at point, not the one
// held before the call.
BOOL CRectTracker::TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert)
{
    m_bAllowInvert = bAllowInvert;
    m_rect.SetRect(point.x, point.y, point.x, point.y);
    if (!TrackHandle(hitBottomRight, pWnd, point, nullptr))
        return FALSE;
    return !NormalRect().IsRectEmpty();
}

BOOL CRectTracker::TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo)
{
    if (pWnd == nullptr || !pWnd->IsWindow() || QApplication::instance() == nullptr)
        return FALSE;
    // Pending paints would land between the two halves of the XOR feedback.
    pWnd->UpdateWindow();
    if (pWndClipTo != nullptr)
        pWndClipTo->UpdateWindow();
    HWND hWnd = pWnd->m_hWnd;
    // Serves as the base for every step and as the rectangle to go back to on cancel.
    const CRect original = m_rect;
    ::SetCapture(hWnd);
    CClientDC dc(pWndClipTo != nullptr ? pWndClipTo : pWnd);
    BOOL drawn = FALSE;
    bool accepted = false;
    bool done = false;
    QEventLoop loop;
    auto onInput = [&](TrackInput input, CPoint at) {
        // The filter and the timer can both still report after the end was decided; only the first
        // ending counts.
        if (done)
            return;
        if (input == TrackInput::cancel) {
            // Drawing again erases only a frame that is on the window; without one it would leave
            // a frame behind.
            if (drawn) {
                m_bErase = m_bFinalErase = TRUE;
                DrawTrackerRect(&m_rect, pWndClipTo, &dc, pWnd);
            }
            m_rect = original;
        } else {
            TrackTo(nHandle, point, at, original, input == TrackInput::release, &dc, pWnd, pWndClipTo, &drawn);
            if (input == TrackInput::move)
                return;
            accepted = true;
        }
        done = true;
        loop.quit();
    };
    // The filter calls a lambda that refers to this function's locals, so it must be removed
    // before they go out of scope.
    TrackingFilter filter(hWnd, onInput);
    QApplication::instance()->installEventFilter(&filter);
    QTimer captureCheck;
    QObject::connect(&captureCheck, &QTimer::timeout, [&] {
        if (::GetCapture() != hWnd)
            onInput(TrackInput::cancel, point);
    });
    captureCheck.start(kCaptureCheckMs);
    loop.exec();
    captureCheck.stop();
    QApplication::instance()->removeEventFilter(&filter);
    // If another window has taken the capture, it keeps it.
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
    m_bErase = m_bFinalErase = FALSE;
    // A release with the rectangle back where it began, such as a plain click, counts as no
    // change.
    return accepted && m_rect != original;
}

// Keeps at most one frame on the window. The first change only draws, later changes erase the old
// frame and draw the new one, and the release erases without drawing. A move that leaves the
// rectangle as it was touches nothing, so the frame does not flicker.
void CRectTracker::TrackTo(int nHandle, CPoint start, CPoint point, const CRect& original, BOOL bFinal, CDC* pDC,
                           CWnd* pWnd, CWnd* pWndClipTo, BOOL* pbDrawn)
{
    CRect before = m_rect;
    AdjustRect(nHandle, start, point, original);
    BOOL changed = m_rect != before;
    if (changed || bFinal) {
        if (*pbDrawn) {
            m_bErase = TRUE;
            m_bFinalErase = bFinal;
            DrawTrackerRect(&before, pWndClipTo, pDC, pWnd);
            *pbDrawn = FALSE;
        }
        // Also reached on a release that changed nothing, so overrides can get a rectangle equal
        // to m_rect.
        OnChangedRect(before);
    }
    if (changed && !bFinal) {
        m_bErase = FALSE;
        DrawTrackerRect(&m_rect, pWndClipTo, pDC, pWnd);
        *pbDrawn = TRUE;
    }
}

void CRectTracker::DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd)
{
    CRect rect(*lpRect);
    // Turns only the copy: m_rect must stay flipped while an inverted drag goes on.
    rect.NormalizeRect();
    // The rectangle is in pWnd's client coordinates; the DC may be another window's.
    if (pWndClipTo != nullptr && pWnd != nullptr && pWndClipTo != pWnd) {
        pWnd->ClientToScreen(&rect);
        pWndClipTo->ScreenToClient(&rect);
    }
    pDC->DrawFocusRect(&rect);
}

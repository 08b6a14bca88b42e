/*
 * Puts a QScrollBar behind the Windows scroll bar messages. User actions go out through OnAction
 * as WM_HSCROLL or WM_VSCROLL to the parent, which answers with a new position. The public setters
 * and getters mostly send SBM_ messages to the control itself, and DefWindowProc carries them out.
 * The range and page are kept in members because the widget's maximum is already reduced by the
 * page and cannot give them back.
 */
#include "platform/ui/ScrollBar.h"

#include <QScrollBar>

#include <algorithm>

#include "platform/ui/ControlSupport.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ScrollBar", nullptr, dwStyle, rect, pParentWnd, nID);
}

QScrollBar* CScrollBar::Bar() const { return qobject_cast<QScrollBar*>(GetWidget()); }

QWidget* CScrollBar::CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent)
{
    auto* bar = new QScrollBar((cs.style & SBS_VERT) != 0 ? Qt::Vertical : Qt::Horizontal, parent);
    bar->setRange(0, 100);
    // The handlers capture the window handle, not the object, and check that it is still live
    // before using it, as the widget's signals may come when the window is gone.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [hWnd](int action) {
        if (auto* self = CWindowSystem::IsLive(hWnd) ? dynamic_cast<CScrollBar*>(hWnd->wnd) : nullptr)
            self->OnAction(action);
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [hWnd] {
        if (!CWindowSystem::IsLive(hWnd) || hWnd->parent == nullptr)
            return;
        // Letting go of the thumb ends the scroll with SB_ENDSCROLL; the positions on the way were
        // sent as SB_THUMBTRACK.
        UINT message = (hWnd->style & SBS_VERT) != 0 ? WM_VSCROLL : WM_HSCROLL;
        ::SendMessage(hWnd->parent, message, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(hWnd));
    });
    WatchControlWidget(bar, hWnd, CTLCOLOR_SCROLLBAR);
    return bar;
}

// The control reports what the user asked for; the parent moves the thumb, as on Windows.
void CScrollBar::OnAction(int action)
{
    QScrollBar* bar = Bar();
    int code = SB_ENDSCROLL;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
    default: return;
    }
    // Qt signals the action after moving the slider position but before changing the value, and
    // then takes the position over as the value. Putting the position back cancels that step: at
    // value 10 a line down arrives with position 11, goes back to 10, and the bar moves only if
    // the parent sets it. A thumb drag keeps its position, so Qt lets the value follow.
    int track = bar->sliderPosition();
    if (code != SB_THUMBTRACK)
        bar->setSliderPosition(bar->value());
    UINT message = (m_hWnd->style & SBS_VERT) != 0 ? WM_VSCROLL : WM_HSCROLL;
    ::SendMessage(m_hWnd->parent, message, MAKEWPARAM(code, code == SB_THUMBTRACK ? track : 0),
                  reinterpret_cast<LPARAM>(m_hWnd));
}

void CScrollBar::ApplyRange()
{
    QScrollBar* bar = Bar();
    QSignalBlocker quiet(bar);
    int page = static_cast<int>(m_nPage);
    // Windows counts the page as part of the range: 0 to 100 with a page of 10 can scroll to 91.
    // Pages of 0 and 1 both leave the full range, and a page larger than the range pins the bar at
    // the minimum.
    bar->setRange(m_nMin, std::max(m_nMin, m_nMax - std::max(page - 1, 0)));
    bar->setPageStep(std::max(page, 1));
}

void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const
{
    const_cast<CScrollBar*>(this)->SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(lpMinPos),
                                               reinterpret_cast<LPARAM>(lpMaxPos));
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw)
{
    SendMessage(bRedraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(nMinPos), nMaxPos);
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    return static_cast<BOOL>(SendMessage(SBM_SETSCROLLINFO, bRedraw, reinterpret_cast<LPARAM>(lpScrollInfo)));
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    // The caller's own fMask is overwritten; nMask alone decides which fields are filled in.
    lpScrollInfo->fMask = nMask;
    return static_cast<BOOL>(SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpScrollInfo)));
}

int CScrollBar::GetScrollLimit()
{
    // Must stay the same sum as the maximum in ApplyRange, or the limit reported would differ from
    // where the bar stops.
    return std::max(m_nMin, m_nMax - std::max(static_cast<int>(m_nPage) - 1, 0));
}

LRESULT CScrollBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QScrollBar* bar = Bar();
    // Without a scroll bar widget there is nothing to answer from, so the message gets the default
    // handling.
    if (bar == nullptr)
        return CWnd::DefWindowProc(message, wParam, lParam);
    switch (message) {
    case SBM_SETPOS: {
        int previous = bar->value();
        // Blocks the widget's signals, so a position set by the program is not announced as a
        // change. The old position is the answer; the new one is clamped to the range by Qt.
        QSignalBlocker quiet(bar);
        bar->setValue(static_cast<int>(wParam));
        return previous;
    }
    case SBM_GETPOS:
        return bar->value();
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
        m_nMin = static_cast<int>(wParam);
        m_nMax = static_cast<int>(lParam);
        ApplyRange();
        return bar->value();
    case SBM_GETRANGE:
        if (wParam != 0)
            *reinterpret_cast<LPINT>(wParam) = m_nMin;
        if (lParam != 0)
            *reinterpret_cast<LPINT>(lParam) = m_nMax;
        return 0;
    case SBM_SETSCROLLINFO: {
        auto* info = reinterpret_cast<LPSCROLLINFO>(lParam);
        if (info == nullptr)
            return 0;
        // Only the fields named in fMask are read; the others keep their earlier values.
        if ((info->fMask & SIF_RANGE) != 0) {
            m_nMin = info->nMin;
            m_nMax = info->nMax;
        }
        if ((info->fMask & SIF_PAGE) != 0)
            m_nPage = info->nPage;
        // The range must be in place before the position: going from 0..100 to 0..500 with
        // position 300, the old range would cut it to 100.
        ApplyRange();
        if ((info->fMask & SIF_POS) != 0) {
            QSignalBlocker quiet(bar);
            bar->setValue(info->nPos);
        }
        return bar->value();
    }
    case SBM_GETSCROLLINFO: {
        auto* info = reinterpret_cast<LPSCROLLINFO>(lParam);
        if (info == nullptr)
            return FALSE;
        if ((info->fMask & SIF_RANGE) != 0) {
            info->nMin = m_nMin;
            info->nMax = m_nMax;
        }
        if ((info->fMask & SIF_PAGE) != 0)
            info->nPage = m_nPage;
        if ((info->fMask & SIF_POS) != 0)
            info->nPos = bar->value();
        // During a thumb drag this is already the dragged position, while nPos still holds the
        // value before the move.
        if ((info->fMask & SIF_TRACKPOS) != 0)
            info->nTrackPos = bar->sliderPosition();
        return TRUE;
    }
    case SBM_ENABLE_ARROWS:
        // Only 3 disables the bar; any other value, 1 and 2 included, enables the whole of it.
        bar->setEnabled(wParam != 3);
        return TRUE;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

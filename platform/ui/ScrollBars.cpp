// A window's own scroll bars: Windows' range, page and position rules, shown through QScrollBar.
// The bar never moves by itself: it reports what the user did and shows what the window sets.
#include <QScrollBar>

#include <algorithm>

#include "platform/res/WindowStyles.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSystem.h"

namespace {

bool LiveWindow(HWND hWnd) { return CWindowSystem::IsLive(hWnd); }

// These two values index hWnd->scroll, so anything else, SB_BOTH included, must be refused before
// the array is touched.
bool ValidBar(int bar) { return bar == SB_HORZ || bar == SB_VERT; }

// The highest position still shows a full last page: range 0 to 99 with page 10 gives 99 - 9 = 90.
// Page 0 counts like page 1 and allows nMax itself. The result is never below nMin, which keeps
// the bounds of the std::clamp in SetScrollInfo in order.
int MaxPosition(const WindowScrollBar& state)
{
    int page = static_cast<int>(state.nPage);
    return std::max(state.nMin, state.nMax - std::max(page - 1, 0));
}

// The page covering the whole range leaves nothing to scroll.
bool RangeIsEmpty(const WindowScrollBar& state)
{
    // Range 0 to 99 holds 100 positions, so page 100 (more than 99 - 0) is empty and page 99 is
    // not.
    return state.nMax <= state.nMin || static_cast<int>(state.nPage) > state.nMax - state.nMin;
}

// Copies the state to the widget, never the other way; call it after changing the range, page,
// position or enabled flag.
void SyncWidget(const WindowScrollBar& state)
{
    QScrollBar* bar = state.bar;
    if (bar == nullptr)
        return;
    // Signals stay blocked so that the window's own changes do not come back to it as user
    // actions.
    QSignalBlocker block(bar);
    // The range goes first because Qt bounds the value set below to the range in force at that
    // moment.
    bar->setRange(state.nMin, MaxPosition(state));
    bar->setPageStep(std::max<int>(static_cast<int>(state.nPage), 1));
    bar->setValue(state.nPos);
    bar->setEnabled(state.enabled && !RangeIsEmpty(state));
}

void SendScroll(HWND hWnd, int which, int code, int pos)
{
    // The message has room for 16 bits of position: 70000 arrives as 4464. A handler that needs
    // the whole number asks GetScrollInfo for SIF_TRACKPOS. The zero LPARAM marks the window's own
    // bar rather than a scroll bar control.
    UINT message = which == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    CWindowSystem::Call(hWnd, message, MAKEWPARAM(code, static_cast<WORD>(pos)), 0);
}

// The SB_LINE and SB_PAGE codes have the same values for left and right as for up and down, so one
// table serves both bars. Actions with no code give -1, which OnAction drops.
int ScrollCodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    default: return -1;
    }
}

void OnAction(HWND hWnd, int which, int action)
{
    if (!LiveWindow(hWnd))
        return;
    WindowScrollBar& state = hWnd->scroll[which];
    QScrollBar* bar = state.bar;
    if (action == QAbstractSlider::SliderMove) {
        // Stored before sending, so that a handler asking for SIF_TRACKPOS during the message gets
        // the full position.
        state.nTrackPos = bar->sliderPosition();
        SendScroll(hWnd, which, SB_THUMBTRACK, state.nTrackPos);
        return;
    }
    int code = ScrollCodeOf(action);
    if (code < 0)
        return;
    // Undo the bar's own step: the window moves the position when it handles the message.
    bar->setSliderPosition(state.nPos);
    // The handler may destroy the window, so its liveness is checked again and the state is looked
    // up afresh before SB_ENDSCROLL.
    SendScroll(hWnd, which, code, state.nPos);
    if (LiveWindow(hWnd))
        SendScroll(hWnd, which, SB_ENDSCROLL, hWnd->scroll[which].nPos);
}

// Either message may destroy the window, hence the check after each one. The last step puts the
// thumb back at nPos, so it returns to the old place when the window did not accept the new one.
void OnReleased(HWND hWnd, int which)
{
    if (!LiveWindow(hWnd))
        return;
    int pos = hWnd->scroll[which].nTrackPos;
    SendScroll(hWnd, which, SB_THUMBPOSITION, pos);
    if (!LiveWindow(hWnd))
        return;
    SendScroll(hWnd, which, SB_ENDSCROLL, pos);
    if (LiveWindow(hWnd))
        SyncWidget(hWnd->scroll[which]);
}

// Creates the widget on first use, with the window's widget as its Qt parent and so its owner. The
// signal handlers keep the plain hWnd, which is why OnAction and OnReleased begin with LiveWindow.
WindowScrollBar& EnsureBar(HWND hWnd, int which)
{
    WindowScrollBar& state = hWnd->scroll[which];
    if (state.bar == nullptr) {
        auto* bar = new QScrollBar(which == SB_VERT ? Qt::Vertical : Qt::Horizontal, hWnd->widget);
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::NoFocus);
        QObject::connect(bar, &QAbstractSlider::actionTriggered, [hWnd, which](int action) { OnAction(hWnd, which, action); });
        QObject::connect(bar, &QAbstractSlider::sliderReleased, [hWnd, which] { OnReleased(hWnd, which); });
        // Must be set before SyncWidget, which does nothing while the pointer is null.
        state.bar = bar;
        SyncWidget(state);
    }
    return state;
}

// The style bit is updated even for windows that scroll themselves, as code such as CScrollView
// reads it to learn whether a bar is there. Relayout runs only when visibility really changes.
void SetVisible(HWND hWnd, int which, bool visible)
{
    DWORD styleBit = which == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (visible)
        hWnd->style |= styleBit;
    else
        hWnd->style &= ~styleBit;
    // A bar of the window's own would lie over the control's, or over a combo box's arrow.
    if (hWnd->scrollsItself)
        return;
    WindowScrollBar& state = EnsureBar(hWnd, which);
    if (state.visible == visible)
        return;
    state.visible = visible;
    // The client area changes: the window hears WM_SIZE.
    CWindowSystem::Relayout(hWnd, true);
}

}  // namespace

// Windows made with WS_HSCROLL or WS_VSCROLL show their bars from the start, range 0 to 100.
void InitWindowScrollBars(HWND hWnd)
{
    // Such windows get no bar widget here; the others have the flag set directly, without the
    // Relayout that SetVisible does.
    if (hWnd->scrollsItself)
        return;
    if ((hWnd->style & WS_HSCROLL) != 0)
        EnsureBar(hWnd, SB_HORZ).visible = true;
    if ((hWnd->style & WS_VSCROLL) != 0)
        EnsureBar(hWnd, SB_VERT).visible = true;
}

// Applies the masked fields in the order range, page, position, since each limit depends on the
// one before. Returns the position after clamping, or 0 when the call is refused.
int SetScrollInfo(HWND hWnd, int bar, LPCSCROLLINFO info, BOOL)
{
    if (!LiveWindow(hWnd) || !ValidBar(bar) || info == nullptr)
        return 0;
    WindowScrollBar& state = EnsureBar(hWnd, bar);
    if ((info->fMask & SIF_RANGE) != 0) {
        state.nMin = info->nMin;
        state.nMax = info->nMax;
    }
    // A page cannot exceed the number of positions: for 0 to 99 a page of 500 becomes 100. An
    // inverted range gives 0.
    if ((info->fMask & SIF_PAGE) != 0)
        state.nPage = std::min<UINT>(info->nPage, static_cast<UINT>(std::max(state.nMax - state.nMin + 1, 0)));
    if ((info->fMask & SIF_POS) != 0)
        state.nPos = info->nPos;
    // Done on each call, not just for SIF_POS: a smaller range or a larger page can push the old
    // position out. With 0 to 99 and page 10, position 95 becomes 90.
    state.nPos = std::clamp(state.nPos, state.nMin, MaxPosition(state));
    state.disableNoScroll = (info->fMask & SIF_DISABLENOSCROLL) != 0;
    SyncWidget(state);
    // Setting a position alone never shows or hides the bar.
    if ((info->fMask & (SIF_RANGE | SIF_PAGE)) != 0) {
        bool show = !RangeIsEmpty(state) || state.disableNoScroll;
        SetVisible(hWnd, bar, show);
    }
    return hWnd->scroll[bar].nPos;
}

BOOL GetScrollInfo(HWND hWnd, int bar, LPSCROLLINFO info)
{
    if (!LiveWindow(hWnd) || !ValidBar(bar) || info == nullptr)
        return FALSE;
    // Reading does not create the bar. Only the fields named in fMask are written; the rest of the
    // caller's structure stays as it was.
    const WindowScrollBar& state = hWnd->scroll[bar];
    if ((info->fMask & SIF_RANGE) != 0) {
        info->nMin = state.nMin;
        info->nMax = state.nMax;
    }
    if ((info->fMask & SIF_PAGE) != 0)
        info->nPage = state.nPage;
    if ((info->fMask & SIF_POS) != 0)
        info->nPos = state.nPos;
    if ((info->fMask & SIF_TRACKPOS) != 0)
        info->nTrackPos = state.nTrackPos;
    return TRUE;
}

int SetScrollPos(HWND hWnd, int bar, int pos, BOOL redraw)
{
    if (!LiveWindow(hWnd) || !ValidBar(bar))
        return 0;
    // Returns the old position, not the clamped new one; a caller that needs the latter reads
    // GetScrollPos afterwards.
    int previous = hWnd->scroll[bar].nPos;
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(hWnd, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND hWnd, int bar)
{
    return LiveWindow(hWnd) && ValidBar(bar) ? hWnd->scroll[bar].nPos : 0;
}

BOOL SetScrollRange(HWND hWnd, int bar, int minPos, int maxPos, BOOL redraw)
{
    if (!LiveWindow(hWnd) || !ValidBar(bar))
        return FALSE;
    // The page is kept, the position is clamped to the new range, and the bar may appear or vanish
    // as a result.
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
    SetScrollInfo(hWnd, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hWnd, int bar, LPINT minPos, LPINT maxPos)
{
    if (!LiveWindow(hWnd) || !ValidBar(bar) || minPos == nullptr || maxPos == nullptr)
        return FALSE;
    *minPos = hWnd->scroll[bar].nMin;
    *maxPos = hWnd->scroll[bar].nMax;
    return TRUE;
}

// An unknown bar value changes nothing but still gives TRUE.
BOOL ShowScrollBar(HWND hWnd, int bar, BOOL show)
{
    if (!LiveWindow(hWnd))
        return FALSE;
    if (bar == SB_HORZ || bar == SB_BOTH)
        SetVisible(hWnd, SB_HORZ, show != FALSE);
    if (bar == SB_VERT || bar == SB_BOTH)
        SetVisible(hWnd, SB_VERT, show != FALSE);
    return TRUE;
}

BOOL EnableScrollBar(HWND hWnd, UINT bar, UINT arrows)
{
    if (!LiveWindow(hWnd))
        return FALSE;
    // Relies on SB_HORZ and SB_VERT being the neighbouring values 0 and 1.
    for (int which = SB_HORZ; which <= SB_VERT; ++which) {
        if (bar != SB_BOTH && static_cast<int>(bar) != which)
            continue;
        WindowScrollBar& state = EnsureBar(hWnd, which);
        // Only ESB_DISABLE_BOTH disables the bar. Enabling it here still leaves it grey while its
        // range is empty, as SyncWidget combines both conditions.
        state.enabled = arrows != ESB_DISABLE_BOTH;
        SyncWidget(state);
    }
    return TRUE;
}

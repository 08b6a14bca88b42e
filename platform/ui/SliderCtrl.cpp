#include "platform/ui/SliderCtrl.h"

#include <QKeyEvent>
#include <QSlider>

#include <algorithm>

#include "platform/ui/ControlSupport.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

namespace {

CSliderCtrl* SliderOf(HWND hWnd)
{
    return CWindowSystem::IsLive(hWnd) ? dynamic_cast<CSliderCtrl*>(hWnd->wnd) : nullptr;
}

// The code the parent hears for what the user did with the thumb; -1 for what it does not.
int TrackbarCode(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return TB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return TB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return TB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return TB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return TB_TOP;
    case QAbstractSlider::SliderToMaximum: return TB_BOTTOM;
    case QAbstractSlider::SliderMove: return TB_THUMBTRACK;
    default: return -1;
    }
}

// The platform's keys: left and up move toward the minimum, Page Up by a page, Home and End to
// the ends, whatever the orientation (Qt's up arrow and Page Up increase).
class TrackbarKeys : public QObject {
public:
    explicit TrackbarKeys(QSlider* slider) : QObject(slider), m_slider(slider) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        QAbstractSlider::SliderAction action = ActionOf(static_cast<QKeyEvent*>(event)->key());
        if (action == QAbstractSlider::SliderNoAction)
            return false;
        m_slider->triggerAction(action);
        return true;
    }

private:
    static QAbstractSlider::SliderAction ActionOf(int key)
    {
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up: return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Right:
        case Qt::Key_Down: return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
        default: return QAbstractSlider::SliderNoAction;
        }
    }

    QSlider* m_slider;
};

}  // namespace

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(TRACKBAR_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

QSlider* CSliderCtrl::Slider() const { return qobject_cast<QSlider*>(GetWidget()); }

QWidget* CSliderCtrl::CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent)
{
    bool vertical = (cs.style & TBS_VERT) != 0;
    auto* slider = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal, parent);
    // The platform's vertical trackbar has its minimum at the top.
    slider->setInvertedAppearance(vertical);
    slider->installEventFilter(new TrackbarKeys(slider));
    slider->setRange(0, 100);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, [hWnd](int action) {
        if (CSliderCtrl* self = SliderOf(hWnd))
            self->OnAction(action);
    });
    QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, [hWnd] {
        if (CSliderCtrl* self = SliderOf(hWnd)) {
            self->NotifyParentOf(TB_THUMBPOSITION);
            self->NotifyParentOf(TB_ENDTRACK);
        }
    });
    WatchControlWidget(slider, hWnd, CTLCOLOR_STATIC);
    return slider;
}

// Qt reports an action before the value follows the thumb; the parent is told once it has, so
// that GetPos in its handler reads the new position. A click or key is one action, so its
// TB_ENDTRACK follows at once; a drag ends with the release.
void CSliderCtrl::OnAction(int action)
{
    int code = TrackbarCode(action);
    if (code < 0)
        return;
    QSlider* slider = Slider();
    {
        QSignalBlocker quiet(slider);
        slider->setValue(slider->sliderPosition());
    }
    NotifyParentOf(code);
    if (code != TB_THUMBTRACK)
        NotifyParentOf(TB_ENDTRACK);
}

void CSliderCtrl::NotifyParentOf(int code)
{
    if (!CWindowSystem::IsLive(m_hWnd) || m_hWnd->parent == nullptr)
        return;
    UINT message = (m_hWnd->style & TBS_VERT) != 0 ? WM_VSCROLL : WM_HSCROLL;
    int pos = code == TB_THUMBTRACK || code == TB_THUMBPOSITION ? Slider()->value() : 0;
    ::SendMessage(m_hWnd->parent, message, MAKEWPARAM(code, static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(m_hWnd));
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    SendMessage(TBM_SETRANGEMIN, FALSE, nMin);
    SendMessage(TBM_SETRANGEMAX, bRedraw, nMax);
}

// Qt draws evenly spaced ticks only: the automatic frequency, else the first gap of the set ones.
void CSliderCtrl::ShowTicks()
{
    QSlider* slider = Slider();
    DWORD style = m_hWnd->style;
    if ((style & TBS_NOTICKS) != 0) {
        slider->setTickPosition(QSlider::NoTicks);
        return;
    }
    int interval = m_nTicFreq;
    if (interval <= 0 && m_tics.size() >= 2)
        interval = *std::next(m_tics.begin()) - *m_tics.begin();
    slider->setTickInterval(std::max(interval, 0));
    if ((style & TBS_BOTH) != 0)
        slider->setTickPosition(QSlider::TicksBothSides);
    else if ((style & TBS_TOP) != 0)
        slider->setTickPosition(QSlider::TicksAbove);
    else
        slider->setTickPosition(QSlider::TicksBelow);
}

LRESULT CSliderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QSlider* slider = Slider();
    if (slider == nullptr)
        return CWnd::DefWindowProc(message, wParam, lParam);
    QSignalBlocker quiet(slider);
    switch (message) {
    case WM_CREATE: {
        LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        if ((m_hWnd->style & TBS_AUTOTICKS) != 0)
            m_nTicFreq = 1;
        ShowTicks();
        return result;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case TBM_GETPOS:
        return slider->value();
    case TBM_SETPOS:
        slider->setValue(static_cast<int>(lParam));
        return 0;
    case TBM_GETRANGEMIN:
        return slider->minimum();
    case TBM_GETRANGEMAX:
        return slider->maximum();
    case TBM_SETRANGE:
        slider->setRange(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    case TBM_SETRANGEMIN:
        slider->setMinimum(static_cast<int>(lParam));
        return 0;
    case TBM_SETRANGEMAX:
        slider->setMaximum(static_cast<int>(lParam));
        return 0;
    case TBM_GETLINESIZE:
        return slider->singleStep();
    case TBM_SETLINESIZE: {
        int previous = slider->singleStep();
        slider->setSingleStep(static_cast<int>(lParam));
        return previous;
    }
    case TBM_GETPAGESIZE:
        return slider->pageStep();
    case TBM_SETPAGESIZE: {
        int previous = slider->pageStep();
        slider->setPageStep(static_cast<int>(lParam));
        return previous;
    }
    case TBM_SETTIC: {
        int tic = static_cast<int>(lParam);
        if (tic < slider->minimum() || tic > slider->maximum())
            return FALSE;
        m_tics.insert(tic);
        ShowTicks();
        return TRUE;
    }
    case TBM_SETTICFREQ:
        if ((m_hWnd->style & TBS_AUTOTICKS) != 0) {
            m_nTicFreq = static_cast<int>(wParam);
            ShowTicks();
        }
        return 0;
    case TBM_CLEARTICS:
        m_tics.clear();
        ShowTicks();
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

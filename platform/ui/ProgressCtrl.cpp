/*
 * Keeps range, position and step in its own fields and mirrors the first two to a QProgressBar.
 * The range, position and step calls send PBM_ messages, which DefWindowProc passes to SetRangeOf
 * and MoveTo or answers from the fields. MoveTo is the one place that changes the position, which
 * keeps it within the range.
 */
#include "platform/ui/ProgressCtrl.h"

#include <QProgressBar>

#include <algorithm>

#include "platform/ui/ControlSupport.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(PROGRESS_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

QProgressBar* CProgressCtrl::Bar() const { return qobject_cast<QProgressBar*>(GetWidget()); }

QWidget* CProgressCtrl::CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setOrientation((cs.style & PBS_VERTICAL) != 0 ? Qt::Vertical : Qt::Horizontal);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    WatchControlWidget(bar, hWnd, -1);
    return bar;
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    PBRANGE range = {};
    const_cast<CProgressCtrl*>(this)->SendMessage(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    nLower = range.iLow;
    nUpper = range.iHigh;
}

// The previous range, packed as PBM_SETRANGE answers it.
LRESULT CProgressCtrl::SetRangeOf(int lower, int upper)
{
    // Each bound keeps only its low 16 bits here: an upper bound of 70000 is answered as 4464.
    LRESULT previous = MAKELONG(static_cast<WORD>(m_nLower), static_cast<WORD>(m_nUpper));
    m_nLower = lower;
    m_nUpper = upper;
    if (QProgressBar* bar = Bar())
        bar->setRange(std::min(lower, upper), std::max(lower, upper));
    // Clamps the position to the new range: at 80, a change to 0..50 moves it to 50.
    MoveTo(m_nPos);
    return previous;
}

int CProgressCtrl::MoveTo(int pos)
{
    int previous = m_nPos;
    // The bounds may be given in reverse, and std::clamp needs the lower one first.
    m_nPos = std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    if (QProgressBar* bar = Bar())
        bar->setValue(m_nPos);
    return previous;
}

LRESULT CProgressCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PBM_SETRANGE:
        // The casts to short keep the sign, so a low word of 0xFFF6 is -10.
        return SetRangeOf(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    case PBM_SETRANGE32:
        return SetRangeOf(static_cast<int>(wParam), static_cast<int>(lParam));
    case PBM_GETRANGE: {
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) {
            range->iLow = m_nLower;
            range->iHigh = m_nUpper;
        }
        return wParam != 0 ? m_nLower : m_nUpper;
    }
    case PBM_SETPOS:
        return MoveTo(static_cast<int>(wParam));
    case PBM_DELTAPOS:
        return MoveTo(m_nPos + static_cast<int>(wParam));
    case PBM_GETPOS:
        return m_nPos;
    case PBM_SETSTEP: {
        int previous = m_nStep;
        m_nStep = static_cast<int>(wParam);
        return previous;
    }
    case PBM_STEPIT: {
        int next = m_nPos + m_nStep;
        int low = std::min(m_nLower, m_nUpper), high = std::max(m_nLower, m_nUpper);
        // Past an end, the excess carries over to the other: in 0..100 with step 10, 95 goes to
        // 105 and then 5, while 90 stops at 100. A negative step wraps the other way.
        if (next > high)
            next = low + (next - high);
        else if (next < low)
            next = high - (low - next);
        return MoveTo(next);
    }
    case WM_GETDLGCODE:
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

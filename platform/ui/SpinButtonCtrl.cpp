#include "platform/ui/SpinButtonCtrl.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/ControlSupport.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {

CSpinButtonCtrl* SpinOf(HWND hWnd)
{
    return CWindowSystem::IsLive(hWnd) ? dynamic_cast<CSpinButtonCtrl*>(hWnd->wnd) : nullptr;
}

// UDS_ARROWKEYS: the up and down keys in the buddy step the control as its arrows do.
class BuddyKeyFilter : public QObject {
public:
    BuddyKeyFilter(HWND spin, QObject* parent) : QObject(parent), m_spin(spin) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        CSpinButtonCtrl* spin = SpinOf(m_spin);
        if (spin == nullptr || (m_spin->style & UDS_ARROWKEYS) == 0)
            return false;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        if (event->type() == QEvent::KeyPress)
            spin->Step(key == Qt::Key_Up ? 1 : -1);
        else if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            spin->EndSteps();
        return true;
    }

private:
    HWND m_spin;
};

QToolButton* NewArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

void ConnectArrow(QToolButton* button, HWND hWnd, int direction)
{
    QObject::connect(button, &QToolButton::pressed, button, [hWnd, direction] {
        if (CSpinButtonCtrl* spin = SpinOf(hWnd))
            spin->Step(direction);
    });
    QObject::connect(button, &QToolButton::released, button, [hWnd] {
        if (CSpinButtonCtrl* spin = SpinOf(hWnd))
            spin->EndSteps();
    });
}

bool ParseNumber(const CString& text, int base, int* value)
{
    CString digits = text;
    digits.Remove(',');
    digits.TrimLeft();
    digits.TrimRight();
    if (digits.IsEmpty())
        return false;
    char* end = nullptr;
    long parsed = std::strtol(digits.GetString(), &end, base == 16 ? 16 : 10);
    if (end == nullptr || *end != '\0')
        return false;
    *value = static_cast<int>(parsed);
    return true;
}

}  // namespace

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(UPDOWN_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

bool CSpinButtonCtrl::IsHorizontal() const { return (m_hWnd->style & UDS_HORZ) != 0; }

QWidget* CSpinButtonCtrl::CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    bool horizontal = (cs.style & UDS_HORZ) != 0;
    auto* layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Up (or right) increases toward the upper end of the range.
    QToolButton* first = NewArrow(horizontal ? Qt::LeftArrow : Qt::UpArrow, widget);
    QToolButton* second = NewArrow(horizontal ? Qt::RightArrow : Qt::DownArrow, widget);
    layout->addWidget(first);
    layout->addWidget(second);
    ConnectArrow(first, hWnd, horizontal ? -1 : 1);
    ConnectArrow(second, hWnd, horizontal ? 1 : -1);
    WatchControlWidget(widget, hWnd, -1);
    return widget;
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    Ask(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::GetPos32(LPBOOL lpbError) const
{
    return static_cast<int>(Ask(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(lpbError)));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(
        SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(pWndBuddy != nullptr ? pWndBuddy->m_hWnd : nullptr))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(Ask(UDM_GETBUDDY))); }

int CSpinButtonCtrl::Clamp(int pos) const
{
    return std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
}

BOOL CSpinButtonCtrl::Step(int direction)
{
    ReadBuddyPos();
    NMUPDOWN change = {};
    change.iPos = m_nPos;
    change.iDelta = m_nUpper >= m_nLower ? direction : -direction;
    if (NotifyParent(m_hWnd, UDN_DELTAPOS, &change.hdr) != 0 || !CWindowSystem::IsLive(m_hWnd))
        return FALSE;
    int low = std::min(m_nLower, m_nUpper), high = std::max(m_nLower, m_nUpper);
    int target = m_nPos + change.iDelta;
    if (target < low || target > high) {
        if ((m_hWnd->style & UDS_WRAP) == 0) {
            target = Clamp(target);
        } else {
            target = target < low ? high : low;
        }
    }
    // The parent hears of the step at the end of the range too, where nothing moves.
    int previous = SetPosition(target);
    NotifyScroll(SB_THUMBPOSITION);
    return previous != m_nPos;
}

void CSpinButtonCtrl::EndSteps() { NotifyScroll(SB_ENDSCROLL); }

void CSpinButtonCtrl::NotifyScroll(int code)
{
    if (!CWindowSystem::IsLive(m_hWnd) || m_hWnd->parent == nullptr)
        return;
    UINT message = IsHorizontal() ? WM_HSCROLL : WM_VSCROLL;
    ::SendMessage(m_hWnd->parent, message, MAKEWPARAM(code, static_cast<WORD>(m_nPos)), reinterpret_cast<LPARAM>(m_hWnd));
}

int CSpinButtonCtrl::SetPosition(int pos)
{
    int previous = m_nPos;
    m_nPos = Clamp(pos);
    ShowPosInBuddy();
    return previous;
}

void CSpinButtonCtrl::ShowPosInBuddy()
{
    if ((m_hWnd->style & UDS_SETBUDDYINT) == 0 || !CWindowSystem::IsLive(m_hWndBuddy))
        return;
    char text[40];
    if (m_nBase == 16) {
        std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(m_nPos));
    } else if ((m_hWnd->style & UDS_NOTHOUSANDS) != 0 || std::abs(m_nPos) < 1000) {
        std::snprintf(text, sizeof text, "%d", m_nPos);
    } else {
        std::snprintf(text, sizeof text, "%s%d,%03d", m_nPos < 0 ? "-" : "", std::abs(m_nPos) / 1000,
                      std::abs(m_nPos) % 1000);
    }
    ::SetWindowText(m_hWndBuddy, text);
}

// With UDS_SETBUDDYINT the buddy's text is the position; false when it is no number in range.
bool CSpinButtonCtrl::ReadBuddyPos()
{
    if ((m_hWnd->style & UDS_SETBUDDYINT) == 0 || !CWindowSystem::IsLive(m_hWndBuddy))
        return true;
    char text[64] = {};
    ::GetWindowText(m_hWndBuddy, text, sizeof text);
    int value = 0;
    if (!ParseNumber(text, m_nBase, &value) || Clamp(value) != value)
        return false;
    m_nPos = value;
    return true;
}

void CSpinButtonCtrl::AttachBuddy(HWND buddy)
{
    m_hWndBuddy = CWindowSystem::IsLive(buddy) ? buddy : nullptr;
    if (m_hWndBuddy == nullptr)
        return;
    if (QWidget* widget = m_hWndBuddy->widget.data())
        widget->installEventFilter(new BuddyKeyFilter(m_hWnd, widget));
    AlignToBuddy();
    ShowPosInBuddy();
}

// UDS_ALIGNRIGHT / UDS_ALIGNLEFT: the control sits inside the buddy's edge, the buddy narrows.
void CSpinButtonCtrl::AlignToBuddy()
{
    DWORD style = m_hWnd->style;
    if ((style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) == 0 || m_hWnd->parent == nullptr)
        return;
    RECT buddy, self;
    ::GetWindowRect(m_hWndBuddy, &buddy);
    ::GetWindowRect(m_hWnd, &self);
    POINT corners[2] = {{buddy.left, buddy.top}, {buddy.right, buddy.bottom}};
    ::ScreenToClient(m_hWnd->parent, &corners[0]);
    ::ScreenToClient(m_hWnd->parent, &corners[1]);
    int width = std::min<int>(self.right - self.left, (corners[1].x - corners[0].x) / 2);
    int height = corners[1].y - corners[0].y;
    bool right = (style & UDS_ALIGNRIGHT) != 0;
    int spinLeft = right ? corners[1].x - width : corners[0].x;
    ::MoveWindow(m_hWnd, spinLeft, corners[0].y, width, height, TRUE);
    int buddyLeft = right ? corners[0].x : corners[0].x + width;
    ::MoveWindow(m_hWndBuddy, buddyLeft, corners[0].y, corners[1].x - corners[0].x - width, height, TRUE);
}

LRESULT CSpinButtonCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        // The buddy of UDS_AUTOBUDDY is the window made just before this one.
        if ((m_hWnd->style & UDS_AUTOBUDDY) != 0 && m_hWnd->parent != nullptr) {
            const std::vector<HWND>& siblings = m_hWnd->parent->children;
            auto self = std::find(siblings.begin(), siblings.end(), m_hWnd);
            if (self != siblings.begin() && self != siblings.end())
                AttachBuddy(*(self - 1));
        }
        return result;
    }
    case WM_GETDLGCODE:
        return 0;
    case UDM_SETRANGE:
        m_nUpper = static_cast<short>(LOWORD(lParam));
        m_nLower = static_cast<short>(HIWORD(lParam));
        m_nPos = Clamp(m_nPos);
        return 0;
    case UDM_SETRANGE32:
        m_nLower = static_cast<int>(wParam);
        m_nUpper = static_cast<int>(lParam);
        m_nPos = Clamp(m_nPos);
        return 0;
    case UDM_GETRANGE:
        return MAKELONG(static_cast<WORD>(m_nUpper), static_cast<WORD>(m_nLower));
    case UDM_GETRANGE32:
        if (wParam != 0)
            *reinterpret_cast<int*>(wParam) = m_nLower;
        if (lParam != 0)
            *reinterpret_cast<int*>(lParam) = m_nUpper;
        return 0;
    case UDM_SETPOS:
        return SetPosition(static_cast<short>(LOWORD(lParam)));
    case UDM_SETPOS32:
        return SetPosition(static_cast<int>(lParam));
    case UDM_GETPOS: {
        bool ok = ReadBuddyPos();
        return MAKELONG(static_cast<WORD>(m_nPos), ok ? 0 : 1);
    }
    case UDM_GETPOS32: {
        bool ok = ReadBuddyPos();
        if (lParam != 0)
            *reinterpret_cast<LPBOOL>(lParam) = ok ? FALSE : TRUE;
        return m_nPos;
    }
    case UDM_SETBUDDY: {
        HWND previous = m_hWndBuddy;
        AttachBuddy(reinterpret_cast<HWND>(wParam));
        return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(CWindowSystem::IsLive(m_hWndBuddy) ? m_hWndBuddy : nullptr);
    case UDM_SETBASE: {
        if (wParam != 10 && wParam != 16)
            return 0;
        int previous = m_nBase;
        m_nBase = static_cast<int>(wParam);
        ShowPosInBuddy();
        return previous;
    }
    case UDM_GETBASE:
        return m_nBase;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

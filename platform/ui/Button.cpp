/*
 * Runs a button window on a Qt widget while keeping Windows' rules for its state. CreateWidget
 * picks the widget from the type bits of the style; owner-drawn kinds get no Qt button and paint
 * through their parent. A click on the widget reaches OnUserClick, which works out the new check
 * state, writes it back to the widget and then notifies the parent. Messages arrive in
 * DefWindowProc, which handles windows without a Qt button separately. The check state in m_nCheck
 * decides, and the widget mirrors it.
 */
#include "platform/ui/Button.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowWidget.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

namespace {

// A disabled button's label in the system's grey text colour: Qt's own disabled grey is nearly
// the dialog face's colour, which left the labels of greyed check boxes unreadable.
void UseGrayTextWhenDisabled(QWidget* widget)
{
    const COLORREF gray = ::GetSysColor(COLOR_GRAYTEXT);
    const QColor colour(GetRValue(gray), GetGValue(gray), GetBValue(gray));
    QPalette palette = widget->palette();
    // Different widgets draw their labels with different roles, so all three are set. Just the
    // disabled group changes, and enabled labels keep their colours.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, colour);
    widget->setPalette(palette);
}

bool IsCheckKind(UINT kind)
{
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

bool IsRadioKind(UINT kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }

bool IsPushKind(UINT kind) { return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_PUSHBOX; }

// Windows' order for an automatic three-state box: unchecked, checked, indeterminate.
int NextAutoCheck(UINT kind, int check)
{
    if (kind == BS_AUTO3STATE)
        return check == BST_UNCHECKED ? BST_CHECKED : check == BST_CHECKED ? BST_INDETERMINATE : BST_UNCHECKED;
    // A two-state box toggles; whatever is not checked becomes checked.
    return check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
}

}  // namespace

BOOL CButton::Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

// A dead handle gives 0, which is also BS_PUSHBUTTON, so callers see a plain push button rather
// than a failure.
UINT CButton::Kind() const { return CWindowSystem::IsLive(m_hWnd) ? (m_hWnd->style & BS_TYPEMASK) : 0; }

// Null when the widget is not a QAbstractButton, such as a group box's QGroupBox.
QAbstractButton* CButton::QtButton() const { return qobject_cast<QAbstractButton*>(GetWidget()); }

QWidget* CButton::CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent)
{
    UINT kind = static_cast<UINT>(cs.style) & BS_TYPEMASK;
    QString text = ButtonText(CString(cs.lpszName != nullptr ? cs.lpszName : ""));
    QWidget* widget = nullptr;
    if (kind == BS_OWNERDRAW || kind == BS_USERBUTTON)
        return CWnd::CreateWidget(hWnd, cs, parent);
    if (kind == BS_GROUPBOX) {
        widget = new QGroupBox(TextWithoutMnemonic(CString(cs.lpszName != nullptr ? cs.lpszName : "")), parent);
        // The frame surrounds other controls, and without this it could take clicks meant for
        // them.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        UseGrayTextWhenDisabled(widget);
        WatchControlWidget(widget, hWnd, CTLCOLOR_STATIC);
        return widget;
    }
    QAbstractButton* button = nullptr;
    if (IsCheckKind(kind)) {
        auto* box = new QCheckBox(text, parent);
        box->setTristate(kind == BS_3STATE || kind == BS_AUTO3STATE);
        button = box;
    } else if (IsRadioKind(kind)) {
        auto* radio = new QRadioButton(text, parent);
        radio->setAutoExclusive(false);   // groups are the template's WS_GROUP runs, not the parent
        button = radio;
    } else {
        auto* push = new QPushButton(text, parent);
        // Qt's auto-default would make a focused button the default by itself; here the style
        // alone decides.
        push->setAutoDefault(false);
        push->setDefault(kind == BS_DEFPUSHBUTTON);
        button = push;
    }
    button->setFocusPolicy((cs.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    UseGrayTextWhenDisabled(button);
    // The button is the connection's context, so the connection ends with it. The handle is
    // checked again at each click, as the window or its CButton may be gone by then.
    QObject::connect(button, &QAbstractButton::clicked, button, [hWnd] {
        if (auto* self = CWindowSystem::IsLive(hWnd) ? dynamic_cast<CButton*>(hWnd->wnd) : nullptr)
            self->OnUserClick();
    });
    WatchControlWidget(button, hWnd, IsPushKind(kind) ? -1 : CTLCOLOR_STATIC);
    return button;
}

// Qt has already toggled the widget; the check state follows Windows' rules instead.
void CButton::OnUserClick()
{
    HWND hWnd = m_hWnd;
    UINT kind = Kind();
    if (kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE)
        m_nCheck = NextAutoCheck(kind, m_nCheck);
    if (kind == BS_AUTORADIOBUTTON)
        CheckInGroup();
    // The kinds that are not automatic left m_nCheck alone, so this undoes the toggle Qt made and
    // leaves the change to the program's BM_SETCHECK.
    ApplyCheck(m_nCheck);
    // Comes last, since the parent's handler may destroy this button.
    NotifyParent(hWnd, BN_CLICKED);
}

void CButton::ApplyCheck(int check)
{
    m_nCheck = check;
    QAbstractButton* button = QtButton();
    // A push button is not checkable and has no check state to show.
    if (button == nullptr || !button->isCheckable())
        return;
    // Keeps the widget from emitting its toggle signals for a state set from here.
    QSignalBlocker quiet(button);
    if (auto* box = qobject_cast<QCheckBox*>(button))
        box->setCheckState(check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                      : check == BST_CHECKED ? Qt::Checked : Qt::Unchecked);
    else
        button->setChecked(check == BST_CHECKED);
}

// An automatic radio button checks itself and clears the other automatic radio buttons of its
// group: the siblings from the last WS_GROUP up to the next one.
void CButton::CheckInGroup()
{
    HWND parent = m_hWnd->parent;
    if (parent == nullptr)
        return;
    const std::vector<HWND>& siblings = parent->children;
    size_t self = 0;
    while (self < siblings.size() && siblings[self] != m_hWnd)
        ++self;
    size_t first = self;
    // Walks back to the nearest sibling with WS_GROUP, this button included, or to the first
    // child. With radio buttons One (WS_GROUP), Two, Three and Four (WS_GROUP) and a click on Two,
    // first is One and the loop below stops at Four, so One and Three are cleared.
    while (first > 0 && (siblings[first]->style & WS_GROUP) == 0)
        --first;
    for (size_t i = first; i < siblings.size(); ++i) {
        HWND sibling = siblings[i];
        if (i > first && (sibling->style & WS_GROUP) != 0)
            break;
        // The class name is tested too, because the same low style bits mean something else in
        // other window classes.
        if (sibling != m_hWnd && (sibling->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON && sibling->className == "Button")
            ::SendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    // Sets just the field; OnUserClick then puts it on the widget through ApplyCheck.
    m_nCheck = BST_CHECKED;
}

// The two push codes let a dialog move the default mark from button to button. Check boxes and
// BS_USERBUTTON get the plain DLGC_BUTTON at the end.
LRESULT CButton::DialogCode() const
{
    UINT kind = Kind();
    if (kind == BS_DEFPUSHBUTTON)
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (kind == BS_PUSHBUTTON || kind == BS_PUSHBOX || kind == BS_OWNERDRAW)
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (IsRadioKind(kind))
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (kind == BS_GROUPBOX)
        return DLGC_STATIC;
    return DLGC_BUTTON;
}

void CButton::PaintOwnerDrawn()
{
    // The empty BeginPaint and EndPaint pair validates the update region, without which WM_PAINT
    // would keep coming. The picture itself is drawn into the window's backing store below.
    PAINTSTRUCT paint;
    ::BeginPaint(m_hWnd, &paint);
    ::EndPaint(m_hWnd, &paint);
    UINT state = 0;
    if (m_bPushed)
        state |= ODS_SELECTED;
    if (!IsWindowEnabled())
        state |= ODS_DISABLED;
    if (::GetFocus() == m_hWnd)
        state |= ODS_FOCUS;
    QImage* store = &m_hWnd->store;
    QRect rect(QPoint(0, 0), CWindowSystem::ClientSize(m_hWnd));
    if (DrawItemThroughParent(m_hWnd, ODT_BUTTON, 0, ODA_DRAWENTIRE, state, 0, store, rect))
        CWindowSystem::ShowStore(m_hWnd, rect);
}

// Empty, so an owner-drawn button shows just what its parent or an overriding class paints.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != nullptr)
        *pResult = TRUE;
    return TRUE;
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    UINT kind = Kind();
    QAbstractButton* button = QtButton();
    switch (message) {
    case WM_GETDLGCODE:
        return DialogCode();
    case BM_GETCHECK:
        return IsCheckKind(kind) || IsRadioKind(kind) ? m_nCheck : 0;
    case BM_SETCHECK:
        // A two-state button cannot show BST_INDETERMINATE and takes it as BST_CHECKED. Kinds
        // without a check state ignore the message.
        if (IsCheckKind(kind) || IsRadioKind(kind))
            ApplyCheck(static_cast<int>(wParam) == BST_INDETERMINATE && kind != BS_3STATE && kind != BS_AUTO3STATE
                           ? BST_CHECKED
                           : static_cast<int>(wParam));
        return 0;
    case BM_GETSTATE:
        return (IsCheckKind(kind) || IsRadioKind(kind) ? m_nCheck : 0) | (m_bPushed ? BST_PUSHED : 0) |
               (::GetFocus() == m_hWnd ? BST_FOCUS : 0);
    case BM_SETSTATE:
        m_bPushed = wParam != 0;
        if (button != nullptr)
            button->setDown(m_bPushed);
        else
            Invalidate();
        return 0;
    case BM_SETSTYLE: {
        // Only the low 16 bits, the button's own styles, are replaced: 0x50010000 with a wParam of
        // 1 becomes 0x50010001, so WS_TABSTOP and the other window styles survive.
        DWORD style = (m_hWnd->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFFu);
        m_hWnd->style = style;
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        return 0;
    }
    case BM_CLICK:
        // click() emits clicked, so the message takes the same path through OnUserClick as the
        // mouse does.
        if (button != nullptr)
            button->click();
        else
            NotifyParent(m_hWnd, BN_CLICKED);
        return 0;
    case WM_SETTEXT:
        // The base call has to come first, as the new label is then read from m_hWnd->text.
        CWnd::DefWindowProc(message, wParam, lParam);
        if (button != nullptr)
            button->setText(ButtonText(m_hWnd->text));
        else if (auto* group = qobject_cast<QGroupBox*>(GetWidget()))
            group->setTitle(TextWithoutMnemonic(m_hWnd->text));
        else
            Invalidate();
        return TRUE;
    case WM_SETFONT:
        CWnd::DefWindowProc(message, wParam, lParam);
        ApplyWindowFont(GetWidget(), reinterpret_cast<HFONT>(wParam));
        return 0;
    case WM_SETFOCUS:
        // The focus is part of an owner-drawn picture through ODS_FOCUS, so the button must be
        // drawn again.
        if (button == nullptr)
            Invalidate();
        NotifyParent(m_hWnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (button == nullptr)
            Invalidate();
        NotifyParent(m_hWnd, BN_KILLFOCUS);
        return 0;
    case WM_PAINT:
        if (button == nullptr && (kind == BS_OWNERDRAW || kind == BS_USERBUTTON)) {
            PaintOwnerDrawn();
            return 0;
        }
        break;
    // A double click counts as a press, or the second of two quick clicks would be lost. Qt
    // buttons handle the mouse by themselves.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (button == nullptr) {
            m_bPushed = true;
            ::SetFocus(m_hWnd);
            // Capture brings WM_LBUTTONUP here even when the mouse has left the button.
            SetCapture();
            Invalidate();
        }
        return 0;
    case WM_LBUTTONUP:
        // A release with no press on this button before it is not a click.
        if (button == nullptr && m_bPushed) {
            m_bPushed = false;
            ::ReleaseCapture();
            Invalidate();
            NotifyParent(m_hWnd, BN_CLICKED);
        }
        return 0;
    default:
        break;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

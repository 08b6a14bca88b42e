/*
 * Builds dialog windows from resource templates and runs them modal or modeless. DoModal and
 * CreateIndirect both go through CreateFromTemplate, which makes the hidden window and its
 * controls, then sends WM_INITDIALOG; DoModal next runs m_modalLoop until EndDialog ends it. Keys
 * reach IsDialogMessage through PreTranslateMessage and become focus moves, button clicks or
 * WM_COMMAND messages. DefWindowProc keeps the default button's id and turns closing into Cancel.
 * UpdateData moves data between controls and members through DoDataExchange, by default at the
 * start and again on OK.
 */
#include "platform/ui/Dialog.h"

#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "platform/gdi/SysColors.h"
#include "platform/mfc/UserException.h"
#include "platform/res/ResourceTable.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogBar.h"
#include "platform/ui/DialogControls.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WinHelp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"
#include "platform/win/Arithmetic.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

const char kDialogClass[] = "#32770";

void RegisterDialogClass()
{
    WNDCLASS cls = {};
    // The class is registered once; later dialogs find it here and skip the rest.
    if (::GetClassInfo(nullptr, kDialogClass, &cls))
        return;
    cls.style = CS_DBLCLKS | CS_SAVEBITS;
    cls.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    // A class background may be a system colour index plus one in place of a brush; the one is
    // added so that index 0 differs from no brush.
    cls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    cls.lpszClassName = kDialogClass;
    ::RegisterClass(&cls);
}

bool IsTabStop(HWND hWnd)
{
    return (hWnd->style & WS_TABSTOP) != 0 && (hWnd->style & WS_VISIBLE) != 0 && (hWnd->style & WS_DISABLED) == 0;
}

LRESULT DialogCodeOf(HWND hWnd) { return ::SendMessage(hWnd, WM_GETDLGCODE, 0, 0); }

bool IsPushButton(HWND hWnd)
{
    return (DialogCodeOf(hWnd) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// The child of the dialog that holds hWnd (a control, or a window inside one).
HWND DialogChildOf(HWND dialog, HWND hWnd)
{
    // Climbs until the parent is the dialog, so focus in an edit field inside a combo box yields
    // the combo box. The dialog itself, or a window outside it, runs off the top of the chain and
    // yields null.
    while (CWindowSystem::IsLive(hWnd) && hWnd->parent != dialog)
        hWnd = hWnd->parent;
    return CWindowSystem::IsLive(hWnd) ? hWnd : nullptr;
}

}  // namespace

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    if (CWindowSystem::IsLive(m_hWnd))
        DestroyWindow();
}

// Does nothing, so the object outlives its window. DoModal depends on this: it reads
// m_nModalResult after DestroyWindow.
void CDialog::PostNcDestroy() {}

const DLGRESOURCE* CDialog::FindTemplate() const
{
    return m_lpszTemplateName != nullptr ? CResourceTable::FindDialog(m_lpszTemplateName) : nullptr;
}

// The nearest window above the parent that is not a child: a dialog opened from another dialog
// is owned by that dialog, so that closing it hands the activation back there, not to the frame.
CWnd* CDialog::OwnerForModal() const
{
    CWnd* owner = m_pParentWnd;
    if (owner == nullptr && AfxGetMainWnd() != nullptr && AfxGetMainWnd()->IsWindow())
        owner = AfxGetMainWnd();
    if (owner == nullptr || !owner->IsWindow())
        return nullptr;
    HWND hWnd = owner->m_hWnd;
    while (hWnd != nullptr && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) != 0)
        hWnd = ::GetParent(hWnd);
    return hWnd != nullptr ? CWnd::FromHandle(hWnd) : nullptr;
}

// The top-level window above an owner that is itself owned (a floating panel, another
// dialog): it is disabled as well while the dialog runs.
CWnd* CDialog::TopLevelToDisable(CWnd* owner)
{
    CWnd* top = owner != nullptr ? owner->GetTopLevelParent() : nullptr;
    // Only a window that is enabled now is returned, so DoModal does not later enable one that an
    // outer dialog had already disabled.
    return top != nullptr && top != owner && top->IsWindowEnabled() ? top : nullptr;
}

BOOL CDialog::CreateFromTemplate(const DLGRESOURCE& dialog, CWnd* pParentWnd, DWORD dwForceStyle, DWORD dwRemoveStyle)
{
    RegisterDialogClass();
    // The base units come first, since both the window's rectangle and its controls are scaled by
    // them, as is MapDialogRect later.
    m_sizeBaseUnits = CDialogBar::DialogBaseUnits(dialog);
    LOGFONT lf;
    if (m_font.GetSafeHandle() == nullptr && CDialogBar::TemplateLogFont(dialog, &lf))
        m_font.CreateFontIndirect(&lf);
    // WS_VISIBLE is held back whatever the template says, so the dialog does not appear before its
    // controls are made and filled. The callers show it afterwards.
    DWORD style = ((dialog.style & ~dwRemoveStyle) | dwForceStyle) & ~WS_VISIBLE;
    bool child = (style & WS_CHILD) != 0;
    if (!child)
        style |= WS_POPUP;
    // Templates store a place and a size, while the conversion takes edges: x 10 with cx 100 gives
    // a right edge of 110.
    RECT units = {dialog.x, dialog.y, dialog.x + dialog.cx, dialog.y + dialog.cy};
    CRect rect = DialogUnitsToPixels(units, m_sizeBaseUnits);
    HWND parent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    if (!child && parent != nullptr && (dialog.style & DS_ABSALIGN) == 0)
        rect.OffsetRect(OwnerClientOrigin(parent));
    // WS_CAPTION is made of two style bits, so both must be present; a plain border has just one
    // of them.
    LPCSTR caption = (style & WS_CAPTION) == WS_CAPTION ? dialog.caption : "";
    if (!CreateEx(dialog.exStyle, kDialogClass, caption, style, rect.left, rect.top, rect.Width(), rect.Height(),
                  parent, child ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(0)) : nullptr))
        return FALSE;
    if (m_font.GetSafeHandle() != nullptr)
        SetFont(m_font, FALSE);
    if (!CreateTemplateControls(this, dialog, m_sizeBaseUnits, static_cast<HFONT>(m_font))) {
        DestroyWindow();
        return FALSE;
    }
    // The default id is set before WM_INITDIALOG, so that OnInitDialog can read it or change it
    // with SetDefID without being overwritten.
    m_nDefID = InitialDefID(dialog);
    if (!child && ((dialog.style & DS_CENTER) != 0 || m_bModal))
        CenterWindow(pParentWnd);
    // The controls must exist by now, because OnInitDialog normally fills them through UpdateData.
    // A TRUE answer asks for the default focus; FALSE means that the handler has placed the focus
    // itself.
    BOOL focusDefault = static_cast<BOOL>(SendMessage(WM_INITDIALOG, 0, 0));
    // The handler may have destroyed the window, and then creation counts as failed.
    if (!IsWindow())
        return FALSE;
    if (focusDefault)
        FocusFirstControl();
    return TRUE;
}

// An owned dialog's template place counts from the top left of its owner's client area, so
// that a panel at (0, 0) opens inside the program's window rather than over its menu bar.
CPoint CDialog::OwnerClientOrigin(HWND owner)
{
    while (owner != nullptr && (::GetWindowLong(owner, GWL_STYLE) & WS_CHILD) != 0)
        owner = ::GetParent(owner);
    POINT origin = {0, 0};
    if (owner == nullptr || !::ClientToScreen(owner, &origin))
        return CPoint(0, 0);
    return CPoint(origin.x, origin.y);
}

// The type bits mean a default button only for the Button class; other classes use the same bits
// for other styles, so the class name is checked as well. The id is cut to 16 bits, which is also
// how PressDefaultButton reads it back. Without a default button, Enter stands for IDOK.
UINT CDialog::InitialDefID(const DLGRESOURCE& dialog) const
{
    for (int i = 0; i < dialog.count; ++i) {
        const DLGITEMRESOURCE& item = dialog.items[i];
        if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && CString(item.className).CompareNoCase("Button") == 0)
            return static_cast<UINT>(static_cast<WORD>(item.id));
    }
    return IDOK;
}

void CDialog::FocusFirstControl()
{
    CWnd* first = GetNextDlgTabItem(nullptr);
    if (first != nullptr)
        GotoDlgCtrl(first);
}

// Qt moves focus only within a shown, active window: the control that OnInitDialog chose (or
// the first one) takes it again now that the dialog is up.
void CDialog::RestoreFocusAfterShow()
{
    if (!IsWindow())
        return;
    HWND focus = ::GetFocus();
    // The focus may lie deeper than a direct child; that exact window gets it back, not the child
    // around it.
    if (focus != nullptr && ::IsChild(m_hWnd, focus))
        focus->widget->setFocus(Qt::ActiveWindowFocusReason);
    else
        FocusFirstControl();
}

INT_PTR CDialog::DoModal()
{
    const DLGRESOURCE* dialog = FindTemplate();
    if (dialog == nullptr)
        return -1;
    CWnd* owner = OwnerForModal();
    // Remembered so that an owner which was already disabled stays so when this dialog ends.
    bool ownerWasEnabled = owner != nullptr && owner->IsWindowEnabled();
    CWnd* top = TopLevelToDisable(owner);
    m_bModal = true;
    m_nModalResult = -1;
    // Reset comes before creation, because OnInitDialog may call EndDialog. Resetting later would
    // lose that request and leave the dialog running.
    m_modalLoop.Reset();
    if (top != nullptr)
        top->EnableWindow(FALSE);
    if (ownerWasEnabled)
        owner->EnableWindow(FALSE);
    if (!CreateFromTemplate(*dialog, owner, 0, WS_CHILD)) {
        if (ownerWasEnabled)
            owner->EnableWindow(TRUE);
        if (top != nullptr)
            top->EnableWindow(TRUE);
        m_bModal = false;
        return -1;
    }
    // When OnInitDialog has already ended the dialog, it is never shown and the result it set is
    // returned.
    if (!m_modalLoop.Ended()) {
        ShowWindow(SW_SHOWNORMAL);
        RestoreFocusAfterShow();
        m_modalLoop.Run(this);
    }
    // The owner comes back before the dialog goes, so activation returns to it.
    if (top != nullptr)
        top->EnableWindow(TRUE);
    if (ownerWasEnabled)
        owner->EnableWindow(TRUE);
    if (IsWindow())
        DestroyWindow();
    m_bModal = false;
    return m_nModalResult;
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    // Only a numeric template name can serve as a help id, and an id set earlier is kept.
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    const DLGRESOURCE* dialog = FindTemplate();
    return dialog != nullptr && CreateIndirect(dialog, m_pParentWnd);
}

BOOL CDialog::CreateIndirect(const DLGRESOURCE* pTemplate, CWnd* pParentWnd)
{
    if (pTemplate == nullptr)
        return FALSE;
    if (!CreateFromTemplate(*pTemplate, pParentWnd, 0, 0))
        return FALSE;
    if ((pTemplate->style & WS_VISIBLE) != 0) {
        ShowWindow(SW_SHOWNORMAL);
        // A child dialog is part of another window and must not pull the focus to itself when
        // shown.
        if ((GetStyle() & WS_CHILD) == 0)
            RestoreFocusAfterShow();
    }
    return TRUE;
}

void CDialog::EndDialog(int nResult)
{
    // The result is stored before the loop ends, since DoModal returns it. A modal window is left
    // for DoModal to destroy; a modeless one is only hidden, and its owner still has to destroy
    // it.
    m_nModalResult = nResult;
    if (m_bModal)
        m_modalLoop.End();
    else if (IsWindow())
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

// TRUE moves data from the controls to the members, FALSE the other way. Only CUserException is
// caught, so any other exception passes through to the caller. Members exchanged before the
// failing control keep their new values.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        // Fail has told the user and put the focus on the control.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed validation keeps the dialog open, with the focus where Fail put it.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(const_cast<CDialog*>(this)->SendMessage(DM_GETDEFID));
}

void CDialog::SetDefID(UINT nID) { SendMessage(DM_SETDEFID, nID); }

// The default button looks it: the old one becomes a plain push button, the new one the default.
void CDialog::ShowDefaultButton(UINT nOldID, UINT nNewID)
{
    HWND old = ::GetDlgItem(m_hWnd, static_cast<int>(nOldID));
    // The button codes are asked first, so that a control of another kind that has the id is not
    // sent a button style.
    if (old != nullptr && (DialogCodeOf(old) & DLGC_DEFPUSHBUTTON) != 0)
        ::SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    HWND fresh = ::GetDlgItem(m_hWnd, static_cast<int>(nNewID));
    if (fresh != nullptr && (DialogCodeOf(fresh) & DLGC_UNDEFPUSHBUTTON) != 0)
        ::SendMessage(fresh, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

CWnd* CDialog::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return nullptr;
    const std::vector<HWND>& children = m_hWnd->children;
    int count = static_cast<int>(children.size());
    int start = -1;
    for (int i = 0; pWndCtl != nullptr && i < count; ++i)
        if (children[static_cast<size_t>(i)] == pWndCtl->m_hWnd)
            start = i;
    for (int n = 1; n <= count; ++n) {
        // Steps through the children in either direction and wraps round. With 5 children and
        // start 0, one step back is -1 % 5 + 5 = 4, the last child; the added count is needed
        // because % keeps the negative sign. Without a start, the search begins at the first
        // child, or at the last when going back. Step n = count returns to the start, so a lone
        // tab stop finds itself.
        int i = start < 0 ? (bPrevious ? count - n : n - 1) : ((start + (bPrevious ? -n : n)) % count + count) % count;
        HWND child = children[static_cast<size_t>(i)];
        if (IsTabStop(child))
            return CWnd::FromHandle(child);
    }
    return nullptr;
}

CWnd* CDialog::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    if (pWndCtl == nullptr || !CWindowSystem::IsLive(m_hWnd))
        return nullptr;
    const std::vector<HWND>& children = m_hWnd->children;
    size_t self = 0;
    while (self < children.size() && children[self] != pWndCtl->m_hWnd)
        ++self;
    if (self == children.size())
        return nullptr;
    // A group runs from a child with WS_GROUP up to the next one that has it, or to the ends of
    // the list.
    size_t first = self;
    while (first > 0 && (children[first]->style & WS_GROUP) == 0)
        --first;
    size_t last = self + 1;
    while (last < children.size() && (children[last]->style & WS_GROUP) == 0)
        ++last;
    size_t size = last - first;
    for (size_t n = 1; n < size; ++n) {
        // Wraps within the group. For children 2 to 4 and self 4, the next is 2 + (2 + 1) % 3 = 2;
        // from self 2, the previous is 2 + (0 + 3 - 1) % 3 = 4. Adding size before subtracting
        // keeps the unsigned value from going below zero.
        size_t i = first + (self - first + (bPrevious ? size - n : n)) % size;
        HWND child = children[i];
        if ((child->style & WS_VISIBLE) != 0 && (child->style & WS_DISABLED) == 0)
            return CWnd::FromHandle(child);
    }
    // With no other visible and enabled member the control itself is returned, which MoveInGroup
    // takes as nothing to do.
    return pWndCtl;
}

void CDialog::NextDlgCtrl() const
{
    // The focus is first raised to the dialog's direct child, because GetNextDlgTabItem searches
    // only among those.
    CWnd* next = GetNextDlgTabItem(CWnd::FromHandle(DialogChildOf(m_hWnd, ::GetFocus())));
    if (next != nullptr)
        const_cast<CDialog*>(this)->GotoDlgCtrl(next);
}

void CDialog::PrevDlgCtrl() const
{
    CWnd* previous = GetNextDlgTabItem(CWnd::FromHandle(DialogChildOf(m_hWnd, ::GetFocus())), TRUE);
    if (previous != nullptr)
        const_cast<CDialog*>(this)->GotoDlgCtrl(previous);
}

// Focus to a control; an edit control's text is selected, as the dialog manager does.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl == nullptr || !pWndCtrl->IsWindow())
        return;
    pWndCtrl->SetFocus();
    if ((DialogCodeOf(pWndCtrl->m_hWnd) & DLGC_HASSETSEL) != 0)
        pWndCtrl->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    if (lpRect != nullptr)
        *lpRect = DialogUnitsToPixels(*lpRect, m_sizeBaseUnits);
}

void CDialog::SetDlgItemText(int nID, LPCSTR lpszString)
{
    HWND item = ::GetDlgItem(m_hWnd, nID);
    if (item != nullptr)
        ::SetWindowText(item, lpszString);
}

int CDialog::GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const
{
    HWND item = ::GetDlgItem(m_hWnd, nID);
    if (item == nullptr) {
        // A missing control still leaves an empty string in the buffer, so the caller never reads
        // old contents.
        if (lpStr != nullptr && nMaxCount > 0)
            *lpStr = '\0';
        return 0;
    }
    return ::GetWindowText(item, lpStr, nMaxCount);
}

int CDialog::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    HWND item = ::GetDlgItem(m_hWnd, nID);
    if (item == nullptr)
        return 0;
    CWnd::FromHandle(item)->GetWindowText(rString);
    return rString.GetLength();
}

void CDialog::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    // The longest text, "-2147483648", needs 12 characters with its terminator.
    char text[16];
    if (bSigned)
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(nValue));
    else
        std::snprintf(text, sizeof(text), "%u", nValue);
    SetDlgItemText(nID, text);
}

UINT CDialog::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString text;
    GetDlgItemText(nID, text);
    text.TrimLeft();
    text.TrimRight();
    const char* start = text.GetString();
    char* end = nullptr;
    long long value = std::strtoll(start, &end, 10);
    // The whole trimmed text must be one number in range: "12abc" stops at 'a' and fails, and so
    // does empty text. "3000000000" passes unsigned but fails signed. A number too long for
    // strtoll is clamped to a 64-bit limit, which lies outside both ranges.
    bool ok = *start != '\0' && end != nullptr && *end == '\0' && (bSigned || *start != '-') &&
              (bSigned ? value >= INT32_MIN && value <= INT32_MAX : value >= 0 && value <= UINT32_MAX);
    if (lpTrans != nullptr)
        *lpTrans = ok ? TRUE : FALSE;
    // A failure gives 0, which is also a valid number; only lpTrans tells them apart. A signed -1
    // comes back as 4294967295 and has to be cast to int.
    return ok ? static_cast<UINT>(value) : 0;
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck) { SendDlgItemMessage(nIDButton, BM_SETCHECK, nCheck); }

UINT CDialog::IsDlgButtonChecked(int nIDButton) const
{
    return static_cast<UINT>(SendDlgItemMessage(nIDButton, BM_GETCHECK));
}

// Relies on the group's ids being consecutive: every id in the range is set, the chosen one to
// checked and the rest to unchecked.
void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        SendDlgItemMessage(id, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CDialog::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (SendDlgItemMessage(id, BM_GETCHECK) == BST_CHECKED)
            return id;
    return 0;
}

LRESULT CDialog::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(::GetDlgItem(m_hWnd, nID), message, wParam, lParam);
}

void CDialog::ClickButton(HWND button)
{
    ::SendMessage(button, BM_CLICK, 0, 0);
}

// Enter: the focused push button, else the default one; a disabled default does nothing.
BOOL CDialog::PressDefaultButton(HWND from)
{
    if (from != nullptr && IsPushButton(from)) {
        ClickButton(from);
        return TRUE;
    }
    // DM_GETDEFID answers with the id in the low word and the DC_HASDEFID flag in the high word,
    // so the flag is cut off here.
    UINT id = LOWORD(GetDefID());
    HWND button = ::GetDlgItem(m_hWnd, static_cast<int>(id));
    if (button != nullptr && !::IsWindowEnabled(button)) {
        ::MessageBeep(0);
        return TRUE;
    }
    if (button != nullptr && IsPushButton(button))
        ClickButton(button);
    else
        SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return TRUE;
}

// Alt and a letter: a button with it is clicked, a label with it passes focus to the next
// control that takes it.
BOOL CDialog::HandleMnemonic(char letter)
{
    // Walks a copy, because the messages sent on the way may create or destroy children; the
    // IsLive check covers those destroyed since the copy was made.
    for (HWND child : std::vector<HWND>(m_hWnd->children)) {
        if (!CWindowSystem::IsLive(child) || (child->style & WS_VISIBLE) == 0 || (child->style & WS_DISABLED) != 0 ||
            MnemonicOf(child->text) != letter)
            continue;
        LRESULT code = DialogCodeOf(child);
        if ((code & DLGC_STATIC) != 0) {
            // The search starts from the label's own place, so a label must come directly before
            // its control in the tab order.
            CWnd* next = GetNextDlgTabItem(CWnd::FromHandle(child));
            if (next != nullptr)
                GotoDlgCtrl(next);
        } else if ((code & DLGC_BUTTON) != 0) {
            ::SetFocus(child);
            ClickButton(child);
        } else {
            GotoDlgCtrl(CWnd::FromHandle(child));
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CDialog::MoveInGroup(HWND from, bool previous)
{
    CWnd* next = GetNextDlgGroupItem(CWnd::FromHandle(from), previous);
    if (next == nullptr || next->m_hWnd == from)
        return TRUE;
    GotoDlgCtrl(next);
    // Arrowing onto an automatic radio button also clicks it, so the selection follows the focus.
    if ((DialogCodeOf(next->m_hWnd) & DLGC_RADIOBUTTON) != 0 &&
        (next->GetStyle() & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
        ClickButton(next->m_hWnd);
    return TRUE;
}

BOOL CDialog::IsDialogMessage(LPMSG lpMsg)
{
    if (lpMsg == nullptr || !CWindowSystem::IsLive(m_hWnd))
        return FALSE;
    if (lpMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, lpMsg->hwnd))
        return FALSE;
    // Other messages are left to normal dispatch; FALSE throughout means that the caller should go
    // on with the message.
    if (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN)
        return FALSE;
    HWND from = DialogChildOf(m_hWnd, lpMsg->hwnd);
    // The code is asked of the window that got the key, not of the dialog's child around it, as an
    // inner edit field may want different keys.
    LRESULT code = from != nullptr ? DialogCodeOf(lpMsg->hwnd) : 0;
    UINT vk = static_cast<UINT>(lpMsg->wParam);
    bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (lpMsg->message == WM_SYSKEYDOWN) {
        // Virtual-key codes of letters and digits equal their upper-case characters, the form in
        // which MnemonicOf returns a mnemonic.
        char letter = static_cast<char>(vk);
        return ((letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9')) && HandleMnemonic(letter);
    }
    // A control that wants all keys gets them, Tab and Enter included, but Escape still cancels
    // the dialog.
    if ((code & DLGC_WANTALLKEYS) != 0 && vk != VK_ESCAPE)
        return FALSE;
    switch (vk) {
    case VK_TAB:
        if ((code & DLGC_WANTTAB) != 0)
            return FALSE;
        if (shift)
            PrevDlgCtrl();
        else
            NextDlgCtrl();
        return TRUE;
    case VK_RETURN:
        return PressDefaultButton(from);
    case VK_F1: {
        // F1 asks for help on the control that has the focus, as the dialog manager does.
        HELPINFO info = {};
        info.cbSize = sizeof info;
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = from != nullptr ? ::GetDlgCtrlID(from) : 0;
        info.hItemHandle = from != nullptr ? from : m_hWnd;
        ::GetCursorPos(&info.MousePos);
        SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        return TRUE;
    }
    case VK_ESCAPE: {
        HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
        // Sent even when the dialog has no Cancel button; lParam is then 0 and OnCancel still
        // runs.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return TRUE;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        // Controls such as edit fields use the arrows themselves; for the others, left and up go
        // back in the group, right and down go forward.
        if (from == nullptr || (code & DLGC_WANTARROWS) != 0)
            return FALSE;
        return MoveInGroup(from, vk == VK_LEFT || vk == VK_UP);
    default:
        return FALSE;
    }
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) { return IsDialogMessage(pMsg); }

BOOL CDialog::DispatchExtendedSignature(UINT_PTR sig, AFX_PMSG pfn, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The control signatures are tried first, and what they do not take goes to the base class.
    if (DispatchControlSignature(this, sig, pfn, GetCurrentMessage()->message, wParam, lParam, pResult))
        return TRUE;
    return CWnd::DispatchExtendedSignature(sig, pfn, wParam, lParam, pResult);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case DM_GETDEFID:
        return MAKELRESULT(m_nDefID, DC_HASDEFID);
    case DM_SETDEFID: {
        UINT old = m_nDefID;
        m_nDefID = static_cast<UINT>(wParam);
        ShowDefaultButton(old, m_nDefID);
        return TRUE;
    }
    case WM_NEXTDLGCTL:
        // A nonzero lParam means that wParam is the handle of the control to go to; otherwise
        // wParam is a direction, nonzero for back and 0 for forward.
        if (lParam != 0)
            GotoDlgCtrl(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        else if (wParam != 0)
            PrevDlgCtrl();
        else
            NextDlgCtrl();
        return 0;
    case WM_CLOSE:
        // Closing takes the same path as the Cancel button, so a class that overrides OnCancel
        // also decides whether the dialog may close.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, IDCANCEL)));
        return 0;
    case WM_DRAWITEM:
    case WM_MEASUREITEM: {
        // Left to the control itself: its DrawItem / MeasureItem.
        HWND control = ::GetDlgItem(m_hWnd, static_cast<int>(wParam));
        // Only a control with a permanent C++ object can draw or measure itself. FALSE for the
        // others is what DrawItemThroughParent reports to its caller as not drawn.
        CWnd* wnd = CWnd::FromHandlePermanent(control);
        LRESULT result = 0;
        return wnd != nullptr && wnd->OnChildNotify(message, wParam, lParam, &result) ? TRUE : FALSE;
    }
    case WM_GETDLGCODE:
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

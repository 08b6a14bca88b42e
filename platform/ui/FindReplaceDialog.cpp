/*
 * Shows a modeless Find or Replace window and turns its buttons into messages to an owner window.
 * Create fills the record m_fr and makes the window; a click then finds the dialog through its
 * window handle, Notify copies the controls into m_fr, sets one request bit and sends the record's
 * address. The owner can get from that address to the dialog through GetNotifier, which uses a
 * process-wide map. Closing sends a last FR_DIALOGTERM and destroys the window, after which the
 * object deletes itself.
 */
#include "platform/ui/FindReplaceDialog.h"

#include <cstring>
#include <map>
#include <utility>

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSystem.h"
#include "platform/win/RegisteredIds.h"

namespace {

// The bits that name a request. They are cleared before one is set, so the owner sees a single
// request per message.
const DWORD kRequests = FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;
// The bits that mirror the controls; ReadFields replaces these and keeps the others.
const DWORD kOptions = FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD;

// Maps each living dialog's record to the dialog. The map is allocated and not freed, so a dialog
// destroyed during program exit can still remove itself.
std::map<const FINDREPLACE*, CFindReplaceDialog*>& Notifiers()
{
    static auto* notifiers = new std::map<const FINDREPLACE*, CFindReplaceDialog*>;
    return *notifiers;
}

// The buffer must hold kTextLength bytes. It is cleared first, so text must not point into it; at
// most 127 bytes are copied and the last stays '\0'. Null gives an empty string.
void CopyText(char* buffer, LPCSTR text)
{
    std::memset(buffer, 0, CFindReplaceDialog::kTextLength);
    if (text != nullptr)
        std::strncpy(buffer, text, CFindReplaceDialog::kTextLength - 1);
}

// FR_HIDE... takes the control away, FR_NO... leaves it greyed.
void ApplyAvailability(QWidget* control, DWORD flags, DWORD hideFlag, DWORD disableFlag)
{
    control->setHidden((flags & hideFlag) != 0);
    control->setEnabled((flags & disableFlag) == 0);
}

// The dialog's window. Its controls are named after their fields for the tests' sake.
class FindReplaceWindow : public QDialog {
public:
    FindReplaceWindow(HWND hWnd, QWidget* parent) : QDialog(parent), m_hWnd(hWnd) {}

    // Makes the controls from the record, then lays them out, then hides or greys them. Arrange
    // must run before the hiding at the end, because it creates m_replaceLabel.
    void Build(const FINDREPLACE& fr, bool findOnly)
    {
        findWhat = AddLine("findWhat", fr.lpstrFindWhat);
        replaceWith = AddLine("replaceWith", fr.lpstrReplaceWith);
        wholeWord = new QCheckBox("Match &whole word only", this);
        wholeWord->setObjectName("wholeWord");
        wholeWord->setChecked((fr.Flags & FR_WHOLEWORD) != 0);
        matchCase = new QCheckBox("Match &case", this);
        matchCase->setObjectName("matchCase");
        matchCase->setChecked((fr.Flags & FR_MATCHCASE) != 0);
        direction = new QGroupBox("Direction", this);
        up = new QRadioButton("&Up", direction);
        up->setObjectName("up");
        down = new QRadioButton("&Down", direction);
        down->setObjectName("down");
        ((fr.Flags & FR_DOWN) != 0 ? down : up)->setChecked(true);
        auto* directionLayout = new QHBoxLayout(direction);
        directionLayout->addWidget(up);
        directionLayout->addWidget(down);

        findNext = AddButton("findNext", "&Find Next");
        replace = AddButton("replace", "&Replace");
        replaceAll = AddButton("replaceAll", "Replace &All");
        cancel = AddButton("cancel", "Cancel");
        // Enter in a text field triggers Find Next.
        findNext->setDefault(true);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        // The initial text was set before this connection, so Build calls EnableRequests itself at
        // the end.
        connect(findWhat, &QLineEdit::textChanged, this, [this] { EnableRequests(); });

        Arrange(findOnly);
        ApplyAvailability(wholeWord, fr.Flags, FR_HIDEWHOLEWORD, FR_NOWHOLEWORD);
        ApplyAvailability(matchCase, fr.Flags, FR_HIDEMATCHCASE, FR_NOMATCHCASE);
        // The Replace dialog always searches down from the selection: it has no direction.
        ApplyAvailability(direction, findOnly ? fr.Flags : FR_HIDEUPDOWN, FR_HIDEUPDOWN, FR_NOUPDOWN);
        // The Find form hides these controls but still has them, so ReadFields can read
        // replaceWith in both forms.
        QWidget* replacing[] = {replaceWith, m_replaceLabel, replace, replaceAll};
        for (QWidget* control : replacing)
            control->setHidden(findOnly);
        EnableRequests();
    }

    QLineEdit* findWhat = nullptr;
    QLineEdit* replaceWith = nullptr;
    QCheckBox* wholeWord = nullptr;
    QCheckBox* matchCase = nullptr;
    QGroupBox* direction = nullptr;
    QRadioButton* up = nullptr;
    QRadioButton* down = nullptr;
    QPushButton* findNext = nullptr;
    QPushButton* replace = nullptr;
    QPushButton* replaceAll = nullptr;
    QPushButton* cancel = nullptr;

protected:
    // Escape, Cancel and the close box all end the dialog the way WM_CLOSE does.
    void reject() override
    {
        // QDialog's own reject is not called: hiding just the Qt window would leave the dialog
        // object and its owner unaware of the end. WM_CLOSE leads to OnClose instead.
        if (CWindowSystem::IsLive(m_hWnd))
            ::SendMessage(m_hWnd, WM_CLOSE, 0, 0);
    }

private:
    QLineEdit* AddLine(const char* name, LPCSTR text)
    {
        auto* line = new QLineEdit(AnsiToQString(text), this);
        line->setObjectName(name);
        // Leaves room for the terminator in the kTextLength buffers; Qt also cuts a longer initial
        // text to this limit.
        line->setMaxLength(CFindReplaceDialog::kTextLength - 1);
        return line;
    }

    QPushButton* AddButton(const char* name, const char* text)
    {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        return button;
    }

    void Arrange(bool findOnly)
    {
        auto* fields = new QGridLayout;
        auto* findLabel = new QLabel("Fi&nd what:", this);
        findLabel->setBuddy(findWhat);
        m_replaceLabel = new QLabel("Re&place with:", this);
        m_replaceLabel->setBuddy(replaceWith);
        fields->addWidget(findLabel, 0, 0);
        fields->addWidget(findWhat, 0, 1);
        fields->addWidget(m_replaceLabel, 1, 0);
        fields->addWidget(replaceWith, 1, 1);
        fields->addWidget(wholeWord, 2, 0, 1, 2);
        fields->addWidget(matchCase, 3, 0, 1, 2);
        // In the Find form the group shares rows 2 and 3 with the check boxes, pushed to the
        // right; in the Replace form it sits below them, where Build hides it.
        fields->addWidget(direction, findOnly ? 2 : 4, 1, 2, 1, Qt::AlignRight);
        auto* buttons = new QVBoxLayout;
        for (QPushButton* button : {findNext, replace, replaceAll, cancel})
            buttons->addWidget(button);
        buttons->addStretch();
        auto* layout = new QHBoxLayout(this);
        layout->addLayout(fields);
        layout->addLayout(buttons);
    }

    // Nothing to search for: the requests are greyed, as the system's dialog does.
    void EnableRequests()
    {
        bool any = !findWhat->text().isEmpty();
        for (QPushButton* button : {findNext, replace, replaceAll})
            button->setEnabled(any);
    }

    HWND m_hWnd;
    QLabel* m_replaceLabel = nullptr;
};

// Null when there is no widget or it is of another kind, which ReadFields checks.
FindReplaceWindow* WindowOf(const CWnd* dialog) { return dynamic_cast<FindReplaceWindow*>(dialog->GetWidget()); }

}  // namespace

IMPLEMENT_DYNAMIC(CFindReplaceDialog, CCommonDialog)

BEGIN_MESSAGE_MAP(CFindReplaceDialog, CCommonDialog)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CFindReplaceDialog::CFindReplaceDialog()
{
    std::memset(&m_fr, 0, sizeof m_fr);
    CopyText(m_szFindWhat, nullptr);
    CopyText(m_szReplaceWith, nullptr);
    m_fr.lStructSize = sizeof m_fr;
    m_fr.lpstrFindWhat = m_szFindWhat;
    m_fr.lpstrReplaceWith = m_szReplaceWith;
    m_fr.wFindWhatLen = kTextLength;
    m_fr.wReplaceWithLen = kTextLength;
    // The record's address is the key, so it must stay put for the object's life; that is one
    // reason copying is ruled out.
    Notifiers()[&m_fr] = this;
}

CFindReplaceDialog::~CFindReplaceDialog() { Notifiers().erase(&m_fr); }

// Compares the value as an address and does not read through it, so an lParam from elsewhere or
// from a destroyed dialog's record yields null.
CFindReplaceDialog* CFindReplaceDialog::GetNotifier(LPARAM lParam)
{
    auto found = Notifiers().find(reinterpret_cast<const FINDREPLACE*>(lParam));
    return found != Notifiers().end() ? found->second : nullptr;
}

BOOL CFindReplaceDialog::Create(BOOL bFindDialogOnly, LPCSTR lpszFindWhat, LPCSTR lpszReplaceWith, DWORD dwFlags,
                                CWnd* pParentWnd)
{
    // One window at a time per object; a second call changes nothing.
    if (m_hWnd != nullptr)
        return FALSE;
    // The form, flags and texts are set before CreateEx because CreateWidget builds the controls
    // from them.
    m_bFindOnly = bFindDialogOnly;
    m_pParentWnd = pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd();
    m_fr.hwndOwner = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
    // Request bits from the caller are dropped, or the record would report a request nobody made.
    m_fr.Flags = dwFlags & ~kRequests;
    CopyText(m_szFindWhat, lpszFindWhat);
    CopyText(m_szReplaceWith, lpszReplaceWith);
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    if (!CreateEx(0, nullptr, bFindDialogOnly ? "Find" : "Replace", style, 0, 0, 0, 0, m_fr.hwndOwner, nullptr))
        return FALSE;
    // Set once creation has succeeded; from here on PostNcDestroy deletes the object.
    m_bCreated = TRUE;
    // The window was made with no size, as the right one is known only after Qt has laid out the
    // controls.
    QSize size = GetWidget()->sizeHint();
    SetWindowPos(nullptr, 0, 0, size.width(), size.height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

QWidget* CFindReplaceDialog::CreateWidget(HWND hWnd, const CREATESTRUCT&, QWidget* parent)
{
    auto* window = new FindReplaceWindow(hWnd, parent);
    window->Build(m_fr, m_bFindOnly != FALSE);
    const std::pair<QPushButton*, DWORD> requests[] = {
        {window->findNext, FR_FINDNEXT}, {window->replace, FR_REPLACE}, {window->replaceAll, FR_REPLACEALL}};
    for (const auto& request : requests) {
        DWORD flag = request.second;
        // Through the handle: a click that comes after the window is gone finds no dialog.
        QObject::connect(request.first, &QPushButton::clicked, window, [hWnd, flag] {
            if (auto* dialog = CWindowSystem::IsLive(hWnd) ? dynamic_cast<CFindReplaceDialog*>(hWnd->wnd) : nullptr)
                dialog->Notify(flag);
        });
    }
    return window;
}

void CFindReplaceDialog::PostNcDestroy()
{
    // A window that never came to be leaves the object to the caller, who sees Create fail.
    if (m_bCreated)
        delete this;
}

// Without a window the record keeps its last contents. Otherwise the texts are cut to the buffers,
// and the hide and disable bits in Flags survive.
void CFindReplaceDialog::ReadFields()
{
    FindReplaceWindow* window = WindowOf(this);
    if (window == nullptr)
        return;
    CopyText(m_szFindWhat, QStringToAnsi(window->findWhat->text()));
    CopyText(m_szReplaceWith, QStringToAnsi(window->replaceWith->text()));
    DWORD options = 0;
    if (window->down->isChecked())
        options |= FR_DOWN;
    if (window->matchCase->isChecked())
        options |= FR_MATCHCASE;
    if (window->wholeWord->isChecked())
        options |= FR_WHOLEWORD;
    m_fr.Flags = (m_fr.Flags & ~kOptions) | options;
}

// SendMessage returns after the owner has handled the request, so the owner reads the record while
// it still describes this click.
void CFindReplaceDialog::Notify(DWORD request)
{
    ReadFields();
    m_fr.Flags = (m_fr.Flags & ~kRequests) | request;
    // Registered once; an owner that registers the same string receives the same number.
    static const UINT message = ::RegisterWindowMessage(FINDMSGSTRING);
    ::SendMessage(m_fr.hwndOwner, message, 0, reinterpret_cast<LPARAM>(&m_fr));
}

void CFindReplaceDialog::OnClose()
{
    // The owner hears of the end while the dialog still exists, then must forget it.
    Notify(FR_DIALOGTERM);
    // Must come last: the destruction ends in PostNcDestroy, which deletes this object.
    DestroyWindow();
}

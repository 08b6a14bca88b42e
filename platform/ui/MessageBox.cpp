/*
 * Shows Windows-style message boxes through Qt and turns the button pressed back into its ID code.
 * Both AfxMessageBox forms end in MessageBox, which asks an installed answer function first, then
 * takes the default button when there is no application or screen, and only then opens a modal
 * box. AfxMessageBox takes its owner and caption from what SetMessageBoxDefaults stored; until
 * that has run, there is no owner and the caption is "Error".
 */
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <string>
#include <vector>

#include "platform/mfc/Exception.h"
#include "platform/mfc/String.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowSystem.h"

namespace {

MessageBoxAnswer g_messageBoxAnswer;
// Called anew for each box, so the owner is whatever main window exists at that moment.
HWND (*g_mainWindow)() = nullptr;
// Made on first use: the program's application object is itself a static object and sets it
// while the static objects are constructed.
std::string& AppName()
{
    static std::string name;
    return name;
}

struct ButtonKind {
    int id;
    QMessageBox::StandardButton qt;
};

// The order matters, since the default-button flag is an index into this list. It is never empty:
// an unlisted type gets OK alone, which DefaultButtonOf relies on.
std::vector<ButtonKind> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, QMessageBox::Ok}, {IDCANCEL, QMessageBox::Cancel}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, QMessageBox::Abort}, {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}};
    case MB_YESNOCANCEL: return {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}, {IDCANCEL, QMessageBox::Cancel}};
    case MB_YESNO: return {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}};
    case MB_RETRYCANCEL: return {{IDRETRY, QMessageBox::Retry}, {IDCANCEL, QMessageBox::Cancel}};
    default: return {{IDOK, QMessageBox::Ok}};
    }
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ShowQtBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    QWidget* parent = CWindowSystem::ModalParentFor(owner);
    QMessageBox box(IconOf(type), AnsiToQString(caption), AnsiToQString(text), QMessageBox::NoButton, parent);
    std::vector<ButtonKind> buttons = ButtonsOf(type);
    for (const ButtonKind& kind : buttons)
        box.addButton(kind.qt);
    // MB_DEFBUTTON2 is 0x100, so the shift gives 1: with MB_YESNO that is No. An index past the
    // last button leaves the default to Qt.
    size_t defaultIndex = ((type & MB_DEFMASK) >> 8);
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex].qt);
    int chosen = box.exec();
    for (const ButtonKind& kind : buttons)
        if (kind.qt == chosen)
            return kind.id;
    // A result matching no button counts as OK in a one-button box and as IDCANCEL otherwise, even
    // if the box has no Cancel.
    return buttons.size() == 1 ? buttons.front().id : IDCANCEL;
}

int DefaultButtonOf(UINT type)
{
    std::vector<ButtonKind> buttons = ButtonsOf(type);
    size_t index = (type & MB_DEFMASK) >> 8;
    return buttons[index < buttons.size() ? index : 0].id;
}

// Gives the exception reporter a plain two-argument function, as AfxMessageBox is overloaded and
// takes a help id too.
int ReportThroughBox(LPCSTR message, UINT type) { return AfxMessageBox(message, type); }

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    if (caption == nullptr)
        caption = "Error";
    if (text == nullptr)
        text = "";
    // Comes after the NULL replacements, so the function always gets real strings, and before any
    // use of Qt.
    if (g_messageBoxAnswer)
        return g_messageBoxAnswer(text, caption, type);
    // Nobody could answer a box without a screen: it answers with its default button.
    if (QApplication::instance() == nullptr || QGuiApplication::platformName() == "offscreen")
        return DefaultButtonOf(type);
    return ShowQtBox(owner, text, caption, type);
}

int AfxMessageBox(LPCSTR text, UINT type, UINT)
{
    HWND owner = g_mainWindow != nullptr ? g_mainWindow() : nullptr;
    return MessageBox(owner, text, AppName().empty() ? nullptr : AppName().c_str(), type);
}

int AfxMessageBox(UINT id, UINT type, UINT helpId)
{
    CString text;
    text.LoadString(id);
    return AfxMessageBox(text, type, helpId);
}

void SetMessageBoxAnswer(MessageBoxAnswer answer) { g_messageBoxAnswer = std::move(answer); }

void SetMessageBoxDefaults(HWND (*mainWindow)(), LPCSTR appName)
{
    g_mainWindow = mainWindow;
    AppName() = appName != nullptr ? appName : "";
    // Framework exceptions reported by ReportError appear in the program's own boxes.
    AfxSetExceptionReporter(ReportThroughBox);
}

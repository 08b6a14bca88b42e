/*
 * Gives controls that wrap Qt widgets the Windows side of their behaviour. WatchControlWidget
 * installs an event filter that passes focus changes, key presses and paints on to the window
 * system, the message pump and the parent window. The helpers that ask the parent send it a
 * message synchronously and turn its answer into a plain result, after checking that the control
 * is live and has a parent. The rest converts control text, applies fonts and searches list items.
 */
#include "platform/ui/ControlSupport.h"

#include <QFocusEvent>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QObject>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"
#include "platform/win/CodePage.h"

namespace {

// One filter serves one widget, which is also its QObject parent, so Qt deletes the two together.
// The window handle is not owned and may die before the widget does, so every event starts with
// the IsLive check.
class ControlEventFilter : public QObject {
public:
    ControlEventFilter(HWND hWnd, int colorKind, QObject* parent)
        : QObject(parent), m_hWnd(hWnd), m_colorKind(colorKind)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!CWindowSystem::IsLive(m_hWnd))
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            CWindowSystem::NoteFocusChange(m_hWnd, true);
            return false;
        case QEvent::FocusOut:
            CWindowSystem::NoteFocusChange(m_hWnd, false);
            return false;
        case QEvent::KeyPress:
            // A true result makes Qt drop the key press, so a key that PreTranslate has handled
            // does not reach the widget as well.
            return OfferKey(static_cast<QKeyEvent*>(event));
        case QEvent::Paint:
            if (m_colorKind >= 0)
                AskParentForColors();
            return false;
        default:
            return false;
        }
    }

private:
    bool OfferKey(QKeyEvent* event)
    {
        KeyboardState::NoteModifiers(event->modifiers());
        UINT vk = KeyboardState::VirtualKeyOf(event);
        if (vk == 0)
            return false;
        // Alt decides the message kind: Alt+S goes out as WM_SYSKEYDOWN with 'S', which
        // CDialog::IsDialogMessage takes as a mnemonic, while a plain S goes out as WM_KEYDOWN.
        bool alt = (event->modifiers() & Qt::AltModifier) != 0;
        MSG msg = {m_hWnd, static_cast<UINT>(alt ? WM_SYSKEYDOWN : WM_KEYDOWN), vk, 1, static_cast<DWORD>(::GetMessageTime()),
                   {0, 0}};
        MessagePump::NoteMessage(msg);
        return CWindowSystem::PreTranslate(&msg);
    }

    // WM_CTLCOLOR*: the parent sets the text colour on the DC and answers the background brush.
    void AskParentForColors()
    {
        HWND parent = m_hWnd->parent;
        QWidget* widget = m_hWnd->widget;
        if (parent == nullptr || widget == nullptr)
            return;
        // Nothing is drawn on this memory DC; it only carries the text colour back. A parent that
        // sets exactly the default colour therefore counts as having set none.
        HDC dc = ::CreateCompatibleDC(nullptr);
        COLORREF defaultText = ::GetTextColor(dc);
        // The WM_CTLCOLOR messages follow the order of the CTLCOLOR_ kinds, so the sum picks the
        // right one: CTLCOLOR_STATIC is 6, and WM_CTLCOLORMSGBOX + 6 is WM_CTLCOLORSTATIC.
        auto brush = reinterpret_cast<HBRUSH>(::SendMessage(parent, static_cast<UINT>(WM_CTLCOLORMSGBOX + m_colorKind),
                                                            reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(m_hWnd)));
        COLORREF text = ::GetTextColor(dc);
        ::DeleteDC(dc);
        QPalette palette = widget->palette();
        bool changed = false;
        if (text != defaultText) {
            QColor color(GetRValue(text), GetGValue(text), GetBValue(text));
            changed = palette.color(QPalette::WindowText) != color;
            palette.setColor(QPalette::WindowText, color);
            palette.setColor(QPalette::Text, color);
        }
        LOGBRUSH lb = {};
        // Only a solid brush has a single colour that a palette role can take; with any other
        // answer the background stays as it is.
        if (brush != nullptr && ::GetObject(brush, sizeof(lb), &lb) != 0 && lb.lbStyle == BS_SOLID) {
            QColor color(GetRValue(lb.lbColor), GetGValue(lb.lbColor), GetBValue(lb.lbColor));
            changed = changed || palette.color(QPalette::Window) != color;
            palette.setColor(QPalette::Window, color);
            palette.setColor(QPalette::Base, color);
            widget->setAutoFillBackground(true);
        }
        // A new palette makes Qt schedule another paint, and this code runs on each paint, so
        // setting it unconditionally would keep the widget repainting without end.
        if (changed)
            widget->setPalette(palette);
    }

    HWND m_hWnd;
    int m_colorKind;
};

}  // namespace

void NotifyParent(HWND control, int code)
{
    if (!CWindowSystem::IsLive(control) || control->parent == nullptr)
        return;
    ::SendMessage(control->parent, WM_COMMAND, MAKEWPARAM(control->id, static_cast<WORD>(code)),
                  reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, UINT code, NMHDR* header)
{
    if (!CWindowSystem::IsLive(control) || control->parent == nullptr)
        return 0;
    // The record stays the caller's and the send is synchronous, so it can live on the stack and
    // holds whatever the parent wrote into it on return.
    header->hwndFrom = control;
    header->idFrom = control->id;
    header->code = code;
    return ::SendMessage(control->parent, WM_NOTIFY, control->id, reinterpret_cast<LPARAM>(header));
}

QString ButtonText(const CString& text) { return MnemonicTextToQt(text); }

// Each '&' is dropped and the character after it kept, so "Save && &Quit" becomes "Save & Quit".
// An '&' at the very end has nothing to mark and stays.
QString TextWithoutMnemonic(const CString& text)
{
    QString shown = AnsiToQString(text);
    QString result;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i] == '&' && i + 1 < shown.size())
            ++i;
        result += shown[i];
    }
    return result;
}

// A doubled '&' is a literal one and is stepped over as a pair: in "A&&B&C" the answer is 'C', not
// 'B'. A lone '&' at the end marks nothing.
char MnemonicOf(const CString& text)
{
    for (int i = 0; i + 1 < text.GetLength(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return CharUpperChar(text[i + 1]);
        ++i;
    }
    return 0;
}

LRESULT CopyTextToBuffer(const CString& text, WPARAM size, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    if (out == nullptr || size == 0)
        return 0;
    // One place is kept for the terminator: "Hello" into a buffer of 4 copies "Hel" and returns 3.
    int length = std::min(text.GetLength(), static_cast<int>(size) - 1);
    std::memcpy(out, text.GetString(), static_cast<size_t>(length));
    out[length] = '\0';
    return length;
}

CString TextFromParam(LPARAM text)
{
    LPCSTR chars = reinterpret_cast<LPCSTR>(text);
    return CString(chars != nullptr ? chars : "");
}

void ApplyWindowFont(QWidget* widget, HFONT font)
{
    LOGFONT lf = {};
    if (widget == nullptr || font == nullptr || ::GetObject(font, sizeof(lf), &lf) == 0)
        return;
    QFont qfont(QString::fromLatin1(lf.lfFaceName));
    // The sign of lfHeight tells character height from cell height on Windows; here both -13 and
    // 13 give 13 pixels. Zero leaves Qt's default size.
    if (lf.lfHeight != 0)
        qfont.setPixelSize(std::abs(lf.lfHeight));
    qfont.setBold(lf.lfWeight >= FW_BOLD);
    qfont.setItalic(lf.lfItalic != 0);
    widget->setFont(qfont);
}

void WatchControlWidget(QWidget* widget, HWND hWnd, int colorKind)
{
    widget->installEventFilter(new ControlEventFilter(hWnd, colorKind, widget));
}

BOOL DrawItemThroughParent(HWND control, UINT ctlType, UINT itemID, UINT action, UINT state, ULONG_PTR data,
                           QImage* image, const QRect& rect)
{
    if (!CWindowSystem::IsLive(control) || control->parent == nullptr)
        return FALSE;
    HDC dc = GdiCreateSurfaceDC(image, GdiScreenDevice(), {}, nullptr);
    if (dc == nullptr)
        return FALSE;
    if (control->font != nullptr)
        ::SelectObject(dc, control->font);
    // Windows rectangles exclude their right and bottom edges, while QRect::right() is the last
    // column inside. With left 10 and width 20 the right edge must be 30, where rect.right() would
    // give 29.
    DRAWITEMSTRUCT item = {ctlType, control->id, itemID, action, state, control, dc,
                           {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()}, data};
    LRESULT answered = ::SendMessage(control->parent, WM_DRAWITEM, control->id, reinterpret_cast<LPARAM>(&item));
    ::DeleteDC(dc);
    // The DC draws on this image, so it is deleted before the image is released.
    GdiReleaseImage(image);
    return answered != 0;
}

UINT MeasureItemThroughParent(HWND control, UINT ctlType, UINT itemID, ULONG_PTR data, UINT fallback)
{
    if (!CWindowSystem::IsLive(control) || control->parent == nullptr)
        return fallback;
    // The height starts as the fallback, so a parent that ignores the message leaves it in place;
    // an answered height of 0 falls back too.
    MEASUREITEMSTRUCT measure = {ctlType, control->id, itemID, 0, fallback, data};
    ::SendMessage(control->parent, WM_MEASUREITEM, control->id, reinterpret_cast<LPARAM>(&measure));
    return measure.itemHeight > 0 ? measure.itemHeight : fallback;
}

int FindListItem(int count, int startAfter, const CString& text, bool exact, bool hasStrings,
                 const std::function<QString(int)>& itemText, const std::function<qulonglong(int)>& itemData)
{
    if (count == 0)
        return -1;
    // With 5 items and startAfter 4, start is 5 and the modulo below brings the first index to 0.
    // A startAfter of -1 or beyond the list also begins at 0. The item at startAfter itself is
    // tried last.
    int start = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    qulonglong wanted = static_cast<qulonglong>(reinterpret_cast<UINT_PTR>(text.GetString()));
    for (int n = 0; n < count; ++n) {
        int i = (start + n) % count;
        if (!hasStrings) {
            if (itemData(i) == wanted)
                return i;
            continue;
        }
        CString item = QStringToAnsi(itemText(i));
        // In prefix mode "app" finds "Apple" but not "Ap", and an empty text matches the first
        // item tried.
        bool matches = exact ? item.CompareNoCase(text) == 0
                             : item.GetLength() >= text.GetLength() &&
                                   item.Left(text.GetLength()).CompareNoCase(text) == 0;
        if (matches)
            return i;
    }
    return -1;
}

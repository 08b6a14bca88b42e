#include "platform/ui/WindowSystem.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <set>

#include "platform/ui/DialogControls.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/mfc/Exception.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/Caret.h"
#include "platform/ui/DialogControls.h"
#include "platform/ui/MDIChildFocusForwarder.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowClasses.h"
#include "platform/ui/WindowWidget.h"
#include "platform/ui/Wnd.h"

namespace {

const int kScrollBarExtent = 16;
const int kDefaultX = 40, kDefaultY = 40, kDefaultWidth = 800, kDefaultHeight = 600;

// Records are kept after destruction so that a stale handle can never alias a newer window.
std::set<HWND>& LiveWindows()
{
    static std::set<HWND> live;
    return live;
}

std::vector<HWND>& TopLevelWindows()
{
    static std::vector<HWND> windows;
    return windows;
}

MSG& Current()
{
    static MSG current = {};
    return current;
}

unsigned g_nextSerial = 1;
HWND g_focus = nullptr;

bool IsChildStyle(DWORD style) { return (style & WS_CHILD) != 0; }

HWND GetAncestorTopLevel(HWND hWnd)
{
    while (hWnd->parent != nullptr)
        hWnd = hWnd->parent;
    return hWnd;
}

std::vector<HWND>& SiblingsOf(HWND hWnd)
{
    return hWnd->parent != nullptr ? hWnd->parent->children : TopLevelWindows();
}

QMdiArea* MdiAreaOf(HWND parent)
{
    return parent != nullptr ? qobject_cast<QMdiArea*>(parent->widget.data()) : nullptr;
}

Qt::WindowFlags TopLevelFlags(const CREATESTRUCT& cs, bool owned)
{
    Qt::WindowFlags flags = Qt::Window;
    if ((cs.dwExStyle & WS_EX_TOOLWINDOW) != 0 || owned)
        flags = Qt::Tool;
    if ((cs.style & WS_POPUP) != 0 && (cs.style & WS_CAPTION) == 0)
        flags |= Qt::FramelessWindowHint;
    if ((cs.style & WS_CAPTION) == WS_CAPTION) {
        // The title bar asks for the buttons of the style and no others: without these hints the
        // window offers the window manager every function, and a manager that follows them puts
        // minimise and maximise buttons on every dialog, leaving a narrow panel's caption no room.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if ((cs.style & WS_SYSMENU) != 0)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if ((cs.style & WS_MINIMIZEBOX) != 0)
            flags |= Qt::WindowMinimizeButtonHint;
        if ((cs.style & WS_MAXIMIZEBOX) != 0)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// Document windows without a place of their own cascade inside the MDI area, each three
// quarters of its size, as the MDI client places them.
void DefaultMdiPlacement(HWND hWnd, QMdiArea* area, int& x, int& y, int& cx, int& cy)
{
    // Before the area is first shown its viewport has not followed its size yet.
    QSize space = area->isVisible() ? area->viewport()->size() : area->size();
    int index = static_cast<int>(hWnd->parent->children.size()) - 1;
    int step = 24 * (std::max(index, 0) % 8);
    if (x == CW_USEDEFAULT) {
        x = step;
        y = step;
    }
    if (cx == CW_USEDEFAULT) {
        cx = std::max(space.width() * 3 / 4, 100);
        cy = std::max(space.height() * 3 / 4, 80);
    }
}

void PlaceNewWindow(HWND hWnd, const CREATESTRUCT& cs)
{
    int x = cs.x, y = cs.y, cx = cs.cx, cy = cs.cy;
    if (QMdiArea* area = MdiAreaOf(hWnd->parent))
        DefaultMdiPlacement(hWnd, area, x, y, cx, cy);
    if (x == CW_USEDEFAULT) {
        x = kDefaultX;
        y = kDefaultY;
    }
    if (cx == CW_USEDEFAULT) {
        cx = kDefaultWidth;
        cy = kDefaultHeight;
    }
    cx = std::max(cx, 0);
    cy = CWindowSystem::PlacedHeight(hWnd, std::max(cy, 0));
    if (hWnd->parent != nullptr) {
        hWnd->placement = QRect(x, y, cx, cy);
        QPoint origin = CWindowSystem::ClientOriginInHost(hWnd->parent);
        hWnd->outer->setGeometry(x + origin.x(), y + origin.y(), cx, cy);
    } else {
        hWnd->outer->move(x, y);
        CWindowSystem::ResizeTopLevel(hWnd, cx, cy);
    }
}

// Windows receive WM_DESTROY parent first, then children; WM_NCDESTROY children first.
void SendDestroy(HWND hWnd)
{
    CWindowSystem::Call(hWnd, WM_DESTROY, 0, 0);
    std::vector<HWND> children = hWnd->children;
    for (HWND child : children)
        if (CWindowSystem::IsLive(child))
            SendDestroy(child);
}

void ReleaseWidget(HWND hWnd)
{
    GdiReleaseImage(&hWnd->store);
    hWnd->store = QImage();
    for (auto& entry : hWnd->timers)
        delete entry.second.timer;
    hWnd->timers.clear();
    if (auto* widget = dynamic_cast<WindowWidget*>(hWnd->widget.data()))
        widget->Forget();
    QWidget* outer = hWnd->outer.data();
    if (outer != nullptr) {
        outer->hide();
        // Deleting now could pull the widget out from under the Qt event that led here.
        outer->deleteLater();
    }
}

void SendNcDestroy(HWND hWnd)
{
    std::vector<HWND> children = hWnd->children;
    for (HWND child : children)
        if (CWindowSystem::IsLive(child))
            SendNcDestroy(child);

    CaretWindowDestroyed(hWnd);
    CWindowSystem::Call(hWnd, WM_NCDESTROY, 0, 0);
    CWnd* wnd = hWnd->wnd;
    CWnd* temp = hWnd->tempWnd;
    hWnd->wnd = nullptr;
    hWnd->tempWnd = nullptr;
    LiveWindows().erase(hWnd);
    auto& siblings = SiblingsOf(hWnd);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hWnd), siblings.end());
    ReleaseWidget(hWnd);
    if (temp != nullptr) {
        temp->m_hWnd = nullptr;
        delete temp;
    }
    if (wnd != nullptr) {
        wnd->m_hWnd = nullptr;
        wnd->PostNcDestroy();
    }
}

void ReportHandlerException(CException* e)
{
    e->ReportError();
    e->Delete();
}

}  // namespace

bool CWindowSystem::IsLive(HWND hWnd)
{
    return hWnd != nullptr && LiveWindows().count(hWnd) != 0 && !hWnd->outer.isNull();
}

HWND CWindowSystem::ExactFromWidget(const QWidget* widget)
{
    if (auto* own = dynamic_cast<const WindowWidget*>(widget))
        return IsLive(own->Handle()) ? own->Handle() : nullptr;
    if (widget == nullptr)
        return nullptr;
    QVariant handle = widget->property("quillomarkHwnd");
    if (!handle.isValid())
        return nullptr;
    HWND hWnd = reinterpret_cast<HWND>(handle.value<quintptr>());
    return IsLive(hWnd) ? hWnd : nullptr;
}

HWND CWindowSystem::FromWidget(const QWidget* widget)
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        HWND hWnd = ExactFromWidget(w);
        if (hWnd != nullptr)
            return hWnd;
    }
    return nullptr;
}

HWND CWindowSystem::CreateHandle(CWnd* wnd, const CREATESTRUCT& cs)
{
    const char* className = cs.lpszClass != nullptr ? cs.lpszClass : "AfxWnd";
    const WNDCLASS* cls = FindWindowClass(className);
    // A control made in code before any dialog: its standard class is not registered yet.
    if (cls == nullptr) {
        RegisterStandardClasses();
        cls = FindWindowClass(className);
    }
    if (cls == nullptr)
        return nullptr;
    HWND parent = static_cast<HWND>(cs.hwndParent);
    if (parent != nullptr && !IsLive(parent))
        return nullptr;
    bool child = IsChildStyle(static_cast<DWORD>(cs.style));
    if (child && parent == nullptr)
        return nullptr;

    HWND hWnd = new HWND__;
    hWnd->serial = g_nextSerial++;
    hWnd->wnd = wnd;
    hWnd->className = cls->lpszClassName;
    hWnd->text = cs.lpszName != nullptr ? cs.lpszName : "";
    hWnd->style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
    hWnd->exStyle = cs.dwExStyle;
    hWnd->classStyle = cls->style;
    hWnd->classCursor = cls->hCursor;
    hWnd->classBackground = cls->hbrBackground;
    hWnd->classIcon = cls->hIcon;
    if (child) {
        hWnd->parent = parent;
        hWnd->id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(cs.hMenu));
    } else {
        hWnd->owner = parent != nullptr ? GetAncestorTopLevel(parent) : nullptr;
        hWnd->menu = static_cast<HMENU>(cs.hMenu);
    }

    QMdiArea* mdiArea = child ? MdiAreaOf(parent) : nullptr;
    QWidget* host = nullptr;
    if (child && mdiArea == nullptr)
        host = ChildHost(parent);
    else if (!child && hWnd->owner != nullptr)
        host = hWnd->owner->outer.data();

    QWidget* widget = nullptr;
    if (wnd != nullptr)
        widget = wnd->CreateWidget(hWnd, cs, host);
    else
        widget = new WindowWidget(hWnd, host, Qt::Widget);
    if (auto* own = dynamic_cast<WindowWidget*>(widget))
        (void)own;
    else
        widget->setProperty("quillomarkHwnd", QVariant::fromValue(reinterpret_cast<quintptr>(hWnd)));
    if (!child)
        widget->setWindowFlags(TopLevelFlags(cs, hWnd->owner != nullptr));
    hWnd->widget = widget;
    hWnd->outer = widget;
    ApplyEnabledState(hWnd);
    if (mdiArea != nullptr) {
        QMdiSubWindow* sub = mdiArea->addSubWindow(widget);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->installEventFilter(new MDIChildFocusForwarder(sub, hWnd));
        hWnd->outer = sub;
    }
    if (!child || mdiArea != nullptr)
        hWnd->outer->setWindowTitle(AnsiToQString(hWnd->text));

    LiveWindows().insert(hWnd);
    SiblingsOf(hWnd).push_back(hWnd);
    if (wnd != nullptr)
        wnd->m_hWnd = hWnd;
    InitWindowScrollBars(hWnd);
    PlaceNewWindow(hWnd, cs);
    hWnd->outer->hide();
    Relayout(hWnd, false);
    return hWnd;
}

bool CWindowSystem::SendCreationMessages(HWND hWnd, CREATESTRUCT& cs)
{
    if (!Call(hWnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        Destroy(hWnd);
        return false;
    }
    if (!IsLive(hWnd))
        return false;
    if (Call(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        Destroy(hWnd);
        return false;
    }
    if (!IsLive(hWnd))
        return false;
    Relayout(hWnd, false);
    QSize client = ClientSize(hWnd);
    Call(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.width(), client.height()));
    if (!IsLive(hWnd))
        return false;
    RECT rect;
    ::GetWindowRect(hWnd, &rect);
    POINT origin = {rect.left, rect.top};
    if (hWnd->parent != nullptr)
        ::ScreenToClient(hWnd->parent, &origin);
    Call(hWnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    if (IsLive(hWnd) && (cs.style & WS_VISIBLE) != 0)
        ::ShowWindow(hWnd, (cs.style & WS_MAXIMIZE) != 0 ? SW_SHOWMAXIMIZED : SW_SHOW);
    return IsLive(hWnd);
}

void CWindowSystem::Destroy(HWND hWnd)
{
    if (!IsLive(hWnd) || hWnd->destroying)
        return;
    hWnd->destroying = true;
    std::vector<HWND> owned;
    for (HWND top : TopLevelWindows())
        if (top->owner == hWnd)
            owned.push_back(top);
    for (HWND top : owned)
        Destroy(top);
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
    PassActivationToOwner(hWnd);
    if (hWnd->outer != nullptr)
        hWnd->outer->hide();
    SendDestroy(hWnd);
    SendNcDestroy(hWnd);
}

LRESULT CWindowSystem::Call(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsLive(hWnd))
        return 0;
    MSG saved = Current();
    Current() = {hWnd, message, wParam, lParam, static_cast<DWORD>(::GetMessageTime()), {0, 0}};
    LRESULT result = 0;
    try {
        CWnd* wnd = hWnd->wnd;
        result = wnd != nullptr ? wnd->WindowProc(message, wParam, lParam)
                                : ::DefWindowProc(hWnd, message, wParam, lParam);
    } catch (CException* e) {
        // As the framework does: the user hears of it, and a failed creation fails cleanly.
        ReportHandlerException(e);
        result = message == WM_CREATE ? -1 : 0;
    }
    Current() = saved;
    return result;
}

bool CWindowSystem::PreTranslate(MSG* msg)
{
    // The application's hook walks the window chain itself, as the framework's loop does.
    if (MessagePump::HasPreTranslateHook())
        return MessagePump::PreTranslate(msg);
    for (HWND hWnd = msg->hwnd; IsLive(hWnd); hWnd = hWnd->parent) {
        CWnd* wnd = hWnd->wnd;
        if (wnd != nullptr && wnd->PreTranslateMessage(msg))
            return true;
    }
    return false;
}

LRESULT CWindowSystem::DispatchInput(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg = {hWnd, message, wParam, lParam, static_cast<DWORD>(::GetMessageTime()), {0, 0}};
    MessagePump::NoteMessage(msg);
    if (PreTranslate(&msg))
        return 0;
    return Call(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

const MSG* CWindowSystem::CurrentMessage() { return &Current(); }

QMargins CWindowSystem::NonClientMargins(HWND hWnd)
{
    QMargins margins;
    if (!IsLive(hWnd))
        return margins;
    int border = 0;
    if (hWnd->parent != nullptr) {
        if ((hWnd->style & WS_BORDER) != 0)
            border += 1;
        if ((hWnd->exStyle & WS_EX_CLIENTEDGE) != 0)
            border += 2;
        if ((hWnd->exStyle & WS_EX_STATICEDGE) != 0)
            border += 1;
    }
    margins = QMargins(border, border, border, border);
    if (hWnd->menuBar != nullptr && !hWnd->menuBar->isHidden())
        margins.setTop(margins.top() + hWnd->menuBar->sizeHint().height());
    if (hWnd->scroll[SB_VERT].visible)
        margins.setRight(margins.right() + kScrollBarExtent);
    if (hWnd->scroll[SB_HORZ].visible)
        margins.setBottom(margins.bottom() + kScrollBarExtent);
    return margins;
}

QRect CWindowSystem::ClientRectInWidget(HWND hWnd)
{
    if (!IsLive(hWnd) || hWnd->widget == nullptr)
        return QRect();
    QMargins m = NonClientMargins(hWnd);
    QRect all = hWnd->widget->rect();
    int width = std::max(0, all.width() - m.left() - m.right());
    int height = std::max(0, all.height() - m.top() - m.bottom());
    return QRect(m.left(), m.top(), width, height);
}

QSize CWindowSystem::ClientSize(HWND hWnd) { return ClientRectInWidget(hWnd).size(); }

QWidget* CWindowSystem::ChildHost(HWND parent) { return IsLive(parent) ? parent->widget.data() : nullptr; }

QPoint CWindowSystem::ClientOriginInHost(HWND parent)
{
    if (MdiAreaOf(parent) != nullptr)
        return QPoint(0, 0);
    return ClientRectInWidget(parent).topLeft();
}

QPoint CWindowSystem::ClientToGlobal(HWND hWnd, QPoint client)
{
    if (!IsLive(hWnd))
        return client;
    return hWnd->widget->mapToGlobal(client + ClientRectInWidget(hWnd).topLeft());
}

QPoint CWindowSystem::GlobalToClient(HWND hWnd, QPoint global)
{
    if (!IsLive(hWnd))
        return global;
    return hWnd->widget->mapFromGlobal(global) - ClientRectInWidget(hWnd).topLeft();
}

void CWindowSystem::Relayout(HWND hWnd, bool sendSize)
{
    if (!IsLive(hWnd))
        return;
    QWidget* widget = hWnd->widget;
    QRect client = ClientRectInWidget(hWnd);
    if (hWnd->menuBar != nullptr)
        hWnd->menuBar->setGeometry(0, 0, widget->width(), hWnd->menuBar->sizeHint().height());
    for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
        QScrollBar* scroll = hWnd->scroll[bar].bar;
        if (scroll == nullptr)
            continue;
        scroll->setVisible(hWnd->scroll[bar].visible);
        if (bar == SB_VERT)
            scroll->setGeometry(client.right() + 1, client.top(), kScrollBarExtent, client.height());
        else
            scroll->setGeometry(client.left(), client.bottom() + 1, client.width(), kScrollBarExtent);
        scroll->raise();
    }
    for (HWND child : hWnd->children) {
        if (child->outer != nullptr && MdiAreaOf(hWnd) == nullptr)
            child->outer->move(child->placement.topLeft() + client.topLeft());
    }

    QSize oldSize = hWnd->store.size();
    QSize newSize = client.size();
    if (oldSize == newSize && !hWnd->store.isNull())
        return;
    GdiReleaseImage(&hWnd->store);
    QImage store(std::max(newSize.width(), 1), std::max(newSize.height(), 1), QImage::Format_RGB32);
    store.fill(Qt::white);
    if (!hWnd->store.isNull()) {
        for (int y = 0; y < std::min(oldSize.height(), store.height()); ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(hWnd->store.constScanLine(y)),
                        std::min(oldSize.width(), store.width()), reinterpret_cast<QRgb*>(store.scanLine(y)));
    }
    hWnd->store = store;
    QRegion fresh = QRegion(QRect(QPoint(0, 0), newSize)) - QRegion(QRect(QPoint(0, 0), oldSize));
    bool redrawAll = ((hWnd->classStyle & CS_HREDRAW) != 0 && oldSize.width() != newSize.width()) ||
                     ((hWnd->classStyle & CS_VREDRAW) != 0 && oldSize.height() != newSize.height());
    if (redrawAll)
        fresh = QRegion(QRect(QPoint(0, 0), newSize));
    hWnd->update &= QRegion(QRect(QPoint(0, 0), newSize));
    if (!fresh.isEmpty())
        AddUpdate(hWnd, fresh, true);
    if (sendSize) {
        WPARAM kind = SIZE_RESTORED;
        if (hWnd->outer->isMinimized())
            kind = SIZE_MINIMIZED;
        else if (hWnd->outer->isMaximized())
            kind = SIZE_MAXIMIZED;
        Call(hWnd, WM_SIZE, kind, MAKELPARAM(newSize.width(), newSize.height()));
    }
}

void CWindowSystem::AddUpdate(HWND hWnd, const QRegion& region, bool erase)
{
    if (!IsLive(hWnd))
        return;
    QRegion clipped = region & QRect(QPoint(0, 0), ClientSize(hWnd));
    if (clipped.isEmpty())
        return;
    hWnd->update += clipped;
    hWnd->eraseNeeded = hWnd->eraseNeeded || erase;
    if (hWnd->redraw)
        hWnd->widget->update(clipped.translated(ClientRectInWidget(hWnd).topLeft()));
}

void CWindowSystem::RemoveUpdate(HWND hWnd, const QRegion& region)
{
    if (!IsLive(hWnd))
        return;
    hWnd->update -= region;
    if (hWnd->update.isEmpty())
        hWnd->eraseNeeded = false;
}

void CWindowSystem::PaintNow(HWND hWnd)
{
    if (!IsLive(hWnd) || hWnd->update.isEmpty() || !hWnd->redraw)
        return;
    Call(hWnd, WM_PAINT, 0, 0);
    // A paint handler that never validated would be asked again forever.
    if (IsLive(hWnd))
        RemoveUpdate(hWnd, hWnd->update);
}

void CWindowSystem::ShowStore(HWND hWnd, const QRect& clientRect)
{
    if (!IsLive(hWnd) || hWnd->widget == nullptr)
        return;
    const QPoint offset = ClientRectInWidget(hWnd).topLeft();
    // Only the window widget forgets what it was asked to show when it paints.
    if (dynamic_cast<WindowWidget*>(hWnd->widget.data()) == nullptr) {
        hWnd->widget->update(clientRect.translated(offset));
        return;
    }
    if (hWnd->shown.contains(clientRect))
        return;
    // A paint draws thousands of figures, each reporting its own rectangle; Qt's dirty region
    // grows costly with many scattered rectangles, so they are joined into one, which costs
    // only a larger copy from the store when the widget paints.
    hWnd->shown |= clientRect;
    hWnd->widget->update(hWnd->shown.translated(offset));
}

void CWindowSystem::ForEachLive(void (*fn)(HWND, void*), void* context)
{
    std::vector<HWND> all(LiveWindows().begin(), LiveWindows().end());
    for (HWND hWnd : all)
        if (IsLive(hWnd))
            fn(hWnd, context);
}

HWND CWindowSystem::FirstChild(HWND parent)
{
    const auto& list = parent != nullptr ? parent->children : TopLevelWindows();
    return list.empty() ? nullptr : list.front();
}

HWND CWindowSystem::LastChild(HWND parent)
{
    const auto& list = parent != nullptr ? parent->children : TopLevelWindows();
    return list.empty() ? nullptr : list.back();
}

HWND CWindowSystem::NextSibling(HWND hWnd)
{
    if (!IsLive(hWnd))
        return nullptr;
    const auto& list = SiblingsOf(hWnd);
    auto it = std::find(list.begin(), list.end(), hWnd);
    return it == list.end() || it + 1 == list.end() ? nullptr : *(it + 1);
}

HWND CWindowSystem::PrevSibling(HWND hWnd)
{
    if (!IsLive(hWnd))
        return nullptr;
    const auto& list = SiblingsOf(hWnd);
    auto it = std::find(list.begin(), list.end(), hWnd);
    return it == list.end() || it == list.begin() ? nullptr : *(it - 1);
}

void CWindowSystem::SetZOrder(HWND hWnd, HWND insertAfter)
{
    if (!IsLive(hWnd))
        return;
    auto& list = SiblingsOf(hWnd);
    list.erase(std::remove(list.begin(), list.end(), hWnd), list.end());
    if (insertAfter == HWND_BOTTOM) {
        list.push_back(hWnd);
        hWnd->outer->lower();
        return;
    }
    auto it = list.begin();
    if (insertAfter != HWND_TOP && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) {
        it = std::find(list.begin(), list.end(), insertAfter);
        it = it == list.end() ? list.begin() : it + 1;
    }
    list.insert(it, hWnd);
    if (it == list.begin() || insertAfter == HWND_TOP)
        hWnd->outer->raise();
    else
        hWnd->outer->stackUnder((*std::prev(std::find(list.begin(), list.end(), hWnd)))->outer);
}

void CWindowSystem::ApplyEnabledState(HWND hWnd)
{
    if (hWnd == nullptr || hWnd->widget.isNull())
        return;
    bool enabled = (hWnd->style & WS_DISABLED) == 0;
    if (hWnd->widget->isEnabled() != enabled || !enabled)
        hWnd->widget->setEnabled(enabled);
    if (hWnd->parent != nullptr)
        return;
    // Disabling a Qt widget disables the windows it hosts; the owned windows take back their own state.
    for (HWND top : TopLevelWindows())
        if (top->owner == hWnd && IsLive(top))
            ApplyEnabledState(top);
}

void CWindowSystem::ResizeTopLevel(HWND hWnd, int cx, int cy)
{
    QWidget* outer = hWnd->outer;
    bool fixed = (hWnd->style & WS_CAPTION) == WS_CAPTION && (hWnd->style & WS_THICKFRAME) == 0 &&
                 (hWnd->style & WS_CHILD) == 0;
    if (fixed)
        outer->setFixedSize(cx, cy);
    else
        outer->resize(cx, cy);
}

int CWindowSystem::PlacedHeight(HWND hWnd, int requested)
{
    if (hWnd == nullptr || hWnd->fieldHeight <= 0)
        return requested;
    hWnd->droppedHeight = requested;
    return hWnd->fieldHeight;
}

void CWindowSystem::SetFieldHeight(HWND hWnd, int height)
{
    if (!IsLive(hWnd) || height == hWnd->fieldHeight)
        return;
    hWnd->fieldHeight = height;
    if (height <= 0 || hWnd->outer == nullptr)
        return;
    // The box keeps its place and width; only its own height follows the field.
    if (hWnd->parent != nullptr) {
        hWnd->placement.setHeight(height);
        QPoint origin = ClientOriginInHost(hWnd->parent);
        hWnd->outer->setGeometry(hWnd->placement.translated(origin));
    } else {
        hWnd->outer->resize(hWnd->outer->width(), height);
    }
    Relayout(hWnd, true);
}

void CWindowSystem::PassActivationToOwner(HWND hWnd)
{
    if (!IsLive(hWnd) || hWnd->parent != nullptr || !IsLive(hWnd->owner) || !hWnd->outer->isActiveWindow())
        return;
    QWidget* owner = hWnd->owner->outer->window();
    if (owner != nullptr && owner->isVisible() && (hWnd->owner->style & WS_DISABLED) == 0)
        owner->activateWindow();
}

void CWindowSystem::PassActivationToModal(HWND hWnd)
{
    if (!IsLive(hWnd) || hWnd->parent != nullptr || (hWnd->style & WS_DISABLED) == 0)
        return;
    QWidget* modal = ModalParentFor(hWnd);
    if (modal == nullptr || modal == hWnd->outer->window() || !modal->isEnabled())
        return;
    // After the activation change in progress, so that Qt does not take it back at once.
    QTimer::singleShot(0, modal, [modal] {
        if (modal->isVisible() && !modal->isActiveWindow())
            modal->activateWindow();
    });
}

QWidget* CWindowSystem::ModalParentFor(HWND hWnd)
{
    if (!IsLive(hWnd))
        return nullptr;
    QWidget* parent = hWnd->outer->window();
    while (parent != nullptr && !parent->isEnabled()) {
        QWidget* above = nullptr;
        for (QObject* object : parent->children()) {
            auto* window = qobject_cast<QWidget*>(object);
            if (window != nullptr && window->isWindow() && window->isVisible())
                above = window;
        }
        if (above == nullptr)
            break;
        parent = above;
    }
    return parent;
}

void CWindowSystem::NoteFocusChange(HWND hWnd, bool gained)
{
    if (!IsLive(hWnd))
        return;
    if (gained) {
        HWND previous = IsLive(g_focus) ? g_focus : nullptr;
        if (previous == hWnd)
            return;
        g_focus = hWnd;
        Call(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    } else if (g_focus == hWnd) {
        g_focus = nullptr;
        HWND next = FromWidget(QApplication::focusWidget());
        Call(hWnd, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next != hWnd ? next : nullptr), 0);
    }
}

HWND CWindowSystem::FocusWindow()
{
    if (IsLive(g_focus))
        return g_focus;
    return FromWidget(QApplication::focusWidget());
}

/*
 * Runs a tab control on a QTabBar behind a Windows-style message interface. Public calls such as
 * InsertItem become messages, and DefWindowProc carries them out on the bar. Tab text lives in the
 * bar while image and lParam live in m_items, so both must gain and lose entries at the same
 * index. m_nCurSel is the selection that counts, and the bar is made to follow it with its signals
 * blocked.
 */
#include "platform/ui/TabCtrl.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>
#include <cstring>

#include "platform/ui/ControlSupport.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {

// The control's widget: the tab row along the top, a frame around the display area.
class TabWidget : public QWidget {
public:
    explicit TabWidget(QWidget* parent) : QWidget(parent), m_bar(new QTabBar(this))
    {
        // The bar's own base line is off because paintEvent draws the frame that the tabs stand
        // on.
        m_bar->setDrawBase(false);
        m_bar->setExpanding(false);
        m_bar->setUsesScrollButtons(true);
    }
    QTabBar* Bar() const { return m_bar; }
    // Font height plus 8 is the least height: a 16-pixel font gives at least 24, even when the bar
    // asks for less.
    int HeaderHeight() const { return std::max(m_bar->sizeHint().height(), fontMetrics().height() + 8); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        m_bar->setGeometry(0, 0, event->size().width(), HeaderHeight());
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        // The frame starts one pixel inside the header, at 23 for a header of 24, so the tabs
        // overlap its top line.
        frame.rect = rect().adjusted(0, HeaderHeight() - 1, 0, 0);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
    }

private:
    QTabBar* m_bar;
};

const int kFrame = 2;

}  // namespace

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_TABCONTROL, nullptr, dwStyle, rect, pParentWnd, nID);
}

// Null until the control has its TabWidget. DefWindowProc checks this before it calls Insert or
// Delete, which rely on a bar.
QTabBar* CTabCtrl::Bar() const
{
    auto* widget = dynamic_cast<TabWidget*>(GetWidget());
    return widget != nullptr ? widget->Bar() : nullptr;
}

int CTabCtrl::HeaderHeight() const
{
    auto* widget = dynamic_cast<TabWidget*>(GetWidget());
    return widget != nullptr ? widget->HeaderHeight() : 0;
}

QWidget* CTabCtrl::CreateWidget(HWND hWnd, const CREATESTRUCT&, QWidget* parent)
{
    auto* widget = new TabWidget(parent);
    // The handler captures the window handle, not the object, and asks whether the handle is live
    // before it follows it to the control.
    QObject::connect(widget->Bar(), &QTabBar::currentChanged, widget, [hWnd](int index) {
        if (auto* self = CWindowSystem::IsLive(hWnd) ? dynamic_cast<CTabCtrl*>(hWnd->wnd) : nullptr)
            self->OnUserSelect(index);
    });
    WatchControlWidget(widget, hWnd, -1);
    WatchControlWidget(widget->Bar(), hWnd, -1);
    return widget;
}

// Qt has moved already; the bar goes back until the parent agrees.
void CTabCtrl::OnUserSelect(int index)
{
    if (index == m_nCurSel)
        return;
    // The old tab is showing again while the parent is asked, so a refusal needs no further step.
    ShowSelection(m_nCurSel);
    NMHDR header = {};
    // The parent may also destroy the window while it is being asked; the change then ends here.
    if (NotifyParent(m_hWnd, TCN_SELCHANGING, &header) != 0 || !CWindowSystem::IsLive(m_hWnd))
        return;
    // The new index is stored before TCN_SELCHANGE goes out, so a parent that calls GetCurSel in
    // its handler gets the new tab.
    m_nCurSel = index;
    ShowSelection(index);
    NotifyParent(m_hWnd, TCN_SELCHANGE, &header);
}

void CTabCtrl::ShowSelection(int index)
{
    QTabBar* bar = Bar();
    // Unblocked, setCurrentIndex would emit currentChanged, and the program's own change would
    // reach OnUserSelect as if the user had made it.
    QSignalBlocker quiet(bar);
    bar->setCurrentIndex(index);
}

LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem)
{
    return static_cast<LONG>(SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}

LONG CTabCtrl::InsertItem(int nItem, LPCSTR lpszItem)
{
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(nItem, &item);
}

BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const
{
    return static_cast<BOOL>(Ask(TCM_GETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}

BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem)
{
    return static_cast<BOOL>(SendMessage(TCM_SETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}

BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const
{
    return static_cast<BOOL>(Ask(TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

LRESULT CTabCtrl::Insert(int index, const TCITEM* item)
{
    QTabBar* bar = Bar();
    if (item == nullptr || index < 0)
        return -1;
    // An index past the end appends: with 3 tabs, 10 becomes 3, and 3 is returned.
    index = std::min(index, bar->count());
    CString text = (item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr ? CString(item->pszText) : CString();
    {
        // QTabBar makes the first tab added to an empty bar current by itself, and that signal
        // must not reach the parent.
        QSignalBlocker quiet(bar);
        bar->insertTab(index, TextWithoutMnemonic(text));
    }
    // The entry has to exist before CopyItemIn, which checks the index against the size of
    // m_items.
    m_items.insert(m_items.begin() + index, Item());
    CopyItemIn(index, item);
    // The selection stays with its tab: with 2 selected, inserting at 1 makes it 3. With nothing
    // selected, the test below picks tab 0.
    if (m_nCurSel >= index)
        ++m_nCurSel;
    // The first tab is the selected one.
    if (m_nCurSel < 0)
        m_nCurSel = 0;
    ShowSelection(m_nCurSel);
    return index;
}

LRESULT CTabCtrl::Delete(int index)
{
    QTabBar* bar = Bar();
    if (index < 0 || index >= bar->count())
        return FALSE;
    {
        QSignalBlocker quiet(bar);
        bar->removeTab(index);
    }
    m_items.erase(m_items.begin() + index);
    // The selected tab going leaves none selected; a later one moves down with its tab.
    if (m_nCurSel == index)
        m_nCurSel = -1;
    else if (m_nCurSel > index)
        --m_nCurSel;
    ShowSelection(m_nCurSel);
    return TRUE;
}

BOOL CTabCtrl::CopyItemOut(int index, TCITEM* item) const
{
    if (item == nullptr || index < 0 || index >= static_cast<int>(m_items.size()))
        return FALSE;
    // The text comes from the bar, so it is what TextWithoutMnemonic left, not the string first
    // passed in.
    if ((item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0)
        CopyTextToBuffer(QStringToAnsi(Bar()->tabText(index)), static_cast<WPARAM>(item->cchTextMax),
                         reinterpret_cast<LPARAM>(item->pszText));
    if ((item->mask & TCIF_IMAGE) != 0)
        item->iImage = m_items[static_cast<size_t>(index)].iImage;
    if ((item->mask & TCIF_PARAM) != 0)
        item->lParam = m_items[static_cast<size_t>(index)].lParam;
    return TRUE;
}

BOOL CTabCtrl::CopyItemIn(int index, const TCITEM* item)
{
    // Fields outside the mask keep their values; a fresh entry thus stays at image -1 and lParam
    // 0.
    if (item == nullptr || index < 0 || index >= static_cast<int>(m_items.size()))
        return FALSE;
    if ((item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr)
        Bar()->setTabText(index, TextWithoutMnemonic(item->pszText));
    if ((item->mask & TCIF_IMAGE) != 0)
        m_items[static_cast<size_t>(index)].iImage = item->iImage;
    if ((item->mask & TCIF_PARAM) != 0)
        m_items[static_cast<size_t>(index)].lParam = item->lParam;
    return TRUE;
}

LRESULT CTabCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QTabBar* bar = Bar();
    if (bar == nullptr)
        return CWnd::DefWindowProc(message, wParam, lParam);
    int index = static_cast<int>(wParam);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFONT:
        // The bar is a widget of its own, so it needs the font as well as the window does.
        CWnd::DefWindowProc(message, wParam, lParam);
        ApplyWindowFont(bar, reinterpret_cast<HFONT>(wParam));
        return 0;
    case TCM_INSERTITEM:
        return Insert(index, reinterpret_cast<const TCITEM*>(lParam));
    case TCM_DELETEITEM:
        return Delete(index);
    case TCM_DELETEALLITEMS:
        // Going from the last tab down keeps the remaining indices valid.
        while (bar->count() > 0)
            Delete(bar->count() - 1);
        return TRUE;
    case TCM_GETITEMCOUNT:
        return bar->count();
    case TCM_GETITEM:
        return CopyItemOut(index, reinterpret_cast<TCITEM*>(lParam));
    case TCM_SETITEM:
        return CopyItemIn(index, reinterpret_cast<const TCITEM*>(lParam));
    case TCM_GETCURSEL:
        return m_nCurSel;
    case TCM_SETCURSEL: {
        // A bad index leaves the selection alone; -1 is also the answer when nothing was selected
        // before.
        if (index < 0 || index >= bar->count())
            return -1;
        int previous = m_nCurSel;
        m_nCurSel = index;
        ShowSelection(index);
        return previous;
    }
    case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<LPRECT>(lParam);
        if (rect == nullptr || index < 0 || index >= bar->count())
            return FALSE;
        // tabRect is in the bar's coordinates, and the bar's position turns it into the control's.
        QRect tab = bar->tabRect(index).translated(bar->pos());
        *rect = {tab.left(), tab.top(), tab.left() + tab.width(), tab.top() + tab.height()};
        return TRUE;
    }
    case TCM_ADJUSTRECT: {
        auto* rect = reinterpret_cast<LPRECT>(lParam);
        if (rect == nullptr)
            return 0;
        // With a header of 24 and bLarger FALSE, (0, 0, 200, 100) becomes (2, 26, 198, 98); TRUE
        // reverses exactly that.
        int sign = wParam != 0 ? -1 : 1;
        rect->left += sign * kFrame;
        rect->right -= sign * kFrame;
        rect->top += sign * (HeaderHeight() + kFrame);
        rect->bottom -= sign * kFrame;
        return 0;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

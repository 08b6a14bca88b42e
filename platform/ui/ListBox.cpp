#include "platform/ui/ListBox.h"

#include <QListWidget>

#include <cstring>

#include "platform/ui/ControlSupport.h"
#include "platform/ui/OwnerDrawDelegate.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowSystem.h"
#include "platform/win/CodePage.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

bool IsOwnerDrawList(DWORD style) { return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }

int CompareNoCase(const CString& a, const CString& b) { return a.CompareNoCase(b); }

}  // namespace

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ListBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

QListWidget* CListBox::List() const { return qobject_cast<QListWidget*>(GetWidget()); }

bool CListBox::HasStrings() const
{
    DWORD style = m_hWnd->style;
    return !IsOwnerDrawList(style) || (style & LBS_HASSTRINGS) != 0;
}

bool CListBox::IsMultiple() const { return (m_hWnd->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

QWidget* CListBox::CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent)
{
    DWORD style = static_cast<DWORD>(cs.style);
    auto* list = new QListWidget(parent);
    if ((style & LBS_NOSEL) != 0)
        list->setSelectionMode(QAbstractItemView::NoSelection);
    else if ((style & LBS_EXTENDEDSEL) != 0)
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else if ((style & LBS_MULTIPLESEL) != 0)
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    else
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    if (IsOwnerDrawList(style)) {
        list->setItemDelegate(new OwnerDrawDelegate(hWnd, ODT_LISTBOX, (style & LBS_OWNERDRAWVARIABLE) != 0, list));
        list->setUniformItemSizes((style & LBS_OWNERDRAWFIXED) != 0);
    }
    list->setFrameShape((style & WS_BORDER) != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [hWnd] {
        if (auto* self = CWindowSystem::IsLive(hWnd) ? dynamic_cast<CListBox*>(hWnd->wnd) : nullptr)
            self->NoteSelectionChange();
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [hWnd] {
        if (CWindowSystem::IsLive(hWnd) && (hWnd->style & LBS_NOTIFY) != 0)
            NotifyParent(hWnd, LBN_DBLCLK);
    });
    WatchControlWidget(list, hWnd, CTLCOLOR_LISTBOX);
    // WS_VSCROLL asks for the list's own bar, shown when the items overflow.
    hWnd->scrollsItself = true;
    return list;
}

// Only the user's changes notify; the program's LB_SETCURSEL and the like do not.
void CListBox::NoteSelectionChange()
{
    if (!m_bChanging && (m_hWnd->style & LBS_NOTIFY) != 0)
        NotifyParent(m_hWnd, LBN_SELCHANGE);
}

int CListBox::Insert(int index, LPARAM item)
{
    QListWidget* list = List();
    int count = list->count();
    auto* entry = new QListWidgetItem();
    CString text;
    if (HasStrings()) {
        text = TextFromParam(item);
        entry->setText(AnsiToQString(text));
        entry->setData(kItemDataRole, QVariant::fromValue<qulonglong>(0));
    } else {
        entry->setData(kItemDataRole, QVariant::fromValue<qulonglong>(static_cast<qulonglong>(item)));
    }
    if (index < 0 || index > count)
        index = count;
    if (index == count && (m_hWnd->style & LBS_SORT) != 0 && HasStrings()) {
        index = 0;
        while (index < count && CompareNoCase(QStringToAnsi(list->item(index)->text()), text) <= 0)
            ++index;
    }
    m_bChanging = true;
    list->insertItem(index, entry);
    m_bChanging = false;
    if ((m_hWnd->style & LBS_OWNERDRAWVARIABLE) != 0) {
        UINT height = MeasureItemThroughParent(m_hWnd, ODT_LISTBOX, static_cast<UINT>(index),
                                               static_cast<ULONG_PTR>(entry->data(kItemDataRole).toULongLong()), 16);
        entry->setData(kItemHeightRole, static_cast<int>(height));
    }
    return index;
}

int CListBox::Find(int startAfter, const CString& text, bool exact) const
{
    QListWidget* list = List();
    return FindListItem(
        list->count(), startAfter, text, exact, HasStrings(), [list](int i) { return list->item(i)->text(); },
        [list](int i) { return list->item(i)->data(kItemDataRole).toULongLong(); });
}

int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const
{
    return Ask(LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), reinterpret_cast<LPARAM>(rgIndex));
}

int CListBox::InsertString(int nIndex, LPCSTR lpszItem)
{
    return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszItem)));
}

int CListBox::GetText(int nIndex, LPSTR lpszBuffer) const
{
    return Ask(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer));
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    rString.Empty();
    QListWidget* list = List();
    if (list != nullptr && nIndex >= 0 && nIndex < list->count())
        rString = QStringToAnsi(list->item(nIndex)->text());
}

int CListBox::FindString(int nStartAfter, LPCSTR lpszItem) const
{
    return Ask(LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem));
}

int CListBox::FindStringExact(int nIndexStart, LPCSTR lpszFind) const
{
    return Ask(LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind));
}

int CListBox::SelectString(int nStartAfter, LPCSTR lpszItem)
{
    return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}

DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    return static_cast<DWORD_PTR>(const_cast<CListBox*>(this)->SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(cyItemHeight)));
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM)
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    else if (message == WM_MEASUREITEM)
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    else
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    if (pResult != nullptr)
        *pResult = TRUE;
    return TRUE;
}

LRESULT CListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QListWidget* list = List();
    if (list == nullptr)
        return CWnd::DefWindowProc(message, wParam, lParam);
    int count = list->count();
    int index = static_cast<int>(wParam);
    bool valid = index >= 0 && index < count;
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
        CWnd::DefWindowProc(message, wParam, lParam);
        ApplyWindowFont(list, reinterpret_cast<HFONT>(wParam));
        return 0;
    case WM_SETFOCUS:
        if ((m_hWnd->style & LBS_NOTIFY) != 0)
            NotifyParent(m_hWnd, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if ((m_hWnd->style & LBS_NOTIFY) != 0)
            NotifyParent(m_hWnd, LBN_KILLFOCUS);
        return 0;
    case LB_ADDSTRING:
        return Insert(-1, lParam);
    case LB_INSERTSTRING:
        return Insert(index < 0 ? count : std::min(index, count), lParam);
    case LB_DELETESTRING:
        if (!valid)
            return LB_ERR;
        m_bChanging = true;
        delete list->takeItem(index);
        m_bChanging = false;
        return list->count();
    case LB_RESETCONTENT:
        m_bChanging = true;
        list->clear();
        m_bChanging = false;
        return 0;
    case LB_GETCOUNT:
        return count;
    case LB_GETCURSEL:
        if (IsMultiple())
            return list->currentRow() >= 0 ? list->currentRow() : LB_ERR;
        return list->selectedItems().isEmpty() ? LB_ERR : list->row(list->selectedItems().front());
    case LB_SETCURSEL:
        if (IsMultiple())
            return LB_ERR;
        m_bChanging = true;
        list->clearSelection();
        if (valid) {
            list->setCurrentRow(index);
            list->item(index)->setSelected(true);
            list->scrollToItem(list->item(index));
        }
        m_bChanging = false;
        return valid ? index : LB_ERR;
    case LB_GETSEL:
        return valid ? (list->item(index)->isSelected() ? 1 : 0) : LB_ERR;
    case LB_SETSEL: {
        if (!IsMultiple())
            return LB_ERR;
        int item = static_cast<int>(lParam);
        m_bChanging = true;
        for (int i = 0; i < count; ++i)
            if (item == -1 || i == item)
                list->item(i)->setSelected(wParam != 0);
        m_bChanging = false;
        return item == -1 || (item >= 0 && item < count) ? 0 : LB_ERR;
    }
    case LB_GETSELCOUNT:
        return IsMultiple() ? static_cast<int>(list->selectedItems().size()) : LB_ERR;
    case LB_GETSELITEMS: {
        if (!IsMultiple())
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int written = 0;
        for (int i = 0; i < count && written < index && out != nullptr; ++i)
            if (list->item(i)->isSelected())
                out[written++] = i;
        return written;
    }
    case LB_GETTEXT: {
        if (!valid)
            return LB_ERR;
        if (!HasStrings()) {
            *reinterpret_cast<qulonglong*>(lParam) = list->item(index)->data(kItemDataRole).toULongLong();
            return sizeof(DWORD_PTR);
        }
        CString text = QStringToAnsi(list->item(index)->text());
        std::memcpy(reinterpret_cast<char*>(lParam), text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
        return text.GetLength();
    }
    case LB_GETTEXTLEN:
        return valid ? (HasStrings() ? QStringToAnsi(list->item(index)->text()).GetLength()
                                     : static_cast<int>(sizeof(DWORD_PTR)))
                     : LB_ERR;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return Find(index, TextFromParam(lParam), message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        if (IsMultiple())
            return LB_ERR;
        int found = Find(index, TextFromParam(lParam), false);
        if (found != LB_ERR)
            DefWindowProc(LB_SETCURSEL, static_cast<WPARAM>(found), 0);
        return found;
    }
    case LB_GETITEMDATA:
        return valid ? static_cast<LRESULT>(list->item(index)->data(kItemDataRole).toULongLong()) : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid)
            return LB_ERR;
        list->item(index)->setData(kItemDataRole, QVariant::fromValue<qulonglong>(static_cast<qulonglong>(lParam)));
        return 0;
    case LB_GETTOPINDEX: {
        QListWidgetItem* top = list->itemAt(1, 1);
        return top != nullptr ? list->row(top) : 0;
    }
    case LB_SETTOPINDEX:
        if (!valid)
            return LB_ERR;
        list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
        return 0;
    case LB_GETCARETINDEX:
        return list->currentRow() >= 0 ? list->currentRow() : 0;
    case LB_SETCARETINDEX:
        if (!valid)
            return LB_ERR;
        m_bChanging = true;
        list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
        m_bChanging = false;
        return 0;
    case LB_GETITEMHEIGHT: {
        auto* delegate = dynamic_cast<OwnerDrawDelegate*>(list->itemDelegate());
        if (delegate != nullptr && valid && (m_hWnd->style & LBS_OWNERDRAWVARIABLE) != 0)
            return list->item(index)->data(kItemHeightRole).toInt();
        if (delegate != nullptr)
            return delegate->FixedHeight();
        return list->fontMetrics().height() + 2;
    }
    case LB_SETITEMHEIGHT: {
        auto* delegate = dynamic_cast<OwnerDrawDelegate*>(list->itemDelegate());
        int height = LOWORD(lParam);
        if (delegate != nullptr && (m_hWnd->style & LBS_OWNERDRAWVARIABLE) != 0 && valid)
            list->item(index)->setData(kItemHeightRole, height);
        else if (delegate != nullptr)
            delegate->SetFixedHeight(height);
        list->doItemsLayout();
        return 0;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

/*
 * Presents a Qt tree widget to the program as a Windows tree-view control. The program's changes
 * and most of its queries become TVM_ messages, which DefWindowProc hands to the methods that work
 * on the Qt items; item text and the expanded state are read from the items directly. A tree
 * handle is the item's own address, and it is looked up in the widget's set of live items before
 * it is followed, so that set must be kept in step with every insertion and deletion. In the other
 * direction, Qt's current-item signal becomes a TVN_SELCHANGED notice to the parent.
 */
#include "platform/ui/TreeCtrl.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <unordered_set>

#include "platform/res/WindowStyles.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

// Item data role that holds the program's lParam, stored as a 64-bit integer; an item that was
// never given one reads back as 0.
constexpr int kTreeItemDataRole = Qt::UserRole + 1;

// The tree's widget knows its live items, so that a handle the program keeps after its item
// went, or one of another tree, is refused instead of followed.
class TreeViewWidget : public QTreeWidget {
public:
    explicit TreeViewWidget(QWidget* parent) : QTreeWidget(parent)
    {
        setHeaderHidden(true);
        setColumnCount(1);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }
    // Compares the address without following it, so a handle to a deleted item can be asked about.
    bool IsLive(QTreeWidgetItem* item) const { return item != nullptr && m_live.count(item) != 0; }
    void Adopt(QTreeWidgetItem* item) { m_live.insert(item); }
    // Must run before the item is deleted, because it walks the children to drop them too.
    // Deleting a Qt item deletes its whole subtree, and any descendant left in the set would still
    // count as live.
    void Forget(QTreeWidgetItem* item)
    {
        m_live.erase(item);
        for (int i = 0; i < item->childCount(); ++i)
            Forget(item->child(i));
    }

private:
    std::unordered_set<QTreeWidgetItem*> m_live;
};

HTREEITEM TreeHandleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }

}  // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_TREEVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CTreeCtrl::CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent)
{
    auto* widget = new TreeViewWidget(parent);
    widget->setRootIsDecorated((cs.style & TVS_LINESATROOT) != 0);
    if ((cs.style & WS_BORDER) == 0)
        widget->setFrameShape(QFrame::NoFrame);
    // The connection holds the window handle rather than the object, and checks the handle before
    // reading hWnd->wnd, since the widget may signal when the window is already gone.
    QObject::connect(widget, &QTreeWidget::currentItemChanged, widget,
                     [hWnd](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                         if (auto* self = CWindowSystem::IsLive(hWnd) ? dynamic_cast<CTreeCtrl*>(hWnd->wnd) : nullptr)
                             self->OnCurrentChanged(current, previous);
                     });
    WatchControlWidget(widget, hWnd, -1);
    // A Qt item view receives mouse events on its viewport and keys on itself, so both are
    // watched.
    WatchControlWidget(widget->viewport(), hWnd, -1);
    return widget;
}

QTreeWidget* CTreeCtrl::Tree() const { return dynamic_cast<QTreeWidget*>(GetWidget()); }

// Turns a handle from the program into an item, or null when this tree does not hold it. Null and
// the TVI_ constants are not live items either, so callers that give them a meaning must test for
// them first.
QTreeWidgetItem* CTreeCtrl::ItemOf(HTREEITEM hItem) const
{
    auto* tree = dynamic_cast<TreeViewWidget*>(GetWidget());
    auto* item = reinterpret_cast<QTreeWidgetItem*>(hItem);
    return tree != nullptr && tree->IsLive(item) ? item : nullptr;
}

// Fills one side of a selection notice. A null item, as when nothing was selected before, gives a
// null handle with zero state and lParam. The text pointer stays null, so a receiver that wants
// the text must ask for it by the handle.
void CTreeCtrl::FillItem(QTreeWidgetItem* pItem, TVITEM& out, UINT mask) const
{
    out.mask = mask;
    out.hItem = TreeHandleOf(pItem);
    out.state = 0;
    out.stateMask = 0;
    out.pszText = nullptr;
    out.cchTextMax = 0;
    out.lParam = 0;
    if (pItem == nullptr)
        return;
    out.lParam = static_cast<LPARAM>(pItem->data(0, kTreeItemDataRole).toLongLong());
    out.state = (pItem->isSelected() ? TVIS_SELECTED : 0) | (pItem->isExpanded() ? TVIS_EXPANDED : 0);
    out.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
}

void CTreeCtrl::OnCurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    auto* tree = dynamic_cast<TreeViewWidget*>(GetWidget());
    if (tree == nullptr)
        return;
    // The previous item is dropped unless it is still live, because FillItem would read its data.
    if (!tree->IsLive(previous))
        previous = nullptr;
    // Done before the notice is filled, so itemNew already reports the item as expanded.
    if (current != nullptr && (GetStyle() & TVS_SINGLEEXPAND) != 0)
        ExpandAlone(current);
    NMTREEVIEW notice = {};
    // The flag is set only while Select runs; a change that arrives at any other time is reported
    // as TVC_BYMOUSE.
    notice.action = m_bSelectingByProgram ? TVC_UNKNOWN : TVC_BYMOUSE;
    FillItem(previous, notice.itemOld, TVIF_HANDLE | TVIF_PARAM | TVIF_STATE);
    FillItem(current, notice.itemNew, TVIF_HANDLE | TVIF_PARAM | TVIF_STATE);
    NotifyParent(m_hWnd, TVN_SELCHANGED, &notice.hdr);
}

// Collapses the other items of the same level and opens this one. Ancestors are left alone, so the
// path down to the item stays open.
void CTreeCtrl::ExpandAlone(QTreeWidgetItem* pItem)
{
    // Top-level items have no parent item in Qt, so their siblings are taken from the tree itself.
    QTreeWidgetItem* parent = pItem->parent();
    const int count = parent != nullptr ? parent->childCount() : Tree()->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* sibling = parent != nullptr ? parent->child(i) : Tree()->topLevelItem(i);
        if (sibling != pItem)
            sibling->setExpanded(false);
    }
    pItem->setExpanded(true);
}

// ---- Items ----------------------------------------------------------------------------------

LRESULT CTreeCtrl::Insert(const TVINSERTSTRUCT* pInsert)
{
    auto* tree = dynamic_cast<TreeViewWidget*>(GetWidget());
    if (tree == nullptr || pInsert == nullptr)
        return 0;
    // A null parent means the top level from here on; a parent handle that is not live refuses the
    // insertion instead of falling back to the top level.
    QTreeWidgetItem* parent = nullptr;
    if (pInsert->hParent != nullptr && pInsert->hParent != TVI_ROOT) {
        parent = ItemOf(pInsert->hParent);
        if (parent == nullptr)
            return 0;
    }
    const int count = parent != nullptr ? parent->childCount() : tree->topLevelItemCount();
    // The default is the end of the list, which serves both TVI_LAST and null.
    int index = count;
    if (pInsert->hInsertAfter == TVI_FIRST) {
        index = 0;
    } else if (pInsert->hInsertAfter != TVI_LAST && pInsert->hInsertAfter != nullptr) {
        QTreeWidgetItem* after = ItemOf(pInsert->hInsertAfter);
        // The item to insert after must be a child of the same parent, as its index would mean
        // nothing in another list. After the item at index 2, the new one goes to index 3.
        if (after == nullptr || after->parent() != parent)
            return 0;
        index = (parent != nullptr ? parent->indexOfChild(after) : tree->indexOfTopLevelItem(after)) + 1;
    }
    auto* item = new QTreeWidgetItem;
    // The item must be live before CopyItemIn below, which finds it through ItemOf and would
    // otherwise refuse it.
    tree->Adopt(item);
    {
        // Keeps an insertion from being reported as a selection change. Only the tree widget's own
        // signals are blocked, not its model's, so the view still updates.
        QSignalBlocker quiet(tree);
        if (parent != nullptr)
            parent->insertChild(index, item);
        else
            tree->insertTopLevelItem(index, item);
    }
    // The caller's structure is const and does not know the new handle, so a copy carries it. The
    // fields are set after the insertion because Qt can expand an item only once it belongs to a
    // tree.
    TVITEM fields = pInsert->item;
    fields.hItem = TreeHandleOf(item);
    CopyItemIn(&fields);
    return reinterpret_cast<LRESULT>(item);
}

// TVI_ROOT or a null handle empties the whole tree; any other handle removes that item with its
// subtree. Signals are blocked throughout, so deleting the selected item sends the parent no
// TVN_SELCHANGED.
LRESULT CTreeCtrl::Delete(HTREEITEM hItem)
{
    auto* tree = dynamic_cast<TreeViewWidget*>(GetWidget());
    if (tree == nullptr)
        return FALSE;
    QSignalBlocker quiet(tree);
    if (hItem == TVI_ROOT || hItem == nullptr) {
        while (tree->topLevelItemCount() > 0) {
            // Taking the item out of the tree passes its ownership to this code, which therefore
            // has to delete it.
            QTreeWidgetItem* item = tree->takeTopLevelItem(0);
            tree->Forget(item);
            delete item;
        }
        return TRUE;
    }
    QTreeWidgetItem* item = ItemOf(hItem);
    if (item == nullptr)
        return FALSE;
    tree->Forget(item);
    // The item is still attached here; its Qt destructor removes it from its parent or tree.
    delete item;
    return TRUE;
}

LRESULT CTreeCtrl::ExpandItem(UINT nCode, HTREEITEM hItem)
{
    QTreeWidgetItem* item = ItemOf(hItem);
    if (item == nullptr)
        return FALSE;
    // Only the two action bits are looked at, so a code of 0x8001 collapses just as TVE_COLLAPSE
    // (1) does. An action of 0 returns FALSE, while asking for the state the item already has
    // returns TRUE.
    switch (nCode & 0x3) {
    case TVE_EXPAND:
        item->setExpanded(true);
        return TRUE;
    case TVE_COLLAPSE:
        item->setExpanded(false);
        return TRUE;
    case TVE_TOGGLE:
        item->setExpanded(!item->isExpanded());
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CTreeCtrl::NextItem(UINT nCode, HTREEITEM hItem) const
{
    QTreeWidget* tree = Tree();
    if (tree == nullptr)
        return 0;
    // The root and caret queries need no starting item, so they are answered before ItemOf, which
    // would refuse the null handle that comes with them.
    if (nCode == TVGN_ROOT)
        return reinterpret_cast<LRESULT>(tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr);
    if (nCode == TVGN_CARET) {
        QTreeWidgetItem* current = tree->currentItem();
        return reinterpret_cast<LRESULT>(ItemOf(TreeHandleOf(current)));
    }
    // The first child of the invisible root is the first top-level item.
    if (nCode == TVGN_CHILD && (hItem == nullptr || hItem == TVI_ROOT))
        return NextItem(TVGN_ROOT, nullptr);
    QTreeWidgetItem* item = ItemOf(hItem);
    if (item == nullptr)
        return 0;
    QTreeWidgetItem* parent = item->parent();
    const int index = parent != nullptr ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item);
    const int count = parent != nullptr ? parent->childCount() : tree->topLevelItemCount();
    // Stepping past either end gives null, which the program sees as no more items: in a list of
    // three, the item at index 2 asks for index 3 and gets null.
    auto sibling = [&](int at) -> QTreeWidgetItem* {
        if (at < 0 || at >= count)
            return nullptr;
        return parent != nullptr ? parent->child(at) : tree->topLevelItem(at);
    };
    switch (nCode) {
    case TVGN_CHILD:
        return reinterpret_cast<LRESULT>(item->childCount() > 0 ? item->child(0) : nullptr);
    case TVGN_NEXT:
        return reinterpret_cast<LRESULT>(sibling(index + 1));
    case TVGN_PREVIOUS:
        return reinterpret_cast<LRESULT>(sibling(index - 1));
    case TVGN_PARENT:
        return reinterpret_cast<LRESULT>(parent);
    default:
        return 0;
    }
}

// A null handle clears the current item, while a handle that is not live changes nothing and
// returns FALSE.
LRESULT CTreeCtrl::Select(HTREEITEM hItem)
{
    QTreeWidget* tree = Tree();
    if (tree == nullptr)
        return FALSE;
    QTreeWidgetItem* item = hItem != nullptr ? ItemOf(hItem) : nullptr;
    if (hItem != nullptr && item == nullptr)
        return FALSE;
    // Qt sends the signal from within setCurrentItem, so OnCurrentChanged sees the flag set.
    // Selecting the item that is already current sends no signal, and so no notice.
    m_bSelectingByProgram = TRUE;
    tree->setCurrentItem(item);
    m_bSelectingByProgram = FALSE;
    return TRUE;
}

BOOL CTreeCtrl::CopyItemOut(TVITEM* pItem) const
{
    if (pItem == nullptr)
        return FALSE;
    QTreeWidgetItem* item = ItemOf(pItem->hItem);
    if (item == nullptr)
        return FALSE;
    // The text goes into the caller's buffer, limited by cchTextMax. Without a usable buffer the
    // text is skipped, and the call still succeeds for the other fields.
    if ((pItem->mask & TVIF_TEXT) != 0 && pItem->pszText != nullptr && pItem->cchTextMax > 0)
        CopyTextToBuffer(QStringToAnsi(item->text(0)), static_cast<WPARAM>(pItem->cchTextMax),
                         reinterpret_cast<LPARAM>(pItem->pszText));
    if ((pItem->mask & TVIF_PARAM) != 0)
        pItem->lParam = static_cast<LPARAM>(item->data(0, kTreeItemDataRole).toLongLong());
    // The whole state is written whatever stateMask holds, so the caller has to pick out the bits
    // it wants.
    if ((pItem->mask & TVIF_STATE) != 0)
        pItem->state = (item->isSelected() ? TVIS_SELECTED : 0) | (item->isExpanded() ? TVIS_EXPANDED : 0);
    return TRUE;
}

// Changes only what the mask names; Insert also uses it to fill a new item.
BOOL CTreeCtrl::CopyItemIn(const TVITEM* pItem)
{
    if (pItem == nullptr)
        return FALSE;
    QTreeWidgetItem* item = ItemOf(pItem->hItem);
    if (item == nullptr)
        return FALSE;
    if ((pItem->mask & TVIF_TEXT) != 0 && pItem->pszText != nullptr)
        item->setText(0, TextWithoutMnemonic(CString(pItem->pszText)));
    if ((pItem->mask & TVIF_PARAM) != 0)
        item->setData(0, kTreeItemDataRole, static_cast<qlonglong>(pItem->lParam));
    // The expanded state changes only if stateMask names it: a state of TVIS_EXPANDED with a
    // stateMask of 0 leaves the item as it was. A selected bit is not acted on here; selection
    // goes through Select.
    if ((pItem->mask & TVIF_STATE) != 0 && (pItem->stateMask & TVIS_EXPANDED) != 0)
        item->setExpanded((pItem->state & TVIS_EXPANDED) != 0);
    return TRUE;
}

// ---- The program's calls --------------------------------------------------------------------

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct)
{
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT insert = {};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    insert.item.mask = nMask;
    // The structure's text pointer is writable because TVM_GETITEM fills it; an insertion only
    // reads from it, so casting const away does no harm.
    insert.item.pszText = const_cast<LPSTR>(lpszItem);
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    insert.item.state = nState;
    insert.item.stateMask = nStateMask;
    insert.item.lParam = lParam;
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    // Only the text is marked as given, so the zeros for the other fields are placeholders that
    // CopyItemIn does not apply.
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(hItem)));
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, reinterpret_cast<LPARAM>(hItem)));
}

UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(Ask(TVM_GETCOUNT)); }

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    return reinterpret_cast<HTREEITEM>(Ask(TVM_GETNEXTITEM, nCode, reinterpret_cast<LPARAM>(hItem)));
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(hItem)));
}

BOOL CTreeCtrl::GetItem(TVITEM* pItem) const
{
    return static_cast<BOOL>(Ask(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CTreeCtrl::SetItem(TVITEM* pItem) { return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEM item = {};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    // A result of 0 can mean either a refused handle or stored data of 0; GetItem's return value
    // tells them apart.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    TVITEM item = {};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

// Reads the item directly, so no buffer length limits the text; a refused handle gives an empty
// string.
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    QTreeWidgetItem* item = ItemOf(hItem);
    return item != nullptr ? QStringToAnsi(item->text(0)) : CString();
}

BOOL CTreeCtrl::IsExpanded(HTREEITEM hItem) const
{
    QTreeWidgetItem* item = ItemOf(hItem);
    return item != nullptr && item->isExpanded();
}

LRESULT CTreeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QTreeWidget* tree = Tree();
    if (tree == nullptr)
        return CWnd::DefWindowProc(message, wParam, lParam);
    // This is a plain cast, meaningful only for messages that carry a handle in lParam; ItemOf
    // checks it before any use.
    auto hItem = reinterpret_cast<HTREEITEM>(lParam);
    switch (message) {
    case WM_GETDLGCODE:
        // Tells a dialog to leave the arrow keys to the tree instead of moving the focus with
        // them.
        return DLGC_WANTARROWS;
    case WM_SETFONT:
        // The base class handles the message first, then the font is applied to the Qt widget.
        CWnd::DefWindowProc(message, wParam, lParam);
        ApplyWindowFont(tree, reinterpret_cast<HFONT>(wParam));
        return 0;
    case TVM_INSERTITEM:
        return Insert(reinterpret_cast<const TVINSERTSTRUCT*>(lParam));
    case TVM_DELETEITEM:
        return Delete(hItem);
    case TVM_EXPAND:
        return ExpandItem(static_cast<UINT>(wParam), hItem);
    case TVM_GETCOUNT: {
        auto* widget = dynamic_cast<TreeViewWidget*>(tree);
        int count = 0;
        // The iterator visits every item at every depth, those under collapsed parents included,
        // so the cost grows with the size of the tree.
        for (QTreeWidgetItemIterator it(widget); *it != nullptr; ++it)
            ++count;
        return count;
    }
    case TVM_GETNEXTITEM:
        return NextItem(static_cast<UINT>(wParam), hItem);
    case TVM_SELECTITEM:
        return wParam == TVGN_CARET ? Select(hItem) : FALSE;
    case TVM_GETITEM:
        return CopyItemOut(reinterpret_cast<TVITEM*>(lParam));
    case TVM_SETITEM:
        return CopyItemIn(reinterpret_cast<const TVITEM*>(lParam));
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

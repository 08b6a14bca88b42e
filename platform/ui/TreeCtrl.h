// A tree view: items with a text and a number each, under the root or under one another, on a
// QTreeWidget. A change of the selected item, the user's or the program's, tells the parent
// (TVN_SELCHANGED, with the old and the new item). TVS_SINGLEEXPAND expands the item selected
// and collapses its expanded siblings.
#pragma once

#include "platform/mfc/String.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"

class QTreeWidget;
class QTreeWidgetItem;

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The window's own form stays callable: the control made under another class name.
    using CWnd::Create;

    // The new item, or null when the parent or the place is no item of the tree.
    HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct);
    HTREEITEM InsertItem(UINT nMask, LPCSTR lpszItem, int nImage, int nSelectedImage, UINT nState, UINT nStateMask,
                         LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
    HTREEITEM InsertItem(LPCSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    UINT GetCount() const;
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    BOOL SelectItem(HTREEITEM hItem);
    BOOL GetItem(TVITEM* pItem) const;
    BOOL SetItem(TVITEM* pItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    CString GetItemText(HTREEITEM hItem) const;
    // Whether the item shows its children.
    BOOL IsExpanded(HTREEITEM hItem) const;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The widget's current item changed from `previous` to `current`.
    void OnCurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;

private:
    LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return const_cast<CTreeCtrl*>(this)->SendMessage(message, wParam, lParam);
    }
    QTreeWidget* Tree() const;
    QTreeWidgetItem* ItemOf(HTREEITEM hItem) const;
    LRESULT Insert(const TVINSERTSTRUCT* pInsert);
    LRESULT Delete(HTREEITEM hItem);
    LRESULT ExpandItem(UINT nCode, HTREEITEM hItem);
    LRESULT NextItem(UINT nCode, HTREEITEM hItem) const;
    LRESULT Select(HTREEITEM hItem);
    BOOL CopyItemOut(TVITEM* pItem) const;
    BOOL CopyItemIn(const TVITEM* pItem);
    void FillItem(QTreeWidgetItem* pItem, TVITEM& out, UINT mask) const;
    void ExpandAlone(QTreeWidgetItem* pItem);

    // The program's own change of selection tells the parent that it came from no input.
    BOOL m_bSelectingByProgram = FALSE;
};

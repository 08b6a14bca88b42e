// A tab control: a row of tabs over a display area, on a QTabBar. The user's change of tab asks
// the parent first (TCN_SELCHANGING, nonzero keeps the tab) and then tells it (TCN_SELCHANGE);
// the program's SetCurSel tells no one.
#pragma once

#include <vector>

#include "platform/mfc/String.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"

class QTabBar;

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The window's own form stays callable: the control made under another class name.
    using CWnd::Create;

    // The index given to the item, or -1.
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, LPCSTR lpszItem);
    BOOL DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(nItem))); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
    int GetItemCount() const { return static_cast<int>(Ask(TCM_GETITEMCOUNT)); }
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    int GetCurSel() const { return static_cast<int>(Ask(TCM_GETCURSEL)); }
    // The previous selection, or -1.
    int SetCurSel(int nItem) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nItem))); }
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    // bLarger FALSE: the display area of a window rectangle; TRUE: the window for a display area.
    void AdjustRect(BOOL bLarger, LPRECT lpRect) { SendMessage(TCM_ADJUSTRECT, bLarger, reinterpret_cast<LPARAM>(lpRect)); }

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The user picked tab `index`: asks and tells the parent as above.
    void OnUserSelect(int index);

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;

private:
    struct Item {
        LPARAM lParam = 0;
        int iImage = -1;
    };

    LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return const_cast<CTabCtrl*>(this)->SendMessage(message, wParam, lParam);
    }
    QTabBar* Bar() const;
    int HeaderHeight() const;
    LRESULT Insert(int index, const TCITEM* item);
    LRESULT Delete(int index);
    BOOL CopyItemOut(int index, TCITEM* item) const;
    BOOL CopyItemIn(int index, const TCITEM* item);
    void ShowSelection(int index);

    std::vector<Item> m_items;
    int m_nCurSel = -1;
};

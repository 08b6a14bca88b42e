// A list box on a QListWidget: single, multiple or extended selection, sorted, owner-drawn with
// fixed or variable heights, with item data and the LBN_ notifications.
#pragma once

#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"

class QListWidget;

// Most of the inline calls keep no list state of their own. Each packs its arguments into one LB_
// message to the control's own window and narrows the answer to int, so LB_ERR comes back as -1.
class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The window's own form stays callable: the control made under another class name.
    using CWnd::Create;

    int GetCount() const { return Ask(LB_GETCOUNT); }
    int GetCurSel() const { return Ask(LB_GETCURSEL); }
    // An nSelect of -1, which in the Windows message clears the selection, widens to a WPARAM with
    // all bits set; the receiving side has to narrow it to int again to see -1.
    int SetCurSel(int nSelect) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
    int GetSel(int nIndex) const { return Ask(LB_GETSEL, static_cast<WPARAM>(nIndex)); }
    // The arguments swap places here: the flag travels in wParam and the index in lParam.
    // SetSel(3, FALSE) sends wParam 0 and lParam 3.
    int SetSel(int nIndex, BOOL bSelect = TRUE) { return static_cast<int>(SendMessage(LB_SETSEL, bSelect, nIndex)); }
    int GetSelCount() const { return Ask(LB_GETSELCOUNT); }
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;
    int AddString(LPCSTR lpszItem) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem))); }
    int InsertString(int nIndex, LPCSTR lpszItem);
    int DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex)); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetText(int nIndex, LPSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const { return Ask(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)); }
    int FindString(int nStartAfter, LPCSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCSTR lpszItem);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    // DWORD_PTR is as wide as a pointer, so the value survives the round trip. An item whose data
    // is LB_ERR reads as a pointer with all bits set, not as null.
    void* GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
    int SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData)); }
    int GetTopIndex() const { return Ask(LB_GETTOPINDEX); }
    int SetTopIndex(int nIndex) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex))); }
    int GetCaretIndex() const { return Ask(LB_GETCARETINDEX); }
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const { return Ask(LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)); }

    // Owner-drawn list boxes whose parent leaves the item messages to them draw and measure here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;

private:
    // Lets the const getters send messages, so use it only for messages that leave the list as it
    // was. The result is cut to int, which would lose the upper half of a 64-bit item data value.
    int Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(message, wParam, lParam));
    }
    QListWidget* List() const;
    bool HasStrings() const;
    bool IsMultiple() const;
    int Insert(int index, LPARAM item);
    int Find(int startAfter, const CString& text, bool exact) const;
    void NoteSelectionChange();

    bool m_bChanging = false;
};

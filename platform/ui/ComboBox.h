// A combo box on a QComboBox: simple and drop-down (editable) or drop-down list, sorted,
// owner-drawn with fixed or variable heights, with item data and the CBN_ notifications.
#pragma once

#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"

class QComboBox;

// Wraps messages in methods: a getter or setter here sends a CB_ message and DefWindowProc does
// the work. Failure comes back as CB_ERR, which is -1, so results are checked before use as an
// index.
class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The window's own form stays callable: the control made under another class name.
    using CWnd::Create;

    int GetCount() const { return Ask(CB_GETCOUNT); }
    int GetCurSel() const { return Ask(CB_GETCURSEL); }
    int SetCurSel(int nSelect) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
    int AddString(LPCSTR lpszString) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString))); }
    int InsertString(int nIndex, LPCSTR lpszString);
    int DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex)); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    // The buffer needs GetLBTextLen plus one byte for the terminating zero; the CString form needs
    // no sizing.
    int GetLBText(int nIndex, LPSTR lpszText) const;
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const { return Ask(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)); }
    int FindString(int nStartAfter, LPCSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCSTR lpszString);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    // Shares one slot per item with GetItemData, so setting either replaces the other. An invalid
    // index gives CB_ERR turned into a pointer, which is not null.
    void* GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
    int SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData)); }
    BOOL LimitText(int nMaxChars) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars))); }
    void ShowDropDown(BOOL bShowIt = TRUE) { SendMessage(CB_SHOWDROPDOWN, bShowIt); }
    BOOL GetDroppedState() const { return Ask(CB_GETDROPPEDSTATE); }
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const { return Ask(CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)); }
    // The start is in the low word and the end in the high word.
    DWORD GetEditSel() const { return static_cast<DWORD>(Ask(CB_GETEDITSEL)); }
    BOOL SetEditSel(int nStartChar, int nEndChar);

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;

private:
    // Lets const getters send messages although SendMessage is not const. The result is cut to
    // int, which suits counts and indexes but not item data.
    int Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(message, wParam, lParam));
    }
    QComboBox* Combo() const;
    bool HasStrings() const;
    // item is a text pointer or, in a box without strings, the bare value. An index of -1 appends,
    // or finds the sorted place under CBS_SORT.
    int Insert(int index, LPARAM item);
    int Find(int startAfter, const CString& text, bool exact) const;
    CString Text() const;
    // Changes the selection with the widget's signals blocked; -1 clears it.
    void Select(int index);

    int m_nLimit = 0;
};

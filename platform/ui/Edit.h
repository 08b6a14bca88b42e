// An edit control: a single-line QLineEdit or a multi-line QPlainTextEdit, with the EM_ messages
// and EN_ notifications.
#pragma once

#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"

class QLineEdit;
class QPlainTextEdit;

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The window's own form stays callable: the control made under another class name.
    using CWnd::Create;

    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE);
    // nChars counts a line break as two; 0 restores the starting limit.
    void LimitText(int nChars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE) { SendMessage(EM_SETMODIFY, bModified); }
    int GetLineCount() const;
    BOOL Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
    void Clear();
    void Copy();
    void Cut();
    void Paste();

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;

private:
    // Null when the control is multi-line, as Lines() is when it is single-line.
    QLineEdit* Line() const;
    QPlainTextEdit* Lines() const;
    // Read from the widget with CR LF line ends, while m_hWnd->text holds the text last accepted.
    CString Text() const;
    void SetText(const CString& text);
    LRESULT Selection() const;
    void Select(int start, int end);
    void Replace(const CString& text);
    void NoteTyped();

    // The greatest length an edit may reach; text set by WM_SETTEXT may be longer.
    int m_nLimit = 0x7FFFFFFE;
    // Set by edits, cleared by SetText, and open to the program through SetModify.
    bool m_bModified = false;
    // True while SetText or NoteTyped writes to the widget, so that NoteTyped does not apply the
    // limit to the program's own text.
    bool m_bSettingText = false;
};

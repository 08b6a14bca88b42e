// The modeless Find and Replace dialogs: a small Qt window with the search text, the
// replacement, the options and the buttons, which reports each request to its owner with the
// registered message FINDMSGSTRING, lParam pointing at the dialog's FINDREPLACE record.
#pragma once

#include "platform/mfc/String.h"
#include "platform/ui/CommonDialog.h"

#define FINDMSGSTRING "commdlg_FindReplace"

#define FR_DOWN 0x00000001
#define FR_WHOLEWORD 0x00000002
#define FR_MATCHCASE 0x00000004
#define FR_FINDNEXT 0x00000008
#define FR_REPLACE 0x00000010
#define FR_REPLACEALL 0x00000020
#define FR_DIALOGTERM 0x00000040
#define FR_SHOWHELP 0x00000080
#define FR_NOUPDOWN 0x00000400
#define FR_NOMATCHCASE 0x00000800
#define FR_NOWHOLEWORD 0x00001000
#define FR_HIDEUPDOWN 0x00004000
#define FR_HIDEMATCHCASE 0x00008000
#define FR_HIDEWHOLEWORD 0x00010000

struct FINDREPLACE {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    DWORD Flags;
    LPSTR lpstrFindWhat;
    LPSTR lpstrReplaceWith;
    WORD wFindWhatLen;
    WORD wReplaceWithLen;
    LPARAM lCustData;
};
typedef FINDREPLACE* LPFINDREPLACE;

class QWidget;

class CFindReplaceDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFindReplaceDialog)
public:
    enum { kTextLength = 128 };

    // Made with new: the object deletes itself once its window is gone.
    CFindReplaceDialog();
    ~CFindReplaceDialog() override;
    CFindReplaceDialog(const CFindReplaceDialog&) = delete;
    CFindReplaceDialog& operator=(const CFindReplaceDialog&) = delete;

    FINDREPLACE m_fr;

    // Shows the dialog; its requests go to pParentWnd, or to the main window without one.
    virtual BOOL Create(BOOL bFindDialogOnly, LPCSTR lpszFindWhat, LPCSTR lpszReplaceWith = nullptr,
                        DWORD dwFlags = FR_DOWN, CWnd* pParentWnd = nullptr);
protected:
    // CCommonDialog's own forms are for this class's making only, not for its users.
    using CCommonDialog::Create;
public:

    // The dialog whose record lParam of FINDMSGSTRING points at; NULL for any other value.
    static CFindReplaceDialog* GetNotifier(LPARAM lParam);

    CString GetFindString() const { return m_fr.lpstrFindWhat; }
    CString GetReplaceString() const { return m_fr.lpstrReplaceWith; }
    BOOL SearchDown() const { return (m_fr.Flags & FR_DOWN) != 0; }
    BOOL FindNext() const { return (m_fr.Flags & FR_FINDNEXT) != 0; }
    BOOL MatchCase() const { return (m_fr.Flags & FR_MATCHCASE) != 0; }
    BOOL MatchWholeWord() const { return (m_fr.Flags & FR_WHOLEWORD) != 0; }
    BOOL ReplaceCurrent() const { return (m_fr.Flags & FR_REPLACE) != 0; }
    BOOL ReplaceAll() const { return (m_fr.Flags & FR_REPLACEALL) != 0; }
    BOOL IsTerminating() const { return (m_fr.Flags & FR_DIALOGTERM) != 0; }

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;
    void PostNcDestroy() override;
    void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    void ReadFields();
    // The fields' contents into m_fr, then the request to the owner.
    void Notify(DWORD request);

    BOOL m_bFindOnly = TRUE;
    BOOL m_bCreated = FALSE;
    char m_szFindWhat[kTextLength];
    char m_szReplaceWith[kTextLength];
};

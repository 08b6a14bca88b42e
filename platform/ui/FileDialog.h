// The Open and Save As dialogs: a Qt file dialog behind the framework's API, with its
// "|"-separated filters, default extension, initial folder and name, and the OFN_ checks.
#pragma once

#include <string>

#include "platform/mfc/String.h"
#include "platform/ui/CommonDialog.h"

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_SHOWHELP 0x00000010
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_EXTENSIONDIFFERENT 0x00000400
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_NOREADONLYRETURN 0x00008000
#define OFN_EXPLORER 0x00080000

struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;       // pairs of name and patterns, each ended by '\0', the list by "\0\0"
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;       // from 1
    LPSTR lpstrFile;          // the initial name in, the chosen path out
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;       // without the dot
    LPARAM lCustData;
};

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter in the framework's form: "Drawings (*.qmk)|*.qmk|All Files (*.*)|*.*||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    OPENFILENAME m_ofn;

    // IDOK with the chosen path in m_ofn.lpstrFile, or IDCANCEL with m_ofn as it was.
    virtual INT_PTR DoModal();
    BOOL IsOpenDialog() const { return m_bOpenFileDialog; }

    CString GetPathName() const;    // "/dir/name.ext"
    CString GetFileName() const;    // "name.ext"
    CString GetFileExt() const;     // "ext"
    CString GetFileTitle() const;   // "name"
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

private:
    enum { kMaxPath = 4096 };
    // The user's (or the test's) answer, before the checks; FALSE when cancelled.
    BOOL AskForName(CString& name);
    BOOL AskQt(CString& name);
    // The name completed and checked as the dialog does before it closes; FALSE when the user
    // must choose again.
    BOOL AcceptName(CString& name);
    void StoreName(const CString& name);

    BOOL m_bOpenFileDialog;
    std::string m_filter;           // m_ofn.lpstrFilter's bytes
    CString m_strDefExt;
    char m_szFileName[kMaxPath];
    char m_szFileTitle[kMaxPath];
};

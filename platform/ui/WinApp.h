// The application: one global object that starts the program, runs the message loop with idle
// processing, owns the document templates, the settings and the recent-file list, and handles
// the application's own commands (new, open, recent files, exit).
#pragma once

#include <memory>

#include "platform/mfc/PtrList.h"
#include "platform/mfc/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/UiTypes.h"

class CCommandLineInfo;
class CDC;
class CPrintDialog;
struct PRINTDLG;
class CDocTemplate;
class CDocument;
class CProfile;
class CRecentFileList;
class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // The one application object; constructing it makes it AfxGetApp's answer.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCSTR m_pszAppName = nullptr;      // the name in message boxes and titles
    LPCSTR m_pszExeName = nullptr;
    LPCSTR m_pszHelpFilePath = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    int m_nCmdShow = 1;                 // SW_SHOWNORMAL unless start-up asks for another
    CWnd* m_pMainWnd = nullptr;
    CRecentFileList* m_pRecentFileList = nullptr;

    // The life of the program: InitInstance, Run (the message loop), ExitInstance.
    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();
    // Idle processing: count 0 brings the user interface up to date (the main frame's idle
    // update), count 1 frees temporary objects. TRUE while there is more to do.
    virtual BOOL OnIdle(LONG lCount);
    // FALSE for messages that must not start a new idle pass (mouse moves, paints, timers of
    // the caret).
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // --- Documents ---
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    virtual void AddToRecentFileList(LPCSTR lpszPathName);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount();
    // The open or save dialog of File > Open and Save As; FALSE when the user cancelled.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);

    // --- Shell ---
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    void EnableShellOpen();
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    void SetCommandLine(int argc, char** argv);

    // --- Settings (the profile in $XDG_CONFIG_HOME/quillomark/quillomark.ini) ---
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    BOOL GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    CProfile& Profile();

    // --- Resources ---
    HCURSOR LoadCursor(LPCSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const;
    HICON LoadIcon(LPCSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCSTR lpszIconName) const;
    void SetDialogBkColor(COLORREF clrCtlBk = 0xC0C0C0, COLORREF clrCtlText = 0);
    BOOL Enable3dControlsStatic() { return TRUE; }
    COLORREF m_crDialogBack = 0xC0C0C0;
    COLORREF m_crDialogText = 0;

    // --- Printing (WinAppPrinting.cpp): the printer chosen for the whole application ---
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;
    int m_nNumPreviewPages = 1;         // what print preview starts with (1 or 2)
    // The application's printer blocks into the record (the default printer's the first time);
    // FALSE when there is no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    // Attaches a DC of the application's printer to dc; FALSE when there is none.
    BOOL CreatePrinterDC(CDC& dc);
    // Runs the print dialog with the application's printer; an OK makes its choice the
    // application's.
    virtual INT_PTR DoPrintDialog(CPrintDialog* pPD);
    void SelectPrinter(HGLOBAL hDevNames, HGLOBAL hDevMode, BOOL bFreeOld = TRUE);
    void OnFilePrintSetup();

    // --- Commands (the program's message map names them) ---
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

protected:
    CPtrList m_templateList;
    int m_argc = 0;
    char** m_argv = nullptr;
    BOOL m_bShellOpen = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CProfile> m_profile;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
LPCSTR AfxGetAppName();

// Runs the application object: the Qt application, InitInstance, the loop, ExitInstance.
// Returns the program's exit code; the application must have been constructed before.
int AfxWinMain(int argc, char** argv);

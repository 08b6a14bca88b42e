/*
 * Drives the program from start to exit code and routes documents, settings and resources through
 * one application object, which its constructor registers in g_app. AfxWinMain creates the
 * QApplication, hands over the command line, calls InitInstance and then Run, which pumps messages
 * through the pre-translate and idle hooks until the loop quits, then calls ExitInstance. Opening,
 * saving and closing documents walk the list of templates, which the object owns. Settings calls
 * and the recent-file list share one profile, created on first use. The application object must
 * exist before AfxWinMain is called.
 */
#include "platform/ui/WinApp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

#include <clocale>

#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/GdiObject.h"
#include "platform/mfc/Profile.h"
#include "platform/mfc/RecentFileList.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/MenuFlags.h"
#include "platform/res/Resources.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Shell.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/Wnd.h"

// New and open have no entry in this map, so a derived class has to name OnFileNew and OnFileOpen
// in its own. Only the first recent-file id has an update handler, because that handler rebuilds
// the whole run of items.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {

// Set by the constructor and cleared by the destructor of the same object. It does not own the
// application.
CWinApp* g_app = nullptr;

// Resources of the program's scripts are found through any instance other than NULL, which
// names the system's stock cursors and icons.
HINSTANCE const kProgramInstance = reinterpret_cast<HINSTANCE>(static_cast<UINT_PTR>(0x400000));

HWND MainWindowHandle()
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->m_hWnd : nullptr;
}

// The path is made absolute against the current folder and "." and ".." are removed by text alone,
// so "/home/u/docs/../a.txt" becomes "/home/u/a.txt". Symbolic links are not resolved, and the
// file need not exist.
CString AbsolutePath(LPCSTR path)
{
    QFileInfo info(PathToQString(path));
    return QStringToPath(QDir::cleanPath(info.absoluteFilePath()));
}

CString CurrentFolder() { return QStringToPath(QDir::currentPath()); }

// The File menu's recent files replace the placeholder item, as the framework shows them.
void UpdateRecentFileItems(CRecentFileList& list, CCmdUI* pCmdUI)
{
    CMenu* menu = pCmdUI->m_pMenu;
    // Without a menu there are no items to rebuild, so the control is only enabled or disabled by
    // whether the first entry is filled.
    if (menu == nullptr) {
        pCmdUI->Enable(!list[0].IsEmpty());
        return;
    }
    CString placeholder;
    if (!list[0].IsEmpty() || placeholder.IsEmpty())
        menu->GetMenuString(ID_FILE_MRU_FILE1, placeholder, MF_BYCOMMAND);
    // Deleting by command id keeps this independent of positions, which shift with each deletion.
    // It clears the items of an earlier update as well as the placeholder, so repeated updates do
    // not pile up duplicates.
    for (int i = 0; i < list.GetSize(); ++i)
        menu->DeleteMenu(ID_FILE_MRU_FILE1 + static_cast<UINT>(i), MF_BYCOMMAND);
    if (list[0].IsEmpty()) {
        menu->InsertMenu(pCmdUI->m_nIndex, MF_STRING | MF_BYPOSITION | MF_GRAYED, ID_FILE_MRU_FILE1,
                         placeholder.IsEmpty() ? "Recent File" : placeholder.GetString());
        // Marks the enabled state as decided, so that the command update, as in MFC, does not set
        // it again by itself.
        pCmdUI->m_bEnableChanged = TRUE;
        return;
    }
    CString folder = CurrentFolder();
    UINT index = pCmdUI->m_nIndex;
    for (int i = 0; i < list.GetSize(); ++i) {
        CString name;
        if (!list.GetDisplayName(name, i, folder))
            break;
        // A literal '&' in a file name must not become a mnemonic.
        name.Replace("&", "&&");
        CString text;
        // The number is the mnemonic and starts at 1: entry 1 named "R&D.txt" has become
        // "R&&D.txt" by now and gives "&2 R&&D.txt". From the tenth entry on the mnemonic is the
        // leading digit, as in "&10 ...".
        text.Format("&%d %s", i + 1, name.GetString());
        menu->InsertMenu(index++, MF_STRING | MF_BYPOSITION, ID_FILE_MRU_FILE1 + static_cast<UINT>(i), text);
    }
    // Leaves the index on the last item inserted, so that a caller stepping by one goes on behind
    // the list. With the placeholder at 5 and three names, the items take 5, 6 and 7, index ends
    // at 8 and 7 is stored. The maximum is read again because the item count has changed.
    pCmdUI->m_nIndex = index - 1;
    pCmdUI->m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
    pCmdUI->m_bEnableChanged = TRUE;
}

void SendIdleUpdate(CWnd* window)
{
    if (window == nullptr || !window->IsWindowVisible())
        return;
    // The window is not one of its own descendants, so it needs a message of its own before they
    // get theirs.
    window->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    window->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
}

// Floating toolbars and other windows the main window owns are brought up to date with it.
void SendIdleUpdateToOwned(HWND main)
{
    struct Context {
        HWND main;
    } context = {main};
    CWindowSystem::ForEachLive(
        [](HWND hWnd, void* data) {
            HWND owner = static_cast<Context*>(data)->main;
            // The test for a null owner matters when there is no main window handle: a null main
            // would otherwise equal the owner of every unowned top-level window. Handles without a
            // permanent CWnd give null, which SendIdleUpdate ignores.
            if (hWnd->parent == nullptr && hWnd->owner == owner && owner != nullptr)
                SendIdleUpdate(CWnd::FromHandlePermanent(hWnd));
        },
        &context);
}

}  // namespace

// The name is kept as a pointer, so the caller's string must outlive the object. A global
// application is constructed before AfxWinMain creates the QApplication, so nothing here may
// depend on that. The main window is passed as a function because none exists yet.
CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszAppName(lpszAppName)
{
    g_app = this;
    m_hInstance = kProgramInstance;
    SetMessageBoxDefaults(MainWindowHandle, m_pszAppName);
}

CWinApp::~CWinApp()
{
    // GetNext moves pos on before the template is deleted, and the list holds bare pointers, so
    // deleting while walking does not disturb it.
    for (POSITION pos = m_templateList.GetHeadPosition(); pos != nullptr;)
        delete static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
    m_templateList.RemoveAll();
    delete m_pRecentFileList;
    // An application constructed later has taken over g_app, and destroying an older one must not
    // clear it.
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run()
{
    // Both hooks capture this, so they are taken out again once the loop ends and cannot call into
    // the object after its life.
    MessagePump::SetPreTranslateHook([this](MSG* msg) { return PreTranslateMessage(msg) != FALSE; });
    MessagePump::SetIdleHooks([this](LONG count) { return OnIdle(count); },
                              [this](const MSG* msg) { return IsIdleMessage(const_cast<MSG*>(msg)); });
    // Without a main window nothing could end the loop.
    if (m_pMainWnd == nullptr)
        ::PostQuitMessage(0);
    MessagePump::Run();
    MessagePump::SetPreTranslateHook(nullptr);
    MessagePump::SetIdleHooks(nullptr, nullptr);
    return ExitInstance();
}

// The value returned here becomes the exit code, through Run or directly from AfxWinMain. An
// override that does not call this version has to save the recent files itself.
int CWinApp::ExitInstance()
{
    if (m_pRecentFileList != nullptr)
        SaveStdProfileSettings();
    return 0;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        SendIdleUpdate(m_pMainWnd);
        if (m_pMainWnd != nullptr)
            SendIdleUpdateToOwned(m_pMainWnd->m_hWnd);
        // TRUE asks for another pass, and that pass, with count 1, does the freeing below.
        return TRUE;
    }
    if (lCount == 1) {
        // CWnd::FromHandle and its like may return such temporary objects, so a pointer from them
        // must not be kept beyond the message being handled.
        CWnd::DeleteTempMap();
        CDC::DeleteTempMap();
        CMenu::DeleteTempMap();
        CGdiObject::DeleteTempMap();
    }
    return FALSE;
}

BOOL CWinApp::IsIdleMessage(MSG* pMsg)
{
    static POINT lastPoint = {-1, -1};
    static UINT lastMessage = 0;
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        // A move to where the pointer already was changes nothing.
        POINT point = {GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
        // The message has to match as well as the point: WM_MOUSEMOVE at (10, 20) twice gives
        // TRUE, then FALSE, but WM_NCMOUSEMOVE with the same numbers after it gives TRUE again.
        // The statics are shared by all callers, so each move must be asked about once.
        bool same = point.x == lastPoint.x && point.y == lastPoint.y && pMsg->message == lastMessage;
        lastPoint = point;
        lastMessage = pMsg->message;
        return same ? FALSE : TRUE;
    }
    return pMsg->message != WM_PAINT;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == nullptr)
        return FALSE;
    // The tree walk goes first, so the windows between the target and the main window can take the
    // message before the main window's accelerators are tried for other top-level windows.
    HWND main = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
    if (CWnd::WalkPreTranslateTree(main, pMsg))
        return TRUE;
    // Modeless windows of their own get the main window's accelerators too.
    CWnd* window = CWnd::FromHandle(pMsg->hwnd);
    if (m_pMainWnd != nullptr && window != nullptr && window->GetTopLevelParent() != m_pMainWnd)
        return m_pMainWnd->PreTranslateMessage(pMsg);
    return FALSE;
}

// Takes ownership: the destructor deletes each entry, so a template must come from new and be
// added only once.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate == nullptr)
        return;
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
}

// Picks the template with the highest confidence. A document that is already open is brought to
// the front and returned instead of being loaded again. A null or empty name gives null, so new
// documents go straight to a template, as in OnFileNew.
CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    if (lpszFileName == nullptr || *lpszFileName == '\0')
        return nullptr;
    CString path = AbsolutePath(lpszFileName);
    CDocTemplate::Confidence best = CDocTemplate::noAttempt;
    CDocTemplate* bestTemplate = nullptr;
    CDocument* openDocument = nullptr;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(pos);
        CDocument* match = nullptr;
        CDocTemplate::Confidence confidence = docTemplate->MatchDocType(path, match);
        // The comparison is strict, so on equal confidence the template added first wins, and one
        // that answers noAttempt is not chosen.
        if (confidence > best) {
            best = confidence;
            bestTemplate = docTemplate;
        }
        if (confidence == CDocTemplate::yesAlreadyOpen) {
            openDocument = match;
            break;
        }
    }
    if (openDocument != nullptr) {
        POSITION pos = openDocument->GetFirstViewPosition();
        // A document without a view is still returned, only with no frame to activate.
        if (pos != nullptr) {
            CView* view = openDocument->GetNextView(pos);
            CFrameWnd* frame = view->GetParentFrame();
            if (frame != nullptr)
                frame->ActivateFrame();
        }
        return openDocument;
    }
    if (bestTemplate == nullptr) {
        AfxMessageBox("Failed to open document.", MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    return bestTemplate->OpenDocumentFile(path);
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName)
{
    if (m_pRecentFileList != nullptr && lpszPathName != nullptr)
        m_pRecentFileList->Add(lpszPathName);
}

// Stops at the first template that reports FALSE; documents of earlier templates may already have
// been saved by then.
BOOL CWinApp::SaveAllModified()
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;)
        if (!GetNextDocTemplate(pos)->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

int CWinApp::GetOpenDocumentCount()
{
    int count = 0;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(pos);
        for (POSITION docPos = docTemplate->GetFirstDocPosition(); docPos != nullptr;) {
            // Called only to advance docPos; the document it returns is not needed for the count.
            docTemplate->GetNextDoc(docPos);
            ++count;
        }
    }
    return count;
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate)
{
    CString title;
    if (!title.LoadString(nIDSTitle))
        title = bOpenFileDialog ? "Open" : "Save As";
    CString filterName, filterExt;
    CDocTemplate* docTemplate = pTemplate;
    // Without a template from the caller, the first one registered supplies the filter; with none
    // registered, both filter strings stay empty.
    if (docTemplate == nullptr) {
        POSITION pos = GetFirstDocTemplatePosition();
        docTemplate = pos != nullptr ? GetNextDocTemplate(pos) : nullptr;
    }
    if (docTemplate != nullptr) {
        docTemplate->GetDocString(filterName, CDocTemplate::filterName);
        docTemplate->GetDocString(filterExt, CDocTemplate::filterExt);
    }
    return AfxPromptFileName(fileName, title, lFlags, bOpenFileDialog, filterName, filterExt);
}

// Keeps argv itself rather than a copy, for ParseCommandLine to read later. Names that are already
// set are left alone, so one given to the constructor wins.
void CWinApp::SetCommandLine(int argc, char** argv)
{
    m_argc = argc;
    m_argv = argv;
    if (argc > 0 && argv != nullptr && m_pszExeName == nullptr) {
        // The members are bare pointers, so the text they point to lives in static strings.
        static CString exeName;
        // Folder and last extension are dropped: "/opt/x/note.v2.bin" gives "note.v2".
        exeName = QStringToAnsi(QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName());
        m_pszExeName = exeName;
    }
    // Message boxes and titles need a name: the program's title string, else the executable's.
    if (m_pszAppName == nullptr) {
        static CString appName;
        if (!appName.LoadString(AFX_IDS_APP_TITLE) && m_pszExeName != nullptr)
            appName = m_pszExeName;
        if (!appName.IsEmpty()) {
            m_pszAppName = appName;
            SetMessageBoxDefaults(MainWindowHandle, m_pszAppName);
        }
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) { ::ParseCommandLine(rCmdInfo, m_argc, m_argv); }

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // The command is routed first so that a handler in a derived message map wins; OnFileNew
        // is the fallback when nobody takes it.
        if (!OnCmdMsg(ID_FILE_NEW, 0, nullptr, nullptr))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Printing requests open the document and hand it to the print command, then close.
        if (OpenDocumentFile(rCmdInfo.m_strFileName) == nullptr)
            return FALSE;
        if (m_pMainWnd != nullptr) {
            // SendMessage returns only after the command has been handled, so the close request
            // cannot overtake the printing.
            m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
            m_pMainWnd->SendMessage(WM_CLOSE);
        }
        // FALSE here does not mean that printing failed: it is returned in every print case, and a
        // caller that ends start-up on FALSE will not go on to the message loop.
        return FALSE;
    case CCommandLineInfo::AppUnregister:
        return FALSE;
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::FileNothing:
    default:
        return TRUE;
    }
}

void CWinApp::EnableShellOpen() { m_bShellOpen = TRUE; }

void CWinApp::RegisterShellFileTypes(BOOL)
{
    char executable[MAX_PATH * 4];
    // The link names the running binary whatever argv[0] or the current folder says. readlink adds
    // no terminator, hence the byte held back and the zero written below.
    ssize_t length = readlink("/proc/self/exe", executable, sizeof(executable) - 1);
    if (length <= 0)
        return;
    executable[length] = '\0';
    CString program(executable);
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(pos);
        CString typeId, typeName, extension;
        docTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId);
        docTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
        docTemplate->GetDocString(extension, CDocTemplate::filterExt);
        // A template without a type id or an extension is skipped; a missing type name does not
        // prevent registration.
        if (!typeId.IsEmpty() && !extension.IsEmpty())
            RegisterDocumentFileType(typeId, extension, typeName, program);
    }
}

// Created on the first call, so an application that touches no settings makes no profile. The
// object keeps ownership, and the reference stays valid for its lifetime.
CProfile& CWinApp::Profile()
{
    if (!m_profile)
        m_profile = std::make_unique<CProfile>();
    return *m_profile;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    return Profile().GetProfileInt(lpszSection, lpszEntry, nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    return Profile().WriteProfileInt(lpszSection, lpszEntry, nValue);
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    return Profile().GetProfileString(lpszSection, lpszEntry, lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    return Profile().WriteProfileString(lpszSection, lpszEntry, lpszValue);
}

BOOL CWinApp::GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    return Profile().GetProfileBinary(lpszSection, lpszEntry, ppData, pBytes);
}

BOOL CWinApp::WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    return Profile().WriteProfileBinary(lpszSection, lpszEntry, pData, nBytes);
}

// Can be called again: the old list is dropped without being written, and the new one is read from
// the profile. With 0 there is no list at all, so the menu item is disabled and nothing is saved
// at exit.
void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU == 0)
        return;
    m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", static_cast<int>(nMaxMRU));
    m_pRecentFileList->ReadList(Profile());
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->WriteList(Profile());
}

HCURSOR CWinApp::LoadCursor(LPCSTR lpszResourceName) const { return ::LoadCursor(m_hInstance, lpszResourceName); }

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const { return ::LoadCursor(m_hInstance, MAKEINTRESOURCE(nIDResource)); }

// A null instance selects the system's stock cursors instead of the program's own, which the
// overloads above look up.
HCURSOR CWinApp::LoadStandardCursor(LPCSTR lpszCursorName) const { return ::LoadCursor(nullptr, lpszCursorName); }

HICON CWinApp::LoadIcon(LPCSTR lpszResourceName) const { return ::LoadIcon(m_hInstance, lpszResourceName); }

HICON CWinApp::LoadIcon(UINT nIDResource) const { return ::LoadIcon(m_hInstance, MAKEINTRESOURCE(nIDResource)); }

HICON CWinApp::LoadStandardIcon(LPCSTR lpszIconName) const { return ::LoadIcon(nullptr, lpszIconName); }

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText)
{
    m_crDialogBack = clrCtlBk;
    m_crDialogText = clrCtlText;
}

void CWinApp::OnFileNew()
{
    POSITION pos = GetFirstDocTemplatePosition();
    if (pos == nullptr)
        return;
    // With several templates the framework asks which kind; the program registers one.
    GetNextDocTemplate(pos)->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString name;
    if (!DoPromptFileName(name, 0xF000, 0, TRUE, nullptr))
        return;
    OpenDocumentFile(name);
}

// Sends a close request instead of ending the loop, so the main window handles it as if the user
// had closed it.
void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

// Turns the command id into a list index, the first id being entry 0. FALSE for a missing or empty
// entry leaves the command unhandled; once an entry is tried the result is TRUE, even if opening
// fails.
BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (m_pRecentFileList == nullptr)
        return FALSE;
    int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[index].IsEmpty())
        return FALSE;
    // A copy of the name, so that it does not depend on the list while the document is being
    // opened.
    CString path = (*m_pRecentFileList)[index];
    if (OpenDocumentFile(path) == nullptr)
        m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    UpdateRecentFileItems(*m_pRecentFileList, pCmdUI);
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app != nullptr ? g_app->m_pMainWnd : nullptr; }

HINSTANCE AfxGetInstanceHandle() { return g_app != nullptr ? g_app->m_hInstance : kProgramInstance; }

HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

// Gives an empty string rather than null, so callers can use the result without a test.
LPCSTR AfxGetAppName() { return g_app != nullptr && g_app->m_pszAppName != nullptr ? g_app->m_pszAppName : ""; }

int AfxWinMain(int argc, char** argv)
{
    // Qt takes its own options out of argc and argv here, so SetCommandLine must come later to
    // store only what is left.
    QApplication application(argc, argv);
    // Qt sets the process locale from the environment; numbers keep the C locale's decimal
    // point, so that what the dialogs write they read back, and exported files stay readable.
    std::setlocale(LC_NUMERIC, "C");
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return -1;
    app->SetCommandLine(argc, argv);
    if (app->m_pszAppName != nullptr)
        QApplication::setApplicationName(AnsiToQString(app->m_pszAppName));
    // When start-up is refused the loop is never entered, but ExitInstance still runs and gives
    // the exit code.
    if (!app->InitInstance()) {
        if (app->m_pMainWnd != nullptr)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

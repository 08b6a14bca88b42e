// The start-up: settings, defaults and data files, then the document template, the main frame
// and the document the command line asks for.
#include "app/TelvaApp.h"

#include <cstring>

#include "app/MainFrame.h"
#include "app/ProgramSpellingServices.h"
#include "app/SaveOptionsDlg.h"
#include "app/SplashDlg.h"
#include "app/SplitFrame.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/SysColors.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/MenuFlags.h"
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/WindowApi.h"
#include "text/services/TrueTypeCatalog.h"

namespace {

// The ampersand marks the access key and is part of the text a menu returns, so HasItemText finds
// the item only with it included.
const char kSendMailText[] = "Sen&d...";

// Compares whole item texts, case and ampersand included, and does not look into submenus. pMenu
// must not be null.
BOOL HasItemText(CMenu* pMenu, LPCSTR text)
{
    // For an invalid menu the count is -1; as a signed number it keeps the loop from running, and
    // the answer is FALSE.
    const int count = static_cast<int>(pMenu->GetMenuItemCount());
    for (int i = 0; i < count; ++i) {
        CString itemText;
        pMenu->GetMenuString(static_cast<UINT>(i), itemText, MF_BYPOSITION);
        if (itemText == text)
            return TRUE;
    }
    return FALSE;
}

}  // namespace

// Runs the start-up in an order the steps depend on: options before whatever uses them, text
// defaults before the frame whose toolbar refines them, and the template before the command line
// opens a document. Returning FALSE ends the program, and each failure exit goes through
// FailStartUp so that the splash window is removed.
BOOL CTelvaApp::InitInstance()
{
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    m_platform = GetWindowsPlatform();
    SetDialogBkColor(::GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0));
    Enable3dControlsStatic();
    InitPdfDefaults();
    InitFindState();
    LoadOptions(4);
    LoadGradientPresets();
    BuildFontCatalog();
    CreateSplash();
    LoadUnitNames();
    // Replaces the name LoadOptions took before the unit names were loaded.
    m_unitName = GetCurrentUnitName();
    if (!InitTextDefaults())
        return FailStartUp("The font Arial is not installed in Windows");
    InitDrawingDefaults();
    InitPalettes();
    LoadWordList();
    m_ignoredWords.RemoveAll();
    CSpellingServices::Register(&CProgramSpellingServices::Instance());
    // The help file path is a framework string the application owns from here on.
    static const char kHelpFile[] = "QUILLOMARK2.HLP";
    m_pszHelpFilePath = kHelpFile;
    CSaveOptionsDlg::InstallVersionChooser();
    if (!CreateDocumentTemplate())
        return FailStartUp("Failed to create the document template");
    if (!CreateMainFrame())
        return FailStartUp("Failed to load the frame windows");
    EnableShellOpen();
    RegisterShellFileTypes(FALSE);
    // Needs both the document template and the main frame, because it creates or opens the first
    // document in them.
    if (!ProcessShellCommand(cmdInfo))
        return FailStartUp("Failed to process shell command");
    m_pMainWnd->DragAcceptFiles(TRUE);
    // One idle pass runs while the splash window still covers the start-up, before the frame is
    // shown maximized.
    OnIdle(0);
    DestroySplash();
    ShowMainFrameMaximized();
    if (m_showTipAtStartUp)
        ShowTipWindow();
    AddSendMailItem(m_pMainWnd->GetMenu());
    return TRUE;
}

// The catalog object is needed only for the search; the list and its count stay in the
// application.
void CTelvaApp::BuildFontCatalog()
{
    CTrueTypeCatalog catalog;
    m_nTrueTypeFonts = catalog.Build(m_trueTypeFonts);
}

// Afterwards m_pSplash is either null or a window that was really created, which is what
// DestroySplash relies on.
void CTelvaApp::CreateSplash()
{
    // The start-up window is optional: a failed creation changes nothing else.
    m_pSplash = new CSplashDlg(nullptr);
    if (!m_pSplash->Create()) {
        delete m_pSplash;
        m_pSplash = nullptr;
        return;
    }
    m_pSplash->ShowWindow(SW_SHOW);
    // Paints at once, since the message loop does not run until InitInstance has returned.
    m_pSplash->UpdateWindow();
}

// Does nothing when there is no splash window, so both the normal path and FailStartUp can call it
// without asking.
void CTelvaApp::DestroySplash()
{
    if (m_pSplash == nullptr)
        return;
    m_pSplash->DestroyWindow();
    delete m_pSplash;
    m_pSplash = nullptr;
}

// The result is always FALSE, so InitInstance can report and leave in one statement.
BOOL CTelvaApp::FailStartUp(LPCSTR message)
{
    AfxMessageBox(message, MB_OK);
    DestroySplash();
    return FALSE;
}

BOOL CTelvaApp::CreateDocumentTemplate()
{
    auto* pTemplate = new CMultiDocTemplate(IDR_TELVATYPE, RUNTIME_CLASS(CTelvaDoc), RUNTIME_CLASS(CSplitFrame),
                                            RUNTIME_CLASS(CTelvaView));
    // Must come before AddDocTemplate, which loads the template's menus, including the one for
    // in-place editing.
    pTemplate->SetContainerInfo(IDR_TELVATYPE_CNTR_IP);
    // The application's document manager owns the template from here on and deletes it at exit.
    AddDocTemplate(pTemplate);
    return TRUE;
}

BOOL CTelvaApp::CreateMainFrame()
{
    auto* pFrame = new CMainFrame;
    // A frame that fails to load has deleted itself.
    if (!pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    // The Formatting toolbar, created with the frame, has set the default text formats.
    m_pMainWnd = pFrame;
    return TRUE;
}

// Prepares the active child first and shows the frame last. Without an open document MDIGetActive
// gives null and only the frame is shown.
void CTelvaApp::ShowMainFrameMaximized()
{
    m_nCmdShow = SW_SHOWMAXIMIZED;
    auto* pFrame = static_cast<CMainFrame*>(m_pMainWnd);
    if (CMDIChildWnd* pChild = pFrame->MDIGetActive()) {
        pChild->MDIMaximize();
        if (CTelvaView* pView = pFrame->GetActiveTelvaView())
            pView->SetZoom(CTelvaView::kZoomPageWidth);
    }
    pFrame->ShowWindow(m_nCmdShow);
    pFrame->UpdateWindow();
}

// Changes the first submenu of the main menu, and only once: a menu that already has the item is
// left alone, as is a missing menu.
void CTelvaApp::AddSendMailItem(CMenu* pMenu)
{
    CMenu* pFileMenu = pMenu != nullptr ? pMenu->GetSubMenu(0) : nullptr;
    if (pFileMenu == nullptr || HasItemText(pFileMenu, kSendMailText))
        return;
    // Position of the last item, which stays last. With 8 items this is 7: the separator goes in
    // at 7, then the send item at 7 pushes it to 8, and the old last item ends at 9.
    const UINT last = pFileMenu->GetMenuItemCount() - 1;
    // Both go in at the same place, so the send item ends up ahead of the separator.
    pFileMenu->InsertMenu(last, MF_BYPOSITION, 0, nullptr);
    pFileMenu->InsertMenu(last, MF_BYPOSITION | MF_STRING, ID_FILE_SEND_MAIL, kSendMailText);
}

// The application's own commands: Open, About and the help page.
#include "app/TelvaApp.h"

#include "app/AboutBoxDlg.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/Shell.h"
#include "platform/win/FileSystem.h"

BEGIN_MESSAGE_MAP(CTelvaApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
    ON_COMMAND(ID_HELP, OnHelp)
    ON_COMMAND(ID_HELP_INDEX, OnHelpIndex)
    ON_COMMAND(ID_DEFAULT_HELP, OnHelpIndex)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

void CTelvaApp::OnAppAbout()
{
    CAboutBoxDlg dialog;
    dialog.DoModal();
}

// The framework's help is the help page.
void CTelvaApp::OnContextHelp() { OnHelpIndex(); }

void CTelvaApp::OnHelp() { OnHelpIndex(); }

void CTelvaApp::OnHelpIndex()
{
    // A missing page or desktop opener is not the program's error to report.
    ::ShellExecute(nullptr, "open", GetProgramFilePath("\\Help\\help.htm"), nullptr, nullptr, SW_SHOWNORMAL);
}

void CTelvaApp::OnFileOpen()
{
    if (!m_openFolder.IsEmpty())
        ::SetCurrentDirectory(m_openFolder);
    CWinApp::OnFileOpen();
    char folder[257] = {};
    ::GetCurrentDirectory(sizeof folder, folder);
    m_openFolder = folder;
}

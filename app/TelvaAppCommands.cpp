// The application's own commands: Open, New From Template, About, the help page and the tips.
#include "app/TelvaApp.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/AboutBoxDlg.h"
#include "app/MainFrame.h"
#include "app/TemplateDlg.h"
#include "app/TipDlg.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Shell.h"
#include "platform/win/FileSystem.h"

namespace {

const char kNoHelpPage[] = "The help page %1 is missing. Please reinstall the program.";
const char kNoHelpOpener[] = "Cannot show the help page %1: the program xdg-open, which opens it, is not installed.";
const char kNoTemplates[] = "The template files are not installed, please install the templates from the Quillomark CD\n";

// A private folder for the template's copy, removed with the copy once it is open.
std::string MakeCopyFolder()
{
    // mkdtemp replaces the six X's in place and creates the folder for the current user only, so
    // on success the pattern itself is the path. An empty string reports failure.
    std::string pattern = std::string(P_tmpdir) + "/quillomark-template-XXXXXX";
    return ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

}  // namespace

// Both help index commands share one handler, and File > New goes straight to the framework's own.
BEGIN_MESSAGE_MAP(CTelvaApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
    ON_COMMAND(ID_HELP, OnHelp)
    ON_COMMAND(ID_HELP_INDEX, OnHelpIndex)
    ON_COMMAND(ID_DEFAULT_HELP, OnHelpIndex)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_NEW_FROM_TEMPLATE, OnFileNewFromTemplate)
    ON_COMMAND(ID_HELP_TIPS_OF_THE_DAY, ShowTipWindow)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

void CTelvaApp::OnAppAbout()
{
    CAboutBoxDlg dialog;
    dialog.DoModal();
}

void CTelvaApp::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE);
    // Cancel tells no window. FALSE skips re-reading the printer defaults, since the dialog has
    // just dealt with the choice.
    if (DoPrintDialog(&dialog) == IDOK)
        BroadcastPrinterChanged(FALSE);
}

// The framework's help is the help page.
void CTelvaApp::OnContextHelp() { OnHelpIndex(); }

void CTelvaApp::OnHelp() { OnHelpIndex(); }

void CTelvaApp::OnHelpIndex()
{
    const CString page = GetProgramFilePath("\\Help\\help.htm");
    const INT_PTR result = reinterpret_cast<INT_PTR>(::ShellExecute(nullptr, "open", page, nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecute reports success with a value above 32. ERROR_FILE_NOT_FOUND (2) blames the
    // page, and any other failure blames the opener.
    if (result > 32)
        return;
    // Otherwise the user would be left wondering why no help appears.
    CString text = result == ERROR_FILE_NOT_FOUND ? kNoHelpPage : kNoHelpOpener;
    text.Replace("%1", page);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void CTelvaApp::OnFileOpen()
{
    // The current directory carries the remembered folder into the framework's Open command and
    // the folder in use back out. It is stored whether or not a file was opened.
    if (!m_openFolder.IsEmpty())
        ::SetCurrentDirectory(m_openFolder);
    CWinApp::OnFileOpen();
    char folder[257] = {};
    ::GetCurrentDirectory(sizeof folder, folder);
    m_openFolder = folder;
}

void CTelvaApp::OnFileNewFromTemplate()
{
    CTemplateDlg dialog;
    dialog.LoadCategories();
    // Checked before the dialog is shown, so a missing template set gives a message instead of an
    // empty dialog.
    if (!dialog.HasTemplates()) {
        AfxMessageBox(kNoTemplates, MB_OK);
        return;
    }
    if (dialog.DoModal() != IDOK || dialog.m_templates.GetSize() == 0)
        return;
    const CString path = dialog.GetChosenPath();
    if (!path.IsEmpty())
        OpenTemplateCopy(path);
}

// The copy goes to a private temporary folder rather than the program folder, which may be
// read-only and whose earlier copies must not be overwritten; the document stays untitled, so
// Save asks where to put it.
CDocument* CTelvaApp::OpenTemplateCopy(LPCSTR templatePath)
{
    // New documents come from the first registered document template.
    POSITION pos = GetFirstDocTemplatePosition();
    CDocTemplate* pTemplate = pos != nullptr ? GetNextDocTemplate(pos) : nullptr;
    const std::string folder = MakeCopyFolder();
    if (pTemplate == nullptr || folder.empty())
        return nullptr;
    // The counter goes up before use, so the first copy is "Untitled-1.QMK". A number is used up
    // even when the copy then fails to open. The same text serves as file name and document title.
    const CString title = "Untitled-" + CString(std::to_string(++m_untitledCounter).c_str()) + ".QMK";
    const CString copy = CString(folder.c_str()) + "/" + title;
    CDocument* pDoc = nullptr;
    if (::CopyFile(templatePath, copy, FALSE)) {
        pDoc = pTemplate->CreateNewDocument();
        // A document that fails to load has no frame to own it yet, so it is deleted here and the
        // null pointer leads to the common exit below.
        if (pDoc != nullptr && !pDoc->OnOpenDocument(copy)) {
            delete pDoc;
            pDoc = nullptr;
        }
    }
    // Runs after success and failure alike. The file goes first because rmdir removes only an
    // empty folder. From here on nothing can be read from the copy, so OnOpenDocument must have
    // loaded all it needs.
    std::remove(copy);
    ::rmdir(folder.c_str());
    if (pDoc == nullptr)
        return nullptr;
    // Until a frame exists the document still belongs to this method, which is why a failed frame
    // deletes it.
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDoc, nullptr);
    if (pFrame == nullptr) {
        delete pDoc;
        return nullptr;
    }
    // The title replaces any name taken from the temporary path, and it is set before the frame's
    // first update shows it.
    pDoc->SetTitle(title);
    if (auto* pTelvaDoc = dynamic_cast<CTelvaDoc*>(pDoc))
        pTelvaDoc->NotifyObjectsOpened();
    pTemplate->InitialUpdateFrame(pFrame, pDoc, TRUE);
    return pDoc;
}

void CTelvaApp::ShowTipWindow()
{
    auto* pFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (pFrame == nullptr)
        return;
    if (pFrame->m_pTipWindow == nullptr) {
        auto* pTip = new CTipDlg(pFrame);
        // The pointer is stored in the frame only after Create succeeds, so a failed attempt
        // leaves it null and the next call tries again. Later calls reuse the stored window and
        // just bring it forward.
        if (!pTip->Create()) {
            delete pTip;
            return;
        }
        pFrame->m_pTipWindow = pTip;
    }
    pFrame->m_pTipWindow->SetActiveWindow();
    pFrame->m_pTipWindow->ShowWindow(SW_SHOW);
}

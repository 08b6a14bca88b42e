// File > Send: the document handed to the desktop's mail program as an attachment.
#include "platform/ui/Document.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/mfc/FilePaths.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Shell.h"
#include "platform/win/FileSystem.h"
#include "platform/win/NativePath.h"

namespace {

const char kMailProgram[] = "xdg-email";

CDocument::MailLauncher& Launcher()
{
    static CDocument::MailLauncher launcher;
    return launcher;
}

BOOL StartMailer(const std::vector<std::string>& argv)
{
    const CDocument::MailLauncher& launcher = Launcher();
    return launcher ? launcher(argv) : StartDetachedProgram(argv);
}

void ReportMailFailure()
{
    AfxMessageBox(AfxFrameworkString(AFX_IDP_FAILED_MAPI_SEND), MB_OK | MB_ICONEXCLAMATION, AFX_IDP_FAILED_MAPI_SEND);
}

// Without the desktop's mail program the user learns why nothing happens.
void ReportMissingMailer()
{
    CString text = AfxFrameworkString(AFX_IDP_FAILED_MAPI_SEND);
    text += "\nThe mail program ";
    text += kMailProgram;
    text += " is not installed.";
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION, AFX_IDP_FAILED_MAPI_SEND);
}

// A folder that exists and that the program's paths name as they stand (UTF-8, no backslash).
bool IsUsableFolder(const char* folder)
{
    struct stat info;
    return folder != nullptr && folder[0] == '/' && stat(folder, &info) == 0 && S_ISDIR(info.st_mode) &&
           NativePath(folder) == folder;
}

// $XDG_RUNTIME_DIR, else $TMPDIR, else the system's temporary folder.
std::string MailFolderBase()
{
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* folder = std::getenv(variable);
        if (IsUsableFolder(folder))
            return folder;
    }
    return P_tmpdir;
}

// A new folder of the user's own for one attachment; empty when none can be made.
std::string MakeMailFolder()
{
    std::string pattern = MailFolderBase() + "/quillomark-mail-XXXXXX";
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

// The name as one file name: separators and control characters become '_', and a name of
// dots only (".", "..") is no name.
CString AsFileName(CString name)
{
    for (int i = 0; i < name.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(name[i]);
        if (ch < 0x20 || ch == 0x7F || ch == '/' || ch == '\\')
            name.SetAt(i, '_');
    }
    if (name.SpanIncluding(".") == name)
        name.Empty();
    return name;
}

void RemoveMailCopy(const CString& path)
{
    const std::string file = NativePath(path);
    std::remove(file.c_str());
    const std::string::size_type slash = file.find_last_of('/');
    if (slash != std::string::npos)
        rmdir(file.substr(0, slash).c_str());
}

}  // namespace

void CDocument::SetMailLauncher(MailLauncher launcher) { Launcher() = std::move(launcher); }

CString CDocument::MailAttachmentName() const
{
    CString name = AsFileName(m_strPathName.IsEmpty() ? m_strTitle : AfxGetFileTitle(m_strPathName));
    if (name.IsEmpty())
        name = AfxFrameworkString(AFX_IDS_UNTITLED);
    CString ext;
    if (name.Find('.') < 0 && m_pDocTemplate != nullptr && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt))
        name += ext;
    return name;
}

CString CDocument::SaveMailCopy()
{
    const CString name = MailAttachmentName();
    const std::string folder = MakeMailFolder();
    if (folder.empty()) {
        ReportMailFailure();
        return CString();
    }
    const CString path = CString(folder.c_str()) + "/" + name;
    const BOOL bModified = IsModified();
    const BOOL bSaved = DoSave(path, FALSE);   // reports its own failure
    SetModifiedFlag(bModified);
    if (!bSaved) {
        RemoveMailCopy(path);
        return CString();
    }
    return path;
}

CString CDocument::PrepareMailAttachment(BOOL* pbCopy)
{
    *pbCopy = m_strPathName.IsEmpty() || IsModified() || GetFileAttributes(m_strPathName) == INVALID_FILE_ATTRIBUTES;
    return *pbCopy ? SaveMailCopy() : m_strPathName;
}

void CDocument::OnFileSendMail()
{
    if (FindProgramOnPath(kMailProgram).empty()) {
        ReportMissingMailer();
        return;
    }
    BOOL bCopy = FALSE;
    const CString attachment = PrepareMailAttachment(&bCopy);
    if (attachment.IsEmpty())
        return;
    // A full path: a file name that starts with '-' cannot pass for an option.
    const std::vector<std::string> argv = {kMailProgram, "--attach", NativePath(AfxFullPath(attachment))};
    if (StartMailer(argv))
        return;   // the mail program reads the copy later: it stays
    if (bCopy)
        RemoveMailCopy(attachment);
    ReportMailFailure();
}

// Enabled also without the mail program: the command then says what is missing.
void CDocument::OnUpdateFileSendMail(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

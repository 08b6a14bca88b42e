/*
 * Fills the About box's memory and disk lines when the dialog opens, and answers its two buttons.
 * Each line goes from a system query through a static formatter, which takes its wording from a
 * string resource, to SetItemText. The formatters use no dialog state, so they can be called
 * without a window.
 */
#include "app/AboutBoxDlg.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/NoticeTextDlg.h"
#include "app/res/resource.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/Shell.h"
#include "platform/win/SystemInfo.h"

namespace {

const char kMakerWebAddress[] = "https://www.tavrin.example/quillomark";

CString LoadFormat(UINT id)
{
    CString format;
    format.LoadString(id);
    return format;
}

// Text longer than 255 characters is cut by snprintf, not written past the buffer. The resource's
// number field must match an unsigned long.
CString FormatMemoryResource(UINT id, unsigned long long kilobytes)
{
    char text[256];
    std::snprintf(text, sizeof text, LoadFormat(id).GetString(), static_cast<unsigned long>(kilobytes));
    return CString(text);
}

// Linux has no drive letters: the free space is that of the current folder's file system, and the
// line names that folder, so that the user knows where the space was measured.
std::string CurrentFolder()
{
    std::string folder(4096, '\0');
    if (!::getcwd(folder.data(), folder.size()))
        return ".";
    // getcwd succeeded, so a terminator is present; cutting there drops the unused rest of the
    // 4096 bytes.
    folder.resize(folder.find('\0'));
    return folder;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAboutBoxDlg, CDialog)
    ON_BN_CLICKED(IDC_ABOUT_NOTICE, OnNoticeButton)
    ON_BN_CLICKED(IDC_ABOUT_ONLINE, OnOnline)
END_MESSAGE_MAP()

CAboutBoxDlg::CAboutBoxDlg(CWnd* pParent) : CDialog(IDD_ABOUTBOX, pParent) {}

CString CAboutBoxDlg::FormatMemory(unsigned long long totalBytes)
{
    // Whole kilobytes, remainder dropped: 8589934592 bytes give 8388608.
    return FormatMemoryResource(IDS_MEMORY_KB, totalBytes / 1024);
}

CString CAboutBoxDlg::FormatDiskFree(bool known, unsigned long long freeBytes, const CString& folder)
{
    if (!known) {
        CString unavailable;
        unavailable.LoadString(IDS_DISK_UNAVAILABLE);
        return unavailable;
    }
    const CString format = LoadFormat(IDS_DISK_FREE_IN_FOLDER);
    // This first pass just measures, because a folder name has no fixed length. A result of 30
    // makes a buffer of 31 with the terminator; a negative result leaves one zero byte, hence an
    // empty text.
    const int size = std::snprintf(nullptr, 0, format.GetString(), static_cast<unsigned long>(freeBytes / 1024),
                                   folder.GetString());
    std::string text(size > 0 ? static_cast<size_t>(size) + 1 : 1, '\0');
    std::snprintf(text.data(), text.size(), format.GetString(), static_cast<unsigned long>(freeBytes / 1024),
                  folder.GetString());
    return CString(text.c_str());
}

void CAboutBoxDlg::SetItemText(int id, const CString& text)
{
    if (CWnd* pItem = GetDlgItem(id))
        pItem->SetWindowText(text);
}

BOOL CAboutBoxDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    MEMORYSTATUS memory = {};
    memory.dwLength = sizeof memory;
    ::GlobalMemoryStatus(&memory);
    SetItemText(IDC_ABOUT_MEMORY, FormatMemory(memory.dwTotalPhys));
    const std::string folder = CurrentFolder();
    struct statvfs disk = {};
    bool known = ::statvfs(folder.c_str(), &disk) == 0;
    // Widened before multiplying, so the product is 64-bit: 1000000 blocks of 4096 give 4096000000
    // bytes. If statvfs failed, the zeroed fields give 0 and known keeps it off the screen.
    unsigned long long freeBytes = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    SetItemText(IDC_ABOUT_DISK, FormatDiskFree(known, freeBytes, CString(folder.c_str())));
    return TRUE;
}

void CAboutBoxDlg::OnNoticeButton()
{
    CNoticeTextDlg notice(this);
    notice.DoModal();
}

void CAboutBoxDlg::OnOnline() { ::ShellExecute(nullptr, "open", kMakerWebAddress, nullptr, nullptr, SW_SHOWNORMAL); }

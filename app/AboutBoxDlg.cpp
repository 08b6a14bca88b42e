#include "app/AboutBoxDlg.h"

#include <sys/statvfs.h>

#include <cstdio>

#include "app/NoticeTextDlg.h"
#include "app/res/resource.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/Shell.h"
#include "platform/win/SystemInfo.h"

namespace {

const char kMakerWebAddress[] = "https://www.tavrin.example/quillomark";
// Linux has no drives; the current folder's file system is the one shown, under Windows' name
// of the system drive.
const char kCurrentDrive = 'C';

CString FormatResource(UINT id, unsigned long long kilobytes, char drive)
{
    CString format;
    format.LoadString(id);
    char text[256];
    std::snprintf(text, sizeof text, format.GetString(), static_cast<unsigned long>(kilobytes), drive);
    return CString(text);
}

}  // namespace

BEGIN_MESSAGE_MAP(CAboutBoxDlg, CDialog)
    ON_BN_CLICKED(IDC_ABOUT_NOTICE, OnNoticeButton)
    ON_BN_CLICKED(IDC_ABOUT_ONLINE, OnOnline)
END_MESSAGE_MAP()

CAboutBoxDlg::CAboutBoxDlg(CWnd* pParent) : CDialog(IDD_ABOUTBOX, pParent) {}

CString CAboutBoxDlg::FormatMemory(unsigned long long totalBytes)
{
    return FormatResource(IDS_MEMORY_KB, totalBytes / 1024, 0);
}

CString CAboutBoxDlg::FormatDiskFree(bool known, unsigned long long freeBytes, char drive)
{
    if (!known) {
        CString unavailable;
        unavailable.LoadString(IDS_DISK_UNAVAILABLE);
        return unavailable;
    }
    return FormatResource(IDS_DISK_FREE, freeBytes / 1024, drive);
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
    struct statvfs disk = {};
    bool known = ::statvfs(".", &disk) == 0;
    unsigned long long freeBytes = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    SetItemText(IDC_ABOUT_DISK, FormatDiskFree(known, freeBytes, kCurrentDrive));
    return TRUE;
}

void CAboutBoxDlg::OnNoticeButton()
{
    CNoticeTextDlg notice(this);
    notice.DoModal();
}

void CAboutBoxDlg::OnOnline() { ::ShellExecute(nullptr, "open", kMakerWebAddress, nullptr, nullptr, SW_SHOWNORMAL); }

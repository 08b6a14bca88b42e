// Help > About: the free-space line names the folder whose file system it measured.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AboutBoxDlg.h"
#include "app/res/resource.h"
#include "platform/ui/ModalLoop.h"

namespace about_box_dlg_tests {

namespace {

// DoModal does not return while the dialog is open, so the hook must be set beforehand: it reads
// the label from inside the modal loop, then sends IDOK to close the dialog. If the label is
// missing, the result is an empty string and the caller's search fails.
std::string ShownDiskLine()
{
    std::string text;
    ModalLoop::SetTestHook([&](CWnd* pWnd) {
        CString line;
        if (CWnd* pItem = pWnd->GetDlgItem(IDC_ABOUT_DISK))
            pItem->GetWindowText(line);
        text = line.GetString();
        pWnd->SendMessage(WM_COMMAND, IDOK, 0);
    });
    CAboutBoxDlg about;
    about.DoModal();
    // The hook holds a reference to the local text, so it must be gone before this function
    // returns.
    ModalLoop::SetTestHook(nullptr);
    return text;
}

}  // namespace

TEST(AboutBoxDlgTest, TheDiskLineNamesTheCurrentFolderAndNoDriveLetter)
{
    const std::string line = ShownDiskLine();
    const std::string folder = std::filesystem::current_path().string();
    EXPECT_NE(std::string::npos, line.find(" KB Free in " + folder)) << line;
    EXPECT_EQ(std::string::npos, line.find("C:")) << line;
}

TEST(AboutBoxDlgTest, TheDiskTextCarriesTheWholeFolderOrSaysUnavailable)
{
    // 301 characters with the slash, more than a MAX_PATH buffer of 260 could hold, so a shortened
    // folder would show.
    const CString longFolder(("/" + std::string(300, 'f')).c_str());
    const std::string known = CAboutBoxDlg::FormatDiskFree(true, 2048 * 1024ULL, longFolder).GetString();
    EXPECT_EQ("2048 KB Free in " + std::string(longFolder.GetString()), known);
    EXPECT_EQ("Unavailable", std::string(CAboutBoxDlg::FormatDiskFree(false, 0, longFolder).GetString()));
}

}  // namespace about_box_dlg_tests

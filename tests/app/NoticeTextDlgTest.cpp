// About > Copy Right: the notice file shown in the notice dialog's text panel.
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/AboutBoxDlg.h"
#include "app/NoticeTextDlg.h"
#include "app/TelvaApp.h"
#include "app/res/resource.h"
#include "core/ProgramFolder.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/WindowApi.h"

namespace notice_text_dlg_tests {

namespace {

namespace fs = std::filesystem;

// What the notice dialog showed when it was up.
struct ShownNotice {
    int shown = 0;
    std::string caption;
    std::string panelText;
    bool panelInPlace = false;   // the panel took over the placeholder control
    int panelInk = 0;            // dark pixels the panel shows
    bool panelWhite = false;     // its paper is white
};

// What the panel shows on the screen: its dark pixels and whether its paper is white.
void Look(CWnd& panel, int* ink, bool* white)
{
    panel.UpdateWindow();
    if (!panel.GetWidget()->isVisible())
        return;   // nothing of it is on the screen
    const QImage shown = panel.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    *ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            *ink += qGray(shown.pixel(x, y)) < 96;
    *white = !shown.isNull() && shown.pixel(shown.width() / 2, shown.height() - 3) == qRgb(255, 255, 255);
}

void Record(CNoticeTextDlg* dlg, ShownNotice& notice)
{
    ++notice.shown;
    CString text;
    dlg->GetWindowText(text);
    notice.caption = text.GetString();
    notice.panelText = dlg->m_textPanel.GetText().GetString();
    notice.panelInPlace = dlg->m_textPanel.m_hWnd != nullptr && dlg->GetDlgItem(IDC_NOTICE_TEXT) == &dlg->m_textPanel;
    if (notice.panelInPlace)
        Look(dlg->m_textPanel, &notice.panelInk, &notice.panelWhite);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
}

class NoticeTextDlgTest : public ::testing::Test {
protected:
    void SetUp() override { m_app = std::make_unique<CTelvaApp>(); }
    void TearDown() override { ModalLoop::SetTestHook(nullptr); }

    std::string Write(const std::string& bytes)
    {
        const std::string path = m_dir.filePath("cpyright.txt").toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    ShownNotice Show(const std::string& path)
    {
        ShownNotice notice;
        ModalLoop::SetTestHook([&](CWnd* pWnd) { Record(static_cast<CNoticeTextDlg*>(pWnd), notice); });
        CNoticeTextDlg dlg(nullptr, path.c_str());
        EXPECT_EQ(IDOK, dlg.DoModal());
        return notice;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CTelvaApp> m_app;
};

}  // namespace

TEST_F(NoticeTextDlgTest, ShowsTheWholeFileInThePanel)
{
    // Lines longer than one read come in several pieces; Windows line ends read as LF, also
    // when a read ends between CR and LF.
    const std::string splitEnd(4094, 'x');
    const std::string longLine(10000, 'y');
    const std::string path =
        Write("Quillomark\r\nCopyright line\n" + splitEnd + "\r\n" + longLine + "\nlast line without an end");
    const ShownNotice notice = Show(path);
    EXPECT_EQ(1, notice.shown);
    EXPECT_EQ("Copy right", notice.caption);
    EXPECT_TRUE(notice.panelInPlace);
    EXPECT_EQ("Quillomark\nCopyright line\n" + splitEnd + "\n" + longLine + "\nlast line without an end",
              notice.panelText);
    EXPECT_GT(notice.panelInk, 100);   // the text is painted, on white paper
    EXPECT_TRUE(notice.panelWhite);
}

TEST_F(NoticeTextDlgTest, MissingOrEmptyFileGivesAnEmptyPanel)
{
    const ShownNotice empty = Show(Write(""));
    EXPECT_EQ(1, empty.shown);
    EXPECT_TRUE(empty.panelInPlace);
    EXPECT_EQ("", empty.panelText);
    EXPECT_EQ(0, empty.panelInk);
    EXPECT_TRUE(empty.panelWhite);
    // Without the file the dialog still comes up, with its empty placeholder.
    const ShownNotice missing = Show(m_dir.filePath("absent.txt").toStdString());
    EXPECT_EQ(1, missing.shown);
    EXPECT_FALSE(missing.panelInPlace);
    EXPECT_EQ("", missing.panelText);
}

TEST_F(NoticeTextDlgTest, CopyRightButtonOfTheAboutBoxShowsTheNoticeModally)
{
    ShownNotice notice;
    bool aboutClosedAfterNotice = false;
    ModalLoop::SetTestHook([&](CWnd* pWnd) {
        if (auto* dlg = dynamic_cast<CNoticeTextDlg*>(pWnd)) {
            Record(dlg, notice);
            return;
        }
        CWnd* button = pWnd->GetDlgItem(IDC_ABOUT_NOTICE);
        ASSERT_NE(nullptr, button);
        EXPECT_TRUE(button->IsWindowEnabled());
        pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT_NOTICE, BN_CLICKED),
                          reinterpret_cast<LPARAM>(button->m_hWnd));
        aboutClosedAfterNotice = notice.shown == 1;
        pWnd->SendMessage(WM_COMMAND, IDOK, 0);
    });
    CAboutBoxDlg about;
    EXPECT_EQ(IDOK, about.DoModal());
    EXPECT_TRUE(aboutClosedAfterNotice);
    EXPECT_EQ("Copy right", notice.caption);
}

TEST(ProgramFolderData, TheNoticeFileNamesTheProgramAndItsCopyright)
{
    // The build puts the data files beside the program, one folder above the tests.
    const fs::path notice = fs::path(GetProgramFolder().GetString()).parent_path() / "cpyright.txt";
    std::ifstream file(notice);
    ASSERT_TRUE(file) << notice;
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(std::string::npos, text.str().find("Quillomark"));
    EXPECT_NE(std::string::npos, text.str().find("Copyright (C)"));
    EXPECT_NE(std::string::npos, text.str().find("the Quillomark developers"));
    EXPECT_NE(std::string::npos, text.str().find("without warranty"));
}

}  // namespace notice_text_dlg_tests

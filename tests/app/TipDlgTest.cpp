/*
 * Exercises the tip dialog from the splitting of raw file bytes to the painted panel, then reads
 * the shipped tips file itself. The fixture writes a temporary tips file whose path goes to the
 * dialog's constructor, which loads the tips, so counts and messages can be checked before any
 * window exists. Texts passed to message boxes are collected in a vector, which lets a test tell a
 * reported failure from a silent one. Tests that need controls call Create first and DestroyWindow
 * at the end.
 */
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "app/TipDlg.h"
#include "app/res/resource.h"
#include "core/ProgramFolder.h"
#include "platform/ui/MessageBox.h"

namespace tip_dlg_tests {

namespace {

class TipDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook captures this fixture, so TearDown has to clear it before the fixture goes. It
        // is set before the application object is made, so a message raised during that
        // construction would be collected too.
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            m_messages.emplace_back(text);
            return IDOK;
        });
        m_app = std::make_unique<CTelvaApp>();
    }
    void TearDown() override { SetMessageBoxAnswer(nullptr); }

    std::string Write(const std::string& bytes)
    {
        const std::string path = m_dir.filePath("tips.txt").toStdString();
        // Binary mode keeps the line ends exactly as given, and the temporary stream closes at the
        // end of the statement, so the bytes are on disk before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::vector<std::string> Split(const std::string& bytes)
    {
        CStringArray tips;
        // The length goes along with the pointer because UTF-16 input holds zero bytes that would
        // end a C string early.
        CTipDlg::SplitTips(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), tips);
        std::vector<std::string> out;
        for (INT_PTR i = 0; i < tips.GetSize(); ++i)
            out.emplace_back(tips[i].GetString());
        return out;
    }

    QTemporaryDir m_dir;
    std::vector<std::string> m_messages;
    std::unique_ptr<CTelvaApp> m_app;
};

}  // namespace

TEST_F(TipDlgTest, LinesEndedByCrLfAreTipsWithTheirLineEnds)
{
    EXPECT_EQ(Split("One tip\r\nTwo tip\r\nThree tip\r\n"),
              (std::vector<std::string>{"One tip\r\n", "Two tip\r\n", "Three tip\r\n"}));
}

TEST_F(TipDlgTest, BlankLinesJoinTheNextTipAndAnUnendedLineIsDropped)
{
    // The first line feed ends "First tip"; the second ends an empty line, which stays as the lead
    // of the next tip.
    EXPECT_EQ(Split("First tip\n\nSecond tip\nno line feed"),
              (std::vector<std::string>{"First tip\n", "\nSecond tip\n"}));
    EXPECT_TRUE(Split("").empty());
}

TEST_F(TipDlgTest, Utf16FilesGiveTheSameTips)
{
    const std::string text = "Caf\xe9 tip\r\nTwo tip\r\n";
    // FF FE is the little-endian UTF-16 byte order mark. Following each byte with a zero gives its
    // code unit, so E9 becomes U+00E9 and has to come back as the single byte E9.
    std::string utf16 = "\xff\xfe";
    for (char c : text) {
        utf16 += c;
        utf16 += '\0';
    }
    EXPECT_EQ(Split(utf16), Split(text));
}

TEST_F(TipDlgTest, NextTipCyclesAndTheCheckBoxWritesTheSetting)
{
    CTipDlg dlg(nullptr, Write("One tip\r\nTwo tip\r\nThree tip\r\n").c_str());
    ASSERT_EQ(dlg.m_nTipCount, 3);
    EXPECT_EQ(dlg.m_strHeading, "Did you know...");
    ASSERT_TRUE(dlg.Create());
    const int first = dlg.m_nCurrentTip;
    for (int step = 1; step <= 3; ++step) {
        dlg.SendMessage(WM_COMMAND, IDC_TIP_NEXT, 0);
        // The starting tip is not assumed. From 2, for example, the steps give 0, 1 and 2, so
        // three steps cover the wrap and return to the start.
        EXPECT_EQ(dlg.m_nCurrentTip, (first + step) % 3);
        EXPECT_EQ(dlg.m_tipPanel.GetText(), dlg.m_tips[dlg.m_nCurrentTip]);
    }
    ASSERT_EQ(m_app->m_showTipAtStartUp, 1);
    EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_TIP_SHOW_AT_STARTUP));
    dlg.CheckDlgButton(IDC_TIP_SHOW_AT_STARTUP, BST_UNCHECKED);
    // CheckDlgButton changes the state without notifying the dialog, so the click's command is
    // sent by hand.
    dlg.SendMessage(WM_COMMAND, IDC_TIP_SHOW_AT_STARTUP, 0);
    EXPECT_EQ(m_app->m_showTipAtStartUp, 0);   // at once, before the dialog closes
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(m_app->m_showTipAtStartUp, 0);
    EXPECT_TRUE(m_messages.empty());
    dlg.DestroyWindow();
}

TEST_F(TipDlgTest, TheTipIsPaintedInThePanel)
{
    CTipDlg dlg(nullptr, Write("A tip long enough to be seen in the panel\r\n").c_str());
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(SW_SHOW);
    // The panel shows with its dialog: it took over the control before the dialog was shown.
    EXPECT_TRUE(dlg.m_tipPanel.IsWindowVisible());
    EXPECT_TRUE(dlg.m_tipPanel.GetWidget()->isVisible());
    dlg.m_tipPanel.UpdateWindow();
    const QImage shown = dlg.m_tipPanel.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shown.isNull());
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ink += qGray(shown.pixel(x, y)) < 96;
    EXPECT_GT(ink, 50);
    // A white pixel near the bottom edge shows that the ink counted above is text and not a dark
    // panel.
    EXPECT_EQ(qRgb(255, 255, 255), shown.pixel(shown.width() / 2, shown.height() - 3));
    dlg.DestroyWindow();
}

TEST_F(TipDlgTest, AMissingFileIsReportedAndNextTipDoesNothing)
{
    CTipDlg dlg(nullptr, m_dir.filePath("none.txt").toStdString().c_str());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Missing resource file Tips.txt, Please reinstall the program\n");
    EXPECT_EQ(dlg.m_nTipCount, 0);
    EXPECT_TRUE(dlg.m_strHeading.IsEmpty());
    ASSERT_TRUE(dlg.Create());
    dlg.SendMessage(WM_COMMAND, IDC_TIP_NEXT, 0);
    // With a count of 0 there is no tip to step to, so the command has to leave the text empty.
    EXPECT_TRUE(dlg.m_strTip.IsEmpty());
    dlg.DestroyWindow();
}

TEST_F(TipDlgTest, AnEmptyFileGivesNoTipsAndNoMessage)
{
    CTipDlg dlg(nullptr, Write("").c_str());
    EXPECT_EQ(dlg.m_nTipCount, 0);
    EXPECT_TRUE(m_messages.empty());
}

TEST(ShippedTips, TheUndoTipSaysWhatTheFixedMenuDoes)
{
    // The Edit menu's Undo and Redo keep fixed texts, so no tip may promise that they name the action.
    const std::filesystem::path tips =
        std::filesystem::path(GetProgramFolder().GetString()).parent_path() / "tips.txt";
    std::ifstream file(tips);
    ASSERT_TRUE(file) << tips;
    bool undoTip = false;
    for (std::string tip; std::getline(file, tip);) {
        EXPECT_EQ(std::string::npos, tip.find("names the action")) << tip;
        undoTip = undoTip || tip.find("Edit > Undo") != std::string::npos;
    }
    // Without this check, a file with no undo tip at all would pass the loop above.
    EXPECT_TRUE(undoTip);
}

}  // namespace tip_dlg_tests

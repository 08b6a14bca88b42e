// The program's start-up as the user sees it: the maximised main frame with one document
// window, the mail item of the File menu, a bad file on the command line, and the settings
// written at exit.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "app/res/resource.h"
#include "model/UndoAction.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/MenuFlags.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "tests/app/StartedProgram.h"

namespace start_up_tests {

namespace fs = std::filesystem;

namespace {

// Runs the program with a command line of the test's choosing. The base SetUp has already
// constructed the application but not started it, so a test can still write settings or files,
// then calls StartWith, then InitInstance.
class StartUpTest : public ProgramInTempFolders {
protected:
    // Hands over the command line only; the test calls InitInstance itself, because one test
    // expects it to fail and another never calls it.
    void StartWith(std::vector<std::string> arguments)
    {
        // The strings must reach the member before their addresses are gathered: m_argv points
        // into m_arguments, and short strings keep their characters inside the string object, so a
        // later move or growth would leave the pointers dangling.
        m_arguments = std::move(arguments);
        m_argv.clear();
        for (std::string& argument : m_arguments)
            m_argv.push_back(argument.data());
        // The array has no null entry at its end, so the count passed here is its only bound.
        m_app->SetCommandLine(static_cast<int>(m_argv.size()), m_argv.data());
    }

    // Reads by position, not by id, so that separators are listed too; they show up as empty
    // strings, which the expected lists below rely on.
    static std::vector<std::string> ItemTexts(CMenu* pMenu)
    {
        std::vector<std::string> texts;
        for (UINT i = 0; i < pMenu->GetMenuItemCount(); ++i) {
            CString text;
            pMenu->GetMenuString(i, text, MF_BYPOSITION);
            texts.emplace_back(text.GetString());
        }
        return texts;
    }

    // Owns the characters m_argv points to. TearDown destroys the application before the fixture's
    // members go, so the application never outlives them.
    std::vector<std::string> m_arguments;
    std::vector<char*> m_argv;
};

// The ASSERT lines guard pointers that later lines dereference; the EXPECT lines let the remaining
// checks run after a failure.
TEST_F(StartUpTest, OpensTheMaximisedMainFrameWithOneMaximisedDocument)
{
    StartWith({"quillomark"});
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_TRUE(m_messages.empty());
    CMainFrame* pFrame = MainFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(m_app->m_nCmdShow, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_TRUE(pFrame->IsZoomed());
    BOOL maximized = FALSE;
    CMDIChildWnd* pChild = pFrame->MDIGetActive(&maximized);
    ASSERT_NE(pChild, nullptr);
    EXPECT_TRUE(maximized);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    EXPECT_NE(pFrame->GetActiveTelvaView(), nullptr);
    CString title;
    pFrame->GetWindowText(title);
    EXPECT_NE(std::string(title.GetString()).find("Quillomark"), std::string::npos) << title.GetString();
    EXPECT_NE(std::string(title.GetString()).find("Untitled"), std::string::npos) << title.GetString();

    // The document menu; its File menu has its mail item already, so start-up adds none.
    CMenu documentMenu;
    // A second copy of the menu, loaded straight from the resource, is the reference to compare
    // the frame's live menu with.
    ASSERT_TRUE(documentMenu.LoadMenu(IDR_TELVATYPE));
    CMenu* pMenu = pFrame->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(pMenu->GetMenuItemCount(), documentMenu.GetMenuItemCount());
    std::vector<std::string> fileItems = ItemTexts(pMenu->GetSubMenu(0));
    // Equal lists show that start-up left the File menu as the resource has it; the count below
    // shows that the mail item is there exactly once.
    EXPECT_EQ(fileItems, ItemTexts(documentMenu.GetSubMenu(0)));
    EXPECT_EQ(std::count(fileItems.begin(), fileItems.end(), "Sen&d..."), 1);
    EXPECT_EQ(m_app->m_unitName, CString(m_app->GetCurrentUnitName()));
    EXPECT_STREQ(m_app->m_pszHelpFilePath, "QUILLOMARK2.HLP");
}

TEST_F(StartUpTest, RegistersTheDocumentTypeUnderTheDataFolder)
{
    StartWith({"quillomark"});
    ASSERT_TRUE(m_app->InitInstance());
    bool found = false;
    // SetUp only names the data folder in the environment and does not create it. If start-up
    // wrote nothing there, this iterator would throw and the test would fail at this point.
    for (const auto& entry : fs::recursive_directory_iterator(m_folder + "/data"))
        found = found || entry.path().extension() == ".desktop";
    EXPECT_TRUE(found);
}

// Calls AddSendMailItem on hand-made menus, so the program is not started here.
TEST_F(StartUpTest, TheSendItemGoesAheadOfASeparatorBeforeTheLastItemOnce)
{
    struct Case {
        std::vector<const char*> items;
        std::vector<std::string> expected;
    };
    // Texts after the call, with "" for a separator. In the first case the last of two items is
    // E&xit, so the mail item and a separator go in before it and make four. The second case
    // already has the item and stays at three. In the third, "Send..." lacks the ampersand and
    // does not count as the item.
    const Case cases[] = {
        {{"&New", "E&xit"}, {"&New", "Sen&d...", "", "E&xit"}},
        {{"&New", "Sen&d...", "E&xit"}, {"&New", "Sen&d...", "E&xit"}},
        {{"Send...", "E&xit"}, {"Send...", "Sen&d...", "", "E&xit"}},   // exact text only
    };
    for (const Case& c : cases) {
        CMenu bar;
        CMenu file;
        ASSERT_TRUE(bar.CreateMenu());
        ASSERT_TRUE(file.CreatePopupMenu());
        UINT id = 100;
        for (const char* item : c.items)
            file.AppendMenu(MF_STRING, id++, item);
        // Detach gives the popup's handle to the bar, which destroys it along with itself. Without
        // it, both CMenu objects would own the same menu.
        bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "&File");
        CTelvaApp::AddSendMailItem(&bar);
        EXPECT_EQ(ItemTexts(bar.GetSubMenu(0)), c.expected) << c.items.size();
    }
}

TEST_F(StartUpTest, ADamagedFileOnTheCommandLineFailsWithTheFrameworkMessage)
{
    const std::string path = m_folder + "/damaged.qmk";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program tries to read it.
    std::ofstream(path, std::ios::binary) << "this is no Quillomark document";
    StartWith({"quillomark", path});
    EXPECT_FALSE(m_app->InitInstance());
    // Calling back() on an empty vector is undefined, so the test must stop here if no message
    // came.
    ASSERT_FALSE(m_messages.empty());
    EXPECT_EQ(m_messages.back(), "Failed to process shell command");
    // The framework's message comes last, after at least one other about the failed start.
    EXPECT_GE(m_messages.size(), 2u);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
}

TEST_F(StartUpTest, MessageBoxesCarryTheProgramsName)
{
    // The caption must be the program's name even when the program is called by a full path.
    // InitInstance is not needed for that.
    StartWith({"/somewhere/quillomark"});
    EXPECT_STREQ(m_app->m_pszAppName, "Quillomark");
    std::vector<std::string> captions;
    // Replaces the fixture's handler, which records texts; this one records captions instead, so
    // m_messages stays empty in this test.
    SetMessageBoxAnswer([&captions](LPCSTR, LPCSTR caption, UINT) {
        captions.emplace_back(caption);
        return IDOK;
    });
    AfxMessageBox("A message", MB_OK);
    // The overload that takes a string resource id must give the same caption as the one that
    // takes the text.
    AfxMessageBox(IDR_MAINFRAME, MB_ICONEXCLAMATION);
    EXPECT_EQ(captions, (std::vector<std::string>{"Quillomark", "Quillomark"}));
}

// A probe for the update handlers: records what they enable.
struct EnableProbe : CCmdUI {
    BOOL enabled = FALSE;
    // The override replaces the base version, so it has to set m_bEnableChanged itself. In MFC's
    // DoUpdate that flag means an update handler has decided; without it, the item would be
    // enabled again by whether a command handler exists.
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
};

TEST_F(StartUpTest, FileExitIsEnabledAndClosesTheProgram)
{
    StartWith({"quillomark"});
    ASSERT_TRUE(m_app->InitInstance());
    CMainFrame* pFrame = MainFrame();
    ASSERT_NE(pFrame, nullptr);
    EnableProbe probe;
    // The id must be set before DoUpdate, which routes the update by it.
    probe.m_nID = ID_APP_EXIT;
    probe.DoUpdate(pFrame, TRUE);
    EXPECT_TRUE(probe.enabled);   // the frame routes it to the application's handler

    // The handle is copied out first, so that the check after the command does not read through
    // the frame pointer of a closed window.
    const HWND hMain = pFrame->m_hWnd;
    pFrame->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_FALSE(::IsWindow(hMain));
    // The null pointer also makes TearDown skip its own DestroyWindow.
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
}

TEST_F(StartUpTest, HelpIndexSaysWhenThereIsNoHelpPage)
{
    StartWith({"quillomark"});
    ASSERT_TRUE(m_app->InitInstance());
    // Drops whatever start-up reported, so that the count below covers the help command alone.
    m_messages.clear();
    // The tests' program folder has no help page.
    MainFrame()->SendMessage(WM_COMMAND, ID_HELP_INDEX, 0);
    ASSERT_EQ(m_messages.size(), 1u);
    // A find result of 0 means the message starts with these words. The folder named between them
    // and help.htm depends on where the tests run and is not checked.
    EXPECT_EQ(m_messages[0].find("The help page "), 0u) << m_messages[0];
    EXPECT_NE(m_messages[0].find("help.htm is missing."), std::string::npos) << m_messages[0];
}

TEST_F(StartUpTest, ExitInstanceWritesTheOptions)
{
    StartWith({"quillomark"});
    ASSERT_TRUE(m_app->InitInstance());
    // Changed after start-up, so the value can reach the file only from this member at exit.
    m_app->m_gridSize = 720;
    m_app->ExitInstance();
    std::ifstream ini(m_folder + "/config/quillomark/quillomark.ini");
    ASSERT_TRUE(ini.good());
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[Options]"), std::string::npos);
    EXPECT_NE(text.find("720"), std::string::npos);
}

// A record the undo arrays can hold; it does nothing when run.
class PlainAction : public CUndoAction {
public:
    PlainAction() : CUndoAction(13, 0, 0, 0, nullptr) {}
};

TEST_F(StartUpTest, TheDocumentWindowOpensAtPageWidth)
{
    StartWith({"quillomark"});
    ASSERT_TRUE(m_app->InitInstance());
    CTelvaView* pView = MainFrame()->GetActiveTelvaView();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetZoomIndex(), CTelvaView::kZoomPageWidth);
}

// The settings file's undo levels bound the documents' arrays; its grid size and snap flag are
// what the view snaps with, as it draws the grid.
TEST_F(StartUpTest, TheUndoAndGridSettingsReachTheDocumentsAndTheView)
{
    // This overwrites the file SetUp wrote, so the line that turns the tips off has to be
    // repeated. It must come before InitInstance; the application object already exists, so the
    // values take effect only if start-up reads them.
    std::ofstream(m_folder + "/config/quillomark/quillomark.ini")
        << "[Options]\nShowTipAtStartUp=0\nUndoLevels=3\nGridSize=720\nSnapToGrid=1\n";
    StartWith({"quillomark"});
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_EQ(CUndoStack::GetLevelLimit(), 3);
    CTelvaView* pView = MainFrame()->GetActiveTelvaView();
    ASSERT_NE(pView, nullptr);
    CTelvaDoc* pDoc = pView->GetDocument();
    // Five records pushed against a limit of three must leave three.
    for (int i = 0; i < 5; ++i)
        pDoc->GetUndoStack().Push(new PlainAction);
    EXPECT_EQ(pDoc->GetUndoStack().GetUndoCount(), 3);

    EXPECT_EQ(pView->GetGridSize(), 720);
    EXPECT_TRUE(pView->IsSnapToGridOn());
    // With a grid of 720 the halfway mark is 360: 1000 is 280 past the first line and goes back to
    // 720, while 370 is just past halfway and goes up to 720.
    CPoint point(1000, 370);
    EXPECT_TRUE(pView->SnapToGrid(point));
    EXPECT_EQ(point, CPoint(720, 720));
    // Both coordinates are multiples of 720, one of them negative, so nothing moves and the result
    // is FALSE.
    CPoint onGrid(1440, -720);
    EXPECT_FALSE(pView->SnapToGrid(onGrid));
    // The limit is static and outlives this program object, so it is raised again for tests that
    // run later in the same process.
    CUndoStack::SetLevelLimit(100);
}

}  // namespace

}  // namespace start_up_tests

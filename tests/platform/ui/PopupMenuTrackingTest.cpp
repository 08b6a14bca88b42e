#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/MenuUpdate.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/Wnd.h"
#include "tests/data/ui/MenusResource.h"

namespace popup_menu_tracking_tests {

namespace {

// A window that records the menu messages it gets, in order.
class MenuOwnerWnd : public CWnd {
public:
    std::vector<std::string> log;
    UINT disableOnInit = 0;   // a command the WM_INITMENUPOPUP handler disables

    BOOL CreateTop() { return CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, nullptr, nullptr); }

protected:
    LRESULT OnEnterMenuLoop(WPARAM popup, LPARAM) { return Note("enter " + std::to_string(popup)); }
    LRESULT OnExitMenuLoop(WPARAM popup, LPARAM) { return Note("exit " + std::to_string(popup)); }
    LRESULT OnInitMenu(WPARAM, LPARAM) { return Note("initmenu"); }
    LRESULT OnInitPopup(WPARAM menu, LPARAM lParam)
    {
        if (disableOnInit != 0)
            ::EnableMenuItem(reinterpret_cast<HMENU>(menu), disableOnInit, MF_BYCOMMAND | MF_GRAYED);
        return Note("initpopup " + std::to_string(LOWORD(lParam)) + "," + std::to_string(HIWORD(lParam)));
    }
    LRESULT OnMenuSelect(WPARAM wParam, LPARAM) { return Note("select " + std::to_string(HIWORD(wParam))); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        Note("command " + std::to_string(LOWORD(wParam)) + "," + std::to_string(HIWORD(wParam)) + "," +
             std::to_string(lParam));
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()

private:
    LRESULT Note(const std::string& what)
    {
        log.push_back(what);
        return 0;
    }
};

BEGIN_MESSAGE_MAP(MenuOwnerWnd, CWnd)
    ON_MESSAGE(WM_ENTERMENULOOP, OnEnterMenuLoop)
    ON_MESSAGE(WM_EXITMENULOOP, OnExitMenuLoop)
    ON_MESSAGE(WM_INITMENU, OnInitMenu)
    ON_MESSAGE(WM_INITMENUPOPUP, OnInitPopup)
    ON_MESSAGE(WM_MENUSELECT, OnMenuSelect)
END_MESSAGE_MAP()

// A frame's way with popups: update-UI over each as it opens, from its OnInitMenuPopup.
class UpdatingWnd : public CWnd {
public:
    std::vector<UINT> commands;
    std::vector<UINT> initIndexes;

    BOOL CreateTop() { return CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, nullptr, nullptr); }

protected:
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
    {
        initIndexes.push_back(nIndex);
        if (!bSysMenu && pPopupMenu != nullptr)
            AfxUpdateMenuPopup(pPopupMenu, this, TRUE);
    }
    void OnNew() { commands.push_back(ID_TEST_NEW); }
    void OnUpdateExit(CCmdUI* ui) { ui->SetText("&Quit"); }
    void OnExit() { commands.push_back(ID_TEST_EXIT); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(UpdatingWnd, CWnd)
    ON_WM_INITMENUPOPUP()
    ON_COMMAND(ID_TEST_NEW, OnNew)
    ON_COMMAND(ID_TEST_EXIT, OnExit)
    ON_UPDATE_COMMAND_UI(ID_TEST_EXIT, OnUpdateExit)
END_MESSAGE_MAP()

typedef std::vector<std::string> Strings;

class PopupMenuTrackingTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateTop());
        ASSERT_TRUE(m_menu.LoadMenu(IDR_TEST_MENU));
        m_file = m_menu.GetSubMenu(0);
        ASSERT_NE(m_file, nullptr);
    }
    void TearDown() override
    {
        SetPopupMenuAnswer(nullptr);
        m_owner.DestroyWindow();
        CMenu::DeleteTempMap();
    }
    // Answers `id` as the user's choice and notes when the "user" chose.
    void Answer(UINT id)
    {
        SetPopupMenuAnswer([this, id](HMENU menu, int x, int y) {
            m_owner.log.push_back("shown " + std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(menu, m_file->m_hMenu);
            return id;
        });
    }
    void Deliver()
    {
        MessagePump::DeliverPosted();
        QCoreApplication::processEvents();
    }

    MenuOwnerWnd m_owner;
    CMenu m_menu;
    CMenu* m_file = nullptr;
};

const std::string kSave = std::to_string(ID_TEST_SAVE);

}  // namespace

TEST_F(PopupMenuTrackingTest, ReturnCmdAnswersTheChoiceAndSendsNoCommand)
{
    Answer(ID_TEST_SAVE);
    BOOL result = m_file->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, 120, 80, &m_owner);
    EXPECT_EQ(result, BOOL(ID_TEST_SAVE));
    Deliver();
    EXPECT_EQ(m_owner.log, (Strings{"enter 1", "initmenu", "initpopup 0,0", "shown 120,80", "select 65535", "exit 1"}));
}

TEST_F(PopupMenuTrackingTest, WithoutReturnCmdTheChoiceIsPostedAsACommand)
{
    Answer(ID_TEST_SAVE);
    EXPECT_EQ(::TrackPopupMenu(m_file->m_hMenu, TPM_LEFTALIGN, 5, 6, 0, m_owner.m_hWnd, nullptr), TRUE);
    // Posted, not sent: it arrives once the queue is delivered.
    EXPECT_EQ(m_owner.log.back(), "exit 1");
    Deliver();
    EXPECT_EQ(m_owner.log.back(), "command " + kSave + ",0,0");
    EXPECT_EQ(m_owner.log.size(), 7u);
}

TEST_F(PopupMenuTrackingTest, CancelledMenusChooseNothing)
{
    Answer(0);
    EXPECT_EQ(m_file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_owner), 0);
    // Without TPM_RETURNCMD a cancelled menu still succeeds.
    EXPECT_EQ(m_file->TrackPopupMenu(0, 0, 0, &m_owner), TRUE);
    Deliver();
    for (const std::string& entry : m_owner.log)
        EXPECT_EQ(entry.find("command"), std::string::npos) << entry;
}

TEST_F(PopupMenuTrackingTest, UpdateInInitMenuPopupDecidesWhatCanBeChosen)
{
    // The handler grays Save; the "user" cannot click it, and grayed Open neither.
    m_owner.disableOnInit = ID_TEST_SAVE;
    Answer(ID_TEST_SAVE);
    EXPECT_EQ(m_file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_owner), 0);
    Answer(ID_TEST_OPEN);
    EXPECT_EQ(m_file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_owner), 0);
    // A command of a submenu can be chosen; one of no item at all cannot.
    Answer(ID_TEST_DEEP);
    EXPECT_EQ(m_file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_owner), BOOL(ID_TEST_DEEP));
    Answer(4242);
    EXPECT_EQ(m_file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_owner), 0);
}

TEST_F(PopupMenuTrackingTest, NoNotifySkipsTheInitMessagesButNotTheCommand)
{
    m_owner.disableOnInit = ID_TEST_SAVE;   // never runs
    Answer(ID_TEST_SAVE);
    EXPECT_EQ(m_file->TrackPopupMenu(TPM_NONOTIFY, 7, 8, &m_owner), TRUE);
    Deliver();
    EXPECT_EQ(m_owner.log, (Strings{"shown 7,8", "command " + kSave + ",0,0"}));
}

TEST_F(PopupMenuTrackingTest, BadMenuOrOwnerFails)
{
    Answer(ID_TEST_SAVE);
    EXPECT_FALSE(m_file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr));
    CMenu empty;
    EXPECT_FALSE(empty.TrackPopupMenu(0, 0, 0, &m_owner));
    HWND gone = m_owner.m_hWnd;
    MenuOwnerWnd other;
    ASSERT_TRUE(other.CreateTop());
    HWND stale = other.m_hWnd;
    other.DestroyWindow();
    EXPECT_FALSE(::TrackPopupMenu(m_file->m_hMenu, 0, 0, 0, 0, stale, nullptr));
    EXPECT_TRUE(m_owner.log.empty());
    EXPECT_TRUE(::IsWindow(gone));
}

// The real popup: a QMenu run by exec(), chosen with the keyboard once it shows.
TEST_F(PopupMenuTrackingTest, RealPopupShowsTheModelAndAnswersTheChoice)
{
    m_owner.disableOnInit = ID_TEST_NEW;   // the first item is grayed by the update
    bool sawMenu = false;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!shown)
            return;
        sawMenu = true;
        EXPECT_FALSE(shown->actions()[0]->isEnabled());
        QTest::keyClick(shown, Qt::Key_Down);   // the first enabled item: Save
        QTest::keyClick(shown, Qt::Key_Return);
    });
    // A watchdog, so that a popup nobody closes cannot hang the suite.
    QTimer::singleShot(3000, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    BOOL result = m_file->TrackPopupMenu(TPM_RETURNCMD, 30, 40, &m_owner);
    ASSERT_TRUE(sawMenu);
    EXPECT_EQ(result, BOOL(ID_TEST_SAVE));
    // Highlighting Save sent its WM_MENUSELECT; the close sent the 0xFFFF one.
    ASSERT_GE(m_owner.log.size(), 5u);
    EXPECT_EQ(m_owner.log[2], "initpopup 0,0");
    EXPECT_EQ(m_owner.log[m_owner.log.size() - 2], "select 65535");
    EXPECT_NE(std::find(m_owner.log.begin(), m_owner.log.end(), "select " + std::to_string(MF_HILITE)),
              m_owner.log.end());
}

// The whole way round: WM_INITMENUPOPUP reaches OnInitMenuPopup with the popup as a CMenu, the
// update handlers decide what is enabled, and the chosen command runs once posted.
TEST(PopupMenuUpdateTest, OnInitMenuPopupUpdatesThePopupBeforeTheChoice)
{
    UpdatingWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    CMenu* file = menu.GetSubMenu(0);
    std::vector<std::string> seen;
    SetPopupMenuAnswer([&](HMENU popup, int, int) {
        CString text;
        CMenu::FromHandle(popup)->GetMenuString(ID_TEST_EXIT, text, MF_BYCOMMAND);
        seen.push_back(text.GetString());
        return UINT(ID_TEST_SAVE);   // no handler: disabled by the update, so no click can choose it
    });
    EXPECT_EQ(file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &wnd), 0);
    EXPECT_EQ(seen, (Strings{"&Quit"}));
    EXPECT_EQ(file->GetMenuState(ID_TEST_SAVE, MF_BYCOMMAND), UINT(MF_GRAYED | MF_DISABLED));
    EXPECT_EQ(file->GetMenuState(ID_TEST_NEW, MF_BYCOMMAND), UINT(MF_ENABLED));

    SetPopupMenuAnswer([](HMENU, int, int) { return UINT(ID_TEST_NEW); });
    EXPECT_EQ(file->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &wnd), TRUE);
    EXPECT_TRUE(wnd.commands.empty());
    MessagePump::DeliverPosted();
    EXPECT_EQ(wnd.commands, (std::vector<UINT>{ID_TEST_NEW}));
    EXPECT_EQ(wnd.initIndexes, (std::vector<UINT>{0, 0}));

    SetPopupMenuAnswer(nullptr);
    wnd.DestroyWindow();
    CMenu::DeleteTempMap();
}

}  // namespace popup_menu_tracking_tests

#include "platform/ui/MenuQtBridge.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/ui/MenuApi.h"
#include "tests/data/ui/MenusResource.h"

namespace menu_qt_bridge_tests {

namespace {

// Records what the bridge reports, in order.
struct Recorder {
    std::vector<std::string> log;
    std::function<void(HMENU, UINT)> onInit;

    MenuQtCallbacks Callbacks()
    {
        MenuQtCallbacks callbacks;
        callbacks.initPopup = [this](HMENU popup, UINT index, BOOL isSysMenu) {
            log.push_back("init " + std::to_string(index) + (isSysMenu ? " sys" : ""));
            if (onInit)
                onInit(popup, index);
        };
        callbacks.command = [this](UINT id) { log.push_back("command " + std::to_string(id)); };
        callbacks.select = [this](UINT item, UINT flags, HMENU) {
            log.push_back("select " + std::to_string(item) + " " + std::to_string(flags));
        };
        callbacks.closed = [this] { log.push_back("closed"); };
        callbacks.opened = [this] { log.push_back("opened"); };
        return callbacks;
    }
};

std::vector<std::string> Texts(const QWidget* container)
{
    std::vector<std::string> texts;
    for (const QAction* action : container->actions())
        texts.push_back(action->isSeparator() ? std::string("----") : action->text().toStdString());
    return texts;
}

void Flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

typedef std::vector<std::string> Strings;

}  // namespace

TEST(MenuQtBridgeTest, MenuBarShowsTheModelsTextsStatesAndPopups)
{
    HMENU menu = ::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_TEST_MENU));
    ASSERT_NE(menu, nullptr);
    Recorder recorder;
    QMenuBar bar;
    MenuQtBridge::FillMenuBar(&bar, menu, recorder.Callbacks());

    // Mnemonics stay as they are; a bar item has no accelerator text.
    EXPECT_EQ(Texts(&bar), (Strings{"&File", "&View", "&Help!"}));
    QList<QAction*> top = bar.actions();
    ASSERT_EQ(top.size(), 3);
    QMenu* file = top[0]->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(MenuQtBridge::MenuHandle(file), ::GetSubMenu(menu, 0));
    EXPECT_EQ(top[2]->menu(), nullptr);
    EXPECT_EQ(MenuQtBridge::CommandId(top[2]), UINT(ID_TEST_HELP));
    EXPECT_EQ(MenuQtBridge::CommandId(top[0]), 0u);

    // The part after the tab is the accelerator text, which Qt shows at the right.
    EXPECT_EQ(Texts(file), (Strings{"&New\tCtrl+N", "&Open...\tCtrl+O", "----", "&Save\tCtrl+S", "&Recent",
                                    "----", "E&xit\tAlt+F4"}));
    QList<QAction*> items = file->actions();
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_FALSE(items[0]->isCheckable());
    EXPECT_EQ(MenuQtBridge::CommandId(items[3]), UINT(ID_TEST_SAVE));
    QMenu* recent = items[4]->menu();
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(MenuQtBridge::MenuHandle(recent), ::GetSubMenu(::GetSubMenu(menu, 0), 4));

    QMenu* view = top[1]->menu();
    ASSERT_NE(view, nullptr);
    QList<QAction*> viewItems = view->actions();
    ASSERT_EQ(viewItems.size(), 3);
    EXPECT_TRUE(viewItems[0]->isChecked());
    EXPECT_FALSE(viewItems[1]->isEnabled());   // INACTIVE
    EXPECT_EQ(viewItems[2]->text(), QString::fromUtf8("Caf\u00e9 && Cr\u00e8me"));   // from code page 1252

    // Triggering an action reports its command; the bar's own command item too.
    items[3]->trigger();
    top[2]->trigger();
    EXPECT_EQ(recorder.log, (Strings{"command " + std::to_string(ID_TEST_SAVE), "command " + std::to_string(ID_TEST_HELP)}));

    bar.clear();
    ::DestroyMenu(menu);
}

TEST(MenuQtBridgeTest, PopupIsInitialisedThenRefreshedBeforeItShows)
{
    HMENU menu = ::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_TEST_MENU));
    HMENU view = ::GetSubMenu(menu, 1);
    Recorder recorder;
    // What a frame's update handlers would do in WM_INITMENUPOPUP.
    recorder.onInit = [&](HMENU popup, UINT) {
        ::CheckMenuItem(popup, ID_TEST_GRID, MF_BYCOMMAND | MF_UNCHECKED);
        ::EnableMenuItem(popup, ID_TEST_RULERS, MF_BYCOMMAND | MF_ENABLED);
        ::ModifyMenu(popup, ID_TEST_CAFE, MF_BYCOMMAND | MF_STRING, ID_TEST_CAFE, "&Tea");
        ::AppendMenu(popup, MF_STRING | MF_CHECKED, ID_TEST_DEEP, "Added");
    };
    QMenuBar bar;
    MenuQtBridge::FillMenuBar(&bar, menu, recorder.Callbacks());
    QMenu* shown = bar.actions()[1]->menu();
    ASSERT_NE(shown, nullptr);
    QAction* grid = shown->actions()[0];

    shown->popup(QPoint(20, 20));
    EXPECT_EQ(recorder.log, (Strings{"opened", "init 1"}));
    QList<QAction*> items = shown->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], grid);   // kept, brought up to date
    EXPECT_FALSE(grid->isChecked());
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_EQ(items[2]->text(), QString("&Tea"));
    EXPECT_EQ(items[3]->text(), QString("Added"));
    EXPECT_TRUE(items[3]->isChecked());
    EXPECT_EQ(MenuQtBridge::CommandId(items[3]), UINT(ID_TEST_DEEP));

    // Hovering reports the item for the status prompt.
    recorder.log.clear();
    items[1]->hover();
    EXPECT_EQ(recorder.log, (Strings{"select " + std::to_string(ID_TEST_RULERS) + " " + std::to_string(MF_HILITE)}));

    // Closing the bar's last popup reports the menu closed once the event is over.
    recorder.log.clear();
    shown->hide();
    Flush();
    EXPECT_EQ(recorder.log, (Strings{"closed"}));
    EXPECT_EQ(::GetMenuItemCount(view), 4);

    bar.clear();
    ::DestroyMenu(menu);
}

TEST(MenuQtBridgeTest, RefillingTheBarFollowsTheModelAndKeepsWhatIsUnchanged)
{
    HMENU menu = ::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_TEST_MENU));
    Recorder first;
    QMenuBar bar;
    MenuQtBridge::FillMenuBar(&bar, menu, first.Callbacks());
    QMenu* file = bar.actions()[0]->menu();

    // The model changes; DrawMenuBar refills the bar.
    ::DeleteMenu(menu, 1, MF_BYPOSITION);
    ::EnableMenuItem(menu, ID_TEST_HELP, MF_BYCOMMAND | MF_GRAYED);
    ::InsertMenu(menu, 0, MF_BYPOSITION | MF_STRING, ID_TEST_OPEN, "&Open\tCtrl+O");
    Recorder second;
    MenuQtBridge::FillMenuBar(&bar, menu, second.Callbacks());
    EXPECT_EQ(Texts(&bar), (Strings{"&Open", "&File", "&Help!"}));
    EXPECT_EQ(bar.actions()[1]->menu(), file);   // the File popup is the same QMenu
    EXPECT_FALSE(bar.actions()[2]->isEnabled());
    // The new callbacks are the ones that hear.
    bar.actions()[0]->trigger();
    EXPECT_TRUE(first.log.empty());
    EXPECT_EQ(second.log, (Strings{"command " + std::to_string(ID_TEST_OPEN)}));

    // A destroyed menu empties the bar.
    ::DestroyMenu(menu);
    MenuQtBridge::FillMenuBar(&bar, menu, second.Callbacks());
    EXPECT_TRUE(bar.actions().isEmpty());
    Flush();
}

TEST(MenuQtBridgeTest, PopupMenuOfItsOwnWithRadioAndDefaultItems)
{
    HMENU menu = ::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_TEST_EXTENDED));
    HMENU tools = ::GetSubMenu(menu, 0);
    Recorder recorder;
    std::unique_ptr<QMenu> shown(MenuQtBridge::CreatePopupMenu(tools, recorder.Callbacks()));
    EXPECT_EQ(MenuQtBridge::MenuHandle(shown.get()), tools);
    EXPECT_EQ(MenuQtBridge::MenuHandle(nullptr), nullptr);
    QMenu foreign;
    EXPECT_EQ(MenuQtBridge::MenuHandle(&foreign), nullptr);

    QList<QAction*> items = shown->actions();
    ASSERT_EQ(items.size(), 4);
    // The checked radio item shows a dot (an exclusive group), the default item is bold.
    EXPECT_TRUE(items[0]->isChecked());
    ASSERT_NE(items[0]->actionGroup(), nullptr);
    EXPECT_TRUE(items[0]->actionGroup()->isExclusive());
    EXPECT_TRUE(items[0]->font().bold());
    EXPECT_FALSE(items[1]->isChecked());
    EXPECT_FALSE(items[1]->font().bold());
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_FALSE(items[3]->isEnabled());

    // The top popup is initialised as index 0 each time it shows; closing it reports closed.
    ::CheckMenuRadioItem(tools, ID_TEST_PEN, ID_TEST_BRUSH, ID_TEST_BRUSH, MF_BYCOMMAND);
    shown->popup(QPoint(0, 0));
    shown->hide();
    EXPECT_EQ(recorder.log, (Strings{"init 0", "closed"}));
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_EQ(items[0]->actionGroup(), nullptr);
    EXPECT_TRUE(items[1]->isChecked());

    // TrackPopupMenu's popup has had its init already.
    recorder.log.clear();
    MenuQtBridge::SkipNextInit(shown.get());
    shown->popup(QPoint(0, 0));
    shown->hide();
    EXPECT_EQ(recorder.log, (Strings{"closed"}));

    shown.reset();
    ::DestroyMenu(menu);
    Flush();
}

TEST(MenuQtBridgeTest, ItemTextConversion)
{
    EXPECT_EQ(MenuQtBridge::ItemText(CString("&Save\tCtrl+S"), false), QString("&Save\tCtrl+S"));
    EXPECT_EQ(MenuQtBridge::ItemText(CString("&Save\tCtrl+S"), true), QString("&Save"));
    EXPECT_EQ(MenuQtBridge::ItemText(CString("Fish && Chips"), false), QString("Fish && Chips"));
    EXPECT_EQ(MenuQtBridge::ItemText(CString("\x80 5"), false), QString::fromUtf8("\u20ac 5"));
    // Windows' prefix rules where they differ from Qt's: an '&' before a blank or at the end
    // shows nothing, where Qt would underline the blank.
    const struct {
        const char* windows;
        const char* qt;
    } prefixes[] = {
        {"Free Rotate && Skew\tF3", "Free Rotate && Skew\tF3"},
        {"Free Rotate & Skew", "Free Rotate  Skew"},
        {"Tab&\tF4", "Tab\tF4"},
        {"End&", "End"},
        {"&&&File", "&&&File"},
        {"&", ""},
    };
    for (const auto& c : prefixes)
        EXPECT_EQ(MenuQtBridge::ItemText(CString(c.windows), false), QString(c.qt)) << c.windows;
    EXPECT_EQ(MenuQtBridge::CommandId(nullptr), 0u);
}

}  // namespace menu_qt_bridge_tests

// "QuillomarkPrinterChanged" in the started program: the application's printer-change list, the
// view that joins it, and the printer commands that broadcast to it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/res/FrameworkIds.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "tests/app/StartedProgram.h"

namespace printer_change_tests {

namespace {

// A window in the printer-change list that records what it is told.
class PrinterChangeSpy : public CWnd {
public:
    PrinterChangeSpy(std::string name, std::vector<std::string>& heard) : m_name(std::move(name)), m_heard(heard)
    {
        // The printer-change list holds window handles and the broadcast arrives as a message, so
        // the spy needs a real window, although nothing ever shows it.
        CreateEx(0, nullptr, m_name.c_str(), WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr);
    }
    ~PrinterChangeSpy() override
    {
        // A test may have destroyed the window already, as the one where a receiver closes another
        // does; only a handle still held is destroyed here.
        if (m_hWnd != nullptr)
            DestroyWindow();
    }

    // Runs after the spy has recorded its name, so its own entry stands before whatever the
    // callback does to other windows.
    std::function<void()> onHeard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == GetPrinterChangedMessage()) {
            // The message must carry two zeros; anything else lengthens the entry, and the
            // comparison with the plain name fails.
            m_heard.push_back(m_name + (wParam == 0 && lParam == 0 ? "" : " with arguments"));
            if (onHeard)
                onHeard();
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    std::string m_name;
    // Refers to the fixture's list, which has to outlive the spy.
    std::vector<std::string>& m_heard;
};

class PrinterChangeTest : public StartedProgram {
protected:
    void TearDown() override
    {
        // The dialog answer is kept outside the fixture and would otherwise still be in force for
        // the next test.
        SetCommonDialogAnswer(nullptr);
        m_spies.clear();
        StartedProgram::TearDown();
    }

    PrinterChangeSpy& AddSpy(const std::string& name)
    {
        // The vector holds pointers, so a later AddSpy that makes it grow leaves the references
        // returned earlier valid.
        m_spies.push_back(std::make_unique<PrinterChangeSpy>(name, m_heard));
        m_app->AddPrinterChangeWindow(m_spies.back()->m_hWnd);
        return *m_spies.back();
    }

    bool InList(HWND hWnd) const { return m_app->m_printerChangeList.Find(hWnd) != nullptr; }

    std::vector<std::string> m_heard;
    // Declared after m_heard and so destroyed before it: no spy outlives the list it writes to.
    std::vector<std::unique_ptr<PrinterChangeSpy>> m_spies;
};

}  // namespace

TEST_F(PrinterChangeTest, BroadcastReachesTheViewWhichMakesThePrinterAgain)
{
    CTelvaView* pView = View();
    ASSERT_TRUE(InList(pView->m_hWnd));
    // Without a printer of the application's, only the view's handler makes one.
    m_app->SelectPrinter(nullptr, nullptr, TRUE);
    m_app->BroadcastPrinterChanged(FALSE);
    EXPECT_NE(nullptr, m_app->m_hDevMode);
    EXPECT_NE(nullptr, m_app->m_hDevNames);
    EXPECT_EQ(0, ::SendMessage(pView->m_hWnd, GetPrinterChangedMessage(), 0, 0));
}

TEST_F(PrinterChangeTest, ClosedViewLeavesTheList)
{
    // The handle is read while the view exists, as closing the document takes the view away.
    const HWND view = View()->m_hWnd;
    Document()->OnCloseDocument();
    EXPECT_FALSE(InList(view));
    m_app->BroadcastPrinterChanged(FALSE);   // nothing is sent to the window that is gone
}

TEST_F(PrinterChangeTest, WindowsAreToldOnceEachInTheOrderTheyJoined)
{
    PrinterChangeSpy& first = AddSpy("first");
    AddSpy("second");
    m_app->AddPrinterChangeWindow(first.m_hWnd);   // already in: stays first, told once
    m_app->BroadcastPrinterChanged(FALSE);
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), m_heard);

    m_heard.clear();
    m_app->RemovePrinterChangeWindow(first.m_hWnd);
    // Sent with TRUE this time, yet the entry is the plain name: the flag does not travel in the
    // message's parameters.
    m_app->BroadcastPrinterChanged(TRUE);
    EXPECT_EQ(std::vector<std::string>{"second"}, m_heard);
}

TEST_F(PrinterChangeTest, ReceiverClosingAnotherDuringTheBroadcastDoesNotStopIt)
{
    PrinterChangeSpy& first = AddSpy("first");
    PrinterChangeSpy& second = AddSpy("second");
    AddSpy("third");
    // The window closed is the next one due, the hardest case for a broadcast that walks the list
    // while a receiver shortens it: "second" must be skipped and "third" still reached.
    first.onHeard = [&] {
        m_app->RemovePrinterChangeWindow(second.m_hWnd);
        second.DestroyWindow();
    };
    m_app->BroadcastPrinterChanged(FALSE);
    EXPECT_EQ((std::vector<std::string>{"first", "third"}), m_heard);
}

TEST_F(PrinterChangeTest, PrintSetupBroadcastsOnlyWhenConfirmed)
{
    AddSpy("spy");
    SetCommonDialogAnswer([](CCommonDialog&) { return INT_PTR(IDCANCEL); });
    Command(ID_FILE_PRINT_SETUP);
    // The cancelled setup leaves the list of names empty, so the single "spy" expected below can
    // come only from the confirmed one.
    EXPECT_TRUE(m_heard.empty());

    SetCommonDialogAnswer([](CCommonDialog&) { return INT_PTR(IDOK); });
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(std::vector<std::string>{"spy"}, m_heard);
}

TEST_F(PrinterChangeTest, DeviceModeChangeBroadcasts)
{
    AddSpy("spy");
    // Windows sends this message to top-level windows when a device's settings change, so it goes
    // to the main frame, which has to pass it on.
    MainFrame()->SendMessage(WM_DEVMODECHANGE, 0, 0);
    EXPECT_EQ(std::vector<std::string>{"spy"}, m_heard);
}

}  // namespace printer_change_tests

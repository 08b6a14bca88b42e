// The program as it starts for the user, in folders of its own: InitInstance, then events
// until the view has painted and the first idle pass has run.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MessageBox.h"

// The application object with settings and the file-type registration in a throw-away
// folder, and message boxes answered and recorded; not yet started.
class ProgramInTempFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quillomark-started-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_folder + "/data").c_str(), 1);
        // The tests' program folder holds no tips file: start as a user who turned the tips off.
        std::filesystem::create_directories(m_folder + "/config/quillomark");
        std::ofstream(m_folder + "/config/quillomark/quillomark.ini") << "[Options]\nShowTipAtStartUp=0\n";
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            m_messages.emplace_back(text);
            return IDOK;
        });
        m_app = std::make_unique<CTelvaApp>();
    }

    void TearDown() override
    {
        if (m_app->m_pMainWnd != nullptr)
            m_app->m_pMainWnd->DestroyWindow();
        m_app.reset();
        SetMessageBoxAnswer(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    CMainFrame* MainFrame() const { return dynamic_cast<CMainFrame*>(m_app->m_pMainWnd); }

    std::string m_folder;
    std::vector<std::string> m_messages;
    std::unique_ptr<CTelvaApp> m_app;
};

// The program started as the user starts it, painted and past its first idle pass.
class StartedProgram : public ProgramInTempFolders {
protected:
    void SetUp() override
    {
        ProgramInTempFolders::SetUp();
        m_app->SetCommandLine(1, m_argv);
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_NE(View(), nullptr);
        ProcessEventsUntilPainted();
        RunIdle();
        // What the tests do starts with no messages; the start-up's are kept apart.
        m_startUpMessages.swap(m_messages);
    }

    void TearDown() override
    {
        if (CTelvaDoc* pDoc = Document())
            pDoc->SetModifiedFlag(FALSE);
        ProgramInTempFolders::TearDown();
    }

    // Until the view is shown with nothing left in its update region.
    void ProcessEventsUntilPainted()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            QApplication::processEvents();
            CTelvaView* pView = View();
            if (pView != nullptr && pView->IsWindowVisible() && !pView->GetUpdateRect(nullptr))
                return;
        }
        ADD_FAILURE() << "the view never painted";
    }

    // The idle pass the message loop runs once the queue is empty: the bars' update-UI (the
    // rulers get their unit and zoom from it), then what that invalidated painted.
    void RunIdle()
    {
        for (LONG nCount = 0; m_app->OnIdle(nCount); ++nCount) {
        }
        ProcessEventsUntilPainted();
    }

    CTelvaView* View() const { return MainFrame() != nullptr ? MainFrame()->GetActiveTelvaView() : nullptr; }
    CTelvaDoc* Document() const { return View() != nullptr ? View()->GetDocument() : nullptr; }

    void Command(UINT nId) { MainFrame()->SendMessage(WM_COMMAND, nId, 0); }

    std::vector<std::string> m_startUpMessages;

private:
    char m_programName[11] = "quillomark";
    char* m_argv[1] = {m_programName};
};

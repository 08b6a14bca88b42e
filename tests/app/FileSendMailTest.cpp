// File > Send in the started program: the document handed to xdg-email as an attachment, the
// mail program replaced by a recorder.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Page.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Document.h"
#include "tests/app/StartedProgram.h"

namespace file_send_mail_tests {

namespace {

namespace fs = std::filesystem;

class FileSendMailTest : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        m_runtime = m_folder + "/run";
        fs::create_directories(m_runtime);
        SaveVariable("XDG_RUNTIME_DIR", m_runtime);
        // A stand-in on PATH lets the command be enabled; the recorder means it never runs.
        const std::string bin = m_folder + "/bin";
        fs::create_directories(bin);
        std::ofstream(bin + "/xdg-email") << "#!/bin/sh\nexit 0\n";
        chmod((bin + "/xdg-email").c_str(), 0755);
        SaveVariable("PATH", bin);
        CDocument::SetMailLauncher([this](const std::vector<std::string>& argv) {
            m_launches.push_back(argv);
            return m_launchSucceeds;
        });
    }

    void TearDown() override
    {
        CDocument::SetMailLauncher(nullptr);
        for (const auto& [name, value] : m_savedVariables) {
            if (value.has_value())
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        StartedProgram::TearDown();
    }

    void SaveVariable(const std::string& name, const std::string& value)
    {
        const char* old = getenv(name.c_str());
        m_savedVariables.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    // The attachments' folders made in the runtime folder.
    std::vector<fs::path> MailFolders() const
    {
        std::vector<fs::path> folders;
        for (const auto& entry : fs::directory_iterator(m_runtime))
            folders.push_back(entry.path());
        return folders;
    }

    // Sends the document and returns the attachment xdg-email was given.
    std::string SendAndTakeAttachment()
    {
        m_launches.clear();
        Command(ID_FILE_SEND_MAIL);
        if (m_launches.size() != 1) {
            ADD_FAILURE() << "xdg-email started " << m_launches.size() << " times";
            return std::string();
        }
        const std::vector<std::string>& argv = m_launches[0];
        EXPECT_EQ(3u, argv.size());
        EXPECT_EQ("xdg-email", argv[0]);
        EXPECT_EQ("--attach", argv[1]);
        return argv.size() == 3 ? argv[2] : std::string();
    }

    std::string m_runtime;
    bool m_launchSucceeds = true;
    std::vector<std::vector<std::string>> m_launches;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_savedVariables;
};

}  // namespace

TEST_F(FileSendMailTest, ModifiedUntitledDocumentIsSentAsALoadableCopy)
{
    CTelvaDoc* pDoc = Document();
    const CSize size = pDoc->GetPageSize();
    pDoc->m_pages.Add(new CPage(0, 0, size.cx, size.cy));
    pDoc->SetModifiedFlag();
    const INT_PTR pages = pDoc->m_pages.GetSize();
    const std::string attachment = SendAndTakeAttachment();

    // The copy sits in a folder of its own in the runtime folder, named as the document.
    ASSERT_EQ(1u, MailFolders().size());
    EXPECT_EQ(MailFolders()[0] / (std::string(pDoc->GetTitle().GetString()) + ".qmk"), fs::path(attachment));
    EXPECT_TRUE(fs::exists(attachment));   // left for the mail program
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_TRUE(pDoc->GetPathName().IsEmpty());
    EXPECT_TRUE(m_messages.empty());

    // It is the document's own file: it opens with the same pages.
    auto* pCopy = dynamic_cast<CTelvaDoc*>(m_app->OpenDocumentFile(attachment.c_str()));
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(pages, pCopy->m_pages.GetSize());
}

TEST_F(FileSendMailTest, SavedUnchangedDocumentSendsItsOwnFile)
{
    const std::string saved = m_folder + "/Saved drawing.qmk";
    ASSERT_TRUE(Document()->DoSave(saved.c_str()));
    ASSERT_FALSE(Document()->IsModified());
    EXPECT_EQ(saved, SendAndTakeAttachment());
    EXPECT_TRUE(MailFolders().empty());

    // Once it changes, the copy goes instead and the file is left as it was.
    const auto written = fs::last_write_time(saved);
    Document()->SetModifiedFlag();
    const std::string attachment = SendAndTakeAttachment();
    EXPECT_NE(saved, attachment);
    EXPECT_EQ("Saved drawing.qmk", fs::path(attachment).filename().string());
    EXPECT_EQ(written, fs::last_write_time(saved));
    EXPECT_EQ(saved, std::string(Document()->GetPathName().GetString()));
}

TEST_F(FileSendMailTest, TitlesBecomeOneSafeFileName)
{
    struct Case {
        const char* title;
        const char* fileName;
    };
    const Case cases[] = {
        {"-rf /home", "-rf _home.qmk"},   // an absolute path: no option, no folder
        {"..", "Untitled.qmk"},
        {"a\\b\tc", "a_b_c.qmk"},
        {"Letter.QMK", "Letter.QMK"},
    };
    for (const Case& c : cases) {
        Document()->SetTitle(c.title);
        Document()->SetModifiedFlag();
        const fs::path attachment = SendAndTakeAttachment();
        EXPECT_TRUE(attachment.is_absolute()) << c.title;
        EXPECT_EQ(fs::path(m_runtime), attachment.parent_path().parent_path()) << c.title;
        EXPECT_EQ(std::string(c.fileName), attachment.filename().string()) << c.title;
        EXPECT_TRUE(fs::exists(attachment)) << c.title;
    }
}

TEST_F(FileSendMailTest, MailProgramThatDoesNotStartIsReportedAndLeavesNoCopy)
{
    m_launchSucceeds = false;
    Document()->SetModifiedFlag();
    SendAndTakeAttachment();
    EXPECT_EQ(std::vector<std::string>{"Unable to send the document."}, m_messages);
    EXPECT_TRUE(MailFolders().empty());
    EXPECT_TRUE(Document()->IsModified());
}

TEST_F(FileSendMailTest, WithoutXdgEmailTheCommandSaysSoAndSendsNothing)
{
    setenv("PATH", (m_folder + "/nothing-here").c_str(), 1);
    Document()->SetModifiedFlag();
    // Still enabled: the command is where the user learns what is missing.
    struct EnableProbe : CCmdUI {
        BOOL enabled = FALSE;
        void Enable(BOOL bOn) override
        {
            enabled = bOn;
            m_bEnableChanged = TRUE;
        }
    } state;
    state.m_nID = ID_FILE_SEND_MAIL;
    state.DoUpdate(Document(), TRUE);
    EXPECT_TRUE(state.enabled);
    Command(ID_FILE_SEND_MAIL);
    EXPECT_TRUE(m_launches.empty());
    EXPECT_TRUE(MailFolders().empty());
    EXPECT_EQ(std::vector<std::string>{"Unable to send the document.\nThe mail program xdg-email is not installed."},
              m_messages);
    EXPECT_TRUE(Document()->IsModified());
}

}  // namespace file_send_mail_tests

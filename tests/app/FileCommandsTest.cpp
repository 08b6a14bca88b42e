// A document through the File menu: saved with Save As, closed, opened again with Open, the
// file prompts and the save-options dialog answered as the user would.
#include <vector>

#include "model/GuideLines.h"
#include "model/Page.h"
#include "model/TelvaObj.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/ModalLoop.h"
#include "tests/app/StartedProgram.h"

namespace {

using Bytes = std::vector<BYTE>;

class FileCommandsTest : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        // The save-options dialog keeps the version it proposes.
        ModalLoop::SetTestHook([](CWnd* pWnd) { pWnd->SendMessage(WM_COMMAND, IDOK, 0); });
    }

    void TearDown() override
    {
        ModalLoop::SetTestHook(nullptr);
        SetFilePromptAnswer(nullptr);
        StartedProgram::TearDown();
    }

    // The next file prompt answers with this path; records whether it was an open prompt.
    void AnswerFilePrompt(const std::string& path)
    {
        SetFilePromptAnswer([this, path](CString& fileName, BOOL openFileDialog) {
            m_prompts.push_back(openFileDialog != FALSE);
            fileName = path.c_str();
            return TRUE;
        });
    }

    static Bytes ContentsOf(const std::string& path)
    {
        CStorage root;
        CCompoundFile::Load(path.c_str(), root);
        const CStorageStream* contents = root.FindStream("Contents");
        return contents != nullptr ? contents->GetData() : Bytes();
    }

    // What a page holds that the file keeps: its objects' bounds and its guides.
    struct PageSummary {
        std::vector<CRect> objects;
        std::vector<std::pair<LONG, LONG>> guides;
        bool operator==(const PageSummary& other) const
        {
            return objects == other.objects && guides == other.guides;
        }
    };

    static std::vector<PageSummary> Summary(CTelvaDoc* pDoc)
    {
        std::vector<PageSummary> pages;
        for (INT_PTR i = 0; i < pDoc->m_pages.GetSize(); ++i) {
            const CPage* pPage = static_cast<CPage*>(pDoc->m_pages[i]);
            PageSummary page;
            for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos != nullptr;)
                page.objects.push_back(static_cast<CTelvaObj*>(pPage->m_objects.GetNext(pos))->m_rcBounds);
            for (INT_PTR g = 0; g < pPage->m_guideLines.GetCount(); ++g) {
                const GuideLine& guide = pPage->m_guideLines.GetGuide(g);
                page.guides.emplace_back(guide.vertical, guide.position);
            }
            pages.push_back(page);
        }
        return pages;
    }

    std::vector<bool> m_prompts;
};

TEST_F(FileCommandsTest, SavedClosedAndOpenedTheDocumentIsTheSame)
{
    CTelvaDoc* pDoc = Document();
    const CSize size = pDoc->GetPageSize();
    pDoc->m_pages.Add(new CPage(0, 0, size.cx, size.cy));
    pDoc->Add(new CTelvaObj(CRect(100, 200, 1540, 1640)));
    pDoc->Add(new CTelvaObj(CRect(-500, 0, 700, 900)));   // partly on the pasteboard
    static_cast<CPage*>(pDoc->m_pages[0])->m_guideLines.AddGuide(TRUE, 1440);
    static_cast<CPage*>(pDoc->m_pages[0])->m_guideLines.AddGuide(FALSE, 2880);
    pDoc->SetCurrentPage(1);
    pDoc->Add(new CTelvaObj(CRect(720, 720, 2160, 4320)));
    static_cast<CPage*>(pDoc->m_pages[1])->m_guideLines.AddGuide(FALSE, 720);
    pDoc->SetCurrentPage(0);
    const std::vector<PageSummary> before = Summary(pDoc);
    ASSERT_EQ(before.size(), 2u);

    const std::string first = m_folder + "/first.qmk";
    AnswerFilePrompt(first);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_prompts, std::vector<bool>{false});
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();
    ASSERT_TRUE(CCompoundFile::IsCompoundFile(first.c_str()));
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(std::string(pDoc->GetPathName().GetString()), first);

    Command(ID_FILE_CLOSE);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    EXPECT_EQ(View(), nullptr);

    AnswerFilePrompt(first);
    Command(ID_FILE_OPEN);
    EXPECT_EQ(m_prompts, (std::vector<bool>{false, true}));
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 1);
    ASSERT_NE(View(), nullptr);
    ProcessEventsUntilPainted();
    CTelvaDoc* pOpened = Document();
    EXPECT_FALSE(pOpened->IsModified());
    EXPECT_EQ(Summary(pOpened), before);
    EXPECT_EQ(pOpened->GetPageSize(), size);

    const std::string second = m_folder + "/second.qmk";
    AnswerFilePrompt(second);
    Command(ID_FILE_SAVE_AS);
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();
    const Bytes contents = ContentsOf(first);
    ASSERT_FALSE(contents.empty());
    EXPECT_EQ(ContentsOf(second), contents);
}

TEST_F(FileCommandsTest, CancelledSaveAsWritesNothingAndKeepsTheDocumentOpen)
{
    SetFilePromptAnswer([](CString&, BOOL) { return FALSE; });
    Document()->Add(new CTelvaObj(CRect(0, 0, 1440, 1440)));
    Command(ID_FILE_SAVE_AS);
    EXPECT_TRUE(Document()->IsModified());
    EXPECT_TRUE(Document()->GetPathName().IsEmpty());
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    EXPECT_TRUE(m_messages.empty());
}

}  // namespace

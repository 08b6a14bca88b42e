// A document through the File menu: saved with Save As, closed, opened again with Open, the
// file prompts and the save-options dialog answered as the user would.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "model/GuideLines.h"
#include "model/Page.h"
#include "model/TelvaObj.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "platform/ui/FilePrompt.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/RecentFileList.h"
#include "platform/ui/ModalLoop.h"
#include "tests/app/StartedProgram.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace file_commands_tests {

namespace {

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

namespace {

// A text in a field of fixed size, padded with zeros.
void WriteField(CArchive& ar, const char* text, UINT size)
{
    std::vector<char> field(size, '\0');
    std::strncpy(field.data(), text, size - 1);
    ar.Write(field.data(), size);
}

void WriteZeros(CArchive& ar, UINT size)
{
    WriteField(ar, "", size);
}

// The "Normal" style of a new document: the program's default paragraph (left-aligned, single
// spacing, the Symbol bullet) and character format (12-point Arial, automatic leading).
void WriteNormalStyle(CArchive& ar)
{
    const COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
    WriteField(ar, "Normal", 100);
    WriteZeros(ar, 100 + 4);
    // Paragraph format.
    ar << DWORD(0x9FF) << LONG(0);
    WriteZeros(ar, 100);
    ar << LONG(0) << WORD(1) << LONG(0) << LONG(0) << LONG(0) << LONG(0) << LONG(0) << LONG(100) << SHORT(0)
       << WORD(0);
    ar << DWORD(0) << LONG(-240) << DWORD(text) << DWORD(0);
    WriteField(ar, "Symbol", 32);
    ar << BYTE(2) << BYTE(0x22) << WORD(0) << WORD(0);
    WriteZeros(ar, 4 + 4 + 128 + 64 + 2);
    // Character format.
    ar << LONG(0) << DWORD(0xF801000F) << LONG(0);
    WriteZeros(ar, 100);
    ar << DWORD(0) << LONG(-240) << LONG(288) << LONG(0) << LONG(0) << DWORD(text) << BYTE(0) << BYTE(0x22)
       << BYTE(1) << BYTE(12) << LONG(100) << LONG(100) << LONG(0);
    WriteField(ar, "Arial", 32);
}

void WritePage(CArchive& ar, const char* name, const char* masterName, DWORD master)
{
    ar << WORD(0) << DWORD(0);   // no objects, no guides
    // The single page's rectangle, centred on the pasteboard; kind 1, a single page.
    ar << CRect(22680, 20880, 34920, 36720) << CString(name) << CString(masterName) << DWORD(1) << master;
}

}  // namespace

TEST_F(FileCommandsTest, ANewDocumentIsSavedWithTheProgramsDefaultStyleWholeByteForByte)
{
    const std::string path = m_folder + "/new.qmk";
    ASSERT_TRUE(Document()->OnSaveDocument(path.c_str()));
    const Bytes expected = StoreBytes([](CArchive& ar) {
        ar << WORD(3502) << WORD(200) << WORD(0) << DWORD(0xFFFFFF);
        ar << WORD(2) << DWORD(0xFFFFFF) << DWORD(0);   // user colours: white, black
        ar << DWORD(1);
        WriteNormalStyle(ar);
        ar << CRect(720, 720, 720, 720) << CSize(12240, 15840) << WORD(1) << WORD(1) << LONG(180)
           << CSize(57600, 57600) << CPoint(22680, 20880) << CRect(-22680, -20880, 34920, 36720) << LONG(1440);
        ar << WORD(0) << WORD(0);   // no pictures, no stories
        // One page: the class "CPage" with schema 2 first, then the record.
        ar << WORD(1) << WORD(0xFFFF) << WORD(2) << WORD(5);
        ar.Write("CPage", 5);
        WritePage(ar, "", "A-Master", 0);
        // One master: the class again by its number (1).
        ar << WORD(1) << WORD(0x8001);
        WritePage(ar, "A-Master", "[None]", 1);   // a master shows no master
        ar << DWORD(0) << WORD(0) << DWORD(0);   // no pasteboard objects, no numbering, no OLE items
    });
    const Bytes contents = ContentsOf(path);
    for (size_t i = 0; i < std::min(expected.size(), contents.size()); ++i)
        ASSERT_EQ(contents[i], expected[i]) << "at byte " << i;
    EXPECT_EQ(contents.size(), expected.size());
}

TEST_F(FileCommandsTest, AnEmptyFileIsRefusedWithTheFileFormatMessageAndNotRemembered)
{
    const std::string path = m_folder + "/empty.qmk";
    std::ofstream(path, std::ios::binary).close();
    AnswerFilePrompt(path);
    Command(ID_FILE_OPEN);
    EXPECT_EQ(m_messages, std::vector<std::string>{"Unexpected file format."});
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    ASSERT_NE(m_app->m_pRecentFileList, nullptr);
    for (int i = 0; i < m_app->m_pRecentFileList->GetSize(); ++i)
        EXPECT_EQ((*m_app->m_pRecentFileList)[i].Find("empty.qmk"), -1) << i;
}

}  // namespace file_commands_tests

// File names in Latin, Greek and Chinese through the program as the dialogs hand them over (the
// file system's UTF-8 bytes): Save As, Save, Open and the recent files, File > Export to every
// format, linked pictures read and stored, a missing one reported, and New From Template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/TemplateCategory.h"
#include "app/TemplateDlg.h"
#include "app/TemplateRecord.h"
#include "app/res/resource.h"
#include "core/ProgramFolder.h"
#include "export/IllustratorDocumentWriter.h"
#include "imaging/Image.h"
#include "model/Page.h"
#include "model/SharedDib.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/RecentFileList.h"
#include "platform/res/FrameworkIds.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/ModalLoop.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/NativePath.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/StartedProgram.h"

namespace foreign_file_names_tests {

namespace fs = std::filesystem;

namespace {

// "café", "παράδειγμα" and "示例" in UTF-8.
const char* const kNames[] = {"caf\xC3\xA9",
                              "\xCF\x80\xCE\xB1\xCF\x81\xCE\xAC\xCE\xB4\xCE\xB5\xCE\xB9\xCE\xB3\xCE\xBC\xCE\xB1",
                              "\xE7\xA4\xBA\xE4\xBE\x8B"};

// A file that can't be opened gives an empty string, so the export tests' checks for non-empty
// content also show that the file exists under exactly that name.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lists bare names, sub-folders included, without going into them. The tests compare the whole
// set, so a temporary file left behind, or a second file under a misspelled name, fails them as
// surely as a missing one.
std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ForeignFileNames : public StartedProgram {
protected:
    // With the hook in place, a modal dialog gets an OK command at once, so a test can send a menu
    // command and carry on when it returns, with nobody at the screen.
    void SetUp() override
    {
        StartedProgram::SetUp();
        // Every dialog on the way (save options, export settings) keeps what it proposes.
        ModalLoop::SetTestHook([](CWnd* pWnd) { pWnd->SendMessage(WM_COMMAND, IDOK, 0); });
    }

    // The hook and the prompt answer are set through global functions, not held by the fixture, so
    // they would outlive the test and answer dialogs in the next one if they were not cleared
    // here.
    void TearDown() override
    {
        ModalLoop::SetTestHook(nullptr);
        SetFilePromptAnswer(nullptr);
        StartedProgram::TearDown();
    }

    // The next file prompts answer with this path, as the file dialog hands it over.
    void AnswerFilePrompt(const std::string& path)
    {
        // The path is captured by value because the answer is used after this call has returned.
        // It ignores the BOOL, so open and save prompts get the same path, and it stands until
        // another answer replaces it.
        SetFilePromptAnswer([path](CString& fileName, BOOL) {
            fileName = path.c_str();
            return TRUE;
        });
    }

    // A folder named after the name, so that the folders of a path are foreign too.
    std::string FolderFor(const std::string& name)
    {
        // Creating a folder that exists already does nothing, so tests call this again and again
        // just to get the path.
        const std::string folder = m_folder + "/" + name;
        fs::create_directories(folder);
        return folder;
    }

    void AddRectangle()
    {
        CTelvaDoc* pDoc = Document();
        // The rectangle's coordinates are relative to the page, so the page frame's corner is
        // added to place it on the current page wherever that lies in the document.
        const CPoint origin = pDoc->GetCurrentPageFrame().TopLeft();
        auto* rect = new CDrawRectCurve(CRect(1000, 1000, 3000, 2000) + origin);
        rect->SetCornersFromBounds();
        rect->m_fill.kind = FillRecord::kSolid;
        rect->m_fill.colour = RGB(255, 0, 0);
        rect->RecalcBounds();
        pDoc->Add(rect);
    }

    // The file need not exist when the picture is placed; one test writes it only afterwards. The
    // returned pointer is for looking at the picture while its document is open.
    CImage* AddPicture(const std::string& path)
    {
        CTelvaDoc* pDoc = Document();
        const CPoint origin = pDoc->GetCurrentPageFrame().TopLeft();
        // The picture is 1440 units each way and starts at 2500 down, past the rectangle's end at
        // 2000, so the two can share a page without overlapping.
        auto* image = new CImage(CRect(1000, 2500, 2440, 3940) + origin, path.c_str(), pDoc);
        pDoc->Add(image);
        return image;
    }

    // Goes through the pages in order and each page's objects from the head of the list. GetNext
    // both returns the object and moves the position on, so it may be called only once per turn.
    // Without a picture the result is null.
    static CImage* FirstPicture(CTelvaDoc* pDoc)
    {
        for (INT_PTR i = 0; i < pDoc->m_pages.GetSize(); ++i) {
            const CPage* pPage = static_cast<CPage*>(pDoc->m_pages[i]);
            for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos != nullptr;)
                if (auto* image = dynamic_cast<CImage*>(static_cast<CObject*>(pPage->m_objects.GetNext(pos))))
                    return image;
        }
        return nullptr;
    }

    // Returns the raw bytes of the document's main stream, so that a test can look for a path
    // exactly as it was stored. If the stream isn't there, the string is empty and the search for
    // a path in it fails.
    static std::string Contents(const std::string& path)
    {
        CStorage root;
        CCompoundFile::Load(path.c_str(), root);
        const CStorageStream* contents = root.FindStream("Contents");
        if (contents == nullptr)
            return std::string();
        const auto& data = contents->GetData();
        return std::string(data.begin(), data.end());
    }
};

// A small picture of one colour written by the program's own codec for the path's extension.
void WritePicture(const std::string& path)
{
    // SaveFile leaves the bitmap with the caller, which is why it is freed here. A failed ASSERT
    // returns only from this helper: the calling test goes on and fails later on the missing
    // picture.
    HGLOBAL hDib = CSharedDib::CreateDIBWithResolution(8, 6, nullptr, 24, 0, 0);
    ASSERT_EQ(CSharedDib::SaveFile(path.c_str(), hDib, FALSE, 0), CSharedDib::kSaved) << path;
    GlobalFree(hDib);
}

}  // namespace

// Each round takes one name through the whole life of a file: saved, saved again, closed, opened
// from the recent files, closed, opened by the dialog. Every step must give back the same bytes of
// the path.
TEST_F(ForeignFileNames, SaveAsSaveOpenAndTheRecentFilesKeepTheName)
{
    for (const std::string name : kNames) {
        SCOPED_TRACE(name);
        const std::string path = FolderFor(name) + "/" + name + ".qmk";
        AddRectangle();
        AnswerFilePrompt(path);
        Command(ID_FILE_SAVE_AS);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(m_messages.empty()) << m_messages.front();
        ASSERT_TRUE(CCompoundFile::IsCompoundFile(path.c_str()));
        EXPECT_EQ(FilesIn(FolderFor(name)), std::set<std::string>{name + ".qmk"});
        EXPECT_EQ(std::string(Document()->GetPathName().GetString()), path);
        // The title is program text: the name where the code page has its letters.
        EXPECT_EQ(std::string(Document()->GetTitle().GetString()), DisplayPath(name + ".qmk"));

        // Save writes the same file again.
        const std::string first = ReadAll(path);
        // The second rectangle gives Save something to write. Without a change, the comparison
        // with the first bytes could not tell a save from a command that did nothing.
        AddRectangle();
        Command(ID_FILE_SAVE);
        EXPECT_NE(ReadAll(path), first);
        EXPECT_EQ(FilesIn(FolderFor(name)).size(), 1u);

        CRecentFileList& recent = *m_app->m_pRecentFileList;
        // Entry 0 is the file used last, and it is also the one that ID_FILE_MRU_FILE1 opens
        // below.
        EXPECT_EQ(std::string(recent[0].GetString()), path);
        CString shown;
        // The file's own folder is passed as the current one, so the text for the menu comes down
        // to the bare file name.
        ASSERT_TRUE(recent.GetDisplayName(shown, 0, FolderFor(name).c_str(), -1, TRUE));
        EXPECT_EQ(std::string(shown.GetString()), DisplayPath(name + ".qmk"));

        Command(ID_FILE_CLOSE);
        // The count must be back at 0 first, or the 1 expected after the next command could be the
        // old document still open.
        ASSERT_EQ(m_app->GetOpenDocumentCount(), 0);
        Command(ID_FILE_MRU_FILE1);
        ASSERT_EQ(m_app->GetOpenDocumentCount(), 1) << "the recent file did not open";
        EXPECT_EQ(std::string(Document()->GetPathName().GetString()), path);
        Command(ID_FILE_CLOSE);

        AnswerFilePrompt(path);
        Command(ID_FILE_OPEN);
        ASSERT_EQ(m_app->GetOpenDocumentCount(), 1) << "File > Open did not open the file";
        EXPECT_EQ(std::string(Document()->GetPathName().GetString()), path);
        EXPECT_TRUE(m_messages.empty()) << m_messages.front();
        Command(ID_FILE_CLOSE);
        // The next round's AddRectangle draws into the current document, so a new one has to be
        // open when this round ends.
        Command(ID_FILE_NEW);
    }
}

// The set of expected files grows with each export and is compared with the folder every time.
// After png and jpg it holds just those two, so a stray file is blamed on the format that left it.
TEST_F(ForeignFileNames, ExportWritesEveryFormatUnderTheChosenNameAndNothingBeside)
{
    AddRectangle();
    const char* const rasters[] = {"png", "jpg", "tif", "bmp", "gif", "pcx", "tga"};
    for (const std::string name : kNames) {
        SCOPED_TRACE(name);
        const std::string folder = FolderFor(name);
        std::set<std::string> expected;
        // Runs one export through the menu command and returns the bytes written. The messages are
        // cleared at the end so that a failure in one format isn't reported again for the next.
        auto exportTo = [&](const std::string& extension) {
            const std::string path = folder + "/" + name + "." + extension;
            AnswerFilePrompt(path);
            Command(ID_FILE_EXPORT);
            expected.insert(name + "." + extension);
            EXPECT_TRUE(m_messages.empty()) << extension << ": " << m_messages.front();
            m_messages.clear();
            EXPECT_EQ(FilesIn(folder), expected) << extension;
            return ReadAll(path);
        };
        for (const std::string extension : rasters) {
            // The export has to come before the picture is constructed, since that reads the file
            // just written.
            EXPECT_FALSE(exportTo(extension).empty()) << extension;
            // The program reads it back by the same name, as a linked picture.
            const CSharedDib picture((folder + "/" + name + "." + extension).c_str());
            EXPECT_NE(picture.GetDIBHandle(), nullptr) << extension;
        }
        EXPECT_EQ(exportTo("pdf").substr(0, 5), "%PDF-");
        // Illustrator and EPS take their prologs from the build's program folder, which the
        // tests' program folder is not.
        for (const int kind : {CIllustratorDocumentWriter::kIllustrator, CIllustratorDocumentWriter::kEps}) {
            const std::string file = name + (kind == CIllustratorDocumentWriter::kEps ? ".eps" : ".ai");
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            // The writer is used directly instead of through the menu command, because its data
            // folder has to be changed between construction and WriteFile. It holds a pointer to
            // the device context, which is declared first and so is destroyed after it.
            CIllustratorDocumentWriter writer(*Document(), View(), &dc, kind);
            // The resources folder lies beside the program folder: for a program folder
            // build/tests this gives build/resources.
            writer.m_strDataFolder = (fs::path(GetProgramFolder().GetString()).parent_path() / "resources").c_str();
            CString error;
            EXPECT_TRUE(writer.WriteFile((folder + "/" + file).c_str(), error)) << file << ": " << error.GetString();
            expected.insert(file);
            EXPECT_EQ(FilesIn(folder), expected) << file;
            // Both kinds are PostScript files, so the same four characters open them.
            EXPECT_EQ(ReadAll(folder + "/" + file).substr(0, 4), "%!PS") << file;
        }
    }
}

TEST_F(ForeignFileNames, LinkedPicturesAreReadAndTheDocumentFindsThemAgain)
{
    // The document's own name is plain ASCII, so only the picture's name is under test. All nine
    // rounds, three names by three formats, save over this one file.
    const std::string document = m_folder + "/links.qmk";
    for (const std::string name : kNames) {
        for (const char* extension : {"png", "jpg", "tif"}) {
            SCOPED_TRACE(name + "." + extension);
            const std::string path = FolderFor(name) + "/" + name + "." + extension;
            WritePicture(path);
            // A new document for each round holds a single picture, so FirstPicture can't return
            // one from an earlier round.
            Command(ID_FILE_NEW);
            CImage* image = AddPicture(path);
            EXPECT_TRUE(image->IsPictureLoaded());

            AnswerFilePrompt(document);
            Command(ID_FILE_SAVE_AS);
            ASSERT_TRUE(m_messages.empty()) << m_messages.front();
            // Where the code page spells the name, it stores it so, as the documents of before;
            // other names keep their own bytes.
            const std::string stored = StoredPath(path);
            EXPECT_TRUE(Contains(Contents(document), stored));
            // The é of the first name is C3 A9 in UTF-8 but E9 in the code page, so its stored
            // path differs from the one given. The Greek and Chinese paths must come through
            // unchanged.
            EXPECT_EQ(stored == path, name != kNames[0]);
            Command(ID_FILE_CLOSE);

            AnswerFilePrompt(document);
            Command(ID_FILE_OPEN);
            ASSERT_NE(Document(), nullptr);
            ASSERT_EQ(std::string(Document()->GetPathName().GetString()), document);
            // The picture placed above belonged to the document that has been closed. The reopened
            // one has its own object, which knows the file only by the stored path.
            CImage* reopened = FirstPicture(Document());
            ASSERT_NE(reopened, nullptr);
            EXPECT_NE(reopened->FindOrLoadPicture(), nullptr);
            Command(ID_FILE_CLOSE);
        }
    }
}

TEST_F(ForeignFileNames, APictureLinkedByItsCodePageNameIsRead)
{
    // An older document holds "café" in code page 1252.
    const std::string path = FolderFor("caf\xC3\xA9") + "/caf\xC3\xA9.png";
    WritePicture(path);
    // The folder and the file both carry the single byte E9, while on disk both are spelled C3 A9.
    // No file exists under the bytes given here, so the picture loads only if each part of the
    // path is matched to its UTF-8 name.
    CImage* image = AddPicture(m_folder + "/caf\xE9/caf\xE9.png");
    EXPECT_TRUE(image->IsPictureLoaded());
}

// The pictures are there when they are placed and are deleted before the export, so it is the
// export that has to notice. One message must name both missing files.
TEST_F(ForeignFileNames, AnExportNamesTheMissingLinkedPicturesOnce)
{
    AddRectangle();
    const std::string folder = FolderFor("links");
    const std::string greek = folder + "/" + kNames[1] + ".png";
    const std::string chinese = folder + "/" + kNames[2] + ".jpg";
    WritePicture(greek);
    WritePicture(chinese);
    // The same file is placed twice so that a report made per picture, not per file, would name it
    // twice.
    AddPicture(greek);
    AddPicture(greek);
    AddPicture(chinese);
    AddPicture(folder + "/here.png");   // written after it was placed: there at the export
    WritePicture(folder + "/here.png");
    fs::remove(greek);
    fs::remove(chinese);
    // Anything reported while placing the pictures is dropped, so that the count below is of the
    // export's messages alone.
    m_messages.clear();

    for (const char* extension : {"png", "pdf"}) {
        SCOPED_TRACE(extension);
        const std::string target = FolderFor("out") + "/page." + extension;
        AnswerFilePrompt(target);
        Command(ID_FILE_EXPORT);
        EXPECT_FALSE(ReadAll(target).empty());
        ASSERT_EQ(m_messages.size(), 1u);
        const std::string& message = m_messages[0];
        EXPECT_TRUE(Contains(message, DisplayPath(greek))) << message;
        EXPECT_TRUE(Contains(message, DisplayPath(chinese))) << message;
        EXPECT_FALSE(Contains(message, "here.png")) << message;
        // The first and the last place where the name is found are the same only if it occurs
        // once.
        EXPECT_EQ(message.find(DisplayPath(greek)), message.rfind(DisplayPath(greek))) << "named once: " << message;
        // The second format must report the missing pictures again, so the report is due at each
        // export and not just at the first.
        m_messages.clear();
    }
}

TEST_F(ForeignFileNames, TemplatesInForeignFoldersAreListedAndOpen)
{
    // The source is saved under a plain name and then copied by the file system, so the foreign
    // names in this test don't depend on the program's own saving.
    AnswerFilePrompt(m_folder + "/source.qmk");
    Command(ID_FILE_SAVE_AS);
    ASSERT_TRUE(m_messages.empty()) << m_messages.front();
    const std::string templates = FolderFor("templates");
    for (const std::string name : kNames) {
        SCOPED_TRACE(name);
        const std::string category = templates + "/" + name + "-" + name;   // long enough for a category
        fs::create_directories(category);
        fs::copy_file(m_folder + "/source.qmk", category + "/" + name + ".qmk");
    }
    CTemplateDlg dlg;
    dlg.LoadCategoriesFrom(templates.c_str());
    ASSERT_EQ(dlg.m_categories.GetSize(), 3);
    for (INT_PTR i = 0; i < dlg.m_categories.GetSize(); ++i) {
        // Each category holds one file. A count of 1 in every round also shows that the list is
        // refilled and not added to.
        dlg.FillTemplates(static_cast<int>(i));
        ASSERT_EQ(dlg.m_templates.GetSize(), 1);
        const auto* record = static_cast<const TemplateRecord*>(dlg.m_templates[0]);
        // The order of the categories isn't assumed: the name to expect is taken from the record's
        // own path. That path must be the raw bytes that exist on disk, while the title is the
        // text for display.
        const std::string path = record->path.GetString();
        SCOPED_TRACE(path);
        EXPECT_TRUE(fs::exists(path));
        const std::string file = fs::path(path).stem().string();
        EXPECT_EQ(std::string(record->title.GetString()), DisplayPath(file));
        // The copies opened in earlier rounds stay open, so the count is taken afresh and has to
        // grow by one.
        const int before = m_app->GetOpenDocumentCount();
        EXPECT_NE(m_app->OpenTemplateCopy(record->path), nullptr);
        EXPECT_EQ(m_app->GetOpenDocumentCount(), before + 1);
    }
}

}  // namespace foreign_file_names_tests

/*
 * Checks how templates are found, that the build produced them, and how the running program opens
 * them. The dialog tests lay out small folders of their own in a temporary directory, while the
 * others read the files in the build's program folder and so need its data step to have run. The
 * NewFromTemplate fixture starts the whole application, with its settings redirected and message
 * boxes answered, and takes it down again after each test.
 */
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "app/TemplateCategory.h"
#include "app/TemplateDlg.h"
#include "app/TemplateRecord.h"
#include "commands/TelvaView.h"
#include "core/ProgramFolder.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawRectCurve.h"
#include "platform/ui/Document.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StatusBar.h"

namespace template_dlg_tests {

namespace fs = std::filesystem;

namespace {

// Reads in binary so that bytes compare exactly. A file that cannot be opened yields an empty
// string, which the signature checks then reject.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The build's program folder, where the data step puts the program's files; the tests run one
// folder below it.
fs::path BuildProgramFolder() { return fs::path(GetProgramFolder().GetString()).parent_path(); }

class TemplateDlgTest : public ::testing::Test {
protected:
    // The name may contain a subfolder, which must exist already, since opening a stream creates
    // no folders.
    void Touch(const std::string& name) { std::ofstream(m_dir.filePath(name.c_str()).toStdString()) << "x"; }
    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(TemplateDlgTest, CategoriesAreTheSubfoldersWithLongEnoughNames)
{
    fs::create_directories(m_dir.filePath("Brochures").toStdString());
    fs::create_directories(m_dir.filePath("XY").toStdString());
    CTemplateDlg dlg;
    dlg.LoadCategoriesFrom(m_dir.path().toStdString().c_str());
    // Two subfolders exist, but the two-letter "XY" is too short to count as a category.
    ASSERT_EQ(dlg.m_categories.GetSize(), 1);
    EXPECT_EQ(static_cast<TemplateCategory*>(dlg.m_categories[0])->name, "Brochures");
    EXPECT_FALSE(dlg.HasTemplates());
}

TEST_F(TemplateDlgTest, DocumentFilesAreTemplatesWithTitlesAndPreviewPaths)
{
    fs::create_directories(m_dir.filePath("Empty").toStdString());
    fs::create_directories(m_dir.filePath("Cards").toStdString());
    Touch("Cards/flyer.qmk");
    Touch("Cards/note.txt");
    CTemplateDlg dlg;
    dlg.LoadCategoriesFrom(m_dir.path().toStdString().c_str());
    EXPECT_TRUE(dlg.HasTemplates());   // a later category holds one
    // The test does not rely on the order in which the two folders are listed, so it looks up
    // where "Cards" landed.
    const int cards = static_cast<TemplateCategory*>(dlg.m_categories[0])->name == "Cards" ? 0 : 1;
    dlg.FillTemplates(cards);
    ASSERT_EQ(dlg.m_templates.GetSize(), 1);
    const auto* record = static_cast<TemplateRecord*>(dlg.m_templates[0]);
    EXPECT_EQ(record->title, "flyer");
    // The path is the document's own with .png in place of .qmk, and is filled in although no such
    // picture exists here.
    EXPECT_EQ(std::string(record->previewPath.GetString()), m_dir.filePath("Cards/flyer.png").toStdString());
    EXPECT_EQ(record->preview->GetDIBHandle(), nullptr);   // no picture: an empty preview
    EXPECT_EQ(CTemplateDlg::GetFolderName("noseparator"), "None");
}

TEST(ProgramFolderData, TheTemplateAndTheStartUpPictureAreBuilt)
{
    const fs::path folder = BuildProgramFolder();
    // file_size throws when the file is missing, which also fails the test.
    EXPECT_GT(fs::file_size(folder / "Templates" / "Flyers" / "Flyer.qmk"), 0u);
    const std::string preview = ReadAll(folder / "Templates" / "Flyers" / "Flyer.png");
    EXPECT_EQ(preview.substr(0, 4), "\x89PNG");
    const std::string picture = ReadAll(folder / "startup.bmp");
    EXPECT_EQ(picture.substr(0, 2), "BM");
}

// The program started as the user starts it, its settings in a throw-away folder.
class NewFromTemplate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The variables are set before the application is constructed, so that it finds the
        // throw-away folders from the start.
        setenv("XDG_CONFIG_HOME", (home.path().toStdString() + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home.path().toStdString() + "/data").c_str(), 1);
        // Answers each box with OK at once, so that none waits for a user.
        SetMessageBoxAnswer([](LPCSTR, LPCSTR, UINT) { return IDOK; });
        app = std::make_unique<CTelvaApp>();
        char name[] = "quillomark";
        char* argv[] = {name};
        app->SetCommandLine(1, argv);
        ASSERT_TRUE(app->InitInstance());
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp failed, so there may be no main window. The window goes
        // while the application object still exists, and the box answer is withdrawn last, so that
        // a box raised during closing still gets its reply.
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        app.reset();
        SetMessageBoxAnswer(nullptr);
    }

    QTemporaryDir home;
    std::unique_ptr<CTelvaApp> app;
};

// Opens the built template as New From Template does.
TEST_F(NewFromTemplate, OpensAnUntitledCopyAndLeavesTheTemplateAlone)
{

    const fs::path templateFile = BuildProgramFolder() / "Templates" / "Flyers" / "Flyer.qmk";
    const std::string before = ReadAll(templateFile);
    CDocument* first = app->OpenTemplateCopy(templateFile.string().c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTitle(), "Untitled-1.QMK");
    EXPECT_TRUE(first->GetPathName().IsEmpty());
    EXPECT_TRUE(first->IsModified());
    // Opened while the first copy is still open, so the two need different numbers in their
    // titles.
    CDocument* second = app->OpenTemplateCopy(templateFile.string().c_str());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTitle(), "Untitled-2.QMK");
    EXPECT_EQ(ReadAll(templateFile), before);
    // The title is just a label: no file of that name may appear beside the template or in the
    // program folder.
    EXPECT_FALSE(fs::exists(templateFile.parent_path() / "Untitled-1.QMK"));
    EXPECT_FALSE(fs::exists(BuildProgramFolder() / "Untitled-1.QMK"));

}

// The shipped template holds real rectangles: opened, its page shows the boxes its preview shows.
TEST_F(NewFromTemplate, TheFlyerOpensWithTheBoxesItsPreviewShows)
{

    const fs::path folder = BuildProgramFolder() / "Templates" / "Flyers";
    auto* doc = dynamic_cast<CTelvaDoc*>(app->OpenTemplateCopy((folder / "Flyer.qmk").string().c_str()));
    ASSERT_NE(doc, nullptr);
    const CObList& objects = doc->GetCurrentPage()->m_objects;
    // This must be fatal: the loop below indexes colours[4] once per object, and a fifth object
    // would run past its end.
    ASSERT_EQ(objects.GetCount(), 4);
    const COLORREF colours[4] = {RGB(0, 84, 147), RGB(255, 153, 0), RGB(102, 170, 68), RGB(230, 230, 230)};
    const CPoint origin = doc->GetCurrentPageFrame().TopLeft();
    const QImage preview(QString::fromStdString((folder / "Flyer.png").string()));
    ASSERT_FALSE(preview.isNull());
    // Preview pixels per document unit. One factor serves both axes, so the preview must keep the
    // page's proportions. A 306-pixel preview of a 12240-wide page would give 0.025, placing a
    // centre at 4000 on pixel 100.
    const double scale = static_cast<double>(preview.width()) / doc->GetCurrentPageFrame().Width();
    int i = 0;
    for (POSITION pos = objects.GetHeadPosition(); pos; ++i) {
        CObject* pObj = objects.GetNext(pos);
        // Checked before the static_cast, which does not test the type itself.
        ASSERT_TRUE(pObj->IsKindOf(RUNTIME_CLASS(CDrawRectCurve))) << i;
        const auto* box = static_cast<CDrawRectCurve*>(pObj);
        EXPECT_EQ(box->m_fill.kind, FillRecord::kSolid) << i;
        EXPECT_EQ(box->m_fill.colour, colours[i]) << i;
        // The preview shows the box's colour at its centre.
        const CPoint centre = box->m_rcBounds.CenterPoint() - origin;
        // The page origin has been subtracted because bounds are document coordinates, while the
        // picture starts at the page's own corner.
        const QRgb shown = preview.pixel(static_cast<int>(centre.x * scale), static_cast<int>(centre.y * scale));
        EXPECT_EQ(qRed(shown), GetRValue(colours[i])) << i;
        EXPECT_EQ(qGreen(shown), GetGValue(colours[i])) << i;
        EXPECT_EQ(qBlue(shown), GetBValue(colours[i])) << i;
    }
    EXPECT_EQ(qRed(preview.pixel(2, 2)), 255);   // paper between the boxes and the border

}

// The status bar belongs to the main window, not to a document: a new window's page count must
// not be the one the window before it showed.
TEST_F(NewFromTemplate, TheStatusBarCountsTheNewDocumentsPages)
{
    auto* frame = CMainFrame::GetProgramFrame();
    ASSERT_NE(frame, nullptr);
    auto* bar = dynamic_cast<CStatusBar*>(frame->GetMessageBar());
    ASSERT_NE(bar, nullptr);
    CTelvaView* first = frame->GetActiveTelvaView();
    ASSERT_NE(first, nullptr);
    CTelvaDoc* two = first->GetDocument();
    two->InsertPageAt(1, 0, new CPage());
    first->UpdateStatusPane(1);
    // Makes sure the old count is really on show; without it the last check could pass on a bar
    // that had never held "[1/2]".
    ASSERT_EQ(bar->GetPaneText(1), CString("[1/2]"));
    const fs::path templateFile = BuildProgramFolder() / "Templates" / "Flyers" / "Flyer.qmk";
    auto* opened = dynamic_cast<CTelvaDoc*>(app->OpenTemplateCopy(templateFile.string().c_str()));
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->m_pages.GetSize(), 1);
    // Nothing here calls UpdateStatusPane for the opened document, so opening it must refresh the
    // pane by itself.
    EXPECT_EQ(bar->GetPaneText(1), CString("[1/1]"));
}

}  // namespace template_dlg_tests

// The symbol library: its tree of categories and group files (the shipped library's too), the
// glyph grid it shows a file in, the symbol it sends the view, and the Art Font dialog's groups,
// which the library reads back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "core/BezierSegment.h"
#include "core/ProgramFolder.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "dialogs/ArtFontDlg.h"
#include "dialogs/GlyphGridWnd.h"
#include "dialogs/PickerServices.h"
#include "dialogs/SymbolLibraryDlg.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"
#include "tests/dialogs/DialogCheckRun.h"
#include "tests/dialogs/PickerTestSupport.h"
#include "text/artistic/SymbolFile.h"
#include "text/artistic/SymbolRecord.h"

namespace symbol_library_dlg_tests {

namespace {

// A record of one closed triangle of the size at (x, y).
CSymbolRecord* LibraryTestRecord(const char* name, LONG code, LONG size)
{
    // Ownership of the record and its subpath goes to the caller. The tests put records in a
    // CPtrArray, which holds bare pointers, so each such array ends in CSymbolRecord::FreeRecords.
    auto* pRecord = new CSymbolRecord;
    pRecord->SetName(name);
    pRecord->SetFace("D050000L");
    pRecord->m_nCode = code;
    auto* pSubpath = new CCurveSubpath;
    pSubpath->closed = 1;
    // The first corner is repeated as the fourth so that corners[i + 1] closes the shape on the
    // last pass: size 500 runs (0,-500), (500,0), (0,0) and back to (0,-500).
    const POINT corners[] = {{0, -size}, {size, 0}, {0, 0}, {0, -size}};
    for (int i = 0; i < 3; ++i)
        pSubpath->AddSegmentCopy(CBezierSegment::Line(corners[i], corners[i + 1]));
    pRecord->m_subpaths.Add(pSubpath);
    // The count is a field of its own beside m_subpaths and has to agree with the one subpath
    // added above.
    pRecord->m_nSubpathCount = 1;
    return pRecord;
}

void LibraryTestWriteGroup(const QString& path, const char* group, int count)
{
    CPtrArray records;
    // Every record differs in name, code and size, so a mix-up shows: a count of 3 gives s0, s1,
    // s2 with codes 65, 66, 67 and sizes 500, 600, 700.
    for (int i = 0; i < count; ++i)
        records.Add(LibraryTestRecord(("s" + std::to_string(i)).c_str(), 65 + i, 500 + 100 * i));
    CString error;
    // A fatal assertion needs a function returning void, and on failure it leaves only this
    // helper: the SetUp that called it goes on.
    ASSERT_TRUE(CSymbolFile::WriteGroup(path.toUtf8().constData(), group, records, error));
    CSymbolRecord::FreeRecords(records);
}

std::vector<std::string> LibraryTestTexts(CTreeCtrl& tree, HTREEITEM hFirst)
{
    // Walks one level of the tree only, in the order shown, without going into children. A null
    // first item, as for a category with no files, gives an empty vector.
    std::vector<std::string> texts;
    for (HTREEITEM h = hFirst; h != nullptr; h = tree.GetNextSiblingItem(h))
        texts.push_back(tree.GetItemText(h).GetString());
    return texts;
}

HTREEITEM LibraryTestFind(CTreeCtrl& tree, HTREEITEM hFirst, const char* text)
{
    // Compares the whole text and takes the first match among the siblings. Items deeper in the
    // tree are not found, so callers look up a category first and then search its children.
    for (HTREEITEM h = hFirst; h != nullptr; h = tree.GetNextSiblingItem(h))
        if (tree.GetItemText(h) == text)
            return h;
    return nullptr;
}

// The view the dialogs send their symbols and characters to.
class LibraryTestView : public CWnd {
public:
    BOOL CreateTop() { return CreateEx(0, nullptr, "view", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr); }
    // The lParam of each shape message in order of arrival. They are record addresses kept as
    // numbers, to be compared and not followed, since the dialog owning the records may be closed
    // by then.
    std::vector<LPARAM> shapes;

protected:
    LRESULT OnShape(WPARAM, LPARAM lParam)
    {
        shapes.push_back(lParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Without this entry the message would miss OnShape and shapes would stay empty, however often the
// dialog sent it.
BEGIN_MESSAGE_MAP(LibraryTestView, CWnd)
    ON_MESSAGE(CSymbolLibraryDlg::kInsertShapeMessage, OnShape)
END_MESSAGE_MAP()

class SymbolLibrary : public DialogCheckRun {
protected:
    void SetUp() override
    {
        DialogCheckRun::SetUp();
        // The library root holds one folder for each case the tree must tell apart: groups
        // (Animals), nothing at all (Empty), a group that must stay hidden (xy) and a file that
        // cannot be read (Broken).
        root = folder.path() + "/SymbolGroups";
        QDir().mkpath(root + "/Animals");
        QDir().mkpath(root + "/Empty");
        QDir().mkpath(root + "/xy");
        QDir().mkpath(root + "/Broken");
        LibraryTestWriteGroup(root + "/Animals/Cats.sym", "Cats", 3);
        // The upper-case extension is deliberate: the tree is expected to list Dogs beside Cats,
        // so the match must ignore case.
        LibraryTestWriteGroup(root + "/Animals/dogs.SYM", "Dogs", 1);
        // The content is a valid group, so only the extension can keep this file out of the tree.
        LibraryTestWriteGroup(root + "/Animals/notes.txt", "Notes", 1);
        // Both this group and loose.sym are readable, yet neither may appear: the test of the tree
        // expects no category xy and nothing for a file lying directly in the root.
        LibraryTestWriteGroup(root + "/xy/hidden.sym", "Hidden", 1);
        LibraryTestWriteGroup(root + "/loose.sym", "Loose", 1);
        QFile broken(root + "/Broken/bad.sym");
        broken.open(QIODevice::WriteOnly);
        // The length is given because the bytes contain zeros; written as a plain C string they
        // would end after the first byte. The name ends in .sym, so the file is picked up and
        // fails only when read.
        broken.write("\x01\x00\x00\x00\xff\xff\xff\x7f", 8);
        broken.close();
    }
    void TearDown() override
    {
        // The registration is made through a static call and does not belong to the fixture, so it
        // is reset here, before the base class takes down its own part.
        CPickerServices::Register(nullptr);
        DialogCheckRun::TearDown();
    }
    CString Root(const QString& path) const { return CString(path.toUtf8().constData()); }

    // Each test gets a fresh fixture and so a fresh folder, which Qt removes with its contents
    // when the fixture goes. Files one test saves cannot reach another.
    QTemporaryDir folder;
    QString root;
};

}  // namespace

// The category list is checked before the dialog opens, the tree and grid while it is open. The
// step copies what it sees into locals, as the controls exist only until Run returns.
TEST_F(SymbolLibrary, TheTreeListsCategoriesWithTheirGroupsAndLeavesUnreadableFilesOut)
{
    CSymbolLibraryDlg dialog;
    dialog.m_strRoot = Root(root);
    dialog.BuildCategoryList();
    ASSERT_EQ(dialog.m_categories.size(), 3u);
    EXPECT_EQ(dialog.m_categories[0].name, "Animals");
    EXPECT_EQ(dialog.m_categories[1].name, "Broken");
    EXPECT_EQ(dialog.m_categories[2].name, "Empty");
    ASSERT_TRUE(dialog.HasSymbolFiles());
    std::vector<std::string> roots, animals, brokenChildren;
    int shown = 0, afterDogs = 0, afterCategory = 0;
    bool fits = true;
    Run<CSymbolLibraryDlg>(dialog, [&](CSymbolLibraryDlg& open) {
        CTreeCtrl& tree = open.m_tree;
        roots = LibraryTestTexts(tree, tree.GetRootItem());
        HTREEITEM hAnimals = LibraryTestFind(tree, tree.GetRootItem(), "Animals");
        animals = LibraryTestTexts(tree, tree.GetChildItem(hAnimals));
        brokenChildren = LibraryTestTexts(tree, tree.GetChildItem(LibraryTestFind(tree, tree.GetRootItem(), "Broken")));
        // Read before anything is selected, so the 3 can only come from a file the dialog loads by
        // itself on opening: Cats, the first group.
        shown = open.m_grid.m_nCellCount;
        for (INT_PTR i = 0; i < open.m_curves.GetSize(); ++i) {
            // One curve too wide or too high for its cell turns fits false for good. With no
            // curves it would stay true, so the count of 3 is checked as well.
            const CRect bounds = static_cast<CDrawBezier*>(open.m_curves[i])->m_rcBounds;
            fits = fits && bounds.Width() <= open.m_grid.m_nCellWidth && bounds.Height() <= open.m_grid.m_nCellHeight;
        }
        tree.SelectItem(LibraryTestFind(tree, tree.GetChildItem(hAnimals), "Dogs"));
        afterDogs = open.m_grid.m_nCellCount;
        // A category loads nothing: the grid keeps the file it shows.
        tree.SelectItem(LibraryTestFind(tree, tree.GetRootItem(), "Empty"));
        // Counts the records and not the cells: the one record of Dogs must still be loaded after
        // the category was selected.
        afterCategory = static_cast<int>(open.m_records.GetSize());
    }, IDCANCEL);
    EXPECT_EQ(roots, (std::vector<std::string>{"Animals", "Broken", "Empty"}));
    EXPECT_EQ(animals, (std::vector<std::string>{"Cats", "Dogs"}));
    // Broken keeps its place as a category although its only file was refused; the file just gets
    // no item.
    EXPECT_TRUE(brokenChildren.empty());
    // Fatal, because the next line reads messages[0]. The count also shows that the bad file is
    // reported once, not again on each selection.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("bad.sym"), std::string::npos);
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(fits);
    EXPECT_EQ(afterDogs, 1);
    EXPECT_EQ(afterCategory, 1);
}

// Three tries, two messages: Insert with item 2 selected, a double click on item 0, and Insert
// with nothing selected, which must add nothing to what the view got.
TEST_F(SymbolLibrary, InsertAndADoubleClickSendTheSelectedSymbolAndAnEmptyGridSendsNothing)
{
    LibraryTestView view;
    ASSERT_TRUE(view.CreateTop());
    CSymbolLibraryDlg dialog(&view);
    dialog.m_strRoot = Root(root);
    dialog.BuildCategoryList();
    std::vector<LPARAM> expected;
    Run<CSymbolLibraryDlg>(dialog, [&](CSymbolLibraryDlg& open) {
        open.m_grid.m_nSelection = 2;
        Click(open, CSymbolLibraryDlg::kInsertButton);
        // The address has to be taken while the dialog is open and holds the record. After Run it
        // serves only as a number to compare.
        expected.push_back(reinterpret_cast<LPARAM>(open.GetRecord(2)));
        // The rectangle of item 0 with nothing scrolled; two pixels in from its corner is surely
        // inside. The selection still stands at 2, so sending record 0 proves that the double
        // click picks its own item.
        const CRect first = open.m_grid.ItemRect(0, 0);
        open.m_grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(first.left + 2, first.top + 2));
        expected.push_back(reinterpret_cast<LPARAM>(open.GetRecord(0)));
        open.m_grid.m_nSelection = -1;
        Click(open, CSymbolLibraryDlg::kInsertButton);
    }, IDCANCEL);
    EXPECT_EQ(view.shapes, expected);
    view.DestroyWindow();
}

TEST_F(SymbolLibrary, CategoriesWithoutSymbolFilesAreNoLibrary)
{
    CSymbolLibraryDlg dialog;
    // The path steps out of Animals and, with a doubled slash, into Empty. Taken as the root, that
    // folder has nothing below it.
    dialog.m_strRoot = Root(root + "/Animals/..//Empty");
    dialog.BuildCategoryList();
    EXPECT_FALSE(dialog.HasSymbolFiles());
    CSymbolLibraryDlg missing;
    // A root that does not exist gives an empty list, the same answer as a library without files,
    // and not an error.
    missing.m_strRoot = Root(folder.path() + "/nowhere");
    missing.BuildCategoryList();
    EXPECT_TRUE(missing.m_categories.empty());
    EXPECT_FALSE(missing.HasSymbolFiles());
}

TEST_F(SymbolLibrary, TheShippedLibraryListsItsGroupsOfAFewDozenSymbols)
{
    CSymbolLibraryDlg dialog;
    // The tests run from a folder of the program folder.
    dialog.m_strRoot = GetProgramFolder() + "/../SymbolGroups";
    dialog.BuildCategoryList();
    ASSERT_TRUE(dialog.HasSymbolFiles());
    std::vector<std::string> categories, dingbats, symbols;
    std::vector<int> counts;
    Run<CSymbolLibraryDlg>(dialog, [&](CSymbolLibraryDlg& open) {
        CTreeCtrl& tree = open.m_tree;
        categories = LibraryTestTexts(tree, tree.GetRootItem());
        dingbats = LibraryTestTexts(tree, tree.GetChildItem(LibraryTestFind(tree, tree.GetRootItem(), "Dingbats")));
        symbols = LibraryTestTexts(tree, tree.GetChildItem(LibraryTestFind(tree, tree.GetRootItem(), "Symbols")));
        // m_fileEntries runs through the groups of all categories. Loading one replaces the
        // records of the one before, so each count is that of a single file and not a running sum.
        for (size_t i = 0; i < open.m_fileEntries.size(); ++i) {
            open.LoadSymbolFile(static_cast<int>(i));
            counts.push_back(static_cast<int>(open.m_records.GetSize()));
        }
    }, IDCANCEL);
    EXPECT_EQ(categories, (std::vector<std::string>{"Dingbats", "Symbols"}));
    EXPECT_EQ(dingbats, (std::vector<std::string>{"Arrows", "Hands and Pens", "Hearts and Numbers", "Shapes",
                                                  "Stars and Flowers"}));
    EXPECT_EQ(symbols, (std::vector<std::string>{"Greek Capitals", "Greek Letters", "Mathematics"}));
    // No message means that none of the shipped files was refused on reading.
    EXPECT_TRUE(messages.empty());
    for (int count : counts) {
        EXPECT_GE(count, 20);
        EXPECT_LE(count, 70);
    }
}

TEST(GlyphGrid, ClicksPickWithinTheItemsScrollByRowsAndTellTheParent)
{
    PickerHostWnd host;
    ASSERT_TRUE(host.CreateTop(300, 300));
    CPtrArray records;
    for (int i = 0; i < 6; ++i)
        records.Add(LibraryTestRecord("r", 65 + i, 800));
    CGlyphGridWnd grid;
    grid.m_bListMode = TRUE;
    grid.SetGrid(4, 6);
    // The width of the scroll bar is added on top of 200 so that the cells share exactly 200 by
    // 200: four columns and four rows of 50.
    const CRect area(0, 0, 200 + ::GetSystemMetrics(SM_CXVSCROLL), 200);
    grid.Setup(area, 0);
    EXPECT_EQ(grid.m_nCellWidth, 50);
    EXPECT_EQ(grid.m_nCellHeight, 50);
    ASSERT_TRUE(grid.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL, area, &host, 1563));
    // The grid keeps a pointer to the array, so records must outlive its use, and records added to
    // the array later are seen without setting it again.
    grid.m_pList = &records;
    // The range the size of the new window gives comes first.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    grid.UpdateScrollRange();
    // Two rows of items under a page of four rows: nothing scrolls.
    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(grid.GetScrollRow(), 0);
    // x 120 / 50 is column 2 and y 10 / 50 is row 0, which gives item 2.
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 10));
    EXPECT_EQ(grid.GetSelectedIndex(), 2);
    EXPECT_EQ(host.lastCode, CGlyphGridWnd::kSelected);
    // Past the last item the last is taken.
    host.picks = 0;
    grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(180, 60));
    // x 180 / 50 is column 3 and y 60 / 50 is row 1, so the place is 1 * 4 + 3 = 7. The six items
    // end at 5, and 5 is taken.
    EXPECT_EQ(grid.GetSelectedIndex(), 5);
    EXPECT_EQ(host.picks, 1);
    EXPECT_EQ(host.lastCode, CGlyphGridWnd::kDoubleClicked);
    // Eight rows scroll a row at a time, and a click counts the rows scrolled past.
    for (int i = 0; i < 24; ++i)
        records.Add(LibraryTestRecord("r", 71 + i, 800));
    // The array grew without the grid being told, so the count is set by hand and the range worked
    // out anew: 30 items in rows of 4 make 8 rows.
    grid.m_nCellCount = 30;
    grid.UpdateScrollRange();
    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(grid.GetScrollRow(), 1);
    // Column 1 of the top visible row; with one row scrolled past that is 1 * 4 + 1 = 5.
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 10));
    EXPECT_EQ(grid.GetSelectedIndex(), 5);
    // The second argument is the scroll row: item 5 lies in row 1, which then stands at the top.
    EXPECT_EQ(grid.ItemRect(5, 1).top, 0);
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    // The last position leaves a full page in view: 8 rows less the 4 visible are 4.
    EXPECT_EQ(grid.GetScrollRow(), 4);
    grid.ResetScroll();
    EXPECT_EQ(grid.GetScrollRow(), 0);
    // ResetScroll puts the selection back to the first item too, not just the scroll position.
    EXPECT_EQ(grid.GetSelectedIndex(), 0);
    // With no items a click selects nothing and still tells the parent.
    CPtrArray none;
    grid.m_pList = &none;
    // Pointer and count change together, as the grid takes its number of items from the count and
    // not from the array.
    grid.m_nCellCount = 0;
    host.picks = 0;
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(grid.GetSelectedIndex(), -1);
    EXPECT_EQ(host.picks, 1);
    grid.DestroyWindow();
    host.DestroyWindow();
    CSymbolRecord::FreeRecords(records);
}

TEST_F(SymbolLibrary, AGroupTheArtFontDialogSavesIsReadBackByTheLibrary)
{
    CArtFontDlg art;
    // The groups go one level below Made, so that Made can serve as a library root with Art Font
    // as its category. The test creates Made alone; the folder below it is left to the dialog.
    art.m_strGroupsFolder = Root(folder.path() + "/Made/Art Font");
    QDir().mkpath(folder.path() + "/Made");
    art.MakeFontList(CFontDesc("D050000L", " ", SYMBOL_CHARSET, 34, 0));
    const INT_PTR made = art.m_leftList.GetSize();
    ASSERT_GT(made, 150);
    ASSERT_TRUE(art.AddGroup("Stars"));
    EXPECT_FALSE(art.AddGroup("Stars"));
    // The first symbol of the left list goes into a group as well as any other.
    for (int i = 0; i < 4; ++i) {
        // Adding takes the symbol out of the left list and the rest move up, so index 0 names a
        // new symbol on each pass. Four passes leave made - 4.
        art.m_leftGrid.m_nSelection = 0;
        art.AddToGroup();
    }
    CSymbolGroup* pGroup = art.GetCurrentGroup();
    ASSERT_EQ(pGroup->m_records.GetSize(), 4);
    EXPECT_EQ(art.m_leftList.GetSize(), made - 4);
    art.m_rightGrid.m_nSelection = 3;
    art.GetItBack();
    EXPECT_EQ(pGroup->m_records.GetSize(), 3);
    art.m_rightGrid.m_nSelection = 0;
    // The selection follows the record to place 1, so the rename after it hits that same record
    // and names[1] is the one to become Heart.
    art.MoveDown();
    EXPECT_EQ(art.m_rightGrid.GetSelectedIndex(), 1);
    ASSERT_TRUE(art.ChangeName("Heart"));
    EXPECT_FALSE(art.ChangeName("Heart"));
    // Taken after the removal, the move and the rename but before saving, so the comparison at the
    // end covers the order of the records as well as their names and codes.
    std::vector<std::string> names;
    std::vector<LONG> codes;
    for (INT_PTR i = 0; i < pGroup->m_records.GetSize(); ++i) {
        names.push_back(pGroup->GetRecord(i)->m_szName);
        codes.push_back(pGroup->GetRecord(i)->m_nCode);
    }
    EXPECT_EQ(names[1], "Heart");
    ASSERT_TRUE(art.SaveGroups());
    // The first message comes from the second AddGroup, the other from the repeated ChangeName.
    // They are cleared afterwards so that the last check speaks for the library alone.
    EXPECT_EQ(messages, (std::vector<std::string>{"Name is there already", "name has been used"}));
    messages.clear();

    CSymbolLibraryDlg library;
    library.m_strRoot = Root(folder.path() + "/Made");
    library.BuildCategoryList();
    ASSERT_TRUE(library.HasSymbolFiles());
    std::vector<std::string> groups, readNames;
    std::vector<LONG> readCodes;
    Run<CSymbolLibraryDlg>(library, [&](CSymbolLibraryDlg& open) {
        // Made contains one category, so the root item is Art Font and its children are the saved
        // groups.
        groups = LibraryTestTexts(open.m_tree, open.m_tree.GetChildItem(open.m_tree.GetRootItem()));
        for (INT_PTR i = 0; i < open.m_records.GetSize(); ++i) {
            readNames.push_back(open.GetRecord(i)->m_szName);
            readCodes.push_back(open.GetRecord(i)->m_nCode);
        }
    }, IDCANCEL);
    EXPECT_EQ(groups, (std::vector<std::string>{"Stars"}));
    EXPECT_EQ(readNames, names);
    EXPECT_EQ(readCodes, codes);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SymbolLibrary, AnEmptyGroupsFolderOpensOnAnimalsAndADeletedGroupGivesItsSymbolsBack)
{
    CArtFontDlg art;
    // Nothing creates this folder beforehand, so the dialog finds no groups and has to begin with
    // one of its own.
    art.m_strGroupsFolder = Root(folder.path() + "/Groups");
    std::vector<std::string> opened;
    CString shown;
    Run<CArtFontDlg>(art, [&](CArtFontDlg& open) {
        for (INT_PTR i = 0; i < open.m_groups.GetSize(); ++i)
            opened.push_back(open.GetGroup(i)->m_strName.GetString());
        open.m_groupCombo.GetWindowText(shown);
        // Saved while the group is still empty. What follows changes the dialog only, and the file
        // read at the end must still hold no records.
        Click(open, CArtFontDlg::kSaveButton);
        open.MakeFontList(CFontDesc("Standard Symbols PS", " ", SYMBOL_CHARSET, 34, 0));
        open.m_leftGrid.m_nSelection = 5;
        open.AddToGroup();
        // Counted after the symbol has moved to the group, so deleting the group must bring the
        // list to left + 1.
        const INT_PTR left = open.m_leftList.GetSize();
        Click(open, CArtFontDlg::kDeleteGroupButton);
        // The deleted group's symbol is back at the end of the left list; no group is left.
        EXPECT_EQ(open.m_leftList.GetSize(), left + 1);
        EXPECT_EQ(open.m_groups.GetSize(), 0);
        EXPECT_EQ(open.GetCurrentGroup(), nullptr);
        open.m_leftGrid.m_nSelection = 0;
        // With no current group there is nowhere to put the symbol, and the left list must keep
        // it.
        open.AddToGroup();
        EXPECT_EQ(open.m_leftList.GetSize(), left + 1);
    }, IDCANCEL);
    EXPECT_EQ(opened, (std::vector<std::string>{"Animals"}));
    EXPECT_EQ(shown, "Animals");
    CPtrArray read;
    CString name, error;
    // The file takes its name from the group. Reading an empty group succeeds: it has a name and
    // no records, which is not an error.
    ASSERT_TRUE(CSymbolFile::ReadGroup((folder.path() + "/Groups/Animals.sym").toUtf8().constData(), &name, read, error));
    EXPECT_EQ(name, "Animals");
    EXPECT_EQ(read.GetSize(), 0);
}

}  // namespace symbol_library_dlg_tests

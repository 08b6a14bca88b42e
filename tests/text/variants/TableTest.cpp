// The table object: the grid its construction builds, its record stored and loaded, damaged
// records refused, copies that keep every cell, and moving and resizing with the cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "model/CurrentTool.h"
#include "model/Page.h"
#include "tests/text/variants/TableTestSupport.h"

namespace table_tests {

namespace {

using table_test_support::LoadRecord;
using table_test_support::MakeTable;
using table_test_support::RecordLoadError;
using table_test_support::SetCellText;
using table_test_support::StoreRecord;

// The cells tile the bounds: each column starts where the one before ends, the cells of a
// column share their sides and the cells of a row their top and bottom.
void ExpectCellsTile(const CTable& table)
{
    ASSERT_EQ(table.GetCellCount(), table.m_nRows * table.m_nCols);
    for (int row = 0; row < table.m_nRows; ++row)
        for (int col = 0; col < table.m_nCols; ++col) {
            const int index = row * table.m_nCols + col;
            const CRect& r = table.GetCell(index)->m_rcBounds;
            SCOPED_TRACE(index);
            EXPECT_EQ(table.GetCellPos(index), CPoint(col, row));
            EXPECT_EQ(table.GetCell(index)->m_nCellIndex, index);
            EXPECT_EQ(r.left, col == 0 ? table.m_rcBounds.left : table.GetCell(index - 1)->m_rcBounds.right);
            EXPECT_EQ(r.top, row == 0 ? table.m_rcBounds.top : table.GetCell(index - table.m_nCols)->m_rcBounds.bottom);
            EXPECT_EQ(r.left, table.GetCell(col)->m_rcBounds.left);
            EXPECT_EQ(r.right, table.GetCell(col)->m_rcBounds.right);
            EXPECT_EQ(r.top, table.GetCell(row * table.m_nCols)->m_rcBounds.top);
            EXPECT_EQ(r.bottom, table.GetCell(row * table.m_nCols)->m_rcBounds.bottom);
            if (col == table.m_nCols - 1) {
                EXPECT_EQ(r.right, table.m_rcBounds.right);
            }
            if (row == table.m_nRows - 1) {
                EXPECT_EQ(r.bottom, table.m_rcBounds.bottom);
            }
        }
}

// A 2 x 3 table with words in some cells and shades in others.
std::unique_ptr<CTable> MakeFilledTable()
{
    auto table = MakeTable(CRect(1440, 2880, 7440, 4880), 2, 3);
    SetCellText(*table->GetCell(0), "Name");
    SetCellText(*table->GetCell(4), "Two words");
    table->GetCell(2)->m_crBack = RGB(200, 220, 255);
    table->GetCell(5)->m_rcInsets = RECT{30, 40, 50, 60};
    table->m_settings.m_nGridWidth = 45;
    table->m_settings.m_crGrid = RGB(10, 20, 30);
    table->m_settings.m_sizeGutter = SIZE{90, 120};
    table->m_settings.m_bFill = 0;
    return table;
}

size_t CountOf(const Bytes& bytes, const std::string& text)
{
    size_t count = 0;
    for (auto it = bytes.begin(); (it = std::search(it, bytes.end(), text.begin(), text.end())) != bytes.end(); ++it)
        ++count;
    return count;
}

class Table : public ::testing::Test {
protected:
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }
};

}  // namespace

TEST_F(Table, ANewTableOfThreeRowsAndFourColumnsTilesItsBoundsWithCells)
{
    CTelvaDoc doc;
    CTestObjectView view(&doc);
    CTable table(CRect(1000, 2000, 5000, 3500), 3, 4);
    EXPECT_EQ(table.GetCellCount(), 0);
    table.CreateCells(&view);
    EXPECT_EQ(table.m_rcBounds, CRect(1000, 2000, 5000, 3500));
    ExpectCellsTile(table);
    EXPECT_EQ(table.GetCell(5)->m_rcBounds, CRect(2000, 2500, 3000, 3000));
    for (int i = 0; i < table.GetCellCount(); ++i) {
        const COTTextComp& cell = *table.GetCell(i);
        EXPECT_EQ(cell.m_bEmbedded, 1);
        EXPECT_EQ(cell.m_pDocument, &doc);
        EXPECT_EQ(CRect(cell.m_rcInsets), CRect(0, 0, 0, 0));
        EXPECT_EQ(cell.GetBackColor(), RGB(255, 255, 255));
    }
    const CTableSettings fresh;
    EXPECT_EQ(table.m_settings.m_nGridWidth, 1);
    EXPECT_EQ(std::memcmp(&table.m_settings, &fresh, sizeof fresh), 0);
    EXPECT_EQ(table.m_nSelMode, 0);
    EXPECT_EQ(table.m_nCurCell, 0);
}

TEST_F(Table, CellSizesAreTruncatedAndTheBoundsShrinkToWholeCells)
{
    struct Case {
        CRect bounds;
        int rows, cols;
        CSize cell;
        CRect shrunk;
    };
    const Case cases[] = {
        {CRect(0, 0, 1000, 500), 3, 3, CSize(333, 166), CRect(0, 0, 999, 498)},
        {CRect(100, 100, 1100, 200), 1, 3, CSize(333, 100), CRect(100, 100, 1099, 200)},
        {CRect(0, 0, 5, 5), 1, 10, CSize(0, 5), CRect(0, 0, 0, 5)},
    };
    for (const Case& c : cases) {
        auto table = MakeTable(c.bounds, c.rows, c.cols);
        SCOPED_TRACE(c.cols);
        EXPECT_EQ(table->m_rcBounds, c.shrunk);
        EXPECT_EQ(table->GetCell(0)->m_rcBounds.Size(), c.cell);
        ExpectCellsTile(*table);
    }
    for (const CSize counts : {CSize(0, 3), CSize(3, 0)}) {
        auto empty = MakeTable(CRect(0, 0, 1000, 1000), counts.cx, counts.cy);
        EXPECT_EQ(empty->GetCellCount(), 0);
    }
}

TEST_F(Table, TheRecordStoresTheCountsTheSettingsAndTheCellsAndReadsBackByteForByte)
{
    auto table = MakeFilledTable();
    table->m_nSelMode = CTable::kSelectRows;
    table->m_nSelAnchor = 1;
    table->m_nCurCell = 4;
    const Bytes stored = StoreRecord(*table);

    // After the object part: columns, rows, the 24 settings bytes, then the cells, the first
    // with its class name and the others by the class's index.
    CTelvaObj base(table->m_rcBounds);
    const size_t head = StoreRecord(base).size();
    ASSERT_GT(stored.size(), head + 28);
    EXPECT_EQ(Bytes(stored.begin() + head, stored.begin() + head + 4), MakeBytes("03 00 02 00"));
    EXPECT_EQ(std::memcmp(&stored[head + 4], &table->m_settings, 24), 0);
    EXPECT_EQ(Bytes(stored.begin() + head + 28, stored.begin() + head + 34), MakeBytes("FF FF 01 00 0B 00"));
    EXPECT_EQ(CountOf(stored, "COTTextComp"), 1u);

    CTable loaded;
    LoadRecord(loaded, stored);
    EXPECT_EQ(StoreRecord(loaded), stored);
    EXPECT_EQ(loaded.m_nRows, 2);
    EXPECT_EQ(loaded.m_nCols, 3);
    ExpectCellsTile(loaded);
    EXPECT_EQ(loaded.GetCell(4)->m_strText, CString("Two words\r"));
    EXPECT_EQ(loaded.GetCell(2)->GetBackColor(), RGB(200, 220, 255));
    EXPECT_EQ(CRect(loaded.GetCell(5)->m_rcInsets), CRect(30, 40, 50, 60));
    // The selection is not stored.
    EXPECT_EQ(loaded.m_nSelMode, 0);
    EXPECT_EQ(loaded.m_nSelAnchor, 0);
    EXPECT_EQ(loaded.m_nCurCell, 0);
}

TEST_F(Table, DocumentsHoldingTablesLoadInEveryFileVersion)
{
    for (WORD version : {150, 151, 200}) {
        SCOPED_TRACE(version);
        CTelvaDoc doc;
        doc.OnNewDocument();
        auto table = MakeFilledTable();
        doc.Add(table.release());
        doc.m_nFormatVersion = version;
        const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { doc.Serialize(ar); });

        CTelvaDoc back;
        ASSERT_EQ(LoadErrorCause(back, bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
        const CObList& objects = back.GetCurrentPage()->m_objects;
        ASSERT_EQ(objects.GetCount(), 1);
        auto* pLoaded = dynamic_cast<CTable*>(objects.GetHead());
        ASSERT_NE(pLoaded, nullptr);
        ExpectCellsTile(*pLoaded);
        EXPECT_EQ(pLoaded->GetCell(4)->m_strText, CString("Two words\r"));
        EXPECT_EQ(pLoaded->GetCell(3)->m_pDocument, &back);
        EXPECT_EQ(pLoaded->m_settings.m_nGridWidth, 45);
    }
}

TEST_F(Table, CountsAreReadUnsigned)
{
    CTable wide(CRect(0, 0, 1000, 1000), 0, CTable::kMaxRowsOrColumns);
    CTable loaded;
    LoadRecord(loaded, StoreRecord(wide));
    EXPECT_EQ(loaded.m_nCols, 65535);
    EXPECT_EQ(loaded.m_nRows, 0);
    EXPECT_EQ(loaded.GetCellCount(), 0);
}

TEST_F(Table, DamagedRecordsAreRefusedWithTheArchivesError)
{
    auto table = MakeFilledTable();
    const Bytes stored = StoreRecord(*table);
    CTelvaObj base(table->m_rcBounds);
    const size_t head = StoreRecord(base).size();

    // More rows than cells: the record ends before the cells do.
    Bytes moreRows = stored;
    moreRows[head + 2] = 3;
    // Huge counts over the same few cells: refused at the end of the data, not by allocating.
    Bytes hugeCounts = stored;
    hugeCounts[head] = hugeCounts[head + 1] = hugeCounts[head + 2] = hugeCounts[head + 3] = 0xFF;
    // Cut inside the settings.
    const Bytes cutSettings(stored.begin(), stored.begin() + head + 10);
    const Bytes* const damaged[] = {&moreRows, &hugeCounts, &cutSettings};
    for (const Bytes* bytes : damaged) {
        CTable loaded;
        EXPECT_EQ(RecordLoadError(loaded, *bytes), CArchiveException::endOfFile);
    }

    // A cell of another class.
    CTable foreign(CRect(0, 0, 1000, 1000), 1, 1);
    foreign.m_cells.Add(new COTTextBlock(CRect(0, 0, 1000, 1000)));
    {
        CTable loaded;
        EXPECT_EQ(RecordLoadError(loaded, StoreRecord(foreign)), CArchiveException::badClass);
    }

    // One cell twice: the second is a reference to the first, which the table would own twice.
    CTable twice(CRect(0, 0, 2000, 1000), 1, 2);
    auto* pCell = new COTTextComp(CRect(0, 0, 1000, 1000));
    twice.m_cells.Add(pCell);
    twice.m_cells.Add(pCell);
    const Bytes shared = StoreRecord(twice);
    twice.m_cells.RemoveAt(1);
    {
        CTable loaded;
        EXPECT_EQ(RecordLoadError(loaded, shared), CArchiveException::badIndex);
    }
}

// Counts that do not describe the cells stored after them: a grid of other proportions, and a
// count cut down as 16 bits cut a larger one, which leaves cells behind for the page to read.
TEST_F(Table, CountsThatDoNotDescribeTheStoredCellsAreRefused)
{
    auto table = MakeFilledTable();   // 2 rows of 3 columns
    const Bytes stored = StoreRecord(*table);
    CTelvaObj base(table->m_rcBounds);
    const size_t head = StoreRecord(base).size();
    struct Case {
        const char* what;
        BYTE cols, rows;
    };
    const Case cases[] = {
        {"three rows of two columns", 2, 3},
        {"one row of the two", 3, 1},
        {"one column of the three", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes patched = stored;
        patched[head] = c.cols;
        patched[head + 2] = c.rows;
        CTable loaded;
        EXPECT_EQ(RecordLoadError(loaded, patched), CArchiveException::badIndex);
    }
    CTable loaded;
    EXPECT_EQ(RecordLoadError(loaded, stored), -1);
}

// A table whose counts 16 bits cannot hold, or whose counts are not its cells, is not written:
// it would read back as another table.
TEST_F(Table, ATableTheRecordCannotHoldIsNotStored)
{
    CTable tall(CRect(0, 0, 1000, 1000), CTable::kMaxRowsOrColumns + 1, 0);
    CTable missingCells(CRect(0, 0, 1000, 1000), 2, 2);
    for (CTable* pTable : {&tall, &missingCells}) {
        int cause = -1;
        try {
            StoreRecord(*pTable);
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(cause, CArchiveException::badIndex);
    }
}

TEST_F(Table, ACloneKeepsEveryCellAndStartsWithoutASelection)
{
    auto table = MakeFilledTable();
    table->m_nSelMode = CTable::kSelectCells;
    table->m_nSelAnchor = 1;
    table->m_nSelEnd = 4;
    table->m_nCurCell = 4;
    CTelvaDoc doc;
    table->m_pDocument = &doc;
    table->RenumberCells();
    CTelvaDoc other;
    other.OnNewDocument();
    std::unique_ptr<CTelvaObj> clone(table->Clone());
    // A copy into another document is that document's, cells and all.
    CTelvaObj* const copies[] = {clone.get(), table->CloneInto(&other)};
    CTelvaDoc* const documents[] = {&doc, &other};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        auto* copy = dynamic_cast<CTable*>(copies[pass]);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->m_rcBounds, table->m_rcBounds);
        EXPECT_EQ(copy->m_pDocument, documents[pass]);
        EXPECT_EQ(std::memcmp(&copy->m_settings, &table->m_settings, sizeof(CTableSettings)), 0);
        EXPECT_EQ(copy->m_nSelMode, 0);
        EXPECT_EQ(copy->m_nSelAnchor, 0);
        EXPECT_EQ(copy->m_nSelEnd, 0);
        EXPECT_EQ(copy->m_nCurCell, 0);
        ASSERT_EQ(copy->GetCellCount(), table->GetCellCount());
        for (int i = 0; i < table->GetCellCount(); ++i) {
            EXPECT_NE(copy->GetCell(i), table->GetCell(i));
            EXPECT_EQ(copy->GetCell(i)->m_nCellIndex, i);
            EXPECT_EQ(copy->GetCell(i)->m_pDocument, documents[pass]);
            EXPECT_EQ(copy->GetCell(i)->m_rcBounds, table->GetCell(i)->m_rcBounds);
            EXPECT_EQ(copy->GetCell(i)->m_strText, table->GetCell(i)->m_strText);
            EXPECT_EQ(copy->GetCell(i)->m_charRuns.GetSize(), table->GetCell(i)->m_charRuns.GetSize());
            EXPECT_NE(copy->GetCell(i)->m_charRuns[0], table->GetCell(i)->m_charRuns[0]);
        }
        // The copy stores exactly as the original does.
        EXPECT_EQ(StoreRecord(*copy), StoreRecord(*table));
    }
    EXPECT_EQ(other.GetCurrentPage()->m_objects.GetTail(), copies[1]);
}

TEST_F(Table, AMoveCarriesTheCellsAndAHandleScalesThem)
{
    auto table = MakeTable(CRect(1000, 1000, 4000, 2000), 2, 3);
    CTelvaDoc doc;
    CTestObjectView view(&doc);
    // A larger rectangle only moves the cells by the top-left change.
    table->MoveTo(CRect(1500, 800, 9000, 9000), &view);
    EXPECT_EQ(table->m_rcBounds, CRect(1500, 800, 9000, 9000));
    EXPECT_EQ(table->GetCell(0)->m_rcBounds, CRect(1500, 800, 2500, 1300));
    EXPECT_EQ(table->GetCell(5)->m_rcBounds, CRect(3500, 1300, 4500, 1800));
    EXPECT_TRUE(doc.IsModified());

    // Nothing moves under the edit-text tool.
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    table->MoveTo(CRect(0, 0, 3000, 1000), &view);
    EXPECT_EQ(table->m_rcBounds, CRect(1500, 800, 9000, 9000));
    CCurrentTool::Set(CCurrentTool::kSelectTool);

    table->MoveTo(CRect(1000, 1000, 4000, 2000), &view);
    table->Offset(-1000, -1000);
    EXPECT_EQ(table->GetCell(4)->m_rcBounds, CRect(1000, 500, 2000, 1000));
    ExpectCellsTile(*table);

    // The bottom-right handle doubles the table from its top-left corner; the cells double too.
    table->MoveHandleTo(5, 6000, 2000, &view);
    EXPECT_EQ(table->m_rcBounds, CRect(0, 0, 6000, 2000));
    EXPECT_EQ(table->GetCell(4)->m_rcBounds, CRect(2000, 1000, 4000, 2000));
    ExpectCellsTile(*table);
    // The left-centre handle halves the width about the right edge.
    EXPECT_EQ(table->ResizeBoundsByHandle(8, 3000, 0, &view), CRect(3000, 0, 6000, 2000));
    EXPECT_EQ(table->GetCell(0)->m_rcBounds, CRect(3000, 0, 4000, 1000));
    ExpectCellsTile(*table);
    // A mapping scales the cells with the table.
    table->MapToRect(CPoint(3000, 0), CPoint(3000, 0), CRect(3000, 0, 6000, 2000));
    EXPECT_EQ(table->m_rcBounds, CRect(3000, 0, 9000, 2000));
    EXPECT_EQ(table->GetCell(2)->m_rcBounds, CRect(7000, 0, 9000, 1000));
    ExpectCellsTile(*table);
}

TEST_F(Table, APointFindsTheFirstCellHoldingItOrCellZero)
{
    auto table = MakeTable(CRect(0, 0, 3000, 2000), 2, 3);
    struct Case {
        int x, y, cell;
    };
    const Case cases[] = {
        {500, 500, 0},   {1000, 0, 1},    {999, 999, 0},  {1000, 1000, 4},
        {2999, 1999, 5}, {3000, 1000, 0}, {-5, -5, 0},    {2500, 1500, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table->CellFromPoint(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST_F(Table, TheTableAnswersAsATextObjectThatTurnsOnlyAsAWhole)
{
    CTable table;
    EXPECT_TRUE(table.IsTable());
    EXPECT_TRUE(table.IsTextObject());
    EXPECT_TRUE(table.IsTextBlock());
    EXPECT_TRUE(table.CanWrapText());
    EXPECT_FALSE(table.CanMirror());
    EXPECT_EQ(table.GetObjectKind(), 3);
    EXPECT_EQ(table.GetToolMargin(nullptr), 8);
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    EXPECT_EQ(table.GetToolMargin(nullptr), 0);
    EXPECT_TRUE(table.HasUniformShade());
}

}  // namespace table_tests

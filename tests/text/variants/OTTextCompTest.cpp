// The table cell text: its margins from the gutters, the zones of a point in it, its text column,
// its copies and its quick entry into and exit from editing.
#include <gtest/gtest.h>

#include <memory>

#include "tests/text/variants/TableTestSupport.h"
#include "text/frame/TextEditState.h"

namespace ot_text_comp_tests {

namespace {

using table_test_support::SetCellText;

}  // namespace

TEST(OTTextComp, GuttersAreSharedOutInIntegerHalves)
{
    COTTextComp cell(CRect(0, 0, 1000, 500));
    EXPECT_EQ(CRect(cell.m_rcInsets), CRect(0, 0, 0, 0));
    EXPECT_EQ(cell.GetBackColor(), RGB(255, 255, 255));
    EXPECT_EQ(cell.m_bEmbedded, 0);
    cell.SetCellMargins(45, 90);
    EXPECT_EQ(CRect(cell.m_rcInsets), CRect(22, 45, 22, 45));
    EXPECT_EQ(cell.m_nLayoutWidth, 1000 - 44);
}

TEST(OTTextComp, ZonesOfAPoint)
{
    COTTextComp plain(CRect(1000, 1000, 2000, 2000));
    COTTextComp inset(CRect(1000, 1000, 2000, 2000));
    inset.SetCellMargins(200, 200);   // 100 each side
    struct Case {
        COTTextComp* cell;
        int x, y, zone;
    };
    const Case cases[] = {
        {&plain, 1500, 1500, 5},
        {&plain, 1929, 1500, 2},   // less than 72 twips left of the right edge
        {&plain, 1928, 1500, 5},   // exactly 72 is still text
        {&plain, 1500, 1929, 3},
        {&plain, 1500, 1928, 5},
        {&plain, 1990, 1990, 2},   // the right strip wins at the corner
        {&inset, 1050, 1500, 4},   // the strip that selects the cell
        {&inset, 1000, 1500, 5},   // the left edge itself is not inside it
        {&inset, 1100, 1500, 5},
        {&inset, 1910, 1500, 4},   // right of the text, left of the border strip
        {&inset, 1950, 1500, 2},
        {&inset, 1500, 1950, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cell->GetCellZone(0, c.x, c.y), c.zone) << c.x << "," << c.y;

    EXPECT_FALSE(inset.IsOutsideCellText(1100, 1000));
    EXPECT_TRUE(inset.IsOutsideCellText(1099, 1500));
    EXPECT_TRUE(inset.IsOutsideCellText(1900, 1500));
    EXPECT_FALSE(inset.IsOutsideCellText(1899, 1999));
}

TEST(OTTextComp, ACloneKeepsTheTextFormatsInsetsColourAndIndex)
{
    CTelvaDoc doc;
    COTTextComp cell(CRect(100, 200, 1100, 700));
    SetCellText(cell, "Cell words");
    cell.SetCellMargins(60, 40);
    cell.m_crBack = RGB(1, 2, 3);
    cell.m_bEmbedded = 1;
    cell.m_nCellIndex = 7;
    cell.m_pDocument = &doc;
    cell.m_bLocked = 1;
    std::unique_ptr<CTelvaObj> copyObj(cell.Clone());
    auto* copy = dynamic_cast<COTTextComp*>(copyObj.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_rcBounds, cell.m_rcBounds);
    EXPECT_EQ(copy->m_strText, cell.m_strText);
    EXPECT_EQ(CRect(copy->m_rcInsets), CRect(cell.m_rcInsets));
    EXPECT_EQ(copy->GetBackColor(), RGB(1, 2, 3));
    EXPECT_EQ(copy->m_bEmbedded, 1);
    EXPECT_EQ(copy->m_nCellIndex, 7);
    EXPECT_EQ(copy->m_pDocument, &doc);
    EXPECT_EQ(copy->m_bLocked, 0);
    ASSERT_EQ(copy->m_charRuns.GetSize(), 1);
    EXPECT_NE(copy->m_charRuns[0], cell.m_charRuns[0]);
    cell.m_bLocked = 0;
    EXPECT_EQ(table_test_support::StoreRecord(*copy), table_test_support::StoreRecord(cell));
}

TEST(OTTextComp, EditingStartsAtTheTextStartOnceAndEndsQuietly)
{
    CTelvaDoc doc;
    CTestObjectView view(&doc);
    COTTextComp cell(CRect(0, 0, 3000, 1000));
    SetCellText(cell, "Some words");
    cell.BeginTextEditAt(&view, 5, FALSE);
    ASSERT_NE(cell.m_pTEP, nullptr);
    EXPECT_EQ(cell.m_pTEP->caretIndex, 0);
    cell.BeginTextEdit(&view, FALSE);
    ASSERT_NE(cell.m_pTEP, nullptr);
    EXPECT_EQ(cell.GetEditCaretPosition(), 0);
    cell.EndEdit(&view);
    EXPECT_EQ(cell.m_pTEP, nullptr);
    // Without an edit state there is nothing to check, and none is made.
    EXPECT_FALSE(cell.DoSpellCheck(&view));
    EXPECT_EQ(cell.m_pTEP, nullptr);
}

}  // namespace ot_text_comp_tests

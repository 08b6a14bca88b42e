// Find and replace over a table's cells: the search walks the cells and wraps at either end, and
// Replace All makes one pass even when the replacement holds the search text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text/variants/TableTestSupport.h"

namespace table_find_test {

namespace {

using table_test_support::SetCellText;

class TableFind : public table_test_support::TableOnPage {
protected:
    CTable& AddWordsTable(std::initializer_list<const char*> words)
    {
        CTable& t = AddTable(CRect(0, 0, 4000, 2000), 2, 2);
        int i = 0;
        for (const char* w : words)
            SetCellText(*t.GetCell(i++), w);
        t.m_nCurCell = 0;
        t.GetCell(0)->BeginTextEdit(&view, 0);
        return t;
    }
    static std::vector<std::string> Texts(const CTable& t) { return table_test_support::CellTexts(t); }
};

}  // namespace

TEST_F(TableFind, TheSearchWrapsFromTheLastCellToTheFirstAndBack)
{
    CTable& t = AddWordsTable({"alpha", "beta", "gamma", "delta"});
    // Down from cell 0 past its own text to cell 2.
    ASSERT_TRUE(t.FindNext(&view, "gam", TRUE, FALSE));
    EXPECT_EQ(t.m_nCurCell, 2);
    // Down from the last cell wraps to cell 0.
    ASSERT_TRUE(t.FindNext(&view, "ALP", TRUE, FALSE));
    EXPECT_EQ(t.m_nCurCell, 0);
    // Up from cell 0 wraps to the last cell, searched from the end of its text.
    ASSERT_TRUE(t.FindNext(&view, "ta", FALSE, TRUE));
    EXPECT_EQ(t.m_nCurCell, 3);
    int start = -1, end = -1;
    t.GetSel(&start, &end);
    EXPECT_EQ(start, 3);
    // Matching case finds nothing and tries every cell once.
    EXPECT_FALSE(t.FindNext(&view, "BETA", TRUE, TRUE));
}

TEST_F(TableFind, ReplaceAllMakesOnePassWhenTheReplacementHoldsTheText)
{
    CTable& t = AddWordsTable({"one two", "two one", "none", "three"});
    ASSERT_TRUE(t.FindNext(&view, "one", TRUE, TRUE));
    t.ReplaceAll(&view, "one", "one-one", TRUE);
    EXPECT_EQ(Texts(t), (std::vector<std::string>{"one-one two\r", "two one-one\r", "none-one\r", "three\r"}));

    // The same string as find text and replacement does nothing.
    const char* same = "two";
    t.ReplaceAll(&view, same, same, TRUE);
    EXPECT_EQ(Texts(t)[1], "two one-one\r");
}

TEST_F(TableFind, TheWordSearchGoesOnInTheLaterCellsWithoutWrapping)
{
    CTable& t = AddWordsTable({"word here", "none", "a word", "last"});
    t.m_nCurCell = 1;
    t.GetCell(0)->EndEdit(&view);
    t.GetCell(1)->BeginTextEdit(&view, 0);
    ASSERT_TRUE(t.FindNextObject(nullptr, &view, "word"));
    EXPECT_EQ(t.m_nCurCell, 2);
    int start = -1, end = -1;
    t.GetSel(&start, &end);
    EXPECT_EQ(start, 2);
    // Past the selected word nothing is left, and cell 0 is not searched again.
    EXPECT_FALSE(t.FindNextObject(nullptr, &view, "word"));
    EXPECT_EQ(t.m_nCurCell, 3);
}

}  // namespace table_find_test

/*
 * Checks how CDrawUtils turns a page list such as "1-3,5" into flags and back, and how it writes
 * dates. The flags hold one DWORD per page, with index 0 standing for page 1. Parse and Format
 * wrap the CDWordArray calls so that cases compare plain vectors, and the round-trip test feeds
 * the text from one into the other. Date layout is checked on fixed times, the current date on the
 * clock.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "core/DrawUtils.h"

namespace page_range_tests {

namespace {

// A nonzero initialSize hands the parser an array that already has that many zero flags.
std::vector<DWORD> Parse(const char* text, int pageCount = 100, INT_PTR initialSize = 0)
{
    CDWordArray flags;
    flags.SetSize(initialSize);
    CDrawUtils::ParsePageRange(text, flags, pageCount);
    return std::vector<DWORD>(flags.GetData(), flags.GetData() + flags.GetSize());
}

CString Format(const std::vector<DWORD>& values)
{
    CDWordArray flags;
    for (DWORD v : values)
        flags.Add(v);
    return CDrawUtils::FormatPageRange(flags);
}

}   // namespace

TEST(PageRange, ParseListsAndRanges)
{
    // The array ends at the highest page set, so "2,2" gives two flags, and the reversed range
    // "5-3" gives none.
    const struct {
        const char* text;
        std::vector<DWORD> flags;
    } cases[] = {
        {"1-3,5, 8", {1, 1, 1, 0, 1, 0, 0, 1}},
        {"2,2", {0, 1}},
        {"5-3", {}},
        {"", {}},
        {"7", {0, 0, 0, 0, 0, 0, 1}},
        {"3-,", {0, 0, 1}},      // a range without its last page is that one page
        {"3-", {0, 0, 1}},
        {"2 4", {0, 1, 0, 1}},
        {"1,  x3", {1, 0, 1}},   // other characters are skipped
        {"4, ", {0, 0, 0, 1}},
        {"2-4 6-7", {0, 1, 1, 1, 0, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.text), c.flags) << '"' << c.text << '"';
}

TEST(PageRange, FlagsAlreadySetStaySet)
{
    CDWordArray flags;
    flags.SetSize(5);
    flags[4] = 1;
    CDrawUtils::ParsePageRange("1", flags, 5);
    EXPECT_EQ(flags.GetSize(), 5);
    EXPECT_EQ(flags[0], 1u);
    EXPECT_EQ(flags[4], 1u);
}

TEST(PageRange, PagesOutsideTheDocumentAreIgnored)
{
    // Page 0 and a leading hyphen have no flag; a range starting there keeps its real pages.
    EXPECT_EQ(Parse("0"), std::vector<DWORD>{});
    EXPECT_EQ(Parse("-3"), (std::vector<DWORD>{1, 1, 1}));
    EXPECT_EQ(Parse("0-2"), (std::vector<DWORD>{1, 1}));
    EXPECT_EQ(Parse("x"), std::vector<DWORD>{});
    // Beyond the page count: nothing is set and the array does not grow.
    EXPECT_EQ(Parse("12", 10), std::vector<DWORD>{});
    EXPECT_EQ(Parse("99999999999999999999", 10), std::vector<DWORD>{});
    EXPECT_EQ(Parse("2147483647", 3), std::vector<DWORD>{});
    // The range is cut at the page count: of 9 to 4000000000 only pages 9 and 10 get flags.
    EXPECT_EQ(Parse("9-4000000000", 10), (std::vector<DWORD>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(Parse("1-5", 0), std::vector<DWORD>{});
    EXPECT_EQ(Parse("1-3", 3, 3), (std::vector<DWORD>{1, 1, 1}));
}

TEST(PageRange, Format)
{
    EXPECT_STREQ(Format({1, 1, 1, 0, 1, 0, 0, 1}), "1-3,5,8");
    EXPECT_STREQ(Format({0, 0, 0, 0, 1}), "5");
    EXPECT_STREQ(Format({0, 0, 0}), "");
    EXPECT_STREQ(Format({}), "");
    EXPECT_STREQ(Format({1, 1, 0}), "1-2");
    EXPECT_STREQ(Format({0, 1, 0, 0}), "2");
    EXPECT_STREQ(Format({1, 0, 1, 1, 1}), "1,3-5");
}

TEST(PageRange, FormatThenParseGivesTheSamePages)
{
    // Each set ends in a 1, because trailing zeros leave no trace in the text: {1, 1, 0} formats
    // as "1-2", which parses to two flags.
    const std::vector<DWORD> sets[] = {
        {1, 1, 1, 0, 1, 0, 0, 1}, {0, 0, 0, 0, 1}, {1}, {1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1},
    };
    for (const auto& pages : sets) {
        const CString text = Format(pages);
        EXPECT_EQ(Parse(text), pages) << text.GetString();
    }
}

TEST(DateText, MonthDayYearHourMinuteWithoutLeadingZeros)
{
    struct tm t {};
    // tm_year counts from 1900 and tm_mon from 0, so month 6 prints as 7.
    t.tm_year = 2005 - 1900;
    t.tm_mon = 6;
    t.tm_mday = 3;
    t.tm_hour = 9;
    t.tm_min = 5;
    EXPECT_STREQ(CDrawUtils::FormatDateText(t), "7/3/2005, 9:5");
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_mon = 11;
    t.tm_mday = 31;
    EXPECT_STREQ(CDrawUtils::FormatDateText(t), "12/31/2005, 23:59");

    const std::time_t now = std::time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    const CString text = CDrawUtils::GetCurrentDateText();
    CString year;
    // Only the year is compared, so a minute that passes between the two clock readings does not
    // matter.
    year.Format("/%d, ", local.tm_year + 1900);
    EXPECT_NE(text.Find(year), -1) << text.GetString();
}

}  // namespace page_range_tests

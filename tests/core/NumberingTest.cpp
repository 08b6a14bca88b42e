// List numbering texts: item texts, parsing typed texts back, ranges and style names.
#include <gtest/gtest.h>

#include <string>

#include "core/BulletFormat.h"
#include "core/DrawUtils.h"

namespace numbering_tests {

namespace {

// Sets the style and nothing else, so that the calls taking a BulletFormat can be held against the
// same tables as those taking a bare style.
BulletFormat WithStyle(WORD style)
{
    BulletFormat bullet;
    bullet.symbol = style;
    return bullet;
}

}  // namespace

TEST(Numbering, ItemTextsOfEachStyle)
{
    struct Case {
        WORD style;
        int index;
        const char* text;
    };
    // An index past the last entry repeats that entry: style 0 stops at "10001", style 1 at "x",
    // style 3 at "xx". Style 183 has no texts and gives an empty one.
    const Case cases[] = {
        {0, 0, "1"},      {0, 10000, "10001"}, {0, 20000, "10001"}, {0, 41, "42"},
        {1, 0, "a"},      {1, 23, "x"},        {1, 25, "x"},        {2, 2, "C"},
        {3, 3, "iv"},     {3, 8, "ix"},        {3, 18, "xix"},      {3, 19, "xx"},
        {3, 99, "xx"},    {4, 19, "XX"},       {4, 13, "XIV"},      {183, 5, ""},
        // A negative index gives the first item instead of reading before the tables.
        {1, -5, "a"},     {3, -1, "i"},        {4, -100000, "I"},   {0, -7, "1"},
    };
    CDrawUtils du;
    for (const Case& c : cases) {
        EXPECT_STREQ(du.GetNumberingTextByStyle(c.style, c.index), c.text) << c.style << " " << c.index;
        EXPECT_STREQ(du.GetNumberingText(WithStyle(c.style), c.index), c.text) << c.style << " " << c.index;
    }
}

TEST(Numbering, MaximumTextsAndRanges)
{
    CDrawUtils du;
    const std::pair<WORD, const char*> maxTexts[] = {{0, "10001"}, {1, "x"}, {2, "X"}, {3, "xx"}, {4, "XX"}, {5, ""}};
    for (const auto& c : maxTexts)
        EXPECT_STREQ(du.GetNumberingMaxText(WithStyle(c.first)), c.second) << c.first;

    // The highest index is that of the maximum text, so 10000 belongs to "10001". Styles 7 and 183
    // report the range of style 0.
    const std::pair<WORD, int> ranges[] = {{0, 10000}, {1, 23}, {2, 23}, {3, 19}, {4, 19}, {7, 10000}, {183, 10000}};
    for (const auto& c : ranges) {
        // Starting at -1 proves that the call writes both outputs.
        int lowest = -1, highest = -1;
        du.GetNumberingRange(lowest, highest, c.first);
        EXPECT_EQ(lowest, 0);
        EXPECT_EQ(highest, c.second) << c.first;
    }
}

TEST(Numbering, TypedTextsGiveTheirIndex)
{
    struct Case {
        WORD style;
        const char* text;
        int index;
    };
    // Numbers use the leading digits less one and do not go below 0. Letters are the plain
    // distance from 'a' or 'A', so "C" in style 1 is 67 - 97 = -30 and an empty text is 0 - 97 =
    // -97. Roman texts must match in case too, otherwise the result is 0.
    const Case cases[] = {
        {0, "12", 11},  {0, "0", 0},      {0, "abc", 0},   {0, "7th", 6},  {0, "", 0},
        {0, "-4", 0},   {0, "99999999999999", 2147483646},
        {1, "c", 2},    {1, "C", -30},    {1, "", -97},    {2, "C", 2},    {2, "a", 32},
        {3, "IV", 0},   {3, "iv", 3},     {3, "xx", 19},   {3, "iiii", 0}, {4, "IV", 3},
        {4, "XIX", 18}, {183, "3", 0},
    };
    CDrawUtils du;
    for (const Case& c : cases) {
        EXPECT_EQ(du.ParseNumberingTextByStyle(c.style, c.text), c.index) << c.style << " '" << c.text << "'";
        EXPECT_EQ(du.ParseNumberingText(WithStyle(c.style), c.text), c.index) << c.style << " '" << c.text << "'";
    }
    EXPECT_EQ(du.ParseNumberingTextByStyle(0, nullptr), 0);
}

TEST(Numbering, EveryItemTextParsesBackToItsIndex)
{
    CDrawUtils du;
    for (WORD style = 0; style <= 4; ++style) {
        int lowest = 0, highest = 0;
        du.GetNumberingRange(lowest, highest, style);
        // The highest index is itself an item, so the loop includes it.
        for (int i = lowest; i <= highest; ++i)
            ASSERT_EQ(du.ParseNumberingTextByStyle(style, du.GetNumberingTextByStyle(style, i)), i) << style;
    }
}

TEST(Numbering, StyleNamesInTableOrder)
{
    CDrawUtils du;
    const char* names[] = {"1, 2, 3, ...", "a, b, c, ...", "A, B, C, ...", "i, ii, iii, ...", "I, II, III, ..."};
    for (WORD style = 0; style < 5; ++style)
        EXPECT_STREQ(du.GetNumberingStyleName(WithStyle(style)), names[style]);
    // An unknown style takes the name of style 0.
    EXPECT_STREQ(du.GetNumberingStyleName(WithStyle(183)), names[0]);
}

}  // namespace numbering_tests

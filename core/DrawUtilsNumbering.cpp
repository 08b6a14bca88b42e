// List numbering texts of the drawing toolbox.
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/BulletFormat.h"
#include "core/DrawUtils.h"

namespace {

// One numbering style. The highest index counts from 0 and is itself allowed: 23 ends the letters
// at x, 19 the numerals at xx and 10000 the numbers at 10001.
struct NumberingStyle {
    WORD style;
    LPCSTR name;
    int highestIndex;
};

// The first entry also stands in for an unknown style in HighestIndex and GetNumberingStyleName,
// so the decimal style must stay first.
const NumberingStyle kNumberingStyles[] = {
    {0, "1, 2, 3, ...", 10000},
    {1, "a, b, c, ...", 23},
    {2, "A, B, C, ...", 23},
    {3, "i, ii, iii, ...", 19},
    {4, "I, II, III, ...", 19},
};

// ItemText indexes both numeral tables without a check, so they must reach the highest index of
// styles 3 and 4.
const LPCSTR kLowerRoman[20] = {"i",  "ii",  "iii",  "iv", "v",  "vi",  "vii",  "viii",  "ix",  "x",
                                "xi", "xii", "xiii", "xiv", "xv", "xvi", "xvii", "xviii", "xix", "xx"};
const LPCSTR kUpperRoman[20] = {"I",  "II",  "III",  "IV", "V",  "VI",  "VII",  "VIII",  "IX",  "X",
                                "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};

const NumberingStyle* FindStyle(WORD style)
{
    for (const NumberingStyle& entry : kNumberingStyles)
        if (entry.style == style)
            return &entry;
    return nullptr;
}

int HighestIndex(WORD style)
{
    const NumberingStyle* entry = FindStyle(style);
    return entry ? entry->highestIndex : kNumberingStyles[0].highestIndex;
}

// The text of an index already in the style's range.
CString ItemText(WORD style, int index)
{
    CString text;
    switch (style) {
    case 0: text.Format("%d", index + 1); break;
    case 1: text = static_cast<char>('a' + index); break;
    case 2: text = static_cast<char>('A' + index); break;
    case 3: text = kLowerRoman[index]; break;
    case 4: text = kUpperRoman[index]; break;
    default: break;
    }
    return text;
}

// Matches the whole text, case included. A text that is not in the table gives 0, the same as the
// first numeral.
int RomanIndex(const LPCSTR (&table)[20], LPCSTR text)
{
    for (int i = 0; i < 20; ++i)
        if (std::strcmp(table[i], text) == 0)
            return i;
    return 0;
}

}  // namespace

CString CDrawUtils::GetNumberingText(const BulletFormat& bullet, int index)
{
    return GetNumberingTextByStyle(bullet.symbol, index);
}

// Clamps the index instead of failing: index 25 in style 3 gives xx. An unknown style is clamped
// to the decimal limit, but ItemText then returns an empty text for it.
CString CDrawUtils::GetNumberingTextByStyle(WORD style, int index)
{
    const int highest = HighestIndex(style);
    if (index >= highest)
        index = highest;
    // A negative index would read before the letter and numeral tables.
    if (index < 0)
        index = 0;
    return ItemText(style, index);
}

CString CDrawUtils::GetNumberingMaxText(const BulletFormat& bullet)
{
    const NumberingStyle* entry = FindStyle(bullet.symbol);
    // This is the last text, not always the longest: the numerals end at xx, though xviii is
    // longer.
    return entry ? ItemText(entry->style, entry->highestIndex) : CString();
}

int CDrawUtils::ParseNumberingText(const BulletFormat& bullet, LPCSTR text)
{
    return ParseNumberingTextByStyle(bullet.symbol, text);
}

int CDrawUtils::ParseNumberingTextByStyle(WORD style, LPCSTR text)
{
    if (!text)
        text = "";
    switch (style) {
    case 0: {
        // Leading digits as atoi reads them, kept inside the int range.
        long value = std::strtol(text, nullptr, 10);
        // Where long is wider than int, a larger number would not survive the cast below.
        if (value > INT_MAX)
            value = INT_MAX;
        const long index = value - 1;
        // Text 12 gives index 11; 0 or a text without a number gives -1, which is raised to 0.
        return index < 0 ? 0 : static_cast<int>(index);
    }
    case 1: return static_cast<unsigned char>(text[0]) - 'a';
    case 2: return static_cast<unsigned char>(text[0]) - 'A';
    case 3: return RomanIndex(kLowerRoman, text);
    case 4: return RomanIndex(kUpperRoman, text);
    default: return 0;
    }
}

// Both ends are indexes counted from 0, and both are included.
void CDrawUtils::GetNumberingRange(int& lowest, int& highest, WORD style)
{
    lowest = 0;
    highest = HighestIndex(style);
}

CString CDrawUtils::GetNumberingStyleName(const BulletFormat& bullet)
{
    const NumberingStyle* entry = FindStyle(bullet.symbol);
    return CString(entry ? entry->name : kNumberingStyles[0].name);
}

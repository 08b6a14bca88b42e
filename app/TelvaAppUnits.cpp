// The measurement units: the current unit, and lengths as the dialogs show and read them.
#include "app/TelvaApp.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/UnitTable.h"
#include "app/UnitTableEntry.h"
#include "platform/win/CodePage.h"

namespace {

constexpr LONG kMaxRectCoordinate = 28800;   // 20 inches

// The unit whose name is the whole text, compared without case; -1 for none.
int FindUnitByName(const char* text)
{
    for (int i = 0; i < kUnitCount; ++i)
        if (GetUnitEntry(i).name.CompareNoCase(text) == 0)
            return i;
    return -1;
}

int RoundHalfAway(double value)
{
    return static_cast<int>(value >= 0.0 ? value + 0.5 : value - 0.5);
}

// The decimals left after rounding |twips| / unit to precision places and dropping zeros.
int SignificantDecimals(int twips, int unit, int precision)
{
    if (precision < 0)
        precision = 0;
    // Entry 0 holds the whole part, which may exceed 9; the others hold one decimal each.
    std::vector<int> digits(static_cast<size_t>(precision) + 1);
    long long rest = std::llabs(static_cast<long long>(twips));
    for (int i = 0; i <= precision; ++i) {
        // Long division in integers, free of floating-point error: 2160 twips with a unit of 1440
        // and precision 2 give 1, 5, 0, so one decimal is left in the end.
        digits[i] = static_cast<int>(rest / unit);
        rest = (rest % unit) * 10;
    }
    if (rest >= unit / 2)
        ++digits[precision];
    // Carries a 10 to the left: 1, 9, 10 becomes 1, 10, 0 and then 2, 0, 0. The whole part takes
    // the last carry and needs none itself.
    for (int i = precision; i > 0 && digits[i] == 10; --i) {
        digits[i] = 0;
        ++digits[i - 1];
    }
    while (precision > 0 && digits[precision] == 0)
        --precision;
    return precision;
}

}  // namespace

// Must run before names are shown or parsed, as both use the strings stored in the unit table.
void CTelvaApp::LoadUnitNames()
{
    for (int i = 0; i < kUnitCount; ++i) {
        CUnitTableEntry& entry = GetUnitEntry(i);
        entry.name.LoadString(static_cast<UINT>(entry.nameId));
    }
}

int CTelvaApp::GetUnitTwips(int index)
{
    return GetUnitEntry(index).twipsPerUnit;
}

int CTelvaApp::GetCurrentUnitTwips() const
{
    return GetUnitTwips(m_measurementUnit);
}

// The pointer belongs to the string in the unit table and is good only until that name is changed,
// for instance by LoadUnitNames.
const char* CTelvaApp::GetUnitName(int index)
{
    return GetUnitEntry(index).name.GetString();
}

const char* CTelvaApp::GetCurrentUnitName() const
{
    return GetUnitName(m_measurementUnit);
}

// Reads a number and an optional unit name; without a name the current unit applies. With a unit
// of 1440 twips, "1.5" gives 2160. On FALSE the caller's value is untouched.
BOOL CTelvaApp::ParseMeasurement(const char* text, int* twips) const
{
    if (text == nullptr || *text == '\0')
        return FALSE;
    char* end = nullptr;
    const float number = static_cast<float>(std::strtod(text, &end));
    // Allows blanks between number and unit. Blanks after the unit name are not removed and make
    // the name unknown.
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r' || *end == '\f' || *end == '\v')
        ++end;
    int unit = m_measurementUnit;
    if (*end != '\0') {
        unit = FindUnitByName(end);
        if (unit < 0)
            return FALSE;
    }
    *twips = RoundHalfAway(static_cast<double>(number) * GetUnitTwips(unit));
    return TRUE;
}

// SignificantDecimals decides how many places to print, so trailing zeros disappear: 2160 twips at
// 1440 to the unit print as 1.5 even with precision 2.
void CTelvaApp::FormatMeasurement(char* buffer, int twips, int precision) const
{
    const CUnitTableEntry& entry = GetUnitEntry(m_measurementUnit);
    const int unit = entry.twipsPerUnit;
    const int decimals = SignificantDecimals(twips, unit, precision);
    std::sprintf(buffer, "%.*f%s%s", decimals, static_cast<double>(twips) / unit,
                 entry.spaceBeforeName == 1 ? " " : "", entry.name.GetString());
}

// Rejects only letters. Signs, blanks and punctuation pass, as does an empty text, while "1e5"
// does not.
BOOL CTelvaApp::IsNumericText(CString text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (IsCharAlphaA(text.GetAt(i)))
            return FALSE;
    return TRUE;
}

// The limit itself is allowed: 28800 and -28800 pass, 28801 fails. The order of the edges is not
// checked.
BOOL CTelvaApp::IsRectInRange(const RECT& r)
{
    return std::labs(r.left) <= kMaxRectCoordinate && std::labs(r.top) <= kMaxRectCoordinate &&
                   std::labs(r.right) <= kMaxRectCoordinate && std::labs(r.bottom) <= kMaxRectCoordinate
               ? TRUE
               : FALSE;
}

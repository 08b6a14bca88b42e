/*
 * Turns a page range text such as 1-3,5 into an array of page flags and back, and formats the
 * local date and time. Flag i stands for page i + 1. The parser makes one pass and sets pages when
 * a separator or the end of the text closes a number or range; the formatter joins neighbouring
 * flags into runs.
 */
#include "core/DrawUtils.h"

#include <climits>
#include <cstring>
#include <ctime>

namespace {

inline bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The decimal number at the start of text[from, to), as atoi reads it but saturating instead
// of overflowing; 0 when there is no number (from is -1 before any digit was seen).
int ReadNumber(const char* text, int from, int to)
{
    if (from < 0)
        return 0;
    long long value = 0;
    for (int i = from; i < to && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps the value far below the long long limit, however many digits follow.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

// Only pages 1 to pageCount have a flag; other numbers name no page.
void SetPages(CDWordArray& flags, int first, int last, int pageCount)
{
    // A page number of 0 leaves first at 1 and last at 0, so the loop sets nothing.
    if (first < 1)
        first = 1;
    if (last > pageCount)
        last = pageCount;
    // The array grows only as far as the last page named, and flags set before the call stay set.
    for (int page = first; page <= last; ++page)
        flags.SetAtGrow(page - 1, 1);
}

void AppendRun(CString& text, INT_PTR first, INT_PTR last, bool comma)
{
    CString item;
    if (first == last)
        item.Format("%d", static_cast<int>(first + 1));
    else
        item.Format("%d-%d", static_cast<int>(first + 1), static_cast<int>(last + 1));
    text += item;
    if (comma)
        text += ',';
}

}   // namespace

void CDrawUtils::ParsePageRange(LPCSTR text, CDWordArray& flags, int pageCount)
{
    if (text == nullptr)
        return;
    const int length = static_cast<int>(std::strlen(text));
    bool reading = false;
    int numberStart = -1;
    bool rangeOpen = false;
    int rangeFirst = 0;
    int lastSeparator = -1;
    for (int i = 0; i < length; ++i) {
        const char ch = text[i];
        if (IsDigit(ch)) {
            if (!reading) {
                reading = true;
                numberStart = i;
            }
        } else if (ch == ',' || ch == ' ') {
            if (rangeOpen) {
                SetPages(flags, rangeFirst, ReadNumber(text, numberStart, i), pageCount);
            } else if (reading) {
                const int page = ReadNumber(text, numberStart, i);
                SetPages(flags, page, page, pageCount);
            }
            lastSeparator = i;
            reading = false;
            rangeOpen = false;
        } else if (ch == '-') {
            // In 2-4 the 2 is kept here and the 4 is read when the range is closed. A text that
            // starts with the dash has no number yet, so rangeFirst is 0 and -3 sets pages 1 to 3.
            rangeFirst = ReadNumber(text, numberStart, i);
            rangeOpen = true;
            reading = false;
        }
    }
    // The last separator has closed everything before it. An empty text leaves here too, since
    // lastSeparator is still -1.
    if (lastSeparator == length - 1)
        return;
    const int last = ReadNumber(text, numberStart, length);
    if (rangeOpen)
        SetPages(flags, rangeFirst, last, pageCount);
    else
        SetPages(flags, last, last, pageCount);
}

CString CDrawUtils::FormatPageRange(const CDWordArray& flags)
{
    CString text;
    const INT_PTR size = flags.GetSize();
    INT_PTR i = 0;
    while (i < size && flags[i] != 1)
        ++i;
    if (i == size)
        return text;
    INT_PTR runStart = -1;
    for (; i < size; ++i) {
        if (flags[i] != 0) {
            if (runStart < 0)
                runStart = i;
        } else if (runStart >= 0) {
            AppendRun(text, runStart, i - 1, true);
            runStart = -1;
        }
    }
    if (runStart >= 0)
        AppendRun(text, runStart, size - 1, false);
    // A run that ends before the array does leaves a comma behind: flags 1, 1, 0, 1, 0 build
    // "1-2,4,", which is cut to "1-2,4".
    const int textLength = text.GetLength();
    if (textLength > 0 && text[textLength - 1] == ',')
        text.Delete(textLength - 1);
    return text;
}

CString CDrawUtils::GetDateText()
{
    const std::time_t now = std::time(nullptr);
    struct tm local;
    std::memset(&local, 0, sizeof local);
    localtime_r(&now, &local);
    return FormatDateText(local);
}

CString CDrawUtils::FormatDateText(const struct tm& local)
{
    CString text;
    // Month and year are shifted to calendar numbers. Nothing is padded, so five past nine prints
    // as 9:5.
    text.Format("%d/%d/%d, %d:%d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                local.tm_hour, local.tm_min);
    return text;
}

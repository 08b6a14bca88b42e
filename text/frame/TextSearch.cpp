#include "text/frame/TextSearch.h"

#include <cstring>

#include "platform/win/CodePage.h"
#include "text/frame/TextEditState.h"

int CTextSearch::StartFor(const CString& text, const CTextEditState& edit, BOOL bDown, BOOL bSelectionMatches)
{
    const int s = edit.selectionStart;
    if (!bDown) {
        if (s <= 0)
            return -1;
        LPCSTR start = text;
        return static_cast<int>(CharPrevA(start, start + s) - start);
    }
    const BOOL ranged = edit.selectionStart != edit.selectionEnd || edit.anchorChar != edit.currentChar;
    return ranged && bSelectionMatches ? s + 1 : s;
}

BOOL CTextSearch::SelectionEquals(const CString& selected, const CTextEditState& edit, LPCSTR text, BOOL bMatchCase)
{
    if (!text || static_cast<int>(std::strlen(text)) != edit.selectionEnd - edit.selectionStart + 1)
        return FALSE;
    const auto* a = reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(selected));
    const auto* b = reinterpret_cast<const unsigned char*>(text);
    return (bMatchCase ? _mbscmp(a, b) : _mbsicmp(a, b)) == 0;
}

void CTextSearch::GetSelBounds(const CTextEditState* pEdit, int* pStart, int* pEnd)
{
    int first = 0;
    int second = 0;
    if (pEdit) {
        const BOOL collapsed = pEdit->selectionStart == pEdit->selectionEnd;
        first = collapsed ? pEdit->anchorChar : pEdit->selectionStart;
        second = collapsed ? pEdit->currentChar : pEdit->selectionEnd;
    }
    if (pStart)
        *pStart = first;
    if (pEnd)
        *pEnd = second;
}

int CTextSearch::FindFrom(const CString& text, LPCSTR find, int start, BOOL bDown, BOOL bMatchCase)
{
    const int length = text.GetLength();
    const int n = find ? static_cast<int>(std::strlen(find)) : 0;
    if (n == 0 || start < 0)
        return -1;
    if (start + n - 1 >= length) {
        if (bDown || n > length)
            return -1;
        start = length - n;
    }
    const int step = bDown ? 1 : -1;
    for (int m = start; m >= 0 && m + n <= length; m += step)
        if (MatchesAt(text, find, m, bMatchCase))
            return m;
    return -1;
}

BOOL CTextSearch::MatchesAt(const CString& text, LPCSTR find, int position, BOOL bMatchCase)
{
    const int n = static_cast<int>(std::strlen(find));
    if (position < 0 || position + n > text.GetLength())
        return FALSE;
    const CString candidate = text.Mid(position, n);
    return (bMatchCase ? lstrcmpA(candidate, find) : lstrcmpiA(candidate, find)) == 0;
}

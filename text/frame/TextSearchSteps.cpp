/*
 * Compares and scans text by character position, with selections given by their inclusive ends.
 * SearchStart yields the position that FindSubstring takes, and its -1 at the text's start makes
 * FindSubstring answer -1 as well. FindWholeWord instead walks from word to word and leaves
 * equality and exclusion to the caller's callbacks.
 */
#include "text/frame/TextSearchSteps.h"

#include <algorithm>
#include <cstring>

#include "platform/win/CodePage.h"

BOOL CTextSearchSteps::IsSelectionEqual(const CString& selected, int selFirst, int selLast, LPCSTR text,
                                        BOOL bMatchCase)
{
    // Both ends count, so a selection from 4 to 6 needs a text of 3 bytes.
    if (!text || static_cast<int>(std::strlen(text)) != selLast - selFirst + 1)
        return FALSE;
    const auto* a = reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(selected));
    const auto* b = reinterpret_cast<const unsigned char*>(text);
    return (bMatchCase ? _mbscmp(a, b) : _mbsicmp(a, b)) == 0;
}

int CTextSearchSteps::SearchStart(const CString& text, int selFirst, BOOL bDown, BOOL bSkipMatch)
{
    if (bDown)
        return bSkipMatch ? selFirst + 1 : selFirst;
    if (selFirst <= 0)
        return -1;
    // CharPrevA steps back over a whole double-byte character, where selFirst - 1 could land on
    // its second byte. The clamp keeps the pointer within the text.
    LPCSTR start = text;
    return static_cast<int>(CharPrevA(start, start + std::min(selFirst, text.GetLength())) - start);
}

int CTextSearchSteps::FindSubstring(const CString& text, LPCSTR find, int start, BOOL bDown, BOOL bMatchCase)
{
    const int length = text.GetLength();
    const int n = find ? static_cast<int>(std::strlen(find)) : 0;
    if (n == 0 || start < 0)
        return -1;
    // With length 10 and n = 3, an upward start of 9 moves back to 7, the last place that fits.
    if (start + n - 1 >= length) {
        if (bDown || n > length)
            return -1;
        start = length - n;
    }
    // Going down from 4 in the same text gives 10 - 4 - 3 + 1 = 4 tries, at 4 to 7.
    const int tries = bDown ? length - start - n + 1 : start + 1;
    const int step = bDown ? 1 : -1;
    for (int k = 0, m = start; k < tries; ++k, m += step) {
        if (m < 0 || m + n > length)
            break;
        const CString candidate = text.Mid(m, n);
        const int order = bMatchCase ? lstrcmpA(candidate, find) : lstrcmpiA(candidate, find);
        if (order == 0)
            return m;
    }
    return -1;
}

int CTextSearchSteps::FindWholeWord(const CString& text, LPCSTR word, int pos, LetterTest isLetter,
                                    const std::function<BOOL(int pos)>& wordEqual,
                                    const std::function<BOOL(int pos)>& isSelected)
{
    if (!word)
        return -1;
    const int length = text.GetLength();
    const int n = static_cast<int>(std::strlen(word));
    pos = std::max(pos, 0);
    while (pos < length && !isLetter(text[pos]))
        ++pos;
    // A match has at least two letters, so a lone last character need not be looked at.
    while (pos < length - 1) {
        int end = pos;
        while (end < length && isLetter(text[end]))
            ++end;
        const int letters = end - pos;
        // The length tests come first, so the callbacks run only for candidates of the right size.
        if (letters >= 2 && letters == n && wordEqual(pos) && !isSelected(pos))
            return pos;
        pos = end;
        while (pos < length && !isLetter(text[pos]))
            ++pos;
    }
    return -1;
}

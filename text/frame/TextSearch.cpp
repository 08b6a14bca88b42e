/*
 * Turns the selection in an edit state into what a search needs: a start position, a comparison
 * with the search text or a pair of bounds. The scanning and selection comparison are left to
 * CTextSearchSteps, and no state is kept between calls.
 */
#include "text/frame/TextSearch.h"

#include <cstring>

#include "platform/win/CodePage.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextSearchSteps.h"

int CTextSearch::StartFor(const CString& text, const CTextEditState& edit, BOOL bDown, BOOL bSelectionMatches)
{
    // A caret, where both pairs are equal, holds no match to step over, so bSelectionMatches
    // counts only for a range.
    const BOOL ranged = edit.selectionStart != edit.selectionEnd || edit.anchorChar != edit.currentChar;
    return CTextSearchSteps::SearchStart(text, edit.selectionStart, bDown, ranged && bSelectionMatches);
}

BOOL CTextSearch::SelectionEquals(const CString& selected, const CTextEditState& edit, LPCSTR text, BOOL bMatchCase)
{
    return CTextSearchSteps::IsSelectionEqual(selected, edit.selectionStart, edit.selectionEnd, text, bMatchCase);
}

void CTextSearch::GetSelBounds(const CTextEditState* pEdit, int* pStart, int* pEnd)
{
    int first = 0;
    int second = 0;
    if (pEdit) {
        // The anchor pair goes out in its stored order; it is not sorted here.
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
    return CTextSearchSteps::FindSubstring(text, find, start, bDown, bMatchCase);
}

BOOL CTextSearch::MatchesAt(const CString& text, LPCSTR find, int position, BOOL bMatchCase)
{
    const int n = static_cast<int>(std::strlen(find));
    // With 5 characters and n = 3, position 2 is the last that fits; position 3 would need a sixth
    // character.
    if (position < 0 || position + n > text.GetLength())
        return FALSE;
    const CString candidate = text.Mid(position, n);
    return (bMatchCase ? lstrcmpA(candidate, find) : lstrcmpiA(candidate, find)) == 0;
}

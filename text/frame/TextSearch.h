// The plain search that Find Next runs over a text object's characters: the first place, from a
// start position up or down, where the search text stands, compared byte by byte over its length
// with or without case. Frames and blocks decide where a search starts and what a match selects.
#pragma once

#include "platform/mfc/String.h"

struct CTextEditState;

class CTextSearch {
public:
    // Where Find Next starts from a selection: going up, the character before its start (-1 at
    // the text's start); going down its start, or the character after it when it holds the
    // search text already (bSelectionMatches), so that the same match is not found again.
    static int StartFor(const CString& text, const CTextEditState& edit, BOOL bDown, BOOL bSelectionMatches);
    // The first match at or after start (down) or at or before it (up); -1 when there is none.
    // A start that leaves no room for the text fails going down; going up it moves back to the
    // last place the text fits. Nothing wraps around.
    static int FindFrom(const CString& text, LPCSTR find, int start, BOOL bDown, BOOL bMatchCase);
    // The selected characters equal the text: as many of them as it has bytes, and the same
    // bytes with or without case.
    static BOOL SelectionEquals(const CString& selected, const CTextEditState& edit, LPCSTR text, BOOL bMatchCase);
    // The selection's bounds as Find and Replace read them: the anchor and current character of a
    // selection held only as that pair, else its first and last character; 0 and 0 without one.
    static void GetSelBounds(const CTextEditState* pEdit, int* pStart, int* pEnd);
    // The text holds find at position, with or without case.
    static BOOL MatchesAt(const CString& text, LPCSTR find, int position, BOOL bMatchCase);
};

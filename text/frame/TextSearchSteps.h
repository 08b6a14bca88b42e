// What the Find, Replace and Change All searches of the single-text objects (text blocks,
// artistic text) share: comparing a selection with the searched text, the substring search up or
// down from a position, and the whole-word search that Change All repeats. Each text class says
// what a letter is, where its search starts and what it selects.
#pragma once

#include <functional>

#include "platform/mfc/Afx.h"

class CTextSearchSteps {
public:
    using LetterTest = BOOL (*)(char);

    // The selected characters equal the text: the same count (selLast - selFirst + 1), then
    // byte for byte with match case, else ignoring case.
    static BOOL IsSelectionEqual(const CString& selected, int selFirst, int selLast, LPCSTR text, BOOL bMatchCase);
    // The first match of the text at or after start (down) or at or before start (up), start
    // moved back to the last place a whole match fits when it would run past the end going
    // up; -1 when there is none.
    static int FindSubstring(const CString& text, LPCSTR find, int start, BOOL bDown, BOOL bMatchCase);
    // The position a downward search starts from: the selection's first character, or the one
    // after it when the selection is a range holding the match already (which is not found
    // again); upward the character before it (double-byte aware), -1 at the text's start.
    static int SearchStart(const CString& text, int selFirst, BOOL bDown, BOOL bSkipMatch);
    // The next whole word from pos on (its letters maximal, at least two of them) that is as
    // long as the word and equal to it (wordEqual compares the candidate at a position), and
    // that isSelected does not pass over; -1 at the end of the text.
    static int FindWholeWord(const CString& text, LPCSTR word, int pos, LetterTest isLetter,
                             const std::function<BOOL(int pos)>& wordEqual,
                             const std::function<BOOL(int pos)>& isSelected);
};

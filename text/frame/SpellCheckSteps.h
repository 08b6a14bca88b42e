// What the spell checkers of frames and blocks share: finding the next word of a text, asking
// the ignored words, walking past known words to the first unknown one, and marking it as the
// selection. Each text class says what a letter is and how far its text reaches.
#pragma once

#include <functional>

#include "platform/mfc/Afx.h"

struct CTextEditState;

class CSpellCheckSteps {
public:
    using LetterTest = BOOL (*)(char);

    // The word at or after pos, up to last (inclusive): from its first letter when pos lies
    // inside it. FALSE when no letter follows; else pos is the word's start and end one past it.
    static BOOL FindWord(const CString& text, int last, LetterTest isLetter, int& pos, int& end);
    // The next word from the spell position up to last, unless the spell position has reached
    // the text's final character: the spell position moves to its start and it becomes the word
    // under check, lower-cased. FALSE when there is none.
    static BOOL CheckWord(CTextEditState& edit, const CString& text, int last, LetterTest isLetter);
    // The spell position moves to the word text[pos, end), which becomes the word under check
    // in lower case.
    static void TakeWord(CTextEditState& edit, const CString& text, int pos, int end);
    // The word is among the ignored words the application keeps.
    static BOOL IsIgnored(const CString& word);
    // From the spell position on, words that the dictionary knows or Ignore All passed are
    // skipped (nextWord puts the next word into the edit state's word under check). The first
    // other word becomes the selection, showSelection shows it and the speller shows the word
    // with its suggestions: TRUE. At the end of the text the speller's texts and list are
    // emptied, the spell position becomes 0 and the answer is FALSE.
    static BOOL PresentNextUnknownWord(CTextEditState& edit, const std::function<BOOL()>& nextWord,
                                       const std::function<BOOL()>& isIgnored,
                                       const std::function<void()>& showSelection);

    // The same steps on the spell position and word under check of a text object with an edit
    // state of its own: selectWord makes the unknown word (at the spell position) the selection
    // and shows it.
    static BOOL CheckWord(int& spellPosition, CString& word, const CString& text, int last, LetterTest isLetter);
    static void TakeWord(int& spellPosition, CString& word, const CString& text, int pos, int end);
    static BOOL PresentNextUnknownWord(int& spellPosition, const CString& word, const std::function<BOOL()>& nextWord,
                                       const std::function<BOOL()>& isIgnored,
                                       const std::function<void()>& selectWord);
};

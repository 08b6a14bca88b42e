/*
 * Walks a text word by word and stops at the first word that is neither in the dictionary nor
 * ignored. The spell position and the word under check carry the state from step to step:
 * CheckWord finds a word and stores both through TakeWord, and PresentNextUnknownWord moves the
 * position past each word it accepts. The overloads taking an edit state forward to those working
 * on bare references.
 */
#include "text/frame/SpellCheckSteps.h"

#include <algorithm>

#include "model/SpellingServices.h"
#include "platform/win/CodePage.h"
#include "text/frame/TextEditState.h"

BOOL CSpellCheckSteps::FindWord(const CString& text, int last, LetterTest isLetter, int& pos, int& end)
{
    const int length = text.GetLength();
    if (pos < 0)
        pos = 0;
    if (pos >= length)
        return FALSE;
    if (isLetter(text[pos])) {
        while (pos > 0 && isLetter(text[pos - 1]))
            --pos;
    } else {
        // In "To be" with pos 2 and last 4, the blank is skipped to pos 3 and end then stops at 5,
        // one past the word.
        while (pos <= last && pos < length && !isLetter(text[pos]))
            ++pos;
        if (pos > last || pos >= length)
            return FALSE;
    }
    end = pos;
    while (end < length && end <= last && isLetter(text[end]))
        ++end;
    return end > pos;
}

BOOL CSpellCheckSteps::CheckWord(CTextEditState& edit, const CString& text, int last, LetterTest isLetter)
{
    return CheckWord(edit.spellPosition, edit.wordUnderCheck, text, last, isLetter);
}

BOOL CSpellCheckSteps::CheckWord(int& spellPosition, CString& word, const CString& text, int last,
                                 LetterTest isLetter)
{
    // The search runs on local copies, so the spell position and word stay unchanged when no word
    // is found.
    int pos = std::max<int>(spellPosition, 0);
    int end = pos;
    if (pos >= text.GetLength() - 1 || !FindWord(text, std::min(last, text.GetLength() - 1), isLetter, pos, end))
        return FALSE;
    TakeWord(spellPosition, word, text, pos, end);
    return TRUE;
}

void CSpellCheckSteps::TakeWord(CTextEditState& edit, const CString& text, int pos, int end)
{
    TakeWord(edit.spellPosition, edit.wordUnderCheck, text, pos, end);
}

void CSpellCheckSteps::TakeWord(int& spellPosition, CString& word, const CString& text, int pos, int end)
{
    spellPosition = pos;
    word = text.Mid(pos, end - pos);
    // Lower-casing in place keeps the length at end - pos; the selection's end and the step past
    // an accepted word are both computed from that length.
    CharLowerBuffA(word.GetBuffer(end - pos), static_cast<DWORD>(end - pos));
    word.ReleaseBuffer(end - pos);
}

BOOL CSpellCheckSteps::IsIgnored(const CString& word)
{
    CSpellingServices* pServices = CSpellingServices::Find();
    if (!pServices)
        return FALSE;
    const CStringArray& ignored = pServices->GetIgnoredWords();
    // The comparison is case-sensitive, and words stored by TakeWord are lower case, so they match
    // only lower-case entries.
    for (INT_PTR i = 0; i < ignored.GetSize(); ++i)
        if (ignored[i] == word)
            return TRUE;
    return FALSE;
}

BOOL CSpellCheckSteps::PresentNextUnknownWord(CTextEditState& edit, const std::function<BOOL()>& nextWord,
                                              const std::function<BOOL()>& isIgnored,
                                              const std::function<void()>& showSelection)
{
    const auto selectWord = [&edit, &showSelection]() {
        edit.charMode = 1;
        edit.selectionStart = edit.anchorChar = edit.spellPosition;
        // The selection's end is inclusive: a word of 2 characters at 3 selects 3 to 4 and puts
        // the cursor at 5.
        edit.selectionEnd = edit.spellPosition + edit.wordUnderCheck.GetLength() - 1;
        edit.currentChar = edit.selectionEnd + 1;
        showSelection();
    };
    return PresentNextUnknownWord(edit.spellPosition, edit.wordUnderCheck, nextWord, isIgnored, selectWord);
}

BOOL CSpellCheckSteps::PresentNextUnknownWord(int& spellPosition, const CString& word,
                                              const std::function<BOOL()>& nextWord,
                                              const std::function<BOOL()>& isIgnored,
                                              const std::function<void()>& selectWord)
{
    CSpellingServices* pServices = CSpellingServices::Find();
    for (;;) {
        if (!nextWord()) {
            if (pServices)
                pServices->ClearMisspelledWord();
            spellPosition = 0;
            return FALSE;
        }
        // Without a dictionary no word can be judged misspelled.
        if (pServices && !pServices->IsDictionaryWord(word) && !isIgnored())
            break;
        // The next search starts right behind this word. The loop advances only if nextWord
        // delivers a word that is not empty, which FindWord ensures by requiring end > pos.
        spellPosition += word.GetLength();
    }
    selectWord();
    // The loop breaks only when pServices is not null, so no further test is needed here.
    pServices->ShowMisspelledWord(word);
    return TRUE;
}

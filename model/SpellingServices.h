// What the spelling steps of the text objects ask of the application: its dictionary, the list
// of words Ignore All passed (one list for every text object, for the whole run), the speller
// dialog they show a misspelled word in, and the view's Change All loop. The application
// registers them when it starts; without them (tests, tools) no word is looked up and a check
// finds nothing.
#pragma once

#include "platform/mfc/Afx.h"

class CObjectView;
class CTelvaObj;

class CSpellingServices {
public:
    virtual ~CSpellingServices() = default;

    static void Register(CSpellingServices* pServices);
    // The registered services, or null.
    static CSpellingServices* Find();

    // TRUE when the dictionary holds the word; its keys are compared case-sensitively.
    virtual BOOL IsDictionaryWord(LPCSTR word) const = 0;
    virtual CStringArray& GetIgnoredWords() = 0;
    // The dialog shows the word as not in the dictionary, with the dictionary's suggestions for
    // it, and enables Ignore, Ignore All, Change and Change All.
    virtual void ShowMisspelledWord(LPCSTR word) = 0;
    // The check found no further word: the dialog's word, Change-To text and suggestions go.
    virtual void ClearMisspelledWord() = 0;
    // The Change-To text as the dialog's controls hold it.
    virtual CString GetChangeToText() = 0;
    // Change All: every whole-word occurrence of the word in the object, and in the objects it
    // links on to, becomes the replacement.
    virtual void ChangeAllInObject(CObjectView* pView, CTelvaObj* pObj, LPCSTR word, LPCSTR replacement) = 0;
};

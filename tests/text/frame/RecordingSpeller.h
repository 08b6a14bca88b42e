// Spelling services for the spell-check tests of the text objects: a dictionary of a few words,
// the ignored words, and a log of what the speller was asked to show. Change All either records
// its word and replacement or, with runChangeAll, runs the view's loop on the object.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "model/SpellingServices.h"
#include "model/TelvaObj.h"
#include "platform/ui/MessageBox.h"

class RecordingSpeller : public CSpellingServices {
public:
    explicit RecordingSpeller(std::set<std::string> words) : dictionary(std::move(words)) {}
    BOOL IsDictionaryWord(LPCSTR word) const override { return dictionary.count(word) > 0; }
    CStringArray& GetIgnoredWords() override { return ignored; }
    void ShowMisspelledWord(LPCSTR word) override { shown.emplace_back(word); }
    void ClearMisspelledWord() override { ++cleared; }
    CString GetChangeToText() override { return changeTo; }
    void ChangeAllInObject(CObjectView* pView, CTelvaObj* pObj, LPCSTR word, LPCSTR replacement) override
    {
        changedAll.emplace_back(std::string(word) + ">" + replacement);
        if (!runChangeAll)
            return;
        do {
            pObj->ReplaceSel(pView, replacement);
        } while (pObj->FindNextObject(&pObj, pView, word));
    }

    std::set<std::string> dictionary;
    CStringArray ignored;
    std::vector<std::string> shown;
    int cleared = 0;
    CString changeTo;
    std::vector<std::string> changedAll;
    bool runChangeAll = false;
};

// While it lives, the speller is the registered spelling services and message boxes are
// answered OK and logged.
class SpellerSession {
public:
    explicit SpellerSession(RecordingSpeller& speller)
    {
        CSpellingServices::Register(&speller);
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.emplace_back(text);
            return IDOK;
        });
    }
    ~SpellerSession()
    {
        SetMessageBoxAnswer(nullptr);
        CSpellingServices::Register(nullptr);
    }
    SpellerSession(const SpellerSession&) = delete;
    SpellerSession& operator=(const SpellerSession&) = delete;

    std::vector<std::string> messages;
};

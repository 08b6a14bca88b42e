// The application's spelling services: its dictionary and ignored words, the Speller the main
// frame keeps, and the view's Change All loop. The application registers them as it starts.
#pragma once

#include "model/SpellingServices.h"

class CSpellerDlg;

class CProgramSpellingServices : public CSpellingServices {
public:
    BOOL IsDictionaryWord(LPCSTR word) const override;
    CStringArray& GetIgnoredWords() override;
    void ShowMisspelledWord(LPCSTR word) override;
    void ClearMisspelledWord() override;
    CString GetChangeToText() override;
    void ChangeAllInObject(CObjectView* pView, CTelvaObj* pObj, LPCSTR word, LPCSTR replacement) override;

    // The services the application registers.
    static CProgramSpellingServices& Instance();

private:
    // The main frame's Speller, null while there is none.
    static CSpellerDlg* FindSpeller();
};

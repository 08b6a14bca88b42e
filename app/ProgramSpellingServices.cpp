/*
 * Links spell checking in the text to the application's dictionary, the Speller panel and the
 * view. The application and the panel are looked up on each call, and either may be missing, in
 * which case the methods do nothing or return an empty or negative answer. Unlike a
 * namespace-level static, the single object is made when Instance() is first called.
 */
#include "app/ProgramSpellingServices.h"

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "dialogs/SpellerDlg.h"
#include "text/services/SpellingSuggestions.h"

namespace {

CTelvaApp* SpellingApplication()
{
    // The checked cast gives null both when there is no application and when it is of another
    // class.
    return dynamic_cast<CTelvaApp*>(AfxGetApp());
}

}  // namespace

CProgramSpellingServices& CProgramSpellingServices::Instance()
{
    static CProgramSpellingServices s_services;
    return s_services;
}

CSpellerDlg* CProgramSpellingServices::FindSpeller()
{
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    // A window of another class in the slot counts as no Speller.
    return pFrame ? dynamic_cast<CSpellerDlg*>(pFrame->m_pSpellerDialog) : nullptr;
}

BOOL CProgramSpellingServices::IsDictionaryWord(LPCSTR word) const
{
    const CTelvaApp* pApp = SpellingApplication();
    return pApp && pApp->IsDictionaryWord(word);
}

CStringArray& CProgramSpellingServices::GetIgnoredWords()
{
    // The method must return a reference, so this list stands in while there is no application. It
    // lasts between calls, but its words are not copied to the application's list.
    static CStringArray s_withoutApplication;
    CTelvaApp* pApp = SpellingApplication();
    return pApp ? pApp->m_ignoredWords : s_withoutApplication;
}

void CProgramSpellingServices::ShowMisspelledWord(LPCSTR word)
{
    CSpellerDlg* pSpeller = FindSpeller();
    CTelvaApp* pApp = SpellingApplication();
    // Both are checked before the dictionary is searched, so no suggestions are gathered without a
    // panel to show them.
    if (!pSpeller || !pApp)
        return;
    CSpellingSuggestions suggestions;
    pApp->m_dictionary.GetSuggestions(word, suggestions);
    pSpeller->ShowWord(word, suggestions);
}

void CProgramSpellingServices::ClearMisspelledWord()
{
    if (CSpellerDlg* pSpeller = FindSpeller())
        pSpeller->ClearWord();
}

CString CProgramSpellingServices::GetChangeToText()
{
    CSpellerDlg* pSpeller = FindSpeller();
    return pSpeller ? pSpeller->ReadChangeToText() : CString();
}

void CProgramSpellingServices::ChangeAllInObject(CObjectView* pView, CTelvaObj* pObj, LPCSTR word,
                                                 LPCSTR replacement)
{
    // The replacing is done by CTelvaView, so for any other kind of view, or null, nothing is
    // changed.
    if (CTelvaView* pTelvaView = dynamic_cast<CTelvaView*>(pView))
        pTelvaView->SpChangeAllInObject(pObj, word, replacement);
}

// The Speller: the modeless window of a spelling check. It shows the word the dictionary does
// not know, the Change-To text and the suggestions, and turns each button into a command code
// of WM_SPELLER_COMMAND to the active view, whose handlers call the edited object's steps.
#pragma once

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"

class CDataExchange;
struct CSpellingSuggestions;

constexpr UINT WM_SPELLER_COMMAND = WM_USER + 20;

class CSpellerDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 130;
    static constexpr int kNotInDictionary = 1020;
    static constexpr int kIgnoreButton = 1022;
    static constexpr int kIgnoreAllButton = 1023;
    static constexpr int kChangeButton = 1024;
    static constexpr int kChangeAllButton = 1025;
    static constexpr int kChangeTo = 1043;
    static constexpr int kSuggestionList = 1045;
    static constexpr int kStartButton = 1046;

    // The command codes of WM_SPELLER_COMMAND.
    enum Command {
        kStart = 1,
        kCancel = 2,
        kIgnore = 4,
        kIgnoreAll = 8,
        kChange = 16,
        kChangeAll = 32,
        kAdd = 64,
        kSuggest = 128,
    };

    CSpellerDlg();

    // The modeless window, shown; FALSE when it cannot be made.
    BOOL CreateModeless(CWnd* pOwner);
    // The word as not in the dictionary, with its suggestions, and the four decision buttons on.
    void ShowWord(LPCSTR word, const CSpellingSuggestions& suggestions);
    // The end of a check: the two texts and the list empty.
    void ClearWord();
    void EnableDecisionButtons(BOOL bEnable);
    // The Change-To text as the field holds it.
    CString ReadChangeToText();

    // The window the commands go to (the active view); null drops them.
    std::function<CWnd*()> m_commandTarget;

    CButton m_changeAllButton;
    CButton m_changeButton;
    CEdit m_notInDictionaryEdit;
    CButton m_startButton;
    CListBox m_suggestionList;
    CButton m_ignoreAllButton;
    CButton m_ignoreButton;
    CEdit m_changeToEdit;
    CString m_strChangeTo;
    CString m_strNotInDictionary;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnStart();
    void OnIgnore();
    void OnIgnoreAll();
    void OnChange();
    void OnChangeAll();
    void OnSuggestionSelected();
    void OnSuggestionDoubleClicked();
    DECLARE_MESSAGE_MAP()

private:
    LRESULT SendCommand(Command code);
    // The selected suggestion into the Change-To field; FALSE when none is selected.
    BOOL TakeSelectedSuggestion();
};

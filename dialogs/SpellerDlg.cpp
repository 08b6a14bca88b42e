/*
 * Turns button clicks in a modeless window into WM_SPELLER_COMMAND messages for whatever window
 * m_commandTarget returns at that moment. Text comes in through ShowWord and ClearWord, which set
 * the two strings and copy them to the edits; it goes back when UpdateData(TRUE) reads the edits
 * ahead of a change command. Commands are sent and so finish before the click handler does, except
 * the closing one, which is posted.
 */
#include "dialogs/SpellerDlg.h"

#include "platform/ui/DialogDataExchange.h"
#include "text/services/SpellingSuggestions.h"

BEGIN_MESSAGE_MAP(CSpellerDlg, CDialog)
    ON_BN_CLICKED(CSpellerDlg::kStartButton, OnStart)
    ON_BN_CLICKED(CSpellerDlg::kIgnoreButton, OnIgnore)
    ON_BN_CLICKED(CSpellerDlg::kIgnoreAllButton, OnIgnoreAll)
    ON_BN_CLICKED(CSpellerDlg::kChangeButton, OnChange)
    ON_BN_CLICKED(CSpellerDlg::kChangeAllButton, OnChangeAll)
    ON_LBN_SELCHANGE(CSpellerDlg::kSuggestionList, OnSuggestionSelected)
    ON_LBN_DBLCLK(CSpellerDlg::kSuggestionList, OnSuggestionDoubleClicked)
END_MESSAGE_MAP()

CSpellerDlg::CSpellerDlg() : CDialog(kTemplateId, nullptr) {}

BOOL CSpellerDlg::CreateModeless(CWnd* pOwner)
{
    if (!CDialog::Create(kTemplateId, pOwner))
        return FALSE;
    // The decision buttons go off before the window is shown, as there is no word to decide on
    // until ShowWord turns them on.
    EnableDecisionButtons(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CSpellerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kChangeAllButton, m_changeAllButton);
    DDX_Control(pDX, kChangeButton, m_changeButton);
    DDX_Control(pDX, kChangeTo, m_changeToEdit);
    DDX_Control(pDX, kNotInDictionary, m_notInDictionaryEdit);
    DDX_Control(pDX, kStartButton, m_startButton);
    DDX_Control(pDX, kSuggestionList, m_suggestionList);
    DDX_Control(pDX, kIgnoreAllButton, m_ignoreAllButton);
    DDX_Control(pDX, kIgnoreButton, m_ignoreButton);
    DDX_Text(pDX, kChangeTo, m_strChangeTo);
    DDX_Text(pDX, kNotInDictionary, m_strNotInDictionary);
}

void CSpellerDlg::EnableDecisionButtons(BOOL bEnable)
{
    for (int id : {kIgnoreButton, kIgnoreAllButton, kChangeButton, kChangeAllButton})
        if (CWnd* pButton = GetDlgItem(id))
            pButton->EnableWindow(bEnable);
}

void CSpellerDlg::ShowWord(LPCSTR word, const CSpellingSuggestions& suggestions)
{
    // The strings are set even without a window; the controls are touched only when one exists.
    m_strNotInDictionary = word;
    m_strChangeTo = suggestions.changeTo;
    if (GetSafeHwnd()) {
        // Without the reset, the suggestions of the previous word would stay above the new ones.
        SendDlgItemMessage(kSuggestionList, LB_RESETCONTENT);
        for (INT_PTR i = 0; i < suggestions.entries.GetSize(); ++i)
            SendDlgItemMessage(kSuggestionList, LB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(suggestions.entries[i].GetString()));
        EnableDecisionButtons(TRUE);
        UpdateData(FALSE);
    }
}

void CSpellerDlg::ClearWord()
{
    m_strNotInDictionary.Empty();
    m_strChangeTo.Empty();
    if (GetSafeHwnd()) {
        SendDlgItemMessage(kSuggestionList, LB_RESETCONTENT);
        UpdateData(FALSE);
    }
}

CString CSpellerDlg::ReadChangeToText()
{
    if (GetSafeHwnd())
        UpdateData(TRUE);
    return m_strChangeTo;
}

LRESULT CSpellerDlg::SendCommand(Command code)
{
    // The target is asked for anew at each command, so a change of active view is followed. A
    // result of 0 can mean either that nobody received the command or that the handler returned 0.
    CWnd* pTarget = m_commandTarget ? m_commandTarget() : nullptr;
    if (!pTarget || !pTarget->GetSafeHwnd())
        return 0;
    return pTarget->SendMessage(WM_SPELLER_COMMAND, static_cast<WPARAM>(code), 0);
}

void CSpellerDlg::OnStart()
{
    SendCommand(kStart);
}

void CSpellerDlg::OnIgnore()
{
    SendCommand(kIgnore);
}

void CSpellerDlg::OnIgnoreAll()
{
    SendCommand(kIgnoreAll);
}

void CSpellerDlg::OnChange()
{
    // Brings a typed correction into m_strChangeTo before the command goes out, so the receiver
    // finds the current text there.
    UpdateData(TRUE);
    SendCommand(kChange);
}

void CSpellerDlg::OnChangeAll()
{
    UpdateData(TRUE);
    SendCommand(kChangeAll);
}

void CSpellerDlg::OnCancel()
{
    UpdateData(TRUE);
    // Close is posted: the view deletes the dialog once this handler has returned.
    CWnd* pTarget = m_commandTarget ? m_commandTarget() : nullptr;
    if (pTarget && pTarget->GetSafeHwnd())
        pTarget->PostMessage(WM_SPELLER_COMMAND, kCancel, 0);
    else
        ShowWindow(SW_HIDE);
}

BOOL CSpellerDlg::TakeSelectedSuggestion()
{
    // LB_ERR stands for both a list without a window and a list without a selection, so one test
    // covers the two.
    const int selected = m_suggestionList.GetSafeHwnd() ? m_suggestionList.GetCurSel() : LB_ERR;
    if (selected == LB_ERR)
        return FALSE;
    m_suggestionList.GetText(selected, m_strChangeTo);
    UpdateData(FALSE);
    return TRUE;
}

void CSpellerDlg::OnSuggestionSelected()
{
    TakeSelectedSuggestion();
}

void CSpellerDlg::OnSuggestionDoubleClicked()
{
    // A double click on no entry must not send a change with whatever text the field happens to
    // hold.
    if (!TakeSelectedSuggestion())
        return;
    UpdateData(TRUE);
    SendCommand(kChange);
}

// The speller's steps on an artistic text: its words are runs of the letters A to Z and a to z,
// looked up lower-cased in the dictionary from the edit state's scan position, the unknown one
// shown as the selection; Ignore, Ignore All, Change and Change All move on past it.
#include "model/SpellingServices.h"
#include "platform/ui/MessageBox.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/frame/SpellCheckSteps.h"

namespace {

const char kArtisticSpellFinished[] = "Finished the spelling check";

// Digits, punctuation, blanks, returns and the bytes past ASCII all end a word.
BOOL ArtisticSpellIsLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

}  // namespace

int CArtisticTextBlock::SpCheckWord()
{
    if (!m_pEditState)
        return FALSE;
    return CSpellCheckSteps::CheckWord(m_pEditState->m_nSpellPos, m_pEditState->m_strSpellWord, m_strText,
                                       m_strText.GetLength() - 1, ArtisticSpellIsLetter);
}

int CArtisticTextBlock::IsWordIgnored(int /*nIgnored*/)
{
    return m_pEditState && CSpellCheckSteps::IsIgnored(m_pEditState->m_strSpellWord);
}

int CArtisticTextBlock::DoSpellCheck(CObjectView* pView)
{
    m_nLayoutMode = kLayoutAll;
    if (!m_pEditState)
        m_pEditState = new CArtTextEditState;
    CArtTextEditState& edit = *m_pEditState;
    if (edit.m_nCaretColumn > 0 || edit.m_nCaretLine > 0)
        edit.m_nCaretColumn = edit.m_nCaretLine = 0;
    edit.m_strSpellWord.Empty();
    edit.m_strSpellSecond.Empty();
    edit.m_spellWords.RemoveAll();
    return CSpellCheckSteps::PresentNextUnknownWord(
        edit.m_nSpellPos, edit.m_strSpellWord, [this]() { return SpCheckWord(); },
        [this]() { return IsWordIgnored(); },
        [this, pView, &edit]() {
            edit.m_nFirstSelected = edit.m_nAnchor = edit.m_nSpellPos;
            edit.m_nLastSelected = edit.m_nSpellPos + edit.m_strSpellWord.GetLength() - 1;
            edit.m_nEnd = edit.m_nLastSelected + 1;
            SetCharSelection(pView);
        });
}

int CArtisticTextBlock::ContinueSpellCheck(CObjectView* pView)
{
    if (!DoSpellCheck(pView))
        AfxMessageBox(kArtisticSpellFinished, MB_OK);
    return TRUE;
}

void CArtisticTextBlock::UnmarkSpellWord(CObjectView* pView)
{
    CArtTextEditState& edit = *m_pEditState;
    if (edit.HasSelection())
        SetSelection(pView, edit.m_nFirstSelected, edit.m_nLastSelected);
}

void CArtisticTextBlock::CollapseSpellSelection()
{
    CArtTextEditState& edit = *m_pEditState;
    edit.m_nLastSelected = edit.m_nAnchor = edit.m_nEnd = edit.m_nFirstSelected;
}

int CArtisticTextBlock::SpIgnore(CObjectView* pView)
{
    if (!m_pEditState)
        return FALSE;
    UnmarkSpellWord(pView);
    CollapseSpellSelection();
    m_pEditState->m_nSpellPos += m_pEditState->m_strSpellWord.GetLength();
    return ContinueSpellCheck(pView);
}

int CArtisticTextBlock::SpIgnoreAll(CObjectView* pView)
{
    if (!m_pEditState || m_pEditState->m_strSpellWord.IsEmpty())
        return FALSE;
    if (CSpellingServices* pServices = CSpellingServices::Find())
        pServices->GetIgnoredWords().Add(m_pEditState->m_strSpellWord);
    return SpIgnore(pView);
}

int CArtisticTextBlock::SpChange(CObjectView* pView)
{
    CSpellingServices* pServices = CSpellingServices::Find();
    // Without the dialog there is no Change To text, and the word must not simply go.
    if (!m_pEditState || !pServices)
        return FALSE;
    ReplaceSel(pView, pServices->GetChangeToText());
    // The scan position stays at the word's start, so the replacement is checked next.
    return ContinueSpellCheck(pView);
}

int CArtisticTextBlock::SpChangeAll(CObjectView* pView)
{
    CSpellingServices* pServices = CSpellingServices::Find();
    if (!m_pEditState || !pServices || m_pEditState->m_strSpellWord.IsEmpty())
        return FALSE;
    const CString word = m_pEditState->m_strSpellWord;
    const CString replacement = pServices->GetChangeToText();
    // The shown word stays selected: the loop replaces it first.
    UnmarkSpellWord(pView);
    pServices->ChangeAllInObject(pView, this, word, replacement);
    if (m_pEditState)
        CollapseSpellSelection();
    return ContinueSpellCheck(pView);
}

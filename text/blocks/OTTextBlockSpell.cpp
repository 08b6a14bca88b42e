// The speller's steps on a text block: the words of the text one after the other from the edit
// state's spell position, each looked up lower-cased in the dictionary unless Ignore All passed
// it, and the Ignore, Ignore All, Change and Change All buttons. Letters are the alphabetic
// characters of the code page; digits, punctuation and paragraph ends separate words.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>

#include "model/ObjectView.h"
#include "model/SpellingServices.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/CodePage.h"
#include "text/frame/SpellCheckSteps.h"
#include "text/frame/TextEditState.h"

namespace {

const char kSpellFinished[] = "Finished the spelling check";

BOOL SpellIsLetter(char ch)
{
    return IsCharAlphaA(ch);
}

}  // namespace

int COTTextBlock::SpCheckWord()
{
    return m_pTEP && CSpellCheckSteps::CheckWord(*m_pTEP, m_strText, m_strText.GetLength() - 1, SpellIsLetter);
}

int COTTextBlock::IsWordIgnored(int /*nIgnored*/)
{
    return m_pTEP && CSpellCheckSteps::IsIgnored(m_pTEP->wordUnderCheck);
}

void COTTextBlock::SpAddIgnored(int /*nIgnored*/)
{
    CSpellingServices* pServices = CSpellingServices::Find();
    if (!pServices || !m_pTEP || IsWordIgnored())
        return;
    pServices->GetIgnoredWords().Add(m_pTEP->wordUnderCheck);
}

int COTTextBlock::DoSpellCheck(CObjectView* pView)
{
    m_nRedrawMode = 2;
    if (!m_pTEP) {
        m_pTEP = new CTextEditState;
        m_pTEP->spellPosition = 0;
    }
    CTextEditState& edit = *m_pTEP;
    edit.wordUnderCheck = " ";
    return CSpellCheckSteps::PresentNextUnknownWord(
        edit, [this]() { return SpCheckWord(); }, [this]() { return IsWordIgnored(); },
        [this, pView]() {
            if (pView)
                SetCharSelection(pView);
        });
}

int COTTextBlock::ContinueSpellCheck(CObjectView* pView)
{
    if (DoSpellCheck(pView))
        return TRUE;
    // The text of an auto-shape or a table cell leaves the message to its holder, which checks
    // on in its other texts.
    if (m_bEmbedded)
        return FALSE;
    AfxMessageBox(kSpellFinished, MB_OK);
    return TRUE;
}

void COTTextBlock::UnmarkSpellWord(CObjectView* pView)
{
    if (pView && m_pTEP && m_pTEP->selectionEnd >= m_pTEP->selectionStart &&
        m_pTEP->anchorChar != m_pTEP->currentChar)
        SetSelection(pView, m_pTEP->selectionStart, m_pTEP->selectionEnd);
}

int COTTextBlock::SpIgnore(CObjectView* pView)
{
    if (!m_pTEP)
        return FALSE;
    UnmarkSpellWord(pView);
    CTextEditState& edit = *m_pTEP;
    edit.selectionEnd = edit.anchorChar = edit.currentChar = edit.selectionStart;
    edit.spellPosition += edit.wordUnderCheck.GetLength();
    return ContinueSpellCheck(pView);
}

int COTTextBlock::SpIgnoreAll(CObjectView* pView)
{
    if (!m_pTEP || m_pTEP->wordUnderCheck.IsEmpty())
        return FALSE;
    SpAddIgnored();
    UnmarkSpellWord(pView);
    m_pTEP->CollapseToStart();
    m_pTEP->spellPosition += m_pTEP->wordUnderCheck.GetLength();
    return ContinueSpellCheck(pView);
}

int COTTextBlock::SpChange(CObjectView* pView)
{
    CSpellingServices* pServices = CSpellingServices::Find();
    // Without the dialog there is no Change-To text, and the word must not simply go.
    if (!m_pTEP || !pServices)
        return FALSE;
    ReplaceSel(pView, pServices->GetChangeToText());
    // The spell position stays at the word's start, so the replacement is checked next.
    return ContinueSpellCheck(pView);
}

BOOL COTTextBlock::PrepareSpellChange(CObjectView* pView, CString& word, CString& replacement)
{
    CSpellingServices* pServices = CSpellingServices::Find();
    if (!m_pTEP || !pServices || m_pTEP->wordUnderCheck.IsEmpty())
        return FALSE;
    word = m_pTEP->wordUnderCheck;
    replacement = pServices->GetChangeToText();
    if (word == replacement)
        return FALSE;
    UnmarkSpellWord(pView);
    return TRUE;
}

int COTTextBlock::SpChangeNext(CObjectView* pView)
{
    CString word;
    CString replacement;
    if (!PrepareSpellChange(pView, word, replacement))
        return FALSE;
    ReplaceAll(pView, word, replacement, 0);
    if (m_pTEP)
        m_pTEP->CollapseToStart();
    return ContinueSpellCheck(pView);
}

int COTTextBlock::SpChangeAll(CObjectView* pView)
{
    CString word;
    CString replacement;
    if (!PrepareSpellChange(pView, word, replacement))
        return FALSE;
    CSpellingServices::Find()->ChangeAllInObject(pView, this, word, replacement);
    if (m_pTEP)
        m_pTEP->CollapseToStart();
    return ContinueSpellCheck(pView);
}

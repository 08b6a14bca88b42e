// Find for a text block being edited: the selection as the Find and Replace commands read it,
// the search up or down for a text, and the speller's search for a whole word.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <cstring>

#include "model/ObjectView.h"
#include "platform/win/CodePage.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextSearch.h"
#include "text/frame/TextSearchSteps.h"

namespace {

BOOL FindIsWordLetter(char ch)
{
    return IsCharAlphaA(ch);
}

}  // namespace

// ---- The selection ----------------------------------------------------------------------------------

void COTTextBlock::GetSelectedText(CString& text)
{
    // Not being edited the block has no selection to show.
    if (!m_pTEP || (m_pTEP->charMode != 0 && m_pTEP->anchorChar == m_pTEP->currentChar)) {
        text.Empty();
        return;
    }
    text = GetFindSelection();
}

CString COTTextBlock::GetFindSelection() const
{
    const int length = m_strText.GetLength();
    const int first = m_pTEP->selectionStart;
    const int last = m_pTEP->selectionEnd;
    if (first < 0 || last < first || first >= length)
        return CString();
    return m_strText.Mid(first, std::min(last, length - 1) - first + 1);
}

BOOL COTTextBlock::IsSelEqual(LPCSTR text, BOOL bMatchCase)
{
    return m_pTEP && CTextSearchSteps::IsSelectionEqual(GetFindSelection(), m_pTEP->selectionStart,
                                                        m_pTEP->selectionEnd, text, bMatchCase);
}

void COTTextBlock::GetSel(int* pStart, int* pEnd)
{
    CTextSearch::GetSelBounds(m_pTEP, pStart, pEnd);
}

void COTTextBlock::SelectFound(CObjectView* pView, int nFirst, int nCount, BOOL bTracker)
{
    m_pTEP->charMode = 1;
    m_pTEP->selectionStart = nFirst;
    m_pTEP->selectionEnd = nFirst + nCount - 1;
    m_pTEP->anchorChar = nFirst;
    m_pTEP->currentChar = nFirst + nCount;
    if (!pView)
        return;
    if (bTracker)
        pView->InvalidateTrackerRect(m_rcBounds);
    else
        pView->InvalidateObject(this);
    pView->UpdateViewWindow();
    ShowSelection(pView);
}

// ---- Searching --------------------------------------------------------------------------------------

BOOL COTTextBlock::FindNext(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase)
{
    if (!m_pTEP || !text || text[0] == '\0')
        return FALSE;
    // The match already selected is not found again.
    const BOOL ranged = m_pTEP->selectionStart != m_pTEP->selectionEnd || m_pTEP->anchorChar != m_pTEP->currentChar;
    const BOOL skip = bDown && ranged && IsSelEqual(text, bMatchCase);
    const int start = CTextSearchSteps::SearchStart(m_strText, m_pTEP->selectionStart, bDown, skip);
    const int found = CTextSearchSteps::FindSubstring(m_strText, text, start, bDown, bMatchCase);
    if (found < 0)
        return FALSE;
    SelectFound(pView, found, static_cast<int>(std::strlen(text)), TRUE);
    return TRUE;
}

BOOL COTTextBlock::FindNextObject(CTelvaObj** /*ppObj*/, CObjectView* pView, LPCSTR word)
{
    if (!m_pTEP || !word)
        return FALSE;
    const int n = static_cast<int>(std::strlen(word));
    const int found = CTextSearchSteps::FindWholeWord(
        m_strText, word, m_pTEP->selectionStart, FindIsWordLetter,
        // The speller hands Change All the word lower-cased: "Teh" is the same word as "teh".
        [this, word, n](int pos) {
            const CString candidate = m_strText.Mid(pos, n);
            return _mbsicmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(candidate)),
                            reinterpret_cast<const unsigned char*>(word)) == 0;
        },
        // The word already selected is passed over, not every later one like it.
        [this, word](int pos) { return pos == m_pTEP->selectionStart && IsSelEqual(word, FALSE); });
    if (found < 0)
        return FALSE;
    SelectFound(pView, found, n, FALSE);
    return TRUE;
}

BOOL COTTextBlock::ContainsFindText(LPCSTR text, BOOL bMatchCase)
{
    return CTextSearchSteps::FindSubstring(m_strText, text, 0, TRUE, bMatchCase) >= 0;
}

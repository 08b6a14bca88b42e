// Find for a text block being edited: the selection as the Find and Replace commands read it,
// the search up or down for a text, and the speller's search for a whole word.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <cstring>

#include "model/ObjectView.h"
#include "platform/win/CodePage.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextSearch.h"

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
    return m_pTEP && CTextSearch::SelectionEquals(GetFindSelection(), *m_pTEP, text, bMatchCase);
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
    const int n = static_cast<int>(std::strlen(text));
    const int s = CTextSearch::StartFor(m_strText, *m_pTEP, bDown, bDown && IsSelEqual(text, bMatchCase));
    const int found = CTextSearch::FindFrom(m_strText, text, s, bDown, bMatchCase);
    if (found < 0)
        return FALSE;
    SelectFound(pView, found, n, TRUE);
    return TRUE;
}

BOOL COTTextBlock::FindNextObject(CTelvaObj** /*ppObj*/, CObjectView* pView, LPCSTR word)
{
    if (!m_pTEP || !word)
        return FALSE;
    const int length = m_strText.GetLength();
    const int n = static_cast<int>(std::strlen(word));
    int pos = std::max<int>(m_pTEP->selectionStart, 0);
    while (pos < length && !FindIsWordLetter(m_strText[pos]))
        ++pos;
    while (pos < length - 1) {
        int end = pos;
        while (end < length && FindIsWordLetter(m_strText[end]))
            ++end;
        const int letters = end - pos;
        // The word already selected is passed over, not every later one like it.
        const BOOL selected = pos == m_pTEP->selectionStart && IsSelEqual(word, FALSE);
        if (letters >= 2 && letters == n && std::strncmp(static_cast<LPCSTR>(m_strText) + pos, word, n) == 0 &&
            !selected) {
            SelectFound(pView, pos, n, FALSE);
            return TRUE;
        }
        pos = end;
        while (pos < length && !FindIsWordLetter(m_strText[pos]))
            ++pos;
    }
    return FALSE;
}

BOOL COTTextBlock::ContainsFindText(LPCSTR text, BOOL bMatchCase)
{
    return CTextSearch::FindFrom(m_strText, text, 0, TRUE, bMatchCase) >= 0;
}

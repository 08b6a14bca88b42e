// Find for a text block being edited: the selection as the Find and Replace commands read it,
// the search up or down for a text, and the speller's search for a whole word.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <cstring>

#include "model/ObjectView.h"
#include "platform/win/CodePage.h"
#include "text/frame/TextEditState.h"

namespace {

const unsigned char* FindBytes(LPCSTR text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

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
    if (!m_pTEP || !text)
        return FALSE;
    if (static_cast<int>(std::strlen(text)) != m_pTEP->selectionEnd - m_pTEP->selectionStart + 1)
        return FALSE;
    const CString selected = GetFindSelection();
    const int order = bMatchCase ? _mbscmp(FindBytes(selected), FindBytes(text))
                                 : _mbsicmp(FindBytes(selected), FindBytes(text));
    return order == 0;
}

void COTTextBlock::GetSel(int* pStart, int* pEnd)
{
    int first = 0;
    int second = 0;
    if (m_pTEP) {
        const BOOL collapsed = m_pTEP->selectionStart == m_pTEP->selectionEnd;
        first = collapsed ? m_pTEP->anchorChar : m_pTEP->selectionStart;
        second = collapsed ? m_pTEP->currentChar : m_pTEP->selectionEnd;
    }
    if (pStart)
        *pStart = first;
    if (pEnd)
        *pEnd = second;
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
    const int length = m_strText.GetLength();
    const int n = static_cast<int>(std::strlen(text));
    int s = m_pTEP->selectionStart;
    if (s <= 0 && !bDown)
        return FALSE;
    if (!bDown) {
        LPCSTR start = m_strText;
        s = static_cast<int>(CharPrevA(start, start + s) - start);
    } else {
        // The match already selected is not found again.
        const BOOL ranged = m_pTEP->selectionStart != m_pTEP->selectionEnd || m_pTEP->anchorChar != m_pTEP->currentChar;
        if (ranged && IsSelEqual(text, bMatchCase))
            ++s;
    }
    if (s + n - 1 >= length) {
        if (bDown || n > length)
            return FALSE;
        s = length - n;
    }
    const int tries = bDown ? length - s - n + 1 : s + 1;
    const int step = bDown ? 1 : -1;
    for (int k = 0, m = s; k < tries; ++k, m += step) {
        if (m < 0 || m + n > length)
            break;
        const CString candidate = m_strText.Mid(m, n);
        const int order = bMatchCase ? lstrcmpA(candidate, text) : lstrcmpiA(candidate, text);
        if (order == 0) {
            SelectFound(pView, m, n, TRUE);
            return TRUE;
        }
    }
    return FALSE;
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

// Find and Replace on an artistic text being edited: the selection as the commands read it, the
// search up or down for a text, and the whole-word search that the speller's Change All repeats.
#include <algorithm>
#include <cstring>

#include "model/ObjectView.h"
#include "platform/win/CodePage.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/frame/TextSearchSteps.h"

namespace {

// Bytes past ASCII are no letters here, so an accented character ends a word for FindNextObject.
BOOL ArtisticFindIsLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

}  // namespace

// Outside editing the whole text counts as selected. Both ends are inclusive and the last is cut
// at the end of the text: in "cat", 1 to 5 gives "at". Equal ends give one character, a last
// before the first gives none.
void CArtisticTextBlock::GetSelectedText(CString& text)
{
    if (!m_pEditState) {
        text = m_strText;
        return;
    }
    const int first = m_pEditState->m_nFirstSelected;
    const int last = std::min<int>(m_pEditState->m_nLastSelected, m_strText.GetLength() - 1);
    text = first >= 0 && last >= first ? m_strText.Mid(first, last - first + 1) : CString();
}

BOOL CArtisticTextBlock::IsSelEqual(LPCSTR text, BOOL bMatchCase)
{
    if (!m_pEditState)
        return FALSE;
    CString selected;
    GetSelectedText(selected);
    return CTextSearchSteps::IsSelectionEqual(selected, m_pEditState->m_nFirstSelected,
                                              m_pEditState->m_nLastSelected, text, bMatchCase);
}

// Equal first and last positions may mean a caret or a single character, so the anchor and end are
// reported instead: one character found at 5 gives 5 and 6, whereas three give 5 and 7, the last
// one inclusive. Without an edit state both are 0.
void CArtisticTextBlock::GetSel(int* pStart, int* pEnd)
{
    int first = 0;
    int second = 0;
    if (m_pEditState) {
        const CArtTextEditState& edit = *m_pEditState;
        const BOOL collapsed = edit.m_nFirstSelected == edit.m_nLastSelected;
        first = collapsed ? edit.m_nAnchor : edit.m_nFirstSelected;
        second = collapsed ? edit.m_nEnd : edit.m_nLastSelected;
    }
    if (pStart)
        *pStart = first;
    if (pEnd)
        *pEnd = second;
}

// The caller must have checked that the edit state exists. Three bytes found at 4 set first 4,
// last 6 and end 7. Without a view the selection changes but nothing is redrawn.
void CArtisticTextBlock::SelectFound(CObjectView* pView, int nFirst, int nCount)
{
    CArtTextEditState& edit = *m_pEditState;
    edit.m_nFirstSelected = edit.m_nAnchor = nFirst;
    edit.m_nLastSelected = nFirst + nCount - 1;
    edit.m_nEnd = nFirst + nCount;
    if (!pView)
        return;
    pView->InvalidateObject(this);
    pView->UpdateViewWindow();
    SetCharSelection(pView);
}

BOOL CArtisticTextBlock::FindNext(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase)
{
    if (!m_pEditState || !text || text[0] == '\0')
        return FALSE;
    const CArtTextEditState& edit = *m_pEditState;
    // The match already selected is not found again.
    const BOOL ranged = edit.m_nFirstSelected != edit.m_nLastSelected || edit.HasSelection();
    // Only a downward search has to step past the selection, and only when the selection is itself
    // a match.
    const BOOL skip = bDown && ranged && IsSelEqual(text, bMatchCase);
    const int start = CTextSearchSteps::SearchStart(m_strText, edit.m_nFirstSelected, bDown, skip);
    const int found = CTextSearchSteps::FindSubstring(m_strText, text, start, bDown, bMatchCase);
    if (found < 0)
        return FALSE;
    SelectFound(pView, found, static_cast<int>(std::strlen(text)));
    return TRUE;
}

// Works like FindNext but accepts whole words only, ignores case and starts from the first
// selected position. The match becomes the selection, ready for the caller to replace.
BOOL CArtisticTextBlock::FindNextObject(CTelvaObj** /*ppObj*/, CObjectView* pView, LPCSTR word)
{
    if (!m_pEditState || !word)
        return FALSE;
    const int n = static_cast<int>(std::strlen(word));
    const auto* wanted = reinterpret_cast<const unsigned char*>(word);
    const int found = CTextSearchSteps::FindWholeWord(
        m_strText, word, m_pEditState->m_nFirstSelected, ArtisticFindIsLetter,
        [this, wanted, n](int pos) {
            // Mid stops at the end of the text, so a candidate cut short there differs from the
            // word and is refused.
            const CString candidate = m_strText.Mid(pos, n);
            return _mbsicmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(candidate)), wanted) == 0;
        },
        // The word already selected is passed over, not every later one like it.
        [this, word](int pos) { return pos == m_pEditState->m_nFirstSelected && IsSelEqual(word, FALSE); });
    if (found < 0)
        return FALSE;
    SelectFound(pView, found, n);
    return TRUE;
}

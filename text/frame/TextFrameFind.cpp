// Find and Replace on a text frame: the selection as the view's commands read it, the search over
// the story that follows a match into the frame of the chain showing it, Replace All across the
// chain, and the story's word count.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cstring>

#include "model/ObjectView.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextSearch.h"

void CTextFrame::GetSelectedText(CString& text)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState) {
        text = kNoSelectionSample;
        return;
    }
    const CTextEditState& edit = *editState;
    const int length = pStory->GetTextLength();
    const int first = std::max<int>(edit.selectionStart, 0);
    const int last = std::min<int>(edit.selectionEnd, length - 1);
    if ((edit.charMode == 1 && edit.anchorChar == edit.currentChar) || first > last) {
        text.Empty();
        return;
    }
    text = pStory->text.Mid(first, last - first + 1);
}

BOOL CTextFrame::IsSelEqual(LPCSTR text, BOOL bMatchCase)
{
    if (!editState || !GetStory())
        return FALSE;
    CString selected;
    GetSelectedText(selected);
    return CTextSearch::SelectionEquals(selected, *editState, text, bMatchCase);
}

void CTextFrame::GetSel(int* pStart, int* pEnd)
{
    CTextSearch::GetSelBounds(editState, pStart, pEnd);
}

BOOL CTextFrame::FindNext(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase)
{
    CStory* pStory = GetStory();
    if (!editState || !pStory || !text || text[0] == '\0')
        return FALSE;
    const int start = CTextSearch::StartFor(pStory->text, *editState, bDown, bDown && IsSelEqual(text, bMatchCase));
    const int found = CTextSearch::FindFrom(pStory->text, text, start, bDown, bMatchCase);
    // Nothing is selected before the match is known to be shown: a failed search must leave the
    // selection alone, or the next Replace would change text the user never saw found.
    return found >= 0 && SelectMatch(pView, found, static_cast<int>(std::strlen(text))) != nullptr;
}

CTextFrame* CTextFrame::FrameShowing(const CStory& story, int position, int* pIndex)
{
    const int holder = FindFrameHolding(story, position);
    const StoryFrameEntry* pEntry = holder >= 0 ? story.GetFrameEntry(holder) : nullptr;
    CTextFrame* pFrame = pEntry ? pEntry->frame : nullptr;
    // Text beyond the last frame's share is shown nowhere.
    if (!pFrame || position > pFrame->lastChar)
        return nullptr;
    if (pIndex)
        *pIndex = holder;
    return pFrame;
}

CTextFrame* CTextFrame::SelectMatch(CObjectView* pView, int position, int length)
{
    CStory* pStory = GetStory();
    int holder = -1;
    CTextFrame* pFrame = pStory ? FrameShowing(*pStory, position, &holder) : nullptr;
    if (!pFrame)
        return nullptr;
    if (pFrame != this) {
        EditLinkedFrameAt(pView, holder, pFrame->firstChar);
        if (!pFrame->editState)
            return nullptr;
        findTarget = pFrame;
    }
    pFrame->editState->SelectRange(position, length);
    pFrame->editState->caretIndex = position;
    if (pView) {
        pView->InvalidateObject(pFrame);
        pView->UpdateViewWindow();
    }
    pFrame->SetCharSelection(pView);
    return pFrame;
}

void CTextFrame::ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD bMatchCase)
{
    if (!findText || findText[0] == '\0')
        return;
    findTarget = this;
    CTextFrame* pFrame = this;
    // Each search starts after the text just put in, so the loop ends even when the replacement
    // holds the search text.
    for (;;) {
        pFrame->ReplaceSel(pView, replaceText ? replaceText : "");
        pFrame->findTarget = pFrame;
        if (!pFrame->FindNext(pView, findText, TRUE, static_cast<int>(bMatchCase)))
            break;
        pFrame = pFrame->findTarget;
    }
}

void CTextFrame::GetWordCount(CObjectView* /*pView*/, int* pCount)
{
    CStory* pStory = GetStory();
    if (pStory && pCount)
        *pCount = CountWords(pStory->text);
}

void CTextFrame::GetWordCountLabel(CString& label)
{
    // A frame never typed into has no story to count.
    if (GetStory())
        label = kWordCountLabel;
    else
        label.Empty();
}

BOOL CTextFrame::ContainsFindText(LPCSTR text, BOOL bMatchCase)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return FALSE;
    const int found = CTextSearch::FindFrom(pStory->text, text, std::max<int>(firstChar, 0), TRUE, bMatchCase);
    return found >= 0 && FrameShowing(*pStory, found) != nullptr;
}

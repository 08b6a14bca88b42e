// What the format bar, the dialogs and the view's commands read of a text block: the character
// and paragraph format of the selection, its insets and word count, and its vertical alignment
// with the undo steps of the alignment command.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "core/ParaFormatAgreement.h"
#include "model/ObjectView.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"
#include "undo/UndoVerticalAlign.h"

// Turns the query into an inclusive range of record indexes, in the run list or the paragraph
// list. Without an edit state the range is the whole list when nFlag is set, and the first record
// alone when it is not.
void COTTextBlock::GetQueryRecords(int nFlag, BOOL bRuns, int& nFirst, int& nLast)
{
    const int count = static_cast<int>((bRuns ? m_charRuns : m_paraFormats).GetSize());
    nFirst = 0;
    nLast = nFlag ? count - 1 : 0;
    if (m_pTEP) {
        // Asked for the whole text, the query reads it all without moving the selection the
        // screen shows.
        int from = 0;
        int to = 0;
        GetFormatRange(nFlag != 0, from, to);
        // An empty text also counts as whole: its range comes out as 0 to 0, or 0 to -1 when nFlag
        // is set, and either covers a length of 0. All records are then read.
        if (IsWholeTextRange(from, to)) {
            nLast = count - 1;
        } else if (bRuns && from == to) {
            // Equal ends are treated as a caret, which takes the run it would type in rather than
            // the run of the character after it. Paragraph queries skip this branch and look up
            // the position itself.
            nFirst = nLast = GetCaretRunIndex(from);
        } else {
            nFirst = bRuns ? GetFormatRunAt(from, nullptr) : GetFormatParaAt(from, nullptr);
            nLast = bRuns ? GetFormatRunAt(to, nullptr) : GetFormatParaAt(to, nullptr);
        }
    }
    // The lookups can give a negative index, which is raised to 0 here. An empty list also comes
    // out as 0 to 0, which is no valid index, so both callers return early when their list is
    // empty.
    nFirst = std::clamp(nFirst, 0, std::max(count - 1, 0));
    nLast = std::clamp(nLast, nFirst, std::max(count - 1, 0));
}

// Gives the first run's format with a mask built from the fields on which the runs of the range
// agree. With no runs, neither output is written, so the caller's own values stay. pAgree, when
// given, needs room for kCharAgreementCount flags.
void COTTextBlock::GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag)
{
    if (!pFormat || m_charRuns.GetSize() == 0)
        return;
    int first = 0;
    int last = 0;
    GetQueryRecords(nFlag, TRUE, first, last);
    BOOL agree[CTextFrame::kCharAgreementCount];
    // The flags start as TRUE and the comparisons work on them, so a range of one run, where the
    // loop does not execute, agrees on everything.
    std::fill(agree, agree + CTextFrame::kCharAgreementCount, TRUE);
    for (int i = first + 1; i <= last; ++i)
        CTextFrame::CompareCharFormats(FormatRun(first), FormatRun(i), agree);
    *pFormat = FormatRun(first);
    // The mask is set after the copy, which would otherwise overwrite it with the run's own.
    pFormat->mask = CTextFrame::MaskFromAgreement(agree);
    if (pAgree)
        std::copy(agree, agree + CTextFrame::kCharAgreementCount, pAgree);
}

// Works as GetCharFormat does, over paragraph records; pValid needs room for kParaAgreementCount
// flags.
void COTTextBlock::GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag)
{
    if (!pFormat || m_paraFormats.GetSize() == 0)
        return;
    int first = 0;
    int last = 0;
    GetQueryRecords(nFlag, FALSE, first, last);
    BOOL flags[kParaAgreementCount];
    StartParaAgreement(flags);
    for (int i = first + 1; i <= last; ++i)
        CompareParaFormats(FormatPara(first), FormatPara(i), flags);
    *pFormat = FormatPara(first);
    pFormat->mask = ParaAgreementMask(flags);
    if (pValid)
        std::copy(flags, flags + kParaAgreementCount, pValid);
}

void COTTextBlock::GetFirstCharFormat(CharFormat* pFormat)
{
    if (pFormat && m_charRuns.GetSize() > 0)
        *pFormat = FormatRun(0);
}

void COTTextBlock::GetTextOffset(CRect& offset)
{
    offset = m_rcInsets;
}

void COTTextBlock::GetWordCount(CString& label, int* pCount)
{
    label = kWordCountLabel;
    if (pCount)
        *pCount = CountWords(m_strText);
}

void COTTextBlock::GetWordCount(CObjectView* /*pView*/, int* pCount)
{
    if (pCount)
        *pCount = CountWords(m_strText);
}

// ---- Vertical alignment -------------------------------------------------------------------------------

void COTTextBlock::GetVertAlign(short* pAlign, int* pValid, int /*nExtra*/)
{
    if (pAlign)
        *pAlign = static_cast<short>(m_nVertAlign);
    // One block has one alignment, so the value is reported as valid in every case.
    if (pValid)
        *pValid = 1;
}

void COTTextBlock::SaveVertAlign(CUndoAction* pRecord)
{
    CUndoVerticalAlign* pAlign = dynamic_cast<CUndoVerticalAlign*>(pRecord);
    if (!pAlign)
        return;
    // A free block keeps one alignment, where a table keeps one per cell.
    pAlign->m_nSavedValue = 0;
    // UndoVertAlign reads entry 0, so older entries must go before the current alignment is added.
    pAlign->m_savedAligns.RemoveAll();
    pAlign->m_savedAligns.Add(m_nVertAlign);
}

void COTTextBlock::UndoVertAlign(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoVerticalAlign* pAlign = dynamic_cast<CUndoVerticalAlign*>(pRecord);
    if (pAlign && pAlign->m_savedAligns.GetSize() > 0)
        SetVertAlignFromUndo(pView, static_cast<WORD>(pAlign->m_savedAligns[0]));
}

void COTTextBlock::RedoVertAlign(CObjectView* pView, CUndoAction* pRecord)
{
    if (CUndoVerticalAlign* pAlign = dynamic_cast<CUndoVerticalAlign*>(pRecord))
        SetVertAlignFromUndo(pView, static_cast<WORD>(pAlign->m_nNewAlign));
}

void COTTextBlock::SetVertAlignFromUndo(CObjectView* pView, WORD nAlign)
{
    // The object is invalidated before the value changes; the fuller redraw below is needed only
    // for a block with an edit state. Without a view the alignment is still set.
    if (pView)
        pView->InvalidateObject(this);
    m_nVertAlign = nAlign;
    if (m_pTEP)
        RedrawBoxChange(pView, TRUE);
}

void COTTextBlock::RedrawBoxChange(CObjectView* pView, BOOL bEditing)
{
    if (!pView)
        return;
    CRect rect;
    GetTextRect(rect);
    // Both the flag and the edit state are required, since the steps below read the selection from
    // it.
    if (!bEditing || !m_pTEP) {
        pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
        return;
    }
    m_nRedrawMode = 2;
    pView->SetQuickTextUpdate(TRUE);
    pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
    pView->UpdateViewWindow();
    // The highlight and the caret come after the window update, so that the repainted text does
    // not cover them.
    if (m_pTEP->selectionStart != m_pTEP->selectionEnd)
        InvertRange(pView, m_pTEP->selectionStart, m_pTEP->selectionEnd);
    CreateTextCaret(pView);
}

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

namespace {

const CharFormat& FormatQueryRun(const CPtrArray& runs, int index)
{
    return *static_cast<const CharFormat*>(runs[index]);
}

const ParaFormat& FormatQueryPara(const CPtrArray& records, int index)
{
    return *static_cast<const ParaFormat*>(records[index]);
}

}  // namespace

void COTTextBlock::GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag)
{
    if (!pFormat || m_charRuns.GetSize() == 0)
        return;
    const int count = static_cast<int>(m_charRuns.GetSize());
    int first = 0;
    int last = nFlag ? count - 1 : 0;
    if (m_pTEP) {
        // Asked for the whole text, the query reads it all without moving the selection the
        // screen shows.
        int from = 0;
        int to = 0;
        GetFormatRange(nFlag != 0, from, to);
        if (IsWholeTextRange(from, to)) {
            last = count - 1;
        } else if (from == to) {
            first = last = GetFormatCaretRun(from);
        } else {
            first = GetFormatRunAt(from, nullptr);
            last = GetFormatRunAt(to, nullptr);
        }
    }
    first = std::clamp(first, 0, count - 1);
    last = std::clamp(last, first, count - 1);
    BOOL agree[CTextFrame::kCharAgreementCount];
    std::fill(agree, agree + CTextFrame::kCharAgreementCount, TRUE);
    const CharFormat& head = FormatQueryRun(m_charRuns, first);
    for (int i = first + 1; i <= last; ++i)
        CTextFrame::CompareCharFormats(head, FormatQueryRun(m_charRuns, i), agree);
    *pFormat = head;
    pFormat->mask = CTextFrame::MaskFromAgreement(agree);
    if (pAgree)
        std::copy(agree, agree + CTextFrame::kCharAgreementCount, pAgree);
}

void COTTextBlock::GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag)
{
    if (!pFormat || m_paraFormats.GetSize() == 0)
        return;
    const int count = static_cast<int>(m_paraFormats.GetSize());
    int first = 0;
    int last = nFlag ? count - 1 : 0;
    if (m_pTEP) {
        int from = 0;
        int to = 0;
        GetFormatRange(nFlag != 0, from, to);
        if (IsWholeTextRange(from, to)) {
            last = count - 1;
        } else {
            first = GetFormatParaAt(from, nullptr);
            last = from == to ? first : GetFormatParaAt(to, nullptr);
        }
    }
    first = std::clamp(first, 0, count - 1);
    last = std::clamp(last, first, count - 1);
    BOOL flags[kParaAgreementCount];
    StartParaAgreement(flags);
    const ParaFormat& head = FormatQueryPara(m_paraFormats, first);
    for (int i = first + 1; i <= last; ++i)
        CompareParaFormats(head, FormatQueryPara(m_paraFormats, i), flags);
    *pFormat = head;
    pFormat->mask = ParaAgreementMask(flags);
    if (pValid)
        std::copy(flags, flags + kParaAgreementCount, pValid);
}

void COTTextBlock::GetFirstCharFormat(CharFormat* pFormat)
{
    if (pFormat && m_charRuns.GetSize() > 0)
        *pFormat = FormatQueryRun(m_charRuns, 0);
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
    if (!bEditing || !m_pTEP) {
        pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
        return;
    }
    m_nRedrawMode = 2;
    pView->SetQuickTextUpdate(TRUE);
    pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
    pView->UpdateViewWindow();
    if (m_pTEP->selectionStart != m_pTEP->selectionEnd)
        InvertRange(pView, m_pTEP->selectionStart, m_pTEP->selectionEnd);
    CreateTextCaret(pView);
}

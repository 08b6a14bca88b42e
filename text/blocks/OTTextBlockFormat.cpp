// Character formats of a text block: a change applied to the selection or to every character,
// recorded for undo or not, and the exchange of run lists that undoes it.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/FormatRecordLists.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TextPanelServices.h"
#include "platform/ui/MessageBox.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoCharFormat.h"
#include "undo/UndoParaFormat.h"

namespace {

// A change recorded in a new undo record: the record takes the block's list as its held set and
// is pushed only once it holds it, so that undo never finds it empty; the steps run, and the
// record names the list the block has after them. A block the record does not list is a cell of
// the listed table: the record names the cell, so that its undo reaches that cell whichever one
// is current by then. 0 when memory ran out.
template <typename Record, typename Format, typename Steps>
int FormatRecordChange(CTelvaDoc& doc, CObjectView* pView, COTTextBlock& block, CPtrArray& list,
                       CPtrArray Record::*held, CPtrArray Record::*owned, CPtrArray Record::*inUse, Steps steps)
{
    Record* pRecord = MakeUndoRecord<Record>(doc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    if (!HandRecordsToHeldSet<Format>(list, pRecord->*held, pRecord->*owned)) {
        delete pRecord;
        return 0;
    }
    pRecord->m_rcBounds = block.m_rcBounds;
    if (!pRecord->m_objects.IsEmpty() && pRecord->m_objects.Find(&block) == nullptr)
        pRecord->m_nCellIndex = block.m_nCellIndex;
    doc.GetUndoStack().Push(pRecord);
    const int result = steps();
    (pRecord->*inUse).Copy(list);
    return result;
}

void FormatInvalidateText(COTTextBlock& block, CObjectView* pView)
{
    CRect rect;
    block.GetTextRect(rect);
    pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace

// ---- Applying a character change ------------------------------------------------------------------

void COTTextBlock::SetCharFormat(CObjectView* pView, CharFormat* pFormat)
{
    if (!pFormat)
        return;
    if (!m_pTEP) {
        if (!ApplyCharFormat(pView, pFormat, 1))
            AfxMessageBox("Out Of Memory", MB_OK);
        if (pView)
            FormatInvalidateText(*this, pView);
        return;
    }
    // A bare caret has no characters to format.
    if (!HasSelection()) {
        if (pView)
            pView->SetQuickTextUpdate(FALSE);
        return;
    }
    const int caret = GetEditCaretPosition();
    if (!ApplyCharFormat(pView, pFormat, 0))
        AfxMessageBox("Out Of Memory", MB_OK);
    RedrawFormattedEdit(pView, caret);
}

int COTTextBlock::ApplyCharFormat(CObjectView* pView, CharFormat* pFormat, int nFlag)
{
    if (!pFormat)
        return 1;
    auto steps = [&] { return ApplyCharChangeSteps(*pFormat, nFlag); };
    CTelvaDoc* pDoc = GetFormatDocument(pView);
    if (!pDoc)
        return steps();
    return FormatRecordChange<CUndoCharFormat, CharFormat>(*pDoc, pView, *this, m_charRuns,
                                                           &CUndoCharFormat::m_heldRuns, &CUndoCharFormat::m_ownedRuns,
                                                           &CUndoCharFormat::m_runsInUse, steps);
}

int COTTextBlock::ApplyParaFormat(CObjectView* pView, ParaFormat* pFormat, int nFlag)
{
    if (!pFormat)
        return 1;
    auto steps = [&] { return ApplyParaChangeSteps(*pFormat, nFlag); };
    CTelvaDoc* pDoc = GetFormatDocument(pView);
    if (!pDoc)
        return steps();
    return FormatRecordChange<CUndoParaFormat, ParaFormat>(
        *pDoc, pView, *this, m_paraFormats, &CUndoParaFormat::m_heldParagraphs,
        &CUndoParaFormat::m_ownedParagraphs, &CUndoParaFormat::m_paragraphsInUse, steps);
}

int COTTextBlock::ApplyBlockCharFormat(CObjectView* /*pView*/, CharFormat* pFormat, int nFlag)
{
    return pFormat ? ApplyCharChangeSteps(*pFormat, nFlag) : 1;
}

int COTTextBlock::ApplyCharChangeSteps(const CharFormat& change, int nFlag)
{
    if (!m_pTEP) {
        // Without an edit state there is no selection: only the whole text can be formatted.
        if (nFlag)
            ApplyCharChangeToAll(change);
        MergeCharRuns();
        return 1;
    }
    int first = 0;
    int last = 0;
    if (GetChangeRange(nFlag, first, last)) {
        ApplyCharChangeToAll(change);
    } else {
        int from = 0;
        int to = 0;
        if (!SplitRunsForChange(first, last, &from, &to))
            return 0;
        ApplyCharChangeToRuns(from, to - 1, change);
    }
    MergeCharRuns();
    return 1;
}

void COTTextBlock::ApplyCharChange(CharFormat& run, const CharFormat& change)
{
    // The frame's rule is the block's: a run of a style notes the change as local, the face
    // changes only with its character set.
    CStory::ApplyCharFormatToRun(run, change);
}

void COTTextBlock::ApplyCharChangeToRuns(int nFirst, int nLast, const CharFormat& change)
{
    const int last = std::min(nLast, static_cast<int>(m_charRuns.GetSize()) - 1);
    for (int i = std::max(nFirst, 0); i <= last; ++i)
        ApplyCharChange(FormatRun(i), change);
}

int COTTextBlock::ApplyCharChangeToAll(const CharFormat& change)
{
    ApplyCharChangeToRuns(0, static_cast<int>(m_charRuns.GetSize()) - 1, change);
    return 1;
}

void COTTextBlock::MergeCharRuns()
{
    JoinEqualNeighbours<CharFormat>(
        m_charRuns, CDrawUtils::IsSameCharFormat, [](CharFormat& kept, const CharFormat& run) { kept.length += run.length; },
        [](const CharFormat&) { return false; });
}

void COTTextBlock::UpdateTextUI()
{
    if (CTextPanelServices* pPanels = CTextPanelServices::Find())
        pPanels->UpdateTextPanels();
}

void COTTextBlock::RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoCharFormat* pFormats = dynamic_cast<CUndoCharFormat*>(pRecord);
    if (!pFormats)
        return;
    RotateHeldRecords(m_charRuns, pFormats->m_heldRuns, pFormats->m_ownedRuns, pFormats->m_runsInUse);
    RedrawAfterFormatUndo(pView, TRUE);
}

// ---- Ranges of a change ------------------------------------------------------------------------------

int COTTextBlock::GetFormatRunAt(int nPos, int* pOffset) const
{
    LONG offset = 0;
    const int index = FindRecordHolding<CharFormat>(m_charRuns, &CharFormat::length, nPos, &offset);
    if (pOffset)
        *pOffset = static_cast<int>(offset);
    return index;
}

LONG COTTextBlock::GetFormatParaIndex(int nPos) const
{
    const int end = std::clamp(nPos, 0, m_strText.GetLength());
    return static_cast<LONG>(std::count(m_strText.str().begin(), m_strText.str().begin() + end, '\r'));
}

int COTTextBlock::GetFormatParaAt(int nPos, int* pOffset) const
{
    LONG offset = 0;
    const int index = FindRecordHolding<ParaFormat>(m_paraFormats, &ParaFormat::paragraphCount,
                                                    GetFormatParaIndex(nPos), &offset);
    if (pOffset)
        *pOffset = static_cast<int>(offset);
    return index;
}

void COTTextBlock::GetFormatRange(BOOL bWholeText, int& nFirst, int& nLast) const
{
    const int length = m_strText.GetLength();
    if (!m_pTEP || bWholeText) {
        nFirst = 0;
        nLast = length - 1;
        return;
    }
    nFirst = std::clamp<int>(std::min(m_pTEP->selectionStart, m_pTEP->selectionEnd), 0, std::max(length - 1, 0));
    nLast = std::clamp<int>(std::max(m_pTEP->selectionStart, m_pTEP->selectionEnd), nFirst, std::max(length - 1, 0));
}

BOOL COTTextBlock::GetChangeRange(int nFlag, int& nFirst, int& nLast)
{
    if (m_pTEP && nFlag)
        SelectAll();
    GetFormatRange(FALSE, nFirst, nLast);
    return IsWholeTextRange(nFirst, nLast);
}

BOOL COTTextBlock::IsWholeTextRange(int nFirst, int nLast) const
{
    return nFirst <= 0 && nLast - nFirst + 1 >= m_strText.GetLength();
}

BOOL COTTextBlock::SplitRunsForChange(int nFirst, int nLast, int* pFrom, int* pTo)
{
    *pFrom = SplitRecordsAt<CharFormat>(m_charRuns, &CharFormat::length, nFirst);
    *pTo = *pFrom < 0 ? -1 : SplitRecordsAt<CharFormat>(m_charRuns, &CharFormat::length, nLast + 1);
    return *pTo >= 0;
}

CTelvaDoc* COTTextBlock::GetFormatDocument(CObjectView* pView) const
{
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    return pDoc ? pDoc : m_pDocument;
}

// ---- Redrawing a formatted block --------------------------------------------------------------------

void COTTextBlock::RedrawFormattedEdit(CObjectView* pView, int nCaret)
{
    m_nRedrawMode = 2;
    if (!m_pTEP)
        return;
    // The edit state's formats pointed into the lists the block had before.
    m_pTEP->caretIndex = nCaret;
    RefreshEditFormats();
    if (!pView)
        return;
    FormatInvalidateText(*this, pView);
    pView->UpdateViewWindow();
    SetCaretIndex(nCaret);
    // A bare caret has no highlight to show again.
    if (HasSelection())
        InvertRange(pView, m_pTEP->selectionStart, m_pTEP->selectionEnd);
    CreateTextCaret(pView);
}

void COTTextBlock::RedrawAfterFormatUndo(CObjectView* pView, BOOL bTextUI)
{
    if (!m_pTEP) {
        if (pView) {
            FormatInvalidateText(*this, pView);
            pView->ClearSelectionList();
        }
        return;
    }
    RedrawFormattedEdit(pView, GetEditCaretPosition());
    if (bTextUI)
        UpdateTextUI();
}

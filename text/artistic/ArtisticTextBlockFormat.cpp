// The character and paragraph formats of artistic text as records: a format applied to the
// style runs of the selection or of the whole text (the runs at the ends of the range split so
// that only the selected characters change, equal neighbours joined again), the undo record of
// the change, the format of a range with the fields that agree over it, and the alignment,
// which is all artistic text has of a paragraph format.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/FormatRecordLists.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TextPanelServices.h"
#include "model/UndoStack.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"
#include "undo/UndoCharFormat.h"

// ---- Runs -------------------------------------------------------------------------------------

void CArtisticTextBlock::ApplyFormatToRuns(int nFirst, int nLast, const CharFormat& format)
{
    const int last = std::min(nLast, static_cast<int>(m_styleRuns.GetSize()) - 1);
    for (int i = std::max(nFirst, 0); i <= last; ++i)
        CStory::ApplyCharFormatToRun(*GetStyleRun(i), format);
}

BOOL CArtisticTextBlock::IsSameRunFormat(const CharFormat& a, const CharFormat& b)
{
    // Pair kerning and the byte after it do not change the glyphs.
    return a.size == b.size && a.effects == b.effects && a.charSet == b.charSet &&
           a.pitchAndFamily == b.pitchAndFamily && a.colour == b.colour && a.spacing == b.spacing &&
           a.leading == b.leading && a.baselineShift == b.baselineShift &&
           std::strncmp(a.faceName, b.faceName, sizeof a.faceName) == 0;
}

void CArtisticTextBlock::MergeEqualRuns()
{
    JoinEqualNeighbours<CharFormat>(
        m_styleRuns, IsSameRunFormat, [](CharFormat& kept, const CharFormat& run) { kept.length += run.length; },
        [](const CharFormat&) { return false; });
}

void CArtisticTextBlock::GetFormatRange(BOOL bWhole, int& nFirst, int& nLast) const
{
    nFirst = 0;
    nLast = m_strText.GetLength() - 1;
    if (bWhole || !m_pEditState)
        return;
    nFirst = std::max<int>(std::min(m_pEditState->m_nFirstSelected, m_pEditState->m_nLastSelected), 0);
    nLast = std::min<int>(std::max(m_pEditState->m_nFirstSelected, m_pEditState->m_nLastSelected), nLast);
}

// ---- Applying a character format --------------------------------------------------------------

CUndoCharFormat* CArtisticTextBlock::ChangeRunFormats(CObjectView* pView, const CharFormat& format, BOOL bWhole)
{
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (!pDoc || m_styleRuns.GetSize() == 0)
        return nullptr;
    std::unique_ptr<CUndoCharFormat> pRecord(
        MakeUndoRecord<CUndoCharFormat>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView)));
    pRecord->m_rcBounds = m_rcBounds;
    // The record keeps the runs as they are; the text goes on with copies of them.
    if (!HandRecordsToHeldSet<CharFormat>(m_styleRuns, pRecord->m_heldRuns, pRecord->m_ownedRuns))
        return nullptr;
    const CharFormat* pCurrent = m_pEditState ? m_pEditState->m_pCurrentStyle : nullptr;
    if (m_pEditState)
        m_pEditState->m_pCurrentStyle = nullptr;
    int first = 0;
    int last = 0;
    GetFormatRange(bWhole, first, last);
    const int firstRun = SplitRecordsAt<CharFormat>(m_styleRuns, &CharFormat::length, first);
    const int afterRun = firstRun < 0 ? -1 : SplitRecordsAt<CharFormat>(m_styleRuns, &CharFormat::length, last + 1);
    if (afterRun < 0) {
        RevertRunFormats(*pRecord);
        if (m_pEditState)
            m_pEditState->m_pCurrentStyle = const_cast<CharFormat*>(pCurrent);
        return nullptr;
    }
    ApplyFormatToRuns(firstRun, afterRun - 1, format);
    MergeEqualRuns();
    pRecord->m_runsInUse.Copy(m_styleRuns);
    return pRecord.release();
}

void CArtisticTextBlock::RevertRunFormats(CUndoCharFormat& record)
{
    // The runs the record held go back to the text; the record is left holding none.
    DeleteRecordArray<CharFormat>(m_styleRuns);
    m_styleRuns.Copy(record.m_ownedRuns);
    record.m_ownedRuns.RemoveAll();
    record.m_heldRuns.RemoveAll();
    record.m_runsInUse.RemoveAll();
    if (m_pEditState)
        m_pEditState->m_pCurrentStyle = nullptr;
}

int CArtisticTextBlock::ApplyCharFormat(CObjectView* pView, CharFormat* pFormat, int nFlag)
{
    if (!pFormat)
        return 1;
    CUndoCharFormat* pRecord = ChangeRunFormats(pView, *pFormat, nFlag != 0);
    if (!pRecord)
        return 0;
    if (CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument)
        pDoc->GetUndoStack().Push(pRecord);
    else
        delete pRecord;
    return 1;
}

// ---- The format of a range --------------------------------------------------------------------

void CArtisticTextBlock::GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag)
{
    if (!pFormat || m_styleRuns.GetSize() == 0)
        return;
    const int runCount = static_cast<int>(m_styleRuns.GetSize());
    int firstRun = 0;
    int lastRun = runCount - 1;
    if (!m_pEditState && nFlag == 0) {
        lastRun = 0;
    } else if (m_pEditState && nFlag == 0) {
        int first = 0;
        int last = 0;
        GetFormatRange(FALSE, first, last);
        if (!m_pEditState->HasSelection()) {
            firstRun = lastRun = std::min(TypingRunIndexAt(GetCaretPos()), runCount - 1);
        } else if (last - first + 1 < m_strText.GetLength()) {
            firstRun = RunIndexAt(first);
            lastRun = RunIndexAt(last);
        }
    }
    BOOL agree[CTextFrame::kCharAgreementCount];
    std::fill(agree, agree + CTextFrame::kCharAgreementCount, TRUE);
    const CharFormat& run = *GetStyleRun(firstRun);
    for (int i = firstRun + 1; i <= lastRun; ++i)
        CTextFrame::CompareCharFormats(run, *GetStyleRun(i), agree);
    *pFormat = run;
    pFormat->mask = CTextFrame::MaskFromAgreement(agree);
    if (pAgree)
        std::copy(agree, agree + CTextFrame::kCharAgreementCount, pAgree);
}

void CArtisticTextBlock::GetParaFormat(ParaFormat* pFormat, BOOL* /*pValid*/, int /*nFlag*/)
{
    if (!pFormat)
        return;
    pFormat->alignment = static_cast<WORD>(m_nAlignment);
    pFormat->mask = ParaFormat::kMaskAlignment;
}

void CArtisticTextBlock::UpdateTextUI()
{
    if (CTextPanelServices* pPanels = CTextPanelServices::Find())
        pPanels->UpdateTextPanels();
}

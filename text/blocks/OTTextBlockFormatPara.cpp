// Paragraph formats of a text block: a change applied to the paragraphs of the selection or to
// every paragraph, the indent steps, and the exchanges that undo a change.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <utility>

#include "core/DrawUtils.h"
#include "core/FormatRecordLists.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "text/frame/SavedParagraphRange.h"
#include "text/frame/SavedRunRange.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoParaFormat.h"

namespace {

// A change that carries the left indent alone is a step of the block's tab spacing.
constexpr DWORD kParaChangeIndentStep = ParaFormat::kMaskLeftIndent;
// The fields a paragraph change can reach in a block: alignment to tab stops, no drop capital.
constexpr DWORD kParaChangeFields = 0x7FF;

void ParaChangeNoteOverride(ParaFormat& record, DWORD mask)
{
    if (record.styleName[0] != '\0')
        record.overrideMask |= mask;
}

// Exchanges the saved records with the list's, from the saved first index on.
template <typename Record>
int ParaChangeSwapSaved(CPtrArray& records, LONG first, LONG count, std::vector<Record>& saved)
{
    int exchanged = 0;
    for (LONG k = 0; k < count && static_cast<size_t>(k) < saved.size(); ++k) {
        const INT_PTR index = first + k;
        if (index < 0 || index >= records.GetSize())
            continue;
        std::swap(*static_cast<Record*>(records[index]), saved[static_cast<size_t>(k)]);
        ++exchanged;
    }
    return exchanged;
}

}  // namespace

int COTTextBlock::ApplyBlockParaFormat(CObjectView* /*pView*/, ParaFormat* pFormat, int nFlag)
{
    return pFormat ? ApplyParaChangeSteps(*pFormat, nFlag) : 1;
}

int COTTextBlock::ApplyParaChangeSteps(const ParaFormat& change, int nFlag)
{
    if (!m_pTEP) {
        if (nFlag)
            ApplyParaChangeToAll(change);
        MergeParaFormats();
        return 1;
    }
    int first = 0;
    int last = 0;
    if (GetChangeRange(nFlag, first, last)) {
        ApplyParaChangeToRange(0, static_cast<int>(m_paraFormats.GetSize()) - 1, change);
        MergeParaFormats();
        return 1;
    }
    int from = 0;
    int to = 0;
    BOOL cutFront = FALSE;
    BOOL cutBack = FALSE;
    if (!SplitParasForChange(first, last, &from, &to, &cutFront, &cutBack))
        return 0;
    for (int i = from; i < to; ++i) {
        // One record alone, and the pieces a split made, take the single-record change.
        const BOOL piece = to - from == 1 || (i == from && cutFront) || (i == to - 1 && cutBack);
        if (piece)
            ApplyParaChange(FormatPara(i), change);
        else
            ApplyParaChangeToRange(i, i, change);
    }
    MergeParaFormats();
    return 1;
}

BOOL COTTextBlock::SplitParasForChange(int nFirst, int nLast, int* pFrom, int* pTo, BOOL* pCutFront, BOOL* pCutBack)
{
    int firstOffset = 0;
    int lastOffset = 0;
    GetFormatParaAt(nFirst, &firstOffset);
    const int lastRecord = GetFormatParaAt(nLast, &lastOffset);
    if (lastRecord < 0) {
        *pFrom = *pTo = 0;
        return TRUE;
    }
    if (pCutFront)
        *pCutFront = firstOffset > 0;
    if (pCutBack)
        *pCutBack = lastOffset + 1 < FormatPara(lastRecord).paragraphCount;
    // The paragraphs are counted from the text, so the boundaries are paragraph indexes.
    const LONG firstParagraph = GetFormatParaIndex(nFirst);
    const LONG lastParagraph = GetFormatParaIndex(nLast);
    *pFrom = SplitRecordsAt<ParaFormat>(m_paraFormats, &ParaFormat::paragraphCount, firstParagraph);
    *pTo = *pFrom < 0 ? -1 : SplitRecordsAt<ParaFormat>(m_paraFormats, &ParaFormat::paragraphCount, lastParagraph + 1);
    return *pTo >= 0;
}

void COTTextBlock::ApplyParaChange(ParaFormat& record, const ParaFormat& change)
{
    ParaChangeNoteOverride(record, change.mask);
    if (change.mask != kParaChangeIndentStep) {
        CStory::CopyParagraphFields(record, change, change.mask & kParaChangeFields);
        return;
    }
    // A single record measures its indents from the further of its left and first-line indents.
    const LONG indents = std::max(record.leftIndent, record.firstLineIndent) + record.rightIndent;
    StepParaIndent(record, change.leftIndent > 0, indents);
}

void COTTextBlock::ApplyParaChangeToRange(int nFirst, int nLast, const ParaFormat& change)
{
    const int last = std::min(nLast, static_cast<int>(m_paraFormats.GetSize()) - 1);
    for (int i = std::max(nFirst, 0); i <= last; ++i) {
        ParaFormat& record = FormatPara(i);
        ParaChangeNoteOverride(record, change.mask);
        if (change.mask == kParaChangeIndentStep)
            StepParaIndent(record, change.leftIndent > 0, record.leftIndent + record.rightIndent);
        else
            CStory::CopyParagraphFields(record, change, change.mask & kParaChangeFields);
    }
}

int COTTextBlock::ApplyParaChangeToAll(const ParaFormat& change)
{
    ApplyParaChangeToRange(0, static_cast<int>(m_paraFormats.GetSize()) - 1, change);
    return 1;
}

void COTTextBlock::StepParaIndent(ParaFormat& record, BOOL bRight, LONG nIndents) const
{
    const LONG step = m_nTabWidth;
    if (!bRight) {
        record.leftIndent = std::max<LONG>(0, record.leftIndent - step);
        return;
    }
    CRect text;
    const_cast<COTTextBlock*>(this)->GetTextRect(text);
    const LONG width = text.Width() - m_rcInsets.left - m_rcInsets.right;
    if (width - nIndents > 2 * step)
        record.leftIndent += step;
}

void COTTextBlock::MergeParaFormats()
{
    JoinEqualNeighbours<ParaFormat>(
        m_paraFormats, CDrawUtils::IsSameParaFormat,
        [](ParaFormat& kept, const ParaFormat& para) { kept.paragraphCount += para.paragraphCount; },
        [](const ParaFormat& para) { return para.paragraphCount == 0; });
}

// ---- Undo and redo ------------------------------------------------------------------------------------

void COTTextBlock::UndoParaFormat(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoParaFormat* pFormat = dynamic_cast<CUndoParaFormat*>(pRecord);
    if (!pFormat)
        return;
    RotateHeldRecords(m_paraFormats, pFormat->m_heldParagraphs, pFormat->m_ownedParagraphs,
                      pFormat->m_paragraphsInUse);
    RedrawAfterFormatUndo(pView, TRUE);
}

int COTTextBlock::ReapplyCharFormats(CObjectView* pView, SavedRunRange* pSaved)
{
    if (!pSaved)
        return 0;
    const int exchanged = ParaChangeSwapSaved(m_charRuns, pSaved->firstRun, pSaved->count, pSaved->runs);
    RedrawAfterFormatUndo(pView, TRUE);
    return exchanged;
}

int COTTextBlock::ApplyStyle(CObjectView* pView, SavedParagraphRange* pSaved)
{
    if (!pSaved)
        return 0;
    const int exchanged = ParaChangeSwapSaved(m_paraFormats, pSaved->firstRecord, pSaved->count, pSaved->records);
    RedrawAfterFormatUndo(pView, FALSE);
    return exchanged;
}

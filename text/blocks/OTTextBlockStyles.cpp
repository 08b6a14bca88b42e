// Paragraph styles in a text block: a style applied to the paragraphs of the selection (and to
// all their characters), recorded for undo or not, and the style the selection shows.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <cstring>

#include "core/CharFormat.h"
#include "core/FormatRecordLists.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "core/RecordFields.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoCharRuns.h"

// ---- Styling ranges --------------------------------------------------------------------------------

int COTTextBlock::ApplyStyleRange(CObjectView* pView, const ParagraphStyle& style, int nFlag)
{
    // Without a document there is no undo stack to push to, so the style is applied unrecorded.
    CTelvaDoc* pDoc = GetFormatDocument(pView);
    if (!pDoc)
        return ApplyStyleSteps(style, nFlag);
    CUndoCharRuns* pRecord =
        MakeUndoRecord<CUndoCharRuns>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    CPtrArray heldRuns;
    CPtrArray ownedRuns;
    // Both lists are handed over, or neither: a record holding only one would undo half a style.
    if (!HandRecordsToHeldSet<CharFormat>(m_charRuns, heldRuns, ownedRuns)) {
        delete pRecord;
        return 0;
    }
    if (!HandRecordsToHeldSet<ParaFormat>(m_paraFormats, pRecord->m_heldParagraphs, pRecord->m_ownedParagraphs)) {
        DeleteRecordArray<CharFormat>(m_charRuns);
        m_charRuns.Copy(heldRuns);
        delete pRecord;
        return 0;
    }
    // The run lists enter the record only now that both hand-overs have succeeded. Until then they
    // stay in locals, so deleting the record on a failure cannot touch runs the block still uses.
    pRecord->m_heldRuns.Copy(heldRuns);
    pRecord->m_ownedRuns.Copy(ownedRuns);
    pRecord->m_rcBounds = m_rcBounds;
    pDoc->GetUndoStack().Push(pRecord);
    const int result = ApplyStyleSteps(style, nFlag);
    // Splitting and merging change which records the arrays hold, so the lists in use are taken
    // after the steps. UndoRangeFormat needs them to know what the block held once the style was
    // on.
    pRecord->m_paragraphsInUse.Copy(m_paraFormats);
    pRecord->m_runsInUse.Copy(m_charRuns);
    return result;
}

int COTTextBlock::ApplyBlockParaFormat2(CObjectView* /*pView*/, ParagraphStyle* pStyle, int nFlag)
{
    // A null style changes nothing and counts as success. Nothing is recorded for undo on this
    // path.
    return pStyle ? ApplyStyleSteps(*pStyle, nFlag) : 1;
}

int COTTextBlock::ApplyStyleSteps(const ParagraphStyle& style, int nFlag)
{
    // With no edit state there is no selection, and a zero nFlag does not ask for the whole block
    // either, so nothing is styled.
    if (!m_pTEP && !nFlag)
        return 1;
    int first = 0;
    int last = 0;
    // The whole block is styled when there is no edit state or GetChangeRange returns nonzero. No
    // splitting is needed then, because every record is covered.
    if (!m_pTEP || GetChangeRange(nFlag, first, last)) {
        ApplyStyleToParas(0, static_cast<int>(m_paraFormats.GetSize()) - 1, style);
        MergeParaFormats();
        ApplyStyleToRuns(0, static_cast<int>(m_charRuns.GetSize()) - 1, style);
        MergeCharRuns();
        return 1;
    }
    int from = 0;
    int to = 0;
    // The split keeps the style off paragraphs outside the range that share a record with those
    // inside. The end index is one past the last record: from 2 and to 4 style records 2 and 3.
    if (!SplitParasForChange(first, last, &from, &to, nullptr, nullptr))
        return 0;
    ApplyStyleToParas(from, to - 1, style);
    MergeParaFormats();
    // Every character of the paragraphs concerned takes the style's character part.
    if (!SplitRunsForChange(GetParaStartPos(first), GetParaEndPos(last), &from, &to))
        return 0;
    // From here from and to are indexes of runs, no longer of paragraph records.
    ApplyStyleToRuns(from, to - 1, style);
    MergeCharRuns();
    return 1;
}

int COTTextBlock::CanSetCharFormat(CObjectView* /*pView*/, const ParagraphStyle& style)
{
    // Despite the name this changes the formats: every record of the block takes the style,
    // whatever is selected. Nothing is recorded or merged, and the result is always 1.
    ApplyStyleToParas(0, static_cast<int>(m_paraFormats.GetSize()) - 1, style);
    ApplyStyleToRuns(0, static_cast<int>(m_charRuns.GetSize()) - 1, style);
    return 1;
}

int COTTextBlock::ApplyParagraphStyleToAll(CObjectView* pView, ParagraphStyle* pStyle)
{
    return pStyle ? CanSetCharFormat(pView, *pStyle) : 1;
}

// ---- Styling records -------------------------------------------------------------------------------

void COTTextBlock::ApplyStyleToPara(ParaFormat& record, const ParagraphStyle& style)
{
    // The frame's rule is the block's: the style's fields, then the local ones back over them.
    CStory::ApplyStyleToParagraph(record, style);
}

void COTTextBlock::ApplyStyleToParas(int nFirst, int nLast, const ParagraphStyle& style)
{
    // Both ends are inclusive and are clamped to the array. An empty array gives a last index of
    // -1, so the loop does not run.
    const int last = std::min(nLast, static_cast<int>(m_paraFormats.GetSize()) - 1);
    for (int i = std::max(nFirst, 0); i <= last; ++i)
        ApplyStyleToPara(FormatPara(i), style);
}

void COTTextBlock::ApplyStyleToRun(CharFormat& run, const ParagraphStyle& style)
{
    CStory::ApplyStyleToRun(run, style);
}

void COTTextBlock::ApplyStyleToRuns(int nFirst, int nLast, const ParagraphStyle& style)
{
    const int last = std::min(nLast, static_cast<int>(m_charRuns.GetSize()) - 1);
    for (int i = std::max(nFirst, 0); i <= last; ++i)
        ApplyStyleToRun(FormatRun(i), style);
}

void COTTextBlock::UndoRangeFormat(CObjectView* pView, CUndoAction* pRecord)
{
    // A null record or one of another type is ignored, and the block is not redrawn.
    CUndoCharRuns* pRuns = dynamic_cast<CUndoCharRuns*>(pRecord);
    if (!pRuns)
        return;
    // Paragraphs and runs change together before the redraw, so the block is never drawn with the
    // paragraphs of one state and the runs of the other.
    RotateHeldRecords(m_paraFormats, pRuns->m_heldParagraphs, pRuns->m_ownedParagraphs, pRuns->m_paragraphsInUse);
    RotateHeldRecords(m_charRuns, pRuns->m_heldRuns, pRuns->m_ownedRuns, pRuns->m_runsInUse);
    RedrawAfterFormatUndo(pView, TRUE);
}

// ---- The style of the selection --------------------------------------------------------------------

int COTTextBlock::GetParaStartPos(int nPos) const
{
    // The paragraph holding nPos begins after the paragraph end before it; a selection that
    // starts on a paragraph end still starts in that paragraph.
    for (int i = std::min(nPos, m_strText.GetLength()) - 1; i >= 0; --i) {
        // In "ab\rcd\r" position 4 meets the '\r' at 2 and gives 3, while position 2, itself a
        // paragraph end, gives 0.
        if (m_strText[i] == '\r')
            return i + 1;
    }
    return 0;
}

int COTTextBlock::GetParaEndPos(int nPos) const
{
    const int length = m_strText.GetLength();
    for (int i = std::max(nPos, 0); i < length; ++i) {
        // The result is the position of the paragraph end itself, so it belongs to the range: in
        // "ab\rcd\r" position 4 gives 5 and position 2 gives 2.
        if (m_strText[i] == '\r')
            return i;
    }
    return std::max(length - 1, 0);
}

void COTTextBlock::ApplyParaStyle(ParagraphStyle* pStyle, BOOL* pUniform, int* pMask, int nFlag)
{
    // This method reads the style shown by the selection and changes no record of the block. On
    // this return none of the outputs is written, so the caller's own values stay in them.
    if (!pStyle || m_paraFormats.GetSize() == 0 || m_charRuns.GetSize() == 0)
        return;
    int first = 0;
    int last = 0;
    GetQueryRecords(nFlag, FALSE, first, last);
    // The runs of the paragraphs concerned.
    const int runs = static_cast<int>(m_charRuns.GetSize());
    int runFirst = 0;
    int runLast = nFlag ? runs - 1 : 0;
    if (m_pTEP) {
        int from = 0;
        int to = 0;
        GetFormatRange(nFlag != 0, from, to);
        // The range is widened to whole paragraphs, as ApplyStyleSteps does, so the runs examined
        // are those a style would have changed.
        runFirst = GetFormatRunAt(GetParaStartPos(from), nullptr);
        runLast = GetFormatRunAt(GetParaEndPos(to), nullptr);
    }
    runFirst = std::clamp(runFirst, 0, runs - 1);
    // The lower bound is runFirst, so the range holds at least one run. Both clamps need a
    // non-empty array, which the first check ensures.
    runLast = std::clamp(runLast, runFirst, runs - 1);

    const ParaFormat& head = FormatPara(first);
    BOOL uniform = TRUE;
    for (int i = first + 1; i <= last && uniform; ++i)
        uniform = std::strcmp(FormatPara(i).styleName, head.styleName) == 0;
    DWORD mask = 0;
    // Overrides are collected only against a single named style. With mixed or unnamed styles the
    // mask stays 0.
    if (uniform && head.styleName[0] != '\0') {
        for (int i = first; i <= last; ++i)
            mask |= FormatPara(i).overrideMask;
        // Runs count only when no paragraph has an override, and the first nonzero run mask ends
        // the search. Paragraph masks 0 and 4 give 4; with paragraphs at 0, run masks 0, 2 and 8
        // give 2. A nonzero result therefore need not list every override.
        for (int r = runFirst; r <= runLast && mask == 0; ++r)
            mask = FormatRun(r).overrideMask;
    }
    *pStyle = ParagraphStyle();
    // Name and paragraph part come from the first paragraph record and the character part from the
    // first run, even when the styles differ.
    CopyFieldText(pStyle->name, sizeof pStyle->name, head.styleName);
    pStyle->paragraph = head;
    pStyle->character = FormatRun(runFirst);
    if (pUniform)
        *pUniform = uniform;
    if (pMask)
        *pMask = static_cast<int>(mask);
}

void COTTextBlock::GetParaStyle(ParagraphStyle* pStyle, BOOL* pSameStyle, int* pModified, int nFlag)
{
    ApplyParaStyle(pStyle, pSameStyle, pModified, nFlag);
}

// The steps of a paragraph format or style change over the selection: the story works on copies
// of its records while the records at the selection's edges are split and those inside are
// changed; the change is recorded only once it has succeeded and changed something, and a
// change that failed or changed nothing gives the story its own records back.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/ui/MessageBox.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFormatChange.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoCharRuns.h"
#include "undo/UndoParaFormat.h"

namespace {

ParaFormat& ParaChangeRecord(CStory& story, int index)
{
    return *static_cast<ParaFormat*>(story.paragraphs[index]);
}

// A copy of the record covering count paragraphs, inserted at index; null when memory runs out.
ParaFormat* ParaChangeInsertCopy(CStory& story, const ParaFormat& record, LONG count, int index)
{
    ParaFormat* pCopy = NewRecordCopy(record);
    if (!pCopy)
        return nullptr;
    pCopy->paragraphCount = count;
    story.paragraphs.InsertAt(index, pCopy);
    return pCopy;
}

// The selection's paragraphs all lie in record b, c to d of its N: the part before keeps the
// record, the selected part and the part after get copies of their own.
template <typename FormatOne>
BOOL ParaChangeWithinRecord(CStory& story, int b, int c, int d, FormatOne formatOne)
{
    ParaFormat& record = ParaChangeRecord(story, b);
    const LONG n = record.paragraphCount;
    if (c == 0 && n == d + 1) {
        formatOne(record);
        return TRUE;
    }
    if (c == 0) {
        ParaFormat* pSelected = ParaChangeInsertCopy(story, record, d + 1, b);
        if (!pSelected)
            return FALSE;
        formatOne(*pSelected);
        ParaChangeRecord(story, b + 1).paragraphCount = n - d - 1;
        return TRUE;
    }
    if (n == d + 1) {
        ParaFormat* pSelected = ParaChangeInsertCopy(story, record, n - c, b + 1);
        if (!pSelected)
            return FALSE;
        formatOne(*pSelected);
        ParaChangeRecord(story, b).paragraphCount = c;
        return TRUE;
    }
    ParaFormat* pRest = ParaChangeInsertCopy(story, record, n - d - 1, b + 1);
    ParaFormat* pSelected = pRest ? ParaChangeInsertCopy(story, record, d - c + 1, b + 1) : nullptr;
    if (!pSelected)
        return FALSE;
    formatOne(*pSelected);
    ParaChangeRecord(story, b).paragraphCount = c;
    return TRUE;
}

// The selection runs from paragraph c of record b to paragraph d of record e > b: the records
// between are changed whole, the edge records split where the selection leaves them.
template <typename FormatOne, typename FormatRange>
BOOL ParaChangeAcrossRecords(CStory& story, int b, int c, int e, int d, FormatOne formatOne, FormatRange formatRange)
{
    const LONG lastCount = ParaChangeRecord(story, e).paragraphCount;
    const BOOL lastWhole = lastCount == d + 1;
    formatRange(c == 0 ? b : b + 1, lastWhole ? e : e - 1);
    if (!lastWhole) {
        // Before Q, which keeps the paragraphs after the selection.
        ParaFormat* pHead = ParaChangeInsertCopy(story, ParaChangeRecord(story, e), d + 1, e);
        if (!pHead)
            return FALSE;
        formatOne(*pHead);
        ParaChangeRecord(story, e + 1).paragraphCount = lastCount - d - 1;
    }
    if (c > 0) {
        ParaFormat& first = ParaChangeRecord(story, b);
        ParaFormat* pTail = ParaChangeInsertCopy(story, first, first.paragraphCount - c, b + 1);
        if (!pTail)
            return FALSE;
        formatOne(*pTail);
        ParaChangeRecord(story, b).paragraphCount = c;
    }
    return TRUE;
}

template <typename FormatOne, typename FormatRange>
BOOL ParaChangeSelection(CStory& story, int first, int last, FormatOne formatOne, FormatRange formatRange)
{
    int c = 0;
    int d = 0;
    const int b = CTextFrame::ParaRecordAt(story, first, &c);
    const int e = CTextFrame::ParaRecordAt(story, last, &d);
    if (b == e)
        return ParaChangeWithinRecord(story, b, c, d, formatOne);
    return ParaChangeAcrossRecords(story, b, c, e, d, formatOne, formatRange);
}

void ParaChangeReportOutOfMemory()
{
    AfxMessageBox("Out Of Memory", MB_ICONEXCLAMATION);
}

CTelvaDoc* ParaChangeDocument(CObjectView* pView, CTelvaDoc* pOwn)
{
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    return pDoc ? pDoc : pOwn;
}

}  // namespace

CTextFrame::FormatChange CTextFrame::ChangeParaFormat(CObjectView* pView, const ParaFormat& format, BOOL bWholeText)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return FormatChange::kFailed;
    // Without an edit state there is no selection to format.
    if (!editState && !bWholeText)
        return FormatChange::kUnchanged;
    CStoryFormatChange change(*pStory, FALSE);
    if (!change.Begin()) {
        ParaChangeReportOutOfMemory();
        return FormatChange::kFailed;
    }
    BOOL done = TRUE;
    if (editState && bWholeText)
        pStory->SelectAll(*editState);
    const int length = pStory->GetTextLength();
    const int count = static_cast<int>(pStory->paragraphs.GetSize());
    const int first = editState ? std::clamp<int>(editState->selectionStart, 0, length - 1) : 0;
    const int last = editState ? std::clamp<int>(editState->selectionEnd, first, length - 1) : length - 1;
    if (!editState) {
        done = SetAllParaFormat(format);
    } else if (last - first + 1 == length) {
        SetRecordsParaFormat(0, count - 1, format);
    } else {
        // The pieces a split leaves are local changes of their style as much as whole records.
        auto formatOne = [&](ParaFormat& record) {
            if (record.styleName[0] != '\0')
                record.overrideMask |= format.mask;
            SetRecordParaFormat(record, format);
        };
        auto formatRange = [&](int from, int to) { SetRecordsParaFormat(from, to, format); };
        done = ParaChangeSelection(*pStory, first, last, formatOne, formatRange);
    }
    if (!done) {
        change.Abandon();
        ParaChangeReportOutOfMemory();
        return FormatChange::kFailed;
    }
    pStory->MergeParagraphRecords(pView);
    if (!change.ChangedAnything()) {
        change.Abandon();
        return FormatChange::kUnchanged;
    }
    CTelvaDoc* pDoc = ParaChangeDocument(pView, m_pDocument);
    CUndoParaFormat* pRecord =
        pDoc ? MakeUndoRecord<CUndoParaFormat>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView)) : nullptr;
    CUndoParaFormat unrecorded(CUndoParaFormat::kAction, 0, 0, 0, nullptr);
    CUndoParaFormat& target = pRecord ? *pRecord : unrecorded;
    change.HandParagraphsTo(target.m_heldParagraphs, target.m_ownedParagraphs, target.m_paragraphsInUse);
    if (pRecord)
        pDoc->GetUndoStack().Push(pRecord);
    return FormatChange::kChanged;
}

CTextFrame::FormatChange CTextFrame::ChangeParaStyle(CObjectView* pView, const ParagraphStyle& style, BOOL bWholeText)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return FormatChange::kFailed;
    if (!editState && !bWholeText)
        return FormatChange::kUnchanged;
    CStoryFormatChange change(*pStory, TRUE);
    if (!change.Begin()) {
        ParaChangeReportOutOfMemory();
        return FormatChange::kFailed;
    }
    if (editState && bWholeText)
        pStory->SelectAll(*editState);
    const int length = pStory->GetTextLength();
    const int first = editState ? std::clamp<int>(editState->selectionStart, 0, length - 1) : 0;
    const int last = editState ? std::clamp<int>(editState->selectionEnd, first, length - 1) : length - 1;
    BOOL done = TRUE;
    if (last - first + 1 == length) {
        SetRecordsParaStyle(0, static_cast<int>(pStory->paragraphs.GetSize()) - 1, style);
        pStory->MergeParagraphRecords(pView);
        pStory->ApplyStyleToRuns(0, static_cast<int>(pStory->runs.GetSize()) - 1, style);
    } else {
        auto styleOne = [&](ParaFormat& record) { SetRecordParaStyle(record, style); };
        auto styleRange = [&](int from, int to) { SetRecordsParaStyle(from, to, style); };
        done = ParaChangeSelection(*pStory, first, last, styleOne, styleRange);
        if (done)
            pStory->MergeParagraphRecords(pView);
        // The characters of every paragraph the selection touches take the style's character part.
        const int start = pStory->GetParagraphStartOf(first);
        const int end = pStory->GetParagraphEndOf(last);
        const int runFirst = done ? pStory->SplitRunAt(start) : -1;
        const int runEnd = runFirst < 0 ? -1 : pStory->SplitRunAt(end + 1);
        done = runEnd >= 0;
        if (done)
            pStory->ApplyStyleToRuns(runFirst, runEnd - 1, style);
    }
    if (!done) {
        change.Abandon();
        ParaChangeReportOutOfMemory();
        return FormatChange::kFailed;
    }
    pStory->MergeRuns(pView);
    if (!change.ChangedAnything()) {
        change.Abandon();
        return FormatChange::kUnchanged;
    }
    CTelvaDoc* pDoc = ParaChangeDocument(pView, m_pDocument);
    CUndoCharRuns* pRecord =
        pDoc ? MakeUndoRecord<CUndoCharRuns>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView)) : nullptr;
    CUndoCharRuns unrecorded(CUndoCharRuns::kAction, 0, 0, 0, nullptr);
    CUndoCharRuns& target = pRecord ? *pRecord : unrecorded;
    change.HandParagraphsTo(target.m_heldParagraphs, target.m_ownedParagraphs, target.m_paragraphsInUse);
    change.HandRunsTo(target.m_heldRuns, target.m_ownedRuns, target.m_runsInUse);
    if (pRecord)
        pDoc->GetUndoStack().Push(pRecord);
    return FormatChange::kChanged;
}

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

// A formatted copy of record `from` covering count paragraphs goes in at index at; the record
// keeps the keep paragraphs left to it. FALSE when memory runs out.
template <typename FormatOne>
BOOL ParaChangeSplitOff(CStory& story, int from, LONG count, int at, LONG keep, FormatOne formatOne)
{
    ParaFormat& record = ParaChangeRecord(story, from);
    ParaFormat* pCopy = ParaChangeInsertCopy(story, record, count, at);
    if (!pCopy)
        return FALSE;
    formatOne(*pCopy);
    record.paragraphCount = keep;
    return TRUE;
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
    if (c == 0)
        return ParaChangeSplitOff(story, b, d + 1, b, n - d - 1, formatOne);
    if (n == d + 1)
        return ParaChangeSplitOff(story, b, n - c, b + 1, c, formatOne);
    // The paragraphs after the selection keep the format they had.
    return ParaChangeInsertCopy(story, record, n - d - 1, b + 1) &&
           ParaChangeSplitOff(story, b, d - c + 1, b + 1, c, formatOne);
}

// The selection runs from paragraph c of record b to paragraph d of record e > b: the records
// between are changed whole, the edge records split where the selection leaves them.
template <typename FormatOne, typename FormatRange>
BOOL ParaChangeAcrossRecords(CStory& story, int b, int c, int e, int d, FormatOne formatOne, FormatRange formatRange)
{
    const LONG lastCount = ParaChangeRecord(story, e).paragraphCount;
    const BOOL lastWhole = lastCount == d + 1;
    formatRange(c == 0 ? b : b + 1, lastWhole ? e : e - 1);
    // The last record keeps the paragraphs after the selection, the first those before it.
    if (!lastWhole && !ParaChangeSplitOff(story, e, d + 1, e, lastCount - d - 1, formatOne))
        return FALSE;
    return c == 0 || ParaChangeSplitOff(story, b, ParaChangeRecord(story, b).paragraphCount - c, b + 1, c, formatOne);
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

BOOL ParaChangeBegin(CStoryFormatChange& change)
{
    if (change.Begin())
        return TRUE;
    ParaChangeReportOutOfMemory();
    return FALSE;
}

// The characters a change covers: the edit state's selection (all of it with bWholeText), or the
// whole text without an edit state.
void ParaChangeRange(CStory& story, CTextEditState* pEdit, BOOL bWholeText, int& first, int& last)
{
    const int length = story.GetTextLength();
    if (!pEdit) {
        first = 0;
        last = length - 1;
        return;
    }
    if (bWholeText)
        story.SelectAll(*pEdit);
    first = std::clamp<int>(pEdit->selectionStart, 0, length - 1);
    last = std::clamp<int>(pEdit->selectionEnd, first, length - 1);
}

void ParaChangeHandAll(CStoryFormatChange& change, CUndoCharRuns& record)
{
    change.HandParagraphsTo(record.m_heldParagraphs, record.m_ownedParagraphs, record.m_paragraphsInUse);
    change.HandRunsTo(record.m_heldRuns, record.m_ownedRuns, record.m_runsInUse);
}

CTelvaDoc* ParaChangeDocument(CObjectView* pView, CTelvaDoc* pOwn)
{
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    return pDoc ? pDoc : pOwn;
}

// How a change on copies ends: a failed one or one that changed nothing gives the story its
// records back; one that changed something hands the records of before to a new undo record
// (or, without a document to record in, to one that frees them) and pushes it.
template <typename Record, typename HandOver>
CTextFrame::FormatChange ParaChangeFinish(CStoryFormatChange& change, BOOL bDone, CObjectView* pView,
                                          CTelvaDoc* pDoc, HandOver handOver)
{
    if (!bDone) {
        change.Abandon();
        ParaChangeReportOutOfMemory();
        return CTextFrame::FormatChange::kFailed;
    }
    if (!change.ChangedAnything()) {
        change.Abandon();
        return CTextFrame::FormatChange::kUnchanged;
    }
    Record* pRecord = pDoc ? MakeUndoRecord<Record>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView))
                           : nullptr;
    Record unrecorded(Record::kAction, 0, 0, 0, nullptr);
    handOver(pRecord ? *pRecord : unrecorded);
    if (pRecord)
        pDoc->GetUndoStack().Push(pRecord);
    return CTextFrame::FormatChange::kChanged;
}

}  // namespace

CTextFrame::FormatChange CTextFrame::ChangeParaFormat(CObjectView* pView, const ParaFormat& format, BOOL bWholeText,
                                                      BOOL bWithDropCapRun)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return FormatChange::kFailed;
    // Without an edit state there is no selection to format.
    if (!editState && !bWholeText)
        return FormatChange::kUnchanged;
    // The capital's run changes with the records, so that undo takes both back.
    const BOOL withRun = bWithDropCapRun && editState && (format.mask & ParaFormat::kMaskDropCap);
    CStoryFormatChange change(*pStory, withRun);
    if (!ParaChangeBegin(change))
        return FormatChange::kFailed;
    int first = 0;
    int last = 0;
    ParaChangeRange(*pStory, editState, bWholeText, first, last);
    const int length = pStory->GetTextLength();
    const int count = static_cast<int>(pStory->paragraphs.GetSize());
    BOOL done = TRUE;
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
    pStory->MergeParagraphRecords(pView);
    if (withRun) {
        done = done && pStory->SetDropCapRun(pView, format, first);
        return ParaChangeFinish<CUndoCharRuns>(change, done, pView, ParaChangeDocument(pView, m_pDocument),
                                               [&](CUndoCharRuns& record) { ParaChangeHandAll(change, record); });
    }
    return ParaChangeFinish<CUndoParaFormat>(change, done, pView, ParaChangeDocument(pView, m_pDocument),
                                             [&](CUndoParaFormat& record) {
                                                 change.HandParagraphsTo(record.m_heldParagraphs,
                                                                         record.m_ownedParagraphs,
                                                                         record.m_paragraphsInUse);
                                             });
}

CTextFrame::FormatChange CTextFrame::ChangeParaStyle(CObjectView* pView, const ParagraphStyle& style, BOOL bWholeText)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return FormatChange::kFailed;
    if (!editState && !bWholeText)
        return FormatChange::kUnchanged;
    CStoryFormatChange change(*pStory, TRUE);
    if (!ParaChangeBegin(change))
        return FormatChange::kFailed;
    int first = 0;
    int last = 0;
    ParaChangeRange(*pStory, editState, bWholeText, first, last);
    BOOL done = TRUE;
    if (last - first + 1 == pStory->GetTextLength()) {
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
    pStory->MergeRuns(pView);
    return ParaChangeFinish<CUndoCharRuns>(change, done, pView, ParaChangeDocument(pView, m_pDocument),
                                           [&](CUndoCharRuns& record) { ParaChangeHandAll(change, record); });
}

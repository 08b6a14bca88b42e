// The exchange records that the text edits of artistic text leave, and the taking of the
// selected characters out of the style runs. A record holds the text, the style runs and the
// alignment as they were; Undo and Redo both exchange them with the object's, so one record
// serves both in turn and each run record always has exactly one owner.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/StoryDefaults.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "text/artistic/ArtTextEditState.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextPasteQuick.h"

// ---- Making a record --------------------------------------------------------------------------

CUndoTextState* CArtisticTextBlock::MakeTextUndoRecord(CObjectView* pView, WORD nAction)
{
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (!pDoc)
        return nullptr;
    CObList* pSelection = CObjectView::SelectionHint(pView);
    std::unique_ptr<CUndoTextState> pRecord;
    if (nAction == CUndoTextPasteQuick::kAction)
        pRecord.reset(MakeUndoRecord<CUndoTextPasteQuick>(*pDoc, CCurrentTool::Get(), pSelection));
    else
        pRecord.reset(MakeUndoRecord<CUndoTextEdit>(*pDoc, CCurrentTool::Get(), pSelection));
    pRecord->m_rect = m_rcBounds;
    pRecord->m_nPosition = m_pEditState ? GetCaretPos() : 0;
    pRecord->m_text = m_strText;
    AppendRecordCopies<CharFormat>(pRecord->m_runs, m_styleRuns);
    // Artistic text has no paragraphs: the one record carries its alignment.
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    auto* pParagraph =
        pDefaults && pDefaults->HasDefaults() ? new ParaFormat(pDefaults->GetDefaultParaFormat()) : new ParaFormat;
    pParagraph->alignment = static_cast<WORD>(m_nAlignment);
    pRecord->m_paragraphs.Add(pParagraph);
    return pRecord.release();
}

void CArtisticTextBlock::PushTextUndoRecord(CObjectView* pView, CUndoTextState* pRecord)
{
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (pDoc && pRecord)
        pDoc->GetUndoStack().Push(pRecord);
    else
        delete pRecord;
}

void CArtisticTextBlock::ExchangeTextWith(CUndoTextState& record)
{
    std::swap(m_strText, record.m_text);
    SwapRecordArrays(m_styleRuns, record.m_runs);
    if (record.m_paragraphs.GetSize() > 0) {
        auto* pParagraph = static_cast<ParaFormat*>(record.m_paragraphs[0]);
        const LONG held = pParagraph->alignment;
        pParagraph->alignment = static_cast<WORD>(m_nAlignment);
        m_nAlignment = held;
    }
    // The current style may be a run that the record holds now.
    if (m_pEditState)
        m_pEditState->m_pCurrentStyle = nullptr;
}

// ---- The selection in the runs ----------------------------------------------------------------

void CArtisticTextBlock::RemoveSelectedRuns()
{
    if (!m_pEditState)
        return;
    CArtTextEditState& edit = *m_pEditState;
    // The final paragraph end is never deleted.
    if (edit.m_nLastSelected == m_strText.GetLength() - 1)
        --edit.m_nLastSelected;
    const int first = edit.m_nFirstSelected;
    const int last = edit.m_nLastSelected;
    if (last < first)
        return;
    int start = 0;
    for (int i = 0; i < m_styleRuns.GetSize();) {
        CharFormat* pRun = GetStyleRun(i);
        const int end = start + pRun->length - 1;
        const int covered = std::max(0, std::min(last, end) - std::max(first, start) + 1);
        start = end + 1;
        if (covered > 0 && covered == pRun->length) {
            m_styleRuns.RemoveAt(i);
            if (edit.m_pCurrentStyle == pRun)
                edit.m_pCurrentStyle = nullptr;
            delete pRun;
            continue;
        }
        pRun->length -= covered;
        ++i;
    }
}

BOOL CArtisticTextBlock::HasDeletableSelection() const
{
    if (!m_pEditState || !m_pEditState->HasSelection())
        return FALSE;
    // A selection of the final paragraph end alone holds nothing to delete.
    return std::min(m_pEditState->m_nFirstSelected, m_pEditState->m_nLastSelected) < m_strText.GetLength() - 1;
}

void CArtisticTextBlock::KeepSelectionInText()
{
    if (!m_pEditState)
        return;
    CArtTextEditState& edit = *m_pEditState;
    const LONG length = m_strText.GetLength();
    edit.m_nFirstSelected = std::clamp<LONG>(edit.m_nFirstSelected, 0, std::max<LONG>(length - 1, 0));
    edit.m_nLastSelected = std::clamp<LONG>(edit.m_nLastSelected, 0, std::max<LONG>(length - 1, 0));
    edit.m_nAnchor = std::clamp<LONG>(edit.m_nAnchor, 0, length);
    edit.m_nEnd = std::clamp<LONG>(edit.m_nEnd, 0, length);
}

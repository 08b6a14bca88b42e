// Undo and redo of paragraph formats and styles: one exchange of the story's records with the
// undo record's, and the redraw that follows it.
#include "text/frame/TextFrame.h"

#include <utility>

#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "text/frame/SavedParagraphRange.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoCharRuns.h"
#include "undo/UndoParaFormat.h"

// Undo and redo are the same call, each exchanging the two sets again. A null record or one of
// another type changes nothing.
void CTextFrame::UndoParaFormat(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoParaFormat* pFormat = dynamic_cast<CUndoParaFormat*>(pRecord);
    CStory* pStory = GetStory();
    if (!pFormat || !pStory)
        return;
    RotateHeldRecords(pStory->paragraphs, pFormat->m_heldParagraphs, pFormat->m_ownedParagraphs,
                      pFormat->m_paragraphsInUse);
    RefreshAfterParaChange(pView);
}

// Serves the changes recorded with CUndoCharRuns: styles, and formats that touch a drop capital.
// Both arrays are exchanged before the refresh, so that it never meets paragraphs of one state
// with runs of the other.
void CTextFrame::UndoRangeFormat(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoCharRuns* pRuns = dynamic_cast<CUndoCharRuns*>(pRecord);
    CStory* pStory = GetStory();
    if (!pRuns || !pStory)
        return;
    RotateHeldRecords(pStory->paragraphs, pRuns->m_heldParagraphs, pRuns->m_ownedParagraphs,
                      pRuns->m_paragraphsInUse);
    RotateHeldRecords(pStory->runs, pRuns->m_heldRuns, pRuns->m_ownedRuns, pRuns->m_runsInUse);
    RefreshAfterParaChange(pView);
}

// Exchanges record contents in place, so a second call with the same range restores them. Returns
// how many were exchanged.
int CTextFrame::SwapParaRecords(CObjectView* pView, SavedParagraphRange* pSaved)
{
    CStory* pStory = GetStory();
    if (!pSaved || !pStory)
        return 0;
    int exchanged = 0;
    for (LONG k = 0; k < pSaved->count && static_cast<size_t>(k) < pSaved->records.size(); ++k) {
        const INT_PTR index = pSaved->firstRecord + k;
        // Indexes outside the story are skipped: with firstRecord 3, count 4 and five story
        // records, 3 and 4 are exchanged, 5 and 6 skipped, and 2 is returned.
        if (index < 0 || index >= pStory->paragraphs.GetSize())
            continue;
        std::swap(*static_cast<ParaFormat*>(pStory->paragraphs[index]), pSaved->records[static_cast<size_t>(k)]);
        ++exchanged;
    }
    RefreshAfterParaChange(pView);
    return exchanged;
}

void CTextFrame::RefreshAfterParaChange(CObjectView* pView)
{
    if (!pView)
        return;
    CRect text;
    GetTextRect(text);
    if (!editState) {
        pView->InvalidateDocRect(text.left, text.top, text.right, text.bottom);
        pView->ClearSelectionList();
        // In a chain of three, the frame at index 0 reflows frames 1 and 2; for the last one the
        // start is 3 and ReflowChainFrom does nothing.
        ReflowChainFrom(pView, GetChainIndex() + 1);
        return;
    }
    // The edit state's formats point into the records the story had before.
    RefreshTypingFormats();
    redrawMode = 2;
    pView->InvalidateDocRect(text.left, text.top, text.right, text.bottom);
    // This refreshes the typing formats only after updating the view, so the earlier refresh is
    // still needed. The caret index is read before that update.
    ShowEditedFormatChange(pView, GetCaretCharIndex());
    ReflowChainFrom(pView, GetChainIndex() + 1);
}

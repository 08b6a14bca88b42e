/*
 * Undoes and redoes a style by one symmetric exchange: replaced objects trade places with their
 * copies, then each story trades formats with its saved record. The lists change roles every time,
 * so the next call goes the other way.
 */
#include "undo/UndoApplyTextFormats.h"

#include "model/DocumentStory.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "undo/StoryFormatRecord.h"

CUndoApplyTextFormats::CUndoApplyTextFormats(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoApplyTextFormats::~CUndoApplyTextFormats()
{
    // Only objects outside the document are in this list; those in the other lists are not
    // deleted.
    for (POSITION pos = m_held.GetHeadPosition(); pos;)
        delete m_held.GetNext(pos);
    m_held.RemoveAll();
    for (INT_PTR i = 0; i < m_storyFormats.GetSize(); ++i)
        delete static_cast<StoryFormatRecord*>(m_storyFormats[i]);
    m_storyFormats.RemoveAll();
}

void CUndoApplyTextFormats::AddStoryFormats(StoryFormatRecord* pFormats)
{
    if (pFormats)
        m_storyFormats.Add(pFormats);
}

void CUndoApplyTextFormats::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    // The selection is emptied before the exchange, so it does not keep objects that are about to
    // leave the document.
    if (pView)
        pView->ClearSelectionList();
    ExchangeObjects(pDoc, pView);
    ExchangeStoryFormats(pDoc, pView);
    // The style list and every view follow.
    pDoc->RefreshParagraphStyles();
}

void CUndoApplyTextFormats::ExchangeObjects(CTelvaDoc* pDoc, CObjectView* pView)
{
    pDoc->RemoveList(&m_objectsOut);
    pDoc->AddList(&m_objectsIn);
    if (pView) {
        CObList selection;
        selection.AddTail(&m_objectsIn);
        selection.AddTail(&m_kept);
        pView->SetSelectionList(selection);
    }
    // The two lists trade contents through a third. With A in and B out, the document now has A,
    // so B becomes the next to go in and A the next to come out.
    CObList taken;
    taken.AddTail(&m_objectsOut);
    m_objectsOut.RemoveAll();
    m_objectsOut.AddTail(&m_objectsIn);
    m_objectsIn.RemoveAll();
    m_objectsIn.AddTail(&taken);
    // Ownership follows the exchange: what just left the document is now the record's to delete.
    m_held.RemoveAll();
    m_held.AddTail(&m_objectsIn);
}

void CUndoApplyTextFormats::ExchangeStoryFormats(CTelvaDoc* pDoc, CObjectView* pView)
{
    for (INT_PTR i = 0; i < m_storyFormats.GetSize(); ++i) {
        StoryFormatRecord* pFormats = static_cast<StoryFormatRecord*>(m_storyFormats[i]);
        CDocumentStory* pStory = pDoc->FindDocumentStory(pFormats->storyId);
        // A story no longer in the document is skipped, and its saved formats stay with the
        // record.
        if (!pStory)
            continue;
        pStory->SwapFormats(pView, pFormats);
        pStory->ReflowAllFrames(pView);
    }
}

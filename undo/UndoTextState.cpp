/*
 * Keeps a detached text with its runs and paragraph records, and prepares page and selection for
 * the text records' Undo and Redo. The derived records call one of the two opening methods and go
 * on only when it returns an object.
 */
#include "undo/UndoTextState.h"

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewUpdateHint.h"

CUndoTextState::CUndoTextState(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
    m_rect.SetRectEmpty();
}

CUndoTextState::~CUndoTextState()
{
    DeleteContent();
}

void CUndoTextState::DeleteContent()
{
    DeleteRecordArray<ParaFormat>(m_paragraphs);
    DeleteRecordArray<CharFormat>(m_runs);
    m_text.Empty();
}

void CUndoTextState::TakeContent(const CString& text, CPtrArray& runs, CPtrArray& paragraphs)
{
    // The old records are freed before the new ones move in. The arguments must not be this
    // record's own members, which this call empties.
    DeleteContent();
    m_text = text;
    MoveRecordArray(m_runs, runs);
    MoveRecordArray(m_paragraphs, paragraphs);
}

CTelvaObj* CUndoTextState::OpenForExchange(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    // Sent after Select, so that the views update with the new selection in place.
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    if (pView)
        pView->UpdateViewWindow();
    // An empty list means that no recorded object was found in the document.
    return live.IsEmpty() ? nullptr : static_cast<CTelvaObj*>(live.GetHead());
}

CTelvaObj* CUndoTextState::OpenQuietly(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    return live.IsEmpty() ? nullptr : static_cast<CTelvaObj*>(live.GetHead());
}

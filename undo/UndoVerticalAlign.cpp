/*
 * Shows the record's page, selects its objects and calls the undo or redo step of the first one
 * found, passing the record for the object to read its alignments from.
 */
#include "undo/UndoVerticalAlign.h"

#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"

CUndoVerticalAlign::CUndoVerticalAlign(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoVerticalAlign::~CUndoVerticalAlign() = default;

void CUndoVerticalAlign::Replay(CTelvaDoc* pDoc, CObjectView* pView, Step step)
{
    ActivatePage(pDoc, pView);
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    // Only the head of the list is treated; with no live object the step is skipped.
    if (!live.IsEmpty())
        (static_cast<CTelvaObj*>(live.GetHead())->*step)(pView, this);
}

void CUndoVerticalAlign::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTelvaObj::UndoVertAlign);
}

void CUndoVerticalAlign::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTelvaObj::RedoVertAlign);
}

#include "undo/UndoInsertChars.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewUpdateHint.h"

CUndoInsertChars::CUndoInsertChars(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoInsertChars::~CUndoInsertChars() = default;

void CUndoInsertChars::Replay(CTelvaDoc* pDoc, CObjectView* pView, Step step)
{
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    CObList live;
    CUndoLiveObjects::Select(pDoc, pView, m_objects, live);
    if (live.IsEmpty())
        return;
    // A story frame whose typing has flowed on into a later frame passes the record on to that
    // frame, showing its page and writing that page into the record.
    ActivatePage(pDoc, pView);
    (static_cast<CTelvaObj*>(live.GetHead())->*step)(pView, this);
}

void CUndoInsertChars::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTelvaObj::UndoInsertChars);
}

void CUndoInsertChars::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Replay(pDoc, pView, &CTelvaObj::RedoInsertChars);
}

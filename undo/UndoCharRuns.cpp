/*
 * Frees the paragraph and run records the text does not use, and undoes by passing itself to the
 * object SelectFirst returns, whose UndoRangeFormat exchanges both kinds.
 */
#include "undo/UndoCharRuns.h"

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"

CUndoCharRuns::CUndoCharRuns(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoCharRuns::~CUndoCharRuns()
{
    DeleteRecordArray<ParaFormat>(m_ownedParagraphs);
    DeleteRecordArray<CharFormat>(m_ownedRuns);
}

void CUndoCharRuns::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    // Without an object nothing is exchanged, and the owned lists stay as they were.
    if (CTelvaObj* pObj = CUndoLiveObjects::SelectFirst(*this, pDoc, pView))
        pObj->UndoRangeFormat(pView, this);
}

/*
 * Hands the record to its first live object, which performs the exchange.
 */
#include "undo/UndoParaFormat.h"

#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"

CUndoParaFormat::CUndoParaFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoParaFormat::~CUndoParaFormat()
{
    // Only this array is freed: m_heldParagraphs lists the same records, and freeing both would
    // delete them twice.
    DeleteRecordArray<ParaFormat>(m_ownedParagraphs);
}

void CUndoParaFormat::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (CTelvaObj* pObj = CUndoLiveObjects::SelectFirst(*this, pDoc, pView))
        pObj->UndoParaFormat(pView, this);
}

#include "undo/UndoCharFormat.h"

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"

CUndoCharFormat::CUndoCharFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoCharFormat::~CUndoCharFormat()
{
    DeleteRecordArray<CharFormat>(m_ownedRuns);
}

// Edit > Undo and Edit > Redo, which the main frame forwards to the active view.
#include "commands/TelvaView.h"

#include "commands/ReplayDrag.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"

void CTelvaView::Undo()
{
    CTelvaDoc* pDoc = GetDocument();
    if (pDoc != nullptr && ReplayRecord(pDoc, TRUE))
        UpdateStatusPane(3);
}

void CTelvaView::Redo()
{
    CTelvaDoc* pDoc = GetDocument();
    if (pDoc != nullptr && ReplayRecord(pDoc, FALSE))
        UpdateStatusPane(3);
}

BOOL CTelvaView::ReplayRecord(CTelvaDoc* pDoc, BOOL bUndo)
{
    // A record may replay a drag under a tool that has none in progress: the drag state it sets
    // through the view lives in this for the replay.
    struct ReplayScope {
        CToolInteraction*& slot;
        CToolInteraction* outer;
        ~ReplayScope() { slot = outer; }
    } scope{m_pReplayDrag, m_pReplayDrag};
    CReplayDrag replay(this);
    m_pReplayDrag = &replay;
    return bUndo ? pDoc->GetUndoStack().Undo(pDoc, this) : pDoc->GetUndoStack().Redo(pDoc, this);
}

// Edit > Undo and Edit > Redo, which the main frame forwards to the active view.
#include "commands/TelvaView.h"

#include "model/TelvaDoc.h"
#include "model/UndoStack.h"

void CTelvaView::Undo()
{
    CTelvaDoc* pDoc = GetDocument();
    if (pDoc != nullptr && pDoc->GetUndoStack().Undo(pDoc, this))
        UpdateStatusPane(3);
}

void CTelvaView::Redo()
{
    CTelvaDoc* pDoc = GetDocument();
    if (pDoc != nullptr && pDoc->GetUndoStack().Redo(pDoc, this))
        UpdateStatusPane(3);
}

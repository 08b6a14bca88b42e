#include "app/res/resource.h"
#include "commands/TelvaView.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoAddText.h"

void CTelvaView::OnUpdateAddText(CCmdUI* pCmdUI)
{
    CTelvaObj* pObj = GetSingleSelected();
    pCmdUI->Enable(pObj != nullptr && pObj->CanAddText());
}

void CTelvaView::OnAddText()
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr || !pObj->CanAddText())
        return;
    CTelvaDoc* pDoc = GetDocument();
    // Recorded first: the record names the shape, and its undo takes the block out again.
    pDoc->GetUndoStack().Push(MakeUndoRecord<CUndoAddText>(*pDoc, GetCurrentTool(), &m_selection));
    pObj->AddText(this);
    InvalidateObject(pObj);
    pDoc->SetModifiedFlag(TRUE);
}

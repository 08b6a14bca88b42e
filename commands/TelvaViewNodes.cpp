// Arrange > Edit Node and the Node Edit toolbar: each command goes to the one selected object,
// which edits its nodes with undo; the commands are offered only in the shape tool.
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/CmdUI.h"

WORD CTelvaView::GetNodeOperation(UINT nID)
{
    switch (nID) {
    case ID_NODE_CONNECT_TWO_NODES: return 512;
    case ID_NODE_INSERT: return 1;
    case ID_NODE_DELETE: return 2;
    case ID_NODE_CURVE_TO_LINE: return 4;
    case ID_NODE_LINE_TO_CURVE: return 16;
    case ID_NODE_TO_CURVE_CUSP: return 32;
    case ID_NODE_TO_CURVE_SMOOTH: return 64;
    case ID_NODE_TO_CURVE_SYMMETRICAL: return 256;
    case ID_NODE_BREAK_CURVE: return 1024;
    default: return 0;
    }
}

void CTelvaView::OnNodeCommand(UINT nID)
{
    if (m_selection.IsEmpty())
        return;
    auto* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    pObj->DoNodeOperation(GetNodeOperation(nID), this);
    GetDocument()->SetModifiedFlag(TRUE);
}

void CTelvaView::OnUpdateNodeCommand(CCmdUI* pCmdUI)
{
    if (GetCurrentTool() != kShapeTool || m_selection.GetCount() != 1) {
        pCmdUI->Enable(FALSE);
        return;
    }
    auto* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    pObj->OnUpdateNodeCommand(GetNodeOperation(pCmdUI->m_nID), pCmdUI, this);
}

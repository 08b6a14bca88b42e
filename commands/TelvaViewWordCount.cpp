// Tools > Word Count...: the selected object counts its own words and names what it counted.
#include "commands/TelvaView.h"

#include "dialogs/WordCountDlg.h"
#include "model/TelvaObj.h"
#include "platform/ui/CmdUI.h"

void CTelvaView::OnUpdateToolsWordCount(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_selection.GetCount() == 1);
}

void CTelvaView::OnToolsWordCount()
{
    CTelvaObj* pObj = GetFirstSelected();
    if (!pObj)
        return;
    CWordCountDlg dialog(this);
    pObj->GetWordCount(this, &dialog.m_nCount);
    pObj->GetWordCountLabel(dialog.m_strLabel);
    dialog.DoModal();
}

// Text > Select Font...: the character format of the selected text (or of the whole text of the
// selected object) edited in the Select Font dialog, with the selected text as its sample.
#include "commands/TelvaView.h"

#include "core/CharFormat.h"
#include "dialogs/SelectFontDlg.h"
#include "model/CurrentTool.h"
#include "model/TelvaObj.h"
#include "platform/ui/CmdUI.h"

namespace {

const char kSelectFontSample[] = "AaBbYyZz";

}  // namespace

void CTelvaView::OnTextSelectFont()
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr)
        return;
    SetQuickTextUpdate(FALSE);
    CharFormat format;
    BOOL agree[CSelectFontDlg::kValidityCount] = {};
    pObj->GetCharFormat(&format, agree, CCurrentTool::Get() == CCurrentTool::kEditTextTool ? 0 : 1);
    CSelectFontDlg dialog(this);
    dialog.SetCharFormat(format, agree);
    pObj->GetSelectedText(dialog.m_strPreviewText);
    // Objects that cannot name their selected text still get a sample to judge the font by.
    if (dialog.m_strPreviewText.IsEmpty())
        dialog.m_strPreviewText = kSelectFontSample;
    if (dialog.DoModal() != IDOK)
        return;
    SetSelectedCharFormat(pObj, dialog.m_format);
    pObj->UpdateTextUI();
}

void CTelvaView::OnUpdateTextSelectFont(CCmdUI* pCmdUI)
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj != nullptr && IsTextEditing() && pObj->IsArtisticText()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    OnUpdateTextFormat(pCmdUI);
}

// Text > Paragraph..., Bullets... and Numbering..., and Window > Paragraph Style...: the dialogs
// open on the format of the one selected text and hand back what the user set.
#include "commands/TelvaView.h"

#include "commands/FramePanels.h"
#include "commands/ParagraphStylesDlg.h"
#include "core/ParaFormat.h"
#include "dialogs/BulletDlg.h"
#include "dialogs/NumberingDlg.h"
#include "dialogs/ParagraphDlg.h"
#include "dialogs/TextDialogServices.h"
#include "model/TelvaObj.h"
#include "platform/ui/CmdUI.h"

namespace {

// Each handler works on the one selected text: it reads the paragraph format into a local
// ParaFormat, lets a modal dialog edit it and applies the result only on IDOK. Bullets and
// Numbering share one run routine and differ just in the dialog they construct. The paragraph
// style panel is modeless instead; it lives in a CFramePanels slot and is reused while it stays
// there.
constexpr int kParaDialogValidCount = 12;
constexpr int kParaDialogGap = 10;

}  // namespace

// On FALSE neither format nor pValid has been written, so callers must stop there.
BOOL CTelvaView::QuerySelParaFormat(ParaFormat& format, BOOL* pValid)
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr)
        return FALSE;
    // The edited text's selection, else the whole text of the object.
    pObj->GetParaFormat(&format, pValid, IsTextEditing() ? 0 : 1);
    return TRUE;
}

void CTelvaView::OnTextParagraph()
{
    ParaFormat format;
    BOOL valid[kParaDialogValidCount] = {};
    SetQuickTextUpdate(FALSE);
    if (!QuerySelParaFormat(format, valid))
        return;
    // Read once, so that filling the dialog and reading it back use the same unit.
    const int unit = CTextDialogServices::Get().GetCurrentUnitTwips();
    CParagraphDlg dialog(this);
    dialog.LoadFormat(format, valid, unit);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.StoreFormat(format, unit);
    // The selected object is looked up again once the modal dialog has closed; no pointer is held
    // across it.
    SetObjectParaFormat(GetSingleSelected(), format);
}

void CTelvaView::OnUpdateTextParagraph(CCmdUI* pCmdUI)
{
    CTelvaObj* pObj = GetSingleSelected();
    // Artistic text is refused only while it is being edited; selected as a whole it falls through
    // to the general text check.
    if (pObj != nullptr && IsTextEditing() && pObj->IsArtisticText()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    OnUpdateTextFormat(pCmdUI);
}

void CTelvaView::RunListDialog(CListFormatDlg& dialog)
{
    ParaFormat format;
    BOOL valid[kParaDialogValidCount] = {};
    SetQuickTextUpdate(FALSE);
    if (!QuerySelParaFormat(format, valid))
        return;
    dialog.SetParagraphFormat(format);
    if (dialog.DoModal() != IDOK)
        return;
    SetQuickTextUpdate(FALSE);
    // Reached only on OK, so cancelling stores no presets.
    dialog.SavePresets();
    SetObjectParaFormat(GetSingleSelected(), dialog.m_format);
}

void CTelvaView::OnTextBullets()
{
    CBulletDlg dialog(this);
    RunListDialog(dialog);
}

void CTelvaView::OnTextNumbering()
{
    CNumberingDlg dialog(this);
    RunListDialog(dialog);
}

void CTelvaView::OnUpdateTextListDialog(CCmdUI* pCmdUI)
{
    CTelvaObj* pObj = GetSingleSelected();
    // Stricter than the Paragraph check: artistic text is refused whether or not it is being
    // edited.
    if (pObj == nullptr || pObj->IsArtisticText()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    OnUpdateTextFormat(pCmdUI);
}

void CTelvaView::OnWindowParagraphStyle()
{
    CFramePanels* pPanels = CFramePanels::Find();
    if (pPanels == nullptr)
        return;
    auto* pPanel = static_cast<CParagraphStylesDlg*>(pPanels->GetPanel(CFramePanels::kParagraphStylesPanel));
    if (pPanel == nullptr) {
        pPanel = new CParagraphStylesDlg(pPanels->GetFrameWnd());
        pPanels->SetPanel(CFramePanels::kParagraphStylesPanel, pPanel);
        if (!pPanel->CreateModeless()) {
            delete pPanel;
            // Without this the slot would keep the deleted pointer, and the next call would take
            // it for an open panel.
            pPanels->SetPanel(CFramePanels::kParagraphStylesPanel, nullptr);
            return;
        }
    }
    pPanel->SetActiveWindow();
    // Refilled on every call, because a reused panel may last have listed another document's
    // styles.
    pPanel->FillStyleList(GetDocument());
    pPanel->ShowWindow(SW_SHOW);
}

void CTelvaView::PlaceDialogBesideSelection(CWnd* pDialog)
{
    if (pDialog == nullptr || m_selection.IsEmpty())
        return;
    CRect bounds;
    bounds.SetRectEmpty();
    for (POSITION pos = m_selection.GetHeadPosition(); pos;) {
        const CRect& r = static_cast<CTelvaObj*>(m_selection.GetNext(pos))->m_rcBounds;
        // The first rectangle seeds the union. For example (100,100,300,200) and (250,50,400,150)
        // give (100,50,400,200).
        if (bounds.IsRectEmpty())
            bounds = r;
        else
            bounds.UnionRect(bounds, r);
    }
    ShowPopupNearRect(pDialog, bounds.left, bounds.top, bounds.right, bounds.bottom, TRUE, kParaDialogGap);
}

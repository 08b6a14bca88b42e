// The view's character format commands: the format query of the edited selection, the rule
// that enables the text format commands, and the three character effects.
#include "commands/TelvaView.h"

#include "app/res/resource.h"
#include "core/CharFormat.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoStack.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"

namespace {

// The check states of a command's button.
constexpr int kUnchecked = 0;
constexpr int kChecked = 1;
constexpr int kIndeterminate = 2;

// The range flag of the format queries: the edited selection, or the object's whole text.
int CharQueryRange()
{
    return CCurrentTool::Get() == CCurrentTool::kEditTextTool ? 0 : 1;
}

BOOL HasEffectThroughout(const CharFormat& format, DWORD nEffect)
{
    return (format.mask & nEffect) != 0 && (format.effects & nEffect) != 0;
}

}  // namespace

BOOL CTelvaView::GetSelCharFormat(CharFormat& format)
{
    if (!IsTextEditing())
        return FALSE;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    BOOL agree[16] = {};
    pObj->GetCharFormat(&format, agree, 0);
    // The object may have ended its editing while it answered.
    return IsTextEditing();
}

void CTelvaView::OnUpdateTextFormat(CCmdUI* pCmdUI)
{
    CTelvaObj* pObj = GetSingleSelected();
    pCmdUI->Enable(pObj != nullptr && (IsTextEditing() || (pObj->HasText() && !pObj->IsArtisticText())));
}

// ---- Bold, Italic, Underline ---------------------------------------------------------------------

void CTelvaView::OnCharacterBold()
{
    ToggleCharEffect(CharFormat::kBold);
}

void CTelvaView::OnCharacterItalic()
{
    ToggleCharEffect(CharFormat::kItalic);
}

void CTelvaView::OnCharacterUnderline()
{
    ToggleCharEffect(CharFormat::kUnderline);
}

void CTelvaView::OnUpdateCharacterBold(CCmdUI* pCmdUI)
{
    UpdateCharEffectCheck(pCmdUI, CharFormat::kBold);
}

void CTelvaView::OnUpdateCharacterItalic(CCmdUI* pCmdUI)
{
    UpdateCharEffectCheck(pCmdUI, CharFormat::kItalic);
}

void CTelvaView::OnUpdateCharacterUnderline(CCmdUI* pCmdUI)
{
    // Artistic text and text on a path draw no underline.
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj != nullptr && pObj->IsSingleLineText()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    UpdateCharEffectCheck(pCmdUI, CharFormat::kUnderline);
}

void CTelvaView::ToggleCharEffect(DWORD nEffect)
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr)
        return;
    CharFormat format;
    BOOL agree[16] = {};
    pObj->GetCharFormat(&format, agree, CharQueryRange());
    // Only this effect goes to the text: on, unless all of it has the effect already.
    format.effects = HasEffectThroughout(format, nEffect) ? 0 : nEffect;
    format.mask = nEffect;
    SetQuickTextUpdate(TRUE);
    SetSelectedCharFormat(pObj, format);
}

void CTelvaView::UpdateCharEffectCheck(CCmdUI* pCmdUI, DWORD nEffect)
{
    CTelvaObj* pObj = GetSingleSelected();
    int range = -1;
    if (pObj != nullptr && IsTextEditing())
        range = 0;
    else if (pObj != nullptr && pObj->UsesTextRuler())
        range = 1;
    if (range < 0) {
        pCmdUI->SetCheck(kIndeterminate);
        pCmdUI->Enable(FALSE);
        return;
    }
    CharFormat format;
    BOOL agree[16] = {};
    pObj->GetCharFormat(&format, agree, range);
    if ((format.mask & nEffect) == 0)
        pCmdUI->SetCheck(kIndeterminate);
    else
        pCmdUI->SetCheck((format.effects & nEffect) != 0 ? kChecked : kUnchecked);
    pCmdUI->Enable(TRUE);
}

void CTelvaView::SetSelectedCharFormat(CTelvaObj* pObj, CharFormat& format)
{
    CTelvaDoc* pDoc = GetDocument();
    const CUndoAction* pNewest = pDoc != nullptr ? pDoc->GetUndoStack().GetNextUndo() : nullptr;
    pObj->SetCharFormat(this, &format);
    // A format the text had already leaves the document as it was.
    if (pDoc == nullptr || pDoc->GetUndoStack().GetNextUndo() == pNewest)
        return;
    pDoc->UpdateAllViews(this, ViewUpdateHint::kObject, pObj);
    pDoc->SetModifiedFlag(TRUE);
}

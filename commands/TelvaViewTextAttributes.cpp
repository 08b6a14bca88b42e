// The Text menu's and Formatting toolbar's attribute commands beside the character effects and
// the alignments: vertical alignment, the paragraph marks, the two list buttons, the text colour,
// Drop Cap and the text offsets.
#include "commands/TelvaView.h"

#include <algorithm>
#include <cstdlib>

#include "app/res/resource.h"
#include "commands/FramePanels.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "dialogs/ColorDropDlg.h"
#include "dialogs/TextDialogServices.h"
#include "dialogs/TextOffsetDlg.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoStack.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ToolBar.h"
#include "undo/UndoTextOffset.h"
#include "undo/UndoVerticalAlign.h"

namespace {

// The update handlers pass these to SetCheck, where 2 shows the mixed state for text that holds no
// single value.
constexpr int kAttributeUnchecked = 0;
constexpr int kAttributeChecked = 1;
constexpr int kAttributeIndeterminate = 2;

// ToggleList writes 0 as the list kind to take a paragraph out of a list, so neither kind may be
// 0.
constexpr WORD kListBullet = 1;
constexpr WORD kListNumber = 2;
// A list hangs by this much, or by more for large text.
constexpr LONG kListIndent = 360;
// Applies to numbered lists only, for sizes above kMidTextSize and below kLargeTextSize.
constexpr LONG kNumberedMidIndent = 720;
constexpr LONG kLargeTextSize = 960;
constexpr LONG kMidTextSize = 480;
// Limits what ToggleList writes back, so other paragraph attributes read into the same format are
// not applied with it.
constexpr DWORD kListMask =
    ParaFormat::kMaskLeftIndent | ParaFormat::kMaskFirstLineIndent | ParaFormat::kMaskListKind | ParaFormat::kMaskBullet;

constexpr BYTE kShownParagraphMark = 0xB6;

// Any command other than center and bottom maps to 1, so a new alignment command needs its own
// case here.
WORD VertAlignOfCommand(UINT nID)
{
    switch (nID) {
    case ID_VERTICAL_ALIGN_CENTER:
        return 2;
    case ID_VERTICAL_ALIGN_BOTTOM:
        return 4;
    default:
        return 1;
    }
}

// The sign of the size is dropped before the comparisons. A numbered list at size -600 hangs by
// 720 and a bulleted one by 360; at exactly 480 both get 360, and at 1000 both get 1000.
LONG ListIndentFor(LONG nSize, WORD nListKind)
{
    const LONG size = std::labs(nSize);
    if (size >= kLargeTextSize)
        return size;
    if (nListKind == kListNumber && size > kMidTextSize)
        return kNumberedMidIndent;
    return kListIndent;
}

// The preset the Bullet or Numbering dialog last left current.
BulletFormat CurrentListPreset(WORD nListKind)
{
    CTextDialogServices& services = CTextDialogServices::Get();
    // Any kind other than kListNumber reads the bullet presets.
    const auto kind = nListKind == kListNumber ? CTextDialogServices::kNumbers : CTextDialogServices::kBullets;
    return services.GetListPreset(kind, services.GetCurrentListPreset(kind)).bullet;
}

// Where the colour drop-down opens: under the Formatting toolbar's colour button, else at the
// view's corner.
CRect CharacterColorButtonRect(CWnd* pView)
{
    CFramePanels* pPanels = CFramePanels::Find();
    CToolBar* pBar = pPanels != nullptr ? pPanels->GetFormattingBar() : nullptr;
    // The fallback relies on this zero rectangle: converted from client to screen coordinates, it
    // becomes an empty rectangle at the view's top left corner.
    CRect rect(0, 0, 0, 0);
    // -1 stands both for a missing toolbar and for a toolbar without the colour button, so one
    // test covers the two cases.
    const int index = pBar != nullptr ? pBar->CommandToIndex(ID_CHARACTER_COLOR) : -1;
    if (index >= 0) {
        pBar->GetItemRect(index, rect);
        pBar->ClientToScreen(rect);
    } else {
        pView->ClientToScreen(rect);
    }
    return rect;
}

}  // namespace

// ---- Vertical alignment -------------------------------------------------------------------------

void CTelvaView::SetSelVertAlign(WORD nAlign)
{
    CTelvaObj* pObj = GetSingleSelected();
    CTelvaDoc* pDoc = GetDocument();
    if (pObj == nullptr || pDoc == nullptr)
        return;
    // The record takes the old alignment from the object, so it must be filled before SetVertAlign
    // changes it.
    CUndoVerticalAlign* pRecord = MakeUndoRecord<CUndoVerticalAlign>(*pDoc, GetCurrentTool(), &m_selection);
    pObj->SaveVertAlign(pRecord);
    pRecord->m_nNewAlign = nAlign;
    pDoc->GetUndoStack().Push(pRecord);
    pObj->SetVertAlign(this, nAlign);
    // Passing this view as the sender leaves it out of the update; SetVertAlign has already been
    // given the view.
    pDoc->UpdateAllViews(this, ViewUpdateHint::kObject, pObj);
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::OnVerticalAlign(UINT nID)
{
    SetSelVertAlign(VertAlignOfCommand(nID));
}

void CTelvaView::OnUpdateVerticalAlign(CCmdUI* pCmdUI)
{
    CTelvaObj* pObj = GetSingleSelected();
    // -1 means there is nothing to query and disables the command. Otherwise the value is the
    // range argument: 0 while text is edited, 1 for a selected block that has text.
    int nRange = -1;
    if (pObj != nullptr && pObj->IsTextBlock())
        nRange = IsTextEditing() ? 0 : (pObj->HasText() ? 1 : -1);
    if (nRange < 0) {
        pCmdUI->Enable(FALSE);
        return;
    }
    short nAlign = 0;
    int bValid = 0;
    pObj->GetVertAlign(&nAlign, &bValid, nRange);
    // Without one valid alignment for the range, the button shows the mixed state instead of a
    // value that holds for only part of the text.
    if (bValid)
        pCmdUI->SetCheck(nAlign == static_cast<short>(VertAlignOfCommand(pCmdUI->m_nID)) ? kAttributeChecked
                                                                                       : kAttributeUnchecked);
    else
        pCmdUI->SetCheck(kAttributeIndeterminate);
    pCmdUI->Enable(TRUE);
}

// ---- Paragraph marks ----------------------------------------------------------------------------

void CTelvaView::OnShowParagraphSign()
{
    SetShowParagraphSign(!IsShowingParagraphSign());
    Invalidate(TRUE);
    // The null sender makes the update reach every view of the document, this one included.
    if (CTelvaDoc* pDoc = GetDocument())
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
}

void CTelvaView::OnUpdateShowParagraphSign(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    // The check follows the mark character in use, so it depends on that character being
    // kShownParagraphMark while the marks are shown.
    pCmdUI->SetCheck(GetParagraphMarkChar() == kShownParagraphMark ? kAttributeChecked : kAttributeUnchecked);
}

// ---- The list buttons ---------------------------------------------------------------------------

void CTelvaView::ToggleList(WORD nListKind)
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr)
        return;
    const BOOL bEdited = IsTextEditing();
    if (!bEdited && !pObj->HasText())
        return;
    // The character format is read only for its size, which sets both the hanging indent and the
    // size of the bullet.
    CharFormat character;
    BOOL agree[16] = {};
    pObj->GetCharFormat(&character, agree, bEdited ? 0 : 1);
    ParaFormat format;
    BOOL valid[12] = {};
    pObj->GetParaFormat(&format, valid, bEdited ? 0 : 1);
    // The list is removed only when the whole range agrees on this kind. Text with mixed kinds, or
    // with the other kind, gets this list instead.
    if ((format.mask & ParaFormat::kMaskListKind) && format.listKind == nListKind) {
        // The left indent is kept when a list is removed; only the hanging first line is reset.
        format.listKind = 0;
        format.firstLineIndent = 0;
    } else {
        const LONG indent = ListIndentFor(character.size, nListKind);
        format.listKind = nListKind;
        format.bullet = CurrentListPreset(nListKind);
        // The preset supplies the look of the bullet, but its size is replaced by that of the
        // text.
        format.bullet.size = character.size;
        // A larger left indent is kept, while the first line still hangs by the list's own amount.
        // With size 240, a left indent of 0 becomes 360 and the first line starts at 0; a left
        // indent of 500 stays and the first line starts at 140.
        format.leftIndent = std::max(format.leftIndent, indent);
        format.firstLineIndent = -indent;
    }
    // Set only after the test above, which needs the mask that GetParaFormat filled in.
    format.mask = kListMask;
    if (bEdited)
        SetQuickTextUpdate(TRUE);
    SetObjectParaFormat(pObj, format);
}

void CTelvaView::OnNumberedLists()
{
    ToggleList(kListNumber);
}

void CTelvaView::OnBulletedLists()
{
    ToggleList(kListBullet);
}

void CTelvaView::OnUpdateNumberedLists(CCmdUI* pCmdUI)
{
    UpdateListCheck(pCmdUI, kListNumber);
}

void CTelvaView::OnUpdateBulletedLists(CCmdUI* pCmdUI)
{
    UpdateListCheck(pCmdUI, kListBullet);
}

void CTelvaView::UpdateListCheck(CCmdUI* pCmdUI, WORD nListKind)
{
    CTelvaObj* pObj = GetSingleSelected();
    const BOOL bEdited = pObj != nullptr && IsTextEditing();
    // While editing, single-line text has no list commands; outside editing, the object must have
    // text.
    if (pObj == nullptr || (bEdited && pObj->IsSingleLineText()) || (!bEdited && !pObj->HasText())) {
        pCmdUI->Enable(FALSE);
        return;
    }
    ParaFormat format;
    BOOL valid[12] = {};
    pObj->GetParaFormat(&format, valid, bEdited ? 0 : 1);
    // The list kind is compared only when the mask says that it holds for the whole range.
    if (format.mask & ParaFormat::kMaskListKind)
        pCmdUI->SetCheck(format.listKind == nListKind ? kAttributeChecked : kAttributeUnchecked);
    else
        pCmdUI->SetCheck(kAttributeIndeterminate);
    pCmdUI->Enable(TRUE);
}

// ---- Text colour --------------------------------------------------------------------------------

void CTelvaView::OnCharacterColor()
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr)
        return;
    CharFormat format;
    BOOL agree[16] = {};
    pObj->GetCharFormat(&format, agree, GetCurrentTool() == kEditTextTool ? 0 : 1);
    const CRect button = CharacterColorButtonRect(this);
    // The last flag tells the dialog whether the text agrees on one colour, since format.colour
    // alone can't show that.
    CColorDropDlg dialog(button.left, button.top, button.right, button.bottom, format.colour,
                         (format.mask & CharFormat::kMaskColour) != 0, this);
    if (dialog.DoModal() != IDOK)
        return;
    format.colour = dialog.m_crColor;
    // Narrowed to the colour, so that the size and other attributes read above are not written
    // over mixed text.
    format.mask = CharFormat::kMaskColour;
    SetQuickTextUpdate(FALSE);
    SetSelectedCharFormat(pObj, format);
    SetFocus();
}

void CTelvaView::OnUpdateCharacterColor(CCmdUI* pCmdUI)
{
    CTelvaObj* pObj = GetSingleSelected();
    // Single-line text is ruled out here; every other case, including no selection, is left to
    // OnUpdateTextFormat.
    if (pObj != nullptr && pObj->IsSingleLineText()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    OnUpdateTextFormat(pCmdUI);
}

void CTelvaView::OnUpdateDropCap(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

// ---- Text offsets -------------------------------------------------------------------------------

void CTelvaView::OnTextOffset()
{
    CTelvaObj* pObj = GetSingleSelected();
    CTelvaDoc* pDoc = GetDocument();
    if (pObj == nullptr || pDoc == nullptr)
        return;
    if (IsTextEditing())
        SetQuickTextUpdate(FALSE);
    // Read once before the dialog opens, these insets serve both as its starting values and as the
    // old state in the undo record.
    CRect insets;
    pObj->GetTextInsets(insets);
    CTextOffsetDlg dialog(this);
    dialog.SetOffsets(insets.left, insets.top, insets.right, insets.bottom);
    if (dialog.DoModal() != IDOK)
        return;
    // Made only after OK, so a cancelled dialog leaves no undo entry and does not mark the
    // document as modified.
    CUndoTextOffset* pRecord = MakeUndoRecord<CUndoTextOffset>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_insets = insets;
    pDoc->GetUndoStack().Push(pRecord);
    const CRect& result = dialog.m_rcResult;
    pObj->SetTextInsets(this, result.left, result.top, result.right, result.bottom);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pObj);
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::OnUpdateTextOffset(CCmdUI* pCmdUI)
{
    CTelvaObj* pObj = GetSingleSelected();
    pCmdUI->Enable(pObj != nullptr && (pObj->IsTextBlock() || pObj->IsStoryFrame()));
}

// The Text menu's and Formatting toolbar's alignment and indent commands, and the Paragraph
// Styles panel's messages: what the view puts into the format or style it hands the selected
// text, and when the commands are enabled and checked.
#include "commands/TelvaView.h"

#include "app/res/resource.h"
#include "commands/CommandSettings.h"
#include "commands/ParaStyleQuery.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "model/DocumentStory.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoStack.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "text/frame/Story.h"
#include "undo/StoryFormatRecord.h"
#include "undo/UndoApplyTextFormats.h"

namespace {

// The third state that SetCheck takes, beside 0 for unchecked and 1 for checked.
constexpr int kCheckIndeterminate = 2;

// Each alignment is a bit of its own, which lets UpdateAlignmentCheck compare with a bitwise and.
// Any command not listed counts as 1.
WORD AlignmentOfCommand(UINT nID)
{
    switch (nID) {
    case ID_TEXT_ALIGNMENT_CENTER:
        return 2;
    case ID_TEXT_ALIGNMENT_RIGHT:
        return 4;
    case ID_TEXT_ALIGNMENT_JUSTIFY:
        return 8;
    case ID_TEXT_ALIGNMENT_JUSTIFY_ALL_LINES:
        return 16;
    default:
        return 1;
    }
}

BOOL IsJustifyCommand(UINT nID)
{
    return nID == ID_TEXT_ALIGNMENT_JUSTIFY || nID == ID_TEXT_ALIGNMENT_JUSTIFY_ALL_LINES;
}

void DisableIndeterminate(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(kCheckIndeterminate);
    pCmdUI->Enable(FALSE);
}

// The stories of the selected frames, each once.
void CollectSelectedStories(const CTelvaDoc& doc, const CObList& selection, CPtrArray& stories)
{
    for (POSITION pos = selection.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(selection.GetNext(pos));
        CDocumentStory* pStory = pObj->IsStoryFrame() ? doc.FindStoryOfFrame(pObj) : nullptr;
        CStory* pText = pStory ? pStory->AsStory() : nullptr;
        // Starting as listed when there is no story keeps null pointers out of the array. Two
        // frames of one story add it once, so its formats are saved and changed once.
        BOOL listed = pText == nullptr;
        for (INT_PTR i = 0; i < stories.GetSize() && !listed; ++i)
            listed = stories[i] == pText;
        if (!listed)
            stories.Add(pText);
    }
}

}  // namespace

void CTelvaView::ApplySelParaFormat(ParaFormat& format)
{
    if (m_selection.GetCount() != 1)
        return;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    // While text is being edited the object is not asked whether it has text, so the format is
    // passed on even if it is empty.
    if (IsTextEditing())
        SetQuickTextUpdate(TRUE);
    else if (!pObj->HasText())
        return;
    SetObjectParaFormat(pObj, format);
}

void CTelvaView::SetObjectParaFormat(CTelvaObj* pObj, ParaFormat& format)
{
    CTelvaDoc* pDoc = GetDocument();
    // The newest undo record is compared before and after the call to learn whether the object
    // recorded a change. Without a document the object still gets the format, but no view or flag
    // is updated.
    const CUndoAction* pNewestBefore = pDoc ? pDoc->GetUndoStack().GetNextUndo() : nullptr;
    pObj->SetParaFormat(this, &format);
    // A format that changed nothing left no record, and the document stays as it was.
    if (!pDoc || pDoc->GetUndoStack().GetNextUndo() == pNewestBefore)
        return;
    pDoc->UpdateAllViews(this, ViewUpdateHint::kObject, pObj);
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::SetSelAlignment(WORD nAlignment)
{
    if (m_selection.GetCount() != 1)
        return;
    ParaFormat format;
    // The mask names the fields that count, so the rest of the format is not applied.
    format.mask = ParaFormat::kMaskAlignment;
    format.alignment = nAlignment;
    ApplySelParaFormat(format);
}

void CTelvaView::OnTextAlignment(UINT nID)
{
    SetSelAlignment(AlignmentOfCommand(nID));
}

void CTelvaView::OnUpdateTextAlignment(CCmdUI* pCmdUI)
{
    // Justifying is not offered for single-line text; the other alignments go on to the common
    // check.
    if (IsJustifyCommand(pCmdUI->m_nID) && m_selection.GetCount() == 1 &&
        static_cast<CTelvaObj*>(m_selection.GetHead())->IsSingleLineText()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    UpdateAlignmentCheck(pCmdUI, AlignmentOfCommand(pCmdUI->m_nID));
}

void CTelvaView::UpdateAlignmentCheck(CCmdUI* pCmdUI, WORD nAlignment)
{
    if (m_selection.GetCount() != 1) {
        DisableIndeterminate(pCmdUI);
        return;
    }
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    int nRange = 0;
    // The range argument stays 0 during text editing and is 1 for an object selected as a whole,
    // which must have text.
    if (!IsTextEditing()) {
        if (!pObj->HasText()) {
            DisableIndeterminate(pCmdUI);
            return;
        }
        nRange = 1;
    }
    ParaFormat format;
    BOOL valid[12] = {};
    pObj->GetParaFormat(&format, valid, nRange);
    // The alignment counts only if the object set its mask bit. With alignment 4, the right
    // command gives 4 & 4 and is checked, while centre gives 4 & 2, which is 0, and is not.
    if (format.mask & ParaFormat::kMaskAlignment)
        pCmdUI->SetCheck((format.alignment & nAlignment) != 0 ? 1 : 0);
    else
        pCmdUI->SetCheck(kCheckIndeterminate);
    pCmdUI->Enable(TRUE);
}

void CTelvaView::OnEnlargingIndent()
{
    ParaFormat format;
    format.mask = ParaFormat::kMaskLeftIndent;
    format.leftIndent = 1;
    ApplySelParaFormat(format);
}

// Differs from OnEnlargingIndent only in the sign of the step.
void CTelvaView::OnReducingIndent()
{
    ParaFormat format;
    format.mask = ParaFormat::kMaskLeftIndent;
    format.leftIndent = -1;
    ApplySelParaFormat(format);
}

void CTelvaView::OnUpdateIndent(CCmdUI* pCmdUI)
{
    BOOL enable = FALSE;
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        // Beyond the conditions of ApplySelParaFormat, single-line text is ruled out.
        enable = !pObj->IsSingleLineText() && (IsTextEditing() || pObj->HasText());
    }
    pCmdUI->Enable(enable);
}

// The result is 1 on every path, so it does not tell the sender whether the style was applied.
// lParam must point to a ParagraphStyle that stays valid during the call.
LRESULT CTelvaView::OnApplyParaStyle(WPARAM wParam, LPARAM lParam)
{
    if (m_selection.IsEmpty() || wParam != 1 || lParam == 0)
        return 1;
    // The object gets a pointer it may write through, so it is given a copy and the sender's style
    // stays unchanged.
    ParagraphStyle style = *reinterpret_cast<const ParagraphStyle*>(lParam);
    if (CCommandSettings* pSettings = CCommandSettings::Find())
        pSettings->SetCurrentTextFormats(style.paragraph, style.character);
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return 1;
    const CUndoAction* pNewestBefore = pDoc->GetUndoStack().GetNextUndo();
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        pObj->ApplyParagraphStyle(this, &style);
        pDoc->UpdateAllViews(this, ViewUpdateHint::kObject, pObj);
    } else {
        ApplyParaStyleToSelection(style);
    }
    // The document counts as modified only if a new undo record appeared, in either branch.
    if (pDoc->GetUndoStack().GetNextUndo() != pNewestBefore)
        pDoc->SetModifiedFlag(TRUE);
    return 1;
}

// Text blocks are replaced by restyled clones, while stories are restyled in place. One record
// covers both, so a single undo takes back the whole command.
void CTelvaView::ApplyParaStyleToSelection(const ParagraphStyle& style)
{
    CTelvaDoc* pDoc = GetDocument();
    CUndoApplyTextFormats* pRecord = MakeUndoRecord<CUndoApplyTextFormats>(*pDoc, GetCurrentTool(), &m_selection);
    CObList newSelection;
    for (POSITION pos = m_selection.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetNext(pos));
        // The original is never restyled, so undo can put it back as it was. Objects that are not
        // text blocks, or that give no clone, stay selected.
        CTelvaObj* pCopy = pObj->IsTextBlock() ? pObj->Clone() : nullptr;
        if (!pCopy) {
            pRecord->m_kept.AddTail(pObj);
            continue;
        }
        ParagraphStyle applied = style;
        pCopy->ApplyParagraphStyleToAll(this, &applied);
        pRecord->m_objectsIn.AddTail(pObj);
        pRecord->m_held.AddTail(pObj);
        pRecord->m_objectsOut.AddTail(pCopy);
        newSelection.AddTail(pCopy);
    }
    CPtrArray stories;
    CollectSelectedStories(*pDoc, m_selection, stories);
    for (INT_PTR i = 0; i < stories.GetSize(); ++i) {
        CStory* pStory = static_cast<CStory*>(stories[i]);
        StoryFormatRecord* pSaved = new StoryFormatRecord;
        pSaved->storyId = pStory->storyId;
        // Stories are not cloned, so their formats have to be saved before ApplyStyle changes
        // them.
        pStory->SaveFormats(*pSaved);
        pRecord->AddStoryFormats(pSaved);
        pStory->ApplyStyle(this, &style);
        pStory->MergeParagraphRecords(this);
        pStory->MergeRuns(this);
        pStory->ReflowAllFrames(this);
    }
    // With no clone and no story there is nothing to undo. Dropping the record leaves the stack as
    // it was, so OnApplyParaStyle does not mark the document modified.
    if (pRecord->m_objectsOut.IsEmpty() && pRecord->m_storyFormats.GetSize() == 0) {
        delete pRecord;
        return;
    }
    pDoc->RemoveList(&pRecord->m_objectsIn);
    pDoc->AddList(&pRecord->m_objectsOut);
    // Kept objects follow the clones: a selection of block A, frame B and block C becomes A's
    // clone, C's clone, then B.
    newSelection.AddTail(&pRecord->m_kept);
    SetSelectionList(newSelection);
    pDoc->GetUndoStack().Push(pRecord);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
}

// Returns 1 whether or not it answers, so the sender has to look at the answered field, which is
// set only once the selection has qualified.
LRESULT CTelvaView::OnQueryParaStyle(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 1 || lParam == 0 || m_selection.GetCount() != 1)
        return 1;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    if (!pObj->UsesTextRuler() || pObj->IsArtisticText())
        return 1;
    ParaStyleQuery& query = *reinterpret_cast<ParaStyleQuery*>(lParam);
    query.answered = 1;
    BOOL sameStyle = FALSE;
    int modified = 0;
    pObj->GetParaStyle(&query.style, &sameStyle, &modified, 0);
    query.sameStyle = sameStyle ? 1 : 0;
    query.overridden = modified;
    CTelvaDoc* pDoc = GetDocument();
    // For one shared, named style the document's definition replaces what the object reported. If
    // the document has no style of that name, the object's answer stands.
    if (query.sameStyle && query.style.name[0] != '\0' && pDoc) {
        if (const ParagraphStyle* pStyle = pDoc->FindParagraphStyle(query.style.name))
            query.style = *pStyle;
    }
    return 1;
}

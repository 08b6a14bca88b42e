// The view's handling of the colour messages: the current fill and outline change, and the
// selection with them, one undo record per change.
#include "commands/TelvaView.h"

#include "commands/CommandSettings.h"
#include "commands/GradientPanelUpdates.h"
#include "app/res/resource.h"
#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "dialogs/ColorMessages.h"
#include "model/DrawingDefaults.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoFill.h"
#include "undo/UndoPenColor.h"
#include "undo/UndoPenFormat.h"

namespace {

constexpr int kColourAttribute = 1;
constexpr int kStyleAttribute = 3;
constexpr DWORD kSolidOutline = OutlineRecord::kGeometric;
constexpr DWORD kNoOutline = OutlineRecord::kGeometric | OutlineRecord::kDashNone;

// The colour a colour message carries; FALSE when it names none.
BOOL ReadMessageColour(WPARAM wParam, LPARAM lParam, COLORREF* pColour)
{
    if (wParam & ColorMessages::kByValue) {
        *pColour = static_cast<COLORREF>(lParam);
        return TRUE;
    }
    if (lParam == 0)
        return FALSE;
    *pColour = *reinterpret_cast<const COLORREF*>(lParam);
    return TRUE;
}

// The object whose fill and outline stand for a blend's; null for any other object.
CTelvaObj* OwnerOf(CTelvaObj* pLeaf)
{
    return pLeaf->IsBlend() ? pLeaf->GetActiveObject() : nullptr;
}

// The colour every object of the list answers alike; FALSE for an empty list, an object without
// one, or two that differ.
BOOL SharedColour(const CObList& objects, BOOL (CTelvaObj::*colourOf)(COLORREF*), COLORREF* pColour)
{
    BOOL bFound = FALSE;
    COLORREF shared = 0;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        COLORREF colour = 0;
        if (!(static_cast<CTelvaObj*>(objects.GetNext(pos))->*colourOf)(&colour))
            return FALSE;
        if (bFound && colour != shared)
            return FALSE;
        shared = colour;
        bFound = TRUE;
    }
    if (bFound)
        *pColour = shared;
    return bFound;
}

// Every leaf of the record's objects gets its entry; those that take a fill are changed.
template <class Record, class Change>
void ChangeFillingLeaves(CTelvaView& view, Record* pRecord, Change change)
{
    CPtrList leaves;
    pRecord->GetLeaves(leaves);
    for (POSITION pos = leaves.GetHeadPosition(); pos;) {
        auto* pLeaf = static_cast<CTelvaObj*>(leaves.GetNext(pos));
        const BOOL bFills = pLeaf->CanFill();
        pRecord->AddEntry(pLeaf, bFills ? 1 : 0, bFills ? OwnerOf(pLeaf) : nullptr);
        if (bFills)
            change(pLeaf);
        view.InvalidateObject(pLeaf);
    }
}

// The views show the changed selection and the record goes on the undo list.
void FinishChange(CTelvaDoc* pDoc, CObList& selection, CUndoAction* pRecord)
{
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &selection);
    pDoc->SetModifiedFlag(TRUE);
    pDoc->GetUndoStack().Push(pRecord);
}

}  // namespace

LRESULT CTelvaView::OnPaletteColor(WPARAM wParam, LPARAM lParam)
{
    const WPARAM kind = wParam & ~ColorMessages::kByValue;
    COLORREF colour = 0;
    if ((kind == ColorMessages::kFillColor || kind == ColorMessages::kOutlineColor) &&
        !ReadMessageColour(wParam, lParam, &colour))
        return 1;
    // A stop selected in the Multicolor Gradient window takes the colour instead of the selection.
    if (GradientPanelUpdates::OfferPickedColor(kind, colour))
        return 1;
    FillRecord& fill = DrawingDefaults::CurrentFill();
    OutlineRecord& outline = DrawingDefaults::CurrentOutline();
    switch (kind) {
    case ColorMessages::kFillColor:
    case ColorMessages::kNoFill:
        // Only a fill pick replaces the gradient: an outline pick keeps the fill whole.
        if (fill.IsMultiColorGradient())
            fill.FreeStopBlock();
        fill.kind = kind == ColorMessages::kFillColor ? FillRecord::kSolid : FillRecord::kNone;
        if (kind == ColorMessages::kFillColor)
            fill.colour = colour;
        ApplyFillToSelection(fill);
        break;
    case ColorMessages::kOutlineColor:
        if (outline.GetDashKind() == OutlineRecord::kDashNone)
            outline.style = kSolidOutline;
        outline.colour = colour;
        ModifyPenOfSelection(kColourAttribute, outline);
        break;
    case ColorMessages::kNoOutline:
        outline.style = kNoOutline;
        ModifyPenOfSelection(kStyleAttribute, outline);
        break;
    default:
        break;
    }
    return 1;
}

LRESULT CTelvaView::OnFillMessage(WPARAM wParam, LPARAM lParam)
{
    if (wParam == ColorMessages::kApplyFill && lParam != 0)
        ApplyFillToSelection(*reinterpret_cast<const FillRecord*>(lParam));
    else if (wParam == ColorMessages::kOpenFillEffects && !m_selection.IsEmpty())
        SendMessage(WM_COMMAND, ID_FILL_EFFECTS, 0);
    return 0;
}

LRESULT CTelvaView::OnOutlineMessage(WPARAM wParam, LPARAM /*lParam*/)
{
    if (wParam == ColorMessages::kOpenOutline)
        SendMessage(WM_COMMAND, ID_OBJECT_CHANGE_OUTLINE, 0);
    // The outline popup's grids change the selection themselves before they tell the view.
    GetDocument()->SetModifiedFlag();
    GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
    return 0;
}

void CTelvaView::ApplyFillToSelection(const FillRecord& fill)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.IsEmpty())
        return;
    FillRecord& current = DrawingDefaults::CurrentFill();
    if (&fill != &current)
        CDrawUtils::CopyFill(current, fill);
    int nPage = 0;
    int bMaster = 0;
    GetRecordPlace(nPage, bMaster);
    auto* pRecord = new CUndoFill(nPage, bMaster, GetCurrentTool(), &m_selection);
    ChangeFillingLeaves(*this, pRecord, [&current](CTelvaObj* pLeaf) {
        FillRecord copy;
        CDrawUtils::CopyFill(copy, current);
        pLeaf->SetFill(&copy);
        copy.FreeStopBlock();
    });
    if (current.stopBlock == nullptr)
        UpdateTransformPages();
    FinishChange(pDoc, m_selection, pRecord);
}

void CTelvaView::ApplyPenToSelection(const OutlineRecord& outline)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.IsEmpty())
        return;
    InvalidateTrackerRect(m_rcSelection);
    int nPage = 0;
    int bMaster = 0;
    GetRecordPlace(nPage, bMaster);
    auto* pRecord = new CUndoPenFormat(nPage, bMaster, GetCurrentTool(), &m_selection);
    CCommandSettings* pSettings = CCommandSettings::Find();
    ChangeFillingLeaves(*this, pRecord, [&outline, pSettings](CTelvaObj* pLeaf) {
        pLeaf->SetPen(outline);
        if (pSettings)
            pLeaf->SetArrows(pSettings->GetBeginArrow(), pSettings->GetEndArrow());
    });
    m_rcSelection = GetSelectionRect();
    FinishChange(pDoc, m_selection, pRecord);
}

void CTelvaView::ModifyPenOfSelection(int nAttribute, const OutlineRecord& outline)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.IsEmpty())
        return;
    InvalidateTrackerRect(m_rcSelection);
    int nPage = 0;
    int bMaster = 0;
    GetRecordPlace(nPage, bMaster);
    auto* pRecord = new CUndoPenColor(nPage, bMaster, GetCurrentTool(), &m_selection, nAttribute);
    ChangeFillingLeaves(*this, pRecord, [this, nAttribute, &outline](CTelvaObj* pLeaf) {
        pLeaf->ModifyPen(nAttribute, outline.style, outline.width, outline.colour, outline.dashPattern,
                         outline.miterLimit);
        m_rcSelection = pLeaf->m_rcBounds;
    });
    m_rcSelection = GetSelectionRect();
    FinishChange(pDoc, m_selection, pRecord);
}

BOOL CTelvaView::GetSelectionFillColor(COLORREF* pColour)
{
    return SharedColour(m_selection, &CTelvaObj::GetFillColor, pColour);
}

BOOL CTelvaView::GetSelectionLineColor(COLORREF* pColour)
{
    return SharedColour(m_selection, &CTelvaObj::GetOutlineColor, pColour);
}

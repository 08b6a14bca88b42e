// Arrange > Effects > Blend... and the requests of the Blend roll-up: a blend made from two
// selected objects, or the request passed to the one selected blend.
#include <utility>
#include <vector>

#include "commands/BlendTransformRecord.h"
#include "commands/EffectRollups.h"
#include "commands/ObjectListWalk.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "curves/DrawBezier.h"
#include "dialogs/BlendDlg.h"
#include "dialogs/EffectMessages.h"
#include "effects/BlendTwoObjects.h"
#include "model/GroupObj.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "undo/UndoBlendEffect.h"
#include "undo/UndoBlendTransform.h"
#include "undo/UndoTransformWithBlends.h"

namespace {

constexpr int kRollupGap = 100;

// The actions of the view's transforms that turn back by an inverse: handle drags (2), rotate
// (3), shear (4), mirror (5), rotate left or right (6), size (57), size to a rectangle (58),
// skew (59) and the size handles (127).
BOOL IsInverseTransform(WORD nAction)
{
    switch (nAction) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 57:
    case 58:
    case 59:
    case 127:
        return TRUE;
    default:
        return FALSE;
    }
}

CTelvaObj* First(const CObList& list) { return static_cast<CTelvaObj*>(list.GetHead()); }
CTelvaObj* Last(const CObList& list) { return static_cast<CTelvaObj*>(list.GetTail()); }

}  // namespace

BOOL CTelvaView::CanBlendPair(CTelvaObj* pFirst, CTelvaObj* pSecond)
{
    return CBlendTwoObjects::CanBlendPair(pFirst, pSecond);
}

void CTelvaView::OnEffectsBlend()
{
    CEffectRollups& rollups = CEffectRollups::Get();
    CBlendDlg* pDlg = rollups.OpenBlendDlg(AfxGetMainWnd());
    if (pDlg == nullptr)
        return;
    CRect near = m_rcSelection;
    if (CTelvaObj* pObj = GetSingleSelected())
        near = pObj->m_rcBounds;
    near.NormalizeRect();
    ShowPopupNearRect(pDlg, near.left, near.top, near.right, near.bottom, TRUE, kRollupGap);
    pDlg->ShowWindow(SW_SHOW);
    if (CTelvaObj* pObj = GetSingleSelected())
        pObj->UpdateEffectPanels(this);
}

void CTelvaView::OnUpdateEffectsBlend(CCmdUI* pCmdUI)
{
    if (m_selection.GetCount() == 2)
        pCmdUI->Enable(CanBlendPair(First(m_selection), Last(m_selection)));
    else if (CTelvaObj* pObj = GetSingleSelected())
        pObj->OnUpdateEffects(CBlendTwoObjects::kBlendKind, pCmdUI, 0);
    else
        pCmdUI->Enable(FALSE);
}

LRESULT CTelvaView::OnBlendMessage(WPARAM wParam, LPARAM lParam)
{
    const int nCode = static_cast<int>(wParam);
    if (m_selection.GetCount() == 1) {
        if (GetCurrentTool() != kSelectTool)
            ChangeTool(GetCurrentTool(), kSelectTool);
        CTelvaObj* pObj = First(m_selection);
        if (nCode == CBlendTwoObjects::kCodeNewPath) {
            // Only a blend takes a path: the pick would otherwise wait for nothing.
            if (lParam == 0 || !pObj->IsBlendObject())
                return 0;
            const LONG* pRequest = reinterpret_cast<const LONG*>(lParam);
            ChangeTool(GetCurrentTool(), kLinkTool);
            SetLinkRequest(pRequest);
            ::SetCursor(LoadProgramCursor(IDC_PICK));
            return 0;
        }
        if (nCode != CBlendTwoObjects::kCodeApply && nCode != CBlendTwoObjects::kCodeReverse &&
            nCode != CBlendTwoObjects::kCodeDetach)
            return 0;
        pObj->ApplyBlend(this, nCode, lParam);
        CTelvaDoc* pDoc = GetDocument();
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pObj);
        pDoc->SetModifiedFlag();
        UpdateStatusPane(3);
        return 0;
    }
    // A new blend takes its parameters from a whole block: New Path sends only a pick request.
    if (m_selection.GetCount() == 2 && lParam != 0 && nCode != CBlendTwoObjects::kCodeNewPath &&
        CanBlendPair(First(m_selection), Last(m_selection)))
        MakeBlendFromSelection(*reinterpret_cast<const BlendParams*>(lParam));
    return 0;
}

void CTelvaView::MakeBlendFromSelection(const BlendParams& params)
{
    if (!First(m_selection)->IsCurve() || !Last(m_selection)->IsCurve())
        OnConvertToCurve();
    if (m_selection.GetCount() != 2)
        return;
    CTelvaDoc* pDoc = GetDocument();
    auto* pRecord = MakeUndoRecord<CUndoBlendEffect>(*pDoc, GetCurrentTool(), &m_selection);
    pDoc->GetInDrawingOrder(pRecord->m_ends, m_selection);
    pRecord->m_held.AddTail(&pRecord->m_ends);
    // The ends are clones of the document's curve class, so that the blend's record reads back.
    CObList clones;
    for (POSITION pos = m_selection.GetHeadPosition(); pos;) {
        CTelvaObj* pClone = static_cast<CTelvaObj*>(m_selection.GetNext(pos))->Clone();
        CDrawBezier* pCurve = CBlendTwoObjects::MakeBezierFrom(pClone);
        if (pCurve != pClone)
            delete pClone;
        if (pCurve)
            clones.AddTail(pCurve);
    }
    if (clones.GetCount() != 2) {
        for (POSITION pos = clones.GetHeadPosition(); pos;)
            delete clones.GetNext(pos);
        pRecord->m_held.RemoveAll();
        delete pRecord;
        return;
    }
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        pDoc->Remove(static_cast<CTelvaObj*>(m_selection.GetNext(pos)));
    const CRect united = UnionListRect(clones);
    InvalidateDocRect(united.left, united.top, united.right, united.bottom);
    auto* pBlend = new CBlendTwoObjects(united, params.steps, params.rotation, params.fullTurn, params.stacking,
                                        params.showPath, First(clones), Last(clones), nullptr);
    pDoc->Add(pBlend);
    pBlend->RecalcBlend();
    // Through Select, as the other commands that replace their selection do, so the selection kind and rectangle follow.
    Select(pBlend, FALSE);
    InvalidateObject(pBlend);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pBlend);
    pDoc->SetModifiedFlag();
    pRecord->m_pBlend = pBlend;
    pDoc->GetUndoStack().Push(pRecord);
    UpdateStatusPane(3);
}

namespace {

// The blends of a selected object: itself, or those a group holds at any depth.
void CollectBlends(CTelvaObj* pObj, std::vector<CBlendTwoObjects*>& blends)
{
    if (auto* pBlend = dynamic_cast<CBlendTwoObjects*>(pObj)) {
        blends.push_back(pBlend);
        return;
    }
    if (auto* pGroup = pObj->IsGroup() ? dynamic_cast<CGroupObj*>(pObj) : nullptr)
        for (POSITION pos = pGroup->m_members.GetHeadPosition(); pos;)
            CollectBlends(static_cast<CTelvaObj*>(pGroup->m_members.GetNext(pos)), blends);
}

// The one selected blend's states before and after stand for the whole record.
CUndoAction* RecordOneBlend(CTelvaView* pView, CBlendTwoObjects* pBlend, CUndoAction* pRecord)
{
    std::vector<BYTE> before;
    if (!pBlend->TakeTransformRun(before))
        return pRecord;
    // The record keeps its own copy of the list it is given.
    CObList selection;
    ObjectListWalk::ForEach(pView->GetSelection(), [&selection](CTelvaObj* pObj) { selection.AddTail(pObj); });
    auto* pState = new CUndoBlendTransform(pRecord->m_nAction, pRecord->m_nPage, pRecord->m_bMaster,
                                           pRecord->m_nTool, &selection);
    pState->m_nActivePart = pBlend->GetActivePart();
    pState->m_before = std::move(before);
    pBlend->RecalcBlend();
    pBlend->SaveState(pState->m_after);
    delete pRecord;
    return pState;
}

// The view's record turns the other objects back; the blends the change turned get their states.
CUndoAction* RecordWithBlends(CTelvaView* pView, CUndoAction* pRecord)
{
    CUndoTransformWithBlends* pWrapper = nullptr;
    const CObList& selection = pView->GetSelection();
    for (POSITION pos = selection.GetHeadPosition(); pos;) {
        auto* pSelected = static_cast<CTelvaObj*>(selection.GetNext(pos));
        std::vector<CBlendTwoObjects*> blends;
        CollectBlends(pSelected, blends);
        for (CBlendTwoObjects* pBlend : blends) {
            CUndoTransformWithBlends::BlendStates states;
            if (!pBlend->TakeTransformRun(states.before))
                continue;
            states.pBlend = pBlend;
            states.pHolder = pSelected;
            states.nActivePart = pBlend->GetActivePart();
            pBlend->RecalcBlend();
            pBlend->SaveState(states.after);
            if (pWrapper == nullptr)
                pWrapper = new CUndoTransformWithBlends(pRecord);
            pWrapper->AddBlend(std::move(states));
        }
    }
    return pWrapper ? pWrapper : pRecord;
}

}  // namespace

// A turn, size, skew or mirror by the view's own tools and pages of a selection with blends is
// recorded with the blends' states before and after, their steps rebuilt.
CUndoAction* RecordAsBlendTransform(CTelvaView* pView, CUndoAction* pRecord)
{
    if (pRecord == nullptr || !IsInverseTransform(pRecord->m_nAction))
        return pRecord;
    const CObList& selection = pView->GetSelection();
    if (selection.GetCount() == 1)
        if (auto* pBlend = dynamic_cast<CBlendTwoObjects*>(static_cast<CObject*>(selection.GetHead())))
            return RecordOneBlend(pView, pBlend, pRecord);
    return RecordWithBlends(pView, pRecord);
}

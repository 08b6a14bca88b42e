// Arrange > Effects > Clips: clones of the selected objects go inside the outline of one of them,
// the container, which becomes (or stays) a curve. The objects themselves leave the page and stay
// untouched in the undo record.
#include "commands/TelvaView.h"

#include "curves/DrawBezier.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoClipEffect.h"

namespace {

constexpr int kClipsKind = 7;

// Takes the answer of an object's effect update without showing it anywhere.
class CClipsQuery : public CCmdUI {
public:
    BOOL m_bEnabled = FALSE;
    void Enable(BOOL bOn) override { m_bEnabled = bOn; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
};

BOOL ContainerTakesClips(CTelvaObj* pContainer)
{
    CClipsQuery query;
    pContainer->OnUpdateEffects(kClipsKind, &query, 0);
    return query.m_bEnabled;
}

}  // namespace

CTelvaObj* CTelvaView::GetClipContainer() const
{
    if (m_selection.GetCount() < 2)
        return nullptr;
    return static_cast<CTelvaObj*>(m_bMarqueeSelection ? m_selection.GetTail() : m_selection.GetHead());
}

void CTelvaView::OnUpdateEffectsClips(CCmdUI* pCmdUI)
{
    CTelvaObj* pContainer = GetClipContainer();
    if (pContainer == nullptr)
        pCmdUI->Enable(FALSE);
    else
        pContainer->OnUpdateEffects(kClipsKind, pCmdUI, 0);
}

void CTelvaView::OnEffectsClips()
{
    CTelvaDoc* pDoc = GetDocument();
    CTelvaObj* pContainer = GetClipContainer();
    // A container that refuses clips (an open curve, an arc, one that has effects) would lose
    // the objects it was given to no visible end.
    if (pDoc == nullptr || pContainer == nullptr || !ContainerTakesClips(pContainer))
        return;

    // The clipping curve first: when the container gives no curve, nothing has changed yet.
    CTelvaObj* pClip = nullptr;
    if (pContainer->IsCurve()) {
        pClip = pContainer->Clone();
    } else if (CDrawBezier* pCurve = ConvertForCommand(pContainer)) {
        pCurve->currentSubpath = 0;
        pCurve->currentNode = 0;
        pClip = pCurve;
    }
    if (pClip == nullptr)
        return;
    pClip->m_pDocument = pDoc;

    InvalidateSelection();
    CObList stacked;
    GetSelectionInStackingOrder(stacked);
    CObList sources;
    CObList clones;
    for (POSITION pos = stacked.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(stacked.GetNext(pos));
        if (pObj == pContainer)
            continue;
        CTelvaObj* pClone = pObj->Clone();
        if (pClone == nullptr)
            continue;
        pClone->m_pDocument = pDoc;
        sources.AddTail(pObj);
        clones.AddTail(pClone);
    }
    sources.AddTail(pContainer);
    ForgetRegroupMembers(sources);

    auto* pRecord = MakeUndoRecord<CUndoClipEffect>(*pDoc, GetCurrentTool(), &sources);
    pDoc->GetObjectPlaces(sources, pRecord->m_places);
    pDoc->RemoveList(&sources);
    m_selection.RemoveAll();
    m_selection.AddTail(&clones);
    pDoc->Add(pClip);
    pRecord->SetClip(pClip);
    pRecord->m_replaced.AddTail(&sources);
    pRecord->m_held.AddTail(&sources);
    pDoc->GetUndoStack().Push(pRecord);

    pClip->ApplyClips(this, &m_selection);

    m_selection.RemoveAll();
    AppendToSelection(pClip);
    pClip->RecalcBounds();
    m_rcSelection = pClip->m_rcBounds;
    m_nSelectionKind = GetSelectionKind();
    InvalidateDocRect(m_rcSelection.left, m_rcSelection.top, m_rcSelection.right, m_rcSelection.bottom);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, nullptr);
    pDoc->SetModifiedFlag(TRUE);
    UpdateStatusPane(3);
}

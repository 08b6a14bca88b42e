// The blend drawn and exported: the ends and the steps in the stacking order, the path on top
// when it is shown.
#include "effects/BlendTwoObjects.h"
#include "export/ExportContext.h"
#include "model/GroupObj.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"

namespace {

constexpr int kWireframeMode = 1;

// The drawing order: the bottom end, the steps from the bottom end's side, the top end.
template <typename Action>
void InStackingOrder(CBlendTwoObjects& blend, Action action)
{
    const bool bStartBelow = blend.m_params.stacking != 0;
    CTelvaObj* pBottom = bStartBelow ? blend.m_pStart : blend.m_pEnd;
    CTelvaObj* pTop = bStartBelow ? blend.m_pEnd : blend.m_pStart;
    if (pBottom)
        action(pBottom);
    if (blend.m_pSteps) {
        CObList& members = blend.m_pSteps->m_members;
        if (bStartBelow) {
            for (POSITION pos = members.GetHeadPosition(); pos;)
                action(static_cast<CTelvaObj*>(members.GetNext(pos)));
        } else {
            for (POSITION pos = members.GetTailPosition(); pos;)
                action(static_cast<CTelvaObj*>(members.GetPrev(pos)));
        }
    }
    if (pTop)
        action(pTop);
}

}  // namespace

void CBlendTwoObjects::Draw(CDC* pDC, CObjectView* pView)
{
    if (pView && pView->GetViewMode() == kWireframeMode) {
        // The parts' wireframes take the caller's pen: the view's is black and hollow, as curves
        // draw themselves in this mode.
        const int nSaved = pDC->SaveDC();
        pDC->SelectStockObject(BLACK_PEN);
        pDC->SelectStockObject(HOLLOW_BRUSH);
        DrawWireframe(pDC, pView);
        pDC->RestoreDC(nSaved);
        return;
    }
    // A part measured in a view may move (a curve keeps itself on the pasteboard) or measure
    // otherwise than the file said: the steps and the bounds follow it before anything is
    // drawn, or the blend would be saved with steps that its ends no longer make.
    if (RemeasureParts())
        RecalcBlend();
    InStackingOrder(*this, [&](CTelvaObj* pObj) {
        pObj->RecalcBounds();
        pObj->Draw(pDC, pView);
    });
    if (m_pPath && m_params.showPath)
        m_pPath->Draw(pDC, pView);
}

BOOL CBlendTwoObjects::RemeasureParts()
{
    BOOL bChanged = FALSE;
    for (CTelvaObj* pPart : {m_pStart, m_pEnd, m_pPath}) {
        if (pPart == nullptr)
            continue;
        const CRect before = pPart->m_rcBounds;
        pPart->RecalcBounds();
        bChanged = bChanged || pPart->m_rcBounds != before;
    }
    return bChanged;
}

// After a tool change no part is active: the blend still shows its ends and path, as when the
// whole blend is.
void CBlendTwoObjects::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    switch (m_nActivePart) {
    case kPartStart:
        if (m_pStart)
            m_pStart->DrawWireframe(pDC, pView);
        return;
    case kPartEnd:
        if (m_pEnd)
            m_pEnd->DrawWireframe(pDC, pView);
        return;
    case kPartPath:
        if (m_pPath)
            m_pPath->DrawWireframe(pDC, pView);
        return;
    default:
        for (CTelvaObj* pPart : {m_pStart, m_pEnd, m_pPath})
            if (pPart)
                pPart->DrawWireframe(pDC, pView);
        return;
    }
}

void CBlendTwoObjects::WriteAI(CObjectView* pView, CDC* pDC)
{
    CExportContext* context = CExportContext::Find(pView);
    if (context)
        context->Printf("u\n");
    InStackingOrder(*this, [&](CTelvaObj* pObj) { pObj->WriteAI(pView, pDC); });
    if (context)
        context->Printf("U\n");
}

void CBlendTwoObjects::WritePDF(CObjectView* pView, CDC* pDC)
{
    InStackingOrder(*this, [&](CTelvaObj* pObj) { pObj->WritePDF(pView, pDC); });
}

void CBlendTwoObjects::CollectPDFResources(CObjectView* pView)
{
    for (CTelvaObj* pPart : {m_pStart, m_pEnd, static_cast<CTelvaObj*>(m_pSteps)})
        if (pPart)
            pPart->CollectPDFResources(pView);
}

void CBlendTwoObjects::LoadFillPictures(CTelvaDoc* pDoc)
{
    for (CTelvaObj* pPart : {m_pStart, m_pEnd, m_pPath, static_cast<CTelvaObj*>(m_pSteps)})
        if (pPart)
            pPart->LoadFillPictures(pDoc);
}

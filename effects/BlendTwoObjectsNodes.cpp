// The node editing of a blend's parts that comes back through the blend: node bands, the node
// marks and selections the undo records restore, the undo of node commands and nudges, the
// handle cursor, the colours the parts add to the document and the replay of a part's handle
// drag. Each goes to the part it concerns and the steps are rebuilt after any change.
#include "curves/CurveCore.h"
#include "curves/CurveViewState.h"
#include "effects/BlendTwoObjects.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/ui/UiTypes.h"
#include "undo/UndoEditNodes.h"
#include "undo/UndoNudgeNodes.h"

namespace {

BOOL IsPartNumber(int nPart)
{
    return nPart == CBlendTwoObjects::kPartStart || nPart == CBlendTwoObjects::kPartEnd ||
           nPart == CBlendTwoObjects::kPartPath;
}

}  // namespace

CTelvaObj* CBlendTwoObjects::GetPartObject(int nPart) const
{
    switch (nPart) {
    case kPartStart:
        return m_pStart;
    case kPartEnd:
        return m_pEnd;
    case kPartPath:
        return m_pPath;
    default:
        return nullptr;
    }
}

// The part a node record names; a record that names none goes to the active part.
int CBlendTwoObjects::RecordedPart(int nRecorded) const
{
    return IsPartNumber(nRecorded) ? nRecorded : m_nActivePart;
}

void CBlendTwoObjects::NamePartInNewRecord(CObject* pTopBefore)
{
    CObject* pTop = UndoTop();
    if (pTop == nullptr || pTop == pTopBefore)
        return;
    if (auto* pEdit = dynamic_cast<CUndoEditNodes*>(pTop))
        pEdit->m_nWord = m_nActivePart;
    else if (auto* pNudge = dynamic_cast<CUndoNudgeNodes*>(pTop))
        pNudge->m_nPart = m_nActivePart;
}

void CBlendTwoObjects::SelectNodesInRect(int left, int top, int right, int bottom, CObjectView* pView)
{
    if (CCurrentTool::Get() == CCurrentTool::kShapeTool) {
        if (CTelvaObj* pPart = GetActiveObject())
            pPart->SelectNodesInRect(left, top, right, bottom, pView);
        return;
    }
    const CRect band(left, top, right, bottom);
    if (IsInside(band)) {
        m_nActivePart = kPartWhole;
        return;
    }
    // The smaller end first when it is both narrower and lower; the path last.
    const BOOL bEndFirst = IsEndTestedFirst(FALSE);
    for (CTelvaObj* pEnd : {bEndFirst ? m_pEnd : m_pStart, bEndFirst ? m_pStart : m_pEnd}) {
        if (pEnd && pEnd->IsInside(band)) {
            m_nActivePart = pEnd == m_pStart ? kPartStart : kPartEnd;
            return;
        }
    }
    if (m_pPath && m_pPath->IsInside(band))
        m_nActivePart = kPartPath;
}

void CBlendTwoObjects::DrawNodeMarks(CObjectView* pView)
{
    // While a segment point is picked the part's marks are its own business.
    if (CCurveViewState::GetNodeEditMode(pView) == CCurveViewState::kNodeModeSegmentPoint)
        return;
    if (CTelvaObj* pPart = GetActiveObject())
        pPart->DrawNodeMarks(pView);
}

void CBlendTwoObjects::RestoreSelectedNodes(int nSubpath, int nNode, CUIntArray* pNodeFlags)
{
    if (CTelvaObj* pPart = GetActiveObject())
        pPart->RestoreSelectedNodes(nSubpath, nNode, pNodeFlags);
}

void CBlendTwoObjects::ReplayPartNodeRecord(CObjectView* pView, int nPart, PartReplay replay, CUndoAction* pRecord,
                                            BOOL bNodeCountChanges)
{
    CTelvaObj* pPart = GetPartObject(nPart);
    if (pPart == nullptr)
        return;
    // The part edited is the one the user works on again.
    m_nActivePart = nPart;
    Invalidate();
    replay(pPart, pView, pRecord);
    // Positions on a path whose segments came or went are measured afresh, as the command did.
    if (pPart == m_pPath && bNodeCountChanges)
        InitPathPositions();
    FinishPartChange(pView);
}

BOOL CBlendTwoObjects::ChangesNodeCount(const CUndoEditNodes& record)
{
    return record.m_nOperation == CCurveCore::kOpInsert || record.m_nOperation == CCurveCore::kOpDelete;
}

void CBlendTwoObjects::ReplayEditRecord(CObjectView* pView, CUndoAction* pRecord, PartReplay replay)
{
    if (auto* pEdit = dynamic_cast<CUndoEditNodes*>(pRecord))
        ReplayPartNodeRecord(pView, RecordedPart(pEdit->m_nWord), replay, pRecord, ChangesNodeCount(*pEdit));
}

void CBlendTwoObjects::UndoNodeOperation(CObjectView* pView, CUndoAction* pRecord)
{
    ReplayEditRecord(pView, pRecord,
                     [](CTelvaObj* pPart, CObjectView* pOn, CUndoAction* pDone) { pPart->UndoNodeOperation(pOn, pDone); });
}

void CBlendTwoObjects::RestoreNodes(CUndoAction* pRecord, CObjectView* pView)
{
    ReplayEditRecord(pView, pRecord,
                     [](CTelvaObj* pPart, CObjectView* pOn, CUndoAction* pDone) { pPart->RestoreNodes(pDone, pOn); });
}

void CBlendTwoObjects::UndoNodeMove(CObjectView* pView, CUndoAction* pRecord)
{
    auto* pNudge = dynamic_cast<CUndoNudgeNodes*>(pRecord);
    if (pNudge == nullptr)
        return;
    const int nPart = RecordedPart(pNudge->m_nPart);
    CTelvaObj* pPart = GetPartObject(nPart);
    if (pPart == nullptr)
        return;
    // The record put the node selection back through the blend before it named the part.
    const int nFirst = pNudge->m_selectedNodes.GetSize() > 0 ? static_cast<int>(pNudge->m_selectedNodes[0]) : 0;
    pPart->RestoreSelectedNodes(pNudge->m_nSubpath, nFirst, &pNudge->m_selectedNodes);
    ReplayPartNodeRecord(pView, nPart,
                         [](CTelvaObj* pMoved, CObjectView* pOn, CUndoAction* pDone) { pMoved->UndoNodeMove(pOn, pDone); },
                         pRecord, FALSE);
}

HCURSOR CBlendTwoObjects::GetHandleCursor(int nHandle, CObjectView* pView)
{
    const int nTool = CCurrentTool::Get();
    if (nTool == CCurrentTool::kShapeTool) {
        if (CTelvaObj* pPart = GetActiveObject())
            return pPart->GetHandleCursor(nHandle, pView);
    } else if (nTool == CCurrentTool::kSelectTool || nTool == CCurrentTool::kRotateTool) {
        return CTelvaObj::GetHandleCursor(nHandle, pView);
    }
    return pView ? pView->LoadStandardCursor(IDC_CROSS) : nullptr;
}

void CBlendTwoObjects::AddUserColors()
{
    for (CTelvaObj* pEnd : {m_pStart, m_pEnd})
        if (pEnd)
            pEnd->AddUserColors();
}

void CBlendTwoObjects::UndoSizeHandle(CObjectView* pView, int nHandle, int x, int y, int nTool, int nPart, int cx,
                                      int cy)
{
    auto* pCurve = dynamic_cast<CCurveCore*>(GetPartObject(nPart));
    if (pCurve == nullptr)
        return;
    if (nTool == CCurrentTool::kSelectTool) {
        // The part is scaled into the rectangle; the rectangle itself is not needed here.
        pCurve->CalcHandleDragRect(nHandle, x, y);
    } else if (nTool == CCurrentTool::kRotateTool) {
        // Turns and shears work from coordinates saved about the centre.
        pCurve->SaveCoords(cx, cy);
        pCurve->ApplyHandleDrag(pView, nHandle, x, y, cx, cy);
        pCurve->FreeSavedCoords(pView);
    }
    FinishPartChange(pView);
}

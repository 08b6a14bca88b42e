// The view's text frame commands: the chain commands on the single selected text frame, the
// conversions to a custom text frame and the text-wrap mode of the selected object.
#include "commands/TelvaView.h"

#include <memory>

#include "app/res/resource.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "dialogs/TextWrapDlg.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "text/compose/FrameCurve.h"
#include "text/frame/TextFrame.h"
#include "undo/UndoConvertCurveToCustomFrame.h"
#include "undo/UndoConvertToCustomFrame.h"
#include "undo/UndoHeldObjects.h"
#include "undo/UndoWrapText.h"

namespace {

// The link mode the frame-link pick runs in.
constexpr LONG kFrameLinkPickMode = 1;

CTextFrame* SelectedTextFrameOf(const CTelvaView& view)
{
    if (view.GetSelection().GetCount() != 1)
        return nullptr;
    CObject* pObj = view.GetSelection().GetHead();
    return pObj && pObj->IsKindOf(RUNTIME_CLASS(CTextFrame)) ? static_cast<CTextFrame*>(pObj) : nullptr;
}

// A copy of a curve that the command may cut down; null when the clone is no curve.
std::unique_ptr<CCurveCore> CloneAsCurve(CTelvaObj* pCurve)
{
    std::unique_ptr<CTelvaObj> pClone(pCurve->Clone());
    auto* pCopy = dynamic_cast<CCurveCore*>(pClone.get());
    if (pCopy)
        pClone.release();
    return std::unique_ptr<CCurveCore>(pCopy);
}

// A new text frame on the curve's bounds whose frame shape is the curve's first subpath, with
// the curve's fill, no outline, and the shape's wrap mode.
CTextFrame* MakeFrameOfOutline(const CCurveCore& curve, const CTelvaObj& shape, CTelvaDoc* pDoc)
{
    auto* pFrameShape = new CFrameCurve(curve.GetSubpath(0)->segments);
    auto* pFrame = new CTextFrame(curve.m_rcBounds);
    pFrame->SetFrameShape(pFrameShape);
    pFrame->m_outline = curve.m_outline;
    pFrame->m_outline.style = CTextFrame::kNoOutlineStyle;
    pFrame->SetFill(const_cast<FillRecord*>(&curve.m_fill));
    pFrame->m_nWrapMode = shape.m_nWrapMode;
    pFrame->m_pDocument = pDoc;
    pFrame->RecalcBounds();
    return pFrame;
}

// The tools a chain command works under: a link is made or broken only under the select tool,
// the steps along the chain work also while text is edited.
BOOL IsFrameLinkTool(UINT nKind, int nTool)
{
    if (nTool == CTelvaView::kSelectTool)
        return TRUE;
    return nTool == CTelvaView::kEditTextTool && (nKind == CTextFrame::kLinkPrevious || nKind == CTextFrame::kLinkNext);
}

CTextFrame* ChainCommandFrameOf(const CTelvaView& view, UINT nKind)
{
    CTextFrame* pFrame = SelectedTextFrameOf(view);
    if (pFrame == nullptr || !IsFrameLinkTool(nKind, CTelvaView::GetCurrentTool()))
        return nullptr;
    // Chains are made on the document's pages, never on master pages.
    if (nKind == CTextFrame::kLinkCreate && view.GetDocument() && view.GetDocument()->m_bMasterMode)
        return nullptr;
    return pFrame->CanLinkFrame(nKind) ? pFrame : nullptr;
}

void EnableFrameLinkCommand(const CTelvaView& view, CCmdUI* pCmdUI, UINT nKind)
{
    pCmdUI->Enable(ChainCommandFrameOf(view, nKind) != nullptr);
}

}  // namespace

void CTelvaView::OnBreakForwardLink()
{
    if (CTextFrame* pFrame = ChainCommandFrameOf(*this, CTextFrame::kLinkBreakForward)) {
        pFrame->OnBreakForwardLink(this);
        if (CTelvaDoc* pDoc = GetDocument())
            pDoc->SetModifiedFlag(TRUE);
    }
}

void CTelvaView::OnPreviousTextFrame()
{
    if (CTextFrame* pFrame = ChainCommandFrameOf(*this, CTextFrame::kLinkPrevious)) {
        pFrame->OnPreviousTextFrame(this);
        UpdateStatusPane(1);
        UpdateStatusPane(3);
    }
}

void CTelvaView::OnNextTextFrame()
{
    if (CTextFrame* pFrame = ChainCommandFrameOf(*this, CTextFrame::kLinkNext)) {
        pFrame->OnNextTextFrame(this);
        UpdateStatusPane(1);
        UpdateStatusPane(3);
    }
}

void CTelvaView::OnToolTextFrameLink()
{
    CTextFrame* pFrame = ChainCommandFrameOf(*this, CTextFrame::kLinkCreate);
    if (pFrame == nullptr)
        return;
    // The chain starts here: a frame without text gets its story first.
    if (pFrame->storyId == 0 && !pFrame->CreateStory(this))
        return;
    EnterLinkTool();
    const LONG request[3] = {kFrameLinkPickMode, 0, 0};
    SetLinkRequest(request);
}

void CTelvaView::OnUpdateBreakForwardLink(CCmdUI* pCmdUI)
{
    EnableFrameLinkCommand(*this, pCmdUI, CTextFrame::kLinkBreakForward);
}

void CTelvaView::OnUpdatePreviousTextFrame(CCmdUI* pCmdUI)
{
    EnableFrameLinkCommand(*this, pCmdUI, CTextFrame::kLinkPrevious);
}

void CTelvaView::OnUpdateNextTextFrame(CCmdUI* pCmdUI)
{
    EnableFrameLinkCommand(*this, pCmdUI, CTextFrame::kLinkNext);
}

void CTelvaView::OnUpdateToolTextFrameLink(CCmdUI* pCmdUI)
{
    EnableFrameLinkCommand(*this, pCmdUI, CTextFrame::kLinkCreate);
}

// ---- Convert to Custom Text Frame ---------------------------------------------------------------

void CTelvaView::OnUpdateConvertToCustomFrame(CCmdUI* pCmdUI)
{
    CTelvaObj* pObj = GetSingleSelected();
    pCmdUI->Enable(pObj != nullptr && (pObj->CanBeFrameShape() || pObj->CanConvertToCustomFrame()));
}

void CTelvaView::OnConvertToCustomFrame()
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr)
        return;
    if (!m_regroupList.IsEmpty())
        ForgetRegroupMembers(m_selection);
    if (CTextFrame* pFrame = SelectedTextFrameOf(*this)) {
        if (pFrame->CanConvertToCustomFrame())
            GiveFrameItsShape(pFrame);
        return;
    }
    if (pObj->CanBeFrameShape())
        MakeFrameOfShape(pObj);
}

void CTelvaView::GiveFrameItsShape(CTextFrame* pFrame)
{
    CTelvaDoc* pDoc = GetDocument();
    auto* pRecord = MakeUndoRecord<CUndoConvertToCustomFrame>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_nOutlineStyle = pFrame->m_outline.style;
    InvalidateObject(pFrame);
    pFrame->CreateFrameCurve(this);
    pDoc->GetUndoStack().Push(pRecord);
    m_nSelectionKind = kSelectionKindShapes;
    InvalidateObject(pFrame);
    pDoc->UpdateAllViews(this, ViewUpdateHint::kObject, pFrame);
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::MakeFrameOfShape(CTelvaObj* pShape)
{
    CTelvaDoc* pDoc = GetDocument();
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    // The frame is made before the shape leaves, so that a shape without an outline stays.
    std::unique_ptr<CCurveCore> pCurve =
        pShape->IsCurve() ? CloneAsCurve(pShape) : std::unique_ptr<CCurveCore>(ConvertForCommand(pShape));
    if (!pCurve || pCurve->GetSubpathCount() == 0 || pCurve->GetSubpath(0)->GetSegmentCount() == 0)
        return;
    // Only the first outline becomes the frame's: the text flows inside one closed curve.
    CTextFrame* pFrame = MakeFrameOfOutline(*pCurve, *pShape, pDoc);
    pCurve.reset();

    auto* pRecord = MakeUndoRecord<CUndoConvertCurveToCustomFrame>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_replaced.AddTail(pShape);
    pDoc->GetObjectPlaces(pRecord->m_replaced, pRecord->m_places);
    InvalidateObject(pShape);
    pDoc->Remove(pShape);
    m_selection.RemoveAll();
    m_nSelectionKind = kSelectionKindShapes;
    pDoc->Add(pFrame);
    m_selection.AddTail(pFrame);
    InvalidateObject(pFrame);
    pRecord->m_made.AddTail(pFrame);
    CUndoHeldObjects::Hold(pRecord->m_held, pShape);
    pDoc->GetUndoStack().Push(pRecord);
    pDoc->UpdateAllViews(this, ViewUpdateHint::kObject, pShape);
    UpdateTextFramesBar();
    m_rcSelection = GetSelectionRect();
    pDoc->SetModifiedFlag(TRUE);
}

// ---- Wrap Text --------------------------------------------------------------------------------------

void CTelvaView::OnUpdateWrapText(CCmdUI* pCmdUI)
{
    CTelvaObj* pObj = GetSingleSelected();
    pCmdUI->Enable(pObj != nullptr && pObj->CanWrapText());
}

void CTelvaView::OnWrapText()
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr || !pObj->CanWrapText())
        return;
    CTextWrapDlg dialog(this);
    dialog.m_nWrapMode = pObj->m_nWrapMode;
    // Only a mode that changed is recorded: a cancelled or unchanged dialog leaves no entry.
    if (dialog.DoModal() != IDOK || dialog.m_nWrapMode == pObj->m_nWrapMode)
        return;
    CTelvaDoc* pDoc = GetDocument();
    auto* pRecord = MakeUndoRecord<CUndoWrapText>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_nWrapMode = pObj->m_nWrapMode;
    pDoc->GetUndoStack().Push(pRecord);
    pObj->m_nWrapMode = static_cast<WORD>(dialog.m_nWrapMode);
    ReflowAroundObject(pObj);
    pDoc->UpdateAllViews(this, ViewUpdateHint::kObject, pObj);
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::ReflowAroundObject(CTelvaObj* pObj)
{
    ClearReflowList();
    // The frames the object overlaps, and those their text flows on into, are listed for reflow.
    InvalidateTrackerRect(GetWrapAffectedRect(pObj));
    ReflowWrappedStories();
}

CRect CTelvaView::GetWrapOverlapRect(const CRect& rect)
{
    CRect overlap(0, 0, 0, 0);
    m_nWrapState = 1;
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return overlap;
    CRect area = rect;
    area.NormalizeRect();
    CObList shown;
    pDoc->GetVisibleObjects(shown);
    for (POSITION pos = shown.GetHeadPosition(); pos;) {
        auto* pFrame = static_cast<CTelvaObj*>(shown.GetNext(pos));
        if (!pFrame || !pFrame->IsWrapTarget())
            continue;
        CRect bounds = pFrame->m_rcBounds;
        bounds.NormalizeRect();
        CRect common;
        if (common.IntersectRect(&bounds, &area))
            overlap.UnionRect(&overlap, &bounds);
    }
    return overlap;
}

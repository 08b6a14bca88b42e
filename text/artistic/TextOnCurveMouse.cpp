// Text on a path under the mouse and the keys: the start mark dragged along the path while the
// text is edited, the text's own editing otherwise, and the curve's node editing under the
// shape tool, after which the glyphs follow the changed path.
#include "text/artistic/TextOnCurve.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "curves/DrawBezier.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/CmdUI.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "undo/UndoMoveTextStartHandle.h"

namespace {

// The comparison is exact, with no tolerance: the smallest change of t within the same segment
// counts as a move and gets an undo record in EndDrag.
bool TextPathSameStart(const TextPathStart& a, const TextPathStart& b)
{
    return a.segment == b.segment && a.t == b.t;
}

}  // namespace

void CTextOnCurve::RepaintTextNow(CObjectView* pView)
{
    if (!pView || !m_pText)
        return;
    // The DC is owned here and deleted on return. PrepareDC has to run before the glyphs are
    // drawn, because they are in document coordinates; the caret comes last so that the glyphs do
    // not cover it.
    std::unique_ptr<CDC> pDC(pView->CreateClientDC());
    if (!pDC)
        return;
    pView->PrepareDC(pDC.get());
    m_pText->DrawGlyphs(pView, pDC.get());
    m_pText->DrawCaret(pView);
}

// ---- The start-mark drag -----------------------------------------------------------------------

void CTextOnCurve::OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (!IsViewEditingText(pView)) {
        if (m_pCurve)
            m_pCurve->OnLButtonDown(pView, nFlags, x, y);
        return;
    }
    // Cleared on each press, so a drag whose release never arrived cannot carry over into this
    // one.
    m_bDraggingStart = 0;
    if (GetStartHandleAt(x, y, pView)) {
        m_bDraggingStart = 1;
        // EndDrag needs the old start both to see whether the mark moved and to fill the undo
        // record. The press is not passed to the text, so it does not act as a click in it.
        m_dragOrigin = m_placement.start;
        return;
    }
    if (m_pText)
        m_pText->OnLButtonDown(pView, nFlags, x, y);
}

void CTextOnCurve::OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (!IsViewEditingText(pView)) {
        if (m_pCurve)
            m_pCurve->OnMouseMove(pView, nFlags, x, y);
        return;
    }
    if (!IsDraggingStart()) {
        if (m_pText)
            m_pText->OnMouseMove(pView, nFlags, x, y);
        return;
    }
    // The first move only starts the XOR tracking; the mark follows from the next one.
    if (pView->GetTrackMode() == 0) {
        pView->SetObjectTrackDC(1);
        return;
    }
    CDC* pTrackDC = pView->GetTrackDC();
    // In XOR drawing a second draw at the same place erases the first. So the mark is drawn at the
    // old start, the start is moved, and the mark is drawn at the new one; changing this order
    // would leave stray squares behind.
    DrawStartMarkOn(pTrackDC, pView);
    NearestStartPosition(pView, x, y);
    DrawStartMarkOn(pTrackDC, pView);
}

void CTextOnCurve::EndDrag(CObjectView* pView)
{
    // The release may end a change to the curve's nodes, so the glyphs are placed again after the
    // curve has finished its own drag.
    if (!IsViewEditingText(pView)) {
        if (m_pCurve)
            m_pCurve->EndDrag(pView);
        PlaceAllGlyphs(pView);
        if (pView)
            pView->InvalidateObject(this);
    } else if (IsDraggingStart()) {
        // Tracking is on only if a move arrived after the press; a plain click skips this.
        if (pView->GetTrackMode() != 0)
            pView->SetObjectTrackDC(0);
        m_bDraggingStart = 0;
        // A press on the mark that did not move it leaves nothing to undo.
        CTelvaDoc* pDoc = pView->GetDocument();
        if (pDoc && !TextPathSameStart(m_dragOrigin, m_placement.start)) {
            CObList objects;
            objects.AddTail(this);
            auto* pRecord = MakeUndoRecord<CUndoMoveTextStartHandle>(*pDoc, CCurrentTool::Get(), &objects);
            // A holds the start from before the drag, B the one reached. Both are packed before
            // the record is pushed on the undo stack.
            m_dragOrigin.Pack(pRecord->m_placementA);
            m_placement.start.Pack(pRecord->m_placementB);
            pDoc->GetUndoStack().Push(pRecord);
            pDoc->SetModifiedFlag(TRUE);
        }
        PlaceAllGlyphs(pView);
        RepaintTextNow(pView);
    } else if (m_pText) {
        m_pText->EndDrag(pView);
    }
    // Reached from every branch, as each of them may have changed the glyphs or the curve.
    RecalcBounds();
}

void CTextOnCurve::OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y)
{
    // An edited text without content does not take the double click; it goes to the curve, as it
    // does outside text editing.
    if (m_pText && IsViewEditingText(pView) && m_pText->HasTextContent()) {
        m_pText->OnLButtonDblClk(pView, nFlags, x, y);
        return;
    }
    if (m_pCurve)
        m_pCurve->OnLButtonDblClk(pView, nFlags, x, y);
}

// ---- Keys --------------------------------------------------------------------------------------

void CTextOnCurve::OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Keys are ignored while the mouse is captured, so Delete cannot remove nodes in the middle of
    // a drag.
    if (!pView || pView->HasMouseCapture())
        return;
    const int nTool = CCurrentTool::Get();
    // The current tool decides here, not IsViewEditingText as in the mouse methods.
    if (nTool == CCurrentTool::kEditTextTool) {
        if (m_pText)
            m_pText->OnKeyDown(pView, nChar, nRepCnt, nFlags);
        RecalcBounds();
        return;
    }
    // Under the shape tool 0x2E (Delete) goes on to the curve, while 0x41 (the A key) is dropped.
    const bool bNodeKey = std::find(std::begin(kNodeKeys), std::end(kNodeKeys), nChar) != std::end(kNodeKeys);
    if (nTool != CCurrentTool::kShapeTool || !bNodeKey || !m_pCurve)
        return;
    // Invalidated before and after the change, so that both the old and the new area are
    // repainted.
    pView->InvalidateObject(this);
    m_pCurve->OnKeyDown(pView, nChar, nRepCnt, nFlags);
    PlaceAllGlyphs(pView);
    RecalcBounds();
    pView->InvalidateObject(this);
}

void CTextOnCurve::OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // No tool is checked: characters go to the text whenever there is one.
    if (m_pText)
        m_pText->OnChar(pView, nChar, nRepCnt, nFlags);
    RecalcBounds();
}

// ---- Node editing of the path ------------------------------------------------------------------

void CTextOnCurve::DoNodeOperation(int nOperation, CObjectView* pView)
{
    if (!m_pCurve)
        return;
    if (pView)
        pView->InvalidateObject(this);
    // This can shorten the path, so the start is compared with the new last segment only
    // afterwards. If segment 3 is now the last, a start on 5 is reset and one on 3 stays. With no
    // subpath left the last index is -1, and even segment 0 is reset.
    m_pCurve->DoNodeOperation(nOperation, pView);
    // Nodes deleted under the start put the text back at the start of the path.
    if (m_placement.start.segment > GetLastPathSegment())
        m_placement.start = TextPathStart();
    PlaceAllGlyphs(pView);
    RecalcBounds();
    if (pView)
        pView->InvalidateObject(this);
}

void CTextOnCurve::RestoreNodes(CUndoAction* pRecord, CObjectView* pView)
{
    if (!m_pCurve)
        return;
    // The curve must have its nodes back before the glyphs are placed, as they are laid along it;
    // the bounds follow once both parts are settled.
    m_pCurve->RestoreNodes(pRecord, pView);
    PlaceAllGlyphs(pView);
    RecalcBounds();
    if (pView)
        pView->InvalidateObject(this);
}

void CTextOnCurve::UndoNodeOperation(CObjectView* pView, CUndoAction* pRecord)
{
    if (!m_pCurve)
        return;
    // Same order as in RestoreNodes: curve, glyphs, bounds, repaint.
    m_pCurve->UndoNodeOperation(pView, pRecord);
    PlaceAllGlyphs(pView);
    RecalcBounds();
    if (pView)
        pView->InvalidateObject(this);
}

void CTextOnCurve::DragHandle(int nHandle, int x, int y, CObjectView* pView)
{
    if (!m_pCurve)
        return;
    // The glyphs follow the curve at every step of the drag; EndDrag calls RecalcBounds on
    // release.
    m_pCurve->DragHandle(nHandle, x, y, pView);
    PlaceAllGlyphs(pView);
}

void CTextOnCurve::SelectNodesInRect(int left, int top, int right, int bottom, CObjectView* pView)
{
    // The rectangle selects in the text while it is edited, else among the curve's nodes.
    CTelvaObj* pPart = IsViewEditingText(pView) ? static_cast<CTelvaObj*>(m_pText) : m_pCurve;
    if (pPart)
        pPart->SelectNodesInRect(left, top, right, bottom, pView);
}

void CTextOnCurve::OnUpdateNodeCommand(UINT nID, CCmdUI* pCmdUI, CObjectView* pView)
{
    // Refused before the curve is asked, so the curve cannot enable it, and disabled even when
    // there is no curve.
    if (nID == kRefusedNodeCommand) {
        pCmdUI->Enable(FALSE);
        return;
    }
    if (m_pCurve)
        m_pCurve->OnUpdateNodeCommand(nID, pCmdUI, pView);
}

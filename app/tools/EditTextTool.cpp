/*
 * Routes mouse events to the object whose text is being edited. A press is offered to the edited
 * object first and then to a text object under the point; whichever takes it gets a CTextEditDrag,
 * which the moves and the release look up again. The edited object is not stored but derived from
 * the view, as its one selected object while text editing is on. A drag counts only for the view
 * it was begun in.
 */
#include "app/tools/EditTextTool.h"

#include <memory>

#include "app/tools/TextEditDrag.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"

CEditTextTool::CEditTextTool() : CInteractiveTool(kToolId) {}

// The cast relies on the tool listed under kToolId being of this class.
CEditTextTool* CEditTextTool::Get() { return static_cast<CEditTextTool*>(FindTool(kToolId)); }

CTextEditDrag* CEditTextTool::GetDrag(const CTelvaView* pView) const
{
    CTextEditDrag* pDrag = GetInteractionAs<CTextEditDrag>();
    return pDrag && pDrag->IsFor(pView) ? pDrag : nullptr;
}

int CEditTextTool::GetDragMode(const CTelvaView* pView) const
{
    return GetDrag(pView) ? CTextEditDrag::kDragMode : 0;
}

CTelvaObj* CEditTextTool::GetEdited(CTelvaView* pView)
{
    const CObList& selection = pView->GetSelection();
    if (selection.GetCount() != 1 || !pView->IsTextEditing())
        return nullptr;
    return static_cast<CTelvaObj*>(selection.GetHead());
}

void CEditTextTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    // Every press begins with no drag: one left over (its release went elsewhere) is forgotten.
    EndInteraction();
    // FALSE means either that nothing was edited or that the press fell beside the edited object,
    // whose editing has ended by then. Both cases go on to look for new text.
    if (!PressEdited(pView, nFlags, docPt))
        PressNewText(pView, nFlags, docPt);
    // Only a press in text captures the mouse; no OLE item is ever in-place active to close.
    if (GetDrag(pView))
        CViewTool::OnLButtonDown(pView, nFlags, point);
}

BOOL CEditTextTool::PressEdited(CTelvaView* pView, UINT nFlags, const CPoint& docPt)
{
    CTelvaObj* pObj = GetEdited(pView);
    if (!pObj)
        return FALSE;
    if (pObj->HitTest(docPt.x, docPt.y, pView, FALSE, nullptr)) {
        // The drag begins before the object handles the press, so GetDragMode already reports it
        // during that call.
        BeginDrag(pView, pObj, docPt);
        pObj->OnLButtonDown(pView, nFlags, docPt.x, docPt.y);
        return TRUE;
    }
    // The object is reached through the local pointer from here on, as GetEdited finds nothing
    // once the selection is empty.
    pObj->EndTextEdit(pView);
    pView->ClearSelectionList();
    pView->InvalidateObject(pObj);
    pView->UpdateWindow();
    return FALSE;
}

BOOL CEditTextTool::PressNewText(CTelvaView* pView, UINT nFlags, const CPoint& docPt)
{
    CTelvaObj* pObj = pView->GetDocument()->ObjectAt(docPt, pView);
    if (!pObj || !pObj->IsTextObject() || pObj->m_bLocked)
        return FALSE;
    BeginDrag(pView, pObj, docPt);
    // GetEdited needs both a single selection and running text editing; these two calls establish
    // them for the moves and double-clicks that follow.
    pView->Select(pObj, FALSE);
    pObj->BeginTextEdit(pView, FALSE);
    pObj->ClearSelectionHighlight(pView);
    pObj->SetCaretFromPoint(pView, nFlags, docPt.x, docPt.y);
    return TRUE;
}

void CEditTextTool::BeginDrag(CTelvaView* pView, CTelvaObj* pObj, const CPoint& docPt)
{
    auto pDrag = std::make_unique<CTextEditDrag>(pView, pObj);
    pDrag->SetDragAnchor(docPt);
    BeginInteraction(std::move(pDrag));
}

void CEditTextTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CTextEditDrag* pDrag = GetDrag(pView);
    // A drag goes on only with the mouse captured and its object still being edited; otherwise the
    // move is treated as hovering.
    CTelvaObj* pDragged = pDrag && pView->HasCapture() ? pDrag->GetStillEdited(pView) : nullptr;
    if (pDragged) {
        DragStep(pView, pDragged, nFlags, point);
        return;
    }
    if (CTelvaObj* pObj = GetEdited(pView)) {
        CPoint docPt = point;
        pView->ClientToDoc(docPt);
        // When the object has set a cursor of its own, the base handler is skipped so that it
        // cannot replace it.
        if (pObj->SetHandleCursor(pView, docPt.x, docPt.y)) {
            s_lastPoint = point;
            return;
        }
    }
    CViewTool::OnMouseMove(pView, nFlags, point);
}

// To be called only while GetDrag finds a drag for this view, as the anchor is set on its result
// directly.
void CEditTextTool::DragStep(CTelvaView* pView, CTelvaObj* pObj, UINT nFlags, const CPoint& point)
{
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    if (pView->IsOutsideClient(point)) {
        pView->AutoScrollToPoint(point);
        pObj->ShowSelection(pView);
    }
    pObj->OnMouseMove(pView, nFlags, docPt.x, docPt.y);
    GetDrag(pView)->SetDragAnchor(docPt);
    s_lastPoint = point;
}

void CEditTextTool::OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CTextEditDrag* pDrag = GetDrag(pView);
    if (CTelvaObj* pObj = pDrag && pView->HasCapture() ? pDrag->GetStillEdited(pView) : nullptr)
        pObj->EndDrag(pView);
    // Runs whether or not the object was still edited, so the drag never outlasts its release.
    EndInteraction();
    CViewTool::OnLButtonUp(pView, nFlags, point);
}

void CEditTextTool::OnLButtonDblClk(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CTelvaObj* pObj = GetEdited(pView);
    // Without an edited object there is no text to pick a word from, and the double-click is
    // ignored.
    if (!pObj)
        return;
    CPoint docPt = point;
    pView->ClientToDoc(docPt);
    pObj->OnLButtonDblClk(pView, nFlags, docPt.x, docPt.y);
}

void CEditTextTool::OnCancel(CTelvaView* pView)
{
    // The drag cancels itself first, because after EndInteraction it is no longer the tool's to
    // reach.
    if (CTextEditDrag* pDrag = GetDrag(pView))
        pDrag->Cancel(pView);
    EndInteraction();
    CViewTool::OnCancel(pView);
}

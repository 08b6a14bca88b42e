/*
 * Default behaviour of the view interface, for views that don't override it: many defaults do
 * nothing or give a neutral answer, the rest work through the virtual calls a view must implement.
 * Selection geometry is built on GetSelection, whose entries are cast unchecked to CTelvaObj, so a
 * view must list no other class there. The static helpers accept a null view, and the tool and
 * unlink helpers then fall back to work that needs no window.
 */
#include "model/ObjectView.h"

#include "model/CurrentTool.h"
#include "model/ExportOutput.h"
#include "model/TelvaObj.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowApi.h"

CView* CObjectView::AsFrameworkView(CObjectView* pView)
{
    // A cross-cast between two bases of one object, so it needs the run-time type; a null pointer
    // gives null.
    return dynamic_cast<CView*>(pView);
}

CObjectView* CObjectView::FromFrameworkView(CView* pView)
{
    return dynamic_cast<CObjectView*>(pView);
}

CObList* CObjectView::SelectionHint(CObjectView* pView)
{
    // Points at the list GetSelection refers to, not at a copy, so it follows later selection
    // changes.
    return pView ? const_cast<CObList*>(&pView->GetSelection()) : nullptr;
}

int CObjectView::PixelsToDocLength(int nPixels)
{
    CSize size(nPixels, nPixels);
    ClientToDocSize(size);
    return size.cx;
}

CRect CObjectView::GetListRect(const CObList& objects) const
{
    CRect bounds(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        CRect rect = static_cast<CTelvaObj*>(objects.GetNext(pos))->m_rcBounds;
        // Normalised on a copy, so the object's own m_rcBounds stays as it is.
        rect.NormalizeRect();
        // The first rectangle is copied, not united with the zero start value, so a lone flat
        // object keeps its place and length. An empty list gives the zero rectangle.
        if (bFirst)
            bounds = rect;
        else
            bounds.UnionRect(&bounds, &rect);
        bFirst = FALSE;
    }
    return bounds;
}

void CObjectView::ApplyHandleMove(int nHandle, int x, int y)
{
    const CObList& selection = GetSelection();
    if (selection.IsEmpty())
        return;
    if (selection.GetCount() > 1) {
        ResizeSelection(nHandle, CPoint(x, y));
        return;
    }
    // An object's handle drag works from the view's tracking rectangle, which starts at the
    // object's bounds as a drag does.
    CTelvaObj* pObj = static_cast<CTelvaObj*>(selection.GetHead());
    SetTrackRect(pObj->m_rcBounds);
    pObj->MoveHandleTo(nHandle, x, y, this);
}

CRect CObjectView::ResizeSelection(int nHandle, CPoint point)
{
    const CObList& selection = GetSelection();
    if (selection.IsEmpty())
        return CRect(0, 0, 0, 0);
    CRect old = GetListRect(selection);
    old.NormalizeRect();
    CRect moved = old;
    CTelvaObj::MoveHandleEdges(moved, nHandle, point.x, point.y);
    // Bounds without width or height end here: no object is scaled, whatever the handle did.
    if (old.Width() == 0 || old.Height() == 0)
        return old;
    // Each object grows away from the edge the handle leaves in place: the anchor is the far
    // side, the change the distance the near side moved, away from the anchor.
    const BOOL bLeft = moved.left != old.left;
    const BOOL bTop = moved.top != old.top;
    // With old edges 100 to 300, dragging the right one to 400 gives ax = 100 and dx = 100;
    // dragging the left one to 50 gives ax = 300 and dx = 50. Shrinking makes the change negative,
    // and an axis that did not move gets 0.
    const int ax = bLeft ? old.right : old.left;
    const int ay = bTop ? old.bottom : old.top;
    const int dx = bLeft ? old.left - moved.left : moved.right - old.right;
    const int dy = bTop ? old.top - moved.top : moved.bottom - old.bottom;
    for (POSITION pos = selection.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(selection.GetNext(pos));
        pObj->ScaleToRect(ax, ay, dx, dy, old.left, old.top, old.right, old.bottom);
    }
    // Sorted only now: a right edge dragged past the left would otherwise look like a moved left
    // edge and pick the wrong anchor above.
    moved.NormalizeRect();
    return moved;
}

int CObjectView::ChangeTool(int /*nFrom*/, int nTo)
{
    CCurrentTool::Set(nTo);
    return nTo;
}

void CObjectView::EndCurrentTool() {}

void CObjectView::ChangeToolOf(CObjectView* pView, int nFrom, int nTo)
{
    if (pView)
        pView->ChangeTool(nFrom, nTo);
    else
        CCurrentTool::Set(nTo);
}

void CObjectView::LeaveEditingTools()
{
    // Goes through the virtual ChangeTool, so an overriding view does its own switching work.
    const int nTool = CCurrentTool::Get();
    if (nTool == CCurrentTool::kShapeTool || nTool == CCurrentTool::kEditTextTool)
        ChangeTool(nTool, CCurrentTool::kSelectTool);
}

void CObjectView::ForgetCurveInProgress() {}

// A view without roll-ups shows no parameters and asks nothing.
void CObjectView::ShowContourParameters(const ContourParams& /*params*/) {}
void CObjectView::ShowShadowParameters(const ShadowParams& /*params*/) {}
void CObjectView::ShowExtrudeParameters(const ExtrudeParameterBlock& /*params*/) {}
void CObjectView::ShowBlendParameters(const BlendParams& /*params*/) {}
// FALSE reads as a cancel, and nSize keeps the caller's value.
BOOL CObjectView::AskPenSize(UINT& /*nSize*/) { return FALSE; }

CTelvaDoc* CObjectView::PrepareFirstSelected()
{
    return GetDocument();
}

void CObjectView::UnlinkObject(CTelvaObj* pObj, CObList& links)
{
    // The null view selects the fallback branch below; passing this would call back here without
    // end.
    UnlinkObjectOf(nullptr, pObj, links);
}

void CObjectView::UnlinkObjectOf(CObjectView* pView, CTelvaObj* pObj, CObList& links)
{
    if (pView)
        pView->UnlinkObject(pObj, links);
    else if (pObj && !pObj->IsStoryFrame() && pObj->HasPictureFill())
        pObj->ReleasePictureFill(pObj->m_pDocument);
}

int CObjectView::HitTestSelectionHandle(const CPoint& point)
{
    const CObList& selection = GetSelection();
    if (selection.GetCount() != 1)
        return 0;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(selection.GetHead());
    return pObj->HitTest(point.x, point.y, this, TRUE, nullptr);
}

void CObjectView::ShowHandleCursor(int nHandle)
{
    const CObList& selection = GetSelection();
    if (selection.GetCount() != 1)
        return;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(selection.GetHead());
    // A null cursor leaves the one now shown.
    if (HCURSOR cursor = pObj->GetHandleCursor(nHandle, this))
        ::SetCursor(cursor);
}

// A view without a window has nothing imported and no message queue.
CString* CObjectView::TakeImportedText() { return nullptr; }

void CObjectView::SetTextUpdatePending(BOOL /*bPending*/) {}

void CObjectView::ReflowAroundObject(CTelvaObj* /*pObj*/) {}

void CObjectView::RequestLinkedFrameEdit(CTelvaObj* /*pFrame*/, int /*nFrameIndex*/, int /*nCaret*/) {}

// ---- Text frame chains ----------------------------------------------------------------------------

void CObjectView::ScrollRectIntoView(const CRect& /*rect*/) {}

CTelvaObj* CObjectView::GetLinkSource() const { return nullptr; }

BYTE CObjectView::GetParagraphMarkChar() const
{
    return IsShowingParagraphSign() ? 0xB6 : 0xA0;
}

void CObjectView::ExportCharOutline(CDC* pDC, UINT nChar, int x, int y, const CharFormat* pFormat, int cx, int cy,
                                    double angle)
{
    CExportOutput* pOutput = CExportOutput::Find(this);
    // The format is passed on by reference, so a null one must stop here.
    if (pOutput != nullptr && pFormat != nullptr)
        pOutput->WriteCharOutline(this, pDC, nChar, x, y, *pFormat, cx, cy, angle);
}

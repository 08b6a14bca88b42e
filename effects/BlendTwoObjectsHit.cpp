// Which part of the blend a click or a rectangle meets, the mouse, the keys and the node
// commands, which go to the active part and then rebuild the steps.
#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "effects/BlendTwoObjects.h"
#include "model/CurrentTool.h"
#include "model/GroupObj.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/UiTypes.h"

namespace {

constexpr int kHitShapeTool = 1;
constexpr UINT kBlendContextMenu = 112;
constexpr UINT kInsertNodeCommand = 33152;
constexpr UINT kDeleteNodeCommand = 33153;
constexpr UINT kBreakCurveCommand = 33159;

// A missing part counts as a miss, so callers need not test the path, ends or steps first. bShape
// selects the part's shape test instead of its plain intersection test.
BOOL Meets(CTelvaObj* pPart, const CRect& rect, CObjectView* pView, BOOL bShape)
{
    if (pPart == nullptr)
        return FALSE;
    return bShape ? pPart->HitTestShape(rect, pView, 0) : pPart->Intersects(rect, pView, 0);
}

int SelectionCount(CObjectView* pView)
{
    return pView ? static_cast<int>(pView->GetSelection().GetCount()) : 0;
}

BOOL IsSelectOrRotate(int nTool) { return nTool == CCurrentTool::kSelectTool || nTool == CCurrentTool::kRotateTool; }

}  // namespace

// The end is tested first when it is the smaller: in the OR form when the start is wider or
// taller, in the AND form only when it is both.
BOOL CBlendTwoObjects::IsEndTestedFirst(BOOL bOrForm) const
{
    if (m_pStart == nullptr || m_pEnd == nullptr)
        return FALSE;
    const CRect s = m_pStart->m_rcBounds;
    const CRect e = m_pEnd->m_rcBounds;
    const BOOL bWider = s.Width() > e.Width();
    const BOOL bTaller = s.Height() > e.Height();
    // With a start of 100 by 50 and an end of 80 by 60, the start is wider but not taller: the OR
    // form tests the end first, the AND form the start.
    return bOrForm ? (bWider || bTaller) : (bWider && bTaller);
}

// The part a point meets, made active; 0 when none. With bWholeOnly every hit makes the whole
// blend active.
int CBlendTwoObjects::HitParts(int x, int y, CObjectView* pView, BOOL bPathShownOnly, BOOL bOrForm, BOOL bWholeOnly)
{
    const CSize tolerance = GetPixelTolerance(pView);
    // The point grows into a square: with a tolerance of 3, a click at (50,50) probes from 47 to
    // 53 both ways.
    const CRect probe(x - tolerance.cx, y - tolerance.cy, x + tolerance.cx, y + tolerance.cy);
    // A hit is more than an answer: it sets m_nActivePart, which later mouse, key and transform
    // calls act on.
    auto choose = [&](int nPart) {
        m_nActivePart = bWholeOnly ? kPartWhole : nPart;
        return 1;
    };
    // The path goes before the ends and steps. A hidden path can still be hit when the caller
    // leaves bPathShownOnly unset.
    if (m_pPath && (!bPathShownOnly || m_params.showPath) && Meets(m_pPath, probe, pView, FALSE))
        return choose(kPartPath);
    const BOOL bEndFirst = IsEndTestedFirst(bOrForm);
    CTelvaObj* pFirst = bEndFirst ? m_pEnd : m_pStart;
    CTelvaObj* pSecond = bEndFirst ? m_pStart : m_pEnd;
    for (CTelvaObj* pEnd : {pFirst, pSecond})
        if (Meets(pEnd, probe, pView, FALSE))
            return choose(pEnd == m_pStart ? kPartStart : kPartEnd);
    // A step is computed from both ends and is no part of its own, so hitting one makes the whole
    // blend active.
    if (m_pSteps && Meets(m_pSteps, probe, pView, FALSE))
        return choose(kPartWhole);
    // A miss leaves the active part as it was.
    return 0;
}

// The result depends on the state: for an unselected blend it is 1 for a hit on a part, for a
// selected one under the select or rotate tool it is the number of the handle. 0 is a miss in both
// cases.
int CBlendTwoObjects::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    const int nTool = CCurrentTool::Get();
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    const BOOL bInBounds = bounds.PtInRect(CPoint(x, y));
    if (nTool == kHitShapeTool) {
        if (!bInBounds)
            return 0;
        if (!bSelected)
            return HitParts(x, y, pView, TRUE, TRUE, FALSE);
        // The whole blend has no active object to forward to, so the base class answers for it.
        if (m_nActivePart == kPartWhole)
            return CTelvaObj::HitTest(x, y, pView, bSelected, pHandlePoint);
        CTelvaObj* pPart = GetActiveObject();
        return pPart ? pPart->HitTest(x, y, pView, bSelected, pHandlePoint) : 0;
    }
    if (!IsSelectOrRotate(nTool))
        return 0;
    // Comes before the bounds check, because handles are squares around points on the edge and
    // reach outside the bounds.
    if (bSelected)
        return HitHandle(x, y, pView, pHandlePoint);
    if (!bInBounds)
        return 0;
    // These tools also find a hidden path, and with two or more objects selected any hit makes the
    // whole blend active.
    return HitParts(x, y, pView, FALSE, FALSE, SelectionCount(pView) >= 2);
}

// The part a rectangle meets, made active: with one selected object that is no group and no
// flag set, the part itself, else the whole blend.
BOOL CBlendTwoObjects::HitRect(const CRect& rect, CObjectView* pView, int nFlag, BOOL bShape)
{
    // The base test rejects rectangles that miss the blend before the parts are tried one by one.
    if (!CTelvaObj::Intersects(rect, pView, nFlag))
        return FALSE;
    // An empty selection counts as single too; a selected group does not, even when it is the only
    // object.
    BOOL bSingle = SelectionCount(pView) <= 1 && nFlag == 0;
    if (bSingle && pView && SelectionCount(pView) == 1)
        bSingle = !static_cast<CTelvaObj*>(pView->GetSelection().GetHead())->IsGroup();
    auto choose = [&](int nPart) {
        m_nActivePart = bSingle ? nPart : kPartWhole;
        return TRUE;
    };
    // Unlike a click with the select tool, a rectangle never picks a hidden path.
    if (m_pPath && m_params.showPath && Meets(m_pPath, rect, pView, bShape))
        return choose(kPartPath);
    const BOOL bEndFirst = IsEndTestedFirst(FALSE);
    for (CTelvaObj* pEnd : {bEndFirst ? m_pEnd : m_pStart, bEndFirst ? m_pStart : m_pEnd})
        if (Meets(pEnd, rect, pView, bShape))
            return choose(pEnd == m_pStart ? kPartStart : kPartEnd);
    if (m_pSteps && Meets(m_pSteps, rect, pView, bShape))
        return choose(kPartWhole);
    return FALSE;
}

// Not a pure query: like HitTestShape, it changes the active part when it finds one.
BOOL CBlendTwoObjects::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    return HitRect(rect, pView, nFlag, FALSE);
}

BOOL CBlendTwoObjects::HitTestShape(const CRect& rect, CObjectView* pView, int nFlag)
{
    return HitRect(rect, pView, nFlag, TRUE);
}

void CBlendTwoObjects::OnToolChanged(CObjectView* pView)
{
    m_nActivePart = kPartNone;
    if (pView) {
        // The old tracker area is invalidated from the stored rectangle, so the handles drawn
        // there get repainted once the selection is gone.
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
        pView->ClearSelectionList();
    }
}

void CBlendTwoObjects::OnContextMenu(CObjectView* pView, CPoint point) { ShowContextMenu(kBlendContextMenu, pView, point); }

void CBlendTwoObjects::DragHandle(int nHandle, int x, int y, CObjectView* pView)
{
    if (CTelvaObj* pPart = GetActiveObject())
        pPart->DragHandle(nHandle, x, y, pView);
}

void CBlendTwoObjects::OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y)
{
    // The origin of the first drag step; OnMouseMove would otherwise measure from where an earlier
    // drag ended.
    m_ptDrag = CPoint(x, y);
    if (CTelvaObj* pPart = GetActiveObject())
        pPart->OnLButtonDown(pView, nFlags, x, y);
}

// A drag step of the select tool: the whole blend or its active part moves by the step, as long
// as it stays on the pasteboard; an end follows the path while the path cache is held.
void CBlendTwoObjects::OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y)
{
    const int nTool = CCurrentTool::Get();
    CTelvaObj* pPart = GetActiveObject();
    if (nTool == kHitShapeTool) {
        if (pPart)
            pPart->OnMouseMove(pView, nFlags, x, y);
        return;
    }
    const CPoint step = CPoint(x, y) - m_ptDrag;
    // Moved on before the pasteboard check in MoveActivePart, so a refused step is dropped and not
    // added to the next one.
    m_ptDrag = CPoint(x, y);
    if (step == CPoint(0, 0))
        return;
    MoveActivePart(pView, step.x, step.y);
}

void CBlendTwoObjects::MoveActivePart(CObjectView* /*pView*/, int dx, int dy)
{
    CTelvaObj* pPart = GetActiveObject();
    CRect moved = pPart ? pPart->m_rcBounds : m_rcBounds;
    moved.NormalizeRect();
    moved.OffsetRect(dx, dy);
    if (m_pDocument) {
        const CRect pasteboard = m_pDocument->GetPasteboardRect();
        // A part may touch the pasteboard's edge, the whole blend may not: with the pasteboard's
        // left at 0, a part at 10 can move by -10, a blend at 10 by -9 at most.
        const BOOL bInside = pPart ? (moved.left >= pasteboard.left && moved.top >= pasteboard.top &&
                                      moved.right <= pasteboard.right && moved.bottom <= pasteboard.bottom)
                                   : (moved.left > pasteboard.left && moved.top > pasteboard.top &&
                                      moved.right < pasteboard.right && moved.bottom < pasteboard.bottom);
        if (!bInside)
            return;
    }
    if (pPart == nullptr) {
        Offset(dx, dy);
        return;
    }
    // While the cache is held, an end is not shifted freely: MoveEndAlongPath gets the centre it
    // would have reached. From (100,100) a step of (5,0) asks for (105,100).
    if ((pPart == m_pStart || pPart == m_pEnd) && m_pPathCache) {
        const CPoint target = pPart->m_rcBounds.CenterPoint() + CPoint(dx, dy);
        MoveEndAlongPath(pPart, target);
        return;
    }
    // The steps are not rebuilt here; EndDrag does that once the part has been dropped.
    pPart->Offset(dx, dy);
}

void CBlendTwoObjects::FinishPartChange(CObjectView* pView)
{
    // First, because the stored selection rectangle must come from the bounds after the change.
    RecalcBlend();
    if (pView)
        pView->SetStoredSelectionRect(m_rcBounds);
    Invalidate();
}

void CBlendTwoObjects::EndDrag(CObjectView* pView)
{
    // Only a changed part calls for new steps; a whole blend was moved through Offset and keeps
    // those it has.
    if (CTelvaObj* pPart = GetActiveObject()) {
        pPart->EndDrag(pView);
        RecalcBlend();
    }
    if (pView)
        pView->SetStoredSelectionRect(m_rcBounds);
}

void CBlendTwoObjects::OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CTelvaObj* pPart = GetActiveObject();
    if (CCurrentTool::Get() != kHitShapeTool || pPart == nullptr)
        return;
    if (nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT || nChar == VK_DOWN) {
        // Noted before the key is handled, so that NamePartInNewRecord can tell a record pushed by
        // the part from one that was already there.
        CObject* pTopBefore = UndoTop();
        pPart->OnKeyDown(pView, nChar, nRepCnt, nFlags);
        NamePartInNewRecord(pTopBefore);
        FinishPartChange(pView);
    } else if (nChar == VK_DELETE && pPart == m_pPath) {
        // Delete reaches only the path, since the ends must keep matching nodes. The old area is
        // invalidated first, and the positions on the path are set again before the steps are
        // rebuilt.
        Invalidate();
        pPart->OnKeyDown(pView, nChar, nRepCnt, nFlags);
        InitPathPositions();
        FinishPartChange(pView);
    }
}

void CBlendTwoObjects::DoNodeOperation(int nOperation, CObjectView* pView)
{
    CTelvaObj* pPart = GetActiveObject();
    if (pPart == nullptr)
        return;
    // The ends keep matching outlines: nothing that changes their node count reaches them.
    if (pPart != m_pPath && (nOperation == CCurveCore::kOpInsert || nOperation == CCurveCore::kOpDelete ||
                             nOperation == CCurveCore::kOpBreak || nOperation == CCurveCore::kOpInsertAtPoint))
        return;
    // The path may gain and lose nodes, but it must not be broken.
    if (pPart == m_pPath && nOperation == CCurveCore::kOpBreak)
        return;
    Invalidate();
    CObject* pTopBefore = UndoTop();
    pPart->DoNodeOperation(nOperation, pView);
    NamePartInNewRecord(pTopBefore);
    if (pPart == m_pPath && (nOperation == CCurveCore::kOpInsert || nOperation == CCurveCore::kOpDelete))
        InitPathPositions();
    FinishPartChange(pView);
}

// Greys out the commands that DoNodeOperation would ignore, so the two sets of conditions have to
// change together. Any other command is left to the active part.
void CBlendTwoObjects::OnUpdateNodeCommand(UINT nID, CCmdUI* pCmdUI, CObjectView* pView)
{
    CTelvaObj* pPart = GetActiveObject();
    // Insert Node, Delete Node and Break Curve would change the node count of an end.
    const BOOL bCountChange = nID == kInsertNodeCommand || nID == kDeleteNodeCommand || nID == kBreakCurveCommand;
    if (pPart == nullptr || (pPart != m_pPath && bCountChange) || (pPart == m_pPath && nID == kBreakCurveCommand)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pPart->OnUpdateNodeCommand(nID, pCmdUI, pView);
}

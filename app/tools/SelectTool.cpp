// The select tool's press, moves, release, double-click and Esc. The tool decides what a press
// means, makes the drag it begins and decides in which order the view's tracking and finishing
// steps run on that drag; the geometry and the undo records belong to the view.
#include "app/tools/SelectTool.h"

#include <memory>

#include "commands/RubberBandDrag.h"
#include "commands/SelectionDrag.h"
#include "commands/SelectionMoveDrag.h"
#include "commands/SelectionResizeDrag.h"
#include "commands/SelectionTurnDrag.h"
#include "commands/TelvaView.h"
#include "commands/ToolInteraction.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "shapes/DrawLine.h"

namespace {

// Null stands both for an empty selection and for several objects, so callers that get null must
// not conclude that nothing is selected.
CTelvaObj* SingleSelected(CTelvaView* pView)
{
    const CObList& selection = pView->GetSelection();
    return selection.GetCount() == 1 ? static_cast<CTelvaObj*>(selection.GetHead()) : nullptr;
}

// The point is taken by value because ClientToDoc converts in place; the caller's client point
// stays usable for scrolling and hit tests in window coordinates.
CPoint ToDoc(CTelvaView* pView, CPoint point)
{
    pView->ClientToDoc(point);
    return point;
}

CPoint Snapped(CTelvaView* pView, CPoint docPt)
{
    if (pView->IsSnapToGridOn())
        pView->SnapToGrid(docPt);
    return docPt;
}

// The object's own centre becomes the rotation centre (an object without one leaves it).
void TakeCentreOf(CTelvaView* pView, CTelvaObj* pObj)
{
    CPoint centre = pView->GetRotationCentre();
    pObj->GetCenter(centre);
    pView->SetRotationCentre(centre);
}

CPoint ToClient(CTelvaView* pView, CPoint docPt)
{
    pView->DocToClient(docPt);
    return docPt;
}

}  // namespace

CSelectTool::CSelectTool() : CInteractiveTool(CTelvaView::kSelectTool) {}

CSelectTool::CSelectTool(int nToolId) : CInteractiveTool(nToolId) {}

CSelectTool::~CSelectTool() = default;

CSelectTool* CSelectTool::Get()
{
    return static_cast<CSelectTool*>(FindTool(CTelvaView::kSelectTool));
}

// Select mode and rotate mode each have a tool object of this class. Null means that some other
// tool is current, even if that tool is passing its mouse events here.
CSelectTool* CSelectTool::GetCurrentSelectTool()
{
    const int nTool = CTelvaView::GetCurrentTool();
    if (nTool != CTelvaView::kSelectTool && nTool != CTelvaView::kRotateTool)
        return nullptr;
    return static_cast<CSelectTool*>(FindTool(nTool));
}

BOOL CSelectTool::IsOwnToolCurrent() const
{
    return CTelvaView::GetCurrentTool() == m_toolId;
}

CSelectionDrag* CSelectTool::GetSelectionDrag() const { return GetInteractionAs<CSelectionDrag>(); }

CRubberBandDrag* CSelectTool::GetRubberBand() const { return GetInteractionAs<CRubberBandDrag>(); }

// The reference is taken before the pointer is moved from, since pDrag is empty afterwards. It
// stays valid only as long as the tool holds the interaction, so callers must not use it after
// EndInteraction.
CSelectionDrag& CSelectTool::BeginSelectionDrag(std::unique_ptr<CSelectionDrag> pDrag)
{
    CSelectionDrag& drag = *pDrag;
    BeginInteraction(std::move(pDrag));
    return drag;
}

// ---- Press ----------------------------------------------------------------------------------------

void CSelectTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    // An interaction left over from an earlier press is dropped first, so that the moves and the
    // release find only what this press begins.
    EndInteraction();
    const CPoint docPt = ToDoc(pView, point);
    int nHandle = 0;
    CPoint handlePoint(0, 0);
    // Handles are tried before objects, so a handle lying over another object wins the press.
    // Without a selection there are no handles to hit, and nHandle stays 0.
    if (!pView->GetSelection().IsEmpty())
        nHandle = HitTestHandle(pView, docPt, handlePoint);
    // A mixed selection's handle switches to rotate and skew mode, whose tool object then owns
    // the drag.
    CSelectTool* pOwner = GetCurrentSelectTool();
    // When another tool is current and hands its press here, there is no select or rotate object
    // to own the drag, and this one keeps it.
    if (pOwner == nullptr)
        pOwner = this;
    if (nHandle != 0) {
        // Under rotate and skew mode the handles turn and skew; under the select tool they resize.
        std::unique_ptr<CSelectionDrag> pDrag;
        // The mode is read after HitTestHandle, which may just have switched it; reading it
        // earlier would make a resize drag out of a press that has to turn.
        if (CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool)
            pDrag = std::make_unique<CSelectionTurnDrag>(pView);
        else
            pDrag = std::make_unique<CSelectionResizeDrag>(pView);
        CSelectionDrag& drag = pOwner->BeginSelectionDrag(std::move(pDrag));
        drag.SetDragHandle(nHandle);
        drag.m_ptHandleStart = handlePoint;
        // A handle drag of a blend ends as the press that selected it found it.
        drag.m_bHitIsBlend = Get()->m_bHitIsBlend;
        // This comes after the handle and its start point are set, because the preparation takes
        // the accepted point from them.
        PrepareSelectionDrag(pView, drag, point, docPt);
    } else if (CTelvaObj* pObj = pView->GetDocument()->ObjectAt(docPt, pView)) {
        // PressObject may change or duplicate the selection, so it runs before the drag is
        // prepared, which measures the selection rectangle.
        const BOOL bHitIsBlend = PressObject(pView, nFlags, pObj);
        Get()->m_bHitIsBlend = bHitIsBlend;
        CSelectionDrag& drag = pOwner->BeginSelectionDrag(std::make_unique<CSelectionMoveDrag>(pView));
        drag.m_bHitIsBlend = bHitIsBlend;
        PrepareSelectionDrag(pView, drag, point, docPt);
    } else {
        Get()->m_bHitIsBlend = FALSE;
        PressEmptySpace(pView, nFlags, point);
        pView->SetStoredSelectionRect(pView->GetSelectionRect());
        // PressEmptySpace has just begun the rubber band on this object, so the interaction is not
        // null here.
        GetInteraction()->SetDragAnchor(docPt);
    }
    CViewTool::OnLButtonDown(pView, nFlags, point);
}

// Brings a fresh drag to its starting state. The selection, and for a handle drag the handle and
// its point, must be final, since the start rectangle, the rotation centre and the accepted point
// are taken from them.
void CSelectTool::PrepareSelectionDrag(CTelvaView* pView, CSelectionDrag& drag, const CPoint& point,
                                       const CPoint& docPt)
{
    drag.m_ptDown = point;
    drag.m_rcDragStart = pView->GetSelectionRect();
    pView->SetStoredSelectionRect(drag.m_rcDragStart);
    // Track mode 0 means that the press has not moved yet. The first real move starts tracking,
    // and a release that still finds 0 is treated as a click.
    pView->SetTrackMode(0);
    drag.m_bDragOutline = pView->SelectionIsComplex();
    // Under the select tool the centre follows the selection: (10,10)-(50,30) gives (30,20).
    // Rotate mode keeps the centre it has, which may be an object's own.
    if (CTelvaView::GetCurrentTool() == CTelvaView::kSelectTool) {
        CRect r = drag.m_rcDragStart;
        r.NormalizeRect();
        pView->SetRotationCentre(r.CenterPoint());
    }
    drag.m_ptAccepted = drag.IsHandleDrag() ? drag.m_ptHandleStart : docPt;
    pView->UpdateTransformPages();
    drag.SetDragAnchor(docPt);
}

// Returns the number of the handle under the point, or 0 for none, and passes handlePoint on to be
// filled. The stored selection kind decides whether the single object tests its own handles or the
// view tests those of the selection.
int CSelectTool::HitTestHandle(CTelvaView* pView, const CPoint& docPt, CPoint& handlePoint)
{
    CTelvaObj* pSingle = SingleSelected(pView);
    switch (pView->GetStoredSelectionKind()) {
    case 1:
        // For this kind only an object with both ends tests itself; another single object is
        // tested through the selection, unlike in the next case.
        if (pSingle && pSingle->HasBothEnds())
            return pSingle->HitTest(docPt.x, docPt.y, pView, TRUE, &handlePoint);
        return pView->HitTestSelection(docPt.x, docPt.y, TRUE, &handlePoint);
    case 2:
        if (pSingle)
            return pSingle->HitTest(docPt.x, docPt.y, pView, TRUE, &handlePoint);
        return pView->HitTestSelection(docPt.x, docPt.y, TRUE, &handlePoint);
    case 3:
        return pView->HitTestSelection(docPt.x, docPt.y, TRUE, &handlePoint);
    case 4: {
        const int nHandle = pView->HitTestSelection(docPt.x, docPt.y, TRUE, &handlePoint);
        // A mixed selection's handles rotate: the press switches to rotate and skew mode.
        if (nHandle != 0)
            pView->ChangeTool(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
        return nHandle;
    }
    default:
        return 0;
    }
}

// Settles what the press selects and returns whether an object with both ends reports itself as a
// blend. An object that is already selected leaves the selection alone, so that pressing one
// member of a group can drag the whole group.
BOOL CSelectTool::PressObject(CTelvaView* pView, UINT nFlags, CTelvaObj* pObj)
{
    BOOL bHitIsBlend = FALSE;
    if (pObj->HasBothEnds()) {
        bHitIsBlend = pObj->IsBlend();
        TakeCentreOf(pView, pObj);
    }
    const BOOL bShift = (nFlags & kShiftKey) != 0;
    if (!pView->IsSelected(pObj)) {
        // A locked object goes to the view's locked list instead of the selection, so the drag
        // that follows may find the selection empty; ReleaseTrackedDrag allows for that.
        if (pObj->m_bLocked) {
            pView->AddLockedSelection(pObj, bShift);
        } else {
            if (pView->GetLockedList().IsEmpty()) {
                // The old marks are invalidated before Select or ClearLockedList runs, while the
                // stored rectangles still tell where they are.
                pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
            } else {
                pView->InvalidateTrackerRect(pView->GetStoredLockedRect());
                pView->ClearLockedList();
                pView->UpdateWindow();
            }
            pView->Select(pObj, bShift);
            pView->SetMarqueeSelection(FALSE);
            if (CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool) {
                // An object pressed alone turns about the middle of its own bounds; one added with
                // Shift turns together with the others about the middle of the stored selection
                // rectangle.
                const BOOL bAlone = pView->GetSelection().GetCount() == 1;
                CRect r = bAlone ? pObj->m_rcBounds : pView->GetStoredSelectionRect();
                r.NormalizeRect();
                pView->SetRotationCentre(r.CenterPoint());
                // A blend alone turns the part just made active about that part's centre.
                if (bAlone && pObj->HasBothEnds())
                    TakeCentreOf(pView, pObj);
            }
        }
    }
    // Duplicating comes after the selection has been settled, so that a newly pressed object is
    // included. It also applies to an object that was selected before the press.
    if (nFlags & kControlKey)
        pView->DuplicateSelection();
    return bHitIsBlend;
}

void CSelectTool::PressEmptySpace(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    // With Shift held, the selection and the locked list both survive the press. A rubber band can
    // therefore run while a line or a blend is still selected, which the moves and the release
    // have to check for.
    if (!(nFlags & kShiftKey)) {
        pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kSelection, nullptr);
        pView->ClearSelectionList();
        if (!pView->GetLockedList().IsEmpty()) {
            pView->SetTrackMode(0);
            pView->InvalidateTrackerRect(pView->GetStoredLockedRect());
            pView->ClearLockedList();
            pView->UpdateWindow();
        }
    }
    BeginInteraction(std::make_unique<CRubberBandDrag>(pView, point));
}

// ---- Moves ----------------------------------------------------------------------------------------

void CSelectTool::OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    // A single blend or line is sent off before the capture test, because its handler does its own
    // hovering and rubber band checks. The remaining selections go through the tests below in
    // order: hover, rubber band, object being created, selection drag.
    if (CTelvaObj* pSingle = SingleSelected(pView)) {
        // A blend with both ends moves its active part; a straight line tracks its own ends.
        if (pSingle->HasBothEnds()) {
            MoveBlend(pView, nFlags, point, pSingle);
            return;
        }
        if (pSingle->IsLine()) {
            MoveLine(pView, nFlags, point, pSingle);
            return;
        }
    }
    if (!pView->HasCapture()) {
        HoverCursor(pView, nFlags, point);
        return;
    }
    if (GetRubberBand()) {
        MoveRubberBand(pView, point);
        return;
    }
    const CPoint docPt = Snapped(pView, ToDoc(pView, point));
    // Hidden handles mark an object that a drawing tool is still creating. Its moves stretch that
    // object instead of using a drag of this tool.
    if (pView->AreHandlesHidden()) {
        if (!pView->GetSelection().IsEmpty())
            MoveCreatedObject(pView, nFlags, point, docPt);
    } else if (CSelectionDrag* pDrag = GetSelectionDrag()) {
        MoveTrackedSelection(pView, *pDrag, point, docPt);
    }
}

void CSelectTool::MoveRubberBand(CTelvaView* pView, const CPoint& point)
{
    CPoint corner = point;
    const int nTool = CTelvaView::GetCurrentTool();
    // Under the select and shape tools the band follows the raw pointer. For other tools the
    // corner snaps to the grid, which works in document units, so it is converted there and back.
    if (nTool != CTelvaView::kSelectTool && nTool != CTelvaView::kShapeTool && pView->IsSnapToGridOn()) {
        CPoint doc = ToDoc(pView, corner);
        pView->SnapToGrid(doc);
        corner = ToClient(pView, doc);
    }
    GetRubberBand()->MoveTo(pView, corner);
    CViewTool::OnMouseMove(pView, 0, corner);
}

// Advances a move or handle drag by one step. The first step that changes the point starts
// tracking; later ones scroll if needed and shift the selection or its handle.
void CSelectTool::MoveTrackedSelection(CTelvaView* pView, CSelectionDrag& drag, const CPoint& point,
                                       const CPoint& docPt)
{
    // Only a move can turn into a drag to another window; a handle drag that leaves the frame goes
    // on here and scrolls.
    if (drag.IsMove() && IsOutsideDocumentFrame(pView, point)) {
        DragOutOfView(pView, drag);
        return;
    }
    const CPoint anchor = drag.GetDragAnchor();
    // The step is measured from the last snapped point: an anchor of (100,100) and a new point of
    // (110,95) give 10 and -5. Pointer moves that snap to the same point give 0 and 0 and are
    // ignored, so they do not start tracking either.
    const int dx = docPt.x - anchor.x;
    const int dy = docPt.y - anchor.y;
    if (dx == 0 && dy == 0)
        return;
    if (pView->GetTrackMode() == 0) {
        BeginTracking(pView, drag, docPt);
    } else if (drag.IsMove()) {
        // The order of calls matters: a zero step, then the scroll, another zero step only if the
        // view did scroll, and last the real step. The handle branch below and MoveCreatedObject
        // follow the same pattern.
        pView->DragSelectionBy(0, 0);
        if (ScrollIfOutside(pView, point, docPt)) {
            drag.SetScrolled(TRUE);
            pView->DragSelectionBy(0, 0);
        }
        pView->DragSelectionBy(dx, dy);
        // The scrolled mark stays set for the rest of the drag, so after one scroll every further
        // step of the move measures the redraw area again.
        if (drag.HasScrolled())
            drag.SetRedrawRect(pView->GetRedrawRectWithWrap(pView->GetStoredSelectionRect()));
    } else if (drag.IsHandleDrag() && drag.GetDragHandle() != 0) {
        pView->DragSelectionBy(0, 0);
        const BOOL bScrolled = ScrollIfOutside(pView, point, docPt);
        if (bScrolled)
            pView->DragSelectionBy(0, 0);
        pView->DragHandleTo(drag.GetDragHandle(), docPt.x, docPt.y);
        if (bScrolled) {
            pView->SetStoredSelectionRect(pView->GetSelectionRect());
            drag.SetRedrawRect(pView->GetRedrawRectWithWrap(pView->GetStoredSelectionRect()));
        }
    }
    // The anchor serves twice: the next move takes its difference from it, and the release uses it
    // as the end point of the drag in place of the point in the button message.
    drag.SetDragAnchor(docPt);
    SetDragCursor(pView, drag);
}

BOOL CSelectTool::IsOutsideDocumentFrame(CTelvaView* pView, const CPoint& point)
{
    // Between the client area and the frame's edge the view keeps scrolling; only past the
    // edge does the user mean another window.
    CFrameWnd* pFrame = pView->GetParentFrame();
    // Without a frame window there is no edge to pass, so the drag stays in this view and keeps
    // scrolling.
    if (pFrame == nullptr || pFrame->m_hWnd == nullptr)
        return FALSE;
    CRect frame;
    pFrame->GetWindowRect(&frame);
    // The frame rectangle is in screen coordinates, so a copy of the client point is converted
    // before the two are compared.
    CPoint screen = point;
    pView->ClientToScreen(&screen);
    return !frame.PtInRect(screen);
}

void CSelectTool::DragOutOfView(CTelvaView* pView, CSelectionDrag& drag)
{
    // The move ends as Esc ends it, so that the objects leave from where they were and only
    // the drop (or a move out of this document) records anything.
    if (pView->GetTrackMode() != 0)
        pView->CancelSelectionDrag(drag);
    // The press point is copied out because EndInteraction destroys the drag that the reference
    // stands for; drag must not be touched after that call.
    const CPoint grab = drag.m_ptDown;
    EndInteraction();
    pView->ReleaseCapture();
    pView->DragSelection(grab);
    pView->SetTrackMode(0);
}

// Runs once per drag, on the first step that moves. It measures the selection and stores the
// result as the start, the copy and the stored rectangle, which the later redraw and finishing
// steps work from.
void CSelectTool::BeginTracking(CTelvaView* pView, CSelectionDrag& drag, const CPoint& docPt)
{
    pView->ClearReflowList();
    pView->SetSelectionCopyRect(pView->GetSelectionRect());
    drag.m_rcDragStart = pView->GetSelectionCopyRect();
    pView->SetStoredSelectionRect(drag.m_rcDragStart);
    drag.SetRedrawRect(pView->GetRedrawRectWithWrap(drag.m_rcDragStart));
    drag.m_ptCenterAtStart = pView->GetRotationCentre();
    // An outline drag, used for a complex selection, skips the drag hook and the transform. The
    // release looks at the same flag, so the flag must not change while a drag is running.
    if (!drag.m_bDragOutline) {
        pView->OnDragHook();
        pView->TrackSelection(drag, docPt);
        // BeginTransform is matched by EndTransform in ReleaseLiveDrag, which tests for the same
        // handle drag in rotate mode; change both conditions together.
        if (drag.IsHandleDrag() && CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool)
            pView->BeginTransform(drag);
    } else {
        pView->TrackSelection(drag, docPt);
    }
    pView->SetSelectTrackDC(1);
}

// Returns TRUE only if the point lay outside the client area and the view was scrolled, which
// tells the caller to repeat its zero step or renew its redraw area.
BOOL CSelectTool::ScrollIfOutside(CTelvaView* pView, const CPoint& point, const CPoint& docPt)
{
    if (!pView->IsOutsideClient(point))
        return FALSE;
    pView->AutoScrollToPoint(point);
    // A drawing tool that hands its moves here reads the last point tracked.
    s_lastPoint = ToClient(pView, docPt);
    return TRUE;
}

// The first move only sets up the tracking, and stretching begins with the second. Handle and
// anchor are read from the view, because the drag belongs to the drawing tool and not to this one.
void CSelectTool::MoveCreatedObject(CTelvaView* pView, UINT nFlags, const CPoint& point, const CPoint& docPt)
{
    if (pView->GetTrackMode() == 0) {
        // Taking the head requires a selection that is not empty; OnMouseMove checks that before
        // it calls.
        CTelvaObj* pHead = static_cast<CTelvaObj*>(pView->GetSelection().GetHead());
        pView->SetStoredSelectionRect(pHead->m_rcBounds);
        pView->SetCreateTrackDC(1);
        s_lastPoint = point;
    } else {
        pView->DragSelectionBy(0, 0);
        if (ScrollIfOutside(pView, point, docPt))
            pView->DragSelectionBy(0, 0);
        pView->DragHandleTo(pView->GetDragHandle(), docPt.x, docPt.y);
    }
    (void)nFlags;
    pView->SetDragAnchor(docPt);
}

void CSelectTool::SetDragCursor(CTelvaView* pView, const CSelectionDrag& drag)
{
    // Handle cursors appear only while this object's own tool is current. A drag running under
    // another tool gets the arrow from the last branch.
    if (drag.IsHandleDrag() && IsOwnToolCurrent()) {
        if (pView->GetSelection().IsEmpty())
            return;
        CTelvaObj* pSingle = SingleSelected(pView);
        if (pSingle && pView->GetStoredSelectionKind() == 2)
            ::SetCursor(pSingle->GetHandleCursor(drag.GetDragHandle(), pView));
        else
            ::SetCursor(pView->GetHandleCursor(drag.GetDragHandle()));
        return;
    }
    if (drag.IsMove() && IsOwnToolCurrent())
        ::SetCursor(pView->LoadStandardCursor(IDC_SIZEALL));
    else
        ::SetCursor(pView->LoadStandardCursor(IDC_ARROW));
}

// A handle under the pointer decides the cursor; a miss falls through to the base class. The hit
// test has to choose between object and selection handles by the stored kind, so that hovering
// shows the cursor of the handle it found.
void CSelectTool::HoverCursor(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    if (!IsOwnToolCurrent())
        return;
    if (!pView->GetSelection().IsEmpty()) {
        const CPoint docPt = ToDoc(pView, point);
        CPoint handlePoint(0, 0);
        CTelvaObj* pSingle = SingleSelected(pView);
        if (pSingle && pView->GetStoredSelectionKind() == 2) {
            if (const int nHandle = pSingle->HitTest(docPt.x, docPt.y, pView, TRUE, &handlePoint)) {
                ::SetCursor(pSingle->GetHandleCursor(nHandle, pView));
                return;
            }
        } else if (const int nHandle = pView->HitTestSelection(docPt.x, docPt.y, TRUE, &handlePoint)) {
            ::SetCursor(pView->GetHandleCursor(nHandle));
            return;
        }
    }
    CViewTool::OnMouseMove(pView, nFlags, point);
}

// Lines and blends come here. They test their own handles whatever selection kind is stored, which
// is why HoverCursor is not used for them.
void CSelectTool::HoverSingleObject(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pObj)
{
    if (!IsOwnToolCurrent())
        return;
    const CPoint docPt = ToDoc(pView, point);
    CPoint handlePoint(0, 0);
    if (const int nHandle = pObj->HitTest(docPt.x, docPt.y, pView, TRUE, &handlePoint))
        ::SetCursor(pObj->GetHandleCursor(nHandle, pView));
    else
        CViewTool::OnMouseMove(pView, nFlags, point);
}

void CSelectTool::MoveCreatedLine(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pObj)
{
    CDrawLine* pLine = static_cast<CDrawLine*>(pObj);
    // The line tool's creation drag: its release repaints what the moves covered.
    CToolInteraction* pCreation = CViewTool::FindInteraction(pView);
    if (!pCreation)
        return;
    const CPoint docPt = Snapped(pView, ToDoc(pView, point));
    // The first move records the line's bounds in the interaction and the view, then goes on to
    // track in the same call, so the line follows the pointer at once.
    if (pView->GetTrackMode() == 0) {
        pCreation->SetRedrawRect(pLine->m_rcBounds);
        pView->SetSelectionCopyRect(pLine->m_rcBounds);
        pView->SetStoredSelectionRect(pLine->m_rcBounds);
        pCreation->SetTrackRect(pLine->m_rcBounds);
        pView->SetCreateTrackDC(1);
    }
    // A new line is a drag of its end handle; a step outside the window scrolls the view first
    // and takes the redraw area along.
    if (pCreation->GetDragHandle() != 0) {
        const BOOL bOutside = pView->IsOutsideClient(point);
        if (bOutside) {
            pCreation->SetScrolled(TRUE);
            pView->AutoScrollToPoint(point);
            pView->UpdateWindow();
        }
        pLine->TrackEndpoint(pView, nFlags, docPt.x, docPt.y);
        // TrackEndpoint has changed the bounds by now, so the redraw area after a scroll is taken
        // from the line's new position. Without a scroll the area stays as it was.
        if (bOutside)
            pCreation->SetRedrawRect(pLine->m_rcBounds);
    }
    pCreation->SetDragAnchor(docPt);
    s_lastPoint = point;
}

void CSelectTool::MoveLine(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pObj)
{
    CDrawLine* pLine = static_cast<CDrawLine*>(pObj);
    // The tests go from hovering to the rubber band, then to a line being created, and only then
    // to a drag of this tool. The band comes before the others because a Shift press on empty
    // space can start one while the line stays selected.
    if (!pView->HasCapture()) {
        HoverSingleObject(pView, nFlags, point, pLine);
        return;
    }
    if (GetRubberBand()) {
        MoveRubberBand(pView, point);
        return;
    }
    if (pView->AreHandlesHidden()) {
        MoveCreatedLine(pView, nFlags, point, pLine);
        return;
    }
    CSelectionDrag* pDrag = GetSelectionDrag();
    if (!pDrag)
        return;
    CSelectionDrag& drag = *pDrag;
    const CPoint docPt = Snapped(pView, ToDoc(pView, point));
    // The bounds are stored before the first step changes them, so the start rectangle and the
    // redraw area cover the line where it was.
    if (pView->GetTrackMode() == 0) {
        drag.m_rcDragStart = pLine->m_rcBounds;
        drag.SetRedrawRect(pLine->m_rcBounds);
        pView->SetSelectionCopyRect(pLine->m_rcBounds);
        pView->SetStoredSelectionRect(pLine->m_rcBounds);
        drag.SetTrackRect(pLine->m_rcBounds);
        pView->SetCreateTrackDC(1);
    }
    // The first move moves the line too, so that it stays under the pointer.
    // A step outside the window scrolls the view first and takes the redraw area along.
    auto step = [&](void (CDrawLine::*track)(CObjectView*, UINT, int, int)) {
        // TrackMove and TrackEndpoint have the same signature, so one lambda handles scrolling for
        // both. The document point was converted before the scroll and remains the target after
        // it.
        const BOOL bOutside = pView->IsOutsideClient(point);
        if (bOutside) {
            drag.SetScrolled(TRUE);
            pView->AutoScrollToPoint(point);
            pView->UpdateWindow();
        }
        (pLine->*track)(pView, nFlags, docPt.x, docPt.y);
        if (bOutside)
            drag.SetRedrawRect(pLine->m_rcBounds);
    };
    if (drag.IsMove())
        step(&CDrawLine::TrackMove);
    else if (drag.IsHandleDrag() && drag.GetDragHandle() != 0)
        step(&CDrawLine::TrackEndpoint);
    // The anchor advances even when neither kind of step ran, since ReleaseLine reads its end
    // point from here.
    drag.SetDragAnchor(docPt);
    if (drag.IsHandleDrag() && IsOwnToolCurrent()) {
        if (!pView->GetSelection().IsEmpty())
            ::SetCursor(pLine->GetHandleCursor(drag.GetDragHandle(), pView));
    } else if (IsOwnToolCurrent()) {
        CViewTool::OnMouseMove(pView, nFlags, point);
    }
}

// ---- Release --------------------------------------------------------------------------------------

void CSelectTool::OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    // The drag ends with this release whatever it did.
    std::unique_ptr<CToolInteraction> pEnding = TakeInteraction();
    // The tool has given up the drag, but pEnding keeps it alive until this method returns, so
    // references passed to the release helpers stay valid. If it was neither kind, both pointers
    // are null and just the general finishing steps run.
    auto* pDrag = dynamic_cast<CSelectionDrag*>(pEnding.get());
    auto* pBand = dynamic_cast<CRubberBandDrag*>(pEnding.get());
    CTelvaObj* pSingle = SingleSelected(pView);
    // The rubber band is excluded because Shift on empty space leaves the blend selected; such a
    // release has to select by the band and not finish a blend drag. The line branch below
    // excludes it for the same reason.
    if (pSingle && pSingle->HasBothEnds() && !pBand) {
        if (pDrag && pView->HasCapture())
            ReleaseBlend(pView, *pDrag, pSingle);
        CViewTool::OnLButtonUp(pView, nFlags, point);
        return;
    }
    if (pSingle && pSingle->IsLine() && !pView->AreHandlesHidden() && !pBand) {
        // Track mode 0 here means a click on the line, and then there is no movement to finish or
        // record.
        if (pDrag && pView->HasCapture() && pView->GetTrackMode() != 0)
            ReleaseLine(pView, *pDrag, pSingle);
        if (m_toolId == CTelvaView::kSelectTool)
            m_bBandSelected = FALSE;
        CViewTool::OnLButtonUp(pView, nFlags, point);
        return;
    }
    // The flag is cleared before the band is released, because ReleaseRubberBand sets it to TRUE
    // again. The rotate tool's object leaves its own flag alone.
    if (m_toolId == CTelvaView::kSelectTool)
        m_bBandSelected = FALSE;
    // If the capture is gone, as it is after CancelInteraction, the drag is not finished and
    // nothing is recorded; only the base class sees the release.
    if (pView->HasCapture()) {
        if (pBand)
            ReleaseRubberBand(pView, *pBand);
        else if (pDrag && pView->GetTrackMode() != 0)
            ReleaseTrackedDrag(pView, *pDrag);
        // The helpers above close their tracking themselves. This catches tracking that is still
        // open when neither of them ran, such as that of an object being created.
        if (pView->GetTrackMode() != 0)
            pView->SetSelectTrackDC(0);
        if (pDrag) {
            pView->ReflowWrappedStories();
            pView->UpdateTextFramesBar();
        }
        pView->UpdateTransformPages();
    }
    CViewTool::OnLButtonUp(pView, nFlags, point);
}

void CSelectTool::ReleaseRubberBand(CTelvaView* pView, const CRubberBandDrag& band)
{
    if (pView->GetTrackMode() != 0)
        pView->SetSelectTrackDC(0);
    // The band rectangle comes back in client coordinates; the selection takes it like that, and
    // the node selection below converts a copy.
    const CRect bandRect = band.Erase(pView);
    pView->SelectInRect(bandRect, TRUE);
    pView->SetMarqueeSelection(TRUE);
    CTelvaObj* pSingle = SingleSelected(pView);
    if (pSingle) {
        CRect docBand = bandRect;
        // The band can be drawn in either direction, so the copy is normalized before it is
        // converted for the node test in document units.
        docBand.NormalizeRect();
        pView->ClientToDocRect(docBand);
        pSingle->SelectNodesInRect(docBand.left, docBand.top, docBand.right, docBand.bottom, pView);
    }
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    // With no single object the kind is taken as 0, which never leads to rotate mode, so a band
    // round several objects returns to the select tool.
    const int nKind = pSingle ? pSingle->GetObjectKind() : 0;
    const BOOL bRotatable = nKind == 4 || nKind == 5;
    if (bRotatable)
        TakeCentreOf(pView, pSingle);
    if (m_toolId == CTelvaView::kSelectTool) {
        // The centre is read before ChangeTool and put back after it, because changing the tool
        // may set another one.
        const CPoint center = pView->GetRotationCentre();
        pView->ChangeTool(CTelvaView::GetCurrentTool(), bRotatable ? CTelvaView::kRotateTool : CTelvaView::kSelectTool);
        // Entering rotate and skew mode must keep the object's own centre.
        if (bRotatable)
            pView->SetRotationCentre(center);
    }
    if (pView->GetSelection().GetCount() > 1)
        pView->NotifySelectionSelected();
    pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    if (m_toolId == CTelvaView::kSelectTool)
        m_bBandSelected = TRUE;
}

// Finishes a drag that has really moved; the caller has already ruled out track mode 0. The area
// covered by the moves is invalidated before the finishing steps put new rectangles in place.
void CSelectTool::ReleaseTrackedDrag(CTelvaView* pView, CSelectionDrag& drag)
{
    pView->InvalidateTrackerRect(drag.GetRedrawRect());
    // A drag on a locked object leaves nothing selected to move: the document stays as it was.
    if (pView->GetSelection().IsEmpty()) {
        pView->SetSelectTrackDC(0);
        return;
    }
    if (drag.m_bDragOutline)
        ReleaseOutlineDrag(pView, drag);
    else
        ReleaseLiveDrag(pView, drag);
    // Reached only with something selected, so a drag that moved no object does not mark the
    // document as changed.
    pView->GetDocument()->SetModifiedFlag(TRUE);
}

void CSelectTool::ReleaseOutlineDrag(CTelvaView* pView, CSelectionDrag& drag)
{
    pView->SetSelectTrackDC(0);
    const CPoint release = drag.GetDragAnchor();
    // A right button press during the drag turns the release into a copy; the same flag is read in
    // the live, line and blend releases.
    if (drag.m_bRightButtonInDrag)
        pView->FinishCopyDrag(drag, release.x, release.y);
    else
        pView->FinishHandleDrag(drag, release.x, release.y);
    if (drag.HasScrolled()) {
        drag.SetScrolled(FALSE);
        pView->InvalidateAll(FALSE);
    } else {
        // Measured after the finishing call, so that it covers where the objects ended up; the
        // caller has already invalidated the area of the moves.
        drag.SetRedrawRect(pView->GetRedrawRectWithWrap(pView->GetStoredSelectionRect()));
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    }
    pView->GetDocument()->UpdateAllViews(pView, ViewUpdateHint::kRedrawAll, nullptr);
}

void CSelectTool::ReleaseLiveDrag(CTelvaView* pView, CSelectionDrag& drag)
{
    pView->SetSelectTrackDC(0);
    // The stored rectangle is brought up to date before the finishing call, as in ReleaseLine,
    // where the record measures it.
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    const CPoint release = drag.GetDragAnchor();
    if (drag.m_bRightButtonInDrag)
        pView->FinishCopyDrag(drag, release.x, release.y);
    else
        pView->FinishSelectionDrag(drag, release.x, release.y);
    CTelvaObj* pSingle = SingleSelected(pView);
    // The blend flag was set at the press and says nothing about the present selection, so the
    // single object is checked as well before it is recalculated.
    if (drag.m_bHitIsBlend && pSingle) {
        pSingle->RecalcBounds();
        pSingle->RecalcBlend(0);
        pView->InvalidateTrackerRect(pSingle->m_rcBounds);
    }
    // Turning closes the transform that BeginTracking opened, while resizing updates what depends
    // on the selection. A plain move needs neither.
    if (drag.IsHandleDrag()) {
        if (CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool)
            pView->EndTransform(drag.GetDragHandle());
        else if (CTelvaView::GetCurrentTool() == CTelvaView::kSelectTool)
            pView->UpdateSelectionDependents();
    }
    if (drag.HasScrolled()) {
        drag.SetScrolled(FALSE);
        pView->InvalidateAll(FALSE);
    } else {
        pView->SetStoredSelectionRect(pView->GetSelectionRect());
        pView->InvalidateTrackerRect(pView->GetRedrawRectWithWrap(pView->GetStoredSelectionRect()));
    }
    // The selection is asked again after the finishing steps, so that the object notified here is
    // the one selected now.
    pSingle = SingleSelected(pView);
    if (pSingle) {
        // A handle dragged past the opposite side can leave the edges reversed: a left edge moved
        // from 10 to 60 with the right at 50 becomes 50 to 60 here. The stored rectangle is
        // measured again afterwards.
        pSingle->m_rcBounds.NormalizeRect();
        pView->SetStoredSelectionRect(pView->GetSelectionRect());
        pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pSingle);
    } else {
        pView->SetStoredSelectionRect(pView->GetSelectionRect());
    }
    pView->GetDocument()->UpdateAllViews(pView, ViewUpdateHint::kRedrawAll, nullptr);
}

void CSelectTool::ReleaseLine(CTelvaView* pView, CSelectionDrag& drag, CTelvaObj* pLine)
{
    // Closes the creation tracking that MoveLine opened; lines do not use the selection tracking
    // of the other drags.
    pView->SetCreateTrackDC(0);
    // The line tracked itself: the stored rectangle catches up before the record measures it.
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    const CPoint release = drag.GetDragAnchor();
    if (drag.m_bRightButtonInDrag)
        pView->FinishCopyDrag(drag, release.x, release.y);
    else
        pView->FinishSelectionDrag(drag, release.x, release.y);
    // Both the area covered by the moves and the final place are invalidated, so neither the old
    // nor the new position keeps stale drawing.
    pView->InvalidateTrackerRect(drag.GetRedrawRect());
    pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    pView->InvalidateObject(pLine);
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    pView->UpdateWindow();
    pView->GetDocument()->UpdateAllViews(pView, ViewUpdateHint::kRedrawAll, nullptr);
    pView->GetDocument()->SetModifiedFlag(TRUE);
}

// ---- Blends ---------------------------------------------------------------------------------------

void CSelectTool::MoveBlend(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pBlend)
{
    // Hovering and the rubber band are settled first, as for a line. What remains is a drag of the
    // active part or of a handle, advanced from anchor to anchor.
    if (!pView->HasCapture()) {
        HoverSingleObject(pView, nFlags, point, pBlend);
        return;
    }
    if (GetRubberBand()) {
        MoveRubberBand(pView, point);
        return;
    }
    CSelectionDrag* pDrag = GetSelectionDrag();
    if (!pDrag)
        return;
    CSelectionDrag& drag = *pDrag;
    const CPoint docPt = Snapped(pView, ToDoc(pView, point));
    const CPoint anchor = drag.GetDragAnchor();
    const int dx = docPt.x - anchor.x;
    const int dy = docPt.y - anchor.y;
    // Leaving before tracking starts keeps the track mode at 0, so a press that does not move
    // reaches ReleaseBlend as a click.
    if (dx == 0 && dy == 0)
        return;
    pView->ClearReflowList();
    if (pView->GetTrackMode() == 0)
        BeginBlendTracking(pView, drag, pBlend);
    // Tracking may have begun just above, and the step still runs in the same call;
    // BeginBlendTracking saved the anchor point for that first step.
    if (drag.IsMove()) {
        pBlend->OnMouseMove(pView, nFlags, docPt.x, docPt.y);
    } else if (drag.IsHandleDrag() && pView->GetTrackMode() != 0) {
        pView->DragObjectBy(0, 0);
        const BOOL bScrolled = ScrollIfOutside(pView, point, docPt);
        if (bScrolled)
            pView->DragObjectBy(0, 0);
        // The handle step comes after the zero steps round the scroll, in the same order as for an
        // ordinary selection.
        pView->DragObjectHandleTo(drag.GetDragHandle(), docPt.x, docPt.y);
        if (bScrolled) {
            pView->SetStoredSelectionRect(pView->GetSelectionRect());
            drag.SetRedrawRect(pView->GetRedrawRectWithWrap(pView->GetStoredSelectionRect()));
        }
    }
    drag.SetDragAnchor(docPt);
    SetDragCursor(pView, drag);
}

// The copy rectangle keeps the bounds of the whole selection, while the stored and the start
// rectangle hold only the active part. FinishBlendDrag repaints from these different areas, so
// they must not be merged.
void CSelectTool::BeginBlendTracking(CTelvaView* pView, CSelectionDrag& drag, CTelvaObj* pBlend)
{
    pView->SetSelectionCopyRect(pView->GetSelectionRect());
    CRect active;
    pBlend->GetActiveBounds(active);
    pView->SetStoredSelectionRect(active);
    drag.m_rcDragStart = active;
    drag.SetRedrawRect(pView->GetRedrawRectWithWrap(active));
    TakeCentreOf(pView, pBlend);
    drag.m_ptCenterAtStart = pView->GetRotationCentre();
    // Either the transform is opened for a turn or the press point is saved for a move. A resize
    // under the select tool needs neither.
    if (drag.IsHandleDrag() && CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool) {
        pView->BeginSingleTransform(drag);
    } else if (drag.IsMove()) {
        // From the press point, so that the first step is not lost: the active part stays
        // under the pointer.
        const CPoint anchor = drag.GetDragAnchor();
        pBlend->UpdateSaved(anchor.x, anchor.y);
    }
    pView->SetSelectTrackDC(1);
}

// Invalidates the stored rectangle, with its wrap area, plus a margin of four client pixels. The
// margin is converted to document units first, so it looks the same at every zoom: at 10 units per
// pixel it is 40 units.
void CSelectTool::InvalidateBlendArea(CTelvaView* pView, BOOL bErase)
{
    CRect area = pView->GetRedrawRectWithWrap(pView->GetStoredSelectionRect());
    CSize four(4, 4);
    pView->ClientToDocSize(four);
    area.InflateRect(four.cx, four.cy);
    pView->DocToClientRect(area);
    // Converting to client coordinates can swap the edges if the axes run in opposite directions,
    // so the rectangle is put in order before it is invalidated.
    area.NormalizeRect();
    pView->InvalidateClientRect(area, bErase);
}

// The track mode separates a drag from a click, so it has to be read before FinishBlendDrag closes
// the tracking.
void CSelectTool::ReleaseBlend(CTelvaView* pView, CSelectionDrag& drag, CTelvaObj* pBlend)
{
    if (pView->GetTrackMode() != 0)
        FinishBlendDrag(pView, drag, pBlend);
    else {
        // A click: the blend's bounds are tidied and it is drawn again.
        pBlend->m_rcBounds.NormalizeRect();
        pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pBlend);
    }
    // The cache is freed after a move drag in both cases, and only once FinishBlendDrag has
    // stopped working with the blend.
    if (drag.IsMove())
        pBlend->FreeBlendCache();
    if (pView->GetTrackMode() != 0)
        pView->SetSelectTrackDC(0);
    pView->ReflowWrappedStories();
    pView->UpdateTransformPages();
    pView->GetDocument()->SetModifiedFlag(TRUE);
}

// Repaints the old areas, applies the drag as a copy or as a change and restores the rectangle the
// handles sit on. The outline branch measures the selection afterwards; the live branch brings the
// blend itself up to date before it finishes.
void CSelectTool::FinishBlendDrag(CTelvaView* pView, CSelectionDrag& drag, CTelvaObj* pBlend)
{
    const CPoint release = drag.GetDragAnchor();
    const BOOL bCopy = drag.m_bRightButtonInDrag;
    pView->SetSelectTrackDC(0);
    if (drag.m_bDragOutline) {
        pView->InvalidateTrackerRect(pView->GetSelectionCopyRect());
        pView->InvalidateTrackerRect(drag.GetRedrawRect());
        if (bCopy)
            pView->FinishCopyDrag(drag, release.x, release.y);
        else
            pView->FinishHandleDrag(drag, release.x, release.y);
        pView->SetStoredSelectionRect(pView->GetSelectionRect());
        InvalidateBlendArea(pView, TRUE);
    } else {
        pView->InvalidateTrackerRect(pView->GetSelectionCopyRect());
        pView->InvalidateTrackerRect(drag.GetRedrawRect());
        pView->InvalidateTrackerRect(drag.m_rcDragStart);
        if (drag.IsHandleDrag()) {
            // A handle drag in rotate mode closes what BeginSingleTransform opened at the start of
            // tracking.
            if (CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool)
                pView->EndTransform(drag.GetDragHandle());
            else
                pView->UpdateSelectionDependents();
        }
        // With the blend flag set, the bounds are recalculated before EndDrag, and the new bounds
        // are repainted. Otherwise only the stored rectangle and its wrap area need repainting.
        if (drag.m_bHitIsBlend) {
            pBlend->RecalcBounds();
            pBlend->EndDrag(pView);
            pView->InvalidateTrackerRect(pBlend->m_rcBounds);
        } else {
            drag.SetRedrawRect(pView->GetRedrawRectWithWrap(pView->GetStoredSelectionRect()));
            pView->InvalidateTrackerRect(drag.GetRedrawRect());
        }
        // The rectangle is saved because the finishing call may replace it. After a move it is put
        // back, so that the handles stay on the active part rather than on the whole blend.
        const CRect stored = pView->GetStoredSelectionRect();
        if (bCopy)
            pView->FinishCopyDrag(drag, release.x, release.y);
        else
            pView->FinishSelectionDrag(drag, release.x, release.y);
        // A turn, skew or size of the whole blend leaves its handles on its new bounds.
        pView->SetStoredSelectionRect(drag.IsHandleDrag() ? pView->GetSelectionRect() : stored);
        // A moved part takes its rotation centre along.
        if (drag.IsMove() && CTelvaView::GetCurrentTool() == CTelvaView::kRotateTool)
            TakeCentreOf(pView, pBlend);
        InvalidateBlendArea(pView, FALSE);
    }
    pView->GetDocument()->UpdateAllViews(pView, ViewUpdateHint::kRedrawAll, nullptr);
}

// ---- Double-click, right button and Esc -----------------------------------------------------------

void CSelectTool::OnLButtonDblClk(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    // With Shift the object under the pointer leaves the selection, and empty space does nothing;
    // without Shift the current selection is opened for editing.
    if (nFlags & kShiftKey) {
        if (CTelvaObj* pObj = pView->GetDocument()->ObjectAt(ToDoc(pView, point), pView))
            pView->DeselectAndInvalidate(pObj);
        return;
    }
    pView->EditSelection();
}

void CSelectTool::OnRButtonDown(CTelvaView* /*pView*/, UINT /*nFlags*/, const CPoint& /*point*/)
{
    // Has an effect only while a selection drag is running. The mark lasts as long as that drag,
    // so the button need not be held until the release.
    if (CSelectionDrag* pDrag = GetSelectionDrag())
        pDrag->m_bRightButtonInDrag = TRUE;
}

void CSelectTool::OnCancel(CTelvaView* pView)
{
    CancelInteraction(pView);
}

void CSelectTool::CancelInteraction(CTelvaView* pView)
{
    // The capture tells whether a drag is still running; without it there is nothing to undo, and
    // a second Esc has no effect.
    if (!pView->HasCapture())
        return;
    pView->ReleaseCapture();
    // A rubber band only goes; a move or handle drag that Esc ends leaves the document as it
    // was before the drag.
    if (CToolInteraction* pInteraction = GetInteraction())
        pInteraction->Cancel(pView);
    // Ending comes after Cancel, because it destroys the interaction whose start values Cancel may
    // need.
    EndInteraction();
}

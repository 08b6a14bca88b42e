// The Blend roll-up's requests on a blend (Apply, Reverse, Detach), attaching a path, Remove
// Effects and the Transformation panel on the active part, each with its undo record.
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "curves/DrawBezier.h"
#include "effects/BlendTwoObjects.h"
#include "model/CurrentTool.h"
#include "model/GroupObj.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoBlend.h"
#include "undo/UndoBlendAlongPath.h"
#include "undo/UndoBlendTransform.h"
#include "undo/UndoMirror.h"
#include "undo/UndoMove.h"
#include "undo/UndoRemoveBlendEffect.h"
#include "undo/UndoRotate.h"
#include "undo/UndoSize.h"
#include "undo/UndoSkew.h"

namespace {

// Index of the blend in the effect-flags record of Remove Effects.
constexpr int kBlendFlag = 6;

// The records the Transformation panel's pages pass, in their memory layout.
struct MoveRequest {
    int x;
    int y;
    // Nonzero makes x and y a displacement; zero makes them the new position of the left and top
    // edges.
    int relative;
};
struct RotateRequest {
    // In radians, since it goes straight to cos and sin; x and y below are the centre of the turn.
    double angle;
    int x;
    int y;
};
struct SizeRequest {
    int width;
    int height;
};
struct MirrorRequest {
    int horizontal;
    int vertical;
};
struct SkewRequest {
    // Both are angles in radians; the tangent of each becomes the shear factor, and 0.0 means no
    // skew in that direction.
    double horizontal;
    double vertical;
};
// An exclusive limit: 28799 is the largest width or height accepted.
constexpr int kLargestSize = 28800;

// Does nothing without a view, so callers pass pView on untested.
void SetTracker(CObjectView* pView, const CRect& rect)
{
    if (pView) {
        pView->SetStoredSelectionRect(rect);
        pView->InvalidateTrackerRect(rect);
    }
}

}  // namespace

// For Apply, lParams is the address of a BlendParams block; Reverse and Detach ignore it. Apply
// takes the block's values and rebuilds the steps, while Reverse only flips the stacking of the
// present parameters. A refused request leaves the blend and the undo stack as they were.
void CBlendTwoObjects::ApplyBlend(CObjectView* pView, int nCode, LPARAM lParams)
{
    if (nCode == kCodeDetach) {
        DetachPath(pView);
        return;
    }
    if ((nCode != kCodeApply && nCode != kCodeReverse) || (nCode == kCodeApply && lParams == 0))
        return;
    BlendParams params = m_params;
    if (nCode == kCodeApply) {
        std::memcpy(&params, reinterpret_cast<const void*>(lParams), sizeof(params));
        // A block outside what the roll-up sends is refused rather than built.
        if (!params.IsValid())
            return;
        // The stacking in the block is ignored: Apply keeps the present order, and only Reverse
        // changes it.
        params.stacking = m_params.stacking;
    } else {
        params.stacking = m_params.stacking ? 0 : 1;
    }
    Invalidate();
    // Must come before the assignment below, because the record takes its "before" values from
    // m_params.
    RecordParams(pView, nCode, params);
    m_params = params;
    // Reverse skips the rebuild: drawing reads the stacking each time and walks the same steps
    // from the other end.
    if (nCode == kCodeApply)
        RecalcBlend();
    SetTracker(pView, m_rcBounds);
    Invalidate();
}

void CBlendTwoObjects::RecordParams(CObjectView* pView, int nCode, const BlendParams& after)
{
    // Without a document there is no undo stack; the caller's change then goes ahead unrecorded.
    if (m_pDocument == nullptr)
        return;
    auto* pRecord = MakeUndoRecord<CUndoBlend>(*m_pDocument, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    pRecord->m_nKind = static_cast<WORD>(nCode);
    pRecord->m_params = m_params;
    pRecord->m_paramsAfter = after;
    if (pRecord->m_objects.IsEmpty())
        pRecord->m_objects.AddTail(this);
    m_pDocument->GetUndoStack().Push(pRecord);
}

// Hands the path back to the document as an object of its own and rebuilds the steps without it.
// The blend and its two ends stay.
void CBlendTwoObjects::DetachPath(CObjectView* pView)
{
    if (m_pPath == nullptr)
        return;
    Invalidate();
    if (m_pDocument) {
        auto* pRecord = MakeUndoRecord<CUndoBlendAlongPath>(*m_pDocument, CCurrentTool::Get(),
                                                            CObjectView::SelectionHint(pView));
        pRecord->m_pPreviousPath = m_pPath;
        pRecord->m_pBlend = this;
        // The same centre is stored as before and after, so the record describes no movement of
        // the ends.
        pRecord->m_startCentre = pRecord->m_startCentreAfter = m_pStart->m_rcBounds.CenterPoint();
        pRecord->m_endCentre = pRecord->m_endCentreAfter = m_pEnd->m_rcBounds.CenterPoint();
        m_pDocument->GetUndoStack().Push(pRecord);
    }
    CTelvaObj* pPath = m_pPath;
    // Cleared before RecalcBlend, which would otherwise still find a path to lay the steps on.
    m_pPath = nullptr;
    if (m_pDocument)
        m_pDocument->Add(pPath);
    // The path may have been the active part, and it no longer belongs to the blend.
    m_nActivePart = kPartWhole;
    RecalcBlend();
    SetTracker(pView, m_rcBounds);
    Invalidate();
}

// Makes the clicked object the blend's path, but only while the view is in path-link mode and both
// ends exist. The curve is obtained before anything is altered, so a failed conversion leaves the
// blend, the object and the document untouched.
void CBlendTwoObjects::AttachObject(CTelvaObj* pObj, CObjectView* pView, int /*x*/, int /*y*/)
{
    if (pObj == nullptr || pObj == this || !pView || pView->GetLinkMode() != kPathLinkMode ||
        m_pStart == nullptr || m_pEnd == nullptr)
        return;
    // The path is a curve of the document's curve class, so that the blend's record reads back.
    CDrawBezier* pCurve = MakeBezierFrom(pObj);
    if (pCurve == nullptr)
        return;
    Invalidate();
    pObj->Invalidate();
    // Created early to catch the ends' centres before they move onto the path, but pushed only at
    // the end, when the new path and the later centres are known.
    CUndoBlendAlongPath* pRecord =
        m_pDocument ? MakeUndoRecord<CUndoBlendAlongPath>(*m_pDocument, CCurrentTool::Get(),
                                                          CObjectView::SelectionHint(pView)) : nullptr;
    if (pRecord) {
        pRecord->m_pPreviousPath = m_pPath;
        pRecord->m_pBlend = this;
        pRecord->m_startCentre = m_pStart->m_rcBounds.CenterPoint();
        pRecord->m_endCentre = m_pEnd->m_rcBounds.CenterPoint();
    }
    // A path already in use is not lost: it returns to the document as a separate object.
    if (m_pPath && m_pDocument)
        m_pDocument->Add(m_pPath);
    if (m_pDocument)
        m_pDocument->Remove(pObj);
    m_pPath = pCurve;
    // MakeBezierFrom may give back the object itself or a new curve. A new curve still needs its
    // document, and the object it replaces goes to the undo record, or is deleted when there is no
    // record to keep it.
    if (pCurve != pObj) {
        pCurve->m_pDocument = m_pDocument;
        if (pRecord) {
            pRecord->m_pSource = pObj;
            pRecord->m_pHeld = pObj;
        } else {
            delete pObj;
        }
    }
    // The positions on the new path have to be set before the steps are rebuilt from them.
    InitPathPositions();
    RecalcBlend();
    if (pRecord) {
        pRecord->m_pNewPath = m_pPath;
        pRecord->m_startCentreAfter = m_pStart->m_rcBounds.CenterPoint();
        pRecord->m_endCentreAfter = m_pEnd->m_rcBounds.CenterPoint();
        m_pDocument->GetUndoStack().Push(pRecord);
    }
    SetTracker(pView, m_rcBounds);
    Invalidate();
}

// With no part active the array is left exactly as the caller passed it. An active part fills in
// its own flags; for the whole blend all seven are cleared and only the blend's is set.
void CBlendTwoObjects::GetEffectFlags(LONG flags[7])
{
    if (m_nActivePart == kPartNone)
        return;
    if (CTelvaObj* pPart = GetActiveObject()) {
        pPart->GetEffectFlags(flags);
        return;
    }
    for (int i = 0; i < 7; ++i)
        flags[i] = 0;
    flags[kBlendFlag] = 1;
}

// An active part removes its own effects and the blend survives. For the whole blend, the ends and
// the path become separate objects of the document, the steps are deleted, and the blend itself is
// taken out.
void CBlendTwoObjects::RemoveEffects(CObjectView* pView, LONG flags[7])
{
    if (CTelvaObj* pPart = GetActiveObject()) {
        pPart->RemoveEffects(pView, flags);
        return;
    }
    if (!flags[kBlendFlag] || m_pStart == nullptr || m_pEnd == nullptr || m_pDocument == nullptr)
        return;
    CTelvaDoc* pDoc = m_pDocument;
    auto* pRecord = MakeUndoRecord<CUndoRemoveBlendEffect>(*pDoc, CCurrentTool::Get(),
                                                           CObjectView::SelectionHint(pView));
    // The record copies these pointers and values now, because the blend's own pointers are
    // cleared further down.
    pRecord->m_pStart = m_pStart;
    pRecord->m_pEnd = m_pEnd;
    pRecord->m_pPath = m_pPath;
    pRecord->m_params = m_params;
    pRecord->m_startPos = m_startPos;
    pRecord->m_endPos = m_endPos;
    pRecord->m_pBlend = this;
    pRecord->m_bHoldsBlend = TRUE;
    pDoc->GetUndoStack().Push(pRecord);
    Invalidate();
    CObList* pSelection = CObjectView::SelectionHint(pView);
    // The selection would otherwise keep naming the blend; the loop below refills it with the
    // released parts.
    if (pSelection)
        pSelection->RemoveAll();
    CRect united(0, 0, 0, 0);
    for (CTelvaObj* pPart : {m_pStart, m_pEnd, m_pPath}) {
        if (pPart == nullptr)
            continue;
        pDoc->Add(pPart);
        if (pSelection)
            pSelection->AddTail(pPart);
        // While united is empty the part is joined with itself, so the origin never enters the
        // result: a first part at (100,100,200,200) gives just that rectangle, not one starting at
        // (0,0).
        united.UnionRect(united.IsRectEmpty() ? pPart->m_rcBounds : united, pPart->m_rcBounds);
    }
    pDoc->Remove(this);
    // The document has these objects now, so the blend must not refer to them any longer. The
    // steps were not handed over and are deleted here.
    m_pStart = m_pEnd = m_pPath = nullptr;
    delete m_pSteps;
    m_pSteps = nullptr;
    SetTracker(pView, united);
}

void CBlendTwoObjects::OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int /*nIgnored*/)
{
    pCmdUI->Enable(nKind == kBlendKind);
}

// A change of the active part from the Transformation panel: kept only when the part stays on the
// pasteboard, the steps rebuilt, and recorded as the blend's states before and after under the
// action of the view's own transform.
void CBlendTwoObjects::ChangeActivePart(CObjectView* pView, WORD nAction, const CRect& pasteboard,
                                        const std::function<void(CTelvaObj*)>& change)
{
    CTelvaObj* pPart = GetActiveObject();
    if (pPart == nullptr)
        return;
    std::vector<BYTE> before;
    // The whole blend is saved, not just the part, so that one restore can undo whatever the
    // change does.
    SaveState(before);
    change(pPart);
    pPart->RecalcBounds();
    CRect bounds = pPart->m_rcBounds;
    // The change may leave the edges swapped, and the comparisons below need left <= right and top
    // <= bottom.
    bounds.NormalizeRect();
    if (bounds.left < pasteboard.left || bounds.top < pasteboard.top || bounds.right > pasteboard.right ||
        bounds.bottom > pasteboard.bottom) {
        RestoreState(before);
        return;
    }
    RecalcBlend();
    std::vector<BYTE> after;
    SaveState(after);
    // Equal states mean that nothing happened, as when a skew has both angles 0.0, and no empty
    // undo step is left behind.
    if (after == before || m_pDocument == nullptr)
        return;
    int nPage = 0;
    int bMaster = 0;
    m_pDocument->GetCurrentPagePos(nPage, bMaster);
    auto* pRecord = new CUndoBlendTransform(nAction, nPage, bMaster, CCurrentTool::Get(),
                                            CObjectView::SelectionHint(pView));
    if (pRecord->m_objects.IsEmpty())
        pRecord->m_objects.AddTail(this);
    pRecord->m_nActivePart = m_nActivePart;
    pRecord->m_before = std::move(before);
    pRecord->m_after = std::move(after);
    m_pDocument->GetUndoStack().Push(pRecord);
}

// lParams is the address of the record that belongs to nCode: 0 moves, 1 rotates, 2 sizes, 3
// mirrors and 4 skews. Only an active part is transformed; with the whole blend active the call
// returns at once. A move is recorded by its offset, the other four through ChangeActivePart by
// saved states.
void CBlendTwoObjects::TransformBlend(CObjectView* pView, int nCode, LPARAM lParams)
{
    CTelvaObj* pPart = GetActiveObject();
    if (pPart == nullptr || lParams == 0 || pView == nullptr)
        return;
    if (CCurrentTool::Get() != CCurrentTool::kSelectTool)
        pView->ChangeTool(CCurrentTool::Get(), CCurrentTool::kSelectTool);
    // Without a document the limits are halved so that even the rectangle's width fits an int:
    // 1073741823 + 1073741824 = 2147483647.
    const CRect pasteboard = m_pDocument ? m_pDocument->GetPasteboardRect() : CRect(INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2);
    CRect bounds = pPart->m_rcBounds;
    bounds.NormalizeRect();
    auto inside = [&](const CRect& r) {
        return r.left >= pasteboard.left && r.top >= pasteboard.top && r.right <= pasteboard.right &&
               r.bottom <= pasteboard.bottom;
    };
    switch (nCode) {
    case 0: {
        MoveRequest move;
        std::memcpy(&move, reinterpret_cast<const void*>(lParams), sizeof(move));
        // An absolute move becomes an offset of the top left corner: with bounds.left at 100 and x
        // at 250 the part moves by 150.
        const CSize offset = move.relative ? CSize(move.x, move.y) : CSize(move.x - bounds.left, move.y - bounds.top);
        CRect moved = bounds;
        moved.OffsetRect(offset.cx, offset.cy);
        // Tested on a copy before the part is touched, so a refused move needs no restoring. A
        // zero offset would only add an empty undo step.
        if (!inside(moved) || (offset.cx == 0 && offset.cy == 0))
            break;
        pPart->Offset(offset.cx, offset.cy);
        RecalcBlend();
        if (m_pDocument) {
            auto* pRecord = MakeUndoRecord<CUndoMove>(*m_pDocument, CCurrentTool::Get(),
                                                      CObjectView::SelectionHint(pView));
            pRecord->m_offset = offset;
            pRecord->m_nActivePart = m_nActivePart;
            m_pDocument->GetUndoStack().Push(pRecord);
        }
        break;
    }
    case 1: {
        RotateRequest rotate;
        std::memcpy(&rotate, reinterpret_cast<const void*>(lParams), sizeof(rotate));
        // The centre and the tool change take effect even if the rotation itself is refused below.
        pView->SetRotationCentre(CPoint(rotate.x, rotate.y));
        pView->ChangeTool(CCurrentTool::Get(), CCurrentTool::kRotateTool);
        const double c = std::cos(rotate.angle);
        const double s = std::sin(rotate.angle);
        // The corners of the part turned about the centre must stay on the pasteboard.
        const CPoint corners[4] = {bounds.TopLeft(), CPoint(bounds.right, bounds.top), bounds.BottomRight(),
                                   CPoint(bounds.left, bounds.bottom)};
        BOOL bFits = TRUE;
        for (const CPoint& corner : corners) {
            const double sx = corner.x - rotate.x;
            // Flipped so that y counts upwards from the centre. About (0,0), a quarter turn (c
            // near 0, s = 1) takes the corner (10,0) to (0,-10), which is counter-clockwise where
            // y grows downwards.
            const double sy = rotate.y - corner.y;
            const CPoint turned(rotate.x + static_cast<LONG>(c * sx - s * sy), rotate.y - static_cast<LONG>(s * sx + c * sy));
            bFits = bFits && inside(CRect(turned, turned));
        }
        if (!bFits)
            break;
        ChangeActivePart(pView, CUndoRotate::kAction, pasteboard,
                         [&](CTelvaObj* p) { p->Rotate(c, s, rotate.x, rotate.y); });
        break;
    }
    case 2: {
        SizeRequest size;
        std::memcpy(&size, reinterpret_cast<const void*>(lParams), sizeof(size));
        if (size.width >= kLargestSize || size.height >= kLargestSize || size.width <= 0 || size.height <= 0 ||
            bounds.Width() == 0 || bounds.Height() == 0)
            break;
        const CRect target(bounds.left, bounds.top, bounds.left + size.width, bounds.top + size.height);
        if (!inside(target))
            break;
        ChangeActivePart(pView, CUndoSize::kAction, pasteboard, [&](CTelvaObj* p) {
            // The third and fourth arguments are the growth, not the new size: a part 200 wide
            // asked to be 300 passes 100, and shrinking passes a negative number. The top left
            // corner stays in place.
            p->ScaleToRect(bounds.left, bounds.top, size.width - bounds.Width(), size.height - bounds.Height(),
                           bounds.left, bounds.top, bounds.right, bounds.bottom);
        });
        break;
    }
    case 3: {
        MirrorRequest mirror;
        std::memcpy(&mirror, reinterpret_cast<const void*>(lParams), sizeof(mirror));
        // Each direction is a change of its own, undone on its own.
        const CPoint centre = bounds.CenterPoint();
        // Both flips use the centre measured before the first, so they share one point even if the
        // first shifts the bounds slightly.
        if (mirror.horizontal)
            ChangeActivePart(pView, CUndoMirror::kAction, pasteboard,
                             [&](CTelvaObj* p) { p->Mirror(centre.x, centre.y, TRUE); });
        if (mirror.vertical)
            ChangeActivePart(pView, CUndoMirror::kAction, pasteboard,
                             [&](CTelvaObj* p) { p->Mirror(centre.x, centre.y, FALSE); });
        break;
    }
    case 4: {
        SkewRequest skew;
        std::memcpy(&skew, reinterpret_cast<const void*>(lParams), sizeof(skew));
        // Both directions make one change; nothing is recorded when neither applies.
        ChangeActivePart(pView, CUndoSkew::kAction, pasteboard, [&](CTelvaObj* p) {
            // The horizontal skew is anchored at the middle of the bottom edge, the vertical one
            // at the middle of the left edge. Both anchors come from the bounds before the change,
            // so the second ignores what the first did.
            if (skew.horizontal != 0.0)
                p->Skew(bounds.CenterPoint().x, bounds.bottom, std::tan(skew.horizontal), TRUE);
            if (skew.vertical != 0.0)
                p->Skew(bounds.left, bounds.CenterPoint().y, std::tan(skew.vertical), FALSE);
        });
        break;
    }
    default:
        break;
    }
    // Also reached when a request was refused. The tracker gets the bounds of the whole blend, not
    // those of the active part.
    SetTracker(pView, m_rcBounds);
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}

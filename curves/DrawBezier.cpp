// The curve object of the curve tools: construction, copying, and how it draws and answers
// handle drags while a tool is building it. Outside that state it is a plain curve.
#include "curves/DrawBezier.h"

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "curves/FreehandBuffer.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"

IMPLEMENT_SERIAL(CDrawBezier, CCurveCore, 1)

namespace {

constexpr int kNodeMarkPixels = 4;
// Only the low four bits of the style are compared: 0x15 masks to 5 and so means no outline.
constexpr DWORD kOutlineStyleMask = 0x0F;
constexpr DWORD kOutlineNone = 5;

// Point reflection: (14,7) through the centre (10,10) gives (6,13).
POINT MirrorThrough(POINT point, POINT centre)
{
    return POINT{centre.x - (point.x - centre.x), centre.y - (point.y - centre.y)};
}

void InvertSquare(CDC* pDC, POINT centre, int h)
{
    // Inverts the destination, so a second call with the same square restores it.
    pDC->PatBlt(centre.x - h, centre.y - h, 2 * h, 2 * h, DSTINVERT);
}

}  // namespace

CDrawBezier::CDrawBezier() = default;

CDrawBezier::CDrawBezier(const CRect& bounds) : CCurveCore(bounds) {}

CDrawBezier::~CDrawBezier()
{
    // The object owns its stroke buffer; deleting null is harmless when no stroke was drawn.
    delete freehandBuffer;
}

int& CDrawBezier::FitErrorSetting()
{
    static int fitError = kDefaultFitError;
    // Returns a reference, so an assignment through it changes the setting for the whole process.
    return fitError;
}

CTelvaObj* CDrawBezier::Clone()
{
    // The copy is a finished curve: no tool builds it and it has no stroke in progress.
    CDrawBezier* pCopy = new CDrawBezier(m_rcBounds);
    CopyCurveInto(pCopy);
    return pCopy;
}

BOOL CDrawBezier::IsBuildingWith(CObjectView* pView, int nTool)
{
    // FALSE for a null view, so code behind a TRUE result may use pView without testing it.
    return pView && CCurrentTool::Get() == nTool && CCurveViewState::IsBuildingCurve(pView);
}

void CDrawBezier::MarkModified()
{
    if (m_pDocument)
        m_pDocument->SetModifiedFlag(TRUE);
}

// ---- Drawing while building -------------------------------------------------------------------------

void CDrawBezier::Draw(CDC* pDC, CObjectView* pView)
{
    if (!IsBuildingWith(pView, kFreeformTool) || !freehandBuffer) {
        CCurveCore::Draw(pDC, pView);
        return;
    }
    // Besides skipping an invisible stroke, this guarantees the two points that
    // DrawFreehandPolyline needs when it draws only the newest piece.
    if ((m_outline.style & kOutlineStyleMask) == kOutlineNone || freehandBuffer->count <= 1)
        return;
    CPen pen(PS_SOLID, static_cast<int>(m_outline.width), GetPaletteColor(m_outline.colour));
    CPen* pOldPen = pDC->SelectObject(&pen);
    // A repaint draws the whole stroke; each new point while drawing only its own piece.
    DrawFreehandPolyline(pDC, !m_bNewPieceOnly);
    // The old pen must go back before the local pen is destroyed, since GDI does not delete a pen
    // that is still selected.
    pDC->SelectObject(pOldPen);
}

void CDrawBezier::DrawFreehandPolyline(CDC* pDC, BOOL bWhole)
{
    const int count = freehandBuffer->count;
    if (bWhole)
        pDC->Polyline(freehandBuffer->points, count);
    else
        pDC->Polyline(freehandBuffer->points + count - 2, 2);
}

void CDrawBezier::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    if (IsBuildingWith(pView, kFreeformTool)) {
        if (freehandBuffer && freehandBuffer->count > 0)
            pDC->Polyline(freehandBuffer->points, freehandBuffer->count);
        // Returns even when there is no stroke yet, so the base class never draws the unfinished
        // curve.
        return;
    }
    if (IsBuildingWith(pView, kBezierTool)) {
        DrawBuiltSegments(pDC, pView);
        return;
    }
    if (pView && CCurveViewState::IsBuildingCurve(pView) && CCurrentTool::Get() == kPolygonTool)
        return;
    CCurveCore::DrawWireframe(pDC, pView);
}

void CDrawBezier::DrawBuiltSegments(CDC* pDC, CObjectView* pView)
{
    const CCurveSubpath* pSubpath = GetSubpath(0);
    if (!pSubpath)
        return;
    const int n = pSubpath->GetSegmentCount();
    // currentNode is the index of the segment that starts at the node being worked on; the
    // segments before it are already complete. The line drawn here joins the incoming and outgoing
    // handles of that node, or runs from the node itself when it is the first.
    if (currentNode >= 0 && currentNode < n) {
        const CBezierSegment& s = *pSubpath->GetSegment(currentNode);
        const POINT from = currentNode > 0 ? pSubpath->GetSegment(currentNode - 1)->control2 : s.start;
        pDC->MoveTo(from);
        pDC->LineTo(s.control1);
    }
    if (currentNode <= 0)
        return;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CArray<CPoint, CPoint> points;
    const int step = GetDrawStep(pView, FALSE);
    // With currentNode 2 and three segments, segments 0 and 1 are drawn as curves and segment 2
    // shows only its handle line.
    for (int i = 0; i < currentNode && i < n; ++i) {
        // A temporary curve holding one copied segment lets GetSubpathPolyline flatten that
        // segment alone. The copy is needed because a subpath deletes the segments it owns.
        CDrawBezier part;
        CCurveSubpath* pPart = part.AddSubpath(FALSE);
        pPart->AddSegmentCopy(*pSubpath->GetSegment(i));
        const int count = part.GetSubpathPolyline(0, points, step);
        pDC->Polyline(points.GetData(), count);
    }
    pDC->SelectObject(pOldPen);
}

void CDrawBezier::DrawTracker(CDC* pDC, int nState, CObjectView* pView)
{
    if (!pView || !CCurveViewState::IsBuildingCurve(pView)) {
        CCurveCore::DrawTracker(pDC, nState, pView);
        return;
    }
    const int nTool = CCurrentTool::Get();
    // The Bezier tool shows only the node marks of DrawNodes; the other two curve tools use the
    // ordinary tracker.
    if (nTool == kBezierTool)
        DrawNodes(pDC, pView);
    else if (nTool == kFreeformTool || nTool == kPolygonTool)
        CCurveCore::DrawTracker(pDC, nState, pView);
}

void CDrawBezier::DrawNodes(CDC* pDC, CObjectView* pView)
{
    if (!IsBuildingWith(pView, kBezierTool)) {
        CCurveCore::DrawNodes(pDC, pView);
        return;
    }
    const CCurveSubpath* pSubpath = GetSubpath(0);
    if (!pSubpath || pSubpath->GetSegmentCount() == 0)
        return;
    const int saved = pDC->SaveDC();
    // This mode governs the handle line, while the squares invert through their own raster
    // operation. Both vanish when drawn again in the same place, so the marks must be erased
    // before the nodes or handles move.
    pDC->SetROP2(R2_NOTXORPEN);
    if (CPen* pPen = pView ? pView->GetSelectTrackPen() : nullptr)
        pDC->SelectObject(pPen);
    const int h = CCurveViewState::PixelsToDoc(pView, kNodeMarkPixels);
    const CBezierSegment& last = *pSubpath->GetLastSegment();
    InvertSquare(pDC, pSubpath->GetSegment(0)->start, h);
    InvertSquare(pDC, last.start, h);
    // The handle line passes through the node, from the mirrored point to control1, showing both
    // arms of a symmetrical node.
    pDC->MoveTo(MirrorThrough(last.control1, last.start));
    pDC->LineTo(last.control1);
    pDC->RestoreDC(saved);
}

// ---- Handle drags while building --------------------------------------------------------------------

void CDrawBezier::DragHandle(int nHandle, int x, int y, CObjectView* pView)
{
    constexpr int kBezierDragHandle = 2;
    if (nHandle != kBezierDragHandle || !IsBuildingWith(pView, kBezierTool)) {
        CCurveCore::DragHandle(nHandle, x, y, pView);
        return;
    }
    CCurveSubpath* pSubpath = GetSubpath(0);
    if (!pSubpath || currentNode < 0 || currentNode >= pSubpath->GetSegmentCount())
        return;
    CBezierSegment& s = *pSubpath->GetSegment(currentNode);
    if (s.control1.x == x && s.control1.y == y)
        return;
    // Stored before the check for the first node, which has a handle of its own but no previous
    // segment to adjust.
    s.control1 = POINT{x, y};
    if (currentNode == 0)
        return;
    CBezierSegment& p = *pSubpath->GetSegment(currentNode - 1);
    // A straight segment ending at this node turns into a curve as soon as the handle leaves the
    // node; while the handle still sits on it, the line is kept.
    if (p.kind == SEG_LINE_CUSP && (s.control1.x != s.start.x || s.control1.y != s.start.y))
        p.kind = SEG_CURVE_SYMMETRICAL;
    // Keeps the two arms opposite and equally long: with the node at (100,100) and the handle at
    // (120,90), the previous control2 becomes (80,110).
    p.control2 = MirrorThrough(s.control1, s.start);
}

void CDrawBezier::EndDrag(CObjectView* pView)
{
    if (!pView || !CCurveViewState::IsBuildingCurve(pView)) {
        CCurveCore::EndDrag(pView);
        return;
    }
    CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath || currentNode <= 0 || currentNode >= pSubpath->GetSegmentCount())
        return;
    const CBezierSegment& s = *pSubpath->GetSegment(currentNode);
    // A control1 away from the start means a handle was pulled out, and DragHandle has already
    // shaped the previous segment.
    if (s.start.x != s.control1.x || s.start.y != s.control1.y)
        return;
    // No handle was pulled out of the node just placed: the segment ending there stays as
    // the click made it.
    CBezierSegment& p = *pSubpath->GetSegment(currentNode - 1);
    if (p.kind == SEG_CURVE_SYMMETRICAL) {
        p.kind = SEG_CURVE_CUSP;
    } else if (p.kind == SEG_LINE_CUSP) {
        if (currentNode >= 2) {
            CBezierSegment& before = *pSubpath->GetSegment(currentNode - 2);
            // The node where the line starts can no longer be symmetrical, because the line has no
            // handle to mirror the arm of the curve before it.
            if (before.kind == SEG_CURVE_SYMMETRICAL)
                before.kind = SEG_CURVE_CUSP;
        }
        // Collapses the line's first control point onto its start, leaving no arm there.
        p.control1 = p.start;
    }
}

void CDrawBezier::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    if (!IsBuildingWith(pView, kFreeformTool) || !freehandBuffer)
        return;
    // Handles are numbered from 1 and stroke points from 0, so handle 1 moves point 0; numbers
    // outside the stroke are ignored.
    const int index = nHandle - 1;
    if (index < 0 || index >= freehandBuffer->count)
        return;
    POINT& point = (*freehandBuffer)[index];
    // An unmoved point causes no repaint and does not mark the document as modified.
    if (point.x == x && point.y == y)
        return;
    point = POINT{x, y};
    // The bounds are updated before the view is asked to repaint, so the object already has its
    // new extent by then.
    UpdateFreehandBounds(pView);
    if (pView)
        pView->InvalidateObject(this);
    MarkModified();
}

CRect CDrawBezier::ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView)
{
    // The point is moved for real, not just measured; the result is the bounds afterwards, which
    // stay the same if the move was refused.
    MoveHandleTo(nHandle, x, y, pView);
    return m_rcBounds;
}

int CDrawBezier::GetHandleCount(CObjectView* pView) const
{
    // During a freehand stroke each point is a handle, matching the 1-based numbers that GetHandle
    // and MoveHandleTo accept.
    if (IsBuildingWith(pView, kFreeformTool) && freehandBuffer)
        return freehandBuffer->count;
    return CTelvaObj::GetHandleCount(pView);
}

CPoint CDrawBezier::GetHandle(int nHandle, CObjectView* pView) const
{
    // A number outside the stroke falls through to the CTelvaObj handles instead of reading past
    // the buffer.
    if (IsBuildingWith(pView, kFreeformTool) && freehandBuffer && nHandle >= 1 && nHandle <= freehandBuffer->count)
        return CPoint((*freehandBuffer)[nHandle - 1]);
    return CTelvaObj::GetHandle(nHandle, pView);
}

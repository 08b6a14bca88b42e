// The node squares, the current node's marks and control lines, and the tracker of the
// segment-list outline. All of them are drawn in XOR, so that drawing twice removes them.
#include <vector>

#include "curves/CurveViewState.h"
#include "curves/ShapeCurve.h"
#include "model/CurrentTool.h"
#include "model/ViewClientDC.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"

namespace {

const COLORREF kShapeControlLineColour = RGB(0, 0, 255);
constexpr int kFirstNodeHalf = 5;
constexpr int kNodeHalf = 4;
constexpr int kNodeMarkHalf = 3;
constexpr int kFirstNodeMarkHalf = 4;
constexpr int kControlMarkHalf = 4;

// Document points as client pixels, on a DC reset to plain pixels for the marks.
void ToClientPixels(CDC* pDC, CObjectView* pView, std::vector<POINT>& points)
{
    // The marks have a fixed size in pixels, so the document mapping is switched off here. The
    // change stays on the DC: callers save it before and restore it after, and must draw what is
    // in document units first. Without a view the points stay unconverted.
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    pDC->SetMapMode(MM_TEXT);
    if (pView && !points.empty())
        pView->DocToClientPoints(points.data(), static_cast<int>(points.size()));
}

void DrawControlLines(CDC* pDC, const CBezierSegment& s, std::vector<POINT>& marks)
{
    // The lines are drawn at once in document units, while the two control points are queued for
    // the caller, which converts and marks them later.
    pDC->MoveTo(s.start);
    pDC->LineTo(s.control1);
    pDC->MoveTo(s.control2);
    pDC->LineTo(s.end);
    marks.push_back(s.control1);
    marks.push_back(s.control2);
}

// Hollow black squares at the points, the first of half-size firstHalf and the others of 4
// pixels; the right and bottom edges are left out.
void DrawNodeSquares(CDC* pDC, CObjectView* pView, std::vector<POINT>& points, int firstHalf)
{
    if (points.empty())
        return;
    const int saved = pDC->SaveDC();
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SelectStockObject(BLACK_PEN);
    // With the black pen this mode inverts the pixels under the edge, so the same square drawn
    // again restores them.
    pDC->SetROP2(R2_NOTXORPEN);
    ToClientPixels(pDC, pView, points);
    for (size_t i = 0; i < points.size(); ++i) {
        const int h = i == 0 ? firstHalf : kNodeHalf;
        pDC->Rectangle(points[i].x - h, points[i].y - h, points[i].x + h, points[i].y + h);
    }
    pDC->RestoreDC(saved);
}

}  // namespace

void CShapeCurve::DrawNodeHandles(CDC* pDC, CObjectView* pView) const
{
    std::vector<POINT> points;
    // The squares sit on the segments' start points, so the larger first one marks the start of
    // segment 0.
    for (int i = 0; i < GetSegmentCount(); ++i)
        points.push_back(GetSegment(i)->start);
    DrawNodeSquares(pDC, pView, points, kFirstNodeHalf);
}

void CShapeCurve::DrawHandles(CDC* pDC, CObjectView* pView)
{
    if (GetSegmentCount() == 0)
        return;
    // The pen and raster mode set here serve the segments alone. RestoreDC also takes controlPen
    // out of the DC before the pen object is destroyed at the end of the method.
    const int saved = pDC->SaveDC();
    CPen controlPen(PS_SOLID, 0, kShapeControlLineColour);
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SelectObject(&controlPen);
    pDC->SetROP2(R2_NOTXORPEN);
    DrawNodes(pDC);
    pDC->RestoreDC(saved);
    DrawNodeHandles(pDC, pView);
    DrawNodeMarks(pDC, pView);
}

void CShapeCurve::DrawCurrentNode(CDC* pDC, CObjectView* pView) const
{
    if (GetSegmentCount() == 0)
        return;
    std::vector<POINT> points = {GetNodePoint(GetCurrentNode())};
    // These are the half-sizes of DrawNodeHandles, because one XOR square removes another just
    // when both cover the same pixels.
    DrawNodeSquares(pDC, pView, points, currentNode == 1 ? kFirstNodeHalf : kNodeHalf);
}

// A second run removes the marks of the first, so the mode, the current node and the points read
// here must not change between the two.
void CShapeCurve::DrawNodeMarks(CDC* pDC, CObjectView* pView)
{
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    if (GetSegmentCount() == 0 ||
        (mode != CCurveViewState::kNodeModeOneNode && mode != CCurveViewState::kNodeModeSegmentPoint))
        return;
    const int saved = pDC->SaveDC();
    CPen controlPen(PS_SOLID, 0, kShapeControlLineColour);
    pDC->SelectObject(&controlPen);
    pDC->SetROP2(R2_NOTXORPEN);
    std::vector<POINT> marks;
    int firstHalf = kNodeMarkHalf;
    if (mode == CCurveViewState::kNodeModeSegmentPoint) {
        marks.push_back(segmentHit.point);
    } else {
        const Around a = AroundCurrentNode();
        const int n = GetSegmentCount();
        // The node has to be the first entry, since firstHalf applies to entry 0.
        marks.push_back(a.s->end);
        if (GetCurrentNode() == 1)
            firstHalf = kFirstNodeMarkHalf;
        // If the segment at the node is straight, the lines of the curve before it are shown
        // instead, provided that curve joins it smoothly or symmetrically. The other side looks
        // past a smooth line in the same way.
        if (a.s->IsCurve())
            DrawControlLines(pDC, *a.s, marks);
        else if (n > 2 && (a.prev->kind == SEG_CURVE_SMOOTH || a.prev->kind == SEG_CURVE_SYMMETRICAL))
            DrawControlLines(pDC, *a.prev, marks);
        if (a.next->IsCurve())
            DrawControlLines(pDC, *a.next, marks);
        else if (a.next->kind == SEG_LINE_SMOOTH && n > 2 && a.next2->IsCurve())
            DrawControlLines(pDC, *a.next2, marks);
    }
    // From here on the DC works in pixels, so the control lines have to be drawn before this call.
    ToClientPixels(pDC, pView, marks);
    for (size_t i = 0; i < marks.size(); ++i) {
        const int h = i == 0 ? firstHalf : kControlMarkHalf;
        // The odd width centres the mark on its point: h = 3 gives 7 pixels, h = 4 gives 9.
        pDC->PatBlt(marks[i].x - h, marks[i].y - h, 2 * h + 1, 2 * h + 1, DSTINVERT);
    }
    pDC->RestoreDC(saved);
}

void CShapeCurve::RedrawNodeMarks(CObjectView* pView)
{
    DrawOnClientDC(pView, [&](CDC* pDC) { DrawNodeMarks(pDC, pView); });
}

void CShapeCurve::DrawTracker(CDC* pDC, CObjectView* pView)
{
    if (GetSegmentCount() == 0)
        return;
    if (CCurrentTool::Get() != CCurrentTool::kShapeTool) {
        DrawNodes(pDC);
        return;
    }
    DrawNodeMarks(pDC, pView);
    if (CCurveViewState::GetNodeEditMode(pView) != CCurveViewState::kNodeModeOneNode)
        return;
    // Exactly the segments that moving the current node can change.
    const Around a = AroundCurrentNode();
    const int n = GetSegmentCount();
    DrawSegment(pDC, a.index);
    // MoveHandleTo turns the handle of a smooth curve that runs into the moved line, so that curve
    // changes too. With two segments the previous one is also the next one, and drawing it twice
    // in XOR would wipe it out.
    if (!a.s->IsCurve() && n > 2 && a.prev->kind == SEG_CURVE_SMOOTH)
        DrawSegment(pDC, PrevNodeIndex(a.index));
    DrawSegment(pDC, NextNodeIndex(a.index));
    // A smooth line after the node changes direction with the move, and with it the first control
    // point of the segment beyond.
    if (n >= 3 && a.next->kind == SEG_LINE_SMOOTH)
        DrawSegment(pDC, NextNodeIndex(NextNodeIndex(a.index)));
}

HCURSOR CShapeCurve::GetHandleCursor(CObjectView* pView)
{
    return pView ? pView->LoadStandardCursor(IDC_CROSS) : nullptr;
}

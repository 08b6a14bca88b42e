// The wireframe drawing, the selection tracker and the node marks and control lines of node
// editing. Marks and feedback are drawn in XOR, so that drawing them twice removes them.
#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"

namespace {

constexpr int kTrackerFirstPixels = 3;
constexpr int kTrackerPixels = 4;
// Tied to the factor 0.025 in DrawSegment: 40 steps of 0.025 make exactly 1, the end of the curve.
// Change both together.
constexpr int kSegmentSteps = 40;
const COLORREF kControlLineColour = RGB(0, 0, 255);
const COLORREF kHighlightColour = RGB(255, 0, 255);

BOOL MarksInShapeTool()
{
    return CCurrentTool::Get() == CCurrentTool::kShapeTool;
}

void InvertMark(CDC* pDC, POINT p, int s)
{
    // The square has side 2 * s around p: for p.x = 100 and s = 3 it starts at 97 and is 6 wide.
    // DSTINVERT ignores brush and pen, so a second call at the same place restores the screen.
    pDC->PatBlt(p.x - s, p.y - s, 2 * s, 2 * s, DSTINVERT);
}

void DrawSquare(CDC* pDC, POINT p, CSize h)
{
    // Rectangle also fills with the selected brush, so the caller selects a null brush first to
    // keep the inside clear.
    pDC->Rectangle(p.x - h.cx, p.y - h.cy, p.x + h.cx, p.y + h.cy);
}

}  // namespace

// ---- Wireframes -------------------------------------------------------------------------------------

void CCurveCore::DrawPolylines(CDC* pDC, CObjectView* pView)
{
    const int step = CCurveViewState::PixelsToDoc(pView, kScreenStepPixels);
    CArray<CPoint, CPoint> points;
    for (int i = 0; i < GetSubpathCount(); ++i) {
        // The step may come out as 0 when zoomed far in, so 1 is the least that is passed on.
        const int count = GetSubpathPolyline(i, points, step > 0 ? step : 1);
        if (count > 0)
            pDC->Polyline(points.GetData(), count);
    }
}

void CCurveCore::DrawWireframeView(CDC* pDC, CObjectView* pView)
{
    if (passiveEffects) {
        DrawPassiveEffects(pDC, pView);
        // With an extrusion the effects have already drawn the whole picture, so the plain outline
        // is left out.
        if (HasExtrude())
            return;
    }
    // Width 0 is GDI's pen of one pixel at any zoom; the width 1 of DrawPathHighlight is in
    // logical units and scales with the mapping.
    DrawPolylinesWithPen(pDC, pView, 0, RGB(0, 0, 0));
}

void CCurveCore::DrawPathHighlight(CDC* pDC, CObjectView* pView)
{
    DrawPolylinesWithPen(pDC, pView, 1, RGB(0, 0, 255));
}

void CCurveCore::DrawPolylinesWithPen(CDC* pDC, CObjectView* pView, int nWidth, COLORREF colour)
{
    CPen pen(PS_SOLID, nWidth, colour);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    DrawPolylines(pDC, pView);
    // The old objects go back before pen leaves scope, as a GDI pen must not be deleted while it
    // is selected in a DC.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CCurveCore::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    // The order of these tests matters: passive effects count only outside the shape tool,
    // distortion effects only inside it, and what remains is node editing in the shape tool.
    if (passiveEffects && !MarksInShapeTool()) {
        DrawPassiveWireframes(pDC, pView);
        if (!HasExtrude())
            DrawPolylines(pDC, pView);
        return;
    }
    if (effects && MarksInShapeTool()) {
        DrawDistortionWireframe(pDC, pView);
        return;
    }
    if (!MarksInShapeTool()) {
        DrawPolylines(pDC, pView);
        return;
    }
    // DrawNodes saves and restores the DC itself, so the highlight pen is selected after it and
    // applies to the segments alone.
    DrawNodes(pDC, pView);
    CPen highlight(PS_DASH, 1, kHighlightColour);
    CPen* pOldPen = pDC->SelectObject(&highlight);
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    if (mode == CCurveViewState::kNodeModeOneNode) {
        HighlightOneNodeSegments(pDC, pView);
    } else if (mode == CCurveViewState::kNodeModeManyNodes) {
        for (int p = 0; p < GetSubpathCount(); ++p)
            for (int s = 0; s < GetSubpath(p)->GetSegmentCount(); ++s)
                DrawSegment(pView, pDC, 0, p, s);
    }
    pDC->SelectObject(pOldPen);
}

void CCurveCore::HighlightOneNodeSegments(CDC* pDC, CObjectView* pView)
{
    // The highlight needs exactly one selected node in the current subpath; with none or several,
    // nothing is drawn.
    const CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath || pSubpath->selectedNodes.GetSize() != 1 || pSubpath->GetSegmentCount() == 0)
        return;
    const int n = pSubpath->GetSegmentCount();
    const int node = static_cast<int>(pSubpath->selectedNodes[0]);
    int c = SegmentOfNode(currentSubpath, node);
    // Clamped to 0 to n - 1, so that GetSegment below gets a valid index whatever SegmentOfNode
    // returned.
    c = c < 0 ? 0 : (c >= n ? n - 1 : c);
    const WORD r = pSubpath->GetSegment(c)->kind;
    auto kindOf = [&](int s) { return pSubpath->GetSegment(s)->kind; };
    auto draw = [&](int s) { DrawSegment(pView, pDC, 0, currentSubpath, s); };
    const BOOL straight = r == SEG_LINE_CUSP || r == SEG_LINE_SMOOTH;
    if (pSubpath->closed) {
        draw(c);
        const int prev = PrevSegment(currentSubpath, c);
        // Across a straight segment the highlight goes on to a neighbour joined smoothly to it.
        // The n > 2 tests matter because with two segments the previous and the next are the same
        // one, and in XOR a second drawing would erase it.
        if (straight && n > 2 && kindOf(prev) == SEG_CURVE_SMOOTH)
            draw(prev);
        const int next = NextSegment(currentSubpath, c);
        draw(next);
        if (n > 2 && kindOf(next) == SEG_LINE_SMOOTH)
            draw(NextSegment(currentSubpath, next));
        return;
    }
    // Nodes of an open subpath run from 1 to n + 1: node 1 starts segment 0 and node n + 1 ends
    // the last segment, so each of these two has a segment on one side only.
    if (node == 1) {
        draw(0);
        if (r == SEG_LINE_SMOOTH && n > 1)
            draw(1);
        return;
    }
    if (node == n + 1) {
        draw(c);
        if (r == SEG_LINE_CUSP && c > 0 && kindOf(c - 1) == SEG_CURVE_SMOOTH)
            draw(c - 1);
        return;
    }
    // An inner node has segment c before it and c + 1 after it. With n = 5 and c = 1, segments 1
    // and 2 are drawn, 0 as well if 1 is straight and 0 a smooth curve, and 3 if 2 is a smooth
    // line.
    draw(c);
    if (straight && c > 0 && kindOf(c - 1) == SEG_CURVE_SMOOTH)
        draw(c - 1);
    if (c + 1 < n) {
        draw(c + 1);
        if (c + 2 < n && kindOf(c + 1) == SEG_LINE_SMOOTH)
            draw(c + 2);
    }
}

void CCurveCore::DrawSegment(CObjectView* /*pView*/, CDC* pDC, int /*nIgnored*/, int nSubpath, int nSegment)
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath || nSegment < 0 || nSegment >= pSubpath->GetSegmentCount())
        return;
    const CBezierSegment& segment = *pSubpath->GetSegment(nSegment);
    if (segment.start.x == segment.end.x && segment.start.y == segment.end.y)
        return;
    if (!segment.IsCurve()) {
        pDC->MoveTo(segment.start);
        pDC->LineTo(segment.end);
        return;
    }
    // One point more than there are steps, as both ends are included.
    POINT points[kSegmentSteps + 1];
    points[0] = segment.start;
    for (int i = 1; i <= kSegmentSteps; ++i)
        points[i] = GetSegmentPoint(segment, 0.025 * i);
    pDC->Polyline(points, kSegmentSteps + 1);
}

// ---- Tracker ---------------------------------------------------------------------------------------------

void CCurveCore::DrawTracker(CDC* pDC, int nState, CObjectView* pView)
{
    if (effects) {
        if (MarksInShapeTool())
            DrawDistortionTracker(pDC, nState, pView);
        return;
    }
    // An extrusion as the last passive effect hides the path itself, so the shape tool outlines it
    // before the squares are drawn.
    if (MarksInShapeTool() && LastPassiveIsExtrude())
        DrawPathHighlight(pDC, pView);
    // RestoreDC undoes the brush, the pen and the drawing mode in one go, so none of them is put
    // back singly.
    const int saved = pDC->SaveDC();
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SelectStockObject(BLACK_PEN);
    // With the black pen this mode inverts the pixels beneath, which is what lets a second call
    // take the squares away.
    pDC->SetROP2(R2_NOTXORPEN);
    const CSize h1 = CCurveViewState::PixelsToDocSize(pView, kTrackerFirstPixels);
    const CSize h2 = CCurveViewState::PixelsToDocSize(pView, kTrackerPixels);
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CCurveSubpath* pSubpath = GetSubpath(i);
        const int n = pSubpath->GetSegmentCount();
        if (n == 0)
            continue;
        DrawSquare(pDC, pSubpath->GetSegment(0)->start, h1);
        if (MarksInShapeTool()) {
            for (int s = 0; s < n; ++s) {
                // The last segment of a closed subpath ends where the first one starts, and that
                // point already has its square.
                if (pSubpath->closed && n > 1 && s == n - 1)
                    continue;
                DrawSquare(pDC, pSubpath->GetSegment(s)->end, h2);
            }
        } else if (!pSubpath->closed) {
            // Outside the shape tool an open subpath shows only its two ends, and a closed one
            // only its first node.
            DrawSquare(pDC, pSubpath->GetSegment(n - 1)->end, h2);
        }
    }
    pDC->RestoreDC(saved);
    if (MarksInShapeTool())
        DrawNodes(pDC, pView);
}

// ---- Node marks -------------------------------------------------------------------------------------------

void CCurveCore::DrawNodeMarks(CObjectView* pView)
{
    if (!pView)
        return;
    CDC* pDC = pView->CreateClientDC();
    if (!pDC)
        return;
    // The view's mapping has to be set before drawing, since the marks are given in document
    // coordinates. The DC belongs to this method, which deletes it at the end.
    pView->PrepareDC(pDC);
    DrawNodes(pDC, pView);
    delete pDC;
}

void CCurveCore::RestoreSelectedNodes(int nSubpath, int nIgnored, CUIntArray* pNodes)
{
    if (ForwardCentreToDistortion(nSubpath, nIgnored, pNodes))
        return;
    // Stored before the subpath is looked up, so the index may be out of range; DrawNodes brings
    // it back into range. A null node list clears the selection.
    currentSubpath = nSubpath;
    CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath)
        return;
    pSubpath->selectedNodes.RemoveAll();
    if (!pNodes)
        return;
    for (INT_PTR i = 0; i < pNodes->GetSize(); ++i)
        pSubpath->selectedNodes.Add((*pNodes)[i]);
}

void CCurveCore::ShowControlLines(CDC* pDC, const CBezierSegment& segment, int h)
{
    // Each control point is tied to its own end of the curve, control1 to the start and control2
    // to the end. Callers pass curves only.
    pDC->MoveTo(segment.start);
    pDC->LineTo(segment.control1);
    pDC->MoveTo(segment.control2);
    pDC->LineTo(segment.end);
    InvertMark(pDC, segment.control1, h);
    InvertMark(pDC, segment.control2, h);
}

void CCurveCore::DrawNodes(CDC* pDC, CObjectView* pView)
{
    if (effects && MarksInShapeTool()) {
        DrawDistortionFrame(pDC, pView);
        return;
    }
    if (GetSubpathCount() == 0)
        return;
    const int saved = pDC->SaveDC();
    CPen controlPen(PS_DOT, 1, kControlLineColour);
    pDC->SelectObject(&controlPen);
    pDC->SetROP2(R2_NOTXORPEN);
    const int h = CCurveViewState::PixelsToDoc(pView, kNodeMarkPixels);
    // The count is known to be above 0 here, so the upper limit is itself a valid index, and the
    // lower test then catches a negative value.
    if (currentSubpath >= GetSubpathCount())
        currentSubpath = GetSubpathCount() - 1;
    if (currentSubpath < 0)
        currentSubpath = 0;
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    if (mode == CCurveViewState::kNodeModeOneNode) {
        DrawOneNodeMarks(pDC, h);
    } else if (mode == CCurveViewState::kNodeModeManyNodes) {
        // Multiplied before dividing to keep the fraction: h = 6 gives 4. The first node keeps the
        // full size, which makes the start of each subpath stand out.
        const int small = h * 2 / 3;
        for (int p = 0; p < GetSubpathCount(); ++p) {
            const CCurveSubpath* pSubpath = GetSubpath(p);
            const int n = pSubpath->GetSegmentCount();
            for (INT_PTR i = 0; n > 0 && i < pSubpath->selectedNodes.GetSize(); ++i) {
                const int node = static_cast<int>(pSubpath->selectedNodes[i]);
                InvertMark(pDC, GetNodePoint(p, node), node == 1 ? h : small);
            }
        }
    } else if (mode == CCurveViewState::kNodeModeSegmentPoint) {
        // The hit was stored earlier and the curve may have lost segments since, so its index is
        // checked against the present count before the mark is drawn.
        if (segmentHit.segment < GetSegmentCount(segmentHit.subpath))
            InvertMark(pDC, segmentHit.point, h);
    }
    // This also deselects controlPen before it is destroyed; the early returns above come before
    // SaveDC and leave nothing to restore.
    pDC->RestoreDC(saved);
}

void CCurveCore::DrawOneNodeMarks(CDC* pDC, int h)
{
    const CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath || pSubpath->selectedNodes.IsEmpty() || pSubpath->GetSegmentCount() == 0)
        return;
    const int n = pSubpath->GetSegmentCount();
    const int q = static_cast<int>(pSubpath->selectedNodes[0]);
    int c = SegmentOfNode(currentSubpath, q);
    c = c < 0 ? 0 : (c >= n ? n - 1 : c);
    const CBezierSegment& seg = *pSubpath->GetSegment(c);
    // A node is the end point of its segment c, except for node 1 of an open subpath, which no
    // segment ends at.
    InvertMark(pDC, (q == 1 && !pSubpath->closed) ? seg.start : seg.end, h);
    auto segment = [&](int s) -> const CBezierSegment& { return *pSubpath->GetSegment(s); };
    // Takes any index and ignores those outside the subpath, so callers may ask for a neighbour
    // that does not exist.
    auto showIfCurve = [&](int s) {
        if (s >= 0 && s < n && segment(s).IsCurve())
            ShowControlLines(pDC, segment(s), h);
    };
    if (pSubpath->closed) {
        if (seg.IsCurve()) {
            ShowControlLines(pDC, seg, h);
        } else if (n > 2) {
            const int prev = PrevSegment(currentSubpath, c);
            const WORD k = segment(prev).kind;
            // The node's own segment is straight and has no handles, so those of the curve before
            // it are shown if that curve joins the line smoothly or symmetrically.
            if (k == SEG_CURVE_SMOOTH || k == SEG_CURVE_SYMMETRICAL)
                ShowControlLines(pDC, segment(prev), h);
        }
        const int next = NextSegment(currentSubpath, c);
        if (segment(next).IsCurve())
            ShowControlLines(pDC, segment(next), h);
        else if (segment(next).kind == SEG_LINE_SMOOTH && n > 2)
            showIfCurve(NextSegment(currentSubpath, next));
        return;
    }
    if (q == 1) {
        if (seg.IsCurve())
            ShowControlLines(pDC, seg, h);
        else if (seg.kind == SEG_LINE_SMOOTH)
            showIfCurve(1);
        return;
    }
    if (seg.IsCurve())
        ShowControlLines(pDC, seg, h);
    else if (c > 0 && segment(c - 1).kind == SEG_CURVE_SMOOTH)
        ShowControlLines(pDC, segment(c - 1), h);
    // Nothing follows the last node. Past this test c + 1 is a valid index, but c + 2 may equal n,
    // which showIfCurve turns away.
    if (q == n + 1 || c + 1 >= n)
        return;
    if (segment(c + 1).IsCurve())
        ShowControlLines(pDC, segment(c + 1), h);
    else if (segment(c + 1).kind == SEG_LINE_SMOOTH)
        showIfCurve(c + 2);
}

/*
 * Builds a frame's outline as a list of Bezier segments and draws its editing handles. The
 * rectangle, polygon and copy constructors create the list before filling it, and AddSegment
 * relies on that. The handle methods set up the device and leave the nodes and marks to the base
 * class.
 */
#include "text/compose/FrameCurve.h"

#include "core/BezierSegment.h"
#include "model/ObjectView.h"
#include "model/ViewClientDC.h"
#include "platform/gdi/mfc/DC.h"

// MFC stores the 1 with the class as its schema number and refuses to read another, so changing it
// shuts out curves already saved.
IMPLEMENT_SERIAL(CFrameCurve, CShapeCurve, 1)

CFrameCurve::CFrameCurve() = default;

CFrameCurve::CFrameCurve(const CRect& rect)
{
    segments = new CPtrArray;
    const CPoint centre = rect.CenterPoint();
    // Control points sit at one and two thirds of each half side, which is one and two sixths of
    // the whole, and this keeps the sides straight. A width of 600 gives steps of 100 and 200
    // along a half of 300.
    const double w = rect.Width() / 6.0;
    const double h = rect.Height() / 6.0;
    const LONG wx = static_cast<LONG>(w), wx2 = static_cast<LONG>(2 * w);
    const LONG hy = static_cast<LONG>(h), hy2 = static_cast<LONG>(2 * h);
    // Clockwise from the top-left corner, each side in two halves meeting at its middle.
    const POINT nodes[9] = {{rect.left, rect.top},     {centre.x, rect.top},    {rect.right, rect.top},
                            {rect.right, centre.y},    {rect.right, rect.bottom}, {centre.x, rect.bottom},
                            {rect.left, rect.bottom},  {rect.left, centre.y},   {rect.left, rect.top}};
    const POINT steps[4][2] = {{{wx, 0}, {wx2, 0}}, {{0, hy}, {0, hy2}}, {{-wx, 0}, {-wx2, 0}}, {{0, -hy}, {0, -hy2}}};
    for (int i = 0; i < 8; ++i) {
        const POINT& a = nodes[i];
        // Two segments share a side: 4 and 5 both take steps[2], leftwards along the bottom.
        const POINT* step = steps[i / 2];
        const POINT c1 = {a.x + step[0].x, a.y + step[0].y};
        const POINT c2 = {a.x + step[1].x, a.y + step[1].y};
        AddSegment(static_cast<WORD>(i % 2 == 0 ? 32 : 4), a, c1, c2, nodes[i + 1]);
    }
}

CFrameCurve::CFrameCurve(const POINT* points, int count)
{
    segments = new CPtrArray;
    for (int i = 0; i < count; ++i) {
        const POINT& from = points[i];
        // The remainder closes the outline: with 4 points, segment 3 runs from point 3 to point 0.
        const POINT& to = points[(i + 1) % count];
        AddSegment(SEG_LINE_CUSP, from, from, to, to);
    }
}

// A shape made from another object's outline is drawn in blue while its nodes are edited.
CFrameCurve::CFrameCurve(const CPtrArray& segmentList) : CShapeCurve(segmentList) {}

CFrameCurve::CFrameCurve(const CFrameCurve& other) : CShapeCurve()
{
    segments = new CPtrArray;
    // Each segment is cloned, so reshaping one curve leaves the other alone.
    for (int i = 0; i < other.GetSegmentCount(); ++i)
        segments->Add(new CBezierSegment(*other.GetSegment(i)));
    outlineColor = other.outlineColor;
}

CFrameCurve::~CFrameCurve() = default;

void CFrameCurve::AddSegment(WORD kind, const POINT& start, const POINT& control1, const POINT& control2,
                             const POINT& end)
{
    CBezierSegment* pSegment = new CBezierSegment;
    pSegment->kind = kind;
    pSegment->start = start;
    pSegment->control1 = control1;
    pSegment->control2 = control2;
    pSegment->end = end;
    segments->Add(pSegment);
}

// ---- Node handles --------------------------------------------------------------------------------

void CFrameCurve::DrawHandles(CDC* pDC, CObjectView* pView)
{
    if (!pDC || GetSegmentCount() == 0)
        return;
    const int saved = pDC->SaveDC();
    pDC->SelectStockObject(NULL_BRUSH);
    if (CPen* pTrackPen = pView ? pView->GetSelectTrackPen() : nullptr)
        pDC->SelectObject(pTrackPen);
    pDC->SetROP2(R2_NOTXORPEN);
    DrawNodes(pDC);
    // The device is restored before the node handles, which therefore start from the caller's pen,
    // brush and drawing mode.
    pDC->RestoreDC(saved);
    DrawNodeHandles(pDC, pView);
    DrawNodeMarks(pDC, pView);
}

void CFrameCurve::OnButtonUp(CObjectView* pView)
{
    if (!pView)
        return;
    // Tracking is stopped only if it is on, and before the node is drawn again.
    if (pView->GetTrackMode() != 0)
        pView->SetObjectTrackDC(0);
    DrawOnClientDC(pView, [&](CDC* pDC) { DrawCurrentNode(pDC, pView); });
}

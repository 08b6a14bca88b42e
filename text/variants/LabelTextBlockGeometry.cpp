// A label shows handles only under the free rotate tool: its four corners and the rotation
// centre. A corner dragged there turns the whole label about the centre, keeping its size.
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "text/variants/LabelTextBlock.h"

double CLabelTextBlock::ComputeAngle(const CPoint& p, const CPoint& q, BOOL bFlipY)
{
    return EdgeAngle(p, q, bFlipY);
}

int CLabelTextBlock::GetHandleCount(CObjectView* /*pView*/) const
{
    return CCurrentTool::Get() == kFreeRotateTool ? 5 : 0;
}

CRect CLabelTextBlock::GetHandleRect(int nHandle, CObjectView* pView) const
{
    const int h = GetPixelTolerance(pView).cx;
    const CPoint p = GetRoHandle(nHandle, pView);
    return CRect(p.x - h, p.y - h, p.x + h, p.y + h);
}

BOOL CLabelTextBlock::PtInCorners(int x, int y, CObjectView* /*pView*/) const
{
    HRGN region = CreatePolygonRgn(m_corners, 4, ALTERNATE);
    if (!region)
        return FALSE;
    CRect probe(x, y, x + 1, y + 1);
    const BOOL inside = RectInRegion(region, &probe);
    DeleteObject(region);
    return inside;
}

int CLabelTextBlock::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    if (!bSelected)
        return PtInCorners(x, y, pView) ? 1 : 0;
    const int count = GetHandleCount(pView);
    for (int i = 1; i <= count; ++i) {
        if (GetHandleRect(i, pView).PtInRect(CPoint(x, y))) {
            if (pHandlePoint)
                *pHandlePoint = GetRoHandle(i, pView);
            return i;
        }
    }
    return 0;
}

// Outside the free rotate tool the selected label shows its turned outline, dotted. While it is
// edited its edit frame shows where it is: an outline drawn then would be left behind outside the
// turned label once the editing ends.
void CLabelTextBlock::DrawTracker(CDC* pDC, int nState, CObjectView* pView)
{
    if ((nState != 1 && nState != 2) || m_pTEP != nullptr)
        return;
    if (CCurrentTool::Get() == kFreeRotateTool) {
        CRoTextBlock::DrawTracker(pDC, nState, pView);
        return;
    }
    CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    CPen* pOld = pDC->SelectObject(&pen);
    DrawWireframe(pDC, pView);
    pDC->SelectObject(pOld);
}

CRect CLabelTextBlock::ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView)
{
    m_rcBounds = RotateHandleTo(nHandle, x, y, pView);
    return m_rcBounds;
}

void CLabelTextBlock::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    const CRect turned = RotateHandleTo(nHandle, x, y, pView);
    if (pView)
        pView->InvalidateObject(this);
    m_rcBounds = turned;
    if (pView)
        pView->InvalidateObject(this);
}

void CLabelTextBlock::OnEditProperties(CObjectView* pView)
{
    const int tool = CCurrentTool::Get();
    if (tool == CCurrentTool::kSelectTool)
        CObjectView::ChangeToolOf(pView, tool, kFreeRotateTool);
    else if (tool == kFreeRotateTool)
        CObjectView::ChangeToolOf(pView, tool, CCurrentTool::kSelectTool);
    else
        return;
    Invalidate();
}

void CLabelTextBlock::BeginFreeRotate(CObjectView* pView)
{
    const int tool = CCurrentTool::Get();
    if (tool == kFreeRotateTool)
        return;
    if (tool == CCurrentTool::kEditTextTool)
        EndTextEdit(pView);
    CObjectView::ChangeToolOf(pView, CCurrentTool::Get(), kFreeRotateTool);
    if (pView)
        pView->InvalidateObject(this);
}

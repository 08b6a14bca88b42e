// The blend's selection handles under the select tool and in rotate and skew mode: on the bounds
// of the active part, with the view's rotation centre as the ninth in rotate and skew mode, drawn
// by the blend itself while a part is active (the view draws those of the whole blend).
#include "effects/BlendTwoObjects.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"

namespace {

constexpr int kShapeTool = 1;
constexpr int kSelectHandles = 8;
constexpr int kBlendRotateHandles = 9;
constexpr int kCentreHandle = 9;
// Half the side of a handle's mark, in pixels.
constexpr int kMark = 4;

BOOL IsCornerHandle(int nHandle) { return nHandle == 1 || nHandle == 3 || nHandle == 5 || nHandle == 7; }

void DrawRotateMark(CDC* pDC, int nHandle, CPoint p)
{
    if (nHandle == kCentreHandle) {
        const CRect box(p.x - kMark, p.y - kMark, p.x + kMark + 1, p.y + kMark + 1);
        pDC->Ellipse(&box);
        const CPoint c = box.CenterPoint();
        pDC->MoveTo(box.left, c.y);
        pDC->LineTo(box.right, c.y);
        pDC->MoveTo(c.x, box.top);
        pDC->LineTo(c.x, box.bottom);
    } else if (IsCornerHandle(nHandle)) {
        pDC->Ellipse(p.x - kMark, p.y - kMark, p.x + kMark, p.y + kMark);
    } else {
        const POINT corners[] = {{p.x, p.y - kMark}, {p.x + kMark, p.y}, {p.x, p.y + kMark}, {p.x - kMark, p.y}};
        pDC->Polygon(corners, 4);
    }
}

}  // namespace

int CBlendTwoObjects::GetHandleCount() const
{
    switch (CCurrentTool::Get()) {
    case CCurrentTool::kSelectTool: return kSelectHandles;
    case CCurrentTool::kRotateTool: return kBlendRotateHandles;
    default: return 0;
    }
}

CPoint CBlendTwoObjects::GetHandlePoint(int nHandle, CObjectView* pView)
{
    if (nHandle == kCentreHandle) {
        return pView ? pView->GetRotationCentre() : CPoint(0, 0);
    }
    if (nHandle < 1 || nHandle > kSelectHandles)
        return CPoint(0, 0);
    // The eight handles of the base, on the active part's bounds.
    CTelvaObj* pPart = GetActiveObject();
    return (pPart ? pPart : this)->CTelvaObj::GetHandle(nHandle, pView);
}

CRect CBlendTwoObjects::GetHandleRect(int nHandle, CObjectView* pView)
{
    const int d = GetPixelTolerance(pView).cx;
    const CPoint p = GetHandlePoint(nHandle, pView);
    return CRect(p.x - d, p.y - d, p.x + d, p.y + d);
}

// The first handle whose square holds the point, left and top edges inside; 0 for none.
int CBlendTwoObjects::HitHandle(int x, int y, CObjectView* pView, CPoint* pHandlePoint)
{
    const int count = GetHandleCount();
    for (int n = 1; n <= count; ++n) {
        const CRect r = GetHandleRect(n, pView);
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom)
            continue;
        if (pHandlePoint)
            *pHandlePoint = GetHandlePoint(n, pView);
        return n;
    }
    return 0;
}

void CBlendTwoObjects::DrawTracker(CDC* pDC, int nState, CObjectView* pView)
{
    const int nTool = CCurrentTool::Get();
    if (nTool == kShapeTool) {
        CTelvaObj* pPart = GetActiveObject();
        if (pPart && (pPart != m_pPath || m_params.showPath))
            pPart->DrawTracker(pDC, nState, pView);
        return;
    }
    if (nTool != CCurrentTool::kSelectTool && nTool != CCurrentTool::kRotateTool)
        return;
    if (pView == nullptr || (nState != 1 && nState != 2) || !IsBlend())
        return;
    const CObList& selection = pView->GetSelection();
    if (selection.GetCount() > 1 ||
        (selection.GetCount() == 1 && static_cast<CTelvaObj*>(selection.GetHead())->IsGroup()))
        return;
    const int count = GetHandleCount();
    POINT points[kBlendRotateHandles];
    for (int n = 1; n <= count; ++n)
        points[n - 1] = GetHandlePoint(n, pView);
    pView->DocToClientPoints(points, count);
    pDC->SaveDC();
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    pDC->SetMapMode(MM_TEXT);
    CBrush cyan(RGB(0, 255, 255));
    CPen black(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush* pOldBrush = pDC->SelectObject(&cyan);
    CPen* pOldPen = pDC->SelectObject(&black);
    for (int n = 1; n <= count; ++n) {
        const CPoint p = points[n - 1];
        if (nTool == CCurrentTool::kSelectTool)
            pDC->Rectangle(p.x - kMark, p.y - kMark, p.x + kMark, p.y + kMark);
        else
            DrawRotateMark(pDC, n, p);
    }
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->RestoreDC(-1);
}

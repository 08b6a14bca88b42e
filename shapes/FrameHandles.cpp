/*
 * Computes and draws the handles of a four-corner frame through static functions that keep no
 * state between calls. The questions put to the view accept a null one. Draw expects client
 * pixels, because it switches the DC to one unit per pixel while it works.
 */
#include "shapes/FrameHandles.h"

#include <cmath>

#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/UiTypes.h"

// The sign of cross tells the side of the diagonal; handles 3 and 7 lie on the other diagonal,
// hence the flip. For handle 1 with D (100, 50) in a 100 x 50 frame and p (80, 10), l is hypot(80,
// 40) and k is 0.8, which gives (80, 40). D must not be (0, 0).
DoublePoint CFrameHandles::ProportionalCorner(int nHandle, DoublePoint p, DoublePoint D, double w0, double h0)
{
    double cross = p.x * D.y - D.x * p.y;
    if (nHandle == 3 || nHandle == 7)
        cross = -cross;
    double l = std::hypot(p.x, p.y);
    if (cross > 0)
        l = std::hypot(p.x, h0 * p.x / w0);
    else if (cross < 0)
        l = std::hypot(w0 * p.y / h0, p.y);
    const double k = l / std::hypot(D.x, D.y);
    return DoublePoint{D.x * k, D.y * k};
}

namespace {

constexpr double kFullPi = 3.14159265358979323846;

}  // namespace

BOOL CFrameHandles::AreHidden(CObjectView* pView)
{
    return pView && pView->AreHandlesHidden();
}

BOOL CFrameHandles::AreCornersInPasteboard(CObjectView* pView, const CPoint corners[4])
{
    if (!pView)
        return TRUE;
    for (int i = 0; i < 4; ++i)
        if (!pView->IsInPasteboard(corners[i].x, corners[i].y))
            return FALSE;
    return TRUE;
}

LPCSTR CFrameHandles::GetSizingCursor(double angle, int nHandle)
{
    static const LPCSTR kSets[4][4] = {{IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE},
                                       {IDC_SIZEWE, IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW},
                                       {IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENWSE, IDC_SIZENS},
                                       {IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENWSE}};
    double t = std::fmod(angle, 2 * kFullPi);
    if (t < 0)
        t += 2 * kFullPi;
    // Adding half a step rounds to the nearest 45 degrees: 50 degrees gives set 1, 350 degrees
    // gives 8 and so set 0.
    const int set = static_cast<int>(std::floor((t + kFullPi / 8) / (kFullPi / 4))) % 4;
    const int pair = nHandle >= 1 && nHandle <= 8 ? (nHandle - 1) % 4 : 0;
    return kSets[set][pair];
}

void CFrameHandles::Draw(CDC* pDC, const CPoint* pHandles, int count, BOOL bRotate,
                         const std::function<void(CDC*)>& more, int nSquareHalf)
{
    if (count <= 0)
        return;
    pDC->SaveDC();
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    pDC->SetMapMode(MM_TEXT);
    CBrush cyan;
    cyan.CreateSolidBrush(RGB(0, 255, 255));
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush* pOldBrush = pDC->SelectObject(&cyan);
    CPen* pOldPen = pDC->SelectObject(&pen);
    if (bRotate) {
        for (int i = 0; i < count - 1; ++i)
            pDC->Ellipse(pHandles[i].x - 4, pHandles[i].y - 4, pHandles[i].x + 4, pHandles[i].y + 4);
        const CPoint& c = pHandles[count - 1];
        pDC->Ellipse(c.x - 4, c.y - 4, c.x + 5, c.y + 5);
        pDC->MoveTo(c.x - 4, c.y);
        // LineTo leaves out its last pixel, so +5 makes the line reach 4 pixels to both sides.
        pDC->LineTo(c.x + 5, c.y);
        pDC->MoveTo(c.x, c.y - 4);
        pDC->LineTo(c.x, c.y + 5);
    } else {
        for (int i = 0; i < count; ++i)
            pDC->Rectangle(pHandles[i].x - nSquareHalf, pHandles[i].y - nSquareHalf, pHandles[i].x + nSquareHalf,
                           pHandles[i].y + nSquareHalf);
    }
    if (more)
        more(pDC);
    // The old brush and pen go back before the local ones are destroyed at the end of the
    // function.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->RestoreDC(-1);
}

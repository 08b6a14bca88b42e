/*
 * Paints a square and its depth as a wireframe, scaling twips to pixels by the square's side.
 * OnPaint passes the client rectangle to DrawPreview, which reads the block anew, so Refresh only
 * has to invalidate.
 */
#include "dialogs/ExtrudePreviewWnd.h"

#include <algorithm>
#include <cmath>

#include "effects/ExtrudePreview.h"
#include "effects/PassiveEffectExtrude.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// The square fills two fifths of the preview's shorter side, leaving room for the depth.
constexpr double kSquareShare = 0.4;
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kFrame = RGB(128, 128, 128);
constexpr COLORREF kWire = RGB(0, 0, 0);

double SquareSide(const CRect& client)
{
    return kSquareShare * std::min(client.Width(), client.Height());
}

}  // namespace

BEGIN_MESSAGE_MAP(CExtrudePreviewWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CExtrudePreviewWnd::Refresh()
{
    // No erase is asked for, because DrawPreview fills the whole rectangle itself.
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CExtrudePreviewWnd::SquareIn(const CRect& client, POINT corners[4])
{
    const CPoint centre = client.CenterPoint();
    // In a client area of 100 by 60 the side is 0.4 * 60 = 24 and half is 12, so the corners run
    // from (38, 18) to (62, 42).
    const LONG half = static_cast<LONG>(SquareSide(client) / 2);
    corners[0] = POINT{centre.x - half, centre.y - half};
    corners[1] = POINT{centre.x + half, centre.y - half};
    corners[2] = POINT{centre.x + half, centre.y + half};
    corners[3] = POINT{centre.x - half, centre.y + half};
}

int CExtrudePreviewWnd::PixelDepth(const CRect& client, LONG depthTwips)
{
    // A depth of 1440 twips against a 24-pixel side gives 24 * 1440 / 2880 = 12 pixels.
    return static_cast<int>(SquareSide(client) * depthTwips / kSquareTwips);
}

void CExtrudePreviewWnd::DrawPreview(CDC* pDC, const CRect& client) const
{
    pDC->FillSolidRect(client, kBackground);
    pDC->Draw3dRect(client, kFrame, kFrame);
    if (m_pBlock == nullptr)
        return;
    const int saved = pDC->SaveDC();
    // A deep or steeply turned solid reaches past the frame: keep it inside.
    pDC->IntersectClipRect(client.left + 1, client.top + 1, client.right - 1, client.bottom - 1);
    CPen pen(PS_SOLID, 0, kWire);
    pDC->SelectObject(&pen);
    POINT corners[4];
    SquareIn(client, corners);
    const CExtrudePreview preview(client);
    preview.Draw(pDC, corners, 4, m_pBlock->turn, m_pBlock->tilt, PixelDepth(client, m_pBlock->depth), FALSE,
                 CPassiveEffectExtrude::BackScale(*m_pBlock));
    // Undoes the clipping and takes the pen out of the DC before the pen's destructor deletes it.
    pDC->RestoreDC(saved);
}

void CExtrudePreviewWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawPreview(&dc, client);
}

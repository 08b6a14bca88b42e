// Draws on a client DC of the view, prepared by the view, for the XOR feedback of something being
// edited; nothing without a view.
#pragma once

#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"

template <typename Draw>
void DrawOnClientDC(CObjectView* pView, Draw draw)
{
    if (!pView)
        return;
    CDC* pDC = pView->CreateClientDC();
    if (!pDC)
        return;
    pView->PrepareDC(pDC);
    draw(pDC);
    delete pDC;
}

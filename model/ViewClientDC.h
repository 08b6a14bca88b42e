// Draws on a client DC of the view, prepared by the view, for the XOR feedback of something being
// edited; nothing without a view.
#pragma once

#include "model/ViewServices.h"
#include "platform/gdi/mfc/DC.h"

template <typename Draw>
void DrawOnClientDC(CTelvaView* pView, Draw draw)
{
    CViewServices* pServices = CViewServices::Find();
    if (!pServices || !pView)
        return;
    CDC* pDC = pServices->CreateClientDC(pView);
    if (!pDC)
        return;
    pServices->OnPrepareDC(pView, pDC);
    draw(pDC);
    delete pDC;
}

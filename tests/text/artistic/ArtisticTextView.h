// A view without a window for artistic text: its client DCs are memory DCs mapped at 15 twips
// to the pixel (96 pixels an inch), as the program's view maps them at 100% zoom, and it turns
// client sizes into twips the same way.
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/model/TestObjectView.h"

class CArtisticTextView : public CTestObjectView {
public:
    static constexpr int kTwipsPerPixel = 15;

    using CTestObjectView::CTestObjectView;
    CDC* CreateClientDC() override
    {
        auto* pDC = new CDC;
        pDC->CreateCompatibleDC(nullptr);
        return pDC;
    }
    void PrepareDC(CDC* pDC) override
    {
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowExt(1440, 1440);
        pDC->SetViewportExt(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY));
    }
    void ClientToDocSize(CSize& size) override
    {
        size.cx *= kTwipsPerPixel;
        size.cy *= kTwipsPerPixel;
    }
    void DocToClientSize(CSize& size) override
    {
        size.cx /= kTwipsPerPixel;
        size.cy /= kTwipsPerPixel;
    }
};

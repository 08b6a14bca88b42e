// A view without a window for composing text: its measuring DC and its client DCs are memory
// DCs mapped as the view maps its measuring DC, twips at 300 dots an inch.
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/model/TestObjectView.h"

class CMeasuringView : public CTestObjectView {
public:
    static constexpr int kMeasureDpi = 300;

    using CTestObjectView::CTestObjectView;
    ~CMeasuringView() override { delete m_pMeasureDC; }
    CDC* GetMeasureDC() override { return m_pMeasureDC; }
    void SetMeasureDC(int nMode) override
    {
        delete m_pMeasureDC;
        m_pMeasureDC = nMode != 0 ? MakeMeasuringDC() : nullptr;
    }
    CDC* CreateClientDC() override { return MakeMeasuringDC(); }

    static CDC* MakeMeasuringDC()
    {
        auto* pDC = new CDC;
        pDC->CreateCompatibleDC(nullptr);
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowExt(1440, 1440);
        pDC->SetViewportExt(kMeasureDpi, kMeasureDpi);
        return pDC;
    }

private:
    CDC* m_pMeasureDC = nullptr;
};

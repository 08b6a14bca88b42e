// COLORONCOLOR stretching in a DC while the object lives; the DC's own mode comes back after.
#pragma once

#include "platform/gdi/mfc/DC.h"

class CStretchModeSelection {
public:
    explicit CStretchModeSelection(CDC* pDC) : m_pDC(pDC), m_nOld(pDC->SetStretchBltMode(COLORONCOLOR)) {}
    ~CStretchModeSelection() { m_pDC->SetStretchBltMode(m_nOld); }
    CStretchModeSelection(const CStretchModeSelection&) = delete;
    CStretchModeSelection& operator=(const CStretchModeSelection&) = delete;

private:
    CDC* m_pDC;
    int m_nOld;
};

// Puts back, when the scope ends, the pen, brush or stock object that a selection replaced.
#pragma once

#include "platform/gdi/mfc/DC.h"

class CSelectionScope {
public:
    // pOld is what the selection returned; null (nothing was selected) restores nothing.
    CSelectionScope(CDC* pDC, CGdiObject* pOld) : m_pDC(pDC), m_pOld(pOld) {}
    ~CSelectionScope()
    {
        if (m_pOld)
            m_pDC->SelectObject(m_pOld);
    }
    CSelectionScope(const CSelectionScope&) = delete;
    CSelectionScope& operator=(const CSelectionScope&) = delete;

private:
    CDC* m_pDC;
    CGdiObject* m_pOld;
};

// A palette selected and realised in a DC while the object lives (in the foreground unless told
// otherwise), selected back in the background when it ends. A null palette selects nothing.
#pragma once

#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"

class CDibPaletteSelection {
public:
    CDibPaletteSelection(CDC* pDC, CPalette* pPalette, BOOL bForeground = TRUE) : m_pDC(pDC)
    {
        if (!pPalette || !pDC)
            return;
        m_pOld = pDC->SelectPalette(pPalette, bForeground ? FALSE : TRUE);
        pDC->RealizePalette();
        m_bSelected = TRUE;
    }
    ~CDibPaletteSelection()
    {
        if (m_bSelected)
            m_pDC->SelectPalette(m_pOld, TRUE);
    }
    CDibPaletteSelection(const CDibPaletteSelection&) = delete;
    CDibPaletteSelection& operator=(const CDibPaletteSelection&) = delete;

private:
    CDC* m_pDC;
    CPalette* m_pOld = nullptr;
    BOOL m_bSelected = FALSE;
};

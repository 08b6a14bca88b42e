/*
 * Swaps the main frame's palette into the DC on construction and back out on destruction, so the
 * DC must outlive the object; without a palette both steps are skipped.
 */
#include "dialogs/PaletteScope.h"

#include "model/DrawingDefaults.h"
#include "model/FillEnvironment.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"

CPaletteScope::CPaletteScope(CDC* pDC) : m_pDC(pDC)
{
    CPalette* pPalette = DrawingDefaults::PaletteDevice() ? GetMainFramePalette() : nullptr;
    if (pPalette == nullptr)
        return;
    m_pOld = pDC->SelectPalette(pPalette, FALSE);
    pDC->RealizePalette();
    m_bSelected = true;
}

CPaletteScope::~CPaletteScope()
{
    if (m_bSelected)
        m_pDC->SelectPalette(m_pOld, TRUE);
}

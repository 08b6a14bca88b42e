/*
 * Does all its work in the constructor and undoes it in the destructor. A picture without a
 * handle, or a memory DC or bitmap that cannot be made, ends the constructor early with m_bReady
 * still FALSE, so IsReady has to be asked before the DC is used.
 */
#include "fills/FillPictureBitmap.h"

#include "model/SharedDib.h"
#include "platform/gdi/mfc/Palette.h"

CFillPictureBitmap::CFillPictureBitmap(CDC* pOutput, CDC* pCompatible, const CSharedDib& picture)
    : m_pOutput(pOutput), m_pPalette(picture.GetPalette()), m_size(picture.GetDIBSize())
{
    if (m_pPalette) {
        m_pOldOutputPalette = pOutput->SelectPalette(m_pPalette, FALSE);
        pOutput->RealizePalette();
    }
    if (!picture.GetDIBHandle() || !m_memDC.CreateCompatibleDC(pCompatible))
        return;
    if (m_pPalette) {
        m_pOldMemPalette = m_memDC.SelectPalette(m_pPalette, FALSE);
        m_memDC.RealizePalette();
    }
    if (!m_bitmap.CreateCompatibleBitmap(pCompatible, m_size.cx, m_size.cy) || !picture.CopyToBitmap(pOutput, &m_bitmap))
        return;
    m_pOldBitmap = m_memDC.SelectObject(&m_bitmap);
    m_bReady = TRUE;
}

CFillPictureBitmap::~CFillPictureBitmap()
{
    // A GDI object must not be deleted while selected, so the bitmap leaves the DC before the
    // members are destroyed.
    if (m_pOldBitmap)
        m_memDC.SelectObject(m_pOldBitmap);
    if (m_pPalette) {
        if (m_memDC.GetSafeHdc())
            m_memDC.SelectPalette(m_pOldMemPalette, TRUE);
        m_pOutput->SelectPalette(m_pOldOutputPalette, TRUE);
    }
}

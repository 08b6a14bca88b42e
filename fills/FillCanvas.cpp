/*
 * Keeps one memory DC and selects a fresh white bitmap into it for each area. Create has to
 * succeed first; BeginArea, painting, EndPainting and copying out then repeat per area.
 */
#include "fills/FillCanvas.h"

#include "platform/gdi/Gdi.h"

CFillCanvas::~CFillCanvas()
{
    DeleteAreaBitmap();
}

BOOL CFillCanvas::Create(CDC* pCompatible, int nMapMode)
{
    if (!m_dc.CreateCompatibleDC(pCompatible))
        return FALSE;
    m_dc.SetMapMode(nMapMode);
    return TRUE;
}

void CFillCanvas::DeleteAreaBitmap()
{
    if (!m_bitmap.GetSafeHandle())
        return;
    // GDI does not delete a bitmap properly while it is selected into a DC, so the old one goes
    // back first.
    m_dc.SelectObject(m_pOldBitmap);
    m_bitmap.DeleteObject();
    m_pOldBitmap = nullptr;
}

BOOL CFillCanvas::BeginArea(CDC* pCompatible, const CRect& area)
{
    DeleteAreaBitmap();
    if (area.Width() <= 0 || area.Height() <= 0 || !m_bitmap.CreateCompatibleBitmap(pCompatible, area.Width(), area.Height()))
        return FALSE;
    // The offset is relative, so it relies on EndPainting having reset the origin after the
    // previous area.
    m_dc.OffsetViewportOrg(-area.left, -area.top);
    m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
    // Without this the previous area's clip would be intersected with the new one.
    m_dc.SelectClipRgn(nullptr);
    m_dc.IntersectClipRect(&area);
    m_dc.PatBlt(area.left, area.top, area.Width(), area.Height(), WHITENESS);
    return TRUE;
}

void CFillCanvas::EndPainting()
{
    m_dc.SetViewportOrg(0, 0);
    m_dc.SetWindowOrg(0, 0);
    m_dc.SetMapMode(MM_TEXT);
}

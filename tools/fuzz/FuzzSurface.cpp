/*
 * Keeps a 32-bit DIB section selected in a memory DC for as long as the object lives.
 */
#include "tools/fuzz/FuzzSurface.h"

#include "platform/gdi/Gdi.h"

FuzzSurface::FuzzSurface(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    m_dc.CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    m_section = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_old = SelectObject(m_dc, m_section);
}

FuzzSurface::~FuzzSurface()
{
    // The first bitmap goes back before the delete, as a bitmap still selected into a DC must not
    // be deleted.
    SelectObject(m_dc, m_old);
    DeleteObject(m_section);
}

/*
 * Wraps HPALETTE: creation goes through the base class's Attach, and the entry calls pass the held
 * handle to GDI by way of the conversion operator. A palette must have been created or attached
 * before the entry calls have anything to work on.
 */
#include "platform/gdi/mfc/Palette.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

CPalette* CPalette::FromHandle(HPALETTE palette)
{
    return static_cast<CPalette*>(CGdiObject::FromHandle(palette));
}

CPalette::operator HPALETTE() const
{
    return static_cast<HPALETTE>(m_hObject);
}

BOOL CPalette::CreatePalette(const LOGPALETTE* logPalette)
{
    return Attach(::CreatePalette(logPalette));
}

int CPalette::GetEntryCount() const
{
    // GetObject on a palette gives its entry count as a WORD.
    WORD entries = 0;
    // GetObject returns the number of bytes it stored, so zero means failure and is reported as no
    // entries.
    if (!GetObject(sizeof(WORD), &entries))
        return 0;
    return entries;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, LPPALETTEENTRY entries) const
{
    return ::GetPaletteEntries(*this, start, count, entries);
}

UINT CPalette::SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries)
{
    return ::SetPaletteEntries(*this, start, count, entries);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF color) const
{
    return ::GetNearestPaletteIndex(*this, color);
}

void CPalette::AnimatePalette(UINT, UINT, const PALETTEENTRY*) {}

BOOL CPalette::ResizePalette(UINT entries)
{
    return ::ResizePalette(*this, entries);
}

/*
 * Wraps HBRUSH creation in CBrush: each Create call passes its GDI result to Attach, whose BOOL is
 * the answer. The constructors that take arguments go through the same Create calls and turn FALSE
 * into a resource exception, so a brush built that way holds a handle.
 */
#include "platform/gdi/mfc/Brush.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/mfc/ResourceException.h"
#include "platform/win/GlobalMemory.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush::CBrush(COLORREF color)
{
    if (!CreateSolidBrush(color))
        AfxThrowResourceException();
}

CBrush::CBrush(int hatchIndex, COLORREF color)
{
    if (!CreateHatchBrush(hatchIndex, color))
        AfxThrowResourceException();
}

CBrush::CBrush(CBitmap* bitmap)
{
    if (!CreatePatternBrush(bitmap))
        AfxThrowResourceException();
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(brush));
}

CBrush::operator HBRUSH() const
{
    return static_cast<HBRUSH>(m_hObject);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    return Attach(::CreateSolidBrush(color));
}

BOOL CBrush::CreateHatchBrush(int hatchIndex, COLORREF color)
{
    return Attach(::CreateHatchBrush(hatchIndex, color));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    return Attach(::CreateBrushIndirect(logBrush));
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap)
{
    // A null bitmap must be caught before the dereference below; through the constructor it ends
    // as the exception.
    if (!bitmap)
        return FALSE;
    return Attach(::CreatePatternBrush(static_cast<HBITMAP>(*bitmap)));
}

BOOL CBrush::CreateDIBPatternBrush(HGLOBAL packedDib, UINT usage)
{
    const void* bits = ::GlobalLock(packedDib);
    if (!bits)
        return FALSE;
    // The result waits in a local so that the unlock runs whether or not the brush was made.
    BOOL created = Attach(::CreateDIBPatternBrushPt(bits, usage));
    ::GlobalUnlock(packedDib);
    return created;
}

// HGLOBAL is itself a void pointer, so a non-const pointer to the DIB selects the overload above;
// cast to const void* to reach this one.
BOOL CBrush::CreateDIBPatternBrush(const void* packedDib, UINT usage)
{
    return Attach(::CreateDIBPatternBrushPt(packedDib, usage));
}

BOOL CBrush::CreateSysColorBrush(int index)
{
    return Attach(::GetSysColorBrush(index));
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const
{
    return GetObject(sizeof(LOGBRUSH), logBrush);
}

/*
 * Wraps GDI's bitmap calls: creating methods pass a new handle to Attach and return its result,
 * while the bits and dimension methods hand over the object's own handle through the HBITMAP
 * conversion. LoadBitmap takes its handle from one loader shared by all bitmaps, which must be
 * installed first.
 */
#include "platform/gdi/mfc/Bitmap.h"

#include <atomic>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/mfc/DC.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace {

std::atomic<BitmapResourceLoader> g_bitmapLoader{nullptr};

}  // namespace

void AfxSetBitmapResourceLoader(BitmapResourceLoader loader)
{
    g_bitmapLoader.store(loader);
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(bitmap));
}

CBitmap::operator HBITMAP() const
{
    return static_cast<HBITMAP>(m_hObject);
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    // Without the :: the name would resolve to this method, not the GDI function.
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

BOOL CBitmap::CreateBitmapIndirect(const BITMAP* bitmap)
{
    return Attach(::CreateBitmapIndirect(bitmap));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    // A null dc is passed on as a null handle instead of being dereferenced.
    return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

BOOL CBitmap::CreateDiscardableBitmap(CDC* dc, int width, int height)
{
    return CreateCompatibleBitmap(dc, width, height);
}

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    // Read once, so the test and the call use the same pointer even if another thread replaces the
    // loader between them.
    BitmapResourceLoader loader = g_bitmapLoader.load();
    return loader ? Attach(loader(resourceId)) : FALSE;
}

int CBitmap::GetBitmap(BITMAP* bitmap) const
{
    return GetObject(sizeof(BITMAP), bitmap);
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits)
{
    return static_cast<DWORD>(::SetBitmapBits(*this, count, bits));
}

DWORD CBitmap::GetBitmapBits(DWORD count, LPVOID bits) const
{
    return static_cast<DWORD>(::GetBitmapBits(*this, static_cast<LONG>(count), bits));
}

CSize CBitmap::SetBitmapDimension(int width, int height)
{
    SIZE previous = {0, 0};
    ::SetBitmapDimensionEx(*this, width, height, &previous);
    return previous;
}

CSize CBitmap::GetBitmapDimension() const
{
    // Zeroed so that a call that writes nothing yields 0 by 0.
    SIZE dimension = {0, 0};
    ::GetBitmapDimensionEx(*this, &dimension);
    return dimension;
}

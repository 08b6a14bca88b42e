// The framework's device-dependent bitmap over HBITMAP, with bitmaps loaded from resources.
#pragma once

#include "platform/gdi/mfc/GdiObject.h"
#include "platform/mfc/Size.h"

class CDC;

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap() = default;

    static CBitmap* FromHandle(HBITMAP bitmap);
    operator HBITMAP() const;

    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateBitmapIndirect(const BITMAP* bitmap);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateDiscardableBitmap(CDC* dc, int width, int height);
    // FALSE when no loader is installed or it has no picture of that id.
    BOOL LoadBitmap(UINT resourceId);

    int GetBitmap(BITMAP* bitmap) const;
    DWORD SetBitmapBits(DWORD count, const void* bits);
    DWORD GetBitmapBits(DWORD count, LPVOID bits) const;
    // The dimension is in tenths of a millimetre, kept for the program and unused by drawing.
    CSize SetBitmapDimension(int width, int height);
    CSize GetBitmapDimension() const;
};

// Where LoadBitmap finds its pictures; the resource layer installs the bitmap table.
typedef HBITMAP (*BitmapResourceLoader)(UINT id);
void AfxSetBitmapResourceLoader(BitmapResourceLoader loader);

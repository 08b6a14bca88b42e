// SetBitmapDimensionEx and GetBitmapDimensionEx: a size the bitmap carries for its user.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"

BOOL SetBitmapDimensionEx(HBITMAP bitmap, int width, int height, LPSIZE previous)
{
    GdiBitmap* object = GdiCast<GdiBitmap>(bitmap, OBJ_BITMAP);
    if (!object)
        return FALSE;
    // The old size is handed out before the new one overwrites it, so a caller can put it back
    // later.
    if (previous)
        *previous = object->dimension;
    // Neither function touches the image or its pixels.
    object->dimension = {width, height};
    return TRUE;
}

BOOL GetBitmapDimensionEx(HBITMAP bitmap, LPSIZE dimension)
{
    GdiBitmap* object = GdiCast<GdiBitmap>(bitmap, OBJ_BITMAP);
    if (!object || !dimension)
        return FALSE;
    *dimension = object->dimension;
    return TRUE;
}

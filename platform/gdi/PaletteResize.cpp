// ResizePalette: a logical palette grows with black entries or loses its last ones.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"

BOOL ResizePalette(HPALETTE palette, UINT entries)
{
    // A logical palette holds between 1 and 1024 entries.
    GdiPalette* object = GdiCast<GdiPalette>(palette, OBJ_PAL);
    if (!object || entries == 0 || entries > 1024)
        return FALSE;
    object->entries.resize(entries, PALETTEENTRY{0, 0, 0, 0});
    return TRUE;
}

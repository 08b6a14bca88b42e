// The layer's GDI objects behind the handles: pens, brushes, fonts, bitmaps, regions, palettes.
// Internal to platform/gdi: the program sees only the handles of GdiTypes.h.
#pragma once

#include <memory>
#include <vector>

#include <QImage>
#include <QRegion>

#include "platform/gdi/GdiTypes.h"

// Every object registers itself while it lives (GdiObjects.cpp), so that a stale or foreign
// handle is refused instead of followed. A copy is a new object: not stock, not selected.
struct GdiObject {
    explicit GdiObject(DWORD type);
    GdiObject(const GdiObject& other);
    GdiObject& operator=(const GdiObject& other);
    virtual ~GdiObject();
    DWORD objectType;            // OBJ_PEN, OBJ_EXTPEN, OBJ_BRUSH, ...
    bool stock = false;          // stock objects are never deleted
    int selectedCount = 0;       // DC states (current and saved) holding it selected
    bool deletePending = false;  // DeleteObject while selected: freed when the last DC lets go
};

// True for a handle of a live object.
bool GdiObjectIsLive(const void* object);
// Selection bookkeeping: a DC state takes or lets go of an object (NULL is ignored). Letting go
// of the last hold on an object whose deletion is pending frees it.
void GdiRetainObject(GdiObject* object);
void GdiReleaseObject(GdiObject* object);

struct GdiPen : GdiObject {
    GdiPen() : GdiObject(OBJ_PEN) {}
    DWORD style = PS_SOLID;      // the whole style word: kind, cap, join, cosmetic/geometric
    int width = 0;               // logical units; 0 is one device pixel
    COLORREF color = 0;
    LOGBRUSH brush = {BS_SOLID, 0, 0};   // the brush of a geometric pen
    std::vector<DWORD> userStyle;        // PS_USERSTYLE dash and gap lengths
};

struct GdiBrush : GdiObject {
    GdiBrush() : GdiObject(OBJ_BRUSH) {}
    UINT style = BS_SOLID;       // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN, BS_DIBPATTERN...
    COLORREF color = 0;
    int hatch = 0;
    // Pattern brushes: the pattern as it was when the brush was made.
    QImage pattern;              // Format_RGB32
    bool monochromePattern = false;   // drawn with the DC's text and background colours
    ULONG_PTR logHatch = 0;      // what GetObject reports in lbHatch
};

// A bitmap's pixels are kept as a 32-bit image whatever its declared depth; the depth says how
// colours are reduced when the bitmap is drawn on and what GetDIBits/GetBitmapBits report.
struct GdiBitmap : GdiObject {
    GdiBitmap() : GdiObject(OBJ_BITMAP) {}
    QImage image;                // Format_RGB32, top row first
    int bitsPerPixel = 32;       // 1 for monochrome bitmaps
    std::vector<RGBQUAD> colorTable;  // DIB sections of 8 bits or less
    void* dibBits = nullptr;     // DIB sections: the caller's view of the bits
    std::unique_ptr<BYTE[]> dibStorage;
    BITMAPINFOHEADER dibHeader = {};   // as GetObject reports it (height positive)
    DWORD dibMasks[3] = {0, 0, 0};     // 16 and 32 bpp DIB sections: red, green, blue
    bool isDibSection = false;
    bool dibBitsNewer = false;   // the program may have written dibBits since the image was loaded
    bool dibImageDrawn = false;  // a painter drew on the image since it was last written to dibBits
    bool dibTopDown = false;     // the DIB's rows are stored top row first
    SIZE dimension = {0, 0};     // SetBitmapDimensionEx
    int selectedInto = 0;        // a bitmap is selected into at most one memory DC
    bool IsMonochrome() const { return bitsPerPixel == 1; }
};

struct GdiRegion : GdiObject {
    GdiRegion() : GdiObject(OBJ_REGION) {}
    QRegion region;              // device or logical units, as the caller gave them
};

struct GdiPalette : GdiObject {
    GdiPalette() : GdiObject(OBJ_PAL) {}
    std::vector<PALETTEENTRY> entries;
};

class FontFace;

struct GdiFont : GdiObject {
    GdiFont() : GdiObject(OBJ_FONT) {}
    LOGFONT logFont = {};
    std::shared_ptr<FontFace> face;   // the matched font file, opened once
};

// Typed access to a handle: NULL when the handle is NULL, stale or of another kind.
template <typename T>
T* GdiCast(HGDIOBJ object, DWORD type)
{
    return object && GdiObjectIsLive(object) && object->objectType == type ? static_cast<T*>(object) : nullptr;
}

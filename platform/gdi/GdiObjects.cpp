/*
 * Creates, registers, selects, describes and frees the GDI objects that handles point at.
 * Construction puts an object's address into a registry and destruction takes it out, so a handle
 * can be looked up before it is followed. A DC state holds its objects by count: Swap takes the
 * new object and lets go of the old one, while DeleteObject on a held object only marks it and
 * leaves the freeing to GdiReleaseObject. Stock objects are built on first use, stay for the life
 * of the process and are passed over by deletion. Bitmaps take a longer path on selection, because
 * painting has to end before the DC's target moves.
 */
#include <cstring>
#include <unordered_set>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DibFormat.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/win/GlobalMemory.h"

// --- The registry of live objects ------------------------------------------------------------

namespace {

// Never destroyed: objects in static storage may be deleted after other statics are gone.
std::unordered_set<const void*>& LiveObjects()
{
    // Built on the first call, so an object constructed during static initialisation elsewhere can
    // register whatever the order of initialisation.
    static auto* objects = new std::unordered_set<const void*>;
    return *objects;
}

// The one place here that frees an object. GdiForgetBitmap gets the bitmap while it is still whole
// and registered; the virtual destructor then runs the destructor of the real kind, and the base
// part drops the address from the registry.
void DestroyObject(GdiObject* object)
{
    if (GdiBitmap* bitmap = GdiCast<GdiBitmap>(object, OBJ_BITMAP))
        GdiForgetBitmap(*bitmap);
    delete object;
}

}  // namespace

// Base constructors run first, so the address counts as live before the derived members are set
// up.
GdiObject::GdiObject(DWORD type) : objectType(type)
{
    LiveObjects().insert(this);
}

// Takes only the kind from the source. The member initialisers in the header give the copy its own
// stock, selectedCount and deletePending values.
GdiObject::GdiObject(const GdiObject& other) : objectType(other.objectType)
{
    LiveObjects().insert(this);
}

// Leaves this object's registration, stock flag, hold count and pending deletion alone: they
// belong to its address, which DC states may be holding, and not to the value being assigned.
GdiObject& GdiObject::operator=(const GdiObject& other)
{
    objectType = other.objectType;
    return *this;
}

// Runs after the derived part is gone. From here on the address is refused by GdiObjectIsLive and
// GdiCast.
GdiObject::~GdiObject()
{
    LiveObjects().erase(this);
}

// Compares the address only and never reads through it, so a stale handle can be asked about. NULL
// is not live.
bool GdiObjectIsLive(const void* object)
{
    return object && LiveObjects().count(object) != 0;
}

void GdiRetainObject(GdiObject* object)
{
    if (object)
        object->selectedCount++;
}

// Callers must not follow the pointer afterwards, since this call may have freed the object.
void GdiReleaseObject(GdiObject* object)
{
    if (!object)
        return;
    if (--object->selectedCount <= 0) {
        // Keeps the count at zero when an object without a hold is let go: 0 becomes -1 and is put
        // back to 0.
        object->selectedCount = 0;
        if (object->deletePending && !object->stock)
            DestroyObject(object);
    }
}

// --- Stock objects ---------------------------------------------------------------------------

namespace {

// DC_PEN is the highest stock index, 19, which gives 20 slots numbered 0 to 19. A stock object
// with a higher index would have to take its place here.
const int stockCount = DC_PEN + 1;

// Returns the pointer with its own type, so creation and marking fit in one expression. Besides
// stopping deletion, the mark keeps SetPaletteEntries off the default palette and lets the stock
// bitmap sit in several memory DCs at once.
template <typename T>
T* MakeStock(T* object)
{
    object->stock = true;
    return object;
}

GdiPen* StockPen(DWORD style, COLORREF color, int width)
{
    GdiPen* pen = new GdiPen;
    pen->style = style;
    pen->color = color;
    pen->width = width;
    // The colour is stored twice, as the pen's own and as its brush's, so that code reading either
    // one sees the same pen.
    pen->brush = {BS_SOLID, color, 0};
    return MakeStock(pen);
}

GdiBrush* StockBrush(UINT style, COLORREF color)
{
    GdiBrush* brush = new GdiBrush;
    brush->style = style;
    brush->color = color;
    return MakeStock(brush);
}

// The stock fonts as GDI describes them; the faces come from the font matcher.
LOGFONT StockLogFont(int index)
{
    // Zeroing sets the fields that the cases below leave out, and also ends the face name: at most
    // LF_FACESIZE - 1, or 31, characters are copied, so the last byte stays 0.
    LOGFONT lf = {};
    lf.lfWeight = FW_NORMAL;
    auto face = [&lf](const char* name) { std::strncpy(lf.lfFaceName, name, LF_FACESIZE - 1); };
    switch (index) {
    case OEM_FIXED_FONT:
        lf.lfHeight = 12;
        lf.lfCharSet = OEM_CHARSET;
        lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
        face("Terminal");
        break;
    case ANSI_FIXED_FONT:
        lf.lfHeight = 12;
        lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
        face("Courier");
        break;
    case ANSI_VAR_FONT:
        lf.lfHeight = 12;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        face("MS Sans Serif");
        break;
    case SYSTEM_FONT:
        lf.lfHeight = 16;
        lf.lfWidth = 7;
        lf.lfWeight = FW_BOLD;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        face("System");
        break;
    case DEVICE_DEFAULT_FONT:
        lf.lfHeight = 16;
        lf.lfWeight = FW_BOLD;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        face("System");
        break;
    case SYSTEM_FIXED_FONT:
        lf.lfHeight = 16;
        lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
        face("Courier");
        break;
    case DEFAULT_GUI_FONT:
    default:
        // A negative height asks for a character height of 11 units, whereas the positive heights
        // above are cell heights, which include the internal leading.
        lf.lfHeight = -11;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        face("MS Shell Dlg");
        break;
    }
    return lf;
}

// Holds one slot for each stock index. The constructor fills in brushes, pens and the palette at
// once; font slots stay NULL until GetStockObject is asked for them, so that no font is matched
// before it is needed.
struct StockObjects {
    GdiObject* objects[stockCount] = {};
    // Kept outside the array because no stock index names it; GdiStockBitmap hands it out.
    GdiBitmap* bitmap = nullptr;
    StockObjects()
    {
        objects[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
        objects[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
        objects[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
        objects[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
        objects[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
        objects[NULL_BRUSH] = StockBrush(BS_NULL, RGB(0, 0, 0));
        objects[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255), 0);
        objects[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0), 0);
        objects[NULL_PEN] = StockPen(PS_NULL, RGB(0, 0, 0), 1);
        objects[DC_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
        objects[DC_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0), 0);
        GdiPalette* palette = new GdiPalette;
        palette->entries = DibDefaultPalette();
        objects[DEFAULT_PALETTE] = MakeStock(palette);
        bitmap = new GdiBitmap;
        bitmap->bitsPerPixel = 1;
        // One black pixel. The image is 32-bit although the bitmap declares one bit, as for other
        // bitmaps of the layer.
        bitmap->image = QImage(1, 1, QImage::Format_RGB32);
        bitmap->image.fill(qRgb(0, 0, 0));
        MakeStock(bitmap);
    }
};

StockObjects& Stock()
{
    static StockObjects* stock = new StockObjects;   // never destroyed: handles outlive statics
    return *stock;
}

}  // namespace

// Returns NULL for an index out of range and for index 9, which lies in the range but names no
// object. Repeated calls with one index return the same handle.
HGDIOBJ GetStockObject(int index)
{
    if (index < 0 || index >= stockCount)
        return nullptr;
    StockObjects& stock = Stock();
    // A reference to the slot, so a font made below is kept there and found by the next call.
    GdiObject*& object = stock.objects[index];
    if (!object) {
        switch (index) {
        case OEM_FIXED_FONT:
        case ANSI_FIXED_FONT:
        case ANSI_VAR_FONT:
        case SYSTEM_FONT:
        case DEVICE_DEFAULT_FONT:
        case SYSTEM_FIXED_FONT:
        case DEFAULT_GUI_FONT: {
            LOGFONT lf = StockLogFont(index);
            object = CreateFontIndirect(&lf);
            if (!object) {
                // No face to be had: the font still exists, as its LOGFONT.
                GdiFont* font = new GdiFont;
                font->logFont = lf;
                object = font;
            }
            // CreateFontIndirect makes an ordinary font, so the mark is set afterwards on both
            // paths. Without it DeleteObject could free the font while the slot still pointed at
            // it.
            object->stock = true;
            break;
        }
        default:
            break;
        }
    }
    return object;
}

GdiBitmap* GdiStockBitmap()
{
    return Stock().bitmap;
}

// --- Selection -------------------------------------------------------------------------------

namespace {

// Puts an object into a slot of a DC state and returns the one it replaces. For example, with pen
// A held once and pending deletion, selecting B raises B's count to 1, stores B, drops A's count
// to 0 and frees A; A's address is returned as a value only.
template <typename T>
HGDIOBJ Swap(T*& slot, T* object)
{
    T* old = slot;
    // Selecting what is already selected must leave the count as it is, since the slot still has
    // just one hold.
    if (old == object)
        return old;
    // The new object is held before the slot points at it, so the slot never refers to an object
    // without a hold.
    GdiRetainObject(object);
    slot = object;
    // The old object's handle goes back to the caller even if letting go of it frees it, as
    // GDI does for an object deleted while selected.
    GdiReleaseObject(old);
    return old;
}

// Returns NULL and changes nothing when the DC is not a memory DC or the bitmap is already in
// another one. What touches the old bitmap has to come before Swap, which may free it.
HGDIOBJ SelectBitmap(GdiDC& dc, GdiBitmap* bitmap)
{
    if (dc.objectType != OBJ_MEMDC)
        return nullptr;
    GdiBitmap* old = dc.state.bitmap;
    if (old == bitmap)
        return old;
    // selectedInto is separate from selectedCount, which also counts saved DC states and so cannot
    // tell how many DCs draw on the bitmap.
    if (bitmap->selectedInto > 0 && !bitmap->stock)
        return nullptr;
    // Painting on the old image has to finish before its bits are written back and before the
    // target changes.
    GdiEndPainting(dc);
    if (old) {
        // Writes what was drawn back to the program's view of the bits, so that the program finds
        // it there once the bitmap is out of the DC.
        GdiDibSectionToBits(*old);
        old->selectedInto--;
    }
    bitmap->selectedInto++;
    // The program may have written to the bits through its own pointer while the bitmap was
    // unselected. Marking them newer makes a later user load them into the image first.
    if (bitmap->dibStorage)
        bitmap->dibBitsNewer = true;
    // Points into the bitmap object itself, so it is good only while the bitmap lives; the hold
    // taken by Swap on the next step keeps it alive.
    dc.target = &bitmap->image;
    return Swap(dc.state.bitmap, bitmap);
}

}  // namespace

// Returns the object that was selected before, or NULL on failure. The live check must come before
// objectType is read.
HGDIOBJ SelectObject(HDC handle, HGDIOBJ object)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !GdiObjectIsLive(object))
        return nullptr;
    switch (object->objectType) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return Swap(dc->state.pen, static_cast<GdiPen*>(object));
    case OBJ_BRUSH:
        return Swap(dc->state.brush, static_cast<GdiBrush*>(object));
    case OBJ_FONT:
        return Swap(dc->state.font, static_cast<GdiFont*>(object));
    case OBJ_BITMAP:
        return SelectBitmap(*dc, static_cast<GdiBitmap*>(object));
    case OBJ_REGION:
        // A region gives back SelectClipRgn's result code, such as SIMPLEREGION, in the form of a
        // handle. It is not an object and must not be selected again or deleted. No hold on the
        // region is taken here.
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(SelectClipRgn(handle, static_cast<HRGN>(object))));
    default:
        return nullptr;   // palettes go through SelectPalette
    }
}

// Takes no hold: the handle stays good only as long as something else keeps the object. Both pen
// kinds share one slot, so asking for either may return a pen of the other kind.
HGDIOBJ GetCurrentObject(HDC handle, UINT objectType)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return nullptr;
    switch (objectType) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return dc->state.pen;
    case OBJ_BRUSH:
        return dc->state.brush;
    case OBJ_FONT:
        return dc->state.font;
    case OBJ_PAL:
        return dc->state.palette;
    case OBJ_BITMAP:
        return dc->state.bitmap;
    default:
        return nullptr;
    }
}

// A stock object reports success and stays. A second call on a selected object also succeeds, as
// it is still live; once the object has been freed, the same handle gives FALSE.
BOOL DeleteObject(HGDIOBJ object)
{
    if (!GdiObjectIsLive(object))
        return FALSE;
    if (object->stock)
        return TRUE;
    if (object->selectedCount > 0) {
        // GDI accepts this and frees the object once no DC holds it any more.
        object->deletePending = true;
        return TRUE;
    }
    DestroyObject(object);
    return TRUE;
}

// 0 is not an object kind, so it can stand for a handle that is not live.
DWORD GetObjectType(HGDIOBJ object)
{
    return GdiObjectIsLive(object) ? object->objectType : 0;
}

// Only checks the kind; neither brushes nor palettes are changed.
BOOL UnrealizeObject(HGDIOBJ object)
{
    return GdiObjectIsLive(object) && (object->objectType == OBJ_BRUSH || object->objectType == OBJ_PAL);
}

// With no buffer it returns the size to provide. With one, pens, bitmaps and palettes need room
// for the whole record and give 0 otherwise, while brushes and fonts copy as many bytes as fit.
// Regions fall to the default and give 0.
int GetObject(HGDIOBJ object, int size, LPVOID buffer)
{
    if (!GdiObjectIsLive(object) || size < 0)
        return 0;
    switch (object->objectType) {
    case OBJ_PEN: {
        const GdiPen* pen = static_cast<const GdiPen*>(object);
        if (!buffer)
            return sizeof(LOGPEN);
        if (size < int(sizeof(LOGPEN)))
            return 0;
        // Only x of the width point carries the width; y is reported as 0.
        LOGPEN lp = {pen->style, {pen->width, 0}, pen->color};
        std::memcpy(buffer, &lp, sizeof lp);
        return sizeof(LOGPEN);
    }
    case OBJ_EXTPEN: {
        const GdiPen* pen = static_cast<const GdiPen*>(object);
        // The record is as long as its dash list. With a 64-bit ULONG_PTR the fixed part is 28
        // bytes, so three entries need 28 + 12 = 40. Using sizeof instead would count the one
        // declared entry and any padding.
        int needed = int(offsetof(EXTLOGPEN, elpStyleEntry) + pen->userStyle.size() * sizeof(DWORD));
        if (!buffer)
            return needed;
        if (size < needed)
            return 0;
        EXTLOGPEN elp = {};
        elp.elpPenStyle = pen->style;
        elp.elpWidth = DWORD(pen->width);
        elp.elpBrushStyle = pen->brush.lbStyle;
        elp.elpColor = pen->brush.lbColor;
        elp.elpHatch = pen->brush.lbHatch;
        elp.elpNumEntries = DWORD(pen->userStyle.size());
        // Copies only the part before the style array; the entries come from the pen's own list,
        // which may be longer than the one declared element.
        std::memcpy(buffer, &elp, offsetof(EXTLOGPEN, elpStyleEntry));
        if (!pen->userStyle.empty())
            std::memcpy(static_cast<BYTE*>(buffer) + offsetof(EXTLOGPEN, elpStyleEntry), pen->userStyle.data(),
                        pen->userStyle.size() * sizeof(DWORD));
        return needed;
    }
    case OBJ_BRUSH: {
        const GdiBrush* brush = static_cast<const GdiBrush*>(object);
        if (!buffer)
            return sizeof(LOGBRUSH);
        LOGBRUSH lb = {brush->style, brush->color, brush->logHatch};
        int n = size < int(sizeof lb) ? size : int(sizeof lb);
        std::memcpy(buffer, &lb, size_t(n));
        return n;
    }
    case OBJ_BITMAP: {
        const GdiBitmap* bitmap = static_cast<const GdiBitmap*>(object);
        BITMAP bm = {};
        bm.bmType = 0;
        bm.bmWidth = bitmap->image.width();
        bm.bmHeight = bitmap->image.height();
        bm.bmPlanes = 1;
        bm.bmBitsPixel = WORD(bitmap->bitsPerPixel);
        if (bitmap->isDibSection) {
            bm.bmWidthBytes = LONG(DibRowStride(bm.bmWidth, bitmap->bitsPerPixel));
            bm.bmBits = bitmap->dibBits;
        } else {
            // Rows of an ordinary bitmap are rounded up to 16-bit words: 17 pixels of 1 bit give
            // (17 + 15) / 16 = 2 words, or 4 bytes.
            bm.bmWidthBytes = ((bm.bmWidth * bitmap->bitsPerPixel + 15) / 16) * 2;
        }
        if (!buffer)
            return sizeof(BITMAP);
        // The caller's size picks the record. A DIB section asked for with a smaller buffer still
        // answers with the plain BITMAP, including the pointer to its bits.
        if (bitmap->isDibSection && size >= int(sizeof(DIBSECTION))) {
            // The section handle and offset stay zero.
            DIBSECTION ds = {};
            ds.dsBm = bm;
            ds.dsBmih = bitmap->dibHeader;
            std::memcpy(ds.dsBitfields, bitmap->dibMasks, sizeof ds.dsBitfields);
            std::memcpy(buffer, &ds, sizeof ds);
            return sizeof(DIBSECTION);
        }
        if (size < int(sizeof(BITMAP)))
            return 0;
        std::memcpy(buffer, &bm, sizeof bm);
        return sizeof(BITMAP);
    }
    case OBJ_PAL: {
        const GdiPalette* palette = static_cast<const GdiPalette*>(object);
        if (!buffer)
            return sizeof(WORD);
        if (size < int(sizeof(WORD)))
            return 0;
        // A palette reports only its number of entries; GetPaletteEntries gives the colours.
        WORD count = WORD(palette->entries.size());
        std::memcpy(buffer, &count, sizeof count);
        return sizeof(WORD);
    }
    case OBJ_FONT: {
        const GdiFont* font = static_cast<const GdiFont*>(object);
        if (!buffer)
            return sizeof(LOGFONT);
        int n = size < int(sizeof(LOGFONT)) ? size : int(sizeof(LOGFONT));
        std::memcpy(buffer, &font->logFont, size_t(n));
        return n;
    }
    default:
        return 0;
    }
}

// --- Pens ----------------------------------------------------------------------------------

HPEN CreatePen(int style, int width, COLORREF color)
{
    // Styles beyond the simple ones and any cap, join or type bits give a solid pen.
    if (style < PS_SOLID || style > PS_INSIDEFRAME)
        style = PS_SOLID;
    GdiPen* pen = new GdiPen;
    pen->style = DWORD(style);
    // A negative width is taken by its magnitude, so -3 gives a pen 3 units wide.
    pen->width = width < 0 ? -width : width;
    pen->color = color;
    pen->brush = {BS_SOLID, color, 0};
    return pen;
}

// Reads the width from x only and goes through CreatePen, so the same style and width adjustments
// apply.
HPEN CreatePenIndirect(const LOGPEN* pen)
{
    if (!pen)
        return nullptr;
    return CreatePen(int(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

// The checks run from the style word to the dash list, then the rules of the pen type, then the
// brush. Nothing is allocated until all have passed, so a refusal has nothing to free.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles)
{
    if (!brush)
        return nullptr;
    DWORD kind = style & PS_STYLE_MASK;
    bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
    if ((style & PS_TYPE_MASK) != PS_COSMETIC && !geometric)
        return nullptr;
    // The parts are compared under their masks: a cap field of 0x300 is above PS_ENDCAP_FLAT and
    // refused, as is a join field of 0x3000.
    if (kind > PS_ALTERNATE || (style & PS_ENDCAP_MASK) > PS_ENDCAP_FLAT || (style & PS_JOIN_MASK) > PS_JOIN_MITER)
        return nullptr;
    // A dash list of 1 to 16 entries goes with PS_USERSTYLE and with no other kind.
    if (kind == PS_USERSTYLE) {
        if (styleCount == 0 || styleCount > 16 || !styles)
            return nullptr;
    } else if (styleCount != 0) {
        return nullptr;
    }
    if (geometric) {
        if (kind == PS_ALTERNATE)
            return nullptr;
        // Nothing to draw with gives a plain null pen.
        if (brush->lbStyle == BS_NULL || kind == PS_NULL)
            return CreatePen(PS_NULL, 0, 0);
    } else {
        // Cosmetic pens are one pixel wide, solid-coloured and have no inside frame.
        if (width != 1 || kind == PS_INSIDEFRAME || brush->lbStyle != BS_SOLID)
            return nullptr;
    }
    if (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_HATCHED && brush->lbStyle != BS_PATTERN &&
        brush->lbStyle != BS_DIBPATTERNPT && brush->lbStyle != BS_DIBPATTERN)
        return nullptr;
    // The width is stored as a signed int, so it must not exceed the largest one.
    if (width > 0x7FFFFFFF)
        return nullptr;
    GdiPen* pen = new GdiPen;
    // The GdiPen constructor sets OBJ_PEN. The changed kind makes GetObject answer with an
    // EXTLOGPEN.
    pen->objectType = OBJ_EXTPEN;
    pen->style = style;
    pen->width = int(width);
    pen->color = brush->lbColor;
    pen->brush = *brush;
    if (kind == PS_USERSTYLE)
        pen->userStyle.assign(styles, styles + styleCount);
    return pen;
}

// --- Brushes -------------------------------------------------------------------------------

HBRUSH CreateSolidBrush(COLORREF color)
{
    GdiBrush* brush = new GdiBrush;
    brush->style = BS_SOLID;
    brush->color = color;
    return brush;
}

// Hatches 0 to 5 are drawn as such, 6 to 11 become solid brushes and other values give NULL.
HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    if (hatch < HS_HORIZONTAL || hatch > 11)
        return nullptr;
    if (hatch > HS_DIAGCROSS)
        return CreateSolidBrush(color);   // the hatches GDI knows only by number are solid
    GdiBrush* brush = new GdiBrush;
    brush->style = BS_HATCHED;
    brush->color = color;
    brush->hatch = hatch;
    brush->logHatch = ULONG_PTR(hatch);
    return brush;
}

HBRUSH CreatePatternBrush(HBITMAP bitmapHandle)
{
    GdiBitmap* bitmap = GdiCast<GdiBitmap>(bitmapHandle, OBJ_BITMAP);
    if (!bitmap || bitmap->image.isNull())
        return nullptr;
    // The program's bits may be newer than the image; without this the brush would keep outdated
    // pixels.
    if (bitmap->dibBitsNewer)
        GdiDibSectionToImage(*bitmap);
    GdiBrush* brush = new GdiBrush;
    brush->style = BS_PATTERN;
    // A deep copy, so later drawing on the bitmap or deleting it leaves the brush as it is.
    brush->pattern = bitmap->image.copy();
    // A one-bit DIB section has a colour table of its own, so it is not drawn with the DC's
    // colours.
    brush->monochromePattern = bitmap->IsMonochrome() && !bitmap->isDibSection;
    // Kept as a number for GetObject; the brush takes no hold on the bitmap.
    brush->logHatch = reinterpret_cast<ULONG_PTR>(bitmapHandle);
    return brush;
}

// A packed DIB is a header, its colour data and the pixels in one run of memory, so the pixels
// start headerSize bytes in. The header has to be parsed first, as it gives that offset and the
// layout for the conversion.
HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage)
{
    if (!packedDib || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS))
        return nullptr;
    const BITMAPINFO* info = static_cast<const BITMAPINFO*>(packedDib);
    DibLayout layout;
    if (!DibParseHeader(info, usage, nullptr, &layout))
        return nullptr;
    QImage pattern;
    if (!DibToImage(layout, static_cast<const BYTE*>(packedDib) + layout.headerSize, &pattern))
        return nullptr;
    GdiBrush* brush = new GdiBrush;
    brush->style = BS_DIBPATTERN;
    brush->pattern = std::move(pattern);
    // The caller's address, kept only to be reported; drawing uses the converted pattern.
    brush->logHatch = reinterpret_cast<ULONG_PTR>(packedDib);
    return brush;
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush)
        return nullptr;
    switch (brush->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(brush->lbColor);
    case BS_NULL:
        // This is the shared stock brush, not a new one; deleting it succeeds without effect.
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case BS_HATCHED:
        return CreateHatchBrush(int(brush->lbHatch), brush->lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8:
        return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    case BS_DIBPATTERNPT:
        // For DIB patterns the low word of lbColor is not a colour but the DIB_RGB_COLORS or
        // DIB_PAL_COLORS choice.
        return CreateDIBPatternBrushPt(reinterpret_cast<const void*>(brush->lbHatch), UINT(brush->lbColor & 0xFFFF));
    case BS_DIBPATTERN:
    case BS_DIBPATTERN8X8: {
        // The packed DIB sits in a global memory block.
        HGLOBAL memory = reinterpret_cast<HGLOBAL>(brush->lbHatch);
        const void* dib = GlobalLock(memory);
        if (!dib)
            return nullptr;
        HBRUSH result = CreateDIBPatternBrushPt(dib, UINT(brush->lbColor & 0xFFFF));
        // Unlocked after the pattern has been made from the block, and also when making it failed.
        GlobalUnlock(memory);
        return result;
    }
    default:
        return nullptr;
    }
}

// --- Palettes ------------------------------------------------------------------------------

HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    if (!palette || palette->palVersion != 0x300)
        return nullptr;
    GdiPalette* object = new GdiPalette;
    // The entries run on past the single one declared in LOGPALETTE, so the caller's memory must
    // hold palNumEntries of them.
    object->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return object;
}

// NULL is refused like a stale handle, so a palette can be replaced but not removed here.
HPALETTE SelectPalette(HDC handle, HPALETTE palette, BOOL /*forceBackground*/)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !GdiCast<GdiPalette>(palette, OBJ_PAL))
        return nullptr;
    return static_cast<HPALETTE>(Swap(dc->state.palette, palette));
}

UINT RealizePalette(HDC handle)
{
    // True-colour devices have nothing to realize.
    return GdiCheckDC(handle) ? 0 : GDI_ERROR;
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries)
{
    GdiPalette* object = GdiCast<GdiPalette>(palette, OBJ_PAL);
    if (!object)
        return 0;
    UINT size = UINT(object->entries.size());
    if (!entries)
        return size;
    if (start >= size)
        return 0;
    // Cuts the request to what is there: with 256 entries, start 250 and count 10 give 6. The
    // check above keeps size - start from wrapping.
    UINT n = count < size - start ? count : size - start;
    std::memcpy(entries, object->entries.data() + start, n * sizeof(PALETTEENTRY));
    return n;
}

// Changes existing entries only and never makes the palette longer. It returns the number written,
// 0 for a stock palette.
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries)
{
    GdiPalette* object = GdiCast<GdiPalette>(palette, OBJ_PAL);
    if (!object || object->stock || !entries)
        return 0;
    UINT size = UINT(object->entries.size());
    if (start >= size)
        return 0;
    UINT n = count < size - start ? count : size - start;
    std::memcpy(object->entries.data() + start, entries, n * sizeof(PALETTEENTRY));
    return n;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color)
{
    GdiPalette* object = GdiCast<GdiPalette>(palette, OBJ_PAL);
    if (!object || object->entries.empty())
        return CLR_INVALID;
    // The entries are copied in order, so the index found in this list is also the palette index.
    std::vector<QRgb> colors;
    colors.reserve(object->entries.size());
    for (const PALETTEENTRY& e : object->entries)
        colors.push_back(qRgb(e.peRed, e.peGreen, e.peBlue));
    // COLORREF keeps red in its low byte and QRgb keeps blue there, so the colour is rebuilt by
    // component.
    return UINT(DibNearestIndex(colors, qRgb(GetRValue(color), GetGValue(color), GetBValue(color))));
}

COLORREF GetNearestColor(HDC handle, COLORREF color)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return CLR_INVALID;
    return GdiNearestTargetColor(*dc, color);
}

/*
 * Keeps the table of live device contexts, creates, saves, restores and deletes them, and opens
 * the QPainter that draws on a DC's target image. A handle is the GdiDC pointer itself, good while
 * it is in the live set, so entry points taking an HDC check it there before reading through it.
 * An image has at most one open painter across DCs: GdiPainter has GdiReleaseImage close another
 * DC's painter first, then records its own, and GdiEndPainting removes the record. Code that
 * writes pixels directly uses the same release step. Colours are reduced to what the selected
 * bitmap can hold before they are set or reported.
 */
#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <QGuiApplication>
#include <QScreen>

#include "platform/gdi/DibFormat.h"
#include "platform/gdi/Gdi.h"
#include "platform/win/Arithmetic.h"

namespace {

// The registries are never destroyed: DCs in static storage may go after other statics.
std::unordered_set<const GdiDC*>& LiveDCs()
{
    static auto* dcs = new std::unordered_set<const GdiDC*>;
    return *dcs;
}

// The DC found live last: composition measures through one DC call after call, and this spares
// each call the lookup in the set. Cleared when that DC is deleted, so it never names a dead one.
const GdiDC* lastLiveDC = nullptr;

// Which DC has a painter open on which image: QPainter allows one per paint device.
std::unordered_map<const QImage*, GdiDC*>& PaintersByImage()
{
    static auto* painters = new std::unordered_map<const QImage*, GdiDC*>;
    return *painters;
}

// A state, whether current or saved, owns one hold on each of these objects. Copying a state
// therefore needs this call, and dropping one needs ReleaseState; moving a state needs neither.
void RetainState(const GdiDCState& state)
{
    GdiRetainObject(state.pen);
    GdiRetainObject(state.brush);
    GdiRetainObject(state.font);
    GdiRetainObject(state.palette);
    GdiRetainObject(state.bitmap);
}

void ReleaseState(const GdiDCState& state)
{
    GdiReleaseObject(state.pen);
    GdiReleaseObject(state.brush);
    GdiReleaseObject(state.font);
    GdiReleaseObject(state.palette);
    GdiReleaseObject(state.bitmap);
}

// The caller sets objectType first, because a memory DC gets its bitmap and target here while a
// surface DC keeps the target its creator gave it.
void SelectDefaults(GdiDC& dc)
{
    dc.state.pen = static_cast<GdiPen*>(GetStockObject(BLACK_PEN));
    dc.state.brush = static_cast<GdiBrush*>(GetStockObject(WHITE_BRUSH));
    dc.state.font = static_cast<GdiFont*>(GetStockObject(SYSTEM_FONT));
    dc.state.palette = static_cast<GdiPalette*>(GetStockObject(DEFAULT_PALETTE));
    if (dc.objectType == OBJ_MEMDC) {
        dc.state.bitmap = GdiStockBitmap();
        // selectedInto counts the DCs whose current state has the bitmap. Saved states hold a
        // reference but are not counted, so SaveDC leaves the number alone and RestoreDC adjusts
        // it.
        dc.state.bitmap->selectedInto++;
        dc.target = &dc.state.bitmap->image;
    }
    RetainState(dc.state);
}

HDC RegisterDC(GdiDC* dc)
{
    LiveDCs().insert(dc);
    return dc;
}

// The 8x8 ordered-dither thresholds GDI uses for solid brushes on monochrome bitmaps: a pixel
// is white when the colour's intensity reaches its threshold. Row 0 lies at the brush origin.
const int monoDitherThreshold[8][8] = {
    {254, 126, 222, 94, 246, 118, 214, 86},  {62, 190, 30, 158, 54, 182, 22, 150},
    {206, 78, 238, 110, 198, 70, 230, 102},  {14, 142, 46, 174, 6, 134, 38, 166},
    {242, 114, 210, 82, 250, 122, 218, 90},  {50, 178, 18, 146, 58, 186, 26, 154},
    {194, 66, 226, 98, 202, 74, 234, 106},   {2, 130, 34, 162, 10, 138, 42, 170},
};

// Whether a device point lies inside the image and both clips.
bool PointVisible(const GdiDC& dc, const POINT& p)
{
    // The bounds test matters beyond clipping: GetPixel and SetPixel index a scan line with this
    // point once it has passed.
    if (!dc.target || p.x < 0 || p.y < 0 || p.x >= dc.target->width() || p.y >= dc.target->height())
        return false;
    QPoint point(p.x, p.y);
    return (!dc.state.hasClip || dc.state.clip.contains(point)) && (!dc.hasSystemClip || dc.systemClip.contains(point));
}

}  // namespace

// The handle is looked up by address and not dereferenced, so a deleted DC's handle gives null
// here instead of a read of freed memory.
GdiDC* GdiCheckDC(HDC dc)
{
    if (!dc)
        return nullptr;
    if (dc == lastLiveDC)
        return dc;
    if (!LiveDCs().count(dc))
        return nullptr;
    // Successful lookups alone are remembered; a null or dead handle leaves the last live DC in
    // place.
    lastLiveDC = dc;
    return dc;
}

GdiDeviceInfo GdiScreenDevice()
{
    GdiDeviceInfo info;
    info.technology = DT_RASDISPLAY;
    info.widthPixels = 1024;
    info.heightPixels = 768;
    // A program with just a QCoreApplication, or none yet, has no screens to ask, so the size set
    // above stands.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // Qt gives the size in device-independent pixels and GDI wants physical ones: 1280 x
            // 720 at a ratio of 1.5 becomes 1920 x 1080.
            QSize size = screen->size() * screen->devicePixelRatio();
            if (size.width() > 0 && size.height() > 0) {
                info.widthPixels = size.width();
                info.heightPixels = size.height();
            }
        }
    }
    return info;
}

HDC CreateCompatibleDC(HDC reference)
{
    GdiDeviceInfo device;
    if (reference) {
        GdiDC* ref = GdiCheckDC(reference);
        if (!ref)
            return nullptr;
        device = ref->device;
        // The reference's size stays the device's size, whatever bitmap the new DC holds.
        if (device.widthPixels <= 0 || device.heightPixels <= 0) {
            // For a reference with no recorded size, GetDeviceCaps falls back to its target image,
            // and that size is fixed into the new DC. Left at zero, the new DC would report the
            // size of its own bitmap instead.
            device.widthPixels = GetDeviceCaps(reference, HORZRES);
            device.heightPixels = GetDeviceCaps(reference, VERTRES);
        }
    } else {
        device = GdiScreenDevice();
    }
    GdiDC* dc = new GdiDC;
    dc->objectType = OBJ_MEMDC;
    dc->device = device;
    SelectDefaults(*dc);
    return RegisterDC(dc);
}

// The result is a memory DC by type, so it draws on a selected bitmap, yet GetDeviceCaps answers
// for it as a printer at the given resolution. A resolution of zero or less is refused, since
// GetDeviceCaps would replace it with 96.
HDC GdiCreateRasterOutputDC(int dpiX, int dpiY)
{
    if (dpiX <= 0 || dpiY <= 0)
        return nullptr;
    GdiDC* dc = new GdiDC;
    dc->objectType = OBJ_MEMDC;
    dc->device.technology = DT_RASPRINTER;
    dc->device.logPixelsX = dpiX;
    dc->device.logPixelsY = dpiY;
    SelectDefaults(*dc);
    return RegisterDC(dc);
}

// The DC borrows `target` and does not free it; the image has to outlive the DC, whose painter may
// stay open on it until DeleteDC. The system clip is copied, so later changes to the caller's
// region do not reach the DC.
HDC GdiCreateSurfaceDC(QImage* target, const GdiDeviceInfo& device, std::function<void(const QRect&)> changed,
                       const QRegion* systemClip)
{
    if (!target)
        return nullptr;
    GdiDC* dc = new GdiDC;
    dc->objectType = OBJ_DC;
    dc->device = device;
    dc->target = target;
    dc->changed = std::move(changed);
    if (systemClip) {
        dc->hasSystemClip = true;
        dc->systemClip = *systemClip;
    }
    SelectDefaults(*dc);
    return RegisterDC(dc);
}

BOOL DeleteDC(HDC handle)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    // The painter is closed first, while the image it draws on is still held. The bitmap's bits
    // are then brought up to date, and just after that does ReleaseState let go of the bitmap.
    GdiEndPainting(*dc);
    LiveDCs().erase(dc);
    if (lastLiveDC == dc)
        lastLiveDC = nullptr;
    if (dc->state.bitmap) {
        GdiDibSectionToBits(*dc->state.bitmap);
        dc->state.bitmap->selectedInto--;
    }
    ReleaseState(dc->state);
    // Saved states have their own holds from SaveDC. Their bitmaps' selectedInto is not lowered,
    // as saving never raised it.
    for (const GdiDCState& saved : dc->saved)
        ReleaseState(saved);
    delete dc;
    return TRUE;
}

// The returned level is the new depth of the stack, so the first save gives 1 and 0 is left to
// mean failure. The target, the painter and the system clip lie outside the saved state.
int SaveDC(HDC handle)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return 0;
    dc->saved.push_back(dc->state);
    RetainState(dc->saved.back());
    return int(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int savedLevel)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    int count = int(dc->saved.size());
    int index;
    // Negative levels count back from the newest save and positive ones are the numbers SaveDC
    // returned. With three saves, -1 gives index 2 and level 2 gives index 1.
    if (savedLevel < 0)
        index = count + savedLevel;
    else
        index = savedLevel - 1;
    // Nothing has been changed up to here, so a bad level leaves the DC and its saves as they
    // were.
    if (savedLevel == 0 || index < 0 || index >= count)
        return FALSE;

    GdiBitmap* oldBitmap = dc->state.bitmap;
    GdiBitmap* newBitmap = dc->saved[size_t(index)].bitmap;
    // With the same bitmap on both sides the painter can stay open: GdiPainter compares clips on
    // its next use and applies the restored one.
    if (newBitmap != oldBitmap) {
        GdiEndPainting(*dc);
        if (oldBitmap) {
            GdiDibSectionToBits(*oldBitmap);
            oldBitmap->selectedInto--;
        }
        if (newBitmap) {
            newBitmap->selectedInto++;
            // The program may have written to a DIB section's memory while it was not selected
            // here, so its bits are taken as newer than its image and GetPixel reads them first.
            newBitmap->dibBitsNewer = newBitmap->dibBitsNewer || newBitmap->dibStorage != nullptr;
            dc->target = &newBitmap->image;
        }
    }
    // The restored state's holds pass to the current state; the state it replaces and the later
    // saves let go of theirs.
    GdiDCState previous = std::move(dc->state);
    dc->state = std::move(dc->saved[size_t(index)]);
    // The loop starts after the restored entry because that entry's holds now belong to the
    // current state; releasing it too would drop them twice.
    for (size_t i = size_t(index) + 1; i < dc->saved.size(); ++i)
        ReleaseState(dc->saved[i]);
    // The restored level goes as well as the later ones. With three saves, restoring level 2
    // leaves one, and level 2 cannot be restored again.
    dc->saved.resize(size_t(index));
    ReleaseState(previous);
    return TRUE;
}

int GetDeviceCaps(HDC handle, int index)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return 0;
    const GdiDeviceInfo& d = dc->device;
    // A recorded device size wins over the target's, so selecting another bitmap does not alter
    // the reported resolution. Without a recorded size the answer follows the target, and is 0 if
    // there is none.
    int width = d.widthPixels > 0 ? d.widthPixels : (dc->target ? dc->target->width() : 0);
    int height = d.heightPixels > 0 ? d.heightPixels : (dc->target ? dc->target->height() : 0);
    int dpiX = d.logPixelsX > 0 ? d.logPixelsX : 96;
    int dpiY = d.logPixelsY > 0 ? d.logPixelsY : 96;
    bool printer = d.technology == DT_RASPRINTER;
    switch (index) {
    case DRIVERVERSION:
        return 0x4000;
    case TECHNOLOGY:
        return d.technology;
    case HORZSIZE:
        // Millimetres are pixels times 25.4 over the dpi, with both factors scaled by ten to stay
        // in integers: 1024 pixels at 96 dpi is 1024 * 254 / 960, about 270.9.
        return MulDiv(width, 254, dpiX * 10);
    case VERTSIZE:
        return MulDiv(height, 254, dpiY * 10);
    case HORZRES:
        return width;
    case VERTRES:
        return height;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS:
        return -1;
    case NUMFONTS:
        return 0;
    case RASTERCAPS:
        // Everything but flood fill and palettes; printers have no device bitmaps.
        return RC_BITBLT | RC_BITMAP64 | 0x0010 /* GDI 2.0 output */ | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT |
               RC_STRETCHBLT | RC_STRETCHDIB | (printer ? 0 : 0x8000 /* device bitmaps */);
    case ASPECTX:
        // The axes are swapped because a pixel is narrower where the resolution is higher. At 600
        // x 300 dpi it is half as wide as it is tall, giving 300 for ASPECTX, 600 for ASPECTY and
        // 671 for the diagonal.
        return printer ? dpiY : 36;
    case ASPECTY:
        return printer ? dpiX : 36;
    case ASPECTXY:
        return printer ? int(std::lround(std::sqrt(double(dpiX) * dpiX + double(dpiY) * dpiY))) : 51;
    case LOGPIXELSX:
        return dpiX;
    case LOGPIXELSY:
        return dpiY;
    case SIZEPALETTE:
    case NUMRESERVED:
        return 0;
    case COLORRES:
        return 24;
    case PHYSICALWIDTH:
        if (!printer)
            return 0;
        // With no recorded paper width, the margin on the far side is taken to equal the near one:
        // 4800 printable pixels with an offset of 150 make 5100.
        return d.physicalWidth > 0 ? d.physicalWidth : width + 2 * d.physicalOffsetX;
    case PHYSICALHEIGHT:
        if (!printer)
            return 0;
        return d.physicalHeight > 0 ? d.physicalHeight : height + 2 * d.physicalOffsetY;
    case PHYSICALOFFSETX:
        return printer ? d.physicalOffsetX : 0;
    case PHYSICALOFFSETY:
        return printer ? d.physicalOffsetY : 0;
    default:
        return 0;
    }
}

// --- Attributes --------------------------------------------------------------------------------

COLORREF SetBkColor(HDC handle, COLORREF color)
{
    return GdiExchangeState(handle, &GdiDCState::bkColor, color, COLORREF(CLR_INVALID));
}

COLORREF GetBkColor(HDC handle)
{
    return GdiReadState(handle, &GdiDCState::bkColor, COLORREF(CLR_INVALID));
}

int SetBkMode(HDC handle, int mode)
{
    // The mode is checked before the state is touched, so a bad one changes nothing. Zero is not a
    // valid mode, which lets it report failure; the other mode setters follow the same pattern.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return GdiExchangeState(handle, &GdiDCState::bkMode, mode, 0);
}

int GetBkMode(HDC handle)
{
    return GdiReadState(handle, &GdiDCState::bkMode, 0);
}

COLORREF SetTextColor(HDC handle, COLORREF color)
{
    return GdiExchangeState(handle, &GdiDCState::textColor, color, COLORREF(CLR_INVALID));
}

COLORREF GetTextColor(HDC handle)
{
    return GdiReadState(handle, &GdiDCState::textColor, COLORREF(CLR_INVALID));
}

int SetROP2(HDC handle, int mode)
{
    // The raster operations are consecutive numbers, so testing the two ends is enough.
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return GdiExchangeState(handle, &GdiDCState::rop2, mode, 0);
}

int GetROP2(HDC handle)
{
    return GdiReadState(handle, &GdiDCState::rop2, 0);
}

int SetPolyFillMode(HDC handle, int mode)
{
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    return GdiExchangeState(handle, &GdiDCState::polyFillMode, mode, 0);
}

int GetPolyFillMode(HDC handle)
{
    return GdiReadState(handle, &GdiDCState::polyFillMode, 0);
}

int SetStretchBltMode(HDC handle, int mode)
{
    if (mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    return GdiExchangeState(handle, &GdiDCState::stretchBltMode, mode, 0);
}

int GetStretchBltMode(HDC handle)
{
    return GdiReadState(handle, &GdiDCState::stretchBltMode, 0);
}

BOOL SetBrushOrgEx(HDC handle, int x, int y, LPPOINT previous)
{
    return GdiSetStatePoint(handle, &GdiDCState::brushOrg, x, y, previous);
}

BOOL GetBrushOrgEx(HDC handle, LPPOINT origin)
{
    return GdiGetStatePoint(handle, &GdiDCState::brushOrg, origin);
}

int SetArcDirection(HDC handle, int direction)
{
    if (direction != AD_COUNTERCLOCKWISE && direction != AD_CLOCKWISE)
        return 0;
    return GdiExchangeState(handle, &GdiDCState::arcDirection, direction, 0);
}

int GetArcDirection(HDC handle)
{
    return GdiReadState(handle, &GdiDCState::arcDirection, 0);
}

BOOL SetMiterLimit(HDC handle, FLOAT limit, FLOAT* previous)
{
    GdiDC* dc = GdiCheckDC(handle);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with negative limits.
    if (!dc || !(limit >= 0.0f))
        return FALSE;
    if (previous)
        *previous = dc->state.miterLimit;
    dc->state.miterLimit = limit;
    return TRUE;
}

BOOL GetMiterLimit(HDC handle, FLOAT* limit)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !limit)
        return FALSE;
    *limit = dc->state.miterLimit;
    return TRUE;
}

UINT SetTextAlign(HDC handle, UINT align)
{
    // Zero is a real alignment (left, top, position not updated), so failure needs GDI_ERROR here
    // and not 0.
    return GdiExchangeState(handle, &GdiDCState::textAlign, align, UINT(GDI_ERROR));
}

UINT GetTextAlign(HDC handle)
{
    return GdiReadState(handle, &GdiDCState::textAlign, UINT(GDI_ERROR));
}

int SetTextCharacterExtra(HDC handle, int extra)
{
    GdiDC* dc = GdiCheckDC(handle);
    // Zero and negative spacings are accepted, so neither could mark a failure; 0x80000000 does.
    if (!dc)
        return int(0x80000000);
    int old = dc->state.charExtra;
    dc->state.charExtra = extra;
    return old;
}

int GetTextCharacterExtra(HDC handle)
{
    GdiDC* dc = GdiCheckDC(handle);
    return dc ? dc->state.charExtra : int(0x80000000);
}

// --- Current position and pixels -----------------------------------------------------------

BOOL MoveToEx(HDC handle, int x, int y, LPPOINT previous)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    if (previous)
        *previous = dc->state.currentPosition;
    dc->state.currentPosition = {x, y};
    // An open path is given the point in device units under the mapping in force now, while the
    // current position is kept in logical units as passed.
    if (GdiPathIsOpen(*dc))
        GdiPathMoveTo(*dc, GdiToDeviceF(*dc, x, y));
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC handle, LPPOINT position)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !position)
        return FALSE;
    *position = dc->state.currentPosition;
    return TRUE;
}

COLORREF GetPixel(HDC handle, int x, int y)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return CLR_INVALID;
    POINT p = GdiToDevice(*dc, x, y);
    if (!PointVisible(*dc, p))
        return CLR_INVALID;
    QRgb pixel;
    GdiBitmap* bitmap = dc->state.bitmap;
    // When a DIB section's bits are newer than the image, the one pixel is read straight from
    // them, which spares reloading the whole image. If that read fails or does not apply, the
    // image is used, and its rows must be 32-bit pixels.
    if (!(bitmap && bitmap->dibBitsNewer && GdiDibSectionPixel(*bitmap, p.x, p.y, &pixel)))
        pixel = reinterpret_cast<const QRgb*>(dc->target->constScanLine(p.y))[p.x];
    // The alpha is dropped and the channel order reversed: the QRgb 0xFF102030 comes back as
    // 0x00302010.
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return CLR_INVALID;
    POINT p = GdiToDevice(*dc, x, y);
    COLORREF shown = GdiNearestTargetColor(*dc, color);
    // GDI reports the colour it would have set even where the pixel is clipped away.
    if (!PointVisible(*dc, p))
        return shown;
    GdiBitmap* bitmap = dc->state.bitmap;
    // Newer bits take the pixel directly, as in GetPixel. The callback is then called without
    // GdiNotifyChanged, which would also pass the rectangle to GdiBitmapChanged although the image
    // does not have the new pixel. PointVisible has already shown that the point lies inside the
    // target.
    if (bitmap && bitmap->dibBitsNewer &&
        GdiSetDibSectionPixel(*bitmap, p.x, p.y, qRgb(GetRValue(shown), GetGValue(shown), GetBValue(shown)))) {
        // The image reloads from the bits before GDI draws on it again.
        if (dc->changed)
            dc->changed(QRect(p.x, p.y, 1, 1));
        return shown;
    }
    // Writing must not detach the image from an open painter's buffer (or a DIB section's bits).
    if (!dc->target->isDetached())
        GdiReleaseImage(dc->target);
    QRgb* line = reinterpret_cast<QRgb*>(dc->target->scanLine(p.y));
    line[p.x] = qRgb(GetRValue(shown), GetGValue(shown), GetBValue(shown));
    GdiNotifyChanged(*dc, QRect(p.x, p.y, 1, 1));
    return shown;
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color)
{
    // A clipped pixel still counts as success, since SetPixel returns a colour for it.
    return GdiCheckDC(dc) && SetPixel(dc, x, y, color) != CLR_INVALID;
}

BOOL GdiFlush()
{
    // Drawing reaches DIB bits as it happens; what the program writes into them afterwards must
    // reach the images before GDI draws on or reads them again.
    GdiMarkDibSectionsStale();
    return TRUE;
}

// --- Painting ------------------------------------------------------------------------------

bool GdiEffectiveClip(const GdiDC& dc, QRegion* clip)
{
    // False means there is no clip at all and leaves `clip` unwritten; true with an empty region
    // means nothing can be drawn. A null `clip` just asks the question. Unlike GdiVisibleRegion,
    // the result is not cut to the surface.
    if (dc.state.hasClip && dc.hasSystemClip) {
        if (clip)
            *clip = dc.state.clip.intersected(dc.systemClip);
        return true;
    }
    if (dc.state.hasClip) {
        if (clip)
            *clip = dc.state.clip;
        return true;
    }
    if (dc.hasSystemClip) {
        if (clip)
            *clip = dc.systemClip;
        return true;
    }
    return false;
}

namespace {

// Records the two clips as they are given to the painter, which is what ClipChanged compares with
// later. Any change to what feeds the painter's clip has to be recorded here too, or an open
// painter would keep the old one.
void ApplyClip(GdiDC& dc)
{
    dc.paintedHasClip = dc.state.hasClip;
    dc.paintedClip = dc.state.clip;
    dc.paintedHasSystemClip = dc.hasSystemClip;
    dc.paintedSystemClip = dc.systemClip;
    QRegion clip;
    if (GdiEffectiveClip(dc, &clip))
        dc.painter->setClipRegion(clip, Qt::ReplaceClip);
    else
        dc.painter->setClipping(false);
}

bool ClipChanged(const GdiDC& dc)
{
    // QRegion compares shared data first, so unchanged clips cost next to nothing.
    return dc.paintedHasClip != dc.state.hasClip || dc.paintedHasSystemClip != dc.hasSystemClip ||
           (dc.state.hasClip && dc.paintedClip != dc.state.clip) ||
           (dc.hasSystemClip && dc.paintedSystemClip != dc.systemClip);
}

}  // namespace

// The painter belongs to the DC and stays open between calls, so a run of drawing calls opens it
// once. Any call that releases the image can end it, so callers should ask again for each
// operation and not keep the pointer.
QPainter* GdiPainter(GdiDC& dc)
{
    if (!dc.target || dc.target->isNull())
        return nullptr;
    // The device is compared because the target can change under an open painter when another
    // bitmap comes into the DC.
    if (dc.painter && dc.painter->isActive() && dc.painter->device() == dc.target) {
        if (ClipChanged(dc))
            ApplyClip(dc);
        return dc.painter.get();
    }
    // This DC's own painter may be open on a different image, so it is ended first. Releasing the
    // target then closes another DC's painter on it, without which begin would fail, and reloads
    // the image if its DIB bits are newer.
    GdiEndPainting(dc);
    GdiReleaseImage(dc.target);
    if (!dc.painter)
        dc.painter = std::make_unique<QPainter>();
    if (!dc.painter->begin(dc.target))
        return nullptr;
    // begin resets a painter's settings, so the hints must be set after it and again each time.
    // They are off because GDI's pixels are either drawn or not, with no blended edges.
    dc.painter->setRenderHint(QPainter::Antialiasing, false);
    dc.painter->setRenderHint(QPainter::TextAntialiasing, false);
    dc.painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    PaintersByImage()[dc.target] = &dc;
    // The number changes whenever a painter is begun, and with it the pen, brush and other
    // settings are back at Qt's defaults.
    ++dc.painterSerial;
    if (dc.state.bitmap)
        dc.state.bitmap->dibImageDrawn = true;
    ApplyClip(dc);
    return dc.painter.get();
}

void GdiEndPainting(GdiDC& dc)
{
    if (!dc.painter || !dc.painter->isActive())
        return;
    // The image is asked of the painter, and before end, which clears the device. dc.target may
    // already name another image, and looking that up would leave the old entry behind.
    const QImage* image = static_cast<const QImage*>(dc.painter->device());
    dc.painter->end();
    auto& painters = PaintersByImage();
    auto it = painters.find(image);
    if (it != painters.end() && it->second == &dc)
        painters.erase(it);
}

void GdiReleaseImage(const QImage* image)
{
    if (!image)
        return;
    auto& painters = PaintersByImage();
    auto it = painters.find(image);
    // The painter may belong to any DC, the caller's included. GdiEndPainting erases the entry
    // `it` points to, so the iterator must not be used after this.
    if (it != painters.end())
        GdiEndPainting(*it->second);
    // Runs whether or not a painter was open, and after it has ended, so that the image is not
    // reloaded under a painter still using it.
    GdiReloadDibSectionOf(image);
}

void GdiNotifyChanged(GdiDC& dc, const QRect& deviceRect)
{
    if (!dc.target)
        return;
    // Listeners get just the part inside the image: a 10 x 10 rectangle at (-5, 0) on a 100 x 100
    // target is reported as 5 x 10 at (0, 0).
    QRect r = deviceRect.intersected(dc.target->rect());
    if (r.isEmpty())
        return;
    if (dc.state.bitmap && dc.state.bitmap->dibStorage)
        GdiBitmapChanged(*dc.state.bitmap, r);
    if (dc.changed)
        dc.changed(r);
}

COLORREF GdiResolveColor(const GdiDC& dc, COLORREF color)
{
    // A high byte of 1 marks a palette index: 0x01000003 takes entry 3, and an index past the end
    // takes entry 0, so the default palette must not be empty. Other high bytes are dropped and
    // the rest is read as plain RGB.
    if ((color >> 24) == 0x01) {
        WORD index = WORD(color & 0xFFFF);
        const std::vector<PALETTEENTRY>& entries =
            dc.state.palette && !dc.state.palette->entries.empty() ? dc.state.palette->entries : DibDefaultPalette();
        const PALETTEENTRY& e = entries[index < entries.size() ? index : 0];
        return RGB(e.peRed, e.peGreen, e.peBlue);
    }
    return color & 0x00FFFFFF;
}

bool GdiTargetIsMonochrome(const GdiDC& dc)
{
    return dc.state.bitmap && dc.state.bitmap->IsMonochrome();
}

// A grey of 128 sums to 384 and turns white; a grey of 127 sums to 381 and turns black.
COLORREF GdiNearestMonochrome(COLORREF color)
{
    // The nearer of black and white: white above half the summed intensity.
    return GetRValue(color) + GetGValue(color) + GetBValue(color) > 382 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

namespace {

inline COLORREF FromQuad(const RGBQUAD& q)
{
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

// The result is used directly as a subscript, so the table must not be empty; callers make sure of
// that through HasColorTable.
int NearestTableIndex(const std::vector<RGBQUAD>& table, COLORREF c)
{
    std::vector<QRgb> colors;
    colors.reserve(table.size());
    for (const RGBQUAD& q : table)
        colors.push_back(qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue));
    return DibNearestIndex(colors, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
}

// 16-bit targets keep five or six bits a channel: the colour as it will read back.
COLORREF Quantize16(const GdiBitmap& bitmap, COLORREF c)
{
    // Five bits a channel unless a DIB section brings its own masks. Encoding and decoding one
    // pixel with the row routines makes the answer agree with what they store and read back.
    DWORD masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bitmap.isDibSection && (bitmap.dibMasks[0] || bitmap.dibMasks[1] || bitmap.dibMasks[2]))
        std::copy(bitmap.dibMasks, bitmap.dibMasks + 3, masks);
    DibLayout layout;
    layout.width = 1;
    layout.bitCount = 16;
    std::copy(masks, masks + 3, layout.masks);
    QRgb in = qRgb(GetRValue(c), GetGValue(c), GetBValue(c)), outPixel = 0;
    BYTE packed[2];
    DibEncodeRow(layout, &in, packed);
    DibDecodeRow(layout, packed, &outPixel);
    return RGB(qRed(outPixel), qGreen(outPixel), qBlue(outPixel));
}

bool HasColorTable(const GdiBitmap* bitmap)
{
    return bitmap && bitmap->isDibSection && bitmap->bitsPerPixel <= 8 && !bitmap->colorTable.empty();
}

}  // namespace

COLORREF GdiTargetColor(const GdiDC& dc, COLORREF color)
{
    COLORREF c = GdiResolveColor(dc, color);
    const GdiBitmap* bitmap = dc.state.bitmap;
    // Without a selected bitmap, or with 24 bits or more, the colour needs no reduction beyond
    // being resolved.
    if (!bitmap || bitmap->bitsPerPixel >= 24)
        return c;
    if (bitmap->bitsPerPixel == 16)
        return Quantize16(*bitmap, c);
    COLORREF background = GdiResolveColor(dc, dc.state.bkColor);
    if (HasColorTable(bitmap)) {
        const std::vector<RGBQUAD>& table = bitmap->colorTable;
        if (bitmap->bitsPerPixel != 1 || table.size() < 2)
            return FromQuad(table[size_t(NearestTableIndex(table, c))]);
        // Two colours: as on a monochrome bitmap, with the table's colours for black and white.
        if (c == FromQuad(table[0]) || c == FromQuad(table[1]))
            return c;
        // If the background is nearest to entry 1, the background colour gives entry 1 and any
        // colour not in the table gives entry 0, so the two stay distinct even when both are
        // nearest to the same entry.
        int backgroundIndex = NearestTableIndex(table, background);
        return FromQuad(table[size_t(c == background ? backgroundIndex : 1 - backgroundIndex)]);
    }
    if (!bitmap->IsMonochrome())
        return c;
    // A monochrome bitmap shows black and white as they are, the background colour as its
    // nearest, and any other colour as the opposite of that.
    if (c == RGB(0, 0, 0) || c == RGB(255, 255, 255))
        return c;
    // A background of RGB(192, 192, 192) sums to 576 and shows white, so red comes out black; on a
    // dark blue background, which shows black, the same red comes out white.
    COLORREF shown = GdiNearestMonochrome(background);
    if (c == background)
        return shown;
    return shown == RGB(0, 0, 0) ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

// Goes by nearness alone and ignores the background colour, unlike GdiTargetColor. Red on a
// monochrome bitmap is black here whatever the background, which is the answer SetPixel needs.
COLORREF GdiNearestTargetColor(const GdiDC& dc, COLORREF color)
{
    COLORREF c = GdiResolveColor(dc, color);
    const GdiBitmap* bitmap = dc.state.bitmap;
    if (!bitmap || bitmap->bitsPerPixel >= 24)
        return c;
    if (bitmap->bitsPerPixel == 16)
        return Quantize16(*bitmap, c);
    if (HasColorTable(bitmap))
        return FromQuad(bitmap->colorTable[size_t(NearestTableIndex(bitmap->colorTable, c))]);
    return bitmap->IsMonochrome() ? GdiNearestMonochrome(c) : c;
}

bool GdiMonochromeBrushPattern(const GdiDC& dc, COLORREF color, QImage* pattern)
{
    // DIB sections are left out even at one bit a pixel. False tells the caller that no dither
    // applies, and a null `pattern` asks just that.
    if (!GdiTargetIsMonochrome(dc) || dc.state.bitmap->isDibSection)
        return false;
    COLORREF c = GdiResolveColor(dc, color);
    // Weighted brightness from 0 to 255. Pure red gives 76, which reaches 19 of the 64 thresholds,
    // so 19 pixels of the tile are white. The thresholds run from 2 to 254, so black gives a solid
    // black tile and white a solid white one.
    int intensity = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
    if (pattern) {
        QImage p(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(p.scanLine(y));
            for (int x = 0; x < 8; ++x)
                line[x] = intensity >= monoDitherThreshold[y][x] ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
        *pattern = std::move(p);
    }
    return true;
}

// The field is chosen by a member pointer, so one routine serves the different points in the
// state. The coordinates are stored as given, without mapping.
BOOL GdiSetStatePoint(HDC handle, POINT GdiDCState::*field, int x, int y, LPPOINT previous)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    if (previous)
        *previous = dc->state.*field;
    dc->state.*field = {x, y};
    return TRUE;
}

BOOL GdiOffsetStatePoint(HDC handle, POINT GdiDCState::*field, int dx, int dy, LPPOINT previous)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    POINT& point = dc->state.*field;
    // `point` refers to the live field, so the old value has to be copied out before the offset is
    // added: (10, 20) moved by (5, -5) reports (10, 20) and leaves (15, 15).
    if (previous)
        *previous = point;
    point.x += dx;
    point.y += dy;
    return TRUE;
}

BOOL GdiGetStatePoint(HDC handle, POINT GdiDCState::*field, LPPOINT value)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !value)
        return FALSE;
    *value = dc->state.*field;
    return TRUE;
}

// The one device implementation behind every DC: its attributes, mapping, selected objects,
// clipping and path, and the image it draws into in device pixels with antialiasing off.
// Internal to platform/gdi, except GdiCreateSurfaceDC, which the window and printing code use.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"

// What a DC's device is: its resolution and size for GetDeviceCaps.
struct GdiDeviceInfo {
    int technology = DT_RASDISPLAY;
    int logPixelsX = 96;
    int logPixelsY = 96;
    int widthPixels = 0;      // HORZRES; 0: the target image's width
    int heightPixels = 0;     // VERTRES
    int physicalOffsetX = 0;
    int physicalOffsetY = 0;
    int physicalWidth = 0;    // printers: the paper in pixels; 0: the printable area and offsets
    int physicalHeight = 0;
};

// The figures of a path being built or ended, in device coordinates; types are PT_* values.
struct GdiPath {
    enum State { none, open, closed };
    State state = none;
    std::vector<QPointF> points;
    std::vector<BYTE> types;
    // A MoveTo not yet followed by drawing: where the next figure starts. Without one, a figure
    // starts at the DC's current position.
    bool hasMove = false;
    QPointF move;
};

// The attributes SaveDC keeps and RestoreDC puts back, selected bitmap included (a surface DC's
// target stays).
struct GdiDCState {
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchBltMode = BLACKONWHITE;
    POINT brushOrg = {0, 0};
    int arcDirection = AD_COUNTERCLOCKWISE;
    FLOAT miterLimit = 10.0f;
    UINT textAlign = TA_LEFT | TA_TOP;
    int charExtra = 0;
    POINT currentPosition = {0, 0};      // logical units

    int mapMode = MM_TEXT;
    POINT windowOrg = {0, 0};
    SIZE windowExt = {1, 1};
    POINT viewportOrg = {0, 0};
    SIZE viewportExt = {1, 1};

    GdiPen* pen = nullptr;
    GdiBrush* brush = nullptr;
    GdiFont* font = nullptr;
    GdiPalette* palette = nullptr;
    GdiBitmap* bitmap = nullptr;         // memory DCs

    bool hasClip = false;                // the DC's own clip region (device units)
    QRegion clip;
    GdiPath path;
};

// Logical-to-device scale and offset and their inverse, in GDI's single precision.
struct GdiTransform {
    POINT windowOrg = {0, 0};
    SIZE windowExt = {0, 0};     // zero: not computed yet
    POINT viewportOrg = {0, 0};
    SIZE viewportExt = {0, 0};
    float m11 = 1, m22 = 1, dx = 0, dy = 0;
    float i11 = 1, i22 = 1, idx = 0, idy = 0;
};

struct GdiDC {
    DWORD objectType = OBJ_MEMDC;        // OBJ_MEMDC or OBJ_DC
    GdiDeviceInfo device;
    QImage* target = nullptr;            // what is drawn into: the selected bitmap's image or a surface
    QRegion systemClip;                  // window DCs: the visible part (update region); empty = none
    bool hasSystemClip = false;
    std::function<void(const QRect&)> changed;   // told of each device rectangle drawn into
    GdiDCState state;
    std::vector<GdiDCState> saved;
    std::unique_ptr<QPainter> painter;   // kept open between calls; see GdiPainter
    // Bumped whenever a new painter is opened: painter state cached by a caller is void then.
    unsigned painterSerial = 0;
    // The clips the open painter was given, compared by GdiPainter to notice changes.
    bool paintedHasClip = false;
    QRegion paintedClip;
    bool paintedHasSystemClip = false;
    QRegion paintedSystemClip;
    // Mapping.cpp's transform, kept with the origins and extents it was made from.
    mutable GdiTransform transform;
};

// The DC behind a handle, NULL for a handle that is not a live DC.
GdiDC* GdiCheckDC(HDC dc);
// The screen that DCs made with CreateCompatibleDC(NULL) are compatible with.
GdiDeviceInfo GdiScreenDevice();

// A DC drawing into an image that someone else owns: a window's backing store or a printer
// page. `changed` (may be empty) hears of every device rectangle drawn into.
HDC GdiCreateSurfaceDC(QImage* target, const GdiDeviceInfo& device, std::function<void(const QRect&)> changed,
                       const QRegion* systemClip);

// --- Attribute access shared by the Set/Get calls ---------------------------------------------
// Stores a new value and returns the old one; `failure` for a handle that is not a live DC.
template <typename T>
T GdiExchangeState(HDC handle, T GdiDCState::*field, T value, T failure)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return failure;
    T old = dc->state.*field;
    dc->state.*field = value;
    return old;
}

template <typename T>
T GdiReadState(HDC handle, T GdiDCState::*field, T failure)
{
    GdiDC* dc = GdiCheckDC(handle);
    return dc ? dc->state.*field : failure;
}

// The point attributes (origins): set or moved, with the old value in `previous` when given.
BOOL GdiSetStatePoint(HDC handle, POINT GdiDCState::*field, int x, int y, LPPOINT previous);
BOOL GdiOffsetStatePoint(HDC handle, POINT GdiDCState::*field, int dx, int dy, LPPOINT previous);
BOOL GdiGetStatePoint(HDC handle, POINT GdiDCState::*field, LPPOINT value);

// --- Mapping (Mapping.cpp), with GDI's integer results -------------------------------------
POINT GdiToDevice(const GdiDC& dc, int x, int y);
QPointF GdiToDeviceF(const GdiDC& dc, double x, double y);
POINT GdiToLogical(const GdiDC& dc, int x, int y);
QPointF GdiToLogicalF(const GdiDC& dc, double x, double y);
// Lengths (pen widths, radii) from logical to device units along each axis, as magnitudes.
double GdiScaleX(const GdiDC& dc);
double GdiScaleY(const GdiDC& dc);
// A logical rectangle in device pixels, normalised: both corners mapped, the QRect covering the
// pixels from the smaller to (excluding) the larger coordinate on each axis; empty when they meet.
QRect GdiRectToDevice(const GdiDC& dc, int left, int top, int right, int bottom);

// --- Painting (DeviceContext.cpp) ------------------------------------------------------------
// An active painter on the DC's target with the combined clip set and antialiasing off. Only one
// painter may be open on an image: opening one here closes another DC's painter on that image.
QPainter* GdiPainter(GdiDC& dc);
// Closes the DC's painter (before its target changes or its pixels are touched directly).
void GdiEndPainting(GdiDC& dc);
// Closes whatever painter is open on the image, so that its pixels can be read or written.
void GdiReleaseImage(const QImage* image);
// The combined clip (DC clip and system clip) in device units; false when nothing clips.
bool GdiEffectiveClip(const GdiDC& dc, QRegion* clip);
// Tells the DC's owner that pixels inside the device rectangle may have changed.
void GdiNotifyChanged(GdiDC& dc, const QRect& deviceRect);
// The colour as the target shows it (palette indices resolved) for pens, text and hatch lines:
// on a monochrome bitmap black and white stay, the DC's background colour becomes its nearest of
// the two, and every other colour the opposite of that; DIB sections of 8 bits and less take
// the nearest entry of their colour table; 16-bit targets lose the low bits.
COLORREF GdiTargetColor(const GdiDC& dc, COLORREF color);
bool GdiTargetIsMonochrome(const GdiDC& dc);
// A COLORREF as plain RGB: palette indices looked up in the DC's palette, flags dropped.
COLORREF GdiResolveColor(const GdiDC& dc, COLORREF color);
// The nearer of black and white (SetPixel and GetNearestColor on monochrome bitmaps).
COLORREF GdiNearestMonochrome(COLORREF color);
// The nearest colour the target can hold (SetPixel, GetNearestColor): black or white on
// monochrome bitmaps, a colour-table entry on DIB sections of 8 bits and less.
COLORREF GdiNearestTargetColor(const GdiDC& dc, COLORREF color);
// Solid brushes on monochrome device bitmaps are dithered: true, with the 8x8 black-and-white
// pattern to tile from the brush origin, when the DC's target is one; false otherwise.
bool GdiMonochromeBrushPattern(const GdiDC& dc, COLORREF color, QImage* pattern);

// --- Bitmaps (Bitmaps.cpp) --------------------------------------------------------------------
// DIB sections other than 32-bit top-down keep their bits in DIB layout beside the image. The
// image is reloaded from the bits when the bitmap is selected and when a painter opens on it
// after GdiFlush; drawing reaches the bits through GdiNotifyChanged. After changing a bitmap's
// image directly (not through a DC), call GdiBitmapChanged so that its DIB bits follow.
void GdiDibSectionToImage(GdiBitmap& bitmap);
void GdiBitmapChanged(GdiBitmap& bitmap, const QRect& rect);
// A pixel read from or written to the DIB bits themselves, for a DIB section whose bits are
// newer than its image (GetPixel and SetPixel do not reload the whole image). False for bitmaps
// without separate bits and for points outside.
bool GdiDibSectionPixel(const GdiBitmap& bitmap, int x, int y, QRgb* pixel);
bool GdiSetDibSectionPixel(GdiBitmap& bitmap, int x, int y, QRgb pixel);
// Writes the image back into the DIB bits if it was drawn on (deselection, GdiFlush).
void GdiDibSectionToBits(GdiBitmap& bitmap);
// GdiReleaseImage reloads a DIB section's image this way (and makes sure a 32-bit one still
// draws into its bits, not into a copy); GdiFlush marks them all for reloading.
void GdiReloadDibSectionOf(const QImage* image);
void GdiMarkDibSectionsStale();
// A bitmap is about to be freed: painters on it end and it leaves the DIB section list.
void GdiForgetBitmap(GdiBitmap& bitmap);
// The 1x1 monochrome bitmap every new memory DC starts with.
GdiBitmap* GdiStockBitmap();

// --- Raster operations on pixels (Blits.cpp) ---------------------------------------------------
// The S of a ternary raster operation: a rectangle of an image in its pixels. Negative extents
// run backwards from x (x, x-1, ...), as GDI mirrors.
struct GdiBlitSource {
    const QImage* image = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // A monochrome device bitmap: on a colour target its 0 bits take the target DC's text colour
    // and its 1 bits the background colour.
    bool monochrome = false;
    // On a monochrome device bitmap, colour pixels equal to this (RGB) become white, others black.
    QRgb background = 0xFFFFFFFF;
};
// The raster operation `rop` (its ROP3 index in bits 16..23) over the device rectangle (x, y,
// width, height) of the DC's target, signed extents as for the source, stretching the source in
// the DC's stretch mode with GDI's choice of pixels. Destination pixels whose source pixels lie
// outside the image stay as they are. P is the DC's brush from the brush origin; the clip
// applies and the change is reported. `source` may be NULL when the operation has no S.
bool GdiRasterBlit(GdiDC& dc, int x, int y, int width, int height, const GdiBlitSource* source, DWORD rop);
// Whether a ternary raster operation reads the source, the pattern.
bool GdiRopUsesSource(DWORD rop);
bool GdiRopUsesPattern(DWORD rop);

// --- Pens, brushes and raster operations (PenBrush.cpp) ------------------------------------
// Sets the painter's pen for the DC's pen; false for a null pen (nothing to stroke).
bool GdiApplyPen(GdiDC& dc, QPainter& painter);
// Sets the painter's brush for a brush (the DC's when NULL), aligned to the brush origin;
// false for a null brush (nothing to fill).
bool GdiApplyBrush(GdiDC& dc, QPainter& painter, GdiBrush* brush = nullptr);
// The painter composition for a binary raster operation.
QPainter::CompositionMode GdiRop2Composition(int rop2);
// The device width in pixels of the DC's pen (at least 1).
int GdiPenDeviceWidth(const GdiDC& dc);
// Whether a hatch style (HS_*) sets the pixel at a row and column of its 8x8 tile, counted from
// the brush origin; false for styles that are not hatches.
bool GdiHatchBit(int hatch, int row, int column);

// How the DC's pen draws in device pixels. Pens of device width 0 or 1 draw GDI's one-pixel
// lines (styles in pixels, gaps filled with the background colour when OPAQUE); wider ones fill
// their outline once, solid unless made by ExtCreatePen with PS_GEOMETRIC and a style.
struct GdiStrokeStyle {
    enum Kind { none, thin, wide };
    Kind kind = none;
    QColor color;                  // as the target shows it
    std::vector<int> dashes;       // thin: dash, gap, ... in pixels; empty for solid
    int width = 1;                 // wide: device pixels
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    double miterLimit = 10.0;      // GDI's (the miter's length over the width), also Qt's measure
    QVector<qreal> dashPattern;    // wide: in units of the width; empty for solid
    bool insideFrame = false;      // PS_INSIDEFRAME: closed shapes keep the pen inside their box
    bool patterned = false;        // wide pen whose brush is not a solid colour
};
GdiStrokeStyle GdiDCStrokeStyle(const GdiDC& dc);

// Fills device rectangles with one colour under a binary raster operation and the DC's clip,
// writing straight into an RGB32 target when the clip is simple (rectangles may overlap: each
// is applied on its own, as XOR modes need); false when the DC cannot be drawn on.
bool GdiFillSolidRects(GdiDC& dc, QRgb color, const QRect* rects, int count, int rop2);

// Fills device rectangles with a brush (the DC's when NULL) under a binary raster operation and
// the DC's clip, as GDI fills shapes (transparent hatches leave their gaps alone whatever the
// raster operation); false when the DC cannot be drawn on.
bool GdiFillDeviceRects(GdiDC& dc, const QRect* rects, int count, GdiBrush* brush, int rop2);

// --- Lines and shapes (Shapes.cpp) --------------------------------------------------------------
// Strokes a path given in device coordinates with the DC's pen under its ROP2 and clip, exactly
// as the line and shape calls do: Beziers are flattened, each subpath is a polyline (closed
// subpaths join their ends), one-pixel pens keep GDI's lines and styles, wider pens fill the
// widened outline once. Calls GdiNotifyChanged. False when the DC cannot be drawn on.
bool GdiStrokeDevicePath(GdiDC& dc, const QPainterPath& devicePath);

// --- Paths (Paths.cpp) ------------------------------------------------------------------------
// While a path is open, drawing calls add their figures here instead of drawing. Call these
// before updating the current position: a LineTo or BezierTo with no figure open starts one at
// the pending MoveTo or else at the current position, as GDI does. Points are kept rounded to
// whole device pixels, as GDI keeps them.
bool GdiPathIsOpen(const GdiDC& dc);
void GdiPathMoveTo(GdiDC& dc, const QPointF& devicePoint);
void GdiPathLineTo(GdiDC& dc, const QPointF& devicePoint);
void GdiPathBezierTo(GdiDC& dc, const QPointF& c1, const QPointF& c2, const QPointF& end);
void GdiPathCloseFigure(GdiDC& dc);
// Adds a whole closed figure (a rectangle, an ellipse...) given in device coordinates; each
// subpath becomes a figure marked closed, a final line back to its start dropped. GDI's own
// figures: a rectangle is 4 points from (right-1, top) through (left, top), (left, bottom-1) to
// (right-1, bottom-1) (reversed for AD_CLOCKWISE); an ellipse over (left, top, right-1,
// bottom-1) is a MoveTo and 4 Beziers from the right middle point, counter-clockwise on screen
// for AD_COUNTERCLOCKWISE.
void GdiPathAddFigure(GdiDC& dc, const QPainterPath& devicePath);

// --- Regions (Regions.cpp) ------------------------------------------------------------------
// NULLREGION, SIMPLEREGION or COMPLEXREGION for a set of pixels.
int GdiRegionKind(const QRegion& region);
// The pixels GDI fills for polygons with integer device vertices (ALTERNATE or WINDING): row y
// is sampled at y, edges count from their upper end and not at their lower one, and a span
// runs from ceil(left crossing) to ceil(right crossing), right end outside. `limit` (may be
// NULL) bounds the pixels wanted; false when the polygons are too tall to scan.
bool GdiPolygonRegion(const POINT* points, const INT* counts, int polygons, int fillMode, QRegion* region,
                      const QRect* limit = nullptr);
// A region given in logical units in device units under the DC's mapping (rectangle corners
// mapped as points).
QRegion GdiRegionToDevice(const GdiDC& dc, const QRegion& logical);
// Fills a device region with a brush (the DC's when NULL) under the DC's ROP2 and clip.
bool GdiFillDeviceRegion(GdiDC& dc, const QRegion& region, GdiBrush* brush = nullptr);

// --- Clipping (Clipping.cpp) ------------------------------------------------------------------
// What drawing can reach, in device units: the target's pixels within the clip and system clip.
QRegion GdiVisibleRegion(const GdiDC& dc);
// Combines the DC's clip with a device region as ExtSelectClipRgn does (no clip region stands
// for the whole surface; NULL with RGN_COPY removes the clip); the new clip's kind or ERROR.
int GdiCombineClip(GdiDC& dc, const QRegion* deviceRegion, int mode);

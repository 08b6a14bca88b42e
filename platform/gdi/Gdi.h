// The GDI calls: device contexts, mapping, objects, drawing, bitmaps, regions, paths, clipping
// and text, over one device implementation that draws into images in device pixels.
#pragma once

#include "platform/gdi/GdiTypes.h"

// --- Device contexts, attributes and mapping (DeviceContext.cpp, Mapping.cpp) ---------------
HDC CreateCompatibleDC(HDC reference);   // a memory DC; NULL reference: compatible with the screen
// A memory DC of a raster printer at the resolution with no margins: what a printer's page DC
// answers, for drawing a page into a bitmap exactly as it prints.
HDC GdiCreateRasterOutputDC(int dpiX, int dpiY);
BOOL DeleteDC(HDC dc);
int SaveDC(HDC dc);                       // the new level (1 for the first save), 0 on failure
BOOL RestoreDC(HDC dc, int savedLevel);   // -1: the last save; n > 0: back to level n
int GetDeviceCaps(HDC dc, int index);
BOOL GdiFlush();

COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetBrushOrgEx(HDC dc, LPPOINT origin);
int SetArcDirection(HDC dc, int direction);
int GetArcDirection(HDC dc);
BOOL SetMiterLimit(HDC dc, FLOAT limit, FLOAT* previous);
BOOL GetMiterLimit(HDC dc, FLOAT* limit);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
int SetTextCharacterExtra(HDC dc, int extra);
int GetTextCharacterExtra(HDC dc);

int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetWindowOrgEx(HDC dc, LPPOINT origin);
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
BOOL SetWindowExtEx(HDC dc, int cx, int cy, LPSIZE previous);
BOOL GetWindowExtEx(HDC dc, LPSIZE extent);
BOOL ScaleWindowExtEx(HDC dc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous);
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetViewportOrgEx(HDC dc, LPPOINT origin);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
BOOL SetViewportExtEx(HDC dc, int cx, int cy, LPSIZE previous);
BOOL GetViewportExtEx(HDC dc, LPSIZE extent);
BOOL ScaleViewportExtEx(HDC dc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous);
BOOL LPtoDP(HDC dc, LPPOINT points, int count);
BOOL DPtoLP(HDC dc, LPPOINT points, int count);

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetCurrentPositionEx(HDC dc, LPPOINT position);
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);

// --- Objects (GdiObjects.cpp) --------------------------------------------------------------
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);   // for a region: the region kind, as GDI returns
HGDIOBJ GetCurrentObject(HDC dc, UINT objectType);
HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ object);              // stock objects and selected objects stay
int GetObject(HGDIOBJ object, int size, LPVOID buffer);
DWORD GetObjectType(HGDIOBJ object);
BOOL UnrealizeObject(HGDIOBJ object);

// The typed handles where an HGDIOBJ is expected (GdiHandle, GdiTypes.h).
template <typename T, typename = std::enable_if_t<GdiIsObjectKind<T>::value>>
inline HGDIOBJ SelectObject(HDC dc, T* object) { return SelectObject(dc, GdiHandle(object)); }
template <typename T, typename = std::enable_if_t<GdiIsObjectKind<T>::value>>
inline BOOL DeleteObject(T* object) { return DeleteObject(GdiHandle(object)); }
template <typename T, typename = std::enable_if_t<GdiIsObjectKind<T>::value>>
inline int GetObject(T* object, int size, LPVOID buffer) { return GetObject(GdiHandle(object), size, buffer); }
template <typename T, typename = std::enable_if_t<GdiIsObjectKind<T>::value>>
inline DWORD GetObjectType(T* object) { return GetObjectType(GdiHandle(object)); }
template <typename T, typename = std::enable_if_t<GdiIsObjectKind<T>::value>>
inline BOOL UnrealizeObject(T* object) { return UnrealizeObject(GdiHandle(object)); }

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);

HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC dc);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries);
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
BOOL ResizePalette(HPALETTE palette, UINT entries);   // new entries are black, flags 0
COLORREF GetNearestColor(HDC dc, COLORREF color);

// --- Lines and shapes (Shapes.cpp) ----------------------------------------------------------
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL PolylineTo(HDC dc, const POINT* points, DWORD count);
BOOL PolyPolyline(HDC dc, const POINT* points, const DWORD* counts, DWORD polylines);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons);
// Not GDI's own: the pixels of Polygon called for each polygon in turn, in fewer passes. Where
// the order cannot change a pixel (R2_COPYPEN, a solid brush, no pen or a solid one-pixel pen of
// the brush's colour) the polygons are scanned together, each by the fill mode on its own, and
// their union painted once; otherwise, and into an open path, each is drawn in turn.
BOOL PolygonSeries(HDC dc, const POINT* points, const INT* counts, int polygons);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
BOOL ArcTo(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
BOOL PolyBezier(HDC dc, const POINT* points, DWORD count);
BOOL PolyBezierTo(HDC dc, const POINT* points, DWORD count);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);
BOOL DrawFocusRect(HDC dc, const RECT* rect);

// --- Bitmaps and blits (Bitmaps.cpp, Blits.cpp) --------------------------------------------
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits);
// The dimension (tenths of a millimetre) a bitmap carries for its user; drawing ignores it.
BOOL SetBitmapDimensionEx(HBITMAP bitmap, int width, int height, LPSIZE previous);
BOOL GetBitmapDimensionEx(HBITMAP bitmap, LPSIZE dimension);
int SetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info,
              UINT usage);
int GetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanLines, LPVOID bits, LPBITMAPINFO info, UINT usage);
int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                      UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage);
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, int srcWidth,
                int srcHeight, DWORD rop);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

// --- Regions and clipping (Regions.cpp, Clipping.cpp) --------------------------------------
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgnIndirect(const RECT* rect);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode);
int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
BOOL PtInRegion(HRGN region, int x, int y);
// Whether CreatePolygonRgn (CreatePolyPolygonRgn) with these arguments would hold the pixel (x, y), answered from
// that one row: hit tests of huge shapes then cost no more than those of small ones. (An addition
// of this layer; GDI itself has no such call.)
BOOL PolygonRgnContains(const POINT* points, int count, int fillMode, int x, int y);
BOOL PolyPolygonRgnContains(const POINT* points, const INT* counts, int polygons, int fillMode, int x, int y);
// Whether CreatePolygonRgn (CreatePolyPolygonRgn) would make a region of these arguments rather
// than refuse polygons too tall to scan, answered without making it. (An addition of this layer.)
BOOL PolygonRgnFits(const POINT* points, int count);
BOOL PolyPolygonRgnFits(const POINT* points, const INT* counts, int polygons);
BOOL RectInRegion(HRGN region, const RECT* rect);
int GetRgnBox(HRGN region, LPRECT rect);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
DWORD GetRegionData(HRGN region, DWORD size, LPRGNDATA data);
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height);
BOOL InvertRgn(HDC dc, HRGN region);
BOOL PaintRgn(HDC dc, HRGN region);

int SelectClipRgn(HDC dc, HRGN region);
int ExtSelectClipRgn(HDC dc, HRGN region, int mode);
int GetClipRgn(HDC dc, HRGN region);
int GetClipBox(HDC dc, LPRECT rect);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC dc, int dx, int dy);
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* rect);

// --- Paths (Paths.cpp) ----------------------------------------------------------------------
BOOL BeginPath(HDC dc);
BOOL EndPath(HDC dc);
BOOL AbortPath(HDC dc);
BOOL CloseFigure(HDC dc);
BOOL FillPath(HDC dc);
BOOL StrokePath(HDC dc);
BOOL StrokeAndFillPath(HDC dc);
BOOL SelectClipPath(HDC dc, int mode);
HRGN PathToRegion(HDC dc);
int GetPath(HDC dc, LPPOINT points, LPBYTE types, int size);
BOOL FlattenPath(HDC dc);
BOOL WidenPath(HDC dc);
// Whether drawing calls add to an open path bracket instead of drawing: what they add then
// counts, also where nothing of it shows.
BOOL IsPathOpen(HDC dc);

// --- Fonts and text (Fonts.cpp, Text.cpp, FontEngine) ----------------------------------------
HFONT CreateFontIndirect(const LOGFONT* font);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, LPCSTR faceName);
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length);
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const INT* dx);
int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
LONG TabbedTextOut(HDC dc, int x, int y, LPCSTR text, int length, int tabPositions, const INT* tabStops,
                   int tabOrigin);
DWORD GetTabbedTextExtent(HDC dc, LPCSTR text, int length, int tabPositions, const INT* tabStops);
BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, LPSIZE size);
BOOL GetTextExtentExPoint(HDC dc, LPCSTR text, int length, int maxExtent, LPINT fit, LPINT dx, LPSIZE size);
BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC metrics);
int GetTextFace(HDC dc, int count, LPSTR faceName);
BOOL GetCharWidth32(HDC dc, UINT first, UINT last, LPINT widths);
BOOL GetCharABCWidths(HDC dc, UINT first, UINT last, LPABC widths);
UINT GetOutlineTextMetrics(HDC dc, UINT size, LPOUTLINETEXTMETRIC metrics);
DWORD GetKerningPairs(HDC dc, DWORD count, LPKERNINGPAIR pairs);
DWORD GetGlyphOutline(HDC dc, UINT ch, UINT format, LPGLYPHMETRICS metrics, DWORD size, LPVOID buffer,
                      const MAT2* transform);
DWORD GetFontData(HDC dc, DWORD table, DWORD offset, LPVOID buffer, DWORD size);
int EnumFontFamilies(HDC dc, LPCSTR family, FONTENUMPROC proc, LPARAM data);
int EnumFontFamiliesEx(HDC dc, LPLOGFONT font, FONTENUMPROC proc, LPARAM data, DWORD flags);
// Adds the faces of a font file to what the program's fonts are matched against, for this run;
// the number of faces added (0 for a file that is no font). RemoveFontResource takes a file
// added so away again.
int AddFontResource(LPCSTR fileName);
BOOL RemoveFontResource(LPCSTR fileName);

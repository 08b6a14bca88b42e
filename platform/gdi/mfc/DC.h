// The framework's device context: every drawing, attribute, mapping, clipping, path and text
// call of the framework class, forwarded to the GDI calls on m_hDC.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"
#include "platform/mfc/String.h"

// Declarations are enough, because the methods below take and return these classes only by
// pointer.
class CBitmap;
class CBrush;
class CFont;
class CGdiObject;
class CPalette;
class CPen;
class CRgn;

// Holds one HDC, either as its owner or as a borrower. A CDC filled through Attach or a Create
// call owns its DC and deletes it at the end; one made by FromHandle only borrows it and is
// emptied before it is destroyed. The virtual calls are the points where a derived class can step
// in. Overriding one overload hides the others of that name in the derived class unless a
// using-declaration brings them back.
class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC() = default;
    ~CDC() override;   // deletes the DC it owns

    // NULL until a DC is attached. Attach and Detach keep it in step with the handle map and with
    // m_hAttribDC, so writing it directly leaves the map unaware of the change.
    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;   // always m_hDC here: one DC both draws and answers
    BOOL m_bPrinting = FALSE;    // set by the printing code

    // Lends the handle to GDI calls; ownership stays with this object, so the result must not be
    // deleted by the caller.
    operator HDC() const { return m_hDC; }
    // Reads a member, so it answers NULL for an empty CDC but still needs a real object to be
    // called on.
    HDC GetSafeHdc() const { return m_hDC; }

    // The permanent CDC attached to the handle, else a temporary one until DeleteTempMap.
    static CDC* FromHandle(HDC dc);
    // Destroys the wrappers FromHandle made, so pointers to them are dead afterwards; permanent
    // CDCs and the DCs themselves are untouched.
    static void DeleteTempMap();
    BOOL Attach(HDC dc);   // FALSE for NULL or when a DC is already attached
    // The returned DC is the caller's to dispose of; NULL if there was none.
    HDC Detach();

    // --- The DC itself ---
    BOOL CreateCompatibleDC(CDC* dc);
    // A memory DC that prints: a raster printer's page at the resolution, without margins.
    BOOL CreateRasterOutputDC(int dpiX, int dpiY);
    // FALSE when nothing is attached. Afterwards the object is empty and can take another DC.
    BOOL DeleteDC();
    // The number it returns names the saved state for RestoreDC; 0 means failure.
    virtual int SaveDC();
    // A positive number picks that saved state and discards those saved after it; -1 picks the
    // latest.
    virtual BOOL RestoreDC(int savedDC);
    int GetDeviceCaps(int index) const;
    BOOL IsPrinting() const { return m_bPrinting; }

    // --- Objects ---
    CPen* SelectObject(CPen* pen);
    // Returns the brush that was selected before, null on failure. Select it back before
    // destroying the new one, since GDI objects should not be deleted while a DC uses them.
    CBrush* SelectObject(CBrush* brush);
    // Virtual, unlike the pen, brush and bitmap overloads, so a derived class can follow font
    // changes.
    virtual CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    int SelectObject(CRgn* region);   // the region kind, as SelectClipRgn gives it
    // Takes any of the kinds above through the base class. For a region it returns null even on
    // success, so use the CRgn overload when the outcome matters.
    CGdiObject* SelectObject(CGdiObject* object);
    HGDIOBJ SelectObject(HGDIOBJ object);
    virtual CGdiObject* SelectStockObject(int index);
    // Selecting alone does not map the colours; RealizePalette has to follow.
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette();
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;
    CPalette* GetCurrentPalette() const;
    COLORREF GetNearestColor(COLORREF color) const;

    // --- Attributes ---
    virtual COLORREF SetBkColor(COLORREF color);
    // The getters in this group only read the DC. The setters return the value they replace,
    // except SetMiterLimit, which returns success.
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    virtual COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    int SetROP2(int drawMode);
    int GetROP2() const;
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;
    int SetTextCharacterExtra(int extra);
    int GetTextCharacterExtra() const;
    // Returns the previous origin, so that a caller can put it back when done.
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT point);
    CPoint GetBrushOrg() const;
    int SetArcDirection(int direction);
    int GetArcDirection() const;
    BOOL SetMiterLimit(float limit);
    float GetMiterLimit() const;

    // --- Mapping ---
    virtual int SetMapMode(int mode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point);
    CPoint OffsetWindowOrg(int width, int height);
    CPoint GetWindowOrg() const;
    // An override here also serves the SIZE overload, which forwards to it; the viewport pairs
    // below work alike.
    virtual CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size);
    virtual CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);
    CSize GetWindowExt() const;
    virtual CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point);
    virtual CPoint OffsetViewportOrg(int width, int height);
    CPoint GetViewportOrg() const;
    virtual CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size);
    virtual CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
    CSize GetViewportExt() const;
    // The pointer type selects the meaning: points and rectangles include the origins, sizes only
    // the scale. Each conversion overwrites its argument.
    void LPtoDP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const;
    void LPtoDP(LPSIZE size) const;   // by the absolute extents, so sizes stay positive
    void DPtoLP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPRECT rect) const;
    void DPtoLP(LPSIZE size) const;
    // HIMETRIC (0.01 mm) sizes through the device's resolution, as OLE items measure themselves.
    void DPtoHIMETRIC(LPSIZE size) const;
    // Rounds to whole pixels, so small sizes may not survive a round trip exactly.
    void HIMETRICtoDP(LPSIZE size) const;
    // From the current mapping's units, by way of pixels; HIMETRICtoLP is the way back.
    void LPtoHIMETRIC(LPSIZE size) const;
    void HIMETRICtoLP(LPSIZE size) const;

    // --- Clipping ---
    virtual int SelectClipRgn(CRgn* region);
    // Not virtual, and it does not pass through the overload above, so an override of that one
    // misses calls made with a mode.
    int SelectClipRgn(CRgn* region, int mode);
    virtual int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(LPCRECT rect);
    virtual int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect);
    virtual int OffsetClipRgn(int x, int y);
    int OffsetClipRgn(SIZE size);
    // Fills the rectangle in logical units and returns the kind of region it bounds.
    virtual int GetClipBox(LPRECT rect) const;
    virtual BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT point) const;
    virtual BOOL RectVisible(LPCRECT rect) const;

    // --- Lines and curves ---
    CPoint MoveTo(int x, int y);
    // The POINT form does the same work and also returns the position before the move.
    CPoint MoveTo(POINT point);
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point);
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* points, int count);
    BOOL PolylineTo(const POINT* points, int count);
    // The count is the number of lines, not of points; polyCounts holds the points of each.
    BOOL PolyPolyline(const POINT* points, const DWORD* polyCounts, int count);
    // Takes one starting point and then three for each curve, so two curves need 7 points.
    // PolyBezierTo starts at the current position and needs only the 6.
    BOOL PolyBezier(const POINT* points, int count);
    BOOL PolyBezierTo(const POINT* points, int count);
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT rect, POINT start, POINT end);
    BOOL ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL ArcTo(LPCRECT rect, POINT start, POINT end);

    // --- Shapes ---
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT rect);
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT rect, POINT point);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT rect);
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(LPCRECT rect, POINT start, POINT end);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(LPCRECT rect, POINT start, POINT end);
    BOOL Polygon(const POINT* points, int count);
    BOOL PolyPolygon(const POINT* points, const INT* polyCounts, int count);
    // Polygon for each polygon in turn, in fewer passes where the order changes no pixel.
    BOOL PolygonSeries(const POINT* points, const INT* polyCounts, int count);
    void FillRect(LPCRECT rect, CBrush* brush);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void InvertRect(LPCRECT rect);
    void DrawFocusRect(LPCRECT rect);
    // Painted with ExtTextOut's opaque rectangle; the background colour is put back afterwards.
    void FillSolidRect(LPCRECT rect, COLORREF color);
    // Negative extents are accepted and extend left or up from the point.
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    // The extents are those of the outside of the frame; the one-pixel edges lie within them and
    // the interior is not painted.
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    BOOL FillRgn(CRgn* region, CBrush* brush);
    // The width applies to the vertical strokes of the frame and the height to the horizontal
    // ones.
    BOOL FrameRgn(CRgn* region, CBrush* brush, int width, int height);
    BOOL InvertRgn(CRgn* region);
    BOOL PaintRgn(CRgn* region);

    // --- Bitmaps ---
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    // The source may be null when the raster operation needs none.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, DWORD rop);
    int SetDIBitsToDevice(int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                          UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage);
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                      int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
    // CLR_INVALID when the point lies outside the clipping region.
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const;
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT point, COLORREF color);
    BOOL SetPixelV(int x, int y, COLORREF color);
    BOOL SetPixelV(POINT point, COLORREF color);

    // --- Text ---
    virtual BOOL TextOut(int x, int y, LPCSTR text, int count);
    BOOL TextOut(int x, int y, const CString& text);
    virtual BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count, const INT* dx);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const INT* dx);
    virtual CSize TabbedTextOut(int x, int y, LPCSTR text, int count, int tabPositions, const INT* tabStops,
                                int tabOrigin);
    CSize TabbedTextOut(int x, int y, const CString& text, int tabPositions, const INT* tabStops, int tabOrigin);
    virtual int DrawText(LPCSTR text, int count, LPRECT rect, UINT format);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    CSize GetTextExtent(LPCSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const;
    // Same result as GetTextExtent, since one DC serves for output and for measuring.
    CSize GetOutputTextExtent(LPCSTR text, int count) const;
    CSize GetOutputTextExtent(const CString& text) const;
    CSize GetTabbedTextExtent(LPCSTR text, int count, int tabPositions, const INT* tabStops) const;
    CSize GetTabbedTextExtent(const CString& text, int tabPositions, const INT* tabStops) const;
    CSize GetOutputTabbedTextExtent(LPCSTR text, int count, int tabPositions, const INT* tabStops) const;
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;
    BOOL GetOutputTextMetrics(LPTEXTMETRIC metrics) const;
    int GetTextFace(int count, LPSTR faceName) const;
    // Takes care of the buffer itself and replaces the string's contents, with an empty name if
    // GDI fails.
    int GetTextFace(CString& faceName) const;
    BOOL GetCharWidth(UINT first, UINT last, LPINT widths) const;
    BOOL GetOutputCharWidth(UINT first, UINT last, LPINT widths) const;
    BOOL GetCharABCWidths(UINT first, UINT last, LPABC widths) const;
    UINT GetOutlineTextMetrics(UINT size, LPOUTLINETEXTMETRIC metrics) const;
    int GetKerningPairs(int pairs, LPKERNINGPAIR kerningPairs) const;
    DWORD GetGlyphOutline(UINT ch, UINT format, LPGLYPHMETRICS metrics, DWORD size, LPVOID buffer,
                          const MAT2* transform) const;
    DWORD GetFontData(DWORD table, DWORD offset, LPVOID data, DWORD size) const;

    // --- Paths ---
    BOOL BeginPath();
    // Must follow BeginPath; until then there is no finished path for the calls below to use.
    BOOL EndPath();
    BOOL AbortPath();
    BOOL CloseFigure();
    BOOL FillPath();
    BOOL StrokePath();
    BOOL StrokeAndFillPath();
    BOOL FlattenPath();
    BOOL WidenPath();
    // The mode combines the path with the present clipping region, as in the SelectClipRgn
    // overload that takes one.
    BOOL SelectClipPath(int mode);
    int GetPath(LPPOINT points, LPBYTE types, int count) const;
};

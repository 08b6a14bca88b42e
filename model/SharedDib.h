// A picture shared through the document's picture cache: its file path, its reference count and
// the picture as a packed DIB in global memory (header, colour table, bottom-up rows), with the
// palette made from its colour table. The document file stores only the path.
//
// Conversions build their result in a new block and replace the picture's DIB only once the
// result exists, so a failure leaves the picture as it was.
#pragma once

#include <functional>
#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

class CBitmap;
class CDC;
class CDibPixelReader;
class CDWordArray;
class CFile;
struct DoublePoint;
struct FillRecord;
class CObjectView;
class CPalette;
struct BITMAPINFO;
struct LOGPALETTE;
struct CRasterExportParams;

class CSharedDib : public CObject {
    DECLARE_SERIAL(CSharedDib)
public:
    // Paint modes: through a device bitmap unscaled or stretched, or straight from the DIB.
    static constexpr int kPaintBitBlt = 101;
    static constexpr int kPaintStretchBlt = 102;
    static constexpr int kPaintDIBitsToDevice = 103;
    static constexpr int kPaintStretchDIBits = 104;
    // No picture is larger than the graphics layer draws.
    static constexpr ULONGLONG kMaxPixels = 256ull * 1024 * 1024;
    // What SaveFile reports.
    enum SaveResult { kSaved = 0, kUnknownFormat, kWriteFailed };

    CSharedDib();
    // Loads the picture file; a missing file is looked for where moved links are looked for,
    // and a path found there replaces the old one. The object exists even when nothing loads.
    explicit CSharedDib(LPCSTR lpszPath);
    // Adopts the packed DIB: the object frees it from then on.
    explicit CSharedDib(HGLOBAL hDib);
    // A white picture of the rectangle's size in pixels, with the fill rendered into it at screen
    // resolution when a fill record is given.
    CSharedDib(CRect rect, const void* pFill);
    // How such a picture paints a gradient fill into the rectangle: the fill renderers, which
    // lie above the object model, install theirs as the program starts.
    typedef void (*GradientPainter)(CDC* pDC, const CRect& rect, const FillRecord& fill);
    static void SetGradientPainter(GradientPainter painter);
    ~CSharedDib() override;
    CSharedDib(const CSharedDib&) = delete;
    CSharedDib& operator=(const CSharedDib&) = delete;

    void Serialize(CArchive& ar) override;

    // ---- Files --------------------------------------------------------------------------------
    // Loads the file named by the picture's path (the argument only says that a path was given);
    // FALSE, and no picture, when the path is empty or the file cannot be read.
    BOOL Load(const CString& path);
    // Reads the picture's path with the codec its extension names, else with every reader that
    // guesses formats, and keeps the result as the picture's DIB; 0 when nothing reads it.
    HGLOBAL LoadFile();
    // A picture file as a new packed DIB the caller owns; 0 when it cannot be read.
    static HGLOBAL LoadFile(LPCSTR lpszPath);
    // Writes any packed DIB with the codec the path's extension names; for GIF files the flag
    // and index name the transparent palette entry. An unknown extension writes nothing.
    static SaveResult SaveFile(const CString& path, HGLOBAL hDib, BOOL bTransparent, int nTransparentIndex);

    // ---- The picture --------------------------------------------------------------------------
    HGLOBAL GetDIBHandle() const { return m_hDib; }
    // The size in pixels; 1 x 1 without a picture.
    CSize GetDIBSize() const;
    // Bits per pixel of the DIB, 0 without one.
    WORD GetBitCount() const;
    // Bytes of the rows as the header gives them (computed when it leaves them 0); 0 without a DIB.
    DWORD GetImageSize() const;
    LONG GetXPelsPerMeter() const;
    LONG GetYPelsPerMeter() const;
    CPalette* GetPalette() const { return m_pPalette; }
    BOOL IsTransparent() const { return m_bTransparent; }
    COLORREF GetTransparentColor() const { return m_crTransparent; }
    BOOL IsDisplayConverted() const { return m_bDisplayConverted; }
    CBitmap* GetDeviceBitmap() const { return m_pBitmap; }
    // Refreshes the size and, when asked, the palette and the device bitmap after the DIB changed.
    void InitDIBData(BOOL bMakePalette, BOOL bMakeBitmap = FALSE);

    // ---- Header arithmetic on a locked packed DIB (an info or a core header) -------------------
    static DWORD DIBNumColors(const void* pDib);
    static DWORD PaletteSize(const void* pDib);
    static BYTE* FindDIBBits(void* pDib);
    static const BYTE* FindDIBBits(const void* pDib);
    static LONG DIBWidth(const void* pDib);
    static LONG DIBHeight(const void* pDib);
    static WORD DIBBitCount(const void* pDib);
    // Bytes of a row of that width and depth, padded to 4 bytes; 0 for a width below 1.
    static ULONGLONG DIBRowSize(LONG width, WORD bitCount);
    static LONG GetHeaderWidth(const void* pDib) { return DIBWidth(pDib); }
    static LONG GetHeaderHeight(const void* pDib) { return DIBHeight(pDib); }
    static DWORD GetColorCount(const void* pDib) { return DIBNumColors(pDib); }
    static DWORD GetColorTableSize(const void* pDib) { return PaletteSize(pDib); }
    // Whether the bytes hold a whole packed DIB of plain rows: a core or an info header, its
    // colour table and every row its header promises, at most kMaxPixels.
    static BOOL IsValidPackedDib(const void* pDib, size_t size);
    // Address of the byte holding pixel (x, y), y counted from the first row in memory.
    static BYTE* GetPixelAddress(void* pDib, int x, int y);

    // ---- Palettes -----------------------------------------------------------------------------
    BOOL CreatePalette();
    BOOL CreateDIBPalette();
    BOOL CreateDIBPalette(const void* pDib);
    // A 256-entry palette of the colours (white after them); finds the export's transparent index.
    BOOL CreatePaletteFromColors(const CDWordArray& colors, CRasterExportParams* pParams);
    static HPALETTE CopyPalette(HPALETTE hPalette);
    static BOOL CopyPalette(CPalette* pSource, CPalette* pDest);

    // ---- New packed DIBs (the caller owns them) ------------------------------------------------
    // 1 stays 1, 2-4 give 4, 5-8 give 8, 9-24 give 24, anything else 32.
    static WORD NormalizeBitCount(int bitCount);
    // A zeroed DIB with a 40-byte header; the triplets (red, green, blue) fill the colour table.
    static HGLOBAL CreateDIB(int width, int height, const BYTE* pTriplets, int bitCount);
    static HGLOBAL CreateDIBWithResolution(int width, int height, const BYTE* pTriplets, int bitCount, LONG xPelsPerMeter,
                                           LONG yPelsPerMeter);
    // Colour-table entry i from colour i (a COLORREF), white after the last colour.
    static HGLOBAL CreateDIBFromColors(int width, int height, const CDWordArray& colors, int bitCount);
    static HGLOBAL CopyHandle(HGLOBAL hBlock);
    // A block of only the header and a 1-, 4- or 8-bit colour table (the triplets, else black),
    // for GetDIBits to complete; it replaces the picture's DIB. 0 for other depths or when it
    // cannot be made, the picture then unchanged.
    static HGLOBAL CreateHeaderBlock(CSharedDib* pPicture, int width, int height, const BYTE* pTriplets,
                                     int bitCount);
    // Unlocks the source and result blocks of a copy; the result is freed when the copy failed.
    // The result when it is kept, else 0.
    static HGLOBAL ReleaseConversionBlocks(HGLOBAL hSource, HGLOBAL hResult, BOOL bSucceeded);
    // Unlocks and frees each block given; null handles are passed over.
    static void ReleaseBlocks(HGLOBAL hFirst, HGLOBAL hSecond);
    // Makes the picture's DIB a copy of the given one; the copy's handle, 0 when it cannot be made.
    HGLOBAL CopyFromDIB(HGLOBAL hDib);
    // Makes the picture's DIB the band of rows counted from the first row in memory.
    HGLOBAL ExtractRows(int firstRow, int rowCount);
    static void SetBlackWhitePalette(BYTE* pTriplets);
    static void SetGreyPalette(BYTE* pTriplets);
    static UINT GetPaletteRGB(const void* pDib, BYTE* pTriplets);
    static UINT SetPaletteRGB(void* pDib, const BYTE* pTriplets);
    // The program's 256-entry palette; with an export record whose background is transparent,
    // entry 255 is its colour and its transparent index becomes 255.
    static const BYTE* BuildStandardPalette(BYTE* pTriplets, CRasterExportParams* pParams);
    static const BYTE* BuildUniformPalette(BYTE* pTriplets);

    // ---- Conversions in place -----------------------------------------------------------------
    BOOL ReduceToDisplayDepth();
    BOOL ReduceToDisplayDepth(int displayBits);
    BOOL ConvertTo24Bit();
    BOOL ConvertTo24BitRes(LONG xPelsPerMeter, LONG yPelsPerMeter);
    BOOL Convert8BitTo24Bit();
    void ConvertForExport(int bitCount, CRasterExportParams* pParams, CPalette* pUnused);
    BOOL DitherToStandardPalette();
    BOOL DitherToStandardPaletteTransparent(CRasterExportParams* pParams);
    BOOL QuantizeTo256(CRasterExportParams* pParams);
    BOOL ConvertToExactPalette(CRasterExportParams* pParams);
    BOOL ConvertToGrey();
    BOOL ConvertPaletteToGrey();
    BOOL DitherTo16Colors();
    BOOL DitherToMonochrome();
    // Re-indexes an 8-bit picture onto the 6 x 6 x 6 colour cube with error diffusion.
    BOOL DitherToColorCube();
    // One step of error diffusion for a channel of the pixel at x: 7/16 of the error to the next
    // pixel of the row, 1/16, 5/16 and 3/16 to the pixels below right, below and below left in the
    // next row (none when pNext is null). Rows are blue, green, red bytes; values stay 0-255.
    static void DiffuseError(BYTE* pCurrent, BYTE* pNext, int x, int width, int channel, int error);
    BOOL ReduceTo1Bit() { return DitherToMonochrome(); }
    BOOL ReduceTo4Bit() { return DitherTo16Colors(); }
    BOOL ReduceTo8BitCube() { return DitherToStandardPalette(); }
    BOOL ConvertToGray8() { return ConvertToGrey(); }
    BOOL ConvertIndexedToGray8() { return ConvertPaletteToGrey(); }
    BOOL QuantizeTo8Bit(CRasterExportParams* pParams) { return QuantizeTo256(pParams); }
    BOOL ReduceToExactPalette(CRasterExportParams* pParams) { return ConvertToExactPalette(pParams); }

    // ---- Colour analysis ----------------------------------------------------------------------
    // The distinct colours of a 24- or 32-bit picture (palette pictures through their table), in
    // the order first met; their number.
    int CollectColors(CDWordArray& colors) const;
    int CountColors(CDWordArray& colors) const { return CollectColors(colors); }
    static void AddUniqueColor(CDWordArray& colors, COLORREF color);
    static BOOL HasColor(const CDWordArray& colors, COLORREF color);
    BOOL NeedsMoreThanStandard() const;
    static COLORREF FindUnusedColor(HGLOBAL hDib);
    static COLORREF FindUnusedColorExact(HGLOBAL hDib);

    // ---- Device bitmaps -----------------------------------------------------------------------
    // The bitmap as a new packed DIB at that depth (0: the bitmap's own), with the palette
    // realised meanwhile; the caller owns the result; 0 on failure.
    static HGLOBAL CaptureBitmap(CBitmap* pBitmap, DWORD compression, WORD bitCount, CPalette* pPalette);
    static HGLOBAL DDBToDIB(CBitmap* pBitmap, DWORD compression, WORD bitCount, CPalette* pPalette)
    {
        return CaptureBitmap(pBitmap, compression, bitCount, pPalette);
    }
    // The same with the resolutions (dots per inch) in the header as pixels per metre.
    static HGLOBAL CreateFromBitmap(CBitmap* pBitmap, DWORD compression, WORD bitCount, int xDpi, int yDpi,
                                    CPalette* pPalette);
    // A device bitmap of the DIB, with the palette (or the picture's own) realised; 0 without a DIB.
    HBITMAP CreateDeviceBitmap(CPalette* pPalette) const;
    // Copies the pixels into a device bitmap through the DC; the bitmap is the picture's size.
    BOOL CopyToBitmap(CDC* pDC, CBitmap* pBitmap) const;
    int DrawUnscaled(HDC hDC, int x, int y, int width, int height, int xSrc, int ySrc, DWORD rop) const;
    int DrawStretched(HDC hDC, int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
                      DWORD rop) const;
    static BOOL DrawBitmap(CDC* pDC, CBitmap* pBitmap, int x, int y, DWORD rop);
    // The whole of another picture's DIB set to the device at (x, y); the scan lines set, 0
    // without a readable picture.
    static int DrawBits(HDC hDC, const CSharedDib* pSource, int x, int y);
    static HBITMAP CopyBitmap(HBITMAP hBitmap);
    static HBITMAP CopyBitmapRect(HBITMAP hBitmap, const CRect& rect);
    static int GetDisplayBitCount();
    // The bitmap's pixels as top-down 0x00RRGGBB values; empty when they cannot be read.
    static std::vector<DWORD> ReadBitmapPixels(HDC hDC, HBITMAP hBitmap, int width, int height);
    static void WriteBitmapPixels(HDC hDC, HBITMAP hBitmap, const std::vector<DWORD>& pixels, int width, int height);

    // ---- Drawing ------------------------------------------------------------------------------
    // The result of the GDI call, 0 without a picture; the palette (or none) is selected and
    // realised meanwhile.
    int Paint(CDC* pDC, const CRect& dest, const CRect& source, int nMode, CPalette* pPalette) const;
    // Stretched into the rectangle when its size differs from the picture's by more than 20
    // pixels either way, else unscaled at its top-left. The clip rectangle is not used.
    int PaintFitted(CDC* pDC, const CRect& dest, const CRect& clip, CPalette* pPalette) const;
    // Stretched into the rectangle through a device bitmap compatible with the reference DC.
    int PaintStretched(CDC* pRefDC, CDC* pDC, const CRect& dest, const CRect& clip, CPalette* pPalette) const;
    // Tiles from the rectangle's top-left over the rectangle, copying the tiles that meet the
    // clip rectangle; 0 without a picture, else 1.
    int PaintToDC(CDC* pDC, const CRect& dest, const CRect& clip, CPalette* pPalette) const;
    // A new packed DIB of that size with the picture's depth and colour table, scaled with
    // COLORONCOLOR stretching; 0 when it cannot be made.
    HGLOBAL StretchTo(int width, int height) const;

    // ---- Previews and pictures in a view (SharedDibPreview.cpp) --------------------------------
    // Both previews fill the box less 2 pixels a side with the button face colour and draw the
    // picture through a device bitmap, its own palette selected. PaintPreview stretches it to
    // the inner box's height, keeping its aspect ratio, centred. PaintPreviewFitted draws a
    // picture narrower and lower than the inner box unscaled in its centre, else scales it,
    // keeping its aspect ratio, to the centred rectangle that covers the whole inner box. 1 when
    // painted, 0 without a DIB or when it cannot be locked.
    int PaintPreview(CDC* pDC, const CRect& box);
    int PaintPreviewFitted(CDC* pDC, const CRect& box);
    // The upright picture in a view or on a printer, the destination in document units. Printing,
    // off-screen rendering and transparent pictures go through Paint (stretched, the picture's
    // own palette) and answer 1; on the screen the destination is taken to client pixels and the
    // picture is copied there (unscaled for kPaintBitBlt, else stretched) with the given palette
    // when the screen shows a palette, answering 0. 0 without a DIB.
    int PaintInView(CDC* pDC, const CRect& dest, int nMode, CPalette* pPalette, CObjectView* pView);
    // The inner box and the place of the picture in it that the two previews draw.
    struct PreviewPlacement {
        CRect box;
        CRect picture;
        BOOL bScaled = TRUE;
    };
    static PreviewPlacement PlacePreview(CSize picture, const CRect& box);
    static PreviewPlacement PlacePreviewFitted(CSize picture, const CRect& box);

    // ---- Placed pictures ----------------------------------------------------------------------
    // The bytes of 4-byte pixels that the placed-picture drawing may allocate for one picture.
    static ULONGLONG GetMemoryLimit() { return 47185920ull; }
    // Dots per inch at which an area of that many pixels fits the limit: sqrt(limit / area) x 720,
    // cut to a multiple of 50 and to at most 300, never below 1.
    static int GetRenderResolution(double pixelArea, ULONGLONG limit);
    // Draws the picture into the parallelogram of the four corners (document units; the edge from
    // corner 0 to corner 1 is the picture's top edge) on any DC: an upright picture through the
    // DC's own mapping, a rotated or skewed one resampled in device pixels and clipped to the
    // corners' polygon. 0 without a DIB or when nothing could be drawn.
    int DrawPicture(CDC* pDC, const CRect& bounds, const CPoint corners[4], int nMode, CPalette* pPalette);
    // A new 24-bit DIB of width x height holding the picture mapped into the parallelogram of the
    // corners (pixels of the new DIB, top-down); pixels outside it stay white. 0 when it cannot be
    // made. The caller owns it.
    HGLOBAL RenderParallelogram(int width, int height, const DoublePoint corners[4]) const;

    // ---- Pixel output for the vector writers ---------------------------------------------------
    // Red, green, blue of every pixel, rows in memory order, as upper-case hex digits in lines of
    // a percent sign and 60 digits; the last line ends the data even when it holds no digits.
    void WriteHexPixels(CFile* pFile, int nComponents) const;
    // The same bytes raw, one row after the other without padding, then one line feed.
    void WritePixelBytes(CFile* pFile, int nComponents) const;
    // Reverses the row order of a 24- or 32-bit picture (the fourth bytes become 0); 0 when the DIB
    // cannot be read or the new one cannot be made.
    BOOL FlipRows();

    // ---- Transforms of device bitmaps ---------------------------------------------------------
    // Each makes the destination bitmap (the source's format, filled white) and draws into it.
    static BOOL StretchBitmap(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, int width, int height);
    static BOOL ScaleBitmap(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, int width, int height)
    {
        return StretchBitmap(pSrcDC, pSrc, pDstDC, pDst, width, height);
    }
    // Flag set: left-right, else top-bottom.
    static BOOL MirrorBitmap(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, BOOL bLeftRight);
    // The shears move the picture's corner points with the pixels.
    BOOL SkewHorizontal(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double tangent);
    BOOL SkewVertical(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double tangent);
    void GetSkewedBoundsH(double tangent, CPoint centre, CPoint& newCentre, CRect& dest) const;
    void GetSkewedBoundsV(double tangent, CPoint centre, CPoint& newCentre, CRect& dest) const;
    static BOOL RotateRadians(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double angle);
    static BOOL RotateBitmap(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double angle)
    {
        return RotateRadians(pSrcDC, pSrc, pDstDC, pDst, angle);
    }
    static BOOL RotateDegrees(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, int degrees);
    // The corners of the rectangle turned about the centre, moved so that their bounds start at
    // (0, 0): corners[0..3] in the rectangle's order, the extreme ones, the origin and the bounds.
    struct RotatedCorners {
        CPoint corners[4];
        CPoint top, right, bottom, left;
        CPoint origin;
        CRect bounds;
    };
    static RotatedCorners GetRotatedCorners(double angle, CPoint centre, const CRect& source);
    static RotatedCorners GetRotatedCornersDegrees(int degrees, CPoint centre, const CRect& source);
    static RotatedCorners GetRotatedBounds(double angle, CPoint centre, const CRect& source)
    {
        return GetRotatedCorners(angle, centre, source);
    }
    // Sheared by the tangent, then turned by the angle (radians) about the sheared picture's centre,
    // copying 2 x 2 blocks forward (single pixels in the last two rows and columns); the
    // destination is the bounds' size plus one, white where no block lands.
    static BOOL SkewRotateBlocks(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double tangent,
                                 double angle);
    // The corners of a picture of that size after the shear and the turn, moved to start at (0, 0).
    static RotatedCorners GetSkewRotateBounds(CSize size, double tangent, double angle);
    static int SinMillionths(int degrees);
    static int CosMillionths(int degrees);
    static int SineTableEntry(int degrees);
    static int RoundDouble(double value);
    static int RoundFloat(float value);
    struct TransformParams {
        CSize size;
        double rotation = 0;
        double skewAngle = 0;
        double skewTangent = 0;
    };
    TransformParams GetTransformParams() const;
    TransformParams GetPlacement() const { return GetTransformParams(); }
    static double GetEdgeAngle(CPoint p, CPoint q, BOOL bNegateY);
    // Rotation by three shears; the result is in the destination, or for half a turn in the source.
    BOOL RotateByShears(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double angle);
    // The picture stretched to width x height, sheared by the tangent and rotated into pResult.
    BOOL RenderTransformed(CDC* pRefDC, CBitmap* pResult, int width, int height, double tangent, double rotation);

    // ---- The cache's bookkeeping --------------------------------------------------------------
    const CString& GetPath() const { return m_strPath; }
    void SetPath(const CString& path) { m_strPath = path; }
    int GetRefCount() const { return m_nRefCount; }
    void SetRefCount(int nCount) { m_nRefCount = nCount; }
    void AddRef() { ++m_nRefCount; }
    void ReleaseRef() { --m_nRefCount; }

    CPoint m_corners[4];

private:
    // The DIB locked while the object lives.
    class LockedDib {
    public:
        explicit LockedDib(HGLOBAL hDib);
        ~LockedDib();
        LockedDib(const LockedDib&) = delete;
        LockedDib& operator=(const LockedDib&) = delete;
        BYTE* Get() const { return m_pBytes; }
        const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(m_pBytes); }
        // The rows, after the header and the colour table.
        BYTE* Bits() const;

    private:
        HGLOBAL m_hDib;
        BYTE* m_pBytes;
    };

    // Replaces the palette by one made from the entries; none when it cannot be made.
    BOOL AdoptPalette(const LOGPALETTE* pLog);
    // Frees the old DIB and its palette and device bitmap and adopts the new one.
    void ReplaceDIB(HGLOBAL hNew);
    void FreeDIB();
    HGLOBAL ReadWithCodecs(const CString& path);
    void RenderFill(CDC* pDC, const CRect& rect, const void* pFill) const;
    // Through a device bitmap compatible with pCompatible; unscaled or stretched.
    int PaintThroughBitmap(CDC* pCompatible, CDC* pDC, const CRect& dest, const CRect& source, BOOL bStretch) const;
    // A preview: the inner box filled, then the picture where the placement puts it.
    int PaintPlacedPreview(CDC* pDC, const PreviewPlacement& placement);
    // Fills each row of a new DIB of that depth and palette from the picture's row (blue, green,
    // red bytes, bottom row first) and makes it the picture's DIB; the picture is unchanged when
    // the new DIB cannot be made.
    using RowFiller = std::function<void(const CDibPixelReader& source, int y, const BYTE* pBgr, BYTE* pDest)>;
    BOOL ConvertRows(int bitCount, const BYTE* pTriplets, LONG xPelsPerMeter, LONG yPelsPerMeter,
                     const RowFiller& fill);
    BOOL ConvertTo24BitWith(LONG xPelsPerMeter, LONG yPelsPerMeter);
    BOOL DiffuseToStandardPalette(CRasterExportParams* pParams);
    int ApplyShear(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double tangent, BOOL bVertical);

    CString m_strPath;
    int m_nRefCount = 0;
    BOOL m_bTransparent = FALSE;
    COLORREF m_crTransparent = RGB(255, 255, 255);
    HGLOBAL m_hDib = nullptr;
    CPalette* m_pPalette = nullptr;   // owned
    CSize m_size = CSize(1, 1);
    CBitmap* m_pBitmap = nullptr;     // owned
    BOOL m_bDisplayConverted = FALSE;
};

// A picture shared through the document's picture cache: its file path, its reference count and
// the picture as a packed DIB in global memory (header, colour table, bottom-up rows), with the
// palette made from its colour table. The document file stores only the path.
#pragma once

#include "platform/mfc/Afx.h"

class CBitmap;
class CDC;
class CPalette;
struct BITMAPINFO;

class CSharedDib : public CObject {
    DECLARE_SERIAL(CSharedDib)
public:
    // Paint modes: through a device bitmap unscaled or stretched, or straight from the DIB.
    static constexpr int kPaintBitBlt = 101;
    static constexpr int kPaintStretchBlt = 102;
    static constexpr int kPaintDIBitsToDevice = 103;
    static constexpr int kPaintStretchDIBits = 104;

    CSharedDib();
    // Loads the picture file; a missing file is looked for where moved links are looked for,
    // and a path found there replaces the old one. The object exists even when nothing loads.
    explicit CSharedDib(LPCSTR lpszPath);
    // Adopts the packed DIB: the object frees it from then on.
    explicit CSharedDib(HGLOBAL hDib);
    // A white picture of the rectangle's size in pixels, with the fill rendered into it at screen
    // resolution when a fill record is given.
    CSharedDib(CRect rect, const void* pFill);
    ~CSharedDib() override;
    CSharedDib(const CSharedDib&) = delete;
    CSharedDib& operator=(const CSharedDib&) = delete;

    void Serialize(CArchive& ar) override;

    // Loads the file into the picture; FALSE, and no picture, when the path is empty or the file
    // cannot be read.
    BOOL Load(const CString& path);
    // The packed DIB, 0 when the object holds no picture.
    HGLOBAL GetDIBHandle() const { return m_hDib; }
    // Bytes of the packed DIB, 0 without one.
    DWORD GetImageSize() const;
    // The size in pixels; 1 x 1 without a picture.
    CSize GetDIBSize() const;
    // Bits per pixel of the DIB, 0 without one.
    WORD GetBitCount() const;
    CPalette* GetPalette() const { return m_pPalette; }
    // Replaces the palette by one of all colour-table entries; 0 without a DIB or a table.
    BOOL CreateDIBPalette();

    // A new packed DIB of that size with the picture's depth and colour table, scaled with
    // COLORONCOLOR stretching; 0 when it cannot be made.
    HGLOBAL StretchTo(int width, int height) const;
    // Copies the pixels into a device bitmap through the DC; the bitmap is the picture's size.
    BOOL CopyToBitmap(CDC* pDC, CBitmap* pBitmap) const;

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

    // A picture file as a new packed DIB; 0 when it cannot be read.
    static HGLOBAL LoadFile(LPCSTR lpszPath);
    // The bitmap as a new packed DIB at that depth (0: the bitmap's own), with the palette
    // realised meanwhile; the caller owns the result; 0 on failure.
    static HGLOBAL CaptureBitmap(CBitmap* pBitmap, DWORD compression, WORD bitCount, CPalette* pPalette);
    static int GetDisplayBitCount();
    // Header queries on a locked packed DIB (an info or a core header).
    static LONG GetHeaderWidth(const void* pDib);
    static LONG GetHeaderHeight(const void* pDib);
    static DWORD GetColorCount(const void* pDib);
    static DWORD GetColorTableSize(const void* pDib);
    // Whether the bytes hold a whole packed DIB of plain rows: a core or an info header, its
    // colour table and every row its header promises.
    static BOOL IsValidPackedDib(const void* pDib, size_t size);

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
        const BYTE* Get() const { return m_pBytes; }
        const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(m_pBytes); }
        // The rows, after the header and the colour table.
        const BYTE* Bits() const;

    private:
        HGLOBAL m_hDib;
        const BYTE* m_pBytes;
    };

    // Takes the size and, when asked, the palette from a new DIB.
    void InitDIBData(BOOL bMakePalette);
    void FreeDIB();
    void RenderFill(CDC* pDC, const CRect& rect, const void* pFill) const;
    // Through a device bitmap compatible with pCompatible; unscaled or stretched.
    int PaintThroughBitmap(CDC* pCompatible, CDC* pDC, const CRect& dest, const CRect& source, BOOL bStretch) const;

    CString m_strPath;
    int m_nRefCount = 0;
    HGLOBAL m_hDib = nullptr;
    CPalette* m_pPalette = nullptr;   // owned
    CSize m_size;
};

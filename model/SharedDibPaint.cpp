// The shared bitmap on device contexts: drawing, tiling, scaling and capturing bitmaps.
#include "model/SharedDib.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "model/DibPaletteSelection.h"
#include "model/StretchModeSelection.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/win/GlobalMemory.h"

namespace {

constexpr int kFittedTolerance = 20;
constexpr double kPaintMetresPerInchFactor = 39.37;

using PaletteSelection = CDibPaletteSelection;
using StretchModeSelection = CStretchModeSelection;

size_t RowBytes(LONG width, WORD bitCount)
{
    return (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
}

// A new zeroed moveable block, locked; null (and no block) when it cannot be had.
BYTE* AllocateLockedPaintBuffer(size_t bytes, HGLOBAL* phBlock)
{
    *phBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    BYTE* pBytes = *phBlock ? static_cast<BYTE*>(GlobalLock(*phBlock)) : nullptr;
    if (!pBytes && *phBlock) {
        GlobalFree(*phBlock);
        *phBlock = nullptr;
    }
    return pBytes;
}

BITMAPINFO TopDownInfo(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

int NearestEntry(const RGBQUAD* pTable, DWORD count, DWORD pixel)
{
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    int best = 0;
    long bestDistance = -1;
    for (DWORD i = 0; i < count; ++i) {
        const long dr = pTable[i].rgbRed - r, dg = pTable[i].rgbGreen - g, db = pTable[i].rgbBlue - b;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

// The bitmap as a packed DIB of 8 bits or fewer that keeps the given header's colour table:
// every pixel takes its nearest entry.
HGLOBAL CaptureIndexed(HBITMAP hBitmap, int width, int height, const BYTE* pSourceDib, DWORD tableSize)
{
    const std::vector<DWORD> pixels = CSharedDib::ReadBitmapPixels(nullptr, hBitmap, width, height);
    if (pixels.empty())
        return nullptr;
    BITMAPINFOHEADER header = *reinterpret_cast<const BITMAPINFOHEADER*>(pSourceDib);
    const WORD bitCount = header.biBitCount;
    const size_t stride = RowBytes(width, bitCount);
    header.biWidth = width;
    header.biHeight = height;
    header.biSizeImage = static_cast<DWORD>(stride * static_cast<size_t>(height));
    HGLOBAL hDib = nullptr;
    BYTE* pBytes = AllocateLockedPaintBuffer(sizeof header + tableSize + header.biSizeImage, &hDib);
    if (!pBytes)
        return nullptr;
    std::memcpy(pBytes, &header, sizeof header);
    std::memcpy(pBytes + sizeof header, pSourceDib + header.biSize, tableSize);
    const RGBQUAD* pTable = reinterpret_cast<const RGBQUAD*>(pBytes + sizeof header);
    const DWORD count = tableSize / 4;
    std::map<DWORD, int> nearest;
    BYTE* pBits = pBytes + sizeof header + tableSize;
    for (int y = 0; y < height; ++y) {
        BYTE* pRow = pBits + stride * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const DWORD pixel = pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF;
            auto found = nearest.find(pixel);
            if (found == nearest.end())
                found = nearest.emplace(pixel, NearestEntry(pTable, count, pixel)).first;
            const int bit = x * bitCount;
            const int shift = 8 - bitCount - bit % 8;
            pRow[bit / 8] |= static_cast<BYTE>(found->second << shift);
        }
    }
    GlobalUnlock(hDib);
    return hDib;
}

// The bitmap as a new packed DIB with the resolutions in its header.
HGLOBAL CaptureWithResolution(CBitmap* pBitmap, DWORD compression, WORD bitCount, LONG xPelsPerMeter,
                              LONG yPelsPerMeter, CPalette* pPalette)
{
    BITMAP bm = {};
    if (!pBitmap || !pBitmap->GetSafeHandle() || pBitmap->GetBitmap(&bm) == 0)
        return nullptr;
    if (bitCount == 0)
        bitCount = static_cast<WORD>(bm.bmPlanes * bm.bmBitsPixel);
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = bm.bmWidth;
    header.biHeight = bm.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    header.biCompression = compression;
    header.biXPelsPerMeter = xPelsPerMeter;
    header.biYPelsPerMeter = yPelsPerMeter;

    CDC display;
    if (!display.CreateCompatibleDC(nullptr))
        return nullptr;
    PaletteSelection palette(&display, pPalette);
    const DWORD tableSize = CSharedDib::GetColorTableSize(&header);
    HGLOBAL hDib = nullptr;
    BYTE* pBytes = AllocateLockedPaintBuffer(sizeof header + tableSize, &hDib);
    if (!pBytes)
        return nullptr;
    std::memcpy(pBytes, &header, sizeof header);
    ::GetDIBits(display, *pBitmap, 0, static_cast<UINT>(bm.bmHeight), nullptr, reinterpret_cast<BITMAPINFO*>(pBytes),
                DIB_RGB_COLORS);
    std::memcpy(&header, pBytes, sizeof header);
    GlobalUnlock(hDib);
    if (header.biSizeImage == 0) {
        header.biSizeImage = static_cast<DWORD>(RowBytes(bm.bmWidth, bitCount) * static_cast<size_t>(bm.bmHeight));
        if (compression != BI_RGB)
            header.biSizeImage = header.biSizeImage * 3 / 2;
    }
    HGLOBAL hGrown = GlobalReAlloc(hDib, sizeof header + tableSize + header.biSizeImage, 0);
    pBytes = hGrown ? static_cast<BYTE*>(GlobalLock(hGrown)) : nullptr;
    if (!pBytes) {
        GlobalFree(hGrown ? hGrown : hDib);
        return nullptr;
    }
    std::memcpy(pBytes, &header, sizeof header);
    const int rows = ::GetDIBits(display, *pBitmap, 0, static_cast<UINT>(bm.bmHeight), pBytes + sizeof header + tableSize,
                                 reinterpret_cast<BITMAPINFO*>(pBytes), DIB_RGB_COLORS);
    GlobalUnlock(hGrown);
    if (rows == 0) {
        GlobalFree(hGrown);
        return nullptr;
    }
    return hGrown;
}

}  // namespace

// ---- Device bitmaps ---------------------------------------------------------------------------------

std::vector<DWORD> CSharedDib::ReadBitmapPixels(HDC hDC, HBITMAP hBitmap, int width, int height)
{
    BITMAPINFO info = TopDownInfo(width, height);
    std::vector<DWORD> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    HDC hOwn = hDC ? nullptr : CreateCompatibleDC(nullptr);
    const int rows = GetDIBits(hDC ? hDC : hOwn, hBitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                               DIB_RGB_COLORS);
    if (hOwn)
        DeleteDC(hOwn);
    if (rows != height)
        pixels.clear();
    return pixels;
}

void CSharedDib::WriteBitmapPixels(HDC hDC, HBITMAP hBitmap, const std::vector<DWORD>& pixels, int width, int height)
{
    const BITMAPINFO info = TopDownInfo(width, height);
    SetDIBits(hDC, hBitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
}

BOOL CSharedDib::CopyToBitmap(CDC* pDC, CBitmap* pBitmap) const
{
    LockedDib dib(m_hDib);
    if (!dib.Get())
        return FALSE;
    return ::SetDIBits(pDC->GetSafeHdc(), *pBitmap, 0, static_cast<UINT>(m_size.cy), dib.Bits(), dib.Info(),
                       DIB_RGB_COLORS) > 0;
}

int CSharedDib::PaintThroughBitmap(CDC* pCompatible, CDC* pDC, const CRect& dest, const CRect& source,
                                   BOOL bStretch) const
{
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(pCompatible) || !bitmap.CreateCompatibleBitmap(pCompatible, m_size.cx, m_size.cy))
        return 0;
    if (!CopyToBitmap(pDC, &bitmap))
        return 0;
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    const BOOL done = bStretch ? pDC->StretchBlt(dest.left, dest.top, dest.Width(), dest.Height(), &memDC,
                                                 source.left, source.top, source.Width(), source.Height(), SRCCOPY)
                               : pDC->BitBlt(dest.left, dest.top, dest.Width(), dest.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
    return done;
}

// ---- Drawing --------------------------------------------------------------------------------------

int CSharedDib::Paint(CDC* pDC, const CRect& dest, const CRect& source, int nMode, CPalette* pPalette) const
{
    LockedDib dib(m_hDib);
    if (!dib.Get())
        return 0;
    PaletteSelection palette(pDC, pPalette);
    StretchModeSelection stretch(pDC);
    // DIB source rows count from the bottom of the picture.
    const int sourceBottom = m_size.cy - source.bottom;
    switch (nMode) {
    case kPaintBitBlt:
        return PaintThroughBitmap(pDC, pDC, dest, source, FALSE);
    case kPaintStretchBlt:
        return PaintThroughBitmap(pDC, pDC, dest, source, TRUE);
    case kPaintDIBitsToDevice:
        return pDC->SetDIBitsToDevice(dest.left, dest.top, source.Width(), source.Height(), source.left,
                                      sourceBottom, 0, static_cast<UINT>(m_size.cy), dib.Bits(), dib.Info(),
                                      DIB_RGB_COLORS);
    case kPaintStretchDIBits:
        return pDC->StretchDIBits(dest.left, dest.top, dest.Width(), dest.Height(), source.left, sourceBottom,
                                  source.Width(), source.Height(), dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    default:
        return 0;
    }
}

int CSharedDib::PaintFitted(CDC* pDC, const CRect& dest, const CRect& /*clip*/, CPalette* pPalette) const
{
    const CRect whole(0, 0, m_size.cx, m_size.cy);
    const BOOL stretch = std::abs(dest.Width() - m_size.cx) > kFittedTolerance ||
                         std::abs(dest.Height() - m_size.cy) > kFittedTolerance;
    return Paint(pDC, dest, whole, stretch ? kPaintStretchDIBits : kPaintDIBitsToDevice, pPalette);
}

int CSharedDib::PaintStretched(CDC* pRefDC, CDC* pDC, const CRect& dest, const CRect& /*clip*/,
                               CPalette* pPalette) const
{
    if (!m_hDib)
        return 0;
    PaletteSelection palette(pDC, pPalette);
    StretchModeSelection stretch(pDC);
    return PaintThroughBitmap(pRefDC, pDC, dest, CRect(0, 0, m_size.cx, m_size.cy), TRUE);
}

int CSharedDib::PaintToDC(CDC* pDC, const CRect& dest, const CRect& clip, CPalette* pPalette) const
{
    if (!m_hDib || m_size.cx <= 0 || m_size.cy <= 0)
        return 0;
    PaletteSelection palette(pDC, pPalette);
    StretchModeSelection stretch(pDC);
    CDC memDC;
    CBitmap tile;
    if (!memDC.CreateCompatibleDC(pDC) || !tile.CreateCompatibleBitmap(pDC, m_size.cx, m_size.cy))
        return 1;
    PaletteSelection memPalette(&memDC, pPalette);
    CopyToBitmap(pDC, &tile);
    CBitmap* pOld = memDC.SelectObject(&tile);
    for (int y = dest.top; y < dest.bottom; y += m_size.cy) {
        for (int x = dest.left; x < dest.right; x += m_size.cx) {
            const CRect place(x, y, x + m_size.cx, y + m_size.cy);
            CRect common;
            if (common.IntersectRect(&place, &clip))
                pDC->BitBlt(x, y, m_size.cx, m_size.cy, &memDC, 0, 0, SRCCOPY);
        }
    }
    memDC.SelectObject(pOld);
    return 1;
}

// ---- New DIBs -------------------------------------------------------------------------------------

HGLOBAL CSharedDib::StretchTo(int width, int height) const
{
    LockedDib dib(m_hDib);
    if (!dib.Get() || width <= 0 || height <= 0 || m_size.cx <= 0 || m_size.cy <= 0)
        return nullptr;
    CDC sourceDC, targetDC;
    CBitmap source, target;
    if (!sourceDC.CreateCompatibleDC(nullptr) || !targetDC.CreateCompatibleDC(nullptr) ||
        !source.CreateBitmap(m_size.cx, m_size.cy, 1, 32, nullptr) || !target.CreateBitmap(width, height, 1, 32, nullptr))
        return nullptr;
    if (!CopyToBitmap(&sourceDC, &source))
        return nullptr;
    CBitmap* pOldSource = sourceDC.SelectObject(&source);
    CBitmap* pOldTarget = targetDC.SelectObject(&target);
    targetDC.SetStretchBltMode(COLORONCOLOR);
    targetDC.StretchBlt(0, 0, width, height, &sourceDC, 0, 0, m_size.cx, m_size.cy, SRCCOPY);
    sourceDC.SelectObject(pOldSource);
    targetDC.SelectObject(pOldTarget);
    const WORD bitCount = GetBitCount();
    const DWORD tableSize = GetColorTableSize(dib.Get());
    const BITMAPINFOHEADER* pHeader = reinterpret_cast<const BITMAPINFOHEADER*>(dib.Get());
    // 1- and 4-bit pictures keep their table; 8-bit ones come back in true colour.
    if (bitCount < 8 && tableSize > 0 && pHeader->biSize >= sizeof(BITMAPINFOHEADER))
        return CaptureIndexed(target, width, height, dib.Get(), tableSize);
    return CaptureBitmap(&target, BI_RGB, bitCount == 8 ? WORD(24) : bitCount, nullptr);
}

HGLOBAL CSharedDib::CreateFromBitmap(CBitmap* pBitmap, DWORD compression, WORD bitCount, int xDpi, int yDpi,
                                     CPalette* pPalette)
{
    return CaptureWithResolution(pBitmap, compression, bitCount, static_cast<LONG>(xDpi * kPaintMetresPerInchFactor),
                                 static_cast<LONG>(yDpi * kPaintMetresPerInchFactor), pPalette);
}

HGLOBAL CSharedDib::CaptureBitmap(CBitmap* pBitmap, DWORD compression, WORD bitCount, CPalette* pPalette)
{
    return CaptureWithResolution(pBitmap, compression, bitCount, 0, 0, pPalette);
}

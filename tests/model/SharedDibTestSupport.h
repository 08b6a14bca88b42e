// Packed DIBs built byte by byte for the shared bitmap's tests, and their pixels read back.
#pragma once

#include <cstring>
#include <vector>

#include "model/DibPixelReader.h"
#include "model/SharedDib.h"
#include "platform/win/GlobalMemory.h"

namespace dib_test {

// A packed DIB of width x height at that depth with a 40-byte header: pixels[y * width + x],
// y counted from the top, holds the index (1, 4, 8 bits), the 5-5-5 value (16 bits) or the
// COLORREF (24, 32 bits; the fourth byte of a 32-bit pixel is 0x77). The table holds COLORREFs;
// clrUsed 0 gives the depth's full table.
inline HGLOBAL MakeDib(int width, int height, int bits, const std::vector<COLORREF>& table,
                       const std::vector<DWORD>& pixels, DWORD clrUsed = 0)
{
    const DWORD entries = bits <= 8 ? (clrUsed ? clrUsed : 1u << bits) : clrUsed;
    const size_t rowBytes = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    const size_t size = sizeof(BITMAPINFOHEADER) + entries * 4 + rowBytes * height;
    HGLOBAL hDib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    BYTE* p = static_cast<BYTE*>(GlobalLock(hDib));
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bits);
    header.biClrUsed = clrUsed;
    std::memcpy(p, &header, sizeof header);
    RGBQUAD* pTable = reinterpret_cast<RGBQUAD*>(p + sizeof header);
    for (size_t i = 0; i < table.size() && i < entries; ++i)
        pTable[i] = {GetBValue(table[i]), GetGValue(table[i]), GetRValue(table[i]), 0};
    BYTE* pBits = p + sizeof header + entries * 4;
    for (int y = 0; y < height; ++y) {
        BYTE* row = pBits + rowBytes * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const DWORD v = pixels[static_cast<size_t>(y) * width + x];
            switch (bits) {
            case 1: row[x / 8] |= static_cast<BYTE>((v & 1) << (7 - x % 8)); break;
            case 4: row[x / 2] |= static_cast<BYTE>((v & 0xF) << (x % 2 ? 0 : 4)); break;
            case 8: row[x] = static_cast<BYTE>(v); break;
            case 16: row[2 * x] = static_cast<BYTE>(v); row[2 * x + 1] = static_cast<BYTE>(v >> 8); break;
            case 24:
                row[3 * x] = GetBValue(v);
                row[3 * x + 1] = GetGValue(v);
                row[3 * x + 2] = GetRValue(v);
                break;
            default:
                row[4 * x] = GetBValue(v);
                row[4 * x + 1] = GetGValue(v);
                row[4 * x + 2] = GetRValue(v);
                row[4 * x + 3] = 0x77;
                break;
            }
        }
    }
    GlobalUnlock(hDib);
    return hDib;
}

// One colour for every pixel.
inline HGLOBAL MakeSolidDib(int width, int height, int bits, COLORREF color)
{
    return MakeDib(width, height, bits, {}, std::vector<DWORD>(static_cast<size_t>(width) * height, color));
}

// The colour of pixel (x, y), y counted from the top, through the table for palette pictures.
inline COLORREF PixelAt(const CSharedDib& picture, int x, int y)
{
    const void* p = GlobalLock(picture.GetDIBHandle());
    const CDibPixelReader reader(p);
    std::vector<BYTE> bgr(static_cast<size_t>(reader.Width()) * 3);
    reader.ReadRow(reader.Height() - 1 - y, bgr.data());
    GlobalUnlock(picture.GetDIBHandle());
    return RGB(bgr[3 * x + 2], bgr[3 * x + 1], bgr[3 * x]);
}

// The stored index or byte of pixel (x, y) of an 8-bit picture, y counted from the top.
inline int IndexAt(const CSharedDib& picture, int x, int y)
{
    const void* p = GlobalLock(picture.GetDIBHandle());
    const CDibPixelReader reader(p);
    const int value = reader.Row(reader.Height() - 1 - y)[x];
    GlobalUnlock(picture.GetDIBHandle());
    return value;
}

inline BITMAPINFOHEADER HeaderOf(HGLOBAL hDib)
{
    BITMAPINFOHEADER header = {};
    std::memcpy(&header, GlobalLock(hDib), sizeof header);
    GlobalUnlock(hDib);
    return header;
}

}  // namespace dib_test

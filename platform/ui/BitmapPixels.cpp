/*
 * Converts between bitmaps and plain arrays of COLORREFs by way of 32-bit pixels. Both directions
 * swap red and blue, since such a pixel holds blue in its low byte and a COLORREF holds red there.
 */
#include "platform/ui/BitmapPixels.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"

bool ReadBitmapPixels(HBITMAP bitmap, std::vector<COLORREF>* pixels, int* width, int* height)
{
    BITMAP info = {};
    if (bitmap == nullptr || ::GetObject(bitmap, sizeof info, &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0)
        return false;
    // A top-down 32-bit DIB: each pixel blue, green, red and an unused byte.
    BITMAPINFO header = {};
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = info.bmWidth;
    // The negative height asks for the top row first; a positive one would deliver the picture
    // upside down.
    header.bmiHeader.biHeight = -info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits(size_t(info.bmWidth) * size_t(info.bmHeight));
    HDC screen = ::CreateCompatibleDC(nullptr);
    int rows = ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), bits.data(), &header, DIB_RGB_COLORS);
    ::DeleteDC(screen);
    // A partial read counts as a failure, and the outputs are still untouched here.
    if (rows != info.bmHeight)
        return false;
    pixels->resize(bits.size());
    std::transform(bits.begin(), bits.end(), pixels->begin(),
                   [](DWORD pixel) { return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF); });
    *width = info.bmWidth;
    *height = info.bmHeight;
    return true;
}

HBITMAP BitmapFromPixels(const std::vector<COLORREF>& pixels, int width, int height)
{
    // CreateBitmap reads width times height pixels, so the vector must hold at least that many.
    // Pure red, 0x000000FF as a COLORREF, becomes 0x00FF0000.
    std::vector<DWORD> bits(pixels.size());
    std::transform(pixels.begin(), pixels.end(), bits.begin(), [](COLORREF color) {
        return (static_cast<DWORD>(GetRValue(color)) << 16) | (static_cast<DWORD>(GetGValue(color)) << 8) |
               GetBValue(color);
    });
    return ::CreateBitmap(width, height, 1, 32, bits.data());
}

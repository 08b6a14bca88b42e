// The start-up picture: a BMP file read as the start-up window reads it, and its rows given to a
// bitmap of its size as the window does before it paints.
#include "tools/fuzz/FuzzTargets.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/StartupPictureWnd.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "tools/fuzz/FuzzEnvironment.h"
#include "tools/fuzz/FuzzSurface.h"

namespace {

const LONG kDrawnArea = 1 << 20;

}  // namespace

int FuzzStartupPicture(const uint8_t* data, size_t size)
{
    const std::string path = FuzzEnvironment::WriteScratchFile(data, size, ".bmp");
    const std::vector<DWORD> dib = CStartupPictureWnd::ReadPackedDib(path.c_str());
    if (dib.empty())
        return 0;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    const size_t bytes = dib.size() * sizeof(DWORD);
    const size_t bitsOffset = CStartupPictureWnd::PixelOffset(info);
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    // What the reader hands on must hold all that its header promises.
    if (bitsOffset == 0 || bitsOffset > bytes ||
        (bytes - bitsOffset) / static_cast<size_t>(height) < ((static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32) * 4)
        std::abort();
    if (static_cast<long long>(header.biWidth) * height > kDrawnArea)
        return 0;
    FuzzSurface surface(16, 16);
    CBitmap bitmap;
    if (bitmap.CreateCompatibleBitmap(surface.dc(), header.biWidth, height))
        ::SetDIBits(surface.dc()->GetSafeHdc(), static_cast<HBITMAP>(bitmap), 0, static_cast<UINT>(height),
                    reinterpret_cast<const BYTE*>(info) + bitsOffset, info, DIB_RGB_COLORS);
    return 0;
}

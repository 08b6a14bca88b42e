// The picture reader: a picture file loaded into the shared picture, then scaled and painted
// the ways the fills paint it.
#include "tools/fuzz/FuzzTargets.h"

#include <string>

#include "model/SharedDib.h"
#include "platform/win/GlobalMemory.h"
#include "tools/fuzz/FuzzEnvironment.h"
#include "tools/fuzz/FuzzSurface.h"

namespace {

// Scaling and painting the whole picture costs its whole area, however large a file claims
// its picture to be (a few bytes of RLE codes make millions of blank pixels); larger pictures
// have only a corner painted, and pictures of rows longer than that not even a corner: the
// device decodes whole rows to paint a part of them.
const LONG kWholePictureArea = 1 << 20;

}  // namespace

int FuzzDib(const uint8_t* data, size_t size)
{
    const std::string path = FuzzEnvironment::WriteScratchFile(data, size, ".pic");
    CSharedDib picture(path.c_str());
    if (!picture.GetDIBHandle())
        return 0;
    const CSize pixels = picture.GetDIBSize();
    picture.GetBitCount();
    picture.CreateDIBPalette();
    FuzzSurface surface(24, 24);
    const CRect dest(0, 0, 24, 24);
    if (pixels.cx > kWholePictureArea)
        return 0;
    picture.Paint(surface.dc(), CRect(2, 3, 20, 21), CRect(0, 0, 4, 4), CSharedDib::kPaintDIBitsToDevice, nullptr);
    if (static_cast<long long>(pixels.cx) * pixels.cy > kWholePictureArea)
        return 0;
    picture.Paint(surface.dc(), dest, CRect(0, 0, pixels.cx, pixels.cy), CSharedDib::kPaintStretchDIBits,
                  picture.GetPalette());
    if (HGLOBAL scaled = picture.StretchTo(7, 5)) {
        CSharedDib small(scaled);
        small.PaintToDC(surface.dc(), dest, dest, nullptr);
    }
    picture.PaintFitted(surface.dc(), dest, dest, nullptr);
    picture.Paint(surface.dc(), dest, CRect(0, 0, pixels.cx, pixels.cy), CSharedDib::kPaintStretchBlt, nullptr);
    return 0;
}

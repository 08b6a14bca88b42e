/*
 * Takes only a valid DIB of at most 262,144 pixels, such as 512 x 512, multiplying in 64 bits so
 * that large sizes cannot wrap.
 */
#include "tools/fuzz/FuzzPicture.h"

#include "imaging/codecs/PackedDib.h"

namespace {

const long long kSmallArea = 1 << 18;

}  // namespace

bool FuzzPicture::IsSmall(HGLOBAL hDIB)
{
    const CPackedDib dib(hDIB);
    return dib.IsValid() && static_cast<long long>(dib.Width()) * dib.Height() <= kSmallArea;
}

// The BMP reader: a file read into a DIB, which must hold what its header promises and come
// back the same through the BMP writer.
#include "tools/fuzz/FuzzTargets.h"

#include "imaging/codecs/BmpFile.h"
#include "tools/fuzz/FuzzCodecRoundTrip.h"

int FuzzBmp(const uint8_t* data, size_t size)
{
    return FuzzPictureCodec<CBmpFile>(data, size, ".bmp");
}

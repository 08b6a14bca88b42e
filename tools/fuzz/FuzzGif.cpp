// The GIF reader: a file read into a DIB, which must hold what its header promises and come
// back the same through the GIF writer.
#include "tools/fuzz/FuzzTargets.h"

#include "imaging/codecs/GifCodec.h"
#include "tools/fuzz/FuzzCodecRoundTrip.h"

int FuzzGif(const uint8_t* data, size_t size)
{
    return FuzzPictureCodec<CGifCodec>(data, size, ".gif");
}

// The PCX reader: a file read into a DIB, which must hold what its header promises and come
// back the same through the PCX writer.
#include "tools/fuzz/FuzzTargets.h"

#include "imaging/codecs/PcxCodec.h"
#include "tools/fuzz/FuzzCodecRoundTrip.h"

int FuzzPcx(const uint8_t* data, size_t size)
{
    return FuzzPictureCodec<CPcxCodec>(data, size, ".pcx");
}

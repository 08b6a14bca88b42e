// The JPEG reader: a file read into a packed DIB (the writer asks the user first, so it is
// not run here; its rows come from the same DIB reading the other writers use).
#include "tools/fuzz/FuzzTargets.h"

#include <string>

#include "imaging/codecs/JpegCodec.h"
#include "platform/win/GlobalMemory.h"
#include "tools/fuzz/FuzzEnvironment.h"

int FuzzJpeg(const uint8_t* data, size_t size)
{
    const std::string path = FuzzEnvironment::WriteScratchFile(data, size, ".jpg");
    CJpegCodec reader;
    if (HGLOBAL hDIB = reader.ReadFile(path.c_str()))
        GlobalFree(hDIB);
    return 0;
}

// The Targa reader: a file read into a packed DIB, and a small picture written back.
#include "tools/fuzz/FuzzTargets.h"

#include <string>

#include "imaging/codecs/TgaCodec.h"
#include "platform/win/GlobalMemory.h"
#include "tools/fuzz/FuzzEnvironment.h"
#include "tools/fuzz/FuzzPicture.h"

int FuzzTarga(const uint8_t* data, size_t size)
{
    const std::string path = FuzzEnvironment::WriteScratchFile(data, size, ".tga");
    HGLOBAL hDIB;
    {
        CTgaCodec reader;
        hDIB = reader.ReadFile(path.c_str());
    }
    if (!hDIB)
        return 0;
    if (FuzzPicture::IsSmall(hDIB)) {
        const std::string out = FuzzEnvironment::ScratchPath(".out.tga");
        CTgaCodec writer;
        writer.WriteFile(out.c_str(), hDIB);
    }
    GlobalFree(hDIB);
    return 0;
}

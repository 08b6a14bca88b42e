/*
 * Calls Reset first, then hands each read or write to CTiffFile and returns its result.
 */
#include "imaging/codecs/TifCodec.h"

#include "imaging/codecs/TiffFile.h"

HGLOBAL CTifCodec::ReadFile(LPCTSTR path)
{
    Reset();
    return CTiffFile::ReadGraphicFile(path);
}

BOOL CTifCodec::WriteFile(LPCTSTR path, HGLOBAL hDIB)
{
    Reset();
    return CTiffFile::WriteGraphicFile(path, hDIB, kWriteArgument);
}

/*
 * Calls Reset, then hands the work to CPngFile's static functions and returns their result
 * unchanged.
 */
#include "imaging/codecs/PngCodec.h"

#include "imaging/codecs/PngFile.h"

HGLOBAL CPngCodec::ReadFile(LPCTSTR path)
{
    Reset();
    return CPngFile::ReadGraphicFile(path);
}

BOOL CPngCodec::WriteFile(LPCTSTR path, HGLOBAL hDIB)
{
    Reset();
    return CPngFile::WriteGraphicFile(path, hDIB);
}

/*
 * Checks the path with stat before unlinking it, so null, missing or unreachable paths are
 * silently left alone.
 */
#include "imaging/codecs/PartialFile.h"
#include "platform/win/NativePath.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

void CPartialFile::Remove(LPCSTR path)
{
    struct stat status;
    if (!path)
        return;
    const std::string native = NativePath(path);
    if (::stat(native.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        std::remove(native.c_str());
}

#include "imaging/codecs/PartialFile.h"

#include <sys/stat.h>

#include <cstdio>

void CPartialFile::Remove(LPCSTR path)
{
    struct stat status;
    if (path && ::stat(path, &status) == 0 && S_ISREG(status.st_mode))
        std::remove(path);
}

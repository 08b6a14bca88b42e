// A font file's naming table read as the font catalogue reads each installed font at start-up:
// whatever the bytes, every field of the entry must stay a zero-terminated string, and reading
// the same bytes again must give the same entry.
#include "tools/fuzz/FuzzTargets.h"

#include <cstdlib>
#include <cstring>

#include "text/services/TrueTypeCatalog.h"

namespace {

bool FuzzFontNamesTerminated(const char* field, size_t size)
{
    return strnlen(field, size) < size;
}

}  // namespace

int FuzzFontNames(const uint8_t* data, size_t size)
{
    TrueTypeFontEntry first;
    TrueTypeFontEntry second;
    CTrueTypeCatalog::MemorySource source(data, size);
    const CTrueTypeCatalog::ReadResult result = CTrueTypeCatalog::ReadFontNamesFrom(source, first);
    if (CTrueTypeCatalog::ReadFontNamesFrom(source, second) != result ||
        std::memcmp(&first, &second, sizeof first) != 0)
        std::abort();
    if (!FuzzFontNamesTerminated(first.fullName, sizeof first.fullName) ||
        !FuzzFontNamesTerminated(first.family, sizeof first.family) ||
        !FuzzFontNamesTerminated(first.subfamily, sizeof first.subfamily) ||
        !FuzzFontNamesTerminated(first.postScriptName, sizeof first.postScriptName) || first.path[0] != '\0')
        std::abort();
    return 0;
}

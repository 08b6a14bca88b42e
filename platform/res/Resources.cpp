/*
 * Serves string lookups from the registered resource modules, cutting a longer text so that it and
 * its NUL fit in max bytes.
 */
#include "platform/res/Resources.h"

#include <algorithm>
#include <cstring>

#include "platform/res/ResourceTable.h"

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int max)
{
    if (!buffer || max < 1)
        return 0;
    const STRINGRESOURCE* entry = CResourceTable::FindString(id);
    if (!entry)
        return 0;
    int count = std::min(entry->length, max - 1);
    std::memcpy(buffer, entry->text, size_t(count));
    buffer[count] = '\0';
    return count;
}

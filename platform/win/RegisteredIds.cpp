/*
 * Hands out ids for names from one process-wide table that window messages and clipboard formats
 * share. Register looks a name up by its upper-cased key and appends it when new;
 * GetClipboardFormatName goes back from id to name by index. Entries are not removed, so an id
 * stays valid until the process ends.
 */
#include "platform/win/RegisteredIds.h"

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win/CodePage.h"
#include "platform/win/LastError.h"

namespace {

const UINT kFirstId = 0xC000;
const UINT kLastId = 0xFFFF;
const size_t kMaxNameLength = 255;

// Constructed on first use: programs register their messages from static initialisers.
struct IdTable {
    // Held for each lookup or insertion, since both containers must change together.
    std::mutex mutex;
    std::vector<std::string> names;                  // by id - kFirstId
    std::unordered_map<std::string, UINT> idsByKey;  // by upper-cased name
};

IdTable& Table()
{
    static IdTable table;
    return table;
}

UINT Register(LPCSTR name)
{
    if (!name || !*name || std::strlen(name) > kMaxNameLength) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string key = name;
    for (char& ch : key)
        ch = CharUpperChar(ch);
    IdTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    const auto found = table.idsByKey.find(key);
    if (found != table.idsByKey.end())
        return found->second;
    // Full at 0x4000 names, when the next id would pass 0xFFFF.
    if (table.names.size() > kLastId - kFirstId) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    // The id is the index the name is about to take, so the third name gets 0xC002.
    const UINT id = kFirstId + static_cast<UINT>(table.names.size());
    table.names.emplace_back(name);
    table.idsByKey.emplace(std::move(key), id);
    return id;
}

}  // namespace

UINT RegisterWindowMessage(LPCSTR name)
{
    return Register(name);
}

UINT RegisterClipboardFormat(LPCSTR name)
{
    return Register(name);
}

int GetClipboardFormatName(UINT format, LPSTR buffer, int maxCount)
{
    if (!buffer || maxCount <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    IdTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    // The lower bound is tested first: the subtraction is unsigned and would wrap for a smaller
    // format.
    if (format < kFirstId || format - kFirstId >= table.names.size()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string& name = table.names[format - kFirstId];
    // One byte is kept for the terminator; a maxCount of 1 gives an empty string and returns 0.
    const size_t length = name.size() < static_cast<size_t>(maxCount - 1) ? name.size() : static_cast<size_t>(maxCount - 1);
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

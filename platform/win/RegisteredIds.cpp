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

std::mutex g_mutex;
std::vector<std::string> g_names;                  // by id - kFirstId
std::unordered_map<std::string, UINT> g_idsByKey;  // by upper-cased name

UINT Register(LPCSTR name)
{
    if (!name || !*name || std::strlen(name) > kMaxNameLength) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string key = name;
    for (char& ch : key)
        ch = CharUpperChar(ch);
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto found = g_idsByKey.find(key);
    if (found != g_idsByKey.end())
        return found->second;
    if (g_names.size() > kLastId - kFirstId) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    const UINT id = kFirstId + static_cast<UINT>(g_names.size());
    g_names.emplace_back(name);
    g_idsByKey.emplace(std::move(key), id);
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
    std::lock_guard<std::mutex> lock(g_mutex);
    if (format < kFirstId || format - kFirstId >= g_names.size()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string& name = g_names[format - kFirstId];
    const size_t length = name.size() < static_cast<size_t>(maxCount - 1) ? name.size() : static_cast<size_t>(maxCount - 1);
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

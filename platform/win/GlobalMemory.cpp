#include "platform/win/GlobalMemory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/win/LastError.h"

namespace {

struct Block {
    unsigned char* data;
    size_t size;      // what was asked for
    size_t capacity;  // what is allocated, at least 1 byte so every block has an address
    bool fixed;
    bool discardable;
    UINT locks;
};

std::mutex g_mutex;
std::unordered_map<uintptr_t, Block> g_blocks;
// Movable handles count up and are never reused, so a stale handle cannot reach a new block.
// They are odd, which no allocation's address is.
uintptr_t g_nextMovable = 0x10001;

Block* Find(HGLOBAL memory)
{
    const auto found = g_blocks.find(reinterpret_cast<uintptr_t>(memory));
    if (found == g_blocks.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &found->second;
}

// Zeroed blocks come from calloc: a large one is fresh pages that need no clearing.
unsigned char* Allocate(size_t bytes, bool zeroed = false)
{
    const size_t size = bytes ? bytes : 1;
    return static_cast<unsigned char*>(zeroed ? std::calloc(1, size) : std::malloc(size));
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, size_t bytes)
{
    unsigned char* data = Allocate(bytes, (flags & GMEM_ZEROINIT) != 0);
    if (!data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    const bool fixed = (flags & GMEM_MOVEABLE) == 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    uintptr_t handle;
    if (fixed) {
        handle = reinterpret_cast<uintptr_t>(data);
    } else {
        handle = g_nextMovable;
        g_nextMovable += 2;
    }
    g_blocks[handle] = Block{data, bytes, bytes ? bytes : 1, fixed, (flags & GMEM_DISCARDABLE) != 0, 0};
    return reinterpret_cast<HGLOBAL>(handle);
}

HGLOBAL GlobalReAlloc(HGLOBAL memory, size_t bytes, UINT flags)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Block* block = Find(memory);
    if (!block)
        return nullptr;
    if (flags & GMEM_MODIFY) {
        if (!block->fixed)
            block->discardable = (flags & GMEM_DISCARDABLE) != 0;
        return memory;
    }
    if (bytes <= block->capacity) {
        if (bytes > block->size && (flags & GMEM_ZEROINIT))
            std::memset(block->data + block->size, 0, bytes - block->size);
        block->size = bytes;
        return memory;
    }
    // Growing moves the bytes: not under a caller's pointer unless it allows the move.
    const bool mayMove = (flags & GMEM_MOVEABLE) || (!block->fixed && block->locks == 0);
    if (!mayMove) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    unsigned char* data = Allocate(bytes);
    if (!data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    std::memcpy(data, block->data, block->size);
    if (flags & GMEM_ZEROINIT)
        std::memset(data + block->size, 0, bytes - block->size);
    std::free(block->data);
    block->data = data;
    block->size = bytes;
    block->capacity = bytes;
    if (!block->fixed)
        return memory;
    // A fixed block's handle is its address, so it changes with the move.
    Block moved = *block;
    g_blocks.erase(reinterpret_cast<uintptr_t>(memory));
    g_blocks[reinterpret_cast<uintptr_t>(data)] = moved;
    return data;
}

size_t GlobalSize(HGLOBAL memory)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const Block* block = Find(memory);
    return block ? block->size : 0;
}

LPVOID GlobalLock(HGLOBAL memory)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Block* block = Find(memory);
    if (!block)
        return nullptr;
    // The lock count of fixed memory stays zero; a movable count stops at the byte's limit.
    if (!block->fixed && block->locks < GMEM_LOCKCOUNT)
        ++block->locks;
    return block->data;
}

BOOL GlobalUnlock(HGLOBAL memory)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Block* block = Find(memory);
    if (!block)
        return FALSE;
    if (block->fixed) {
        SetLastError(NO_ERROR);
        return FALSE;
    }
    if (block->locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--block->locks > 0)
        return TRUE;
    SetLastError(NO_ERROR);
    return FALSE;
}

HGLOBAL GlobalFree(HGLOBAL memory)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Block* block = Find(memory);
    if (!block)
        return memory;
    std::free(block->data);
    g_blocks.erase(reinterpret_cast<uintptr_t>(memory));
    return nullptr;
}

UINT GlobalFlags(HGLOBAL memory)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const Block* block = Find(memory);
    if (!block)
        return GMEM_INVALID_HANDLE;
    return (block->locks & GMEM_LOCKCOUNT) | (block->discardable ? GMEM_DISCARDABLE : 0);
}

HGLOBAL GlobalHandle(LPCVOID memory)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& entry : g_blocks)
        if (entry.second.data == memory)
            return reinterpret_cast<HGLOBAL>(entry.first);
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

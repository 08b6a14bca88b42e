// Record copies are made with the non-throwing new, so a test can make one of them fail: the
// test executable's replacement of that new (one per executable) returns NextRecordCopy's
// answer, and a test sets how many copies may still be made.
#pragma once

#include <cstddef>
#include <new>

namespace record_copy_failures {

// Counts down the copies that may still be made; the one at zero fails. Negative: off.
inline int copiesUntilFailure = -1;

// A block of the size, or null for the copy that is to fail.
inline void* NextRecordCopy(std::size_t size) noexcept
{
    if (copiesUntilFailure >= 0 && copiesUntilFailure-- == 0)
        return nullptr;
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace record_copy_failures

/*
 * Checks the Win32-style global memory calls: sizes, zeroing, lock counts, handle lifetime and use
 * from several threads. A movable block is reached by locking its handle, and its address has to
 * be fetched again after a reallocation. A fixed block's handle is the address itself. GlobalFree
 * returns null on success and the handle on failure, which is why null is the good result here.
 */
#include "platform/win/GlobalMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/win/LastError.h"

namespace global_memory_tests {

// The size must not be rounded up: 7 stays 7, and an empty block is a valid block of size 0.
TEST(GlobalMemory, SizeIsExactlyWhatWasAsked)
{
    for (size_t size : {size_t(0), size_t(1), size_t(7), size_t(4096), size_t(100001)}) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
        ASSERT_NE(nullptr, block) << size;
        EXPECT_EQ(size, GlobalSize(block));
        EXPECT_NE(nullptr, GlobalLock(block));  // even an empty block has an address
        GlobalUnlock(block);
        EXPECT_EQ(nullptr, GlobalFree(block));
    }
}

TEST(GlobalMemory, ZeroInitAndReAllocKeepContents)
{
    HGLOBAL block = GlobalAlloc(GHND, 64);
    ASSERT_NE(nullptr, block);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(0, bytes[i]);
    // The values run from 1 to 64 and are never zero, so a lost byte can't be mistaken for a
    // zeroed one.
    for (int i = 0; i < 64; ++i)
        bytes[i] = static_cast<unsigned char>(i + 1);
    GlobalUnlock(block);

    EXPECT_EQ(block, GlobalReAlloc(block, 1000, GMEM_MOVEABLE | GMEM_ZEROINIT));
    EXPECT_EQ(1000u, GlobalSize(block));
    // The handle stays the same but the bytes may have moved, so the old pointer is not reused.
    bytes = static_cast<unsigned char*>(GlobalLock(block));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(i + 1, bytes[i]);
    for (int i = 64; i < 1000; ++i)
        ASSERT_EQ(0, bytes[i]) << i;
    GlobalUnlock(block);

    // Shrinking and growing again inside the same bytes still zeroes what grows.
    EXPECT_EQ(block, GlobalReAlloc(block, 10, 0));
    EXPECT_EQ(10u, GlobalSize(block));
    EXPECT_EQ(block, GlobalReAlloc(block, 20, GMEM_ZEROINIT));
    bytes = static_cast<unsigned char*>(GlobalLock(block));
    EXPECT_EQ(10, bytes[9]);
    // This byte held 11 before the block shrank to 10 bytes, so zero shows that the old content
    // was cleared on growth.
    EXPECT_EQ(0, bytes[10]);
    GlobalUnlock(block);
    EXPECT_EQ(nullptr, GlobalFree(block));
}

TEST(GlobalMemory, LockCountAndUnlockResults)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 16);
    void* first = GlobalLock(block);
    EXPECT_EQ(first, GlobalLock(block));
    EXPECT_EQ(2u, GlobalFlags(block) & GMEM_LOCKCOUNT);
    EXPECT_NE(0u, GlobalFlags(block) & GMEM_DISCARDABLE);
    EXPECT_EQ(block, GlobalHandle(first));
    EXPECT_TRUE(GlobalUnlock(block));  // still locked
    // An unlikely value is set first, so NO_ERROR must come from the unlock itself. Both the last
    // unlock and one too many return FALSE, and only the error code tells them apart.
    SetLastError(1234);
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(static_cast<DWORD>(NO_ERROR), GetLastError());
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_LOCKED), GetLastError());
    EXPECT_EQ(0u, GlobalFlags(block) & GMEM_LOCKCOUNT);

    // A locked movable block does not move under its pointer unless asked to.
    GlobalLock(block);
    SetLastError(0);
    // The refused call must leave the block at 16 bytes. GMEM_MOVEABLE then allows the move even
    // though the block is locked.
    EXPECT_EQ(nullptr, GlobalReAlloc(block, 1 << 20, 0));
    EXPECT_EQ(16u, GlobalSize(block));
    EXPECT_EQ(block, GlobalReAlloc(block, 1 << 20, GMEM_MOVEABLE));
    EXPECT_EQ(size_t(1) << 20, GlobalSize(block));
    EXPECT_EQ(nullptr, GlobalFree(block));
}

TEST(GlobalMemory, FixedBlocksAreTheirOwnAddress)
{
    HGLOBAL block = GlobalAlloc(GPTR, 32);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(block, GlobalLock(block));
    // Locking a fixed block doesn't count, so no unlock is needed.
    EXPECT_EQ(0u, GlobalFlags(block) & GMEM_LOCKCOUNT);
    std::memset(block, 0x5A, 32);
    EXPECT_EQ(nullptr, GlobalReAlloc(block, 4096, 0));  // cannot move
    HGLOBAL moved = GlobalReAlloc(block, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT);
    ASSERT_NE(nullptr, moved);
    // Byte 31 is the last old one and must survive; byte 32 is the first new one and must be zero.
    EXPECT_EQ(0x5A, static_cast<unsigned char*>(moved)[31]);
    EXPECT_EQ(0, static_cast<unsigned char*>(moved)[32]);
    // The old handle goes stale only if the block really moved; otherwise it is still the live
    // block.
    if (moved != block) {
        EXPECT_EQ(0u, GlobalSize(block));
    }
    EXPECT_EQ(nullptr, GlobalFree(moved));
}

TEST(GlobalMemory, StaleAndForeignHandlesFail)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
    ASSERT_EQ(nullptr, GlobalFree(block));
    int local = 0;
    // Covers a freed handle, an address that was never a block, null and the invalid handle value.
    for (HGLOBAL bad : {block, static_cast<HGLOBAL>(&local), static_cast<HGLOBAL>(nullptr), INVALID_HANDLE_VALUE}) {
        SetLastError(0);
        EXPECT_EQ(0u, GlobalSize(bad));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
        EXPECT_EQ(nullptr, GlobalLock(bad));
        EXPECT_FALSE(GlobalUnlock(bad));
        EXPECT_EQ(nullptr, GlobalReAlloc(bad, 16, GMEM_MOVEABLE));
        EXPECT_EQ(static_cast<UINT>(GMEM_INVALID_HANDLE), GlobalFlags(bad));
        EXPECT_EQ(bad, GlobalFree(bad));
    }
    // A new block never takes a freed handle.
    HGLOBAL next = GlobalAlloc(GMEM_MOVEABLE, 8);
    EXPECT_NE(block, next);
    GlobalFree(next);
}

TEST(GlobalMemory, ThreadsAllocateAndFreeTogether)
{
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // The thread number is captured by value because the loop changes t while threads are
        // running.
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 500; ++i) {
                HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<size_t>(i % 50));
                auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
                std::memset(bytes, t, static_cast<size_t>(i % 50));
                GlobalUnlock(block);
                block = GlobalReAlloc(block, static_cast<size_t>(i % 50 + 10), GMEM_MOVEABLE);
                bytes = static_cast<unsigned char*>(GlobalLock(block));
                // Sizes run from 0 to 49 and grow by 10. A block that began empty has no old byte
                // to compare, so it is skipped.
                if (i % 50 > 0 && bytes[0] != t)
                    ++failures;
                GlobalUnlock(block);
                if (GlobalSize(block) != static_cast<size_t>(i % 50 + 10) || GlobalFree(block) != nullptr)
                    ++failures;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0, failures.load());
}

}  // namespace global_memory_tests

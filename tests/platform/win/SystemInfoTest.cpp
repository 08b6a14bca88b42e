/*
 * Checks the memory, version and tick count calls against fixed and live values. The memory
 * figures are first computed from meminfo text given in the test, where exact results can be
 * expected, and then read from the running machine, where just their relations can be. The version
 * calls must agree on Windows XP, 5.1 build 2600, and GetVersionEx goes by the size the caller
 * stores in the structure beforehand. The tick counts are compared across a short sleep.
 */
#include "platform/win/SystemInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/win/LastError.h"

namespace system_info_tests {

TEST(MemoryStatus, FromMeminfoText)
{
    const char* meminfo =
        "MemTotal:        8000000 kB\n"
        "MemFree:          100000 kB\n"
        "MemAvailable:    2000000 kB\n"
        "Buffers:           50000 kB\n"
        "Cached:           300000 kB\n"
        "SwapCached:         9999 kB\n"
        "SwapTotal:       1000000 kB\n"
        "SwapFree:         400000 kB\n";
    MEMORYSTATUS status;
    std::memset(&status, 0, sizeof(status));
    ASSERT_TRUE(MemoryStatusFromMeminfo(meminfo, &status));
    EXPECT_EQ(sizeof(MEMORYSTATUS), status.dwLength);
    EXPECT_EQ(8000000ull * 1024, status.dwTotalPhys);
    EXPECT_EQ(2000000ull * 1024, status.dwAvailPhys);
    // 2000000 of 8000000 kB are available, so 6000000 are in use: 75 percent.
    EXPECT_EQ(75u, status.dwMemoryLoad);
    // The page-file figures are the commit limit: memory plus swap.
    EXPECT_EQ(9000000ull * 1024, status.dwTotalPageFile);
    // 2000000 kB of available memory plus 400000 kB of free swap.
    EXPECT_EQ(2400000ull * 1024, status.dwAvailPageFile);
}

TEST(MemoryStatus, OlderKernelsWithoutMemAvailable)
{
    const char* meminfo =
        "MemTotal:        1000 kB\n"
        "MemFree:          100 kB\n"
        "Buffers:           50 kB\n"
        "Cached:           150 kB\n"
        "SwapCached:       500 kB\n";
    MEMORYSTATUS status;
    ASSERT_TRUE(MemoryStatusFromMeminfo(meminfo, &status));
    // Without MemAvailable the figure is MemFree + Buffers + Cached: 100 + 50 + 150 = 300 kB,
    // which leaves 700 of 1000 in use.
    EXPECT_EQ(300u * 1024, status.dwAvailPhys);  // SwapCached is not Cached
    EXPECT_EQ(70u, status.dwMemoryLoad);
    // The text has no swap lines; they count as zero, so the commit limit is the memory alone.
    EXPECT_EQ(status.dwTotalPhys, status.dwTotalPageFile);
    // MemTotal is required, as the load is a share of it.
    EXPECT_FALSE(MemoryStatusFromMeminfo("MemFree: 100 kB\n", &status));
    EXPECT_FALSE(MemoryStatusFromMeminfo("", &status));
}

TEST(MemoryStatus, OfThisMachine)
{
    MEMORYSTATUS status;
    // Filled with junk so that a field the call leaves unset is likely to fail the checks below;
    // dwLength needs no value beforehand.
    std::memset(&status, 0xCD, sizeof(status));
    GlobalMemoryStatus(&status);
    EXPECT_EQ(sizeof(MEMORYSTATUS), status.dwLength);
    EXPECT_LE(status.dwMemoryLoad, 100u);
    EXPECT_GT(status.dwTotalPhys, 0u);
    EXPECT_LE(status.dwAvailPhys, status.dwTotalPhys);
    EXPECT_GE(status.dwTotalPageFile, status.dwTotalPhys);
    EXPECT_LE(status.dwAvailPageFile, status.dwTotalPageFile);
    EXPECT_GT(status.dwTotalVirtual, 0u);
    EXPECT_LT(status.dwAvailVirtual, status.dwTotalVirtual);
    // A null pointer must be ignored without a crash.
    GlobalMemoryStatus(nullptr);
}

TEST(Version, ReportsWindowsXpOnNt)
{
    const DWORD version = GetVersion();
    // The low word holds the major version in its low byte and the minor in its high byte, the
    // high word holds the build, and a clear top bit means NT.
    EXPECT_EQ(5, LOBYTE(LOWORD(version)));
    EXPECT_EQ(1, HIBYTE(LOWORD(version)));
    EXPECT_EQ(0u, version & 0x80000000u);
    EXPECT_EQ(2600, HIWORD(version));

    OSVERSIONINFO info;
    std::memset(&info, 0xCD, sizeof(info));
    // The size must be set before the call, since it tells GetVersionEx which structure it was
    // given.
    info.dwOSVersionInfoSize = sizeof(info);
    ASSERT_TRUE(GetVersionEx(&info));
    EXPECT_EQ(5u, info.dwMajorVersion);
    EXPECT_EQ(1u, info.dwMinorVersion);
    EXPECT_EQ(2600u, info.dwBuildNumber);
    EXPECT_EQ(static_cast<DWORD>(VER_PLATFORM_WIN32_NT), info.dwPlatformId);
    EXPECT_STREQ("", info.szCSDVersion);

    OSVERSIONINFOEX extended;
    std::memset(&extended, 0, sizeof(extended));
    extended.dwOSVersionInfoSize = sizeof(extended);
    // The longer structure goes through the same call; its size makes the extra fields, such as
    // wProductType, be filled.
    ASSERT_TRUE(GetVersionEx(reinterpret_cast<LPOSVERSIONINFO>(&extended)));
    EXPECT_EQ(5u, extended.dwMajorVersion);
    EXPECT_EQ(VER_NT_WORKSTATION, extended.wProductType);

    // Four bytes short of the smaller structure, so the call must refuse it and set the error.
    info.dwOSVersionInfoSize = sizeof(info) - 4;
    SetLastError(0);
    EXPECT_FALSE(GetVersionEx(&info));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
    EXPECT_FALSE(GetVersionEx(nullptr));
}

TEST(TickCount, CountsMillisecondsAndWrapsIn32Bits)
{
    const DWORD before = GetTickCount();
    const ULONGLONG before64 = GetTickCount64();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const DWORD elapsed = GetTickCount() - before;  // unsigned difference survives the wrap
    EXPECT_GE(elapsed, 30u);
    // The upper limit is loose because a busy machine may sleep well beyond 30 ms.
    EXPECT_LT(elapsed, 5000u);
    EXPECT_GE(GetTickCount64() - before64, 30u);
    // Both read the same clock; the 32-bit count is the low half of the 64-bit one.
    EXPECT_LT(GetTickCount() - static_cast<DWORD>(GetTickCount64() & 0xFFFFFFFFu) + 1000u, 2000u);
}

}  // namespace system_info_tests

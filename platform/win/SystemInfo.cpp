/*
 * Answers Windows queries about memory, system version and uptime from Linux sources. Memory
 * figures are parsed out of /proc/meminfo text, with sysconf page counts as the fallback, and
 * address space comes from the process limit and /proc/self/status. The version is a fixed set of
 * constants that both version calls share. Both tick counts read the same monotonic clock.
 */
#include "platform/win/SystemInfo.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "platform/win/LastError.h"

namespace {

const DWORD kMajorVersion = 5;
const DWORD kMinorVersion = 1;
const DWORD kBuildNumber = 2600;

// The value of a "Name:   1234 kB" line, in bytes; false when the line is missing.
bool MeminfoValue(const std::string& text, const char* name, uint64_t& bytes)
{
    const std::string key = std::string(name) + ":";
    size_t at = 0;
    while ((at = text.find(key, at)) != std::string::npos) {
        // Accepts the key only at the start of a line; otherwise "Cached:" would also match inside
        // "SwapCached:".
        if (at == 0 || text[at - 1] == '\n') {
            const char* value = text.c_str() + at + key.size();
            char* end = nullptr;
            const unsigned long long number = std::strtoull(value, &end, 10);
            // No digits after the name counts as a missing value, and bytes is left as it was.
            if (end == value)
                return false;
            while (*end == ' ' || *end == '\t')
                ++end;
            bytes = std::strncmp(end, "kB", 2) == 0 ? number * 1024 : number;
            return true;
        }
        at += key.size();
    }
    return false;
}

// Clamps rather than truncates: where size_t has 32 bits, 5 GiB reports as 4 GiB - 1 instead of 1
// GiB.
size_t ToSize(uint64_t value)
{
    return value > std::numeric_limits<size_t>::max() ? std::numeric_limits<size_t>::max()
                                                      : static_cast<size_t>(value);
}

// Gives an empty string when the file cannot be opened, which the parsers then treat as missing
// lines.
std::string ReadFile(const char* path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The monotonic clock does not jump when the wall clock is set, so differences between two
// readings stay meaningful.
uint64_t MillisecondsSinceBoot()
{
    struct timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

}  // namespace

// Fails without touching status when there is no usable MemTotal, which lets GlobalMemoryStatus
// fall back on sysconf. The virtual address fields are left to the caller.
BOOL MemoryStatusFromMeminfo(LPCSTR meminfo, LPMEMORYSTATUS status)
{
    if (!meminfo || !status)
        return FALSE;
    const std::string text = meminfo;
    uint64_t total = 0;
    if (!MeminfoValue(text, "MemTotal", total) || total == 0)
        return FALSE;
    uint64_t available = 0;
    if (!MeminfoValue(text, "MemAvailable", available)) {
        // Estimates the figure when MemAvailable is absent; a line that is missing as well counts
        // as 0.
        uint64_t free = 0, buffers = 0, cached = 0;
        MeminfoValue(text, "MemFree", free);
        MeminfoValue(text, "Buffers", buffers);
        MeminfoValue(text, "Cached", cached);
        available = free + buffers + cached;
    }
    // Without this cap the unsigned total - available below could wrap to a huge load.
    if (available > total)
        available = total;
    uint64_t swapTotal = 0, swapFree = 0;
    MeminfoValue(text, "SwapTotal", swapTotal);
    MeminfoValue(text, "SwapFree", swapFree);
    if (swapFree > swapTotal)
        swapFree = swapTotal;

    status->dwLength = sizeof(MEMORYSTATUS);
    // Adding half of total rounds to the nearest percent: total 1000 with 333 available gives
    // 67200 / 1000 = 67.
    status->dwMemoryLoad = static_cast<DWORD>(((total - available) * 100 + total / 2) / total);
    status->dwTotalPhys = ToSize(total);
    status->dwAvailPhys = ToSize(available);
    // Windows' page-file figures are the commit limit: physical memory plus the page file.
    status->dwTotalPageFile = ToSize(total + swapTotal);
    status->dwAvailPageFile = ToSize(available + swapFree);
    return TRUE;
}

void GlobalMemoryStatus(LPMEMORYSTATUS status)
{
    if (!status)
        return;
    // Figures that neither source supplies stay 0.
    std::memset(status, 0, sizeof(*status));
    if (!MemoryStatusFromMeminfo(ReadFile("/proc/meminfo").c_str(), status)) {
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long freePages = ::sysconf(_SC_AVPHYS_PAGES);
        if (pageSize > 0 && pages > 0) {
            const uint64_t total = static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
            const uint64_t available =
                freePages > 0 ? static_cast<uint64_t>(freePages) * static_cast<uint64_t>(pageSize) : 0;
            status->dwMemoryLoad = static_cast<DWORD>(((total - available) * 100 + total / 2) / total);
            status->dwTotalPhys = status->dwTotalPageFile = ToSize(total);
            status->dwAvailPhys = status->dwAvailPageFile = ToSize(available);
        }
    }
    status->dwLength = sizeof(MEMORYSTATUS);

    // A 64-bit process has 128 TiB of user address space unless a limit is set.
    uint64_t totalVirtual = uint64_t(1) << 47;
    struct rlimit limit;
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < totalVirtual)
        totalVirtual = limit.rlim_cur;
    if (sizeof(size_t) < 8)
        totalVirtual = std::min<uint64_t>(totalVirtual, std::numeric_limits<size_t>::max());
    // Stays 0 when VmSize cannot be read, so the whole address space is then reported as
    // available.
    uint64_t used = 0;
    MeminfoValue(ReadFile("/proc/self/status"), "VmSize", used);
    status->dwTotalVirtual = ToSize(totalVirtual);
    status->dwAvailVirtual = ToSize(used < totalVirtual ? totalVirtual - used : 0);
}

// The constants combine to 0x0A280105: 5 in the lowest byte, 1 in the next, and 2600 (0x0A28) in
// the high word.
DWORD GetVersion()
{
    // Low word: major then minor version; high word: the build, bit 31 clear for NT.
    return kMajorVersion | (kMinorVersion << 8) | (kBuildNumber << 16);
}

BOOL GetVersionEx(LPOSVERSIONINFO versionInfo)
{
    if (!versionInfo) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The caller must set the size beforehand: it tells which of the two structures was passed. It
    // is saved here because the memset below wipes it.
    const DWORD size = versionInfo->dwOSVersionInfoSize;
    if (size != sizeof(OSVERSIONINFO) && size != sizeof(OSVERSIONINFOEX)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memset(versionInfo, 0, size);
    versionInfo->dwOSVersionInfoSize = size;
    versionInfo->dwMajorVersion = kMajorVersion;
    versionInfo->dwMinorVersion = kMinorVersion;
    versionInfo->dwBuildNumber = kBuildNumber;
    versionInfo->dwPlatformId = VER_PLATFORM_WIN32_NT;
    // Only the larger structure has this field; writing it for the smaller one would run past the
    // caller's memory.
    if (size == sizeof(OSVERSIONINFOEX))
        reinterpret_cast<LPOSVERSIONINFOEX>(versionInfo)->wProductType = VER_NT_WORKSTATION;
    return TRUE;
}

// Wraps to 0 after 2^32 ms, about 49.7 days. Unsigned subtraction still gives the elapsed time
// across the wrap: 0x10 - 0xFFFFFFF0 is 32 ms.
DWORD GetTickCount()
{
    return static_cast<DWORD>(MillisecondsSinceBoot() & 0xFFFFFFFFu);
}

// Keeps all 64 bits, so it does not share the 49.7-day wrap.
ULONGLONG GetTickCount64()
{
    return MillisecondsSinceBoot();
}

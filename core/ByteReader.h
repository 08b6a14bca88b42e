// Reads little-endian values from a fixed-size file record, field after field.
#pragma once

#include <cstring>
#include <type_traits>

#include "platform/win/WinTypes.h"

// Each read takes its bytes at p and moves p past them, so the order of calls must match the order
// of the fields. Values are built byte by byte with shifts, which needs no alignment and does not
// depend on the host's byte order. There is no length to check against: the caller's buffer must
// hold at least the sum of the widths read.
struct ByteReader {
    const BYTE* p;

    explicit ByteReader(const BYTE* in) : p(in) {}

    BYTE U8() { return *p++; }
    WORD U16()
    {
        const WORD v = static_cast<WORD>(p[0] | (p[1] << 8));
        p += 2;
        return v;
    }
    DWORD U32()
    {
        DWORD v = 0;
        // The cast comes before the shift because a byte of 0x80 or more, promoted to int, would
        // reach the sign bit at 24.
        for (int i = 0; i < 4; ++i)
            v |= static_cast<DWORD>(p[i]) << (8 * i);
        p += 4;
        return v;
    }
    SHORT I16() { return static_cast<SHORT>(U16()); }
    LONG I32() { return static_cast<LONG>(U32()); }
    double F64()
    {
        ULONGLONG bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<ULONGLONG>(p[i]) << (8 * i);
        p += 8;
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    void Bytes(void* data, size_t count)
    {
        std::memcpy(data, p, count);
        p += count;
    }
    // Any number in its own width, little-endian: integers of 1, 2, 4 or 8 bytes, doubles.
    template <class T>
    void Value(T& v)
    {
        static_assert(std::is_integral_v<T> || sizeof(T) == sizeof(ULONGLONG), "an integer or a double");
        ULONGLONG bits = 0;
        // Bytes FF FF read into a SHORT give bits 0xFFFF, which the unsigned type of the same
        // width narrows and T turns into -1.
        for (size_t i = 0; i < sizeof v; ++i)
            bits |= static_cast<ULONGLONG>(*p++) << (8 * i);
        if constexpr (std::is_floating_point_v<T>)
            std::memcpy(&v, &bits, sizeof v);
        else
            v = static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
    }
    void Skip(size_t count) { p += count; }
    void Units(WCHAR* units, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            units[i] = static_cast<WCHAR>(U16());
    }
};

// Writes little-endian values into a fixed-size file record, field after field.
#pragma once

#include <cstring>
#include <type_traits>

#include "platform/win/WinTypes.h"

// The mirror of ByteReader: each call stores its bytes at p and moves p past them, so the order of
// calls lays out the record. Shifts put the low byte first whatever the host's byte order. The
// caller's buffer must have room for the sum of the widths written, and padding has to be written
// with Zeros, since no call skips bytes.
struct ByteWriter {
    BYTE* p;

    explicit ByteWriter(BYTE* out) : p(out) {}

    void U8(BYTE v) { *p++ = v; }
    void U16(WORD v)
    {
        p[0] = static_cast<BYTE>(v);
        p[1] = static_cast<BYTE>(v >> 8);
        p += 2;
    }
    void U32(DWORD v)
    {
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<BYTE>(v >> (8 * i));
        p += 4;
    }
    void I16(SHORT v) { U16(static_cast<WORD>(v)); }
    void I32(LONG v) { U32(static_cast<DWORD>(v)); }
    void F64(double v)
    {
        ULONGLONG bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        // The shifts work on the copied bit pattern, as a double itself cannot be shifted.
        for (int i = 0; i < 8; ++i)
            p[i] = static_cast<BYTE>(bits >> (8 * i));
        p += 8;
    }
    void Bytes(const void* data, size_t count)
    {
        std::memcpy(p, data, count);
        p += count;
    }
    void Zeros(size_t count)
    {
        std::memset(p, 0, count);
        p += count;
    }
    // Any number in its own width, little-endian: integers of 1, 2, 4 or 8 bytes, doubles.
    template <class T>
    void Value(T v)
    {
        static_assert(std::is_integral_v<T> || sizeof(T) == sizeof(ULONGLONG), "an integer or a double");
        ULONGLONG bits = 0;
        if constexpr (std::is_floating_point_v<T>)
            std::memcpy(&bits, &v, sizeof bits);
        else
            bits = static_cast<std::make_unsigned_t<T>>(v);
        // sizeof v sets the number of bytes: a SHORT of -1 becomes 0xFFFF through its unsigned
        // type and is stored as FF FF.
        for (size_t i = 0; i < sizeof v; ++i)
            *p++ = static_cast<BYTE>(bits >> (8 * i));
    }
    // UTF-16 units, each little-endian.
    void Units(const WCHAR* units, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            U16(static_cast<WORD>(units[i]));
    }
};

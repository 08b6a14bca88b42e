// Writes little-endian values into a fixed-size file record, field after field.
#pragma once

#include <cstring>

#include "platform/win/WinTypes.h"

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
    // UTF-16 units, each little-endian.
    void Units(const WCHAR* units, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            U16(static_cast<WORD>(units[i]));
    }
};

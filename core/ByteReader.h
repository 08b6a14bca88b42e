// Reads little-endian values from a fixed-size file record, field after field.
#pragma once

#include <cstring>

#include "platform/win/WinTypes.h"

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
    void Skip(size_t count) { p += count; }
    void Units(WCHAR* units, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            units[i] = static_cast<WCHAR>(U16());
    }
};

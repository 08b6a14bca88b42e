// A packed DIB locked for the length of a scope: a codec that leaves by an exception (a file
// that cannot be written) still unlocks the caller's picture.
#pragma once

#include <cstddef>

#include "platform/gdi/GdiTypes.h"
#include "platform/win/GlobalMemory.h"

class CDibLock {
public:
    explicit CDibLock(HGLOBAL hDIB)
        : m_hDIB(hDIB), m_pHeader(hDIB ? static_cast<BITMAPINFOHEADER*>(GlobalLock(hDIB)) : nullptr)
    {
    }
    ~CDibLock()
    {
        if (m_pHeader)
            GlobalUnlock(m_hDIB);
    }
    CDibLock(const CDibLock&) = delete;
    CDibLock& operator=(const CDibLock&) = delete;

    BITMAPINFOHEADER* Header() const { return m_pHeader; }
    // Bytes of the block; 0 when it is not locked.
    size_t Size() const { return m_pHeader ? GlobalSize(m_hDIB) : 0; }

private:
    HGLOBAL m_hDIB;
    BITMAPINFOHEADER* m_pHeader;
};

// One colour channel of a bit-field pixel (16- and 32-bit DIB rows): the mask's bits scaled to
// 0..255, so that a 5-bit 31 gives 255.
#pragma once

#include <cstdint>

#include "platform/win/WinTypes.h"

class CChannelMask {
public:
    explicit CChannelMask(DWORD mask) : m_mask(mask)
    {
        if (!mask)
            return;
        while (!((mask >> m_shift) & 1))
            ++m_shift;
        m_max = mask >> m_shift;
    }

    // A mask of 0 gives 0.
    BYTE Extract(DWORD pixel) const
    {
        if (!m_max)
            return 0;
        const uint64_t value = (pixel & m_mask) >> m_shift;
        return static_cast<BYTE>((value * 255 + m_max / 2) / m_max);
    }

private:
    DWORD m_mask;
    int m_shift = 0;
    uint64_t m_max = 0;
};

// One colour channel of a bit-field pixel (16- and 32-bit DIB rows): the mask's bits widened to
// 8 by repeating them from the top (a 5-bit 31 gives 255, 16 gives 132), as other readers do;
// wider channels keep their top 8 bits.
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
        for (DWORD rest = mask >> m_shift; rest & 1; rest >>= 1)
            ++m_width;
    }

    // A mask of 0 gives 0.
    BYTE Extract(DWORD pixel) const
    {
        if (!m_width)
            return 0;
        const uint32_t value = ((pixel & m_mask) >> m_shift) & ((uint64_t(1) << m_width) - 1);
        if (m_width >= 8)
            return static_cast<BYTE>(value >> (m_width - 8));
        uint32_t widened = value;
        int bits = m_width;
        while (bits < 8) {
            widened = (widened << m_width) | value;
            bits += m_width;
        }
        return static_cast<BYTE>(widened >> (bits - 8));
    }

private:
    DWORD m_mask;
    int m_shift = 0;
    // The run of set bits from the lowest; bits of a mask with gaps above it are ignored.
    int m_width = 0;
};

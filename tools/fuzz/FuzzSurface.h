// A small 32-bit drawing surface with a memory DC, for the targets that draw what they read.
#pragma once

#include "platform/gdi/mfc/DC.h"

class FuzzSurface {
public:
    FuzzSurface(int width, int height);
    ~FuzzSurface();
    FuzzSurface(const FuzzSurface&) = delete;
    FuzzSurface& operator=(const FuzzSurface&) = delete;

    CDC* dc() { return &m_dc; }

private:
    CDC m_dc;
    HBITMAP m_section = nullptr;
    HGDIOBJ m_old = nullptr;
};

// The memory DC a renderer paints a fill into: a white bitmap over one area of device pixels
// (the visible part of the bounds, a band or the whole bounds), the area's top-left at the
// bitmap's pixel (0, 0).
#pragma once

#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"

class CFillCanvas {
public:
    CFillCanvas() = default;
    ~CFillCanvas();
    CFillCanvas(const CFillCanvas&) = delete;
    CFillCanvas& operator=(const CFillCanvas&) = delete;

    // A memory DC compatible with the DC, in the mapping mode given.
    BOOL Create(CDC* pCompatible, int nMapMode);
    // Deletes the previous area's bitmap and makes a white one for the area: logical
    // coordinates are then the area's, and drawing is clipped to it. FALSE when no bitmap of
    // that size can be made.
    BOOL BeginArea(CDC* pCompatible, const CRect& area);
    // Logical coordinates become bitmap pixels again, for copying out of the bitmap.
    void EndPainting();
    CDC* GetDC() { return &m_dc; }

private:
    void DeleteAreaBitmap();

    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
};

// The framework's logical palette over HPALETTE.
#pragma once

#include "platform/gdi/mfc/GdiObject.h"

class CPalette : public CGdiObject {
    DECLARE_DYNAMIC(CPalette)
public:
    CPalette() = default;

    static CPalette* FromHandle(HPALETTE palette);
    operator HPALETTE() const;

    BOOL CreatePalette(const LOGPALETTE* logPalette);
    int GetEntryCount() const;
    UINT GetPaletteEntries(UINT start, UINT count, LPPALETTEENTRY entries) const;
    UINT SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries);
    UINT GetNearestPaletteIndex(COLORREF color) const;
    // Nothing on screen is palette-driven here, so there is nothing to animate.
    void AnimatePalette(UINT start, UINT count, const PALETTEENTRY* entries);
    BOOL ResizePalette(UINT entries);
};

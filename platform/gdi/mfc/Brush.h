// The framework's brush: solid, hatched, pattern, DIB pattern and system-colour brushes over HBRUSH.
#pragma once

#include "platform/gdi/mfc/GdiObject.h"

class CBitmap;

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    // These constructors raise CResourceException when the brush cannot be made.
    explicit CBrush(COLORREF color);
    CBrush(int hatchIndex, COLORREF color);
    explicit CBrush(CBitmap* bitmap);

    static CBrush* FromHandle(HBRUSH brush);
    operator HBRUSH() const;

    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int hatchIndex, COLORREF color);
    BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
    BOOL CreatePatternBrush(CBitmap* bitmap);
    BOOL CreateDIBPatternBrush(HGLOBAL packedDib, UINT usage);
    BOOL CreateDIBPatternBrush(const void* packedDib, UINT usage);
    // The system's brush for the colour: never deleted, so the wrapper may be destroyed freely.
    BOOL CreateSysColorBrush(int index);

    int GetLogBrush(LOGBRUSH* logBrush) const;
};

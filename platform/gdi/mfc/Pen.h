// The framework's pen: cosmetic and geometric pens over HPEN.
#pragma once

#include "platform/gdi/mfc/GdiObject.h"

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    // These constructors raise CResourceException when the pen cannot be made.
    CPen(int penStyle, int width, COLORREF color);
    CPen(int penStyle, int width, const LOGBRUSH* logBrush, int styleCount = 0, const DWORD* styles = nullptr);

    static CPen* FromHandle(HPEN pen);
    operator HPEN() const;

    BOOL CreatePen(int penStyle, int width, COLORREF color);
    BOOL CreatePen(int penStyle, int width, const LOGBRUSH* logBrush, int styleCount = 0,
                   const DWORD* styles = nullptr);
    BOOL CreatePenIndirect(const LOGPEN* logPen);

    int GetLogPen(LOGPEN* logPen) const;
    int GetExtLogPen(EXTLOGPEN* logPen) const;
};

// The outline metrics of a font that a PDF font descriptor reports.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

// Each getter hands back one field of a filled OUTLINETEXTMETRIC without scaling it or changing
// its sign, so a caller gets the units the structure was filled in.
class CExportFontMetrics {
public:
    static int GetOtmAscent(const OUTLINETEXTMETRIC& otm) { return otm.otmAscent; }
    static int GetOtmDescent(const OUTLINETEXTMETRIC& otm) { return otm.otmDescent; }
    static UINT GetOtmLineGap(const OUTLINETEXTMETRIC& otm) { return otm.otmLineGap; }
    // In tenths of a degree, so -120 means a slant of 12 degrees to the right.
    static int GetOtmItalicAngle(const OUTLINETEXTMETRIC& otm) { return otm.otmItalicAngle; }
    static UINT GetOtmCapHeight(const OUTLINETEXTMETRIC& otm) { return otm.otmsCapEmHeight; }
    static UINT GetOtmXHeight(const OUTLINETEXTMETRIC& otm) { return otm.otmsXHeight; }
    static RECT GetOtmFontBox(const OUTLINETEXTMETRIC& otm) { return otm.otmrcFontBox; }
};

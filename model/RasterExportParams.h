// The raster export record that File > Export fills from the Bitmap Export dialog; the shared
// bitmap's export conversion reads its resolutions, colour mode and transparency and writes the
// transparent palette index back.
#pragma once

#include "platform/win/WinTypes.h"

struct CRasterExportParams {
    // The colour modes of the dialog, in the order of its choices.
    static constexpr int kGreyscale = 0;
    static constexpr int kPaletted = 1;
    static constexpr int kRgbColor = 2;

    int nPixelWidth = 0;
    int nPixelHeight = 0;
    int nResolutionX = 72;      // dots per inch
    int nResolutionY = 72;
    int nBitCount = 24;
    int nColorMode = kRgbColor;
    int bSelectedOnly = 0;
    RECT rcExport = {0, 0, 0, 0};   // twips
    int bTransparentBackground = 0;
    int bPickTransparentColor = 0;
    COLORREF crTransparent = 0x00FFFFFF;
    int nTransparentIndex = 0;
};

// The PDF export settings of the run, edited by the PDF Export Options and Marks and Bleeds
// dialogs and read by the PDF writers, with the page boxes the document writer computes from them.
#pragma once

#include "platform/win/WinTypes.h"

struct PdfExportSettings {
    static constexpr LONG kMarkLength = 360;   // twips beyond the marks' offset or the bleed
    static constexpr LONG kDefaultQuality = 30;

    LONG bitmapCompression = 1;   // 0 none, 1 JPEG
    LONG bitmapQuality = 80;
    LONG target = 0;              // 0 Web, 1 Print
    LONG compressTextAndLineArt = 1;
    LONG embedAllFonts = 1;
    LONG includeMarksAndBleeds = 0;
    BYTE markFlags[5] = {0, 0, 0, 0, 0};
    // Weight, offset and length of the marks, twips: the Marks and Bleeds dialog's defaults, so
    // that an export with marks before that dialog is first confirmed gets sound boxes.
    LONG markMeasurements[3] = {5, 180, kMarkLength};
    RECT bleed = {180, 180, 180, 180};
    // Computed for each export with marks (twips, origin at the media's top-left).
    RECT mediaBox = {0, 0, 0, 0};
    RECT trimBox = {0, 0, 0, 0};

    LONG MarkWeight() const { return markMeasurements[0]; }
    LONG MarkOffset() const { return markMeasurements[1]; }
    LONG MarkLength() const { return markMeasurements[2]; }
    // The JPEG quality the encoder may take: 1 to 100.
    LONG ClampedQuality() const
    {
        return bitmapQuality < 1 ? 1 : (bitmapQuality > 100 ? 100 : bitmapQuality);
    }
};

// The PDF export settings of the run, edited by the PDF Export Options and Marks and Bleeds dialogs.
#pragma once

#include "platform/win/WinTypes.h"

struct PdfExportSettings {
    LONG bitmapCompression = 1;   // 0 none, 1 JPEG
    LONG bitmapQuality = 80;
    LONG target = 0;              // 0 Web, 1 Print
    LONG compressTextAndLineArt = 1;
    LONG embedAllFonts = 1;
    LONG includeMarksAndBleeds = 0;
    BYTE markFlags[5] = {0, 0, 0, 0, 0};
    LONG markMeasurements[3] = {5, 360, 360};   // twips
    RECT bleed = {180, 180, 180, 180};
};

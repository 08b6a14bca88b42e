// The JPEG reading library as the JPEG codec calls it, over libjpeg-turbo: one properties
// record carries the file path in, the file's parameters out, and the output side (pixel
// pointer, size, row padding, channels, colour) in for the image read.
#pragma once

#include "platform/win/WinTypes.h"

// Colour codes of the properties record.
enum JpegColor : int {
    kJpegColorRgb = 1,
    kJpegColorBgr = 2,
    kJpegColorYCbCr = 3,
    kJpegColorGrey = 4,
    kJpegColorRgba = 5,
    kJpegColorYCbCrA = 6,
    // Four-channel files are CMYK or YCCK in practice (YCCK is turned into CMYK on the way);
    // read into blue, green, red as their Adobe marker says the inks are stored.
    kJpegColorCmyk = 7,
    kJpegColorOther = 255
};

struct JpegCoreProperties {
    LPCSTR fileName = nullptr;
    // Filled by the parameter read.
    DWORD jpegWidth = 0;
    DWORD jpegHeight = 0;
    DWORD jpegChannels = 0;
    int jpegColor = kJpegColorOther;
    // Set by the caller before the image read.
    BYTE* dibBytes = nullptr;
    DWORD dibWidth = 0;
    // Positive: rows arrive top row first; negative: bottom row first, as a DIB keeps them.
    LONG dibHeight = 0;
    DWORD dibPadBytes = 0;
    DWORD dibChannels = 0;
    int dibColor = kJpegColorOther;
    // The library's own part, made by Init and released by Free.
    void* decoder = nullptr;
};

class CJpegDecoder {
public:
    enum ReadMode { kReadParams = 0, kReadImage = 2 };

    // 0 on success; negative codes for failures.
    static int Init(JpegCoreProperties* props);
    // kReadParams opens the file and reads its header into the record; kReadImage decodes the
    // whole picture into the output side. Damaged, truncated or oversized files fail.
    static int Read(JpegCoreProperties* props, int mode);
    // Releases what the library holds for the record (the file included).
    static int Free(JpegCoreProperties* props);
};

// The picture an embedded file shows on the page: a picture file read by the program's own
// codecs, a PDF's first page rendered by poppler, anything else a framed label with the file's
// name and type. Made from a copy of the bytes in a private folder, never from a path that
// another program chose, and no larger than kMaxSide pixels a side.
#pragma once

#include <vector>

#include "platform/mfc/Size.h"
#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CEmbeddedPackage;

class CPackageThumbnail {
public:
    enum Kind { kNone, kPicture, kPdfPage, kLabel };
    struct Result {
        Kind kind = kNone;
        std::vector<BYTE> dib;   // a packed DIB, 24 bits a pixel
        CSize extent;            // HIMETRIC
    };

    static Result Make(const CEmbeddedPackage& package);
    // The framed label alone.
    static Result MakeLabel(const CString& name, const CString& type);
    // Whether the extension (upper case, no dot) names a picture the codecs read.
    static BOOL IsPictureExtension(const CString& extension);

    static constexpr int kMaxSide = 1024;
    static constexpr int kLabelWidth = 240;
    static constexpr int kLabelHeight = 120;

private:
    static Result FromPictureFile(const CString& extension, const CString& path, double dotsPerInch, Kind kind);
};

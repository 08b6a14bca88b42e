// The first page of a PDF file as a PNG picture, rendered by poppler's "pdftoppm": started with
// an argument vector (no shell), given a time limit, and writing only into the folder named.
#pragma once

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CPdfFirstPage {
public:
    // Renders the page no larger than kLongestSide pixels a side into "<folder>/page.png";
    // the picture's path, or empty when the renderer is missing, fails or runs too long.
    static CString Render(const CString& pdfPath, const CString& folder);
    // The first page's size in points as poppler's "pdfinfo" reports it (before any turn of the
    // page); FALSE when it cannot tell.
    static BOOL PageSize(const CString& pdfPath, double* pWidth, double* pHeight);

    static constexpr int kLongestSide = 1024;
    static constexpr int kTimeLimitMs = 20000;
};

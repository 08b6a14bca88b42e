// The printer's marks of a PDF page with marks and bleeds: tint and colour bars above the trim
// box, crop marks, bleed marks, registration targets, and the file name, page number and date.
#pragma once

#include <string>

class CExportContext;

class CPdfMarksWriter {
public:
    // Appends the marks to the page content; the page's resources name the registration
    // colour "/CS0", the states "/GS0" and "/GS2" and the font.
    static void Write(CExportContext& context, const std::string& fontName, const std::string& title,
                      int pageNumber, const std::string& dateText);
};

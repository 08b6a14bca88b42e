// PostScript names of fonts for Illustrator and EPS files, looked up in the installed fonts'
// catalogue by family and style.
#pragma once

#include <string>

#include "platform/mfc/Afx.h"

class CExportFontNames {
public:
    // The family's only face whatever the style; else the face of the wanted style ("Book"
    // standing in for "Regular"), then the family's "Bold", "Bold Italic" and "Italic" faces, in
    // that order; "ArialMT" for a family that is not installed. Families compare exactly.
    static std::string GetPSFontName(const std::string& face, LONG bold, LONG italic);
};

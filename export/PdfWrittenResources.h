// The resources a PDF export has given names and object numbers so far: each is written once,
// on the first page that uses it, and later pages name the same objects.
#pragma once

#include <string>
#include <vector>

#include "export/ExportResourceTable.h"

struct PdfResourceEntry {
    std::string name;       // "/TT0", "/P3", ...
    int objectNumber = 0;
    int objectCount = 0;
};

struct PdfFontEntry : PdfResourceEntry {
    ExportFontRecord font;
};

struct PdfImageEntry : PdfResourceEntry {
    ExportImageRecord image;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

struct PdfPatternEntry : PdfResourceEntry {
    ExportPatternRecord pattern;
};

struct PdfColorSpaceEntry : PdfResourceEntry {
    ExportColorSpaceRecord space;
};

struct PdfGStateEntry : PdfResourceEntry {
    ExportGStateRecord state;
};

class CPdfWrittenResources {
public:
    std::vector<PdfFontEntry> fonts;
    std::vector<PdfColorSpaceEntry> colorSpaces;
    std::vector<PdfImageEntry> images;
    std::vector<PdfPatternEntry> patterns;
    std::vector<PdfGStateEntry> gstates;

    // Fonts match by face (case-sensitive), italic and bold.
    const PdfFontEntry* FindFont(const ExportFontRecord& font) const;
    const PdfImageEntry* FindImage(const ExportImageRecord& image) const;
    // The same gradient over the same axis.
    const PdfPatternEntry* FindPattern(const FillRecord& fill, CPoint axisStart, CPoint axisEnd) const;
    const PdfColorSpaceEntry* FindColorSpace(const ExportColorSpaceRecord& space) const;
    const PdfGStateEntry* FindGState(const ExportGStateRecord& state) const;
    // The name of the plain face asked for, else the first font's; empty without fonts.
    std::string GetFontResourceName(const char* face, LONG bold, LONG italic) const;

    // Gradients that give the same shading.
    static bool IsSameGradientFill(const FillRecord& a, const FillRecord& b);
    // Two image records draw the same picture.
    static bool IsSameImage(const ExportImageRecord& a, const ExportImageRecord& b);
};

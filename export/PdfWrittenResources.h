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
    // The name of the colour space of that family ("/Separation"); empty when none was written.
    std::string GetColorSpaceResourceName(const std::string& family) const;

    // Two image records draw the same picture.
    static bool IsSameImage(const ExportImageRecord& a, const ExportImageRecord& b);

    // Fill matching. Two fills may share one shading or one image when their kinds, colours,
    // gradient kinds, picture paths, angles and centres agree; two multicolour gradients when
    // their stops, their shape and, for a linear one, their angle agree; never a multicolour
    // gradient and another fill. Gradient steps do not count.
    static bool IsSameFill(const FillRecord& a, const FillRecord& b);
    // A drawn gradient shows its steps, so two images of gradients must agree on them too.
    static bool IsSameImageFill(const FillRecord& a, const FillRecord& b);
    // Patterns are keyed by their box: the two axis points read as left, top, right, bottom.
    static CRect PatternBox(const PdfPatternEntry& entry);
    static bool IsSameFillPattern(const PdfPatternEntry& entry, const RECT& box, const FillRecord& fill);
    // The same fill over a box whose every side lies less than kNearBox twips from the entry's.
    static bool IsNearFillPattern(const PdfPatternEntry& entry, const RECT& box, const FillRecord& fill);
    static constexpr LONG kNearBox = 40;
    // The pattern of the fill over exactly the box; when there is none, one over a near box.
    const PdfPatternEntry* FindFillPattern(const FillRecord& fill, const RECT& box) const;
    // The image drawn from the fill.
    const PdfImageEntry* FindFillImage(const FillRecord& fill) const;
    // The image of the picture file.
    const PdfImageEntry* FindPicture(const std::string& path) const;
    // 3 (radial shading) or 2 (axial shading).
    static int GetShadingType(const FillRecord& fill);
};

// What the objects of one page need as shared resources of a PDF export: fonts, pictures drawn
// as images, smooth gradients, and the printer's marks' colour space and graphics states. The
// objects append to it while the page is collected; the page writer reads it.
#pragma once

#include <string>
#include <vector>

#include "core/FillRecord.h"
#include "platform/mfc/Afx.h"

struct ExportFontRecord {
    std::string face;
    LONG italic = 0;
    LONG bold = 0;
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;

    bool operator==(const ExportFontRecord& o) const
    {
        return face == o.face && italic == o.italic && bold == o.bold && charSet == o.charSet &&
               pitchAndFamily == o.pitchAndFamily;
    }
};

// A fill record with its own colour-stop block, so that the table may outlive the object.
class CExportFill {
public:
    CExportFill() = default;
    explicit CExportFill(const FillRecord& fill);
    CExportFill(const CExportFill& other);
    CExportFill& operator=(const CExportFill& other);
    ~CExportFill();
    const FillRecord& Get() const { return m_fill; }

private:
    FillRecord m_fill;
};

struct ExportImageRecord {
    LONG kind = 1;          // 0 a linked picture file, 1 a fill drawn into a picture
    std::string path;
    CExportFill fill;
    CRect area;
};

struct ExportPatternRecord {
    LONG kind = 2;
    CExportFill fill;
    CRect bounds;
    CPoint axisStart;       // start of the axis, or a radial gradient's centre
    CPoint axisEnd;         // end of the axis; for a radial gradient x is the radius
};

struct ExportColorSpaceRecord {
    std::string family;
    std::string colorant;
    bool operator==(const ExportColorSpaceRecord& o) const { return family == o.family && colorant == o.colorant; }
};

struct ExportGStateRecord {
    BYTE overprintMode = 0;
    BYTE strokeAdjust = 0;
    BYTE strokeOverprint = 0;
    BYTE fillOverprint = 0;
    bool operator==(const ExportGStateRecord& o) const
    {
        return overprintMode == o.overprintMode && strokeAdjust == o.strokeAdjust &&
               strokeOverprint == o.strokeOverprint && fillOverprint == o.fillOverprint;
    }
};

struct ExportResourceTable {
    std::vector<ExportFontRecord> fonts;
    std::vector<ExportImageRecord> images;
    std::vector<ExportPatternRecord> patterns;
    std::vector<ExportColorSpaceRecord> colorSpaces;
    std::vector<ExportGStateRecord> gstates;

    // Drops later copies of a font, keeping first-seen order.
    void RemoveDuplicateFonts();
    // Drops later copies of a picture, keeping first-seen order; the kept record takes a later
    // copy's area when that is both wider and taller, so the picture is drawn once at the
    // largest size it is shown.
    void RemoveDuplicateImages();
};

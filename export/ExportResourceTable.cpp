/*
 * Copies fills through CDrawUtils::CopyFill, with a destructor that frees each copy's stop block,
 * and thins the font and picture lists in place.
 */
#include "export/ExportResourceTable.h"

#include <algorithm>

#include "core/DrawUtils.h"
#include "export/PdfWrittenResources.h"

CExportFill::CExportFill(const FillRecord& fill) { CDrawUtils::CopyFill(m_fill, fill); }

CExportFill::CExportFill(const CExportFill& other) { CDrawUtils::CopyFill(m_fill, other.m_fill); }

CExportFill& CExportFill::operator=(const CExportFill& other)
{
    if (this != &other)
        CDrawUtils::CopyFill(m_fill, other.m_fill);
    return *this;
}

CExportFill::~CExportFill() { m_fill.FreeStopBlock(); }

void ExportResourceTable::RemoveDuplicateFonts()
{
    std::vector<ExportFontRecord> kept;
    // Equality takes in all five fields, so one face in two character sets stays as two records.
    for (const ExportFontRecord& font : fonts)
        if (std::find(kept.begin(), kept.end(), font) == kept.end())
            kept.push_back(font);
    fonts.swap(kept);
}

void ExportResourceTable::RemoveDuplicateImages()
{
    std::vector<ExportImageRecord> kept;
    for (const ExportImageRecord& image : images) {
        auto same = std::find_if(kept.begin(), kept.end(), [&](const ExportImageRecord& k) {
            return CPdfWrittenResources::IsSameImage(k, image);
        });
        if (same == kept.end())
            kept.push_back(image);
        else if (image.area.Width() > same->area.Width() && image.area.Height() > same->area.Height())
            same->area = image.area;
    }
    images.swap(kept);
}

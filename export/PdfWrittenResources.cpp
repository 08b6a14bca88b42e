#include "export/PdfWrittenResources.h"

#include <cstring>

#include "core/DrawUtils.h"

namespace {

template <class Entry, class Match>
const Entry* FindEntry(const std::vector<Entry>& entries, Match match)
{
    for (const Entry& entry : entries)
        if (match(entry))
            return &entry;
    return nullptr;
}

}  // namespace

bool CPdfWrittenResources::IsSameGradientFill(const FillRecord& a, const FillRecord& b)
{
    if (a.kind != b.kind || a.subKind != b.subKind)
        return false;
    if (a.IsMultiColorGradient())
        return CDrawUtils::IsSameGradient(a, b) != FALSE;
    return a.colour == b.colour && a.secondColour == b.secondColour && a.gradientAngle == b.gradientAngle &&
           a.centerOffsetX == b.centerOffsetX && a.centerOffsetY == b.centerOffsetY &&
           a.gradientSteps == b.gradientSteps;
}

bool CPdfWrittenResources::IsSameImage(const ExportImageRecord& a, const ExportImageRecord& b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == 0)
        return a.path == b.path;
    const FillRecord& fa = a.fill.Get();
    const FillRecord& fb = b.fill.Get();
    if (fa.kind != fb.kind || fa.subKind != fb.subKind || fa.colour != fb.colour ||
        fa.secondColour != fb.secondColour || std::strcmp(fa.picturePath, fb.picturePath) != 0)
        return false;
    if (fa.kind == FillRecord::kGradient)
        return IsSameGradientFill(fa, fb) && a.area == b.area;
    return true;
}

const PdfFontEntry* CPdfWrittenResources::FindFont(const ExportFontRecord& font) const
{
    return FindEntry(fonts, [&](const PdfFontEntry& e) {
        return e.font.face == font.face && e.font.italic == font.italic && e.font.bold == font.bold;
    });
}

const PdfImageEntry* CPdfWrittenResources::FindImage(const ExportImageRecord& image) const
{
    return FindEntry(images, [&](const PdfImageEntry& e) { return IsSameImage(e.image, image); });
}

const PdfPatternEntry* CPdfWrittenResources::FindPattern(const FillRecord& fill, CPoint axisStart,
                                                         CPoint axisEnd) const
{
    return FindEntry(patterns, [&](const PdfPatternEntry& e) {
        return e.pattern.axisStart == axisStart && e.pattern.axisEnd == axisEnd &&
               IsSameGradientFill(e.pattern.fill.Get(), fill);
    });
}

const PdfColorSpaceEntry* CPdfWrittenResources::FindColorSpace(const ExportColorSpaceRecord& space) const
{
    return FindEntry(colorSpaces, [&](const PdfColorSpaceEntry& e) { return e.space == space; });
}

const PdfGStateEntry* CPdfWrittenResources::FindGState(const ExportGStateRecord& state) const
{
    return FindEntry(gstates, [&](const PdfGStateEntry& e) { return e.state == state; });
}

std::string CPdfWrittenResources::GetFontResourceName(const char* face, LONG bold, LONG italic) const
{
    for (const PdfFontEntry& e : fonts)
        if (e.font.face == face && e.font.bold == bold && e.font.italic == italic)
            return e.name;
    return fonts.empty() ? std::string() : fonts.front().name;
}

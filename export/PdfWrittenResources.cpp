/*
 * Looks up, among the resources already given names and numbers, the one that a new record or fill
 * can share. The finders walk their vector from the front and take the first match, with null for
 * none. What counts as the same is decided by the static comparisons: IsSameFill for shadings, and
 * IsSameImageFill, which builds on it, for images drawn from gradients. Loosening a comparison
 * makes different drawings share one object, while tightening it writes more objects.
 */
#include "export/PdfWrittenResources.h"

#include <cstdlib>
#include <cstring>

#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"

namespace {

// The result points into the vector, so it holds only until an entry is added to or removed from
// it.
template <class Entry, class Match>
const Entry* FindEntry(const std::vector<Entry>& entries, Match match)
{
    for (const Entry& entry : entries)
        if (match(entry))
            return &entry;
    return nullptr;
}

}  // namespace

bool CPdfWrittenResources::IsSameImage(const ExportImageRecord& a, const ExportImageRecord& b)
{
    if (a.kind != b.kind)
        return false;
    // Kind 0 is a picture file and is known by its path alone; the other kinds are compared by
    // their fills.
    if (a.kind == 0)
        return a.path == b.path;
    const FillRecord& fa = a.fill.Get();
    const FillRecord& fb = b.fill.Get();
    if (fa.kind != fb.kind || fa.subKind != fb.subKind || fa.colour != fb.colour ||
        fa.secondColour != fb.secondColour || std::strcmp(fa.picturePath, fb.picturePath) != 0)
        return false;
    // A gradient's image also depends on the area it was drawn for, so the areas must agree; for
    // the other fills the area plays no part.
    if (fa.kind == FillRecord::kGradient)
        return IsSameImageFill(fa, fb) && a.area == b.area;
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

// Both axis points must agree exactly here; the tolerance for near boxes belongs to
// FindFillPattern.
const PdfPatternEntry* CPdfWrittenResources::FindPattern(const FillRecord& fill, CPoint axisStart,
                                                         CPoint axisEnd) const
{
    return FindEntry(patterns, [&](const PdfPatternEntry& e) {
        return e.pattern.axisStart == axisStart && e.pattern.axisEnd == axisEnd &&
               IsSameFill(e.pattern.fill.Get(), fill);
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

// Just the family is compared, so when several spaces share it, the one written first gives the
// name.
std::string CPdfWrittenResources::GetColorSpaceResourceName(const std::string& family) const
{
    const PdfColorSpaceEntry* entry =
        FindEntry(colorSpaces, [&](const PdfColorSpaceEntry& e) { return e.space.family == family; });
    return entry ? entry->name : std::string();
}

bool CPdfWrittenResources::IsSameFill(const FillRecord& a, const FillRecord& b)
{
    const GradientStopBlock* sa = a.stopBlock;
    const GradientStopBlock* sb = b.stopBlock;
    // Two fills without stop blocks are compared field by field. The path comparison is bounded by
    // the size of the array, so it cannot run past it.
    if (sa == nullptr && sb == nullptr)
        return a.kind == b.kind && a.colour == b.colour && a.secondColour == b.secondColour &&
               a.subKind == b.subKind && std::strncmp(a.picturePath, b.picturePath, sizeof a.picturePath) == 0 &&
               a.gradientAngle == b.gradientAngle && a.centerOffsetX == b.centerOffsetX &&
               a.centerOffsetY == b.centerOffsetY;
    // One multicolour gradient and one other fill: these are told apart even if their plain
    // colours agree.
    if (sa == nullptr || sb == nullptr)
        return false;
    // The angle counts only for shape 0, as a radial gradient looks the same at every angle. With
    // two blocks the plain colours, the picture path and the centre offsets are not compared.
    if (sa->shape != sb->shape || sa->stopCount != sb->stopCount || (sa->shape == 0 && a.gradientAngle != b.gradientAngle))
        return false;
    // The stop counts were found equal above, which lets one index walk both blocks.
    for (int i = 0; i < sa->GetValidStopCount(); ++i)
        if (!CDrawUtils::IsSameStop(sa->stops[i], sb->stops[i]))
            return false;
    return true;
}

bool CPdfWrittenResources::IsSameImageFill(const FillRecord& a, const FillRecord& b)
{
    return IsSameFill(a, b) && a.gradientSteps == b.gradientSteps;
}

CRect CPdfWrittenResources::PatternBox(const PdfPatternEntry& entry)
{
    return CRect(entry.pattern.axisStart.x, entry.pattern.axisStart.y, entry.pattern.axisEnd.x,
                 entry.pattern.axisEnd.y);
}

// The whole box is compared, so a fill moved or resized by a single twip fails here and may still
// pass as near.
bool CPdfWrittenResources::IsSameFillPattern(const PdfPatternEntry& entry, const RECT& box, const FillRecord& fill)
{
    return IsSameFill(entry.pattern.fill.Get(), fill) && PatternBox(entry) == CRect(box);
}

bool CPdfWrittenResources::IsNearFillPattern(const PdfPatternEntry& entry, const RECT& box, const FillRecord& fill)
{
    if (!IsSameFill(entry.pattern.fill.Get(), fill))
        return false;
    const CRect own = PatternBox(entry);
    // Differences in 64 bits: boxes from a damaged document may lie far apart.
    auto near = [](LONG a, LONG b) { return std::llabs(static_cast<long long>(a) - b) < kNearBox; };
    // Each side is judged alone and the limit itself is excluded: left sides at 100 and 139 are
    // near, at 100 and 140 they are not.
    return own == CRect(box) || (near(own.left, box.left) && near(own.top, box.top) && near(own.right, box.right) &&
                                 near(own.bottom, box.bottom));
}

// The search runs twice so that an exact box late in the list wins over a near one at its front.
// One pass accepting both would return whichever was written first.
const PdfPatternEntry* CPdfWrittenResources::FindFillPattern(const FillRecord& fill, const RECT& box) const
{
    if (const PdfPatternEntry* exact =
            FindEntry(patterns, [&](const PdfPatternEntry& e) { return IsSameFillPattern(e, box, fill); }))
        return exact;
    return FindEntry(patterns, [&](const PdfPatternEntry& e) { return IsNearFillPattern(e, box, fill); });
}

const PdfImageEntry* CPdfWrittenResources::FindFillImage(const FillRecord& fill) const
{
    return FindEntry(images, [&](const PdfImageEntry& e) {
        // The kind is tested first, so the fill of a picture file's record is not compared.
        return e.image.kind == 1 && IsSameImageFill(e.image.fill.Get(), fill);
    });
}

const PdfImageEntry* CPdfWrittenResources::FindPicture(const std::string& path) const
{
    // Without the test of the kind, a record drawn from a fill could match through its path field.
    return FindEntry(images, [&](const PdfImageEntry& e) { return e.image.kind == 0 && e.image.path == path; });
}

int CPdfWrittenResources::GetShadingType(const FillRecord& fill)
{
    // A stop block decides by its shape alone; subKind is asked only when there is none.
    if (fill.stopBlock != nullptr)
        return fill.stopBlock->shape != 0 ? 3 : 2;
    return fill.subKind == FillRecord::kRadial ? 3 : 2;
}

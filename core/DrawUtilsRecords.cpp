/*
 * Compares text formats, styles and gradients, copies and converts fill records, and does the
 * geometry of gradient axes and of hits on a polyline. The style comparison calls the character
 * and paragraph ones. A multicolour fill owns its stop block on the heap, so a copy gets a new
 * block, and a conversion to two colours frees the block the destination held. Whether a fill has
 * such a block also decides how GetLinearGradientAxis reads an angle.
 */
#include "core/DrawUtils.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/BulletFormat.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "core/FillRecord.h"
#include "core/GradientStop.h"
#include "core/GradientStopBlock.h"

namespace {

// Texts of fixed fields compared within the field, so that a damaged record cannot run past it.
template <size_t N>
inline bool SameText(const char (&a)[N], const char (&b)[N])
{
    return std::strncmp(a, b, N) == 0;
}

// A record counts as holding a block only while it is a multicolour gradient; in any other kind
// the pointer is not looked at.
inline bool HasBlock(const FillRecord& fill)
{
    return fill.IsMultiColorGradient() && fill.stopBlock != nullptr;
}

void CopyStopBlock(GradientStopBlock& destination, const GradientStopBlock& source)
{
    destination.shape = source.shape;
    // The valid count is stored, not the raw one, and it bounds the loop below. Stops past it are
    // not copied.
    destination.stopCount = source.GetValidStopCount();
    std::memcpy(destination.presetName, source.presetName, sizeof destination.presetName);
    destination.presetName[GradientStopBlock::kNameSize - 1] = '\0';
    for (int i = 0; i < destination.stopCount; ++i) {
        const GradientStop& from = source.stops[i];
        GradientStop& to = destination.stops[i];
        to.position = from.position;
        to.midpoint = from.midpoint;
        to.colourModel = from.colourModel;
        std::memcpy(to.colour, from.colour, sizeof to.colour);
    }
}

// The projection of (corner - start) on the axis direction.
inline double Project(double cx, double cy, const POINT& start, double ux, double uy)
{
    return (cx - start.x) * ux + (cy - start.y) * uy;
}

}   // namespace

BOOL CDrawUtils::IsSameCharFormat(const CharFormat& a, const CharFormat& b)
{
    // Without a style name on either side the runs are compared by their own fields alone. One
    // named style is enough to bring in the names and, further down, overrideMask.
    const bool styled = a.styleName[0] != '\0' || b.styleName[0] != '\0';
    if (styled && !SameText(a.styleName, b.styleName))
        return FALSE;
    if (a.size != b.size || a.effects != b.effects || a.charSet != b.charSet ||
        a.pitchAndFamily != b.pitchAndFamily || a.colour != b.colour || a.spacing != b.spacing ||
        a.leading != b.leading || a.baselineShift != b.baselineShift || a.auxByte != b.auxByte)
        return FALSE;
    // Kerning is a format the user sets on a range like any other: runs that differ in it must
    // not merge, or kerning given to part of a run would spread over the whole run or be lost.
    if (a.kerning != b.kerning)
        return FALSE;
    if (styled && a.overrideMask != b.overrideMask)
        return FALSE;
    return SameText(a.faceName, b.faceName);
}

BOOL CDrawUtils::IsSameParaFormat(const ParaFormat& a, const ParaFormat& b)
{
    const bool styled = a.styleName[0] != '\0' || b.styleName[0] != '\0';
    if (styled && (!SameText(a.styleName, b.styleName) || a.overrideMask != b.overrideMask))
        return FALSE;
    if (a.alignment != b.alignment || a.leftIndent != b.leftIndent ||
        a.rightIndent != b.rightIndent || a.firstLineIndent != b.firstLineIndent ||
        a.spaceBefore != b.spaceBefore || a.spaceAfter != b.spaceAfter ||
        a.lineSpacing != b.lineSpacing || a.listKind != b.listKind ||
        a.dropCapLines != b.dropCapLines || a.tabCount != b.tabCount)
        return FALSE;
    // listKind is equal in both by now, so testing one is enough. Outside a list, leftover bullet
    // fields are ignored.
    if (a.listKind != 0 && !IsSameBulletFormat(a.bullet, b.bullet))
        return FALSE;
    // Every slot, whatever the tab count: stale stops make paragraphs differ.
    for (int i = 0; i < ParaFormat::kMaxTabs; ++i) {
        if (a.tabStops[i] != b.tabStops[i] || a.tabKinds[i] != b.tabKinds[i])
            return FALSE;
    }
    return TRUE;
}

BOOL CDrawUtils::IsSameParaStyle(const ParagraphStyle& a, const ParagraphStyle& b)
{
    return a.styleValue == b.styleValue && IsSameCharFormat(a.character, b.character) &&
           IsSameParaFormat(a.paragraph, b.paragraph) && SameText(a.name, b.name) &&
           SameText(a.secondName, b.secondName);
}

BOOL CDrawUtils::IsSameStop(const GradientStop& a, const GradientStop& b)
{
    // Compares the stored form, not the colour shown: models 0 and 2 with the same bytes give the
    // same RGB in StopColorToRGB but differ here.
    return a.position == b.position && a.midpoint == b.midpoint && a.colourModel == b.colourModel &&
           std::memcmp(a.colour, b.colour, sizeof a.colour) == 0;
}

BOOL CDrawUtils::IsSameGradient(const FillRecord& a, const FillRecord& b)
{
    // The angle, the step count and the preset name are left out, so gradients that differ only in
    // these count as the same.
    if (a.kind != b.kind || a.subKind != b.subKind || a.centerOffsetX != b.centerOffsetX ||
        a.centerOffsetY != b.centerOffsetY)
        return FALSE;
    // Two fills that both lack a block are not the same either.
    if (a.stopBlock == nullptr || b.stopBlock == nullptr)
        return FALSE;
    const GradientStopBlock& blockA = *a.stopBlock;
    const GradientStopBlock& blockB = *b.stopBlock;
    if (blockA.shape != blockB.shape || blockA.stopCount != blockB.stopCount)
        return FALSE;
    const int count = blockA.GetValidStopCount();
    for (int i = 0; i < count; ++i) {
        if (!IsSameStop(blockA.stops[i], blockB.stops[i]))
            return FALSE;
    }
    return TRUE;
}

BOOL CDrawUtils::IsSmoothGradient(const FillRecord& fill, CObjectView* /*view*/)
{
    // Judged by kind and subKind alone; a multicolour fill qualifies even without a stop block.
    if (fill.kind != FillRecord::kGradient)
        return FALSE;
    switch (fill.subKind) {
    case FillRecord::kLinear:
    case FillRecord::kCenterLinear:
    case FillRecord::kRadial:
    case FillRecord::kMultiColor:
        return TRUE;
    default:
        return FALSE;
    }
}

// Gives the destination its own copy of the stops. Returns 1 when it ends up with a stop block and
// 0 otherwise, so 0 is also the normal result for a plain fill.
int CDrawUtils::CopyFill(FillRecord& destination, const FillRecord& source)
{
    // Freeing the destination's block first would free the source's when they are one record.
    if (&destination == &source)
        return HasBlock(source) ? 1 : 0;
    // Must come before the assignment, which replaces the pointer to this block.
    if (HasBlock(destination))
        destination.FreeStopBlock();
    destination = source;
    if (!source.IsMultiColorGradient()) {
        destination.stopBlock = nullptr;
        return 0;
    }
    // Cleared before the early returns, so that none of them leaves two records owning the
    // source's block.
    destination.stopBlock = nullptr;
    if (source.stopBlock == nullptr)
        return 0;
    GradientStopBlock* block = new (std::nothrow) GradientStopBlock();
    // Running out of memory is not thrown: the destination stays a multicolour fill without a
    // block.
    if (block == nullptr)
        return 0;
    CopyStopBlock(*block, *source.stopBlock);
    destination.stopBlock = block;
    return 1;
}

void CDrawUtils::MultiToTwoColorFill(FillRecord& destination, const FillRecord& source)
{
    // Kept in a local because an in-place call clears source.stopBlock before the stops are read.
    GradientStopBlock* const block = source.stopBlock;
    // A two-colour fill owns no block: an in-place conversion frees the record's own, and a
    // separate destination never takes over the source's.
    GradientStopBlock* dropped = nullptr;
    if (&destination == &source)
        dropped = block;
    else if (HasBlock(destination) && destination.stopBlock != block)
        dropped = destination.stopBlock;
    if (&destination != &source)
        destination = source;
    destination.stopBlock = nullptr;
    if (block != nullptr) {
        destination.subKind = block->shape != 0 ? FillRecord::kRadial : FillRecord::kLinear;
        const int count = block->GetValidStopCount();
        if (count > 0) {
            // Only the end stops survive: red at 0, green at 40 and blue at 100 become red to
            // blue. With no valid stop the colours copied from the source stay.
            destination.colour = StopColorToRGB(block->stops[0]);
            destination.secondColour = StopColorToRGB(block->stops[count - 1]);
        }
    } else if (destination.subKind == FillRecord::kMultiColor) {
        // Without a block there are no stops to take colours from, so the fill becomes linear with
        // the two colours it already has.
        destination.subKind = FillRecord::kLinear;
    }
    // Freed last, since in an in-place call the stops above are read from this block.
    delete dropped;
}

void CDrawUtils::MultiToClosestTwoColorFill(FillRecord& destination, const FillRecord& source)
{
    // Read before the call, which clears the source's pointer when both are one record.
    const bool bMulti = source.stopBlock != nullptr;
    MultiToTwoColorFill(destination, source);
    if (!bMulti)
        return;
    const COLORREF first = destination.colour;
    destination.colour = destination.secondColour;
    destination.secondColour = first;
    if (destination.subKind == FillRecord::kLinear) {
        // A multicolour gradient at angle a runs where a two-colour one at a + 90 does.
        const int turned = (static_cast<int>(destination.gradientAngle) + 90) % 360;
        // 300 becomes 30, while -120 gives -30 and then 330. GetLinearGradientAxis agrees with the
        // turn: 90 with a block and 180 without one both run upwards from the bottom left.
        destination.gradientAngle = static_cast<short>(turned < 0 ? turned + 360 : turned);
    }
}

COLORREF CDrawUtils::StopColorToRGB(GradientStop stop)
{
    const BYTE* c = stop.colour;
    switch (stop.colourModel) {
    case 0:
    case 2:
        return RGB(c[0], c[1], c[2]);
    case 1:
        // For this model the bytes are percentages, packed in the order CMYKToRGB unpacks them.
        return CMYKToRGB(static_cast<DWORD>(c[0]) | (static_cast<DWORD>(c[1]) << 8) |
                         (static_cast<DWORD>(c[2]) << 16) | (static_cast<DWORD>(c[3]) << 24));
    default:
        // An unknown colour model gives black.
        return 0;
    }
}

// Finds the start, length and direction of a linear gradient's axis. The direction is in degrees,
// counterclockwise as seen with y growing downwards. Right angles use the rectangle's own sides;
// other angles use a box 2 units larger on each side and run until its farthest corner is covered.
void CDrawUtils::GetLinearGradientAxis(int left, int top, int right, int bottom, int angle,
                                       const FillRecord& fill, POINT& origin, int& length,
                                       int& outAngle)
{
    if (angle < 0)
        angle += 360;
    const int width = right - left;
    const int height = bottom - top;
    int theta;
    // The two kinds of fill read an angle a quarter turn apart: 0 runs from top to bottom without
    // a block and from left to right with one.
    if (fill.stopBlock == nullptr) {
        switch (angle) {
        case 0:
        case 360:
            origin = {left, top}, length = height, outAngle = -90;
            return;
        case 90:
            origin = {left, top}, length = width, outAngle = 0;
            return;
        case 180:
            origin = {left, bottom}, length = height, outAngle = 90;
            return;
        case 270:
            origin = {right, top}, length = width, outAngle = 180;
            return;
        default:
            // Carries on from the cases above, where 0 gives -90: 45 gives 315, the same direction
            // as -45. The sum can pass 360, and outAngle keeps it so; only phi is reduced.
            theta = angle + 270;
            break;
        }
    } else {
        switch (angle) {
        case 0:
        case 360:
            origin = {left, top}, length = width, outAngle = 0;
            return;
        case 90:
            origin = {left, bottom}, length = height, outAngle = 90;
            return;
        case 180:
            origin = {right, bottom}, length = width, outAngle = 180;
            return;
        case 270:
            origin = {right, top}, length = height, outAngle = 270;
            return;
        default:
            theta = angle;
            break;
        }
    }
    outAngle = theta;

    const int l = left - 2, t = top - 2, r = right + 2, b = bottom + 2;
    const int phi = theta >= 360 ? theta % 360 : theta;
    POINT start;
    // The start is the corner the direction leads away from, so no corner projects to a negative
    // length. At 45 degrees the axis runs up and to the right, hence from the bottom left.
    if (phi >= 1 && phi <= 90)
        start = {l, b};
    else if (phi >= 91 && phi <= 180)
        start = {r, b};
    else if (phi >= 181 && phi <= 270)
        start = {r, t};
    else
        start = {l, t};
    const double radians = theta * 6.2831852 / 360.0;
    const double ux = std::cos(radians);
    // Negated because y grows downwards while the angle counts counterclockwise.
    const double uy = -std::sin(radians);
    double best = 0.0;
    const double corners[4][2] = {{double(l), double(t)}, {double(r), double(t)},
                                  {double(r), double(b)}, {double(l), double(b)}};
    // For a rectangle 0, 0, 96, 46 at 45 degrees the box is 100 by 50, and its top right corner
    // projects to (100 + 50) * 0.7071 = 106.07, cut to 106 below.
    for (const auto& c : corners)
        best = std::fmax(best, Project(c[0], c[1], start, ux, uy));
    origin = start;
    length = static_cast<int>(best);
}

// Tests the point against a band laid around each segment in turn and stops at the first hit.
// Fewer than two points make no segment and so no hit.
BOOL CDrawUtils::IsPointNearPolyline(int x, int y, const POINT* points, int count, int minHalfWidth,
                                     const SIZE& bandSize)
{
    if (points == nullptr || count < 2)
        return FALSE;
    int hx = bandSize.cx;
    int hy = bandSize.cy;
    if (hx < minHalfWidth)
        hx = hy = minHalfWidth;
    for (int i = 1; i < count; ++i) {
        const POINT& p0 = points[i - 1];
        const POINT& p1 = points[i];
        // Subtracted in double, as the difference of two 32-bit coordinates can leave the 32-bit
        // range.
        const double dx = static_cast<double>(p1.x) - p0.x;
        const double dy = static_cast<double>(p1.y) - p0.y;
        // The band is widened across the segment's main direction.
        const double ox = std::fabs(dx) > std::fabs(dy) ? 0.0 : hx;
        // A segment at exactly 45 degrees counts as steep and is widened sideways by hx.
        const double oy = std::fabs(dx) > std::fabs(dy) ? hy : 0.0;
        // The band is the parallelogram p0 - o + s (p1 - p0) + r (2 o), s and r in 0..1; a
        // degenerate one covers nothing, as an empty region would.
        const double ex = 2.0 * ox, ey = 2.0 * oy;
        // Zero for a repeated point or a band without width; it is the divisor below, so such a
        // segment must be skipped.
        const double det = dx * ey - dy * ex;
        if (det == 0.0)
            continue;
        const double qx = x - (p0.x - ox);
        const double qy = y - (p0.y - oy);
        // Solves for the point's place along the segment (s) and across the band (r). For a
        // segment from 0, 0 to 100, 0 with hy 3, det is 600: the point 50, 2 gives s 0.5 and r
        // 0.83, a hit, while 50, 4 gives r 1.17, a miss.
        const double s = (qx * ey - qy * ex) / det;
        const double r = (dx * qy - dy * qx) / det;
        // The edges belong to the band, which stops level with the segment's end points: a point
        // past the end of a horizontal segment misses it, however close.
        if (s >= 0.0 && s <= 1.0 && r >= 0.0 && r <= 1.0)
            return TRUE;
    }
    return FALSE;
}

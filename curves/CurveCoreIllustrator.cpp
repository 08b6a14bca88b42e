// The curve as Illustrator 7 (and EPS) page content: the closed subpaths painted by the fill
// kind (solid, named gradients, raster blocks inside a clip, hatches), the open subpaths stroked
// with their arrowheads, clip groups and extrusion faces. Export never changes the curve: an
// open curve is written without its fill, and colours come from their RGB values.
#include "curves/CurveCore.h"

#include <cmath>

#include "core/BezierSegment.h"
#include "core/DoublePoint.h"
#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"
#include "curves/CurveSubpath.h"
#include "model/PassiveEffects.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/GroupObj.h"
#include "model/TelvaObj.h"

namespace {

bool IsOutlineVisible(const OutlineRecord& outline) { return CExportWriter::IsOutlineVisible(outline); }

void StrokeSetup(CExportContext& context, const OutlineRecord& outline)
{
    CExportWriter::WriteStrokeSetup(context, outline);
}

void WritePath(CExportContext& context, const CCurveSubpath& subpath)
{
    CDrawUtils utils;
    CTelvaObj::WriteAIPath(context.m_pFile, context.m_nPageHeight, context.m_ptOrigin.x, context.m_nPageOffsetX,
                           context.m_ptOrigin.y, subpath.segments, utils);
}

// A subpath that is null or has no segments yields no path, so callers use this to leave out the
// painting operators too.
bool HasPoints(const CCurveSubpath* subpath) { return subpath && subpath->GetSegmentCount() > 0; }

}  // namespace

// ---- Resources ----------------------------------------------------------------------------------

BOOL CCurveCore::CollectIllustratorResources(CObjectView* pView)
{
    CExportContext* context = CExportContext::Find(pView);
    if (context == nullptr || !context->IsIllustrator())
        return FALSE;
    const LONG kind = m_fill.kind;
    // These are the four kinds WriteAIFill can send to the raster writer. A gradient is recorded
    // even if it is later written by name, since that choice is made only during writing.
    if (context->m_pPageResources &&
        (kind == FillRecord::kPattern || kind == FillRecord::kTexture || kind == FillRecord::kPicture ||
         kind == FillRecord::kGradient)) {
        ExportImageRecord image;
        image.kind = 1;
        image.fill = CExportFill(m_fill);
        image.area = m_rcBounds;
        context->m_pPageResources->images.push_back(image);
    }
    // The effects are asked even when there is no page resource list or the fill needs no image,
    // as they may hold objects with fills of their own.
    if (passiveEffects)
        passiveEffects->CollectExportResources(pView);
    return TRUE;
}

// ---- Writing ------------------------------------------------------------------------------------

void CCurveCore::WriteEPS(CObjectView* pView, CDC* pDC) { WriteAI(pView, pDC); }

void CCurveCore::WriteAI(CObjectView* pView, CDC* pDC)
{
    CExportContext* found = CExportContext::Find(pView);
    if (found == nullptr || found->m_pFile == nullptr)
        return;
    CExportContext& context = *found;
    // The group opened by u has to be closed by U on both ways out below, the clip group's early
    // return and the normal end.
    const bool grouped = passiveEffects != nullptr || beginArrow > 0 || endArrow > 0;
    if (grouped)
        context.Printf("u\n");
    // Later output covers earlier output, so effects that are not all drawn on top go out before
    // the curve's own body. The flag also makes sure they are written once, either here or after
    // the body.
    const bool effectsFirst = passiveEffects && !passiveEffects->AreAllDrawnOnTop();
    if (effectsFirst)
        passiveEffects->WriteAI(pView, pDC);

    // A clip group takes the place of the fill and of the stroked open subpaths: this branch
    // returns before either is written.
    if (CGroupObj* clipGroup = passiveEffects ? passiveEffects->GetClipGroup() : nullptr) {
        WriteAIClipForm(context, clipGroup, pView, pDC);
        if (!effectsFirst)
            passiveEffects->WriteAI(pView, pDC);
        if (grouped)
            context.Printf("U\n");
        return;
    }

    // A front face supplied by the effects replaces the ordinary fill. Without one, a curve that
    // has no closed subpath writes no fill at all.
    if (passiveEffects && passiveEffects->HasFrontFace())
        passiveEffects->WriteFrontFaceAI(pView, pDC, *this);
    else if (CountClosedSubpaths() > 0)
        WriteAIFill(context, pView, pDC);
    if (passiveEffects && !effectsFirst)
        passiveEffects->WriteAI(pView, pDC);
    if (grouped)
        context.Printf("U\n");
    // Open subpaths come after the U, so they lie outside the group and on top of the fill and the
    // effects.
    WriteAIOpenSubpaths(context);
}

void CCurveCore::WriteAIClipForm(CExportContext& context, CGroupObj* pClipGroup, CObjectView* pView, CDC* pDC)
{
    // WriteAIClip leaves its q open so that the clip still holds while the group's content is
    // written; the Q below ends it. Every caller of WriteAIClip owes that Q.
    WriteAIClip(context, false, false);
    pClipGroup->WriteAI(pView, pDC);
    context.Printf("Q\n");
}

// The preamble of a painted closed outline; a compound path opens when it has several parts.
void CCurveCore::WriteAIPreamble(CExportContext& context, bool styleAlways) const
{
    context.Printf("%d A\n", 0);
    // This test must stay the same as the one in WriteAIClosingCompound, or *u and *U no longer
    // pair up.
    if (CountClosedSubpaths() > 1)
        context.Printf("*u\n");
    context.Printf("%d Ap\n", 0);
    context.Printf("%d O\n", 0);
    context.Printf("%d R\n", 0);
    // With styleAlways, an invisible outline still gets its line style written, through
    // WriteLineStyle; in the other cases StrokeSetup handles the outline.
    if (styleAlways && !IsOutlineVisible(m_outline))
        CExportWriter::WriteLineStyle(context, m_outline);
    else
        StrokeSetup(context, m_outline);
    context.Printf("1 XR\n");
}

// A clip group's opening: the clip of the subpaths with points, of the closed ones only for the
// fills that paint inside them; a hatch marks the direction of the second subpath.
void CCurveCore::WriteAIClip(CExportContext& context, bool closedOnly, bool hatchDirection) const
{
    // The count follows the same choice as the loop, closed subpaths or all of them, and one value
    // decides both the *u here and the *U at the end.
    const bool compound = (closedOnly ? CountClosedSubpaths() : GetSubpathCount()) > 1;
    const bool outline = IsOutlineVisible(m_outline);
    context.Printf("%d A\n", 0);
    context.Printf("q\n");
    if (compound)
        context.Printf("*u\n");
    context.Printf("%d Ap\n", 0);
    StrokeSetup(context, m_outline);
    context.Printf("1 XR\n");
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CCurveSubpath* subpath = GetSubpath(i);
        if (!HasPoints(subpath) || (closedOnly && !subpath->closed))
            continue;
        if (hatchDirection && i == 1)
            context.Printf("%d D\n", 1);
        WritePath(context, *subpath);
        context.Printf("h\n");
        // W only marks the current path as a clip; the painting operator after it ends the path
        // and puts the clip into force. So the order is path, h, W, then s with an outline or n
        // without.
        context.Printf("W\n");
        context.Printf(outline ? "s\n" : "n\n");
    }
    if (compound)
        context.Printf("*U\n");
}

void CCurveCore::WriteAIClosingCompound(CExportContext& context) const
{
    if (CountClosedSubpaths() > 1)
        context.Printf("%s\n", "*U");
}

void CCurveCore::WriteAIFill(CExportContext& context, CObjectView* pView, CDC* pDC)
{
    const bool outline = IsOutlineVisible(m_outline);
    const LONG kind = m_fill.kind;
    // No fill and solid fill share the path loop and differ in the colour line and the operator: b
    // or f for a solid fill, s or N for none, the first of each pair when the outline is visible.
    if (kind == FillRecord::kNone || kind == FillRecord::kSolid) {
        WriteAIPreamble(context, false);
        if (kind == FillRecord::kSolid)
            CExportWriter::WriteColorLine(context, m_fill.colour, false);
        for (int i = 0; i < GetSubpathCount(); ++i) {
            const CCurveSubpath* subpath = GetSubpath(i);
            if (!subpath || !subpath->closed || !HasPoints(subpath))
                continue;
            WritePath(context, *subpath);
            if (kind == FillRecord::kSolid)
                context.Printf(outline ? "b\n" : "f\n");
            else
                context.Printf(outline ? "s\n" : "N\n");
        }
        WriteAIClosingCompound(context);
        return;
    }
    // A gradient is written by name only if bitmaps were not asked for, it is smooth and the
    // context knows a name for it. If one of these fails, it falls through to the raster branch
    // below.
    if (kind == FillRecord::kGradient && !context.m_bGradientAsBitmap && CDrawUtils::IsSmoothGradient(m_fill)) {
        if (const char* name = context.FindAIGradient(m_fill)) {
            WriteAIGradient(context, name);
            return;
        }
    }
    if (kind == FillRecord::kGradient || kind == FillRecord::kPattern || kind == FillRecord::kTexture ||
        kind == FillRecord::kPicture) {
        WriteAIRasterFill(context, pView, pDC);
        return;
    }
    // A kind not handled by now writes nothing, not even a preamble.
    if (kind == FillRecord::kHatch)
        WriteAIHatch(context);
}

void CCurveCore::WriteAIGradient(CExportContext& context, const char* name)
{
    const bool outline = IsOutlineVisible(m_outline);
    WriteAIPreamble(context, true);
    const int count = GetSubpathCount();
    for (int i = 0; i < count; ++i) {
        const CCurveSubpath* subpath = GetSubpath(i);
        if (!subpath || !subpath->closed)
            continue;
        if (HasPoints(subpath)) {
            WritePath(context, *subpath);
            context.Printf("%d g\n", 0);
        }
        // The last subpath's operator is held back, because the gradient lines must come between
        // its path and its painting. With three closed subpaths, 0 and 1 are painted here and 2
        // after the Bg line.
        if (i != count - 1)
            context.Printf(outline ? "b\n" : "f\n");
    }
    context.Printf("Bb\n");

    CRect r = m_rcBounds;
    // Normalised so that the width and height used for the radius cannot be negative.
    r.NormalizeRect();
    const bool radial = m_fill.subKind == FillRecord::kRadial ||
                        (m_fill.IsMultiColorGradient() && m_fill.stopBlock && m_fill.stopBlock->shape == 1);
    POINT origin;
    int length = 0;
    int angle = 0;
    if (radial) {
        origin = r.CenterPoint();
        // The radius is the longer half side, so bounds of 600 by 800 give 400; GetGradientAxis
        // uses the half diagonal instead. The angle stays 0.
        length = std::max(r.Width() / 2, r.Height() / 2);
    } else {
        CDrawUtils::CalcGradientVector(r.left, r.top, r.right, r.bottom, m_fill.gradientAngle, m_fill, origin, length,
                                       angle);
    }
    const DoublePoint o = context.ToPage(origin);
    // From 1440 units an inch to 72 points an inch, cut to a whole number. The multiplication
    // comes first because 72 / 1440 is 0 in integers: a length of 2880 gives 144, one of 30 gives
    // 1.
    const int points = static_cast<int>(length * 72 / 1440);
    if (m_fill.subKind == FillRecord::kRadial)
        context.Printf("%d %d %d %d Bh\n", 0, 0, 0, 0);
    context.Printf("%d %s %-.4f %-.4f %d %-.4f %d %d %d %d %d %d Bg\n", 1, name, o.x, o.y, angle,
                   static_cast<double>(points), 1, 0, 0, 1, 0, 0);
    // Now the operator held back in the loop is written, and BB ends the gradient that Bb began,
    // with 2 for a visible outline and 0 for none.
    if (outline) {
        context.Printf("b\n");
        context.Printf("%d BB\n", 2);
    } else {
        context.Printf("f\n");
        context.Printf("%d BB\n", 0);
    }
    WriteAIClosingCompound(context);
}

void CCurveCore::WriteAIHatch(CExportContext& context)
{
    // The hatch is painted over the whole bounds in two layers, a cell in the first colour and
    // then lines in the second. The clip of the closed subpaths, set here and dropped by the final
    // Q, cuts both to shape.
    WriteAIClip(context, true, true);
    context.Printf("%d Ap\n", 0);
    context.Printf("%d O\n", 0);
    context.Printf("1 XR\n");
    context.Printf("%d J %d j %d w %d M []0 d\n", 0, 0, 1, 4);
    CExportWriter::WriteColorLine(context, m_fill.colour, false);
    CExportWriter::WriteCellPath(context, m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom);
    context.Printf("f\n");
    context.Printf("%d Ap\n", 0);
    context.Printf("%d O\n", 0);
    context.Printf("%d J %d j %d w %d M []0 d\n", 0, 0, 1, 4);
    // The last argument is true for the colour of the lines, where the fills in this code pass
    // false.
    CExportWriter::WriteColorLine(context, m_fill.secondColour, true);
    const DoublePoint lb = context.ToPage(m_rcBounds.left, m_rcBounds.bottom);
    const DoublePoint rt = context.ToPage(m_rcBounds.right, m_rcBounds.top);
    WriteHatchLines(context, m_fill.subKind, lb.x, lb.y, rt.x, rt.y);
    context.Printf("Q\n");
}

void CCurveCore::WriteAIOpenSubpaths(CExportContext& context)
{
    // Counted beforehand, since the compound marks are written only for more than one open
    // subpath, and *u has to precede the first path.
    int open = 0;
    for (int i = 0; i < GetSubpathCount(); ++i)
        if (GetSubpath(i) && !GetSubpath(i)->closed)
            ++open;
    if (open == 0)
        return;
    const bool outline = IsOutlineVisible(m_outline);
    context.Printf("%d A\n", 0);
    if (open > 1)
        context.Printf("*u\n");
    context.Printf("%d Ap\n", 0);
    context.Printf("%d O\n", 0);
    context.Printf("%d R\n", 0);
    StrokeSetup(context, m_outline);
    context.Printf("1 XR\n");
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CCurveSubpath* subpath = GetSubpath(i);
        if (subpath == nullptr || subpath->closed)
            continue;
        if (HasPoints(subpath)) {
            WritePath(context, *subpath);
            context.Printf(outline ? "S\n" : "n\n");
        }
        // This runs for a subpath without points as well; CalcSubpathArrowHead then decides
        // whether there is a head to draw.
        if (beginArrow > 0 || endArrow > 0)
            WriteArrowheads(context, i);
    }
    if (open > 1)
        context.Printf("%s\n", "*U");
}

// Arrowheads filled in the pen colour, with the line operator of the output kind.
void CCurveCore::WriteArrowheads(CExportContext& context, int nSubpath)
{
    CExportWriter::WriteColorLine(context, m_outline.colour, false);
    context.Printf("%d J %d j %d w %d M []0 d\n", 0, 0, 1, 4);
    // PDF has only the lower-case l for a straight line, while the Illustrator format also tells
    // corner points apart by the capital L.
    const char* lineTo = context.m_nOutputKind == CExportContext::kPdf ? "%-.4f %-.4f l\n" : "%-.4f %-.4f L\n";
    for (int which = 0; which < 2; ++which) {
        if ((which == 0 ? beginArrow : endArrow) <= 0)
            continue;
        POINT head[4];
        if (!CalcSubpathArrowHead(head, nSubpath, which == 1))
            continue;
        // Five steps for four corners: k = 0 moves to head[0], k = 1 to 3 draw lines, and k = 4
        // wraps round to head[0] to close the outline.
        for (int k = 0; k <= 4; ++k) {
            const DoublePoint p = context.ToPage(head[k % 4]);
            context.Printf(k == 0 ? "%-.4f %-.4f m\n" : lineTo, p.x, p.y);
        }
        context.Printf("f\n");
    }
}

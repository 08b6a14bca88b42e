// The curve as PDF page content: each form brackets its graphics state, paints the closed
// subpaths by the fill kind with the even-odd rule, then strokes the open ones with their
// arrowheads. Export never changes the curve: an open curve is written without its fill.
#include "curves/CurveCore.h"

#include "core/BezierSegment.h"
#include "core/DoublePoint.h"
#include "core/DrawUtils.h"
#include "curves/CurveSubpath.h"
#include "model/PassiveEffects.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/GroupObj.h"
#include "model/TelvaObj.h"

namespace {

bool PdfOutlineVisible(const OutlineRecord& outline) { return CExportWriter::IsOutlineVisible(outline); }

void PdfStrokeSetup(CExportContext& context, const OutlineRecord& outline)
{
    CExportWriter::WriteStrokeSetup(context, outline);
}

void WriteSubpathPath(CExportContext& context, const CCurveSubpath& subpath)
{
    // Writes the path construction and no painting operator; the caller has to follow with one
    // such as s, f* or W* n before any other drawing.
    CDrawUtils utils;
    WriteBezierPathAI(context.m_pFile, context.m_nPageHeight, context.m_ptOrigin.x, context.m_nPageOffsetX,
                      context.m_ptOrigin.y, subpath.segments, utils);
}

// The gradient's pattern is found by the same fill and axis the collection registered.
void AxisOf(CCurveCore& curve, CObjectView* pView, const FillRecord& fill, CPoint& start, CPoint& end)
{
    CRect axis;
    // The rectangle just carries two points, left/top as the start and right/bottom as the end.
    // Normalizing it would swap the ends of a gradient that runs leftwards.
    curve.GetGradientAxis(pView, axis, fill);
    start = CPoint(axis.left, axis.top);
    end = CPoint(axis.right, axis.bottom);
}

bool IsImageFill(const FillRecord& fill)
{
    return fill.kind == FillRecord::kPattern || fill.kind == FillRecord::kTexture ||
           fill.kind == FillRecord::kPicture ||
           (fill.kind == FillRecord::kGradient && !CDrawUtils::IsSmoothGradient(fill));
}

}  // namespace

BOOL CCurveCore::HasPdfFillResource(const FillRecord& fill)
{
    return fill.kind == FillRecord::kGradient || IsImageFill(fill);
}

void CCurveCore::CollectPDFResources(CObjectView* pView)
{
    if (CollectIllustratorResources(pView))
        return;
    CExportContext* context = CExportContext::Find(pView);
    // Just closed subpaths are filled, so a curve with open ones alone registers no fill resource.
    if (context && context->m_pPageResources && CountClosedSubpaths() > 0) {
        ExportResourceTable& table = *context->m_pPageResources;
        // The kind tests here must stay in step with WritePdfFill, which looks up what these
        // branches register.
        if (m_fill.kind == FillRecord::kGradient && CDrawUtils::IsSmoothGradient(m_fill)) {
            ExportPatternRecord pattern;
            pattern.fill = CExportFill(m_fill);
            pattern.bounds = m_rcBounds;
            AxisOf(*this, pView, m_fill, pattern.axisStart, pattern.axisEnd);
            table.patterns.push_back(pattern);
        } else if (IsImageFill(m_fill)) {
            // Drawn into a picture over the bounds, as the image form places it.
            ExportImageRecord image;
            // WritePdfImageFill builds a record from the same kind, fill and area to find this
            // picture, so a change to one needs the same change in the other.
            image.kind = 1;
            image.fill = CExportFill(m_fill);
            image.area = m_rcBounds;
            table.images.push_back(image);
        }
    }
    if (passiveEffects)
        passiveEffects->CollectExportResources(pView);
}

void CCurveCore::WritePDF(CObjectView* pView, CDC* pDC)
{
    CExportContext* found = CExportContext::Find(pView);
    if (found == nullptr || found->m_pFile == nullptr)
        return;
    CExportContext& context = *found;
    const bool outline = PdfOutlineVisible(m_outline);
    // Effects go beneath the fill unless they are all drawn on top, in which case they wait until
    // the fill or clip group is written.
    const bool effectsFirst = passiveEffects && !passiveEffects->AreAllDrawnOnTop();
    if (effectsFirst)
        passiveEffects->WritePDF(pView, pDC);

    CGroupObj* clipGroup = passiveEffects ? passiveEffects->GetClipGroup() : nullptr;
    if (clipGroup) {
        context.Printf("q\n");
        PdfStrokeSetup(context, m_outline);
        for (int i = 0; i < GetSubpathCount(); ++i)
            if (GetSegmentCount(i) > 0)
                WriteSubpathPath(context, *GetSubpath(i));
        context.Printf("h\n");
        // PDF applies a clip after the painting operator that follows W*, so s still strokes the
        // full outline width and n paints nothing. The clip then holds for the group and for
        // effects on top until Q.
        context.Printf(outline ? "W* s\n" : "W* n\n");
        clipGroup->WritePDF(pView, pDC);
        if (passiveEffects && !effectsFirst)
            passiveEffects->WritePDF(pView, pDC);
        context.Printf("Q\n");
        return;
    }

    if (passiveEffects && passiveEffects->HasFrontFace())
        passiveEffects->WriteFrontFacePDF(pView, pDC, *this);
    else if (CountClosedSubpaths() > 0)
        WritePdfFill(pView, context);
    if (passiveEffects && !effectsFirst)
        passiveEffects->WritePDF(pView, pDC);
    WritePdfOpenSubpaths(context);
}

void CCurveCore::WritePdfClosedPaths(CExportContext& context) const
{
    // The closed subpaths go into one path for a single painting operator, which is what lets the
    // even-odd rule cut holes: a point inside two nested squares crosses 2 edges going outwards
    // and stays unfilled.
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CCurveSubpath* subpath = GetSubpath(i);
        if (subpath && subpath->closed && subpath->GetSegmentCount() > 0)
            WriteSubpathPath(context, *subpath);
    }
}

void CCurveCore::WritePdfFill(CObjectView* pView, CExportContext& context)
{
    const bool outline = PdfOutlineVisible(m_outline);
    const FillRecord& fill = m_fill;
    if (fill.kind == FillRecord::kNone) {
        context.Printf("q\n");
        PdfStrokeSetup(context, m_outline);
        for (int i = 0; i < GetSubpathCount(); ++i) {
            const CCurveSubpath* subpath = GetSubpath(i);
            if (subpath && subpath->closed && subpath->GetSegmentCount() > 0) {
                WriteSubpathPath(context, *subpath);
                // With no fill there are no holes to work out, so subpaths are painted one by one;
                // s also closes the subpath before stroking.
                context.Printf(outline ? "s\n" : "n\n");
            }
        }
        context.Printf("Q\n");
    } else if (fill.kind == FillRecord::kSolid) {
        context.Printf("q\n");
        PdfStrokeSetup(context, m_outline);
        // Colour and line style come before the path, because PDF allows no such operators between
        // building a path and painting it. The false selects the fill colour; WritePdfHatch passes
        // true for its lines.
        CExportWriter::WriteColorLine(context, fill.colour, false);
        WritePdfClosedPaths(context);
        context.Printf(outline ? "b*\n" : "f*\n");
        context.Printf("Q\n");
    } else if (fill.kind == FillRecord::kGradient && CDrawUtils::IsSmoothGradient(fill)) {
        context.Printf("q\n");
        PdfStrokeSetup(context, m_outline);
        CPoint start, end;
        AxisOf(*this, pView, fill, start, end);
        if (const PdfPatternEntry* pattern = context.m_written.FindPattern(fill, start, end)) {
            // The pattern colour space has to be current before scn can name a pattern.
            context.Printf("/Pattern cs\n");
            context.Printf("%s scn\n", pattern->name.c_str());
        }
        WritePdfClosedPaths(context);
        context.Printf(outline ? "b*\n" : "f*\n");
        context.Printf("Q\n");
    } else if (IsImageFill(fill)) {
        WritePdfImageFill(context);
    } else if (fill.kind == FillRecord::kHatch) {
        WritePdfHatch(context);
    }
}

// The image and hatch forms paint inside a clip of the closed subpaths, then stroke them.
void CCurveCore::BeginPdfClippedFill(CExportContext& context) const
{
    // The outer q keeps the stroke settings, the inner one the clip, so EndPdfClippedFill can drop
    // the clip first and still stroke with the outline's pen. The two methods must be called as a
    // pair to balance the four operators.
    context.Printf("q\n");
    PdfStrokeSetup(context, m_outline);
    context.Printf("q\n");
    WritePdfClosedPaths(context);
    context.Printf("W* n\n");
}

void CCurveCore::EndPdfClippedFill(CExportContext& context) const
{
    context.Printf("Q\n");
    if (PdfOutlineVisible(m_outline)) {
        // W* n used up the path, so it is written again. Outside the clip the stroke shows its
        // full width, where the clip would cut off the outer half.
        WritePdfClosedPaths(context);
        context.Printf("s\n");
    }
    context.Printf("Q\n");
}

void CCurveCore::WritePdfImageFill(CExportContext& context)
{
    BeginPdfClippedFill(context);
    ExportImageRecord wanted;
    wanted.kind = 1;
    wanted.fill = CExportFill(m_fill);
    wanted.area = m_rcBounds;
    if (const PdfImageEntry* image = context.m_written.FindImage(wanted)) {
        const DoublePoint lb = context.ToPage(m_rcBounds.left, m_rcBounds.bottom);
        const DoublePoint rt = context.ToPage(m_rcBounds.right, m_rcBounds.top);
        const double w = rt.x - lb.x;
        const double h = rt.y - lb.y;
        context.Printf("q\n");
        context.Printf("%d %d %d %d %-.4f %-.4f cm\n", 1, 0, 0, 1, lb.x, lb.y);
        // An image fills the unit square, so this scales it to w by h and turns it over: with h =
        // 100, the image's top edge at y = 1 lands at -100 + 100 = 0. The first row of the data
        // thus appears at the bottom.
        context.Printf("%-.4f %d %d %-.4f %d %-.4f cm\n", w, 0, 0, -h, 0, h);
        context.Printf("%s Do\n", image->name.c_str());
        context.Printf("Q\n");
    }
    EndPdfClippedFill(context);
}

void CCurveCore::WritePdfHatch(CExportContext& context)
{
    BeginPdfClippedFill(context);
    CExportWriter::WriteColorLine(context, m_fill.colour, false);
    CExportWriter::WriteLineStyle(context, m_outline);
    const DoublePoint lb = context.ToPage(m_rcBounds.left, m_rcBounds.bottom);
    const DoublePoint rt = context.ToPage(m_rcBounds.right, m_rcBounds.top);
    const double x0 = lb.x, y0 = lb.y, x1 = rt.x, y1 = rt.y;
    context.Printf("%-.4f %-.4f m\n", x1, y0);
    context.Printf("%-.4f %-.4f l\n", x1, y1);
    context.Printf("%-.4f %-.4f l\n", x0, y1);
    context.Printf("%-.4f %-.4f l\n", x0, y0);
    context.Printf("%-.4f %-.4f l\n", x1, y0);
    context.Printf("f*\n");
    // This replaces the outline's stroke colour, which the first Q in EndPdfClippedFill brings
    // back.
    CExportWriter::WriteColorLine(context, m_fill.secondColour, true);
    WriteHatchLines(context, m_fill.subKind, x0, y0, x1, y1);
    EndPdfClippedFill(context);
}

void CCurveCore::WriteHatchLines(CExportContext& context, LONG style, double x0, double y0, double x1, double y1)
{
    // Line positions are counted from whole-number bounds, so the spacing of 8 starts from whole
    // points.
    const int ix0 = static_cast<int>(x0), ix1 = static_cast<int>(x1);
    const int iy0 = static_cast<int>(y0), iy1 = static_cast<int>(y1);
    const double w = x1 - x0;
    // Illustrator writes the upright lines in whole points and its own line operator.
    const bool illustrator = context.IsIllustrator();
    auto line = [&](double ax, double ay, double bx, double by) {
        context.Printf("%-.4f %-.4f m\n", ax, ay);
        context.Printf(illustrator ? "%-.4f %-.4f L\n" : "%-.4f %-.4f l\n", bx, by);
        context.Printf("S\n");
    };
    auto upright = [&](int ax, int ay, int bx, int by) {
        if (!illustrator) {
            line(ax, ay, bx, by);
            return;
        }
        context.Printf("%d %d m\n", ax, ay);
        context.Printf("%d %d L\n", bx, by);
        context.Printf("S\n");
    };
    auto horizontal = [&] {
        // Lines start 4 in from the edge and stop short of the far one: from 100 to 130 they fall
        // at 104, 112 and 120, as 128 is not below 128.
        for (int y = iy0 + 4; y < iy1 - 2; y += 8)
            upright(ix0, y, ix1, y);
    };
    auto vertical = [&] {
        for (int x = ix0 + 4; x < ix1 - 2; x += 8)
            upright(x, iy1, x, iy0);
    };
    // Falling: from (x0, v) down to (x1, v - w), clipped to the bounds along the line.
    auto falling = [&] {
        // v runs past the top by the width so that lines entering through the top edge cover the
        // far corner. With x 0 to 100 and y 0 to 50, v = 60 would run from (0, 60) to (100, -40)
        // and is cut to (10, 50) and (60, 0).
        for (int v = iy0 + 4; v < iy1 + static_cast<int>(w); v += 8) {
            double ax = x0, ay = v, bx = x1, by = v + x0 - x1;
            if (ay > y1) {
                ax += ay - y1;
                ay = y1;
            }
            if (by < y0) {
                bx -= y0 - by;
                by = y0;
            }
            line(ax, ay, bx, by);
        }
    };
    auto rising = [&] {
        // The mirror case starts at the top and goes below the bottom by the width: in the same
        // bounds v = -10 is cut from (0, -10) and (100, 90) to (10, 0) and (60, 50).
        for (int v = iy1 - 4; v > iy0 - static_cast<int>(w); v -= 8) {
            double ax = x0, ay = v, bx = x1, by = v - x0 + x1;
            if (by > y1) {
                bx -= by - y1;
                by = y1;
            }
            if (ay < y0) {
                ax += y0 - ay;
                ay = y0;
            }
            line(ax, ay, bx, by);
        }
    };
    // The numbers match the GDI hatch styles, from HS_HORIZONTAL = 0 to HS_DIAGCROSS = 5. An
    // unknown style leaves the background without lines.
    switch (style) {
    case 0: horizontal(); break;
    case 1: vertical(); break;
    case 2: falling(); break;
    case 3: rising(); break;
    case 4: horizontal(); vertical(); break;
    case 5: rising(); falling(); break;
    default: break;
    }
}

void CCurveCore::WritePdfOpenSubpaths(CExportContext& context)
{
    bool anyOpen = false;
    for (int i = 0; i < GetSubpathCount(); ++i)
        if (GetSubpath(i) && !GetSubpath(i)->closed)
            anyOpen = true;
    if (!anyOpen)
        return;
    const bool outline = PdfOutlineVisible(m_outline);
    context.Printf("q\n");
    PdfStrokeSetup(context, m_outline);
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CCurveSubpath* subpath = GetSubpath(i);
        if (subpath == nullptr || subpath->closed)
            continue;
        if (subpath->GetSegmentCount() > 0) {
            WriteSubpathPath(context, *subpath);
            // Capital S strokes without closing, so the path keeps its two ends; n discards a path
            // that has no visible outline.
            context.Printf(outline ? "S\n" : "n\n");
        }
        if (beginArrow > 0 || endArrow > 0)
            WritePdfArrowheads(context, i);
    }
    context.Printf("Q\n");
}

void CCurveCore::WritePdfArrowheads(CExportContext& context, int nSubpath)
{
    WriteArrowheads(context, nSubpath);
}

// A page of what a print preview most easily gets wrong: hairline and one-pixel outlines, a
// parallelogram whose slanted sides a shrunken page breaks up, and a conical gradient. Shared by
// the offscreen preview test and the display suite's file of the same page.
#pragma once

#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "model/TelvaDoc.h"
#include "platform/mfc/Rect.h"
#include "shapes/DrawRectCurve.h"
#include "shapes/PolyPolygon.h"

namespace preview_sheet {

// Twips from the page's top-left corner.
struct OutlinedRect {
    RECT place;
    LONG width;   // 0: a hairline; 15: one pixel at 96 dpi
};
constexpr OutlinedRect kRects[] = {{{1440, 1440, 4320, 2880}, 0}, {{1440, 3600, 4320, 5040}, 15}};
constexpr POINT kParallelogram[4] = {{1440, 6480}, {4320, 6480}, {5040, 7920}, {2160, 7920}};
constexpr RECT kConical = {5760, 1440, 8640, 4320};
constexpr COLORREF kConicalFrom = RGB(255, 255, 0);
constexpr COLORREF kConicalTo = RGB(0, 0, 200);

inline OutlineRecord BlackOutline(LONG width)
{
    OutlineRecord outline;
    outline.style = OutlineRecord::kGeometric;
    outline.width = width;
    outline.colour = RGB(0, 0, 0);
    return outline;
}

inline FillRecord NoFill()
{
    FillRecord fill;
    fill.kind = FillRecord::kNone;
    return fill;
}

inline void AddRect(CTelvaDoc& doc, CPoint origin, const OutlinedRect& r)
{
    CRect place(r.place);
    place.OffsetRect(origin);
    auto* rect = new CDrawRectCurve(place);
    rect->m_outline = BlackOutline(r.width);
    rect->m_fill = NoFill();
    rect->RecalcBounds();
    doc.Add(rect);
}

inline void AddParallelogram(CTelvaDoc& doc, CPoint origin)
{
    // Without a fill the polygon is stroked as a polyline: the first point again closes it.
    POINT points[5];
    for (int i = 0; i < 5; ++i)
        points[i] = {origin.x + kParallelogram[i % 4].x, origin.y + kParallelogram[i % 4].y};
    auto* shape = new CPolyPolygon(CRect(points[0].x, points[0].y, points[2].x, points[2].y));
    const INT counts[1] = {5};
    shape->SetPolygons(points, 5, counts, 1);
    shape->m_outline = BlackOutline(0);
    shape->m_fill = NoFill();
    shape->RecalcBounds();
    doc.Add(shape);
}

inline void AddConical(CTelvaDoc& doc, CPoint origin)
{
    CRect place(kConical);
    place.OffsetRect(origin);
    auto* rect = new CDrawRectCurve(place);
    rect->m_outline.style = OutlineRecord::kDashNone;
    rect->m_fill.kind = FillRecord::kGradient;
    rect->m_fill.subKind = FillRecord::kConical;
    rect->m_fill.colour = kConicalFrom;
    rect->m_fill.secondColour = kConicalTo;
    rect->m_fill.gradientSteps = 64;
    rect->RecalcBounds();
    doc.Add(rect);
}

// The whole sheet on the document's current page.
inline void AddSheet(CTelvaDoc& doc)
{
    const CPoint origin = doc.GetCurrentPageFrame().TopLeft();
    for (const OutlinedRect& r : kRects)
        AddRect(doc, origin, r);
    AddParallelogram(doc, origin);
    AddConical(doc, origin);
}

}  // namespace preview_sheet

// Hand-made outlines for the flow region's tests: straight-sided closed polygons in document
// twips, as the frame hands them over, and a region built from them.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/BezierSegment.h"
#include "model/TextLayoutContext.h"
#include "text/frame/TextFlowData.h"
#include "text/frame/TextFlowRegion.h"
#include "text/frame/WrapOutline.h"

namespace text_flow_region_support {

struct Outline {
    std::vector<POINT> corners;
    int wrapMode;
};

inline CWrapOutline* MakePolygonOutline(const std::vector<POINT>& corners, int wrapMode)
{
    auto* outline = new CWrapOutline;
    outline->wrapMode = wrapMode;
    outline->path.closed = 1;
    for (size_t i = 0; i < corners.size(); ++i) {
        CBezierSegment side = {};
        side.kind = SEG_LINE_CUSP;
        side.start = side.control1 = corners[i];
        side.control2 = side.end = corners[(i + 1) % corners.size()];
        outline->path.AddSegmentCopy(side);
    }
    return outline;
}

inline std::vector<POINT> Box(int left, int top, int right, int bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// A context whose run font is 240 twips high on line 0.
inline std::unique_ptr<CTextLayoutContext> MakeContext(int line = 0)
{
    auto context = std::make_unique<CTextLayoutContext>();
    context->metrics.tmHeight = 240;
    context->lineIndex = line;
    return context;
}

// The outlines in the frame's order (wrapping objects, then the frame's own), built.
inline std::unique_ptr<CTextFlowRegion> BuildRegion(std::initializer_list<Outline> wraps, const std::vector<POINT>& frame,
                                                    int inset = 100)
{
    auto region = std::make_unique<CTextFlowRegion>(inset, inset, inset, inset);
    for (const Outline& wrap : wraps)
        region->outlines.Add(MakePolygonOutline(wrap.corners, wrap.wrapMode));
    region->outlines.Add(MakePolygonOutline(frame, 2));
    auto context = MakeContext();
    region->Build(context.get());
    return region;
}

// The pieces of band `band` as (left, right) pairs, read from the line tables.
inline std::vector<std::pair<LONG, LONG>> BandPieces(const CTextFlowRegion& region, int band)
{
    std::vector<std::pair<LONG, LONG>> pieces;
    const CTextFlowData& data = *region.flowData;
    for (INT_PTR line = 0; line < data.lineBand.GetSize(); ++line) {
        if (static_cast<int>(data.lineBand[line]) == band)
            pieces.emplace_back(data.lineLeft[line], data.lineRight[line]);
    }
    return pieces;
}

}  // namespace text_flow_region_support

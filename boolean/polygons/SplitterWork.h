// The working state of the self-intersection splitter for the point list it is re-tracing.
#pragma once

#include <vector>

#include "platform/mfc/Afx.h"

struct PolygonRecord;

struct CSplitterWork {
    // One crossing as seen from one of its two segments.
    struct Stop {
        int crossing;
        int side;  // 0 the crossing's first segment, 1 its second
    };

    CSplitterWork() = default;
    CSplitterWork(const CSplitterWork&) = delete;
    CSplitterWork& operator=(const CSplitterWork&) = delete;

    CPtrArray results;  // PolygonRecord* that replace the caller's array
    int mode = 0;
    int orientation = 0;
    PolygonRecord* polygon = nullptr;
    CPtrArray crossings;  // owned CSelfCrossing*
    // For segment i (points i - 1 to i), its crossings in order along it. A segment crossed more
    // than once, or a point shared by two crossed segments, keeps every crossing reachable.
    std::vector<std::vector<Stop>> segmentStops;
    // The bounds of each run of kBlockSegments segments (block k: the segments ending at points
    // k * kBlockSegments to the block's last), so that the crossing search steps over the runs
    // a segment cannot meet.
    static constexpr int kBlockSegments = 32;
    std::vector<CRect> blockBounds;
    CArray<CPoint, CPoint> collector;
    CPtrArray emitted;  // PolygonRecord* traced from the current polygon
};

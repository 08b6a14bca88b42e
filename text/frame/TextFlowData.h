// What a built flow region knows: the flattened edges of the area left to text, the heights the
// jump objects take, the crossing points of the last scans, and the line and band tables the
// composition reads and the region writes. The region makes it once per build and owns it.
#pragma once

#include "boolean/polygons/LineSegment.h"
#include "platform/mfc/Afx.h"
#include "platform/mfc/UIntArray.h"

class CTextFlowData {
public:
    CTextFlowData() = default;
    CTextFlowData(const CTextFlowData&) = delete;
    CTextFlowData& operator=(const CTextFlowData&) = delete;

    // Each span list's points go with its count, so freeing one sets the count to 0 too.
    void FreeTopSpans();
    void FreeBottomSpans();

    // ---- Edges: oriented downwards (y0 <= y1), sorted by their top --------------------------
    LONG edgeCount = 0;
    CArray<CLineSegment, const CLineSegment&> edges;
    CArray<LONG, LONG> edgeDone;         // 1: the edge lies wholly above a scan line
    LONG firstEdge = 0;                  // where the next scan starts looking
    LONG topScanFirstEdge = 0;           // firstEdge as the last top scan began

    // ---- Jump objects: the heights lines jump over, merged and sorted by top ----------------
    LONG jumpCount = 0;
    CArray<CRect, const CRect&> jumps;   // only top and bottom are read
    LONG jumpCursor = 0;                 // the first jump band the searches consider

    CRect bounds;                        // of every edge end point; bottom - insetBottom limits lines

    // ---- Scans ------------------------------------------------------------------------------
    CArray<CPoint, CPoint> crossings;    // scratch: the crossings of the scan under way
    LONG lineY = 0;                      // the top of the line being placed
    LONG topSpanCount = 0;
    CArray<CPoint, CPoint> topSpans;     // sorted by x; even-odd: 0-1 is a stretch, 2-3 the next
    LONG topY = 0;
    LONG bottomSpanCount = 0;
    CArray<CPoint, CPoint> bottomSpans;
    LONG bottomY = 0;
    LONG probeY = 0;                     // the intermediate scan while a band is narrowed

    // ---- Line tables, by the frame's line number --------------------------------------------
    CArray<LONG, LONG> lineLeft;         // the x range of the line's piece
    CArray<LONG, LONG> lineRight;
    CArray<LONG, LONG> lineTextLeft;     // kept by the line layout; the region only trims them
    CArray<LONG, LONG> lineTextRight;
    CUIntArray lineBand;                 // the band the line is a piece of

    // ---- Band tables, by band number --------------------------------------------------------
    CArray<LONG, LONG> bandPieces;       // pieces, that is lines, in the band
    CArray<LONG, LONG> bandLeft;         // left x of the first piece
    CArray<LONG, LONG> bandRight;        // right x of the last piece
    CArray<LONG, LONG> bandTop;
};

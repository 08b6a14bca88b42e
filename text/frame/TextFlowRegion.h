// The free spans of a shaped or wrapped frame's line bands: the closed outlines the text flows
// within or around, cut into straight edges once, then scanned line by line for the stretches a
// line with a given top and height may take. The frame makes it with its text insets, fills
// `outlines` (its own outline last), builds it and owns it; all values are document twips.
#pragma once

#include "platform/mfc/Afx.h"

class CCurveSubpath;
class CTextFlowData;
class CTextLayoutContext;
class CWrapOutline;
struct CLineSegment;

class CTextFlowRegion {
public:
    // The wrap mode of an object that text never runs beside: lines jump over its height.
    static constexpr int kJumpWrapMode = 3;
    // The smallest top inset kept: a line starting on the outline's top would meet no edge.
    static constexpr int kMinimumTopInset = 2;
    // The drop capital's place after a list mark: 1 is a bullet, anything else a number.
    static constexpr int kBulletDropCapIndent = 120;
    static constexpr int kNumberDropCapIndent = 288;

    explicit CTextFlowRegion(int nInsetLeft = 0, int nInsetTop = 0, int nInsetRight = 0, int nInsetBottom = 0);
    virtual ~CTextFlowRegion();
    CTextFlowRegion(const CTextFlowRegion&) = delete;
    CTextFlowRegion& operator=(const CTextFlowRegion&) = delete;

    // Deletes every outline record with its segments and empties the list; null entries are
    // skipped. The frame calls it before it hands over a new set of outlines.
    void FreeOutlines();

    // ---- Building (TextFlowRegion.cpp) --------------------------------------------------------
    // Cuts the wrapping outlines out of the frame's (the last of `outlines`), flattens what is
    // left into edges and puts lineY on the first y with room; sets isEmpty instead when nothing
    // is left to text. Consumes the outlines.
    void Build(CTextLayoutContext* pContext);
    // A new plain subpath holding the record's segments (the record keeps none).
    static CCurveSubpath* MoveSegments(CWrapOutline& outline);
    static void DeleteSubpath(CWrapOutline* pOutline);
    // Deletes each CCurveSubpath of the list with its segments and empties the list.
    static void FreeSubpathList(CObArray& subpaths);
    void OrientAndSortEdges();
    void BuildJumpBands(const CObArray& jumpSubpaths);
    // Of every point of the segments, control points included.
    static CRect GetSubpathBounds(const CCurveSubpath& subpath);
    CRect GetEdgeBounds() const;

    // ---- Scanning (TextFlowRegionScan.cpp) ----------------------------------------------------
    // One scan at y as a top scan (bBottom FALSE) or a bottom scan, with the jump rules.
    BOOL ComputeSpansAt(int y, BOOL bBottom);
    // The plain scan: TRUE when it found room, the crossings then replace that span list.
    BOOL ScanAt(int y, BOOL bBottom);
    void ResetEdgeCursor(int y);
    static int CrossingAt(const CLineSegment& edge, int y);
    BOOL IsInJump(int y) const;
    int JumpBottom(int y) const;
    // Moves y down in steps until it lies below the jump band it is in; FALSE above the limit.
    BOOL AdvancePastJump(int& y, int step);
    // Forgets both span lists and the cursors, scans at y (top) and at y + height (bottom);
    // the bottom scan's result.
    BOOL SetLineBand(int y, int height);

    // ---- Placing lines (TextFlowRegionLines.cpp) ----------------------------------------------
    // Where the line with top y and the height fits, from y down; records its band and pieces
    // for the context's current line. FALSE when no place is left above the limit.
    BOOL FindNextLine(CTextLayoutContext* pContext, int y, int height, BOOL bInsert);
    // Fits the current line again with a new bottom below the existing top scan, else moves it
    // down by the context's line height; records band and pieces.
    BOOL StartLine(CTextLayoutContext* pContext, int yBottom, BOOL bInsert);
    // Band 0 and its pieces from the top scan alone.
    BOOL BuildBands();
    // The left indent a drop capital on the context's line takes from the outline's edge.
    static int GetDropCapIndent(const CTextLayoutContext* pContext);
    BOOL PlaceDropCap(CTextLayoutContext* pContext, int yTop, int yBottom, int indent, BOOL bInsert);
    // The band and pieces of the line from the top and bottom span lists.
    void BuildLineBand(int line, BOOL bInsert);
    // The stretches of a band whose two scans met the outline equally often, narrowed at each
    // vertex between them; those wider than minimum go to the piece lists.
    void BuildMatchedPieces(int minimum, CArray<LONG, LONG>& lefts, CArray<LONG, LONG>& rights);
    // The nearest edge end below probeY and above bottomY, from the top scan's cursor on.
    BOOL NextVertexInBand(int& y) const;
    // The crossings at y with both ends of each horizontal edge on y, sorted by x.
    int ProbeAt(int y, CArray<CPoint, CPoint>& points) const;

    // ---- The line and band tables (TextFlowRegionTables.cpp) ----------------------------------
    int GetBandWidth(int line) const;
    void RemoveLineBand(int line, int band, int count);
    void RemoveLines(int line, int lineCount, int band, int bandCount);
    void TruncateLines(int lineCount, int bandCount);

    // ---- Data ---------------------------------------------------------------------------------
    LONG insetLeft = 0;
    LONG insetTop = kMinimumTopInset;
    LONG insetRight = 0;
    LONG insetBottom = 0;
    LONG isEmpty = 0;                    // nothing of the frame is left to text: no flow data
    CTextFlowData* flowData = nullptr;   // owned; made by Build
    CObArray outlines;                   // CWrapOutline*, owned until Build consumes them

private:
    // The lowest y a line may reach.
    int GetLimit() const;
    // lineY on the first y, from the top inset down, where a top scan finds room.
    void PlaceFirstLine(const CTextLayoutContext* pContext);
    // Writes (or inserts) the band's pieces at line, line + 1, ...
    void StorePieces(int line, int band, const CArray<LONG, LONG>& lefts, const CArray<LONG, LONG>& rights,
                     BOOL bInsert);
    // The band a new band placed for the line gets: one after the previous line's.
    int NextBandNumber(int line) const;
    // Collects into crossings the edges met at y from firstEdge on, flagging those wholly
    // above y and moving the cursor past them.
    void GatherCrossings(int y);
    // The crossings become the top or bottom span list, sorted by x.
    void TakeCrossings(int y, BOOL bBottom);
};

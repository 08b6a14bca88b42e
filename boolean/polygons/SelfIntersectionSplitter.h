// Re-traces closed point lists that cross themselves into outlines that only touch where they
// crossed, turning at every crossing onto the other branch, for the effects built on outlines.
#pragma once

#include <vector>

#include "platform/mfc/Afx.h"

struct CCrossingWalk;
struct CSelfCrossing;
struct CSplitterWork;
struct PolygonRecord;

class CSelfIntersectionSplitter {
public:
    CSelfIntersectionSplitter() = default;
    virtual ~CSelfIntersectionSplitter();
    CSelfIntersectionSplitter(const CSelfIntersectionSplitter&) = delete;
    CSelfIntersectionSplitter& operator=(const CSelfIntersectionSplitter&) = delete;

    // Replaces, in place and in order, every PolygonRecord* of the array that crosses itself by the
    // outlines traced from it (deleting it); the others stay as they are. A list whose walk cannot
    // be completed stays as it was.
    void Split(CPtrArray& polygons);
    // Appends to `out`, in order, a copy of every record of `polygons` that does not cross itself
    // and the loops traced from every one that does; `polygons` is not changed. A non-zero
    // orientation turns the other way at crossings.
    void SplitInto(CPtrArray& out, const CPtrArray& polygons, int orientation);

    // The number of points marked in the record's per-point flag buffer (its second buffer).
    static int CountMarkedPoints(const PolygonRecord& polygon);

private:
    BOOL SplitPolygon();
    BOOL FindCrossings();
    void BuildBlockBounds();
    BOOL FindNextCrossing(int i, int o, CSelfCrossing& crossing) const;
    static BOOL SegmentCrossingPoint(POINT p1, POINT p2, POINT p3, POINT p4, CPoint& point, double& t, double& u);
    // Crossings a unit or two apart round to points that can put a traced outline's two
    // segments either side of the short one between them across each other: such a twist is
    // cut at its own crossing. The outline is closed (its last point is its first).
    static void UntwistRoundedCrossings(std::vector<POINT>& outline);
    void BuildSegmentStops();
    void BeginWalk(CCrossingWalk& walk);
    BOOL TracePiece(const CCrossingWalk& walk);
    void EmitOutline();
    void TurnAtCrossing(CCrossingWalk& walk);
    BOOL NextStart(CCrossingWalk& walk);
    int ProbeSlot(const CSelfCrossing& crossing);
    // The slot of crossing 0 that leads into its shorter lobe.
    int ShorterLobeSlot() const;
    BOOL PassesUnmovedPoint(const CCrossingWalk& walk) const;
    // Leaves the walk's current crossing by the walk's leaving slot and finds the crossing it
    // reaches, its arriving slot and the point indices passed on the way.
    void StepToNextCrossing(CCrossingWalk& walk);
    CSelfCrossing* Crossing(INT_PTR i) const;
    int NextIndex(int v) const;
    int PreviousIndex(int v) const;
    void ResetWork();
    void ReleaseWork();
    void EnsureWork(int mode, int orientation);

    CSplitterWork* m_pWork = nullptr;
};

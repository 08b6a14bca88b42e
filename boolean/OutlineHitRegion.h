// The pixels of a flattened outline under the alternate rule, exactly those CreatePolygonRgn
// gives it, asked about point by point. Each question scans only the row it needs: the engine
// only ever asks whether points are inside, and making the whole region of an outline millions
// of units tall cost a row of work for every unit of its height.
#pragma once

#include <vector>

#include "platform/mfc/Afx.h"

class COutlineHitRegion {
public:
    // Takes the outline's points; an outline of fewer than three points, or one too tall for a
    // region to be made of it, has no region.
    void Create(const CArray<CPoint, CPoint>& points);
    void DeleteObject();
    // Whether the outline has a region, as a made region has a handle.
    BOOL IsMade() const { return m_bMade; }
    // Whether the point is a pixel of the region; FALSE without one.
    BOOL PtInRegion(CPoint point) const;

private:
    std::vector<POINT> m_points;
    BOOL m_bMade = FALSE;
};

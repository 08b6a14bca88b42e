// One subpath of a curve: its segments in path order, the closed flag, the coordinates saved
// for an interactive rotate or skew, and the numbers of its selected nodes.
#pragma once

#include "platform/mfc/Afx.h"

struct CBezierSegment;

class CCurveSubpath : public CObject {
public:
    CCurveSubpath() = default;
    // Deletes the segments (last first) and the saved coordinates the subpath owns.
    ~CCurveSubpath() override;
    CCurveSubpath(const CCurveSubpath&) = delete;
    CCurveSubpath& operator=(const CCurveSubpath&) = delete;

    int GetSegmentCount() const { return static_cast<int>(segments.GetSize()); }
    CBezierSegment* GetSegment(INT_PTR index) const { return static_cast<CBezierSegment*>(segments[index]); }
    CBezierSegment* GetFirstSegment() const { return segments.IsEmpty() ? nullptr : GetSegment(0); }
    CBezierSegment* GetLastSegment() const
    {
        return segments.IsEmpty() ? nullptr : GetSegment(segments.GetSize() - 1);
    }
    // Appends a new 34-byte copy of the segment; the subpath owns it.
    CBezierSegment* AddSegmentCopy(const CBezierSegment& segment);
    // Deletes every segment, last first, and empties the array.
    void DeleteSegments();
    void FreeSavedCoords();

    CPtrArray segments;             // CBezierSegment*, owned
    LONG closed = 0;
    double* savedCoords = nullptr;  // 8 doubles per segment while a rotate or skew drags; owned
    CUIntArray selectedNodes;       // 1-based node numbers, in the order they were selected
};

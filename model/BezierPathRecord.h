// An outline as one subpath of owned Bezier segment records; curve code fills the rest.
#pragma once

#include "platform/mfc/Afx.h"

struct CBezierSegment;

class BezierPathRecord : public CObject {
public:
    BezierPathRecord() = default;
    ~BezierPathRecord() override;

    CBezierSegment* GetSegment(INT_PTR index) const { return static_cast<CBezierSegment*>(segments[index]); }
    // Deletes every segment, last first, and empties the array.
    void DeleteSegments();

    CPtrArray segments;             // CBezierSegment*, owned
    LONG closed = 0;
    CObject* extra = nullptr;       // owned when set
    CUIntArray nodeFlags;
    LONG tag = 0;
};

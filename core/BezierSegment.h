// One curve segment: a kind word and four points, the record shared by all curve code.
#pragma once

#include <initializer_list>

#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

// Segment kinds: the shape of the segment and the type of the node at its end.
enum : WORD {
    SEG_LINE_CUSP = 1,
    SEG_LINE_SMOOTH = 2,
    SEG_CURVE_CUSP = 4,
    SEG_CURVE_SMOOTH = 16,
    SEG_CURVE_SYMMETRICAL = 32,
};

// Deliberately without constructors: records are filled by their makers and copied whole.
struct CBezierSegment : FixedRecord<CBezierSegment> {
    // The stored image: the kind word and eight 32-bit coordinates, no padding.
    static constexpr UINT kByteSize = 34;

    WORD kind;
    POINT start;
    POINT control1;
    POINT control2;
    POINT end;

    // A straight segment with its controls on its ends, as the curve code keeps lines.
    static CBezierSegment Line(const POINT& from, const POINT& to)
    {
        CBezierSegment segment;
        segment.kind = SEG_LINE_CUSP;
        segment.start = from;
        segment.control1 = from;
        segment.control2 = to;
        segment.end = to;
        return segment;
    }

    bool IsCurve() const
    {
        return kind == SEG_CURVE_CUSP || kind == SEG_CURVE_SMOOTH || kind == SEG_CURVE_SYMMETRICAL;
    }

    // Every image is a segment: FromBytes always succeeds, Read fails only on a short image.
    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.kind);
        for (auto* point : {&self.start, &self.control1, &self.control2, &self.end})
            v(point->x, point->y);
    }
};

// One curve segment: a kind word and four points, the record shared by all curve code.
#pragma once

#include "platform/win/WinTypes.h"

class CArchive;

// Segment kinds: the shape of the segment and the type of the node at its end.
enum : WORD {
    SEG_LINE_CUSP = 1,
    SEG_LINE_SMOOTH = 2,
    SEG_CURVE_CUSP = 4,
    SEG_CURVE_SMOOTH = 16,
    SEG_CURVE_SYMMETRICAL = 32,
};

// Deliberately without constructors: records are filled by their makers and copied whole.
struct CBezierSegment {
    // The stored image: the kind word and eight 32-bit coordinates, no padding.
    static constexpr UINT kByteSize = 34;

    WORD kind;
    POINT start;
    POINT control1;
    POINT control2;
    POINT end;

    bool IsCurve() const
    {
        return kind == SEG_CURVE_CUSP || kind == SEG_CURVE_SMOOTH || kind == SEG_CURVE_SYMMETRICAL;
    }

    void ToBytes(BYTE* out) const;
    void FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's end-of-file error for a short image.
    void Read(CArchive& ar);
};

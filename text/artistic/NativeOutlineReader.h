// Reads the outline GetGlyphOutline gives for GGO_NATIVE: per contour a polygon header (its
// byte count, its type and its start point), then curve records of one primitive each, up to
// the header's byte count. Every count is checked against the buffer before it is followed.
#pragma once

#include "platform/gdi/GdiTypes.h"

#include <vector>

class CGlyphOutline;

class CNativeOutlineReader {
public:
    // Longer curve records (more than 50,000 points) are refused.
    static constexpr size_t kMaxCurveRecordBytes = 400003;

    CNativeOutlineReader(const BYTE* pBuffer, size_t size) : m_pBuffer(pBuffer), m_size(size) {}

    // The curve count of each contour; FALSE for a buffer whose counts run past its end or its
    // contour, a record too long, or a primitive the glyph records cannot hold (a line needs a
    // point, a spline two).
    BOOL CountCurves(std::vector<int>& counts) const;
    // Fills the glyph's contours (allocated by the counts) with the outline, each coordinate
    // (integer part + fraction / 65536) x target / dpi of its axis, truncated toward zero.
    // Call it only after CountCurves succeeded on the same buffer.
    void Convert(CGlyphOutline& glyph, const std::vector<int>& counts, const SIZE& dpi, const SIZE& target) const;

    // One coordinate in twips; a DPI of 0 or less counts as the target itself.
    static LONG ConvertFixed(const FIXED& value, LONG dpi, LONG target);
    static LONG ConvertAxis(const FIXED& value, LONG dpi, LONG target);

private:
    TTPOLYGONHEADER HeaderAt(size_t at) const;
    void CurveHeadAt(size_t at, WORD& type, WORD& count) const;
    POINTFX PointAt(size_t at) const;
    POINT ConvertPoint(const POINTFX& point, const SIZE& dpi, const SIZE& target) const;

    const BYTE* m_pBuffer;
    size_t m_size;
};

#include "text/artistic/NativeOutlineReader.h"

#include "text/artistic/GlyphOutline.h"

#include <cstring>

namespace {

constexpr size_t kNativeHeaderBytes = sizeof(TTPOLYGONHEADER);
constexpr size_t kNativeCurveHeadBytes = 4;
constexpr size_t kNativePointBytes = sizeof(POINTFX);

}  // namespace

TTPOLYGONHEADER CNativeOutlineReader::HeaderAt(size_t at) const
{
    TTPOLYGONHEADER header;
    std::memcpy(&header, m_pBuffer + at, sizeof header);
    return header;
}

void CNativeOutlineReader::CurveHeadAt(size_t at, WORD& type, WORD& count) const
{
    WORD head[2];
    std::memcpy(head, m_pBuffer + at, sizeof head);
    type = head[0];
    count = head[1];
}

POINTFX CNativeOutlineReader::PointAt(size_t at) const
{
    POINTFX point;
    std::memcpy(&point, m_pBuffer + at, sizeof point);
    return point;
}

BOOL CNativeOutlineReader::CountCurves(std::vector<int>& counts) const
{
    counts.clear();
    if (m_pBuffer == nullptr)
        return FALSE;
    size_t at = 0;
    while (at < m_size) {
        if (m_size - at < kNativeHeaderBytes)
            return FALSE;
        const TTPOLYGONHEADER header = HeaderAt(at);
        if (header.cb < kNativeHeaderBytes || header.cb > m_size - at)
            return FALSE;
        const size_t end = at + header.cb;
        int curves = 0;
        for (size_t curve = at + kNativeHeaderBytes; curve < end; ++curves) {
            if (end - curve < kNativeCurveHeadBytes)
                return FALSE;
            WORD type = 0;
            WORD count = 0;
            CurveHeadAt(curve, type, count);
            const size_t bytes = kNativeCurveHeadBytes + kNativePointBytes * count;
            const WORD fewest = type == TT_PRIM_QSPLINE ? 2 : 1;
            if (bytes > kMaxCurveRecordBytes || bytes > end - curve || count < fewest ||
                (type != TT_PRIM_LINE && type != TT_PRIM_QSPLINE))
                return FALSE;
            curve += bytes;
        }
        counts.push_back(curves);
        at = end;
    }
    return TRUE;
}

LONG CNativeOutlineReader::ConvertFixed(const FIXED& value, LONG dpi, LONG target)
{
    // In 16.16 fixed point, exactly: the division truncates toward zero as the conversion does.
    const long long sixteenths = static_cast<long long>(value.value) * 65536 + value.fract;
    if (dpi <= 0)
        return static_cast<LONG>(sixteenths / 65536);
    return static_cast<LONG>(sixteenths * target / (static_cast<long long>(dpi) * 65536));
}

// The same as ConvertFixed, by a whole factor when the target is a multiple of the DPI (the
// usual case: 15 twips to the pixel at 96 dpi), which spares a division per coordinate.
LONG CNativeOutlineReader::ConvertAxis(const FIXED& value, LONG dpi, LONG target)
{
    if (dpi > 0 && target % dpi == 0) {
        const long long sixteenths = static_cast<long long>(value.value) * 65536 + value.fract;
        return static_cast<LONG>(sixteenths * (target / dpi) / 65536);
    }
    return ConvertFixed(value, dpi, target);
}

POINT CNativeOutlineReader::ConvertPoint(const POINTFX& point, const SIZE& dpi, const SIZE& target) const
{
    return POINT{ConvertAxis(point.x, dpi.cx, target.cx), ConvertAxis(point.y, dpi.cy, target.cy)};
}

void CNativeOutlineReader::Convert(CGlyphOutline& glyph, const std::vector<int>& counts, const SIZE& dpi,
                                   const SIZE& target) const
{
    glyph.AllocateContours(static_cast<int>(counts.size()));
    size_t at = 0;
    for (LONG k = 0; k < glyph.m_nContourCount; ++k) {
        const TTPOLYGONHEADER header = HeaderAt(at);
        CGlyphContour& contour = glyph.m_pContours[k];
        contour.m_ptStart = ConvertPoint(header.pfxStart, dpi, target);
        contour.AllocateCurves(counts[k]);
        size_t curveAt = at + kNativeHeaderBytes;
        for (LONG j = 0; j < contour.m_nCurveCount; ++j) {
            WORD type = 0;
            WORD count = 0;
            CurveHeadAt(curveAt, type, count);
            CGlyphCurve& curve = contour.m_pCurves[j];
            curve.m_nKind = type;
            curve.m_pPoints = new POINT[count];
            curve.m_nPointCount = count;
            for (WORD i = 0; i < count; ++i)
                curve.m_pPoints[i] = ConvertPoint(PointAt(curveAt + kNativeCurveHeadBytes + i * kNativePointBytes),
                                                  dpi, target);
            curveAt += kNativeCurveHeadBytes + kNativePointBytes * count;
        }
        at += header.cb;
    }
}

// A glyph's native outline as the GDI layer hands it over from a font file: counted, and when
// its counts hold converted into a glyph whose every curve is a line of one point or more or a
// spline of two or more, as the document file and the flattening take them (abort otherwise).
#include "tools/fuzz/FuzzTargets.h"

#include <cstdlib>
#include <vector>

#include "text/artistic/GlyphOutline.h"
#include "text/artistic/NativeOutlineReader.h"

namespace fuzz_glyph_outline_local {

void CheckGlyph(const CGlyphOutline& glyph, const std::vector<int>& counts)
{
    if (glyph.m_nContourCount != static_cast<LONG>(counts.size()))
        std::abort();
    for (LONG c = 0; c < glyph.m_nContourCount; ++c) {
        const CGlyphContour& contour = glyph.m_pContours[c];
        if (contour.m_nCurveCount != counts[static_cast<size_t>(c)])
            std::abort();
        for (LONG k = 0; k < contour.m_nCurveCount; ++k) {
            const CGlyphCurve& curve = contour.m_pCurves[k];
            const WORD fewest = curve.m_nKind == CGlyphCurve::kQSpline ? 2 : 1;
            if ((curve.m_nKind != CGlyphCurve::kLine && curve.m_nKind != CGlyphCurve::kQSpline) ||
                curve.m_nPointCount < fewest || curve.m_pPoints == nullptr)
                std::abort();
        }
    }
}

}  // namespace fuzz_glyph_outline_local

using namespace fuzz_glyph_outline_local;

int FuzzGlyphOutline(const uint8_t* data, size_t size)
{
    const CNativeOutlineReader reader(data, size);
    std::vector<int> counts;
    if (!reader.CountCurves(counts))
        return 0;
    CGlyphOutline glyph;
    reader.Convert(glyph, counts, SIZE{96, 96}, SIZE{1440, 1440});
    CheckGlyph(glyph, counts);
    return 0;
}

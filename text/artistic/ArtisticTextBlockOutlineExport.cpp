// Text exported as curves: each character built as an artistic text glyph from a font ten times
// its size, scaled to 0.943 of the size and written as one filled compound path, so that inner
// contours cut the counters of letters.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/BezierSegment.h"
#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "curves/CurveSubpath.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/TextFontServices.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"

namespace {

// The outline's em height against the character size.
constexpr double kOutlineExportFactor = 0.943;

void TurnOutlineSegments(CCurveSubpath& subpath, int cx, int cy, double angle)
{
    for (int i = 0; i < subpath.GetSegmentCount(); ++i) {
        CBezierSegment& s = *subpath.GetSegment(i);
        for (POINT* p : {&s.start, &s.control1, &s.control2, &s.end})
            *p = CTelvaObj::RotatePoint(p->x, p->y, angle, cx, cy);
    }
}

}  // namespace

int CArtisticTextBlock::GetOutlineExportSize(const CharFormat& format)
{
    const int size = std::abs(static_cast<int>(format.size));
    const BOOL script = (format.effects & (CharFormat::kSubscript | CharFormat::kSuperscript)) != 0;
    return script ? size / CTextFontServices::Get().GetScriptSizeDivisor() : size;
}

CSize CArtisticTextBlock::GetMappedGlyphDpi(CDC* pDC)
{
    POINT inch[2] = {{0, 0}, {kFrameSide, kFrameSide}};
    pDC->LPtoDP(inch, 2);
    return CSize(std::max(std::abs(inch[1].x - inch[0].x), 1), std::max(std::abs(inch[1].y - inch[0].y), 1));
}

void CArtisticTextBlock::WriteGlyphRunAI(CObjectView* pView, CDC* pDC, UINT nChar, int x, int y,
                                         const CharFormat* pFormat, int cx, int cy, double angle)
{
    CExportContext* pContext = CExportContext::Find(pView);
    if (!pContext || !pDC || !pFormat)
        return;
    CharFormat format = *pFormat;
    const int size = GetOutlineExportSize(format);
    format.size *= m_nGlyphScale;
    const LOGFONT logFont = CTextFontServices::Get().MakeLogFont(format);
    CFont font;
    if (!font.CreateFontIndirect(&logFont))
        return;
    CFont* pOldFont = pDC->SelectObject(&font);
    CGlyphOutline glyph;
    BOOL built = FALSE;
    if (const UINT metricsSize = pDC->GetOutlineTextMetrics(0, nullptr)) {
        std::vector<BYTE> metrics(metricsSize);
        auto* pMetrics = reinterpret_cast<OUTLINETEXTMETRIC*>(metrics.data());
        if (pDC->GetOutlineTextMetrics(metricsSize, pMetrics)) {
            MAT2 identity = {};
            identity.eM11.value = 1;
            identity.eM22.value = 1;
            built = BuildGlyphWithMatrix(pView, pDC, nChar, &glyph, x, y, GetMappedGlyphDpi(pDC),
                                         CSize(kFrameSide, kFrameSide), identity, *pMetrics);
        }
    }
    pDC->SelectObject(pOldFont);
    // A blank, a character without outline or one whose outline cannot be had writes nothing;
    // a paragraph end's contours are never written.
    if (!built || glyph.m_nContourCount <= 0 || (nChar & 0xFF) == '\r')
        return;
    FitGlyphScaled(size, &glyph, kOutlineExportFactor);

    CExportWriter::WriteGlyphFillLine(*pContext, format.colour);
    pContext->Printf("*u\n");
    CDrawUtils utils;
    for (LONG c = 0; c < glyph.m_nContourCount; ++c) {
        std::unique_ptr<CCurveSubpath> subpath(ContourToBezier(glyph.m_pContours[c]));
        if (angle != 0.0)
            TurnOutlineSegments(*subpath, cx, cy, angle);
        WriteAIPath(pContext->m_pFile, pContext->m_nPageHeight, pContext->m_ptOrigin.x, pContext->m_nPageOffsetX,
                    pContext->m_ptOrigin.y, subpath->segments, utils);
        pContext->Printf("f\n");
    }
    pContext->Printf("*U\n");
}

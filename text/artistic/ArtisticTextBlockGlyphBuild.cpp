// Building the glyph of one character: the font's native outline at ten times the character
// size, converted to twips, with the ten reference points of its cell, moved to its baseline.
#include "text/artistic/ArtisticTextBlock.h"

#include "core/CharFormat.h"
#include "model/ObjectView.h"
#include "model/TextFontServices.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/win/Arithmetic.h"
#include "text/artistic/ArtRunFont.h"
#include "text/artistic/GlyphOutline.h"
#include "text/artistic/NativeOutlineReader.h"

#include <cstdlib>
#include <vector>

namespace {

// Most outlines fit at once; a larger one is asked for its size and fetched again.
constexpr DWORD kGlyphBuildFirstBuffer = 16 * 1024;

// The outline of one character into the buffer: its byte count, 0 for a character without
// outline, GDI_ERROR when it cannot be had.
DWORD GlyphBuildFetchOutline(CDC* pDC, UINT nChar, const MAT2& matrix, GLYPHMETRICS& metrics,
                             std::vector<BYTE>& buffer)
{
    // The buffer only ever grows here, so room gained for one large glyph serves the later ones,
    // and the size offered to the first call is at least 16 KB.
    if (buffer.size() < kGlyphBuildFirstBuffer)
        buffer.resize(kGlyphBuildFirstBuffer);
    DWORD size = pDC->GetGlyphOutline(nChar, GGO_NATIVE, &metrics, static_cast<DWORD>(buffer.size()),
                                      buffer.data(), &matrix);
    if (size != GDI_ERROR)
        return size;
    // A null buffer of size zero makes GDI report the bytes needed instead of copying the outline.
    size = pDC->GetGlyphOutline(nChar, GGO_NATIVE, &metrics, 0, nullptr, &matrix);
    // An outline that would have fitted did not fail for lack of room, so fetching it again is
    // pointless. With a buffer of 16384 bytes, a reported 9000 ends in GDI_ERROR, while 20000
    // enlarges the buffer and fetches once more.
    if (size == GDI_ERROR || size <= buffer.size())
        return GDI_ERROR;
    buffer.assign(size, 0);
    return pDC->GetGlyphOutline(nChar, GGO_NATIVE, &metrics, size, buffer.data(), &matrix);
}

}  // namespace

// The resolution passed on to the outline conversion. On screen it includes the view's zoom: 96
// dpi at a zoom of 3/2 gives 144. When printing or without a view it is the device's own.
CSize CArtisticTextBlock::GetGlyphDpi(CObjectView* pView, CDC* pDC)
{
    if (pDC == nullptr)
        return CSize(0, 0);
    const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    if (pDC->IsPrinting() || pView == nullptr)
        return CSize(dpiX, dpiY);
    const int num = pView->GetZoomNum();
    const int den = pView->GetZoomDen();
    return CSize(MulDiv(dpiX, num, den), MulDiv(dpiY, num, den));
}

void CArtisticTextBlock::SetGlyphMetrics(CObjectView* pView, CGlyphOutline* pGlyph, const GLYPHMETRICS& glyphMetrics,
                                         const OUTLINETEXTMETRIC& metrics)
{
    // The horizontal advance goes into both axes, so that after the conversion cy is the same
    // length measured vertically. Only the cell of a font without ascent uses it.
    CSize advance(glyphMetrics.gmCellIncX, glyphMetrics.gmCellIncX);
    if (pView != nullptr)
        pView->ClientToDocSize(advance);
    const LONG w = advance.cx;
    const LONG h = advance.cy;
    const LONG a = metrics.otmAscent;
    const LONG d = std::labs(metrics.otmDescent);
    const LONG g = static_cast<LONG>(metrics.otmLineGap);
    POINT* p = pGlyph->m_points;
    if (a > 0) {
        // Heights still count upwards from the baseline here. Ascent 900, line gap 50, descent
        // -200 and advance 600 give a top of 950, p[2] = (600, 950), p[3] = (600, -200) and p[6] =
        // (0, 900).
        const LONG top = a + g;
        p[0] = {0, 0};
        p[1] = {0, top};
        p[2] = {w, top};
        p[3] = {w, -d};
        p[4] = {0, -d};
        p[5] = {0, -d};
        p[6] = {0, a};
        p[7] = {0, top};
        p[8] = {w, top};
        p[9] = {0, top};
    } else {
        // A font without ascent: the cell is the advance square on the baseline.
        p[0] = {0, 0};
        p[1] = {0, h};
        p[2] = {w, h};
        p[3] = {w, 0};
        p[4] = {0, 0};
        p[5] = {0, 0};
        p[6] = {0, h};
        p[7] = {0, h};
        p[8] = {w, h};
        p[9] = {0, h};
    }
    delete[] pGlyph->m_pSaved;
    pGlyph->m_pSaved = nullptr;
}

// Returns 1 also for a character without contours, so a caller that needs a shape must test the
// contour count too. The run's font must be selected in the DC, as GDI takes the outline from it.
// After a 0 the glyph is unfinished: BuildGlyph then makes an empty cell, MakeSymbolsInFont skips
// the code.
int CArtisticTextBlock::BuildGlyphWithMatrix(CObjectView* pView, CDC* pDC, UINT nChar, CGlyphOutline* pGlyph, int x,
                                             int y, const CSize& dpi, const CSize& target, const MAT2& matrix,
                                             const OUTLINETEXTMETRIC& metrics)
{
    if (pDC == nullptr || pGlyph == nullptr)
        return 0;
    // Shared by all calls, so its bytes hold only the latest outline and must be converted before
    // the next glyph is fetched.
    static std::vector<BYTE> s_buffer;
    pGlyph->FreeContours();
    GLYPHMETRICS glyphMetrics = {};
    if ((nChar & 0xFF) == ' ') {
        pDC->GetGlyphOutline(nChar, GGO_NATIVE, &glyphMetrics, 0, nullptr, &matrix);
        SetGlyphMetrics(pView, pGlyph, glyphMetrics, metrics);
        FlipGlyphToOrigin(pGlyph, x, y);
        return 1;
    }
    const DWORD size = GlyphBuildFetchOutline(pDC, nChar, matrix, glyphMetrics, s_buffer);
    if (size == GDI_ERROR)
        return 0;
    SetGlyphMetrics(pView, pGlyph, glyphMetrics, metrics);
    if (size != 0) {
        const CNativeOutlineReader reader(s_buffer.data(), size);
        std::vector<int> counts;
        // The curves are counted before anything is converted, so an outline that fails the count
        // ends the build before Convert touches the glyph.
        if (!reader.CountCurves(counts))
            return 0;
        reader.Convert(*pGlyph, counts, dpi, target);
    }
    // Comes last, because cell points and contours are both set with y upwards and must be turned
    // over together, exactly once.
    FlipGlyphToOrigin(pGlyph, x, y);
    return 1;
}

void CArtisticTextBlock::BuildGlyph(CObjectView* pView, CDC* pDC, UINT nChar, CGlyphOutline* pGlyph, int x, int y,
                                    const CharFormat& format)
{
    if (pDC == nullptr || pGlyph == nullptr)
        return;
    // Must outlive both attempts below, since each reads its metrics.
    CArtRunFont font(pDC, format, m_nGlyphScale);
    const CSize dpi = GetGlyphDpi(pView, pDC);
    if (BuildGlyphWithMatrix(pView, pDC, nChar, pGlyph, x, y, dpi, CArtRunFont::GetTargetPair(),
                             CArtRunFont::GetIdentityMatrix(), font.GetMetrics()))
        return;
    // The outline cannot be had: the character keeps its cell, so that it still advances.
    MakeEmptyGlyph(pView, pDC, nChar, pGlyph, x, y, font.GetMetrics());
}

void CArtisticTextBlock::MakeEmptyGlyph(CObjectView* pView, CDC* pDC, UINT nChar, CGlyphOutline* pGlyph, int x, int y,
                                        const OUTLINETEXTMETRIC& metrics)
{
    pGlyph->FreeContours();
    GLYPHMETRICS glyphMetrics = {};
    // GGO_METRICS asks for the cell alone, which may succeed where the outline failed. If it fails
    // as well, the zeroed metrics give an advance of 0, while the cell's height still comes from
    // the font's ascent and descent.
    if (pDC != nullptr &&
        pDC->GetGlyphOutline(nChar, GGO_METRICS, &glyphMetrics, 0, nullptr, &CArtRunFont::GetIdentityMatrix()) ==
            GDI_ERROR)
        glyphMetrics = GLYPHMETRICS{};
    SetGlyphMetrics(pView, pGlyph, glyphMetrics, metrics);
    FlipGlyphToOrigin(pGlyph, x, y);
}

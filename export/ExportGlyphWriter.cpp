/*
 * Turns one character at a time into path operators. WriteChar has SelectRunFont put the run's
 * font into a memory DC, asks GDI for the outline buffer and walks its contours, while
 * CGlyphPlacer maps each outline point to the page. The DC and the last font live on between
 * calls, so characters that share a font create them once. Output starts only after the outline is
 * in hand, so a FALSE leaves the context unwritten.
 */
#include "export/ExportGlyphWriter.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/CharFormat.h"
#include "core/DoublePoint.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/TextFontServices.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"

namespace {

// The fraction is unsigned and adds upwards: -0.25 arrives as value -1 and fract 49152, and -1 +
// 0.75 gives it back.
double GlyphFixedValue(const FIXED& f)
{
    return f.value + f.fract / 65536.0;
}

// One glyph point in document twips: the outline's y grows upwards from the baseline.
class CGlyphPlacer {
public:
    CGlyphPlacer(CExportContext& context, int x, int y, POINT centre, double angle)
        : m_context(context), m_x(x), m_y(y), m_centre(centre), m_angle(angle)
    {
    }
    DoublePoint Place(const POINTFX& p) const
    {
        // Outline offsets are rounded to whole twips before any turning; y is subtracted because
        // document y grows downwards.
        const int x = m_x + static_cast<int>(std::lround(GlyphFixedValue(p.x)));
        const int y = m_y - static_cast<int>(std::lround(GlyphFixedValue(p.y)));
        if (m_angle == 0.0)
            return m_context.ToPage(x, y);
        return m_context.ToPage(CExportWriter::RotatePoint(x, y, m_centre.x, m_centre.y, m_angle));
    }

private:
    CExportContext& m_context;
    int m_x;
    int m_y;
    POINT m_centre;
    double m_angle;
};

POINTFX GlyphPointAt(const std::vector<BYTE>& buffer, size_t at)
{
    POINTFX p;
    // Copied out because a byte buffer promises no alignment for POINTFX; the caller makes sure
    // that a whole point lies at the offset.
    std::memcpy(&p, &buffer[at], sizeof p);
    return p;
}

// The records of one contour, from just after its header to its end.
void WriteGlyphContourRecords(CExportContext& context, const CGlyphPlacer& placer, const std::vector<BYTE>& buffer,
                              size_t at, size_t end)
{
    while (at + 4 <= end) {
        WORD head[2];
        std::memcpy(head, &buffer[at], sizeof head);
        const WORD type = head[0];
        const size_t count = head[1];
        at += 4;
        // A record that claims more points than the contour holds ends the contour, before
        // GlyphPointAt could read past it.
        if (at + count * sizeof(POINTFX) > end)
            return;
        if (type == TT_PRIM_CSPLINE) {
            // A cubic takes three points, two controls and an end, and starts where the path
            // stands: a count of 6 gives two c lines.
            for (size_t i = 0; i + 3 <= count; i += 3) {
                const DoublePoint a = placer.Place(GlyphPointAt(buffer, at + i * sizeof(POINTFX)));
                const DoublePoint b = placer.Place(GlyphPointAt(buffer, at + (i + 1) * sizeof(POINTFX)));
                const DoublePoint c = placer.Place(GlyphPointAt(buffer, at + (i + 2) * sizeof(POINTFX)));
                context.Printf("%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f c\n", a.x, a.y, b.x, b.y, c.x, c.y);
            }
        } else {
            for (size_t i = 0; i < count; ++i) {
                const DoublePoint p = placer.Place(GlyphPointAt(buffer, at + i * sizeof(POINTFX)));
                context.Printf("%-.4f %-.4f l\n", p.x, p.y);
            }
        }
        at += count * sizeof(POINTFX);
    }
}

}  // namespace

CExportGlyphWriter::CExportGlyphWriter() = default;

CExportGlyphWriter::~CExportGlyphWriter()
{
    // The first font goes back before the members are destroyed, because m_pFont goes ahead of
    // m_pDC and a font should not be deleted while selected.
    if (m_pDC && m_pOldFont != nullptr)
        m_pDC->SelectObject(m_pOldFont);
}

BOOL CExportGlyphWriter::SelectRunFont(const CharFormat& run)
{
    if (!m_pDC) {
        m_pDC.reset(new CDC);
        if (!m_pDC->CreateCompatibleDC(nullptr)) {
            m_pDC.reset();
            return FALSE;
        }
    }
    const LOGFONT font = CTextFontServices::Get().MakeLogFont(run);
    if (m_pFont && std::memcmp(&font, &m_font, sizeof font) == 0)
        return TRUE;
    std::unique_ptr<CFont> pFont(new CFont);
    if (!pFont->CreateFontIndirect(&font))
        return FALSE;
    // The new font is selected before m_pFont lets go of the old one, so the deleted font is no
    // longer in use. m_pOldFont keeps just the first font the DC gave back.
    CFont* pPrevious = m_pDC->SelectObject(pFont.get());
    if (m_pOldFont == nullptr)
        m_pOldFont = pPrevious;
    m_pFont = std::move(pFont);
    m_font = font;
    return TRUE;
}

BOOL CExportGlyphWriter::WriteChar(CExportContext& context, UINT nChar, int x, int y, const CharFormat& run,
                                   POINT centre, double angle)
{
    if (!SelectRunFont(run))
        return FALSE;
    MAT2 identity = {};
    identity.eM11.value = 1;
    identity.eM22.value = 1;
    GLYPHMETRICS metrics = {};
    const UINT format = GGO_BEZIER | GGO_UNHINTED;
    const DWORD size = m_pDC->GetGlyphOutline(nChar & 0xFF, format, &metrics, 0, nullptr, &identity);
    if (size == GDI_ERROR)
        return FALSE;
    if (size == 0)
        return TRUE;
    std::vector<BYTE> buffer(size);
    if (m_pDC->GetGlyphOutline(nChar & 0xFF, format, &metrics, size, buffer.data(), &identity) == GDI_ERROR)
        return FALSE;

    if (run.colour == 0)
        context.Printf("%d %d %d %d k\n", 0, 0, 0, 1);
    else
        CExportWriter::WriteColorLine(context, run.colour, false);
    context.Printf("*u\n");
    const CGlyphPlacer placer(context, x, y, centre, angle);
    for (size_t at = 0; at + sizeof(TTPOLYGONHEADER) <= buffer.size();) {
        TTPOLYGONHEADER header;
        std::memcpy(&header, &buffer[at], sizeof header);
        const size_t end = at + header.cb;
        // The size counts the header too; a smaller one, such as 0, would keep the loop at the
        // same contour forever.
        if (header.cb < sizeof header || end > buffer.size())
            break;
        const DoublePoint start = placer.Place(header.pfxStart);
        context.Printf("%-.4f %-.4f m\n", start.x, start.y);
        WriteGlyphContourRecords(context, placer, buffer, at + sizeof header, end);
        at = end;
    }
    context.Printf("f\n");
    context.Printf("*U\n");
    return TRUE;
}

#include "platform/gdi/RealizedFont.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/win/Arithmetic.h"

namespace {

const double pi = 3.14159265358979323846;

// GDI turns device metrics into logical units rounding halves towards zero.
int RoundHalfTowardZero(double value)
{
    return value >= 0 ? int(std::ceil(value - 0.5)) : -int(std::ceil(-value - 0.5));
}

// A LOGFONT length in device pixels: GDI truncates the scaled height and width.
int DeviceLength(LONG logical, double scale)
{
    double device = std::fabs(double(logical)) * scale + 1e-7;
    int pixels = int(std::min(device, 1e6));
    return logical < 0 ? -pixels : pixels;
}

// The family bits of tmPitchAndFamily, from the face's PANOSE classification.
BYTE FamilyOf(const FontFaceTables& t)
{
    if (t.panose[3] == 9)   // monospaced proportion
        return FF_MODERN;
    if (t.panose[0] == 3)
        return FF_SCRIPT;
    if (t.panose[0] == 4)
        return FF_DECORATIVE;
    if (t.panose[1] >= 2 && t.panose[1] <= 10)
        return FF_ROMAN;
    if (t.panose[1] >= 11 && t.panose[1] <= 13)
        return FF_SWISS;
    return FF_DONTCARE;
}

// The Windows symbol fonts: their text is symbol bytes whatever character set the LOGFONT names,
// and stays so when the face falls back to another font.
bool IsSymbolFaceName(const char* face)
{
    static const char* const symbolFaces[] = {"Symbol", "Wingdings", "Wingdings 2", "Wingdings 3", "Webdings"};
    for (const char* name : symbolFaces)
        if (strncasecmp(face, name, LF_FACESIZE) == 0)
            return true;
    return false;
}

}  // namespace

bool RealizedFont::Realize(const GdiDC& dc)
{
    GdiFont* font = dc.state.font;
    if (!font)
        font = GdiCast<GdiFont>(GetStockObject(SYSTEM_FONT), OBJ_FONT);
    if (!font || !font->face)
        return false;
    m_scaleX = GdiScaleX(dc);
    m_scaleY = GdiScaleY(dc);
    m_unitScale = 0.0;
    if (!(m_scaleX > 0) || !(m_scaleY > 0))
        return false;
    Compute(*font, DeviceLength(font->logFont.lfHeight, m_scaleY), std::abs(DeviceLength(font->logFont.lfWidth, m_scaleX)),
            dc.device.logPixelsX, dc.device.logPixelsY);
    return true;
}

bool RealizedFont::RealizeForEnumeration(GdiFont& font)
{
    if (!font.face)
        return false;
    const FontFaceTables& t = font.face->Tables();
    int cell = t.winAscent + t.winDescent;
    if (cell <= 0)
        cell = t.unitsPerEm;
    const int height = int(std::lround(32.0 * cell / t.unitsPerEm));
    m_scaleX = m_scaleY = 1.0;
    m_unitScale = double(height) / cell;
    Compute(font, height, 0, 96, 96);
    return true;
}

void RealizedFont::Compute(GdiFont& font, int deviceHeight, int deviceWidth, int logPixelsX, int logPixelsY)
{
    m_face = font.face;
    m_logFont = &font.logFont;
    const LOGFONT& lf = font.logFont;
    const FontFaceTables& t = m_face->Tables();
    const int upem = t.unitsPerEm;
    int cell = t.winAscent + t.winDescent;
    if (cell <= 0)
        cell = t.hheaAscender - t.hheaDescender;
    if (cell <= 0)
        cell = upem;

    // Height 0 asks for GDI's default: a 16-pixel cell on a 96 dpi screen.
    if (deviceHeight == 0)
        deviceHeight = std::max(1, MulDiv(16, logPixelsY, 96));
    // A negative height is the em, a positive one the cell (ascent plus descent). GDI rounds
    // the em of a cell up only from about .57 of a pixel (measured over the Liberation faces).
    int ppem = deviceHeight < 0 ? -deviceHeight : int(std::floor(double(deviceHeight) * upem / cell + 0.43));
    m_size = FontFaceSize();
    m_size.ppem = std::clamp(ppem, 1, 32767);
    m_size.embolden = lf.lfWeight >= FW_SEMIBOLD && !m_face->IsBold();
    m_size.oblique = lf.lfItalic && !m_face->IsItalic();
    const double scale = m_unitScale > 0 ? m_unitScale : double(m_size.ppem) / upem;
    const int naturalAverage = int(std::lround(t.xAvgCharWidth * scale));
    if (deviceWidth > 0 && naturalAverage > 0)
        m_size.widthScale = std::clamp(double(deviceWidth) / naturalAverage, 1.0 / 64, 64.0);
    m_symbol = m_face->HasSymbolCmap() || lf.lfCharSet == SYMBOL_CHARSET || IsSymbolFaceName(lf.lfFaceName);
    m_escapement = lf.lfEscapement / 10.0 * pi / 180.0;

    TEXTMETRIC& tm = m_metrics;
    tm = TEXTMETRIC();
    tm.tmAscent = Scaled(t.winAscent);
    tm.tmDescent = Scaled(t.winDescent);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = Scaled(cell - upem);
    int hheaCell = t.hheaAscender - t.hheaDescender;
    tm.tmExternalLeading = std::max(0, Scaled(t.hheaLineGap - (cell - hheaCell)));
    const int bold = m_size.embolden ? FontFace::EmboldenPixels(m_size.ppem) : 0;
    tm.tmAveCharWidth = int(std::lround(naturalAverage * m_size.widthScale)) + bold;
    if (tm.tmAveCharWidth <= 0)
        tm.tmAveCharWidth = std::max(1, m_face->Advance(m_size, m_face->GlyphIndex('x', m_symbol)));
    tm.tmMaxCharWidth = int(std::lround((t.xMax - t.xMin) * scale * m_size.widthScale)) + bold;
    tm.tmWeight = m_size.embolden ? lf.lfWeight : t.weightClass;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = logPixelsX;
    tm.tmDigitizedAspectY = logPixelsY;
    const int first = t.firstCharIndex, last = t.lastCharIndex;
    if (m_face->IsTrueTypeOutlines()) {
        tm.tmFirstChar = BYTE(std::clamp(first - 2, 0, 255));
        tm.tmDefaultChar = BYTE(std::clamp(first - 1, 0, 255));
        tm.tmBreakChar = BYTE(std::clamp(first, 0, 255));
    } else {
        // What GDI reports for OpenType faces with PostScript outlines.
        tm.tmFirstChar = BYTE(std::clamp(first, 0, 255));
        tm.tmDefaultChar = BYTE(first > 0 ? std::min(first - 1, 255) : first + 1);
        tm.tmBreakChar = BYTE(first > 0 ? std::min(first, 255) : first + 2);
    }
    tm.tmLastChar = BYTE(std::clamp(last, 0, 255));
    tm.tmItalic = (lf.lfItalic || m_face->IsItalic()) ? 255 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 255 : 0;
    tm.tmStruckOut = lf.lfStrikeOut ? 255 : 0;
    // TMPF_FIXED_PITCH set means a variable-pitch font, as GDI has it.
    bool fixed = t.fixedPitch || t.panose[3] == 9;
    tm.tmPitchAndFamily = BYTE(FamilyOf(t) | TMPF_VECTOR | (m_face->IsTrueTypeOutlines() ? TMPF_TRUETYPE : TMPF_DEVICE) |
                               (fixed ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = (m_face->HasSymbolCmap() || lf.lfCharSet == SYMBOL_CHARSET) ? SYMBOL_CHARSET : ANSI_CHARSET;
}

int RealizedFont::Scaled(int fontUnits) const
{
    const double scale = m_unitScale > 0 ? m_unitScale : double(m_size.ppem) / m_face->Tables().unitsPerEm;
    return int(std::lround(fontUnits * scale));
}

int RealizedFont::ScaledX(int fontUnits) const
{
    const double scale = m_unitScale > 0 ? m_unitScale : double(m_size.ppem) / m_face->Tables().unitsPerEm;
    return int(std::lround(fontUnits * scale * m_size.widthScale));
}

int RealizedFont::UnderlineThickness() const
{
    return std::max(1, Scaled(m_face->Tables().underlineThickness));
}

int RealizedFont::StrikeoutThickness() const
{
    return std::max(1, Scaled(m_face->Tables().strikeoutSize));
}

int RealizedFont::ToLogicalX(double device) const
{
    return RoundHalfTowardZero(device / m_scaleX);
}

int RealizedFont::ToLogicalY(double device) const
{
    return RoundHalfTowardZero(device / m_scaleY);
}

TEXTMETRIC RealizedFont::LogicalMetrics() const
{
    TEXTMETRIC tm = m_metrics;
    tm.tmHeight = ToLogicalY(m_metrics.tmHeight);
    tm.tmAscent = ToLogicalY(m_metrics.tmAscent);
    tm.tmDescent = ToLogicalY(m_metrics.tmDescent);
    tm.tmInternalLeading = ToLogicalY(m_metrics.tmInternalLeading);
    tm.tmExternalLeading = ToLogicalY(m_metrics.tmExternalLeading);
    tm.tmAveCharWidth = ToLogicalX(m_metrics.tmAveCharWidth);
    tm.tmMaxCharWidth = ToLogicalX(m_metrics.tmMaxCharWidth);
    tm.tmOverhang = ToLogicalX(m_metrics.tmOverhang);
    return tm;
}

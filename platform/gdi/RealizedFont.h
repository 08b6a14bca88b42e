// The font selected into a DC as the device draws it: the face at the pixel size the LOGFONT
// asks for under the DC's mapping, GDI's device metrics at that size, and the conversions of
// device lengths back to logical units. Internal to platform/gdi (Fonts.cpp, Text.cpp).
#pragma once

#include <memory>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/GdiTypes.h"

struct GdiDC;
struct GdiFont;

class RealizedFont {
public:
    // False when the DC has no usable font.
    bool Realize(const GdiDC& dc);
    // The face as font enumeration describes it: at the cell height of a 32-pixel em, scaled
    // exactly rather than at a whole em.
    bool RealizeForEnumeration(GdiFont& font);

    FontFace& Face() const { return *m_face; }
    const FontFaceSize& Size() const { return m_size; }
    const LOGFONT& LogFont() const { return *m_logFont; }
    bool SymbolMapping() const { return m_symbol; }
    // Counter-clockwise rotation of the baseline in radians (the escapement).
    double Escapement() const { return m_escapement; }

    UINT Glyph(UINT ch) const { return m_face->GlyphIndex(ch, m_symbol); }
    int Advance(UINT ch) const
    {
        return ch < 256 ? m_face->ByteAdvance(m_size, static_cast<unsigned char>(ch), m_symbol)
                        : m_face->Advance(m_size, Glyph(ch));
    }
    FontGlyphBox Box(UINT glyph, bool hinted = true) const { return m_face->GlyphBox(m_size, glyph, hinted); }
    // The advances of count bytes added up, each as the face's ByteAdvance gives it, from a table
    // this thread keeps per face and size: a text extent per character added to a word then
    // takes no lock once the word's letters are known.
    int ByteAdvanceSum(const unsigned char* bytes, int count) const;

    // TEXTMETRIC in device pixels, and in the DC's logical units.
    const TEXTMETRIC& Metrics() const { return m_metrics; }
    TEXTMETRIC LogicalMetrics() const;
    // A length in font units at the device size, rounded as GDI rounds metrics.
    int Scaled(int fontUnits) const;
    int ScaledX(int fontUnits) const;
    // Underline and strike-out: offsets above the baseline and thicknesses, in device pixels.
    int UnderlinePosition() const { return Scaled(m_face->Tables().underlinePosition); }
    int UnderlineThickness() const;
    int StrikeoutPosition() const { return Scaled(m_face->Tables().strikeoutPosition); }
    int StrikeoutThickness() const;

    double ScaleX() const { return m_scaleX; }
    double ScaleY() const { return m_scaleY; }
    // Device lengths in logical units, halves rounded towards zero as GDI converts metrics.
    // Inline and without a division at scale 1: a text extent converts two lengths per call.
    int ToLogicalX(double device) const { return RoundHalfTowardZero(m_scaleX == 1.0 ? device : device / m_scaleX); }
    int ToLogicalY(double device) const { return RoundHalfTowardZero(m_scaleY == 1.0 ? device : device / m_scaleY); }

private:
    // The least integer not below `value` for values an int holds, as std::ceil gives it, without
    // the library call.
    static int CeilToInt(double value)
    {
        const int truncated = int(value);
        return double(truncated) < value ? truncated + 1 : truncated;
    }
    static int RoundHalfTowardZero(double value)
    {
        return value >= 0 ? CeilToInt(value - 0.5) : -CeilToInt(-value - 0.5);
    }

    void Compute(GdiFont& font, int deviceHeight, int deviceWidth, int logPixelsX, int logPixelsY);

    // The selected font's face, which that font holds while it is selected: no count is taken
    // for the length of one call.
    FontFace* m_face = nullptr;
    const GdiFont* m_font = nullptr;
    const LOGFONT* m_logFont = nullptr;
    FontFaceSize m_size;
    bool m_symbol = false;
    double m_escapement = 0.0;
    double m_scaleX = 1.0, m_scaleY = 1.0;
    double m_unitScale = 0.0;   // pixels per font unit for the metrics, when not ppem / em
    // Left unset until realized (only a realized font is read): clearing it on every text extent
    // cost more than the rest of the call.
    TEXTMETRIC m_metrics;
};

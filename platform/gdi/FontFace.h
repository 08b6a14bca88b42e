// One font file opened by FreeType and shared by every font of that face: the one engine that
// gives GDI's metrics, glyph outlines, glyph bitmaps, kerning and table data.
// Internal to platform/gdi; FreeType stays inside FontFace.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QRect>

#include "platform/gdi/GdiTypes.h"

// The values of a face's head, hhea, OS/2 and post tables that GDI reports, in font units.
struct FontFaceTables {
    int unitsPerEm = 2048;
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;   // head bounding box
    int macStyle = 0;
    int lowestRecPPEM = 0;
    int hheaAscender = 0, hheaDescender = 0, hheaLineGap = 0;
    int caretSlopeRise = 1, caretSlopeRun = 0;
    bool hasOS2 = false;
    int xAvgCharWidth = 0;
    int weightClass = 400;
    int fsType = 0;
    int fsSelection = 0;
    int typoAscender = 0, typoDescender = 0, typoLineGap = 0;
    int winAscent = 0, winDescent = 0;
    int xHeight = 0, capHeight = 0;
    int firstCharIndex = 0, lastCharIndex = 0;
    int subscriptXSize = 0, subscriptYSize = 0, subscriptXOffset = 0, subscriptYOffset = 0;
    int superscriptXSize = 0, superscriptYSize = 0, superscriptXOffset = 0, superscriptYOffset = 0;
    int strikeoutSize = 0, strikeoutPosition = 0;
    BYTE panose[10] = {};
    long italicAngle = 0;                          // post, 16.16 degrees
    int underlinePosition = 0, underlineThickness = 0;
    bool fixedPitch = false;
};

// A face at one device size: the em in pixels and the styles FreeType must add to it. A font
// made narrower or wider than its design (lfWidth) keeps the em and scales horizontally.
struct FontFaceSize {
    int ppem = 16;
    double widthScale = 1.0;
    bool embolden = false;
    bool oblique = false;
    bool operator==(const FontFaceSize& o) const
    {
        return ppem == o.ppem && widthScale == o.widthScale && embolden == o.embolden && oblique == o.oblique;
    }
};

// A glyph's box as GDI's GGO_METRICS gives it, in device pixels, y up from the baseline.
struct FontGlyphBox {
    int advance = 0;            // the hinted advance width
    UINT blackBoxX = 1, blackBoxY = 1;
    int originX = 0, originY = 0;   // the black box's top-left corner
};

// A glyph outline as the font holds it, in pixels with y up from the origin. Points carry the
// TrueType tags: on the curve, a quadratic control point, or a cubic control point.
struct FontGlyphOutline {
    enum Tag : BYTE { on, conic, cubic };
    struct Point {
        double x, y;
        Tag tag;
    };
    std::vector<std::vector<Point>> contours;
    bool cubicCurves = false;   // CFF outlines
};

// A linear map of glyph space (y up): x' = xx x + xy y, y' = yx x + yy y.
struct FontMatrix {
    double xx = 1.0, xy = 0.0, yx = 0.0, yy = 1.0;
    bool IsIdentity() const { return xx == 1.0 && xy == 0.0 && yx == 0.0 && yy == 1.0; }
};

// A glyph at `left`, `top` (device pixels, y down) relative to the pen position on the baseline:
// without smoothing, rows of bits, most significant bit first; smoothed (`grey`), a byte a pixel
// holding how much of it the glyph covers in GDI's 17 levels, 0 to 16.
struct FontGlyphBitmap {
    static const int fullLevel = 16;
    int left = 0, top = 0;
    int width = 0, height = 0;
    int pitch = 0;
    bool grey = false;
    std::vector<BYTE> bits;
    bool Pixel(int x, int y) const { return bits[size_t(y) * pitch + (x >> 3)] & (0x80 >> (x & 7)); }
    int Level(int x, int y) const { return bits[size_t(y) * pitch + x]; }
};

// A pair of the 'kern' table, by glyph index, in font units.
struct FontKernPair {
    UINT left, right;
    int value;
};

class FontFace {
public:
    // NULL when the file cannot be read as a scalable font.
    static std::shared_ptr<FontFace> Open(const std::string& path, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const { return m_path; }
    int Index() const { return m_index; }

    // Names from the name table (Windows English first), in code page 1252.
    const std::string& FamilyName() const { return m_family; }   // name 1
    const std::string& StyleName() const { return m_style; }     // name 2
    const std::string& UniqueName() const { return m_unique; }   // name 3: GDI's "full name"
    const std::string& FullName() const { return m_full; }       // name 4: GDI's face name

    const FontFaceTables& Tables() const { return m_tables; }
    bool IsTrueTypeOutlines() const { return m_trueTypeOutlines; }
    bool HasSymbolCmap() const { return m_symbolCmap; }
    bool HasUnicodeCmap() const { return m_unicodeCmap; }
    // A symbol face without a symbol map: its Unicode map holds symbols at the letters' codes.
    bool HasSymbolGlyphNames() const { return m_symbolGlyphNames; }
    bool IsBold() const;
    bool IsItalic() const;

    // The glyph of a character code: a code page 1252 byte or, above 255, a Unicode character.
    // With symbol mapping a byte is looked up as it is and as 0xF000 + byte (the private-use
    // range of symbol cmaps), never through the code page.
    UINT GlyphIndex(UINT ch, bool symbolMapping) const;
    UINT GlyphCount() const;
    // The lowest character code the cmap maps to the glyph (in the symbol cmap with symbol
    // mapping, else the Unicode one); 0xFFFFFFFF when none does.
    UINT CodeOfGlyph(UINT glyph, bool symbolMapping);

    // The box of the outline's exact bounds on the pixel grid, after `matrix` when given (the
    // advance stays untransformed).
    FontGlyphBox GlyphBox(const FontFaceSize& size, UINT glyph, bool hinted, const FontMatrix* matrix = nullptr);
    int Advance(const FontFaceSize& size, UINT glyph) { return GlyphBox(size, glyph, true).advance; }
    // The advance of a byte's glyph, as Advance(size, GlyphIndex(byte, symbolMapping)) gives it,
    // kept per size so that measuring text reads it from a table.
    int ByteAdvance(const FontFaceSize& size, unsigned char byte, bool symbolMapping);
    // The outline with hinting at the size (or scaled without), synthesised styles applied;
    // kept once read, as GDI keeps the glyphs of a realised font.
    bool Outline(const FontFaceSize& size, UINT glyph, bool hinted, FontGlyphOutline* outline);
    // The hinted glyph rendered in one bit per pixel, transformed about the pen position, which
    // sits (fracX, fracY) device pixels (y down) from the integer pixel the bitmap is placed by.
    // `grey` renders it in grey levels instead, as GDI smooths text. A glyph of more than
    // `wholeGlyphLimit` pixels is rendered only where it meets `reach` (device pixels about the
    // pen position, y down) when one is given: a damaged or absurd font size must not make
    // bitmaps of hundreds of megabytes for the few pixels a window shows.
    static constexpr double wholeGlyphLimit = double(1 << 22);
    bool Bitmap(const FontFaceSize& size, UINT glyph, const FontMatrix& matrix, double fracX, double fracY,
                FontGlyphBitmap* bitmap, bool grey = false, const QRect* reach = nullptr);
    // Whether GDI smooths the face's text at an em of `ppem` pixels: as the font's own table of
    // sizes (its "gasp" table) says; never for a face without one.
    bool SmoothsAt(int ppem);
    // How many pixels synthetic bold adds to a glyph's width and height at an em.
    static int EmboldenPixels(int ppem);

    // The format 0 pairs of the 'kern' table in its order (GDI does not read GPOS).
    const std::vector<FontKernPair>& KernPairs();

    // A table's bytes (tag in FreeType's big-endian order; 0 is the whole file); false when
    // there is no such table.
    bool TableData(unsigned long tag, std::vector<BYTE>* data);

private:
    FontFace() = default;
    // The glyph FreeType's maps give a character code, uncached.
    UINT MappedGlyph(UINT ch, bool symbolMapping) const;
    // The outline as FreeType loads it now, uncached.
    bool ReadOutline(const FontFaceSize& size, UINT glyph, bool hinted, FontGlyphOutline* outline);
    struct Engine;
    std::unique_ptr<Engine> m_engine;
    std::string m_path;
    int m_index = 0;
    std::string m_family, m_style, m_unique, m_full;
    FontFaceTables m_tables;
    bool m_trueTypeOutlines = false;
    bool m_symbolCmap = false;
    bool m_unicodeCmap = false;
    bool m_symbolGlyphNames = false;
    bool m_kernLoaded = false;
    std::vector<FontKernPair> m_kernPairs;
    // The 'gasp' table's ranges: the largest em of each and whether it is drawn in grey.
    struct GaspRange {
        int maxPpem;
        int grey;
    };
    static const int gaspDoGray = 0x0002;
    bool m_gaspRead = false;
    std::vector<GaspRange> m_gasp;
};

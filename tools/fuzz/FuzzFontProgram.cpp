// A font program as the PDF writer reads it for embedding: its kind, its PostScript name, the
// glyphs of every one-byte code with the parts of composite glyphs, and the subset of those
// glyphs, which must read again to the same glyphs; the glyph names of a CFF symbol face; and
// the bytes as CFF data.
#include "tools/fuzz/FuzzTargets.h"

#include <cstdlib>
#include <set>
#include <string>

#include "export/TrueTypeSubsetter.h"

int FuzzFontProgram(const uint8_t* data, size_t size)
{
    const std::string font(reinterpret_cast<const char*>(data), size);
    CTrueTypeSubsetter::KindOf(font);
    CTrueTypeSubsetter::PostScriptName(font);
    CTrueTypeSubsetter::NameKeyedCff(font);
    CTrueTypeSubsetter::SymbolGlyphNames(font);
    std::set<unsigned char> codes;
    for (unsigned c = 0; c < 256; ++c)
        codes.insert(static_cast<unsigned char>(c));
    const std::set<unsigned> glyphs = CTrueTypeSubsetter::GlyphsOfCodes(font, codes);
    std::string subset;
    if (glyphs.empty() || !CTrueTypeSubsetter::Subset(font, glyphs, subset))
        return 0;
    // The subset keeps the cmap and the outlines of its glyphs, so it reads to the same glyphs.
    if (CTrueTypeSubsetter::GlyphsOfCodes(subset, codes) != glyphs)
        std::abort();
    return 0;
}

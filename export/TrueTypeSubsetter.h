// Reads the font programs a PDF export embeds: tells TrueType outlines from CFF ones, finds a
// font's PostScript name and makes a subset of a TrueType file that keeps only the glyphs some
// character codes show. The subset keeps every glyph id (unused glyphs become empty), so the
// font's cmap, metrics and hinting stay valid unchanged. Every offset and length of the file is
// checked before it is used: a file that does not add up is refused, never read past its end.
#pragma once

#include <set>
#include <string>
#include <vector>

class CTrueTypeSubsetter {
public:
    enum ProgramKind { kUnknown = 0, kTrueType, kOpenTypeCff };

    // What the bytes hold: one sfnt with 'glyf' outlines, one with a 'CFF ' table, or neither
    // (collections, Type 1 files, damaged files).
    static ProgramKind KindOf(const std::string& font);
    // The glyph ids that the one-byte codes show through any of the font's cmap subtables a PDF
    // viewer may use for a simple TrueType font (codes through code page 1252 to Unicode, the
    // symbol area at 0xF000 and the codes themselves), with glyph 0 and the parts of composite
    // glyphs. Empty when the font cannot be read or has no Windows or Unicode cmap.
    static std::set<unsigned> GlyphsOfCodes(const std::string& font, const std::set<unsigned char>& codes);
    // A TrueType file holding only the given glyphs' outlines, with long offsets; FALSE (and
    // `out` untouched) when the font cannot be subset safely.
    static bool Subset(const std::string& font, const std::set<unsigned>& glyphs, std::string& out);
    // The name record 6 of the font as a PDF name's characters (CExportEscapes::EscapeName); empty
    // when the font has none.
    static std::string PostScriptName(const std::string& font);
    // The bare CFF data of an OpenType font when it is a name-keyed (not CID) font a PDF 1.4
    // Type1C stream can hold; empty otherwise.
    static std::string NameKeyedCff(const std::string& cffTable);
    // The glyph name of each one-byte code of an OpenType face with CFF outlines, as a symbol
    // face maps its bytes (the symbol area at 0xF000, then the bytes themselves); empty names
    // for codes without a glyph, and all empty when the font cannot be read.
    static std::vector<std::string> SymbolGlyphNames(const std::string& font);
    // Six capital letters that mark a subset's name, the same for the same name and glyphs.
    static std::string SubsetTag(const std::string& name, const std::set<unsigned>& glyphs);
};

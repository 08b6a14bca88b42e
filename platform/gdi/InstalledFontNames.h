// The names of every installed font file as fontconfig lists them: family, style and
// PostScript name, in fontconfig's order. Exporters name fonts by these; the platform keeps
// fontconfig to itself.
#pragma once

#include <string>
#include <vector>

struct InstalledFontName {
    std::string family;
    std::string style;      // "Regular", "Bold", "Italic", "Bold Italic", "Book", ...
    std::string psName;
};

// Files without a family or a PostScript name are left out.
std::vector<InstalledFontName> ListInstalledFontNames();

// The TrueType and OpenType font files fontconfig knows, each file once, in path order: the
// files the font catalogue reads the naming tables of.
std::vector<std::string> ListInstalledFontFiles();

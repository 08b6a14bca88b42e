/*
 * Turns a family name and two style flags into a PostScript name by asking fontconfig. FacesOf
 * lists the faces whose first family name equals the request, and GetPSFontName picks among them
 * through FindStyle, falling back step by step. Nothing is cached, so each call queries the
 * catalogue again.
 */
#include "model/ExportFontNames.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <vector>

namespace {

struct CatalogueEntry {
    std::string style;
    std::string psName;
};

// The installed faces of the family, in the catalogue's order.
std::vector<CatalogueEntry> FacesOf(const std::string& family)
{
    std::vector<CatalogueEntry> faces;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_POSTSCRIPT_NAME, nullptr);
    FcFontSet* set = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* name = nullptr;
        FcChar8* style = nullptr;
        FcChar8* ps = nullptr;
        // Only the first family name of a face is compared, byte for byte.
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch ||
            family != reinterpret_cast<const char*>(name))
            continue;
        // A face without a PostScript name is left out, and so does not count when the family is
        // tested for a single face.
        if (FcPatternGetString(set->fonts[i], FC_POSTSCRIPT_NAME, 0, &ps) != FcResultMatch)
            continue;
        CatalogueEntry entry;
        if (FcPatternGetString(set->fonts[i], FC_STYLE, 0, &style) == FcResultMatch)
            entry.style = reinterpret_cast<const char*>(style);
        entry.psName = reinterpret_cast<const char*>(ps);
        faces.push_back(entry);
    }
    // The strings read above belong to the set's patterns; the entries hold copies, so the set can
    // go now.
    if (set)
        FcFontSetDestroy(set);
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    return faces;
}

const CatalogueEntry* FindStyle(const std::vector<CatalogueEntry>& faces, const std::string& style, bool book)
{
    // With book set, whichever of the two styles comes first in the catalogue wins.
    for (const CatalogueEntry& entry : faces)
        if (entry.style == style || (book && entry.style == "Book"))
            return &entry;
    return nullptr;
}

}  // namespace

std::string CExportFontNames::GetPSFontName(const std::string& face, LONG bold, LONG italic)
{
    const std::vector<CatalogueEntry> faces = FacesOf(face);
    if (faces.size() == 1)
        return faces[0].psName;
    const std::string wanted = bold && italic ? "Bold Italic" : bold ? "Bold" : italic ? "Italic" : "Regular";
    const CatalogueEntry* found = FindStyle(faces, wanted, wanted == "Regular");
    // Each pass runs only while nothing is found: a family with Regular and Bold, asked for Bold
    // Italic, ends at Bold.
    for (const char* fallback : {"Bold", "Bold Italic", "Italic"})
        if (found == nullptr)
            found = FindStyle(faces, fallback, false);
    return found ? found->psName : "ArialMT";
}

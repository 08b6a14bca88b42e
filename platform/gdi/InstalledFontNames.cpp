/*
 * Two queries run against fontconfig's font list through one shared visitor, which owns and frees
 * the fontconfig objects. Each query passes an object set naming the properties it needs and a
 * lambda that copies the strings it keeps into standard containers.
 */
#include "platform/gdi/InstalledFontNames.h"

#include <algorithm>
#include <cstring>

#include <fontconfig/fontconfig.h>

namespace {

// Hands each font fontconfig lists, with the properties of the object set (which it takes over),
// to the visitor.
template <class Visit>
void VisitListedFonts(FcObjectSet* objects, Visit visit)
{
    // An empty pattern puts no condition on the fonts, so the whole list comes back.
    FcPattern* pattern = FcPatternCreate();
    FcFontSet* set = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    for (int i = 0; set && i < set->nfont; ++i)
        visit(set->fonts[i]);
    if (set)
        FcFontSetDestroy(set);
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
}

// The strings compared are fontconfig's own format names; a font that reports no format is turned
// down.
bool IsListedSfnt(FcPattern* font)
{
    FcChar8* format = nullptr;
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch || !format)
        return false;
    const char* text = reinterpret_cast<const char*>(format);
    return std::strcmp(text, "TrueType") == 0 || std::strcmp(text, "CFF") == 0;
}

}  // namespace

std::vector<InstalledFontName> ListInstalledFontNames()
{
    std::vector<InstalledFontName> names;
    VisitListedFonts(FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_POSTSCRIPT_NAME, nullptr), [&names](FcPattern* font) {
        FcChar8* family = nullptr;
        FcChar8* style = nullptr;
        FcChar8* ps = nullptr;
        // The strings belong to the pattern and die with the font set, hence the copies below. A
        // missing style only leaves that field empty.
        if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch ||
            FcPatternGetString(font, FC_POSTSCRIPT_NAME, 0, &ps) != FcResultMatch)
            return;
        InstalledFontName name;
        name.family = reinterpret_cast<const char*>(family);
        if (FcPatternGetString(font, FC_STYLE, 0, &style) == FcResultMatch)
            name.style = reinterpret_cast<const char*>(style);
        name.psName = reinterpret_cast<const char*>(ps);
        names.push_back(name);
    });
    return names;
}

std::vector<std::string> ListInstalledFontFiles()
{
    std::vector<std::string> files;
    if (!FcInit())
        return files;
    VisitListedFonts(FcObjectSetBuild(FC_FILE, FC_FONTFORMAT, nullptr), [&files](FcPattern* font) {
        FcChar8* file = nullptr;
        if (IsListedSfnt(font) && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file)
            files.emplace_back(reinterpret_cast<const char*>(file));
    });
    // A collection file is listed once per face. Sorting brings equal paths together, which
    // std::unique needs to drop the repeats.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

/*
 * Turns a LOGFONT into an open font face by asking fontconfig for ranked candidates and taking the
 * first that opens as an sfnt font, and lists such faces for enumeration. Match builds a search
 * key, looks in its cache, and otherwise lets Face open the chosen file, so different requests
 * that end at one file share one FontFace. Faces fills its list on first use. Adding or removing a
 * program font ends in Forget, which empties the match cache and the list. One non-recursive mutex
 * guards the caches, so methods release it before calling another that takes it.
 */
#include "platform/gdi/FontCatalog.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <tuple>

#include <fontconfig/fontconfig.h>

#include "platform/gdi/FontFace.h"

namespace {

std::string Lower(std::string text)
{
    // The cast matters: std::tolower is undefined for a negative char, which a byte above 0x7F is
    // where char is signed.
    for (char& ch : text)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// The generic family a LOGFONT's pitch and family bits ask for; empty when they leave it open.
std::string GenericFamily(const LOGFONT& font)
{
    // The family bits decide first, so FF_SWISS with FIXED_PITCH still gives sans-serif; the pitch
    // counts only when no listed family is set.
    switch (font.lfPitchAndFamily & 0xF0) {
    case FF_ROMAN:
        return "serif";
    case FF_SWISS:
        return "sans-serif";
    case FF_MODERN:
        return "monospace";
    case FF_SCRIPT:
        return "cursive";
    case FF_DECORATIVE:
        return "fantasy";
    default:
        return (font.lfPitchAndFamily & 0x03) == FIXED_PITCH ? "monospace" : std::string();
    }
}

// The LOGFONT's face name, or the generic family its pitch and family ask for.
std::string RequestedFamily(const LOGFONT& font)
{
    // A name that fills the whole array has no terminator, so the length is bounded by
    // LF_FACESIZE.
    size_t length = strnlen(font.lfFaceName, LF_FACESIZE);
    if (length)
        return std::string(font.lfFaceName, length);
    std::string generic = GenericFamily(font);
    return generic.empty() ? "sans-serif" : generic;
}

// Zero or less means no preference and becomes 400; larger values stop at 1000, the top of the
// OpenType weight scale that Match converts from.
int RequestedWeight(const LOGFONT& font)
{
    return font.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(font.lfWeight, 1000);
}

// GDI draws only TrueType and OpenType (sfnt) faces through this layer.
bool IsSfntFormat(FcPattern* pattern)
{
    FcChar8* format = nullptr;
    if (FcPatternGetString(pattern, FC_FONTFORMAT, 0, &format) != FcResultMatch || !format)
        return false;
    return std::strcmp(reinterpret_cast<const char*>(format), "TrueType") == 0 ||
           std::strcmp(reinterpret_cast<const char*>(format), "CFF") == 0;
}

bool FileOf(FcPattern* pattern, std::string* path, int* index)
{
    FcChar8* file = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch || !file)
        return false;
    int id = 0;
    if (FcPatternGetInteger(pattern, FC_INDEX, 0, &id) != FcResultMatch)
        id = 0;
    *path = reinterpret_cast<const char*>(file);
    *index = id;
    return true;
}

int StyleRank(const FontFace& face)
{
    return (face.IsBold() ? 1 : 0) + (face.IsItalic() ? 2 : 0);
}

}  // namespace

FontCatalog& FontCatalog::Instance()
{
    static FontCatalog* catalog = new FontCatalog;   // lives as long as the fonts selected into DCs
    return *catalog;
}

std::shared_ptr<FontFace> FontCatalog::Face(const std::string& path, int index)
{
    // The lock is held while the file opens, so two callers cannot open it twice. A failed open is
    // not remembered and is tried again next time.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto key = std::make_pair(path, index);
    auto found = m_faces.find(key);
    if (found != m_faces.end())
        return found->second;
    std::shared_ptr<FontFace> face = FontFace::Open(path, index);
    if (face)
        m_faces[key] = face;
    return face;
}

std::shared_ptr<FontFace> FontCatalog::Match(const LOGFONT& font)
{
    const std::string family = RequestedFamily(font);
    // A face that is not installed falls back to the kind of face the pitch and family bits
    // describe, as GDI's font mapper takes them; fontconfig weighs the name first.
    const std::string generic = GenericFamily(font);
    const int weight = RequestedWeight(font);
    const bool italic = font.lfItalic != 0;
    const bool symbol = font.lfCharSet == SYMBOL_CHARSET;
    // For example "arial\nsans-serif\n700i" for bold italic Arial with FF_SWISS. The name is
    // lowered so that spellings differing only in case share an entry.
    std::string key = Lower(family) + '\n' + generic + '\n' + std::to_string(weight) + (italic ? "i" : "r") +
                      (symbol ? "s" : "");
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_matches.find(key);
        if (found != m_matches.end())
            return found->second;
    }

    std::shared_ptr<FontFace> result;
    if (FcInit()) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        // With no face name the family already is the generic one and is not added twice.
        if (!generic.empty() && generic != family)
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
        // Fontconfig needs both substitutions before sorting: the first applies the configured
        // rules and aliases, the second fills in what the pattern leaves open.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult status = FcResultNoMatch;
        // A sorted list rather than a single best match, so the loop can move on when a candidate
        // is of the wrong format or does not open.
        FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &status);
        if (fonts) {
            // The first sfnt face fontconfig ranks, skipping Type 1 and bitmap files.
            for (int i = 0; i < fonts->nfont && !result; ++i) {
                std::string path;
                int index = 0;
                if (IsSfntFormat(fonts->fonts[i]) && FileOf(fonts->fonts[i], &path, &index))
                    result = Face(path, index);
            }
            FcFontSetDestroy(fonts);
        }
        FcPatternDestroy(pattern);
    }
    // A failed search is not cached, so the next request looks again.
    if (result) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_matches[key] = result;
    }
    return result;
}

const std::vector<FontCatalog::Entry>& FontCatalog::Faces()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_listed)
            return m_entries;
    }
    std::vector<std::tuple<std::string, int, Entry>> found;
    if (FcInit()) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // The patterns returned carry only the properties named here, and IsSfntFormat and FileOf
        // read just these three.
        FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FONTFORMAT, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
        if (fonts) {
            for (int i = 0; i < fonts->nfont; ++i) {
                Entry entry;
                if (!IsSfntFormat(fonts->fonts[i]) || !FileOf(fonts->fonts[i], &entry.path, &entry.index))
                    continue;
                // Read the names and style without keeping the file open.
                std::shared_ptr<FontFace> face = FontFace::Open(entry.path, entry.index);
                if (!face || face->FamilyName().empty())
                    continue;
                entry.family = face->FamilyName();
                entry.style = face->StyleName();
                entry.full = face->FullName();
                found.emplace_back(Lower(entry.family), StyleRank(*face), entry);
            }
            FcFontSetDestroy(fonts);
        }
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a).style, std::get<2>(a).path) <
               std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b).style, std::get<2>(b).path);
    });
    std::lock_guard<std::mutex> lock(m_mutex);
    // Another thread may have stored its list while this one was reading fonts; adding a second
    // would double the entries.
    if (!m_listed) {
        for (auto& item : found)
            m_entries.push_back(std::get<2>(item));
        m_listed = true;
    }
    return m_entries;
}

void FontCatalog::Forget()
{
    // m_faces is left alone, so open faces stay shared with whoever holds them. A reference got
    // from Faces sees the emptied list until Faces runs again.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_matches.clear();
    m_entries.clear();
    m_listed = false;
}

int FontCatalog::AddFile(const std::string& path)
{
    // Opening face 0 first turns away files this layer cannot draw before fontconfig learns of
    // them.
    std::shared_ptr<FontFace> face = FontFace::Open(path, 0);
    if (!face || !FcInit() || !FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str())))
        return 0;
    m_added.push_back(path);
    Forget();
    return 1;
}

bool FontCatalog::RemoveFile(const std::string& path)
{
    auto found = std::find(m_added.begin(), m_added.end(), path);
    if (found == m_added.end())
        return false;
    // Takes off one entry: a path added twice is listed twice and stays available until removed
    // again.
    m_added.erase(found);
    // Fontconfig drops the program's fonts only all at once: the others come back.
    FcConfigAppFontClear(nullptr);
    for (const std::string& kept : m_added)
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(kept.c_str()));
    Forget();
    return true;
}

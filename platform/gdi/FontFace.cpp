/*
 * Opens scalable sfnt fonts through FreeType and answers what GDI text needs of them: glyph
 * numbers, advances, boxes, outlines, bitmaps, kerning and raw tables. Open copies the metric
 * tables and names once; later calls turn a character into a glyph and pass it to Engine::Load,
 * which leaves the styled outline in FreeType's single glyph slot for the caller to measure, copy
 * or rasterise. The selected character map, active size and slot belong to the face and change
 * from call to call, so methods using them work under the engine's recursive mutex. Boxes,
 * outlines and bitmaps go into per-face caches that are emptied whole at a limit.
 */
#include "platform/gdi/FontFace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "platform/win/CodePage.h"

namespace {

// FreeType's library object; faces share it, so creating and closing faces is serialised.
std::mutex& LibraryMutex()
{
    static std::mutex mutex;
    return mutex;
}

FT_Library Library()
{
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            lib = nullptr;
        return lib;
    }();
    return library;
}

// FreeType's strength for synthetic bold is a twenty-fourth of the em; GDI thickens by whole
// pixels, at least one.
FT_Pos EmboldenStrength(int ppem)
{
    // Rounds to the nearest pixel, then to at least one, in 26.6 units: 35 ppem gives 47 / 24 = 1
    // pixel (64), 36 gives 48 / 24 = 2 pixels (128).
    int pixels = (ppem + 12) / 24;
    return FT_Pos(pixels < 1 ? 1 : pixels) * 64;
}

// FreeType's slant for synthetic italics, as FT_GlyphSlot_Oblique uses it (about 12 degrees).
const FT_Fixed obliqueShear = 0x0366A;

// Round 26.6 values to whole pixels, down and up. Masking with -64 also rounds negative values the
// right way: -10 gives -64 from Floor64 and 0 from Ceil64, where division would truncate towards
// zero.
FT_Pos Floor64(FT_Pos v) { return v & -64; }
FT_Pos Ceil64(FT_Pos v) { return (v + 63) & -64; }

std::string NameToAnsi(const FT_SfntName& name)
{
    std::string text;
    if (name.platform_id == TT_PLATFORM_MICROSOFT || name.platform_id == TT_PLATFORM_APPLE_UNICODE) {
        // These records hold big-endian UTF-16. Each 16-bit unit is converted separately, one that
        // has no ANSI byte becomes '?', and an odd last byte is ignored.
        for (FT_UInt i = 0; i + 1 < name.string_len; i += 2) {
            char16_t ch = char16_t((name.string[i] << 8) | name.string[i + 1]);
            unsigned char byte = '?';
            if (!UnicodeToAnsi(ch, &byte))
                byte = '?';
            text.push_back(char(byte));
        }
    } else {
        for (FT_UInt i = 0; i < name.string_len; ++i)
            text.push_back(name.string[i] < 0x80 ? char(name.string[i]) : '?');
    }
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

// The name record GDI would show: Windows English, then any Windows language, then Macintosh.
std::string FaceName(FT_Face face, FT_UShort nameId)
{
    int best = -1, bestRank = 0;
    FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != nameId)
            continue;
        int rank = 0;
        if (name.platform_id == TT_PLATFORM_MICROSOFT)
            rank = name.language_id == 0x409 ? 4 : 3;
        else if (name.platform_id == TT_PLATFORM_MACINTOSH && name.encoding_id == TT_MAC_ID_ROMAN)
            rank = name.language_id == TT_MAC_LANGID_ENGLISH ? 2 : 1;
        // Rank 0 never wins, so records from other platforms are passed over; of equal ranks the
        // first one stays.
        if (rank > bestRank) {
            best = int(i);
            bestRank = rank;
        }
    }
    if (best < 0)
        return std::string();
    FT_SfntName name;
    FT_Get_Sfnt_Name(face, FT_UInt(best), &name);
    return NameToAnsi(name);
}

// Everything that changes a glyph's pixels at an untransformed, whole-pixel position. A new
// setting that affects drawing must join both sides of the comparison, or glyphs drawn differently
// would share a cache entry.
struct BitmapKey {
    int ppem;
    double widthScale;
    bool embolden, oblique;
    UINT glyph;
    bool grey;
    bool operator<(const BitmapKey& o) const
    {
        return std::tie(ppem, widthScale, embolden, oblique, glyph, grey) <
               std::tie(o.ppem, o.widthScale, o.embolden, o.oblique, o.glyph, o.grey);
    }
};

struct BoxKey {
    BitmapKey glyph;
    bool hinted;
    bool operator<(const BoxKey& o) const
    {
        return std::tie(glyph, hinted) < std::tie(o.glyph, o.hinted);
    }
};

// The limits count entries, not bytes. A cache that reaches its limit is emptied and filled again
// rather than trimmed.
const size_t cacheLimit = 8192;
// Outlines are larger than boxes: a few thousand glyphs' worth, as a few fonts in a few sizes.
const size_t outlineCacheLimit = 4096;
// Text composition measures in a handful of sizes at a time; past this many the tables start over.
const size_t advanceTableLimit = 64;

}  // namespace

// Owns the FT_Face with everything cached from it. Its recursive mutex lets ByteAdvance call
// GlyphIndex and GlyphBox, and KernPairs call TableData, while already holding it.
struct FontFace::Engine {
    FT_Face face = nullptr;
    FT_CharMap unicodeMap = nullptr;
    FT_CharMap symbolMap = nullptr;   // (3,0)
    std::map<int, FT_Size> sizes;
    std::map<BoxKey, FontGlyphBox> boxes;
    std::map<BitmapKey, FontGlyphBitmap> bitmaps;
    // The outlines already read, as glyph outlines are fetched again for every character typed.
    std::map<BoxKey, FontGlyphOutline> outlines;
    std::map<UINT, UINT> codes[2];   // glyph -> lowest code: Unicode cmap, symbol mapping
    bool codesBuilt[2] = {false, false};
    // The glyph of each byte, through code page 1252 and as a symbol byte: measuring looks a
    // byte up without switching FreeType's character map.
    std::array<UINT, 256> byteGlyphs[2];
    bool byteGlyphsBuilt[2] = {false, false};
    // The hinted advance of each byte at one size and mapping, -1 until measured; text is
    // measured a character at a time, mostly in the size measured last.
    struct AdvanceTable {
        FontFaceSize size;
        bool symbolMapping;
        std::array<int, 256> advances;
    };
    std::vector<std::unique_ptr<AdvanceTable>> advanceTables;
    AdvanceTable* lastAdvanceTable = nullptr;
    std::recursive_mutex mutex;

    ~Engine()
    {
        // The face comes from the shared library object, so closing it takes the same lock as
        // opening it.
        std::lock_guard<std::mutex> lock(LibraryMutex());
        if (face)
            FT_Done_Face(face);   // frees the sizes too
    }

    // Makes ppem the face's current size. FT_Set_Pixel_Sizes acts on the active size, so a new one
    // is activated before it is set up, and it enters the map only once both steps succeed.
    bool Activate(int ppem)
    {
        auto it = sizes.find(ppem);
        if (it != sizes.end())
            return FT_Activate_Size(it->second) == 0;
        FT_Size size = nullptr;
        if (FT_New_Size(face, &size) != 0)
            return false;
        if (FT_Activate_Size(size) != 0 || FT_Set_Pixel_Sizes(face, FT_UInt(ppem), FT_UInt(ppem)) != 0) {
            FT_Done_Size(size);
            return false;
        }
        sizes[ppem] = size;
        return true;
    }

    // Loads the glyph's outline into the slot with the synthesised styles and the width scale
    // applied; `advance` is the advance in 26.6 as GDI rounds it.
    bool Load(const FontFaceSize& size, UINT glyph, bool hinted, FT_Pos* advance, bool forMono = false)
    {
        // The slot holds one glyph, so the caller keeps the mutex and finishes with the outline
        // before anything loads again.
        if (size.ppem < 1 || size.ppem > 32767 || !Activate(size.ppem))
            return false;
        // Embedded bitmaps are refused, since the styles below work on outlines alone. One-bit
        // drawing then asks for hinting meant for a black-and-white rasteriser.
        FT_Int32 flags = FT_LOAD_NO_BITMAP | (hinted ? FT_LOAD_DEFAULT : FT_LOAD_NO_HINTING);
        if (hinted && forMono)
            flags |= FT_LOAD_TARGET_MONO;
        if (FT_Load_Glyph(face, glyph, flags) != 0)
            return false;
        FT_GlyphSlot slot = face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
            return false;
        // The hinted advance is used as FreeType gives it. The unhinted one is 16.16 and is
        // rounded up twice, first to 26.6 and then to a whole pixel: 7.3 pixels is 478413, then
        // 468, then 512, which is 8 pixels.
        FT_Pos adv = hinted ? slot->advance.x : Ceil64(FT_Pos((slot->linearHoriAdvance + 1023) >> 10));
        // Order matters: thickening comes first and the width scale last, so the slant and the
        // added weight are narrowed or widened with the glyph. A blank glyph has no points to
        // change, but its advance still grows.
        if (size.embolden) {
            FT_Pos strength = EmboldenStrength(size.ppem);
            if (slot->outline.n_points > 0)
                FT_Outline_EmboldenXY(&slot->outline, strength, strength);
            adv += strength;
        }
        if (size.oblique && slot->outline.n_points > 0) {
            // x gains 0x366A / 65536, about 0.21, of y: a point 10 pixels above the baseline moves
            // about 2.1 pixels right and one on it stays. The advance is left as it was.
            FT_Matrix shear = {0x10000, obliqueShear, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (size.widthScale != 1.0) {
            FT_Matrix scale = {FT_Fixed(std::lround(size.widthScale * 65536.0)), 0, 0, 0x10000};
            if (slot->outline.n_points > 0)
                FT_Outline_Transform(&slot->outline, &scale);
            // The scaled advance is rounded up to a whole pixel. Taking off 1e-6 first absorbs
            // floating-point noise: 576.0000001 stays 576, 9 pixels, instead of becoming 577 and
            // then 640, 10 pixels.
            adv = Ceil64(FT_Pos(std::ceil(double(adv) * size.widthScale - 1e-6)));
        }
        *advance = adv;
        return true;
    }
};

namespace {

// Whether a face that maps its symbols at the Latin letters' codes (as the PostScript symbol and
// dingbat faces do through a Unicode map) names its glyph of 'A' and 'a' otherwise.
bool NamesLettersAsSymbols(FT_Face face, FT_CharMap unicodeMap)
{
    if (!FT_HAS_GLYPH_NAMES(face) || !unicodeMap || FT_Set_Charmap(face, unicodeMap) != 0)
        return false;
    // Both letters must have a glyph with a readable name that differs from the letter; one
    // ordinary, missing or unnamed glyph makes the answer false.
    for (const char* letter : {"A", "a"}) {
        FT_UInt glyph = FT_Get_Char_Index(face, FT_ULong(static_cast<unsigned char>(*letter)));
        char name[64] = {};
        if (!glyph || FT_Get_Glyph_Name(face, glyph, name, sizeof name) != 0 || std::strcmp(name, letter) == 0)
            return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<FontFace> FontFace::Open(const std::string& path, int index)
{
    FT_Library library = Library();
    if (!library)
        return nullptr;
    std::unique_ptr<Engine> engine(new Engine);
    {
        std::lock_guard<std::mutex> lock(LibraryMutex());
        if (FT_New_Face(library, path.c_str(), index, &engine->face) != 0) {
            // Null keeps ~Engine from closing a face that never opened. The lock, declared in the
            // inner block, is released before the engine is destroyed, which locks it again.
            engine->face = nullptr;
            return nullptr;
        }
    }
    FT_Face face = engine->face;
    if (!FT_IS_SCALABLE(face) || !FT_IS_SFNT(face))
        return nullptr;
    std::shared_ptr<FontFace> result(new FontFace);
    result->m_path = path;
    result->m_index = index;

    // A Microsoft symbol map is kept apart. Among Unicode maps the first is taken, then any
    // Microsoft one replaces it, so the last Microsoft map wins.
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap map = face->charmaps[i];
        if (map->platform_id == TT_PLATFORM_MICROSOFT && map->encoding_id == TT_MS_ID_SYMBOL_CS)
            engine->symbolMap = map;
        else if (map->encoding == FT_ENCODING_UNICODE &&
                 (!engine->unicodeMap || map->platform_id == TT_PLATFORM_MICROSOFT))
            engine->unicodeMap = map;
    }
    result->m_symbolCmap = engine->symbolMap != nullptr;
    result->m_unicodeCmap = engine->unicodeMap != nullptr;
    result->m_symbolGlyphNames = NamesLettersAsSymbols(face, engine->unicodeMap);

    FontFaceTables& t = result->m_tables;
    t.unitsPerEm = face->units_per_EM ? face->units_per_EM : 2048;
    if (auto* head = static_cast<TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD))) {
        t.xMin = head->xMin;
        t.yMin = head->yMin;
        t.xMax = head->xMax;
        t.yMax = head->yMax;
        t.macStyle = head->Mac_Style;
        t.lowestRecPPEM = head->Lowest_Rec_PPEM;
    }
    if (auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA))) {
        t.hheaAscender = hhea->Ascender;
        t.hheaDescender = hhea->Descender;
        t.hheaLineGap = hhea->Line_Gap;
        t.caretSlopeRise = hhea->caret_Slope_Rise;
        t.caretSlopeRun = hhea->caret_Slope_Run;
    }
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks an absent OS/2 table with version 0xFFFF, so the pointer alone does not show
    // that the table exists.
    if (os2 && os2->version != 0xFFFF) {
        t.hasOS2 = true;
        t.xAvgCharWidth = os2->xAvgCharWidth;
        t.weightClass = os2->usWeightClass;
        t.fsType = os2->fsType;
        t.fsSelection = os2->fsSelection;
        t.typoAscender = os2->sTypoAscender;
        t.typoDescender = os2->sTypoDescender;
        t.typoLineGap = os2->sTypoLineGap;
        t.winAscent = os2->usWinAscent;
        t.winDescent = os2->usWinDescent;
        t.xHeight = os2->version >= 2 ? os2->sxHeight : 0;
        t.capHeight = os2->version >= 2 ? os2->sCapHeight : 0;
        t.firstCharIndex = os2->usFirstCharIndex;
        t.lastCharIndex = os2->usLastCharIndex;
        t.subscriptXSize = os2->ySubscriptXSize;
        t.subscriptYSize = os2->ySubscriptYSize;
        t.subscriptXOffset = os2->ySubscriptXOffset;
        t.subscriptYOffset = os2->ySubscriptYOffset;
        t.superscriptXSize = os2->ySuperscriptXSize;
        t.superscriptYSize = os2->ySuperscriptYSize;
        t.superscriptXOffset = os2->ySuperscriptXOffset;
        t.superscriptYOffset = os2->ySuperscriptYOffset;
        t.strikeoutSize = os2->yStrikeoutSize;
        t.strikeoutPosition = os2->yStrikeoutPosition;
        std::memcpy(t.panose, os2->panose, sizeof t.panose);
    } else {
        // Fonts without an OS/2 table: what GDI derives from the horizontal header.
        t.winAscent = t.hheaAscender;
        // The descender is usually negative and the Windows descent positive below the baseline,
        // hence the sign: -500 becomes 500. These values rest on the head and hhea fields, which
        // must be read first.
        t.winDescent = -t.hheaDescender;
        t.typoAscender = t.hheaAscender;
        t.typoDescender = t.hheaDescender;
        t.typoLineGap = t.hheaLineGap;
        t.weightClass = (t.macStyle & 1) ? 700 : 400;
        // Carries the Macintosh bold and italic bits over to their OS/2 places, so IsBold and
        // IsItalic work the same for both kinds of font.
        t.fsSelection = ((t.macStyle & 1) ? 0x20 : 0) | ((t.macStyle & 2) ? 0x01 : 0);
        t.xAvgCharWidth = int(face->max_advance_width) / 2;
        t.strikeoutSize = t.unitsPerEm / 20;
        t.strikeoutPosition = t.hheaAscender / 3;
    }
    if (auto* post = static_cast<TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST))) {
        t.italicAngle = post->italicAngle;
        t.underlinePosition = post->underlinePosition;
        t.underlineThickness = post->underlineThickness;
        t.fixedPitch = post->isFixedPitch != 0;
    }
    FT_ULong glyfLength = 0;
    // With no buffer and length 0 FreeType only reports the table's size, so success means that
    // the table exists. Without it ReadOutline marks the glyphs as cubic.
    result->m_trueTypeOutlines = FT_Load_Sfnt_Table(face, TTAG_glyf, 0, nullptr, &glyfLength) == 0;

    result->m_family = FaceName(face, TT_NAME_ID_FONT_FAMILY);
    result->m_style = FaceName(face, TT_NAME_ID_FONT_SUBFAMILY);
    result->m_unique = FaceName(face, TT_NAME_ID_UNIQUE_ID);
    result->m_full = FaceName(face, TT_NAME_ID_FULL_NAME);
    if (result->m_family.empty() && face->family_name)
        result->m_family = face->family_name;
    if (result->m_style.empty() && face->style_name)
        result->m_style = face->style_name;
    // Family and style joined, so "Sample" with "Bold" gives "Sample Bold" and with "Regular" just
    // "Sample". The unique name falls back to this one and so comes after it.
    if (result->m_full.empty())
        result->m_full = result->m_family + (result->m_style == "Regular" ? "" : " " + result->m_style);
    if (result->m_unique.empty())
        result->m_unique = result->m_full;

    result->m_engine = std::move(engine);
    return result;
}

FontFace::~FontFace() = default;

bool FontFace::IsBold() const
{
    return m_tables.weightClass >= FW_SEMIBOLD || (m_tables.fsSelection & 0x20);
}

bool FontFace::IsItalic() const
{
    return (m_tables.fsSelection & 0x01) || (m_tables.macStyle & 0x02);
}

UINT FontFace::GlyphIndex(UINT ch, bool symbolMapping) const
{
    // A lookup may switch the face's selected character map, so even reading needs the lock.
    std::lock_guard<std::recursive_mutex> lock(m_engine->mutex);
    if (ch >= 256)
        return MappedGlyph(ch, symbolMapping);
    // A face with a symbol map takes bytes as symbols whatever it is asked for.
    const int which = (symbolMapping || m_engine->symbolMap) ? 1 : 0;
    std::array<UINT, 256>& glyphs = m_engine->byteGlyphs[which];
    if (!m_engine->byteGlyphsBuilt[which]) {
        for (UINT byte = 0; byte < 256; ++byte)
            glyphs[byte] = MappedGlyph(byte, which != 0);
        m_engine->byteGlyphsBuilt[which] = true;
    }
    return glyphs[ch];
}

UINT FontFace::MappedGlyph(UINT ch, bool symbolMapping) const
{
    // The caller holds the engine mutex. Glyph 0, the font's missing-glyph shape, means the code
    // is not mapped.
    FT_Face face = m_engine->face;
    if (ch < 256 && (symbolMapping || m_engine->symbolMap)) {
        // A symbol cmap holds the bytes in the private-use area; fonts that only have a
        // Unicode cmap and act as symbol fonts hold them at the bytes themselves.
        FT_CharMap order[2] = {m_engine->symbolMap, m_engine->unicodeMap};
        // Each map is tried with the private-use code first, then with the byte itself: 0x41 is
        // sought as 0xF041 and then as 0x41, in the symbol map before the Unicode one.
        for (FT_CharMap map : order) {
            if (!map || FT_Set_Charmap(face, map) != 0)
                continue;
            UINT glyph = FT_Get_Char_Index(face, 0xF000 + ch);
            if (!glyph)
                glyph = FT_Get_Char_Index(face, ch);
            if (glyph)
                return glyph;
        }
        return 0;
    }
    if (!m_engine->unicodeMap || FT_Set_Charmap(face, m_engine->unicodeMap) != 0)
        return 0;
    // Bytes are in the ANSI code page and are converted; anything from 256 up already is a Unicode
    // value.
    UINT code = ch < 256 ? UINT(AnsiToUnicode(static_cast<unsigned char>(ch))) : ch;
    return FT_Get_Char_Index(face, code);
}

int FontFace::ByteAdvance(const FontFaceSize& size, unsigned char byte, bool symbolMapping)
{
    std::lock_guard<std::recursive_mutex> lock(m_engine->mutex);
    // The table used last is tried first, then the others in a linear search, then a new one is
    // made. Tables are held by pointer, so their addresses stay valid as the vector grows.
    Engine::AdvanceTable* table = m_engine->lastAdvanceTable;
    if (!table || !(table->size == size) || table->symbolMapping != symbolMapping) {
        table = nullptr;
        for (const auto& candidate : m_engine->advanceTables)
            if (candidate->size == size && candidate->symbolMapping == symbolMapping)
                table = candidate.get();
        if (!table) {
            // Clearing leaves lastAdvanceTable pointing at a freed table until it is set below, so
            // nothing in between may read it.
            if (m_engine->advanceTables.size() >= advanceTableLimit)
                m_engine->advanceTables.clear();
            m_engine->advanceTables.push_back(std::make_unique<Engine::AdvanceTable>());
            table = m_engine->advanceTables.back().get();
            table->size = size;
            table->symbolMapping = symbolMapping;
            table->advances.fill(-1);
        }
        m_engine->lastAdvanceTable = table;
    }
    int& advance = table->advances[byte];
    if (advance < 0)
        advance = GlyphBox(size, GlyphIndex(byte, symbolMapping), true).advance;
    return advance;
}

UINT FontFace::GlyphCount() const
{
    return UINT(m_engine->face->num_glyphs);
}

UINT FontFace::CodeOfGlyph(UINT glyph, bool symbolMapping)
{
    std::lock_guard<std::recursive_mutex> lock(m_engine->mutex);
    // A face with no symbol map answers from its Unicode map even when symbols are asked for.
    // Codes come back as the map stores them, so a symbol code stays in the private-use area if
    // the font put it there.
    const int which = (symbolMapping && m_engine->symbolMap) ? 1 : 0;
    FT_CharMap map = which ? m_engine->symbolMap : m_engine->unicodeMap;
    if (!m_engine->codesBuilt[which] && map && FT_Set_Charmap(m_engine->face, map) == 0) {
        FT_UInt index = 0;
        FT_ULong code = FT_Get_First_Char(m_engine->face, &index);
        while (index != 0) {
            // emplace keeps an entry already present, so the first and therefore lowest code of a
            // glyph stays.
            m_engine->codes[which].emplace(index, UINT(code));   // codes come in increasing order
            code = FT_Get_Next_Char(m_engine->face, code, &index);
        }
    }
    // Set even when there is no map, so the attempt is not repeated and lookups return 0xFFFFFFFF.
    m_engine->codesBuilt[which] = true;
    auto found = m_engine->codes[which].find(glyph);
    return found == m_engine->codes[which].end() ? 0xFFFFFFFFu : found->second;
}

FontGlyphBox FontFace::GlyphBox(const FontFaceSize& size, UINT glyph, bool hinted, const FontMatrix* matrix)
{
    std::lock_guard<std::recursive_mutex> lock(m_engine->mutex);
    // An identity matrix is dropped so that the call can use the cache, which holds untransformed
    // boxes only.
    if (matrix && matrix->IsIdentity())
        matrix = nullptr;
    BoxKey key = {{size.ppem, size.widthScale, size.embolden, size.oblique, glyph, false}, hinted};
    if (!matrix) {
        auto found = m_engine->boxes.find(key);
        if (found != m_engine->boxes.end())
            return found->second;
    }
    FontGlyphBox box;
    FT_Pos advance = 0;
    // A glyph that fails to load keeps the default box, and that is cached too when there is no
    // matrix. The advance stays untransformed, whatever the matrix.
    if (m_engine->Load(size, glyph, hinted, &advance)) {
        box.advance = int(advance >> 6);
        FT_Outline& outline = m_engine->face->glyph->outline;
        if (outline.n_points > 0) {
            // GDI's black box holds the curves, not all their control points, on the pixel grid;
            // under a transformation it is that box transformed, on the grid again.
            FT_BBox bbox;
            FT_Outline_Get_BBox(&outline, &bbox);
            // Rounds outwards to whole pixels: xMin -10 and xMax 500 give left -64 and right 512,
            // a box 9 pixels wide with its origin at -1.
            FT_Pos left = Floor64(bbox.xMin), right = Ceil64(bbox.xMax);
            FT_Pos bottom = Floor64(bbox.yMin), top = Ceil64(bbox.yMax);
            if (matrix) {
                double xs[4] = {double(left), double(right), double(left), double(right)};
                double ys[4] = {double(bottom), double(bottom), double(top), double(top)};
                double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
                // A rotation can make any corner the outermost, so all four are transformed and
                // the extremes kept.
                for (int i = 0; i < 4; ++i) {
                    double x = matrix->xx * xs[i] + matrix->xy * ys[i], y = matrix->yx * xs[i] + matrix->yy * ys[i];
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
                // Rounding to the nearest 1/64 first keeps floating-point noise from adding a
                // pixel: a right edge of 64.0000001 becomes 64 and stays at one pixel, not two.
                left = Floor64(FT_Pos(std::floor(minX + 0.5)));
                right = Ceil64(FT_Pos(std::floor(maxX + 0.5)));
                bottom = Floor64(FT_Pos(std::floor(minY + 0.5)));
                top = Ceil64(FT_Pos(std::floor(maxY + 0.5)));
            }
            box.blackBoxX = UINT(right > left ? (right - left) >> 6 : 1);
            box.blackBoxY = UINT(top > bottom ? (top - bottom) >> 6 : 1);
            box.originX = int(left >> 6);
            box.originY = int(top >> 6);
        }
    }
    if (!matrix) {
        if (m_engine->boxes.size() > cacheLimit)
            m_engine->boxes.clear();
        m_engine->boxes[key] = box;
    }
    return box;
}

bool FontFace::Outline(const FontFaceSize& size, UINT glyph, bool hinted, FontGlyphOutline* result)
{
    std::lock_guard<std::recursive_mutex> lock(m_engine->mutex);
    const BoxKey key = {{size.ppem, size.widthScale, size.embolden, size.oblique, glyph, false}, hinted};
    auto found = m_engine->outlines.find(key);
    if (found != m_engine->outlines.end()) {
        *result = found->second;
        return true;
    }
    if (!ReadOutline(size, glyph, hinted, result))
        return false;
    if (m_engine->outlines.size() >= outlineCacheLimit)
        m_engine->outlines.clear();
    m_engine->outlines.emplace(key, *result);
    return true;
}

bool FontFace::ReadOutline(const FontFaceSize& size, UINT glyph, bool hinted, FontGlyphOutline* result)
{
    // Emptied first, so a failed load leaves no contours from an earlier glyph.
    result->contours.clear();
    result->cubicCurves = !m_trueTypeOutlines;
    FT_Pos advance = 0;
    if (!m_engine->Load(size, glyph, hinted, &advance))
        return false;
    const FT_Outline& outline = m_engine->face->glyph->outline;
    result->contours.reserve(size_t(std::max<short>(outline.n_contours, 0)));
    int start = 0;
    for (int c = 0; c < outline.n_contours; ++c) {
        // FreeType stores the last point of each contour, inclusive: ends 3 and 7 mean points 0 to
        // 3 and 4 to 7.
        int end = outline.contours[c];
        std::vector<FontGlyphOutline::Point> contour;
        contour.reserve(size_t(std::max(end - start + 1, 0)));
        for (int p = start; p <= end && p < outline.n_points; ++p) {
            FontGlyphOutline::Tag tag = FontGlyphOutline::on;
            switch (FT_CURVE_TAG(outline.tags[p])) {
            case FT_CURVE_TAG_CONIC:
                tag = FontGlyphOutline::conic;
                break;
            case FT_CURVE_TAG_CUBIC:
                tag = FontGlyphOutline::cubic;
                result->cubicCurves = true;
                break;
            default:
                break;
            }
            contour.push_back({outline.points[p].x / 64.0, outline.points[p].y / 64.0, tag});
        }
        if (!contour.empty())
            result->contours.push_back(std::move(contour));
        start = end + 1;
    }
    return true;
}

int FontFace::EmboldenPixels(int ppem)
{
    // Shares EmboldenStrength with Load, so the number matches the widening Load applies before
    // any width scale.
    return int(EmboldenStrength(ppem) >> 6);
}

bool FontFace::SmoothsAt(int ppem)
{
    std::lock_guard<std::recursive_mutex> lock(m_engine->mutex);
    if (!m_gaspRead) {
        m_gaspRead = true;
        FT_ULong length = 0;
        const FT_ULong tag = FT_MAKE_TAG('g', 'a', 's', 'p');
        if (FT_Load_Sfnt_Table(m_engine->face, tag, 0, nullptr, &length) == 0 && length >= 4) {
            std::vector<FT_Byte> table(length);
            if (FT_Load_Sfnt_Table(m_engine->face, tag, 0, table.data(), &length) == 0) {
                // The table is big-endian: a count at offset 2, then four-byte ranges from offset
                // 4, each a largest ppem and its flags. The loop stops at the end of the data even
                // if the count promises more.
                const size_t count = size_t(table[2]) << 8 | table[3];
                for (size_t i = 0; i < count && 4 + 4 * i + 3 < table.size(); ++i) {
                    const FT_Byte* range = &table[4 + 4 * i];
                    m_gasp.push_back({int(range[0]) << 8 | range[1], (int(range[2]) << 8 | range[3]) & gaspDoGray});
                }
            }
        }
    }
    // A face without the table keeps to one bit, as this layer has always drawn it.
    if (m_gasp.empty())
        return false;
    // The first range whose largest em reaches this one.
    for (const GaspRange& range : m_gasp)
        if (ppem <= range.maxPpem)
            return range.grey != 0;
    // A size beyond the last range is not smoothed. The search relies on ranges in ascending
    // order: with limits 8, 16 and 65535, 12 ppem takes the second.
    return false;
}

bool FontFace::Bitmap(const FontFaceSize& size, UINT glyph, const FontMatrix& matrix, double fracX, double fracY,
                      FontGlyphBitmap* bitmap, bool grey, const QRect* reach)
{
    std::lock_guard<std::recursive_mutex> lock(m_engine->mutex);
    // Only an untransformed glyph on a whole pixel is cached; matrix and fractions are not part of
    // the key.
    const bool cacheable = matrix.IsIdentity() && fracX == 0.0 && fracY == 0.0;
    BitmapKey key = {size.ppem, size.widthScale, size.embolden, size.oblique, glyph, grey};
    if (cacheable) {
        auto found = m_engine->bitmaps.find(key);
        if (found != m_engine->bitmaps.end()) {
            *bitmap = found->second;
            return true;
        }
    }
    FT_Pos advance = 0;
    if (!m_engine->Load(size, glyph, true, &advance, !grey))
        return false;
    FontGlyphBitmap result;
    result.grey = grey;
    bool cropped = false;
    FT_Outline& slotOutline = m_engine->face->glyph->outline;
    if (slotOutline.n_points > 0) {
        FT_Outline outline;
        // Works on a copy, which needs FT_Outline_Done, so no return may come between here and
        // that call.
        if (FT_Outline_New(Library(), FT_UInt(slotOutline.n_points), slotOutline.n_contours, &outline) != 0)
            return false;
        FT_Outline_Copy(&slotOutline, &outline);
        if (!matrix.IsIdentity()) {
            FT_Matrix m = {FT_Fixed(std::lround(matrix.xx * 65536.0)), FT_Fixed(std::lround(matrix.xy * 65536.0)),
                           FT_Fixed(std::lround(matrix.yx * 65536.0)), FT_Fixed(std::lround(matrix.yy * 65536.0))};
            FT_Outline_Transform(&outline, &m);
        }
        // fracY grows downwards and the outline's y upwards, hence the minus: 0.25 moves the
        // outline by -16 of 64.
        FT_Outline_Translate(&outline, FT_Pos(std::lround(fracX * 64.0)), FT_Pos(std::lround(-fracY * 64.0)));
        FT_BBox cbox;
        // The control box is quicker to get than the exact one and never smaller, so the bitmap
        // may have empty edges but cuts nothing off.
        FT_Outline_Get_CBox(&outline, &cbox);
        FT_Pos left = Floor64(cbox.xMin), right = Ceil64(cbox.xMax);
        FT_Pos bottom = Floor64(cbox.yMin), top = Ceil64(cbox.yMax);
        const double wholePixels = double((right - left) >> 6) * double((top - bottom) >> 6);
        if (reach && wholePixels > wholeGlyphLimit) {
            // Only the part that can show; FreeType's rasteriser clips the rest to the target.
            left = std::max<FT_Pos>(left, FT_Pos(reach->left()) * 64);
            // reach is in pixels with y downwards, and QRect's right and bottom are inclusive,
            // hence the added 1 and the changed signs: a bottom of 9 gives -640.
            right = std::min<FT_Pos>(right, (FT_Pos(reach->right()) + 1) * 64);
            bottom = std::max<FT_Pos>(bottom, -(FT_Pos(reach->bottom()) + 1) * 64);
            top = std::min<FT_Pos>(top, -FT_Pos(reach->top()) * 64);
            // No overlap would turn the size negative; this makes it zero, which ends as an empty
            // bitmap.
            right = std::max(right, left);
            top = std::max(top, bottom);
            cropped = true;
        }
        result.width = int((right - left) >> 6);
        result.height = int((top - bottom) >> 6);
        // A bitmap beyond any page (a quarter of a gigapixel) is not drawn.
        if (result.width > 0 && result.height > 0 && double(result.width) * result.height <= double(1 << 28)) {
            // One byte per pixel in grey, one bit otherwise with rows padded to a byte: 10 pixels
            // need 17 / 8 = 2 bytes.
            result.pitch = grey ? result.width : (result.width + 7) / 8;
            result.bits.assign(size_t(result.pitch) * size_t(result.height), 0);
            result.left = int(left >> 6);
            result.top = -int(top >> 6);
            // The rasteriser takes 0, 0 as the bitmap's lower left corner, so the box is moved
            // there. A positive pitch puts the top row first in memory.
            FT_Outline_Translate(&outline, -left, -bottom);
            FT_Bitmap target;
            FT_Bitmap_Init(&target);
            target.rows = unsigned(result.height);
            target.width = unsigned(result.width);
            target.pitch = result.pitch;
            target.buffer = result.bits.data();
            target.pixel_mode = grey ? FT_PIXEL_MODE_GRAY : FT_PIXEL_MODE_MONO;
            target.num_grays = grey ? 256 : 2;
            // A rasterising failure still returns true, with an empty bitmap. For grey, the
            // scaling below uses fullLevel + 1 so that 255 reaches fullLevel; with 16 as
            // fullLevel, 128 gives 8 and 255 gives 16.
            if (FT_Outline_Get_Bitmap(Library(), &outline, &target) != 0)
                result = FontGlyphBitmap();
            // GDI keeps 17 levels of the coverage.
            if (grey)
                for (BYTE& level : result.bits)
                    level = BYTE(level * (FontGlyphBitmap::fullLevel + 1) / 256);
        } else {
            result = FontGlyphBitmap();
        }
        FT_Outline_Done(Library(), &outline);
    }
    // A cropped bitmap depends on reach, which the key does not hold.
    if (cacheable && !cropped) {
        if (m_engine->bitmaps.size() > cacheLimit)
            m_engine->bitmaps.clear();
        m_engine->bitmaps[key] = result;
    }
    *bitmap = std::move(result);
    return true;
}

const std::vector<FontKernPair>& FontFace::KernPairs()
{
    std::lock_guard<std::recursive_mutex> lock(m_engine->mutex);
    if (m_kernLoaded)
        return m_kernPairs;
    // Set first, so a face without the table is not searched again.
    m_kernLoaded = true;
    std::vector<BYTE> data;
    if (!TableData(TTAG_kern, &data))
        return m_kernPairs;
    // Both read big-endian values and give 0 for a 16-bit field past the end, so a bad offset
    // yields zeros rather than reads outside the data.
    auto u16 = [&data](size_t at) -> unsigned { return at + 2 <= data.size() ? (data[at] << 8) | data[at + 1] : 0; };
    auto u32 = [&](size_t at) -> unsigned long { return (u16(at) << 16) | u16(at + 2); };
    // Windows' version 0 header, or Apple's version 1 with 32-bit fields.
    bool apple = data.size() >= 8 && u16(0) == 1 && u16(2) == 0;
    unsigned long tables = apple ? u32(4) : u16(2);
    size_t at = apple ? 8 : 4;
    for (unsigned long t = 0; t < tables && at + (apple ? 8 : 6) <= data.size(); ++t) {
        size_t length = apple ? u32(at) : u16(at + 2);
        unsigned coverage = apple ? u16(at + 4) : u16(at + 4);
        size_t header = apple ? 8 : 6;
        // The two layouts store coverage differently: Windows has the format in the high byte and
        // sets bit 0 for horizontal, Apple has it in the low byte and sets bit 15 for vertical.
        unsigned format = apple ? (coverage & 0xFF) : (coverage >> 8);
        bool horizontal = apple ? !(coverage & 0x8000) : (coverage & 0x1);
        bool crossOrMinimum = apple ? (coverage & 0x4000) : (coverage & 0x6);
        if (format == 0 && horizontal && !crossOrMinimum) {
            // The pair count and three search fields take 8 bytes; each pair then takes 6: left
            // glyph, right glyph and a signed value in font units, so 0xFFCE is -50.
            size_t pairsAt = at + header + 8;
            unsigned count = u16(at + header);
            for (unsigned i = 0; i < count && pairsAt + 6 * (i + 1) <= data.size(); ++i) {
                size_t p = pairsAt + 6 * i;
                m_kernPairs.push_back({u16(p), u16(p + 2), int(int16_t(u16(p + 4)))});
            }
            // Subtable lengths overflow 16 bits in large tables: the pairs give the true end.
            length = header + 8 + 6 * size_t(count);
        }
        // A zero length would read the same subtable again for every remaining count.
        if (length == 0)
            break;
        at += length;
    }
    return m_kernPairs;
}

bool FontFace::TableData(unsigned long tag, std::vector<BYTE>* data)
{
    std::lock_guard<std::recursive_mutex> lock(m_engine->mutex);
    FT_ULong length = 0;
    // The first call asks only for the length, the second fills the buffer. An empty table counts
    // as found and gives an empty vector.
    if (FT_Load_Sfnt_Table(m_engine->face, tag, 0, nullptr, &length) != 0)
        return false;
    data->resize(length);
    if (length && FT_Load_Sfnt_Table(m_engine->face, tag, 0, data->data(), &length) != 0)
        return false;
    return true;
}

// GDI's font calls: creating fonts, text metrics and extents, character widths, outline
// metrics, kerning pairs, glyph outlines, font tables and font enumeration, all from the
// FreeType face the font was matched to.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>
#include <strings.h>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontCatalog.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GlyphContours.h"
#include "platform/gdi/RealizedFont.h"
#include "platform/win/CodePage.h"

namespace {

bool RealizeOn(HDC handle, RealizedFont* font)
{
    GdiDC* dc = GdiCheckDC(handle);
    return dc && font->Realize(*dc);
}

int CharacterExtra(HDC handle)
{
    GdiDC* dc = GdiCheckDC(handle);
    return dc ? dc->state.charExtra : 0;
}

// The running device advance after each character of the text.
std::vector<int> Advances(const RealizedFont& font, LPCSTR text, int length)
{
    std::vector<int> sums(size_t(std::max(length, 0)));
    int sum = 0;
    for (int i = 0; i < length; ++i) {
        sum += font.Advance(static_cast<unsigned char>(text[i]));
        sums[size_t(i)] = sum;
    }
    return sums;
}

LONG ToFixed(double value)
{
    return LONG(std::lround(value * 65536.0));
}

double FromFixed(const FIXED& f)
{
    return f.value + f.fract / 65536.0;
}

POINTFX PointFx(double x, double y)
{
    POINTFX p;
    LONG fx = ToFixed(x), fy = ToFixed(y);
    std::memcpy(&p.x, &fx, sizeof fx);
    std::memcpy(&p.y, &fy, sizeof fy);
    return p;
}

DWORD NativeSize(const std::vector<GlyphContour>& contours)
{
    DWORD size = 0;
    for (const auto& contour : contours) {
        size += sizeof(TTPOLYGONHEADER);
        for (const auto& record : contour.records)
            size += DWORD(2 * sizeof(WORD) + record.points.size() * sizeof(POINTFX));
    }
    return size;
}

void WriteNative(const std::vector<GlyphContour>& contours, BYTE* out)
{
    for (const auto& contour : contours) {
        TTPOLYGONHEADER header;
        header.cb = sizeof header;
        for (const auto& record : contour.records)
            header.cb += DWORD(2 * sizeof(WORD) + record.points.size() * sizeof(POINTFX));
        header.dwType = TT_POLYGON_TYPE;
        header.pfxStart = PointFx(contour.start.x, contour.start.y);
        std::memcpy(out, &header, sizeof header);
        out += sizeof header;
        for (const auto& record : contour.records) {
            WORD words[2] = {record.type, WORD(record.points.size())};
            std::memcpy(out, words, sizeof words);
            out += sizeof words;
            for (const auto& p : record.points) {
                POINTFX fx = PointFx(p.x, p.y);
                std::memcpy(out, &fx, sizeof fx);
                out += sizeof fx;
            }
        }
    }
}

// The code page 1252 byte GDI's best fit gives a Unicode character: the byte itself, or the
// Latin letter for the Greek letters of the old OEM code page; -1 when there is none. (GDI's
// best fit knows more characters; these are the ones the Liberation faces kern.)
int BestFitAnsi(UINT code)
{
    if (code > 0xFFFF)
        return -1;
    unsigned char byte = 0;
    if (UnicodeToAnsi(char16_t(code), &byte))
        return byte;
    static const std::pair<UINT, char> greek[] = {
        {0x0393, 'G'}, {0x0398, 'T'}, {0x03A3, 'S'}, {0x03A6, 'F'}, {0x03A9, 'O'}, {0x03B1, 'a'}, {0x03B4, 'd'},
        {0x03B5, 'e'}, {0x03BC, char(0xB5)}, {0x03C0, 'p'}, {0x03C3, 's'}, {0x03C4, 't'}, {0x03C6, 'f'}};
    for (const auto& g : greek)
        if (g.first == code)
            return static_cast<unsigned char>(g.second);
    return -1;
}

std::vector<BYTE> Terminated(const std::string& text)
{
    std::vector<BYTE> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// What EnumFontFamilies reports for a face: its LOGFONT and NEWTEXTMETRIC at the cell of a
// 32-pixel em.
bool EnumerationRecords(const FontCatalog::Entry& entry, ENUMLOGFONTEX* elf, NEWTEXTMETRIC* ntm)
{
    std::shared_ptr<FontFace> face = FontCatalog::Instance().Face(entry.path, entry.index);
    if (!face)
        return false;
    GdiFont font;
    font.face = face;
    font.logFont.lfWeight = face->Tables().weightClass;
    font.logFont.lfItalic = face->IsItalic() ? 1 : 0;
    RealizedFont realized;
    if (!realized.RealizeForEnumeration(font))
        return false;
    const TEXTMETRIC& tm = realized.Metrics();
    const FontFaceTables& t = face->Tables();
    *elf = ENUMLOGFONTEX();
    LOGFONT& lf = elf->elfLogFont;
    lf.lfHeight = tm.tmHeight;
    lf.lfWidth = tm.tmAveCharWidth;
    lf.lfWeight = tm.tmWeight;
    lf.lfItalic = tm.tmItalic;
    lf.lfCharSet = tm.tmCharSet;
    lf.lfOutPrecision = OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    lf.lfPitchAndFamily = BYTE((tm.tmPitchAndFamily & 0xF0) | ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) ? VARIABLE_PITCH : FIXED_PITCH));
    std::strncpy(lf.lfFaceName, entry.family.c_str(), LF_FACESIZE - 1);
    std::strncpy(elf->elfFullName, entry.full.c_str(), LF_FULLFACESIZE - 1);
    std::strncpy(elf->elfStyle, entry.style.c_str(), LF_FACESIZE - 1);
    *ntm = NEWTEXTMETRIC();
    static_assert(offsetof(NEWTEXTMETRIC, ntmFlags) >= sizeof(TEXTMETRIC) - 3, "NEWTEXTMETRIC starts as TEXTMETRIC");
    std::memcpy(ntm, &tm, offsetof(TEXTMETRIC, tmCharSet) + 1);
    ntm->ntmFlags = (face->IsItalic() ? NTM_ITALIC : 0) | (face->IsBold() ? NTM_BOLD : 0);
    if (!ntm->ntmFlags)
        ntm->ntmFlags = NTM_REGULAR;
    ntm->ntmSizeEM = UINT(t.unitsPerEm);
    ntm->ntmCellHeight = UINT(t.winAscent + t.winDescent);
    ntm->ntmAvgWidth = UINT(t.xAvgCharWidth);
    return true;
}

// The character sets a face offers, as the extended enumeration lists them: Western through a
// Unicode map of letters, Symbol through a symbol map or a Unicode map of symbols at the
// letters' codes; a face with both maps is listed once for each.
std::vector<std::pair<BYTE, const char*>> FaceCharSets(const FontFace& face)
{
    std::vector<std::pair<BYTE, const char*>> sets;
    const bool symbol = face.HasSymbolCmap() || face.HasSymbolGlyphNames();
    if ((face.HasUnicodeCmap() && !face.HasSymbolGlyphNames()) || !symbol)
        sets.emplace_back(BYTE(ANSI_CHARSET), "Western");
    if (symbol)
        sets.emplace_back(BYTE(SYMBOL_CHARSET), "Symbol");
    return sets;
}

// Whether an entry is one the enumeration reports: every face of the family asked for, else the
// first face of each family.
bool EnumeratesEntry(const FontCatalog::Entry& entry, const char* family, const std::string& last)
{
    if (family && *family)
        return strcasecmp(entry.family.c_str(), family) == 0;
    return last.empty() || strcasecmp(entry.family.c_str(), last.c_str()) != 0;
}

// Calls the procedure for the first face of every family, or every face of one family. With a
// character set (the extended enumeration) each face is reported once for each of its character
// sets that the request takes in (DEFAULT_CHARSET takes every one), with the set's script name.
int Enumerate(const char* family, const BYTE* charSet, FONTENUMPROC proc, LPARAM data)
{
    if (!proc)
        return 0;
    int result = 1;
    std::string last;
    for (const auto& entry : FontCatalog::Instance().Faces()) {
        if (!EnumeratesEntry(entry, family, last))
            continue;
        ENUMLOGFONTEX elf;
        NEWTEXTMETRIC ntm;
        if (!EnumerationRecords(entry, &elf, &ntm))
            continue;
        last = entry.family;
        // As GDI does, the records are an ENUMLOGFONT(EX) and a NEWTEXTMETRIC behind the pointers.
        if (!charSet) {
            result = proc(&elf.elfLogFont, reinterpret_cast<const TEXTMETRIC*>(&ntm), TRUETYPE_FONTTYPE, data);
        } else {
            std::shared_ptr<FontFace> face = FontCatalog::Instance().Face(entry.path, entry.index);
            for (const auto& set : FaceCharSets(*face)) {
                if (*charSet != DEFAULT_CHARSET && *charSet != set.first)
                    continue;
                elf.elfLogFont.lfCharSet = set.first;
                ntm.tmCharSet = set.first;
                std::strncpy(elf.elfScript, set.second, LF_FACESIZE - 1);
                result = proc(&elf.elfLogFont, reinterpret_cast<const TEXTMETRIC*>(&ntm), TRUETYPE_FONTTYPE, data);
                if (result == 0)
                    break;
            }
        }
        if (result == 0)
            break;
    }
    return result;
}

}  // namespace

HFONT CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont)
        return nullptr;
    std::shared_ptr<FontFace> face = FontCatalog::Instance().Match(*logFont);
    if (!face)
        return nullptr;
    GdiFont* font = new GdiFont;
    font->logFont = *logFont;
    font->face = std::move(face);
    return font;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCSTR faceName)
{
    LOGFONT lf = {};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = BYTE(italic);
    lf.lfUnderline = BYTE(underline);
    lf.lfStrikeOut = BYTE(strikeOut);
    lf.lfCharSet = BYTE(charSet);
    lf.lfOutPrecision = BYTE(outPrecision);
    lf.lfClipPrecision = BYTE(clipPrecision);
    lf.lfQuality = BYTE(quality);
    lf.lfPitchAndFamily = BYTE(pitchAndFamily);
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC metrics)
{
    RealizedFont font;
    if (!metrics || !RealizeOn(dc, &font))
        return FALSE;
    *metrics = font.LogicalMetrics();
    return TRUE;
}

int GetTextFace(HDC dc, int count, LPSTR faceName)
{
    RealizedFont font;
    if (!RealizeOn(dc, &font))
        return 0;
    const std::string& name = font.Face().FamilyName();
    if (!faceName)
        return int(name.size()) + 1;
    if (count <= 0)
        return 0;
    int copied = std::min(count - 1, int(name.size()));
    std::memcpy(faceName, name.data(), size_t(copied));
    faceName[copied] = '\0';
    return copied;
}

// A run's extent with the DC's character extra for each of its characters: a damaged document
// can ask for an extra near the int range, and the sum saturates rather than wrapping round.
static int ExtentWithExtra(int advance, int count, int extra)
{
    const long long extent = static_cast<long long>(advance) + static_cast<long long>(count) * extra;
    return static_cast<int>(std::clamp<long long>(extent, INT_MIN, INT_MAX));
}

BOOL GetTextExtentPoint32(HDC handle, LPCSTR text, int length, LPSIZE size)
{
    // The DC looked up once: composition makes this call for every character it adds to a word.
    GdiDC* dc = GdiCheckDC(handle);
    RealizedFont font;
    if (!size || length < 0 || (length > 0 && !text) || !dc || !font.Realize(*dc))
        return FALSE;
    if (length == 0) {
        size->cx = size->cy = 0;
        return TRUE;
    }
    // Only the whole advance counts here: summed as it goes, with nothing allocated, since
    // composition asks this for every character it adds to a word.
    const int advance = font.ByteAdvanceSum(reinterpret_cast<const unsigned char*>(text), length);
    size->cx = ExtentWithExtra(font.ToLogicalX(advance), length, dc->state.charExtra);
    size->cy = font.ToLogicalY(font.Metrics().tmHeight);
    return TRUE;
}

BOOL GetTextExtentExPoint(HDC dc, LPCSTR text, int length, int maxExtent, LPINT fit, LPINT dx, LPSIZE size)
{
    RealizedFont font;
    if (length < 0 || (length > 0 && !text) || !RealizeOn(dc, &font))
        return FALSE;
    std::vector<int> sums = Advances(font, text, length);
    const int extra = CharacterExtra(dc);
    int fitting = 0;
    for (int i = 0; i < length; ++i) {
        const int extent = ExtentWithExtra(font.ToLogicalX(sums[size_t(i)]), i + 1, extra);
        if (fit && extent > maxExtent)
            break;
        if (dx)
            dx[i] = extent;
        ++fitting;
    }
    if (fit)
        *fit = fitting;
    if (size) {
        size->cx = length ? ExtentWithExtra(font.ToLogicalX(sums.back()), length, extra) : 0;
        size->cy = length ? font.ToLogicalY(font.Metrics().tmHeight) : 0;
    }
    return TRUE;
}

BOOL GetCharWidth32(HDC dc, UINT first, UINT last, LPINT widths)
{
    RealizedFont font;
    if (!widths || first > last || !RealizeOn(dc, &font))
        return FALSE;
    for (UINT ch = first; ch <= last; ++ch) {
        widths[ch - first] = font.ToLogicalX(font.Advance(ch));
        if (ch == 0xFFFFFFFFu)
            break;
    }
    return TRUE;
}

BOOL GetCharABCWidths(HDC dc, UINT first, UINT last, LPABC widths)
{
    RealizedFont font;
    if (!widths || first > last || !RealizeOn(dc, &font))
        return FALSE;
    for (UINT ch = first; ch <= last; ++ch) {
        FontGlyphBox box = font.Box(font.Glyph(ch));
        ABC& abc = widths[ch - first];
        abc.abcA = font.ToLogicalX(box.originX);
        abc.abcB = UINT(font.ToLogicalX(box.blackBoxX));
        abc.abcC = font.ToLogicalX(box.advance - box.originX - int(box.blackBoxX));
        if (ch == 0xFFFFFFFFu)
            break;
    }
    return TRUE;
}

UINT GetOutlineTextMetrics(HDC dc, UINT size, LPOUTLINETEXTMETRIC metrics)
{
    RealizedFont font;
    if (!RealizeOn(dc, &font))
        return 0;
    const FontFace& face = font.Face();
    const FontFaceTables& t = face.Tables();
    std::vector<BYTE> names[4] = {Terminated(face.FamilyName()), Terminated(face.FullName()),
                                  Terminated(face.StyleName()), Terminated(face.UniqueName())};
    UINT total = sizeof(OUTLINETEXTMETRIC);
    for (const auto& name : names)
        total += UINT(name.size());
    if (!metrics)
        return total;

    OUTLINETEXTMETRIC otm = {};
    otm.otmSize = total;
    otm.otmTextMetrics = font.LogicalMetrics();
    static_assert(sizeof otm.otmPanoseNumber == sizeof t.panose, "PANOSE is ten bytes");
    std::memcpy(&otm.otmPanoseNumber, t.panose, sizeof t.panose);
    otm.otmfsSelection = UINT(t.fsSelection) | (font.Size().embolden ? 0x20u : 0u) | (font.Size().oblique ? 0x01u : 0u);
    otm.otmfsType = UINT(t.fsType);
    otm.otmsCharSlopeRise = t.caretSlopeRise;
    otm.otmsCharSlopeRun = t.caretSlopeRun;
    otm.otmItalicAngle = int(std::lround(t.italicAngle / 65536.0 * 10.0));
    otm.otmEMSquare = UINT(t.unitsPerEm);
    auto y = [&font](int units) { return font.ToLogicalY(font.Scaled(units)); };
    auto x = [&font](int units) { return font.ToLogicalX(font.ScaledX(units)); };
    otm.otmAscent = y(t.typoAscender);
    otm.otmDescent = y(t.typoDescender);
    otm.otmLineGap = UINT(y(t.typoLineGap));
    otm.otmsCapEmHeight = UINT(y(t.capHeight));
    otm.otmsXHeight = UINT(y(t.xHeight));
    otm.otmrcFontBox = {x(t.xMin), y(t.yMax), x(t.xMax), y(t.yMin)};
    // GDI gives the Windows ascent and descent here, not the horizontal header's.
    otm.otmMacAscent = y(t.winAscent);
    otm.otmMacDescent = -y(t.winDescent);
    otm.otmMacLineGap = UINT(y(t.hheaLineGap));
    otm.otmusMinimumPPEM = UINT(t.lowestRecPPEM);
    otm.otmptSubscriptSize = {x(t.subscriptXSize), y(t.subscriptYSize)};
    otm.otmptSubscriptOffset = {x(t.subscriptXOffset), y(t.subscriptYOffset)};
    otm.otmptSuperscriptSize = {x(t.superscriptXSize), y(t.superscriptYSize)};
    otm.otmptSuperscriptOffset = {x(t.superscriptXOffset), y(t.superscriptYOffset)};
    otm.otmsStrikeoutSize = UINT(y(t.strikeoutSize));
    otm.otmsStrikeoutPosition = y(t.strikeoutPosition);
    otm.otmsUnderscoreSize = y(t.underlineThickness);
    otm.otmsUnderscorePosition = y(t.underlinePosition);
    uintptr_t* offsets[4] = {&otm.otmpFamilyName, &otm.otmpFaceName, &otm.otmpStyleName, &otm.otmpFullName};
    uintptr_t at = sizeof(OUTLINETEXTMETRIC);
    for (int i = 0; i < 4; ++i) {
        *offsets[i] = at;
        at += names[i].size();
    }
    // A short buffer gets the record's first bytes, with the names that start beyond it dropped.
    const UINT copied = std::min(size, total);
    if (copied < total) {
        otm.otmSize = copied;
        for (uintptr_t* offset : offsets)
            if (*offset >= copied)
                *offset = 0;
    }
    std::vector<BYTE> record(total);
    std::memcpy(record.data(), &otm, sizeof otm);
    BYTE* out = record.data() + sizeof otm;
    for (const auto& name : names) {
        std::memcpy(out, name.data(), name.size());
        out += name.size();
    }
    std::memcpy(metrics, record.data(), copied);
    return copied;
}

DWORD GetKerningPairs(HDC dc, DWORD count, LPKERNINGPAIR pairs)
{
    RealizedFont font;
    if (!RealizeOn(dc, &font))
        return 0;
    FontFace& face = font.Face();
    // GDI names each glyph by its lowest character code, brought into the code page with the
    // best fit, and lists the pairs in the table's order.
    const bool symbol = font.SymbolMapping();
    std::map<UINT, int> byteOfGlyph;
    auto byteOf = [&](UINT glyph) {
        auto found = byteOfGlyph.find(glyph);
        if (found != byteOfGlyph.end())
            return found->second;
        UINT code = face.CodeOfGlyph(glyph, symbol);
        int byte = -1;
        if (symbol && code >= 0xF000 && code <= 0xF0FF)
            byte = int(code - 0xF000);
        else if (symbol && code < 256)
            byte = int(code);
        else if (!symbol)
            byte = BestFitAnsi(code);
        byteOfGlyph[glyph] = byte;
        return byte;
    };
    // The amounts are at the em; a font made narrower or wider keeps them.
    const double scale = double(font.Size().ppem) / face.Tables().unitsPerEm;
    std::vector<KERNINGPAIR> found;
    for (const FontKernPair& pair : face.KernPairs()) {
        int first = byteOf(pair.left), second = first < 0 ? -1 : byteOf(pair.right);
        if (first < 0 || second < 0)
            continue;
        KERNINGPAIR k;
        k.wFirst = WORD(first);
        k.wSecond = WORD(second);
        // GDI's amounts come out one font unit larger than the pair's value (measured).
        double amount = (std::abs(pair.value) + 1) * scale;
        k.iKernAmount = font.ToLogicalX(double(pair.value < 0 ? -std::lround(amount) : std::lround(amount)));
        found.push_back(k);
    }
    if (!pairs || count == 0)
        return DWORD(found.size());
    DWORD written = std::min<DWORD>(count, DWORD(found.size()));
    std::copy(found.begin(), found.begin() + written, pairs);
    return written;
}

DWORD GetGlyphOutline(HDC dc, UINT ch, UINT format, LPGLYPHMETRICS metrics, DWORD size, LPVOID buffer,
                      const MAT2* transform)
{
    RealizedFont font;
    if (!transform || !RealizeOn(dc, &font))
        return GDI_ERROR;
    const UINT kind = format & ~(GGO_GLYPH_INDEX | GGO_UNHINTED);
    if (kind != GGO_METRICS && kind != GGO_BITMAP && kind != GGO_NATIVE && kind != GGO_BEZIER)
        return GDI_ERROR;
    const bool hinted = !(format & GGO_UNHINTED);
    const UINT glyph = (format & GGO_GLYPH_INDEX) ? ch : font.Glyph(ch);
    if (glyph >= font.Face().GlyphCount())
        return GDI_ERROR;
    FontMatrix m;
    m.xx = FromFixed(transform->eM11);
    m.xy = FromFixed(transform->eM21);
    m.yx = FromFixed(transform->eM12);
    m.yy = FromFixed(transform->eM22);

    FontGlyphOutline outline;
    if (!font.Face().Outline(font.Size(), glyph, hinted, &outline))
        return GDI_ERROR;
    for (auto& contour : outline.contours)
        for (auto& p : contour) {
            double px = m.xx * p.x + m.xy * p.y, py = m.yx * p.x + m.yy * p.y;
            p.x = px;
            p.y = py;
        }

    // The black box: the curves' bounds on the pixel grid, 1 x 1 at the origin for an empty glyph.
    GLYPHMETRICS gm = {};
    const FontGlyphBox box = font.Face().GlyphBox(font.Size(), glyph, hinted, &m);
    gm.gmBlackBoxX = box.blackBoxX;
    gm.gmBlackBoxY = box.blackBoxY;
    gm.gmptGlyphOrigin = {box.originX, box.originY};
    bool any = false;
    for (const auto& contour : outline.contours)
        any = any || !contour.empty();
    gm.gmCellIncX = SHORT(std::lround(box.advance * m.xx));
    gm.gmCellIncY = SHORT(-std::lround(box.advance * m.yx));
    if (metrics)
        *metrics = gm;

    if (kind == GGO_METRICS)
        return 1;
    if (kind == GGO_BITMAP) {
        FontGlyphBitmap bitmap;
        if (any && !font.Face().Bitmap(font.Size(), glyph, m, 0.0, 0.0, &bitmap))
            return GDI_ERROR;
        const DWORD pitch = ((gm.gmBlackBoxX + 31) / 32) * 4;
        const DWORD needed = any ? pitch * gm.gmBlackBoxY : 0;
        if (!buffer || size == 0)
            return needed;
        if (size < needed)
            return GDI_ERROR;
        BYTE* out = static_cast<BYTE*>(buffer);
        std::memset(out, 0, needed);
        for (int row = 0; row < bitmap.height; ++row) {
            int y = row + bitmap.top + gm.gmptGlyphOrigin.y;
            if (y < 0 || y >= int(gm.gmBlackBoxY))
                continue;
            for (int col = 0; col < bitmap.width; ++col) {
                int x = col + bitmap.left - gm.gmptGlyphOrigin.x;
                if (x >= 0 && x < int(gm.gmBlackBoxX) && bitmap.Pixel(col, row))
                    out[size_t(y) * pitch + size_t(x >> 3)] |= BYTE(0x80 >> (x & 7));
            }
        }
        return needed;
    }
    std::vector<GlyphContour> contours = GlyphContours(outline);
    if (kind == GGO_BEZIER)
        GlyphContoursToBezier(contours);
    const DWORD needed = NativeSize(contours);
    if (!buffer || size == 0)
        return needed;
    if (size < needed)
        return GDI_ERROR;
    WriteNative(contours, static_cast<BYTE*>(buffer));
    return needed;
}

DWORD GetFontData(HDC dc, DWORD table, DWORD offset, LPVOID buffer, DWORD size)
{
    RealizedFont font;
    if (!RealizeOn(dc, &font))
        return GDI_ERROR;
    // GDI takes the tag as its four bytes in memory order; FreeType wants them big-endian.
    unsigned long tag = ((table & 0xFF) << 24) | ((table & 0xFF00) << 8) | ((table >> 8) & 0xFF00) | (table >> 24);
    std::vector<BYTE> data;
    if (!font.Face().TableData(tag, &data))
        return GDI_ERROR;
    if (!buffer)
        return DWORD(data.size());
    if (offset > data.size())
        return GDI_ERROR;
    DWORD copied = std::min<DWORD>(size, DWORD(data.size()) - offset);
    std::memcpy(buffer, data.data() + offset, copied);
    return copied;
}

int EnumFontFamilies(HDC dc, LPCSTR family, FONTENUMPROC proc, LPARAM data)
{
    if (!GdiCheckDC(dc))
        return 0;
    return Enumerate(family, nullptr, proc, data);
}

int EnumFontFamiliesEx(HDC dc, LPLOGFONT font, FONTENUMPROC proc, LPARAM data, DWORD /*flags*/)
{
    if (!GdiCheckDC(dc) || !font)
        return 0;
    std::string family(font->lfFaceName, strnlen(font->lfFaceName, LF_FACESIZE));
    return Enumerate(family.c_str(), &font->lfCharSet, proc, data);
}

int AddFontResource(LPCSTR fileName)
{
    return fileName != nullptr ? FontCatalog::Instance().AddFile(fileName) : 0;
}

BOOL RemoveFontResource(LPCSTR fileName)
{
    return fileName != nullptr && FontCatalog::Instance().RemoveFile(fileName) ? TRUE : FALSE;
}

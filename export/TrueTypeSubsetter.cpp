/*
 * Reads TrueType and OpenType font data and derives what a PDF needs to embed it: the kind of font
 * program, the glyphs behind a set of character codes, a font cut down to them, names for the font
 * and its symbol glyphs, and a subset tag. GlyphsOfCodes maps codes through the cmap and adds the
 * parts of composite glyphs; its result is what Subset expects, which rebuilds the file without
 * renumbering. The number readers of FontBytes do not check their position, so code has to test a
 * range with Has, or stay inside a table already tested, before reading. Data that cannot be read
 * yields false, an empty result or kUnknown.
 */
#include "export/TrueTypeSubsetter.h"

#include "export/ExportEscapes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

#include "export/ExportEscapes.h"
#include "platform/win/CodePage.h"

namespace {

// Composite glyphs nest rarely more than a few levels; a deeper chain is a damaged file.
constexpr int kMaxCompositeDepth = 16;

// The names of CFF's standard strings 0 to 228 (the ISOAdobe character set); a glyph named by
// one of the expert strings after them gets no name here.
const char* const kCffStandardStrings[] = {
    ".notdef", "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quoteright",
    "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash", "zero", "one", "two",
    "three", "four", "five", "six", "seven", "eight", "nine", "colon", "semicolon", "less", "equal", "greater",
    "question", "at", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "bracketleft", "backslash", "bracketright", "asciicircum",
    "underscore", "quoteleft", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p",
    "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "braceleft", "bar", "braceright", "asciitilde",
    "exclamdown", "cent", "sterling", "fraction", "yen", "florin", "section", "currency", "quotesingle",
    "quotedblleft", "guillemotleft", "guilsinglleft", "guilsinglright", "fi", "fl", "endash", "dagger",
    "daggerdbl", "periodcentered", "paragraph", "bullet", "quotesinglbase", "quotedblbase", "quotedblright",
    "guillemotright", "ellipsis", "perthousand", "questiondown", "grave", "acute", "circumflex", "tilde",
    "macron", "breve", "dotaccent", "dieresis", "ring", "cedilla", "hungarumlaut", "ogonek", "caron", "emdash",
    "AE", "ordfeminine", "Lslash", "Oslash", "OE", "ordmasculine", "ae", "dotlessi", "lslash", "oslash", "oe",
    "germandbls", "onesuperior", "logicalnot", "mu", "trademark", "Eth", "onehalf", "plusminus", "Thorn",
    "onequarter", "divide", "brokenbar", "degree", "thorn", "threequarters", "twosuperior", "registered",
    "minus", "eth", "multiply", "threesuperior", "copyright", "Aacute", "Acircumflex", "Adieresis", "Agrave",
    "Aring", "Atilde", "Ccedilla", "Eacute", "Ecircumflex", "Edieresis", "Egrave", "Iacute", "Icircumflex",
    "Idieresis", "Igrave", "Ntilde", "Oacute", "Ocircumflex", "Odieresis", "Ograve", "Otilde", "Scaron",
    "Uacute", "Ucircumflex", "Udieresis", "Ugrave", "Yacute", "Ydieresis", "Zcaron", "aacute", "acircumflex",
    "adieresis", "agrave", "aring", "atilde", "ccedilla", "eacute", "ecircumflex", "edieresis", "egrave",
    "iacute", "icircumflex", "idieresis", "igrave", "ntilde", "oacute", "ocircumflex", "odieresis", "ograve",
    "otilde", "scaron", "uacute", "ucircumflex", "udieresis", "ugrave", "yacute", "ydieresis", "zcaron",
};
constexpr unsigned kCffStandardStringCount = sizeof kCffStandardStrings / sizeof kCffStandardStrings[0];
// The strings a font brings itself are numbered from here, so string id 393 is the third entry of
// its string INDEX.
constexpr unsigned kCffFirstCustomString = 391;

// The offset counts from the start of the file; ReadDirectory has checked that the whole range
// lies inside it.
struct SfntTable {
    uint32_t offset = 0;
    uint32_t length = 0;
};

// A bounds-checked view of the font's bytes.
class FontBytes {
public:
    // Only a reference is held, so the string must outlive the view.
    explicit FontBytes(const std::string& data) : m_data(data) {}
    size_t Size() const { return m_data.size(); }
    // The count is compared with what remains after the offset, since adding the two could wrap
    // round for huge values and pass.
    bool Has(size_t offset, size_t count) const { return offset <= m_data.size() && count <= m_data.size() - offset; }
    // Through unsigned char a byte above 127 stays positive; a signed one would spoil the shifts
    // built on it.
    unsigned U8(size_t at) const { return static_cast<unsigned char>(m_data[at]); }
    unsigned U16(size_t at) const { return (U8(at) << 8) | U8(at + 1); }
    // Reads two's complement: 0xFFFF is -1.
    int S16(size_t at) const { return static_cast<int16_t>(U16(at)); }
    uint32_t U32(size_t at) const { return (uint32_t(U16(at)) << 16) | U16(at + 2); }
    std::string Slice(size_t offset, size_t count) const { return m_data.substr(offset, count); }

private:
    const std::string& m_data;
};

// Packs four characters with the first one highest, as the file stores them, so ordering the
// numbers orders the tags. The text needs four characters, hence the trailing space in "cvt " and
// "CFF ".
uint32_t Tag(const char* text)
{
    return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) | (uint32_t(uint8_t(text[2])) << 8) |
           uint32_t(uint8_t(text[3]));
}

// The table directory of a single sfnt; false when it does not fit the file.
bool ReadDirectory(const FontBytes& f, std::map<uint32_t, SfntTable>& tables, uint32_t& version)
{
    // The directory starts with 12 bytes, followed by 16 for each table.
    if (!f.Has(0, 12))
        return false;
    version = f.U32(0);
    const unsigned count = f.U16(4);
    if (!f.Has(12, size_t(count) * 16))
        return false;
    for (unsigned i = 0; i < count; ++i) {
        const size_t at = 12 + size_t(i) * 16;
        SfntTable t;
        t.offset = f.U32(at + 8);
        t.length = f.U32(at + 12);
        // One table reaching outside the file rejects the whole font. Later code depends on this
        // when it tests just a table's length before reading.
        if (!f.Has(t.offset, t.length))
            return false;
        // If a tag occurs twice, the later record replaces the earlier.
        tables[f.U32(at)] = t;
    }
    return true;
}

const SfntTable* Find(const std::map<uint32_t, SfntTable>& tables, const char* tag)
{
    auto it = tables.find(Tag(tag));
    return it == tables.end() ? nullptr : &it->second;
}

// The glyph a cmap subtable gives a character; 0 when it gives none or cannot be read.
unsigned LookUp(const FontBytes& f, size_t sub, size_t end, uint32_t c)
{
    // sub is the subtable's position in the file and end the end of the cmap table. The position
    // comes from the font and may point anywhere, so it is tested before the format is read.
    if (!f.Has(sub, 2) || sub + 2 > end)
        return 0;
    const unsigned format = f.U16(sub);
    // The range must end inside the cmap table as well as inside the file.
    auto inside = [&](size_t at, size_t n) { return at + n <= end && f.Has(at, n); };
    if (format == 0) {
        // Format 0 has one glyph byte for each of 256 codes, after a header of 6 bytes.
        return c < 256 && inside(sub + 6 + c, 1) ? f.U8(sub + 6 + c) : 0;
    }
    if (format == 6) {
        if (!inside(sub, 10))
            return 0;
        // Format 6 covers one unbroken run of characters. With first 32 and count 96, character 65
        // reads entry 33.
        const uint32_t first = f.U16(sub + 6), count = f.U16(sub + 8);
        if (c < first || c >= first + count || !inside(sub + 10 + 2 * size_t(c - first), 2))
            return 0;
        return f.U16(sub + 10 + 2 * size_t(c - first));
    }
    if (format == 4) {
        if (!inside(sub, 14) || c > 0xFFFF)
            return 0;
        // The field holds twice the number of segments, which is the byte length of each parallel
        // array; the 2 added for starts skips a padding word. With three segments it is 6, and the
        // arrays begin at 14, 22, 28 and 34 from sub.
        const size_t segX2 = f.U16(sub + 6);
        const size_t ends = sub + 14, starts = ends + segX2 + 2, deltas = starts + segX2, ranges = deltas + segX2;
        // The ranges array lies last of the four, so testing it covers the other three as well.
        if (!inside(ranges, segX2))
            return 0;
        for (size_t i = 0; i < segX2; i += 2) {
            // The segment that holds the character decides, even when it turns out to give no
            // glyph.
            if (f.U16(ends + i) < c || f.U16(starts + i) > c)
                continue;
            const unsigned delta = f.U16(deltas + i), range = f.U16(ranges + i);
            // The delta works modulo 65536, which is how it can lower a number: 0x41 with delta
            // 0xFFE3 gives 0x10024, cut to glyph 0x24.
            if (range == 0)
                return (c + delta) & 0xFFFF;
            // The range value counts bytes from its own place in the ranges array and leads into
            // the glyph numbers behind it, two bytes for each character of the segment.
            const size_t at = ranges + i + range + 2 * size_t(c - f.U16(starts + i));
            if (!inside(at, 2))
                return 0;
            const unsigned g = f.U16(at);
            // A stored 0 means no glyph and must stay 0; adding the delta would turn it into some
            // unrelated glyph.
            return g == 0 ? 0 : (g + delta) & 0xFFFF;
        }
        return 0;
    }
    if (format == 12) {
        if (!inside(sub, 16))
            return 0;
        const uint32_t groups = f.U32(sub + 12);
        // The group count comes from the file and may be far too high, so the loop also stops at
        // the first group that does not fit.
        for (uint32_t i = 0; i < groups && inside(sub + 16 + size_t(i) * 12, 12); ++i) {
            const size_t at = sub + 16 + size_t(i) * 12;
            const uint32_t first = f.U32(at), last = f.U32(at + 4);
            // The glyph number is not limited here; callers compare it with the font's glyph count
            // before using it as an index.
            if (c >= first && c <= last)
                return f.U32(at + 8) + (c - first);
        }
    }
    return 0;
}

// The start of each glyph's outline and the end of the last; empty when 'loca' does not agree
// with 'glyf'.
std::vector<uint32_t> GlyphOffsets(const FontBytes& f, const std::map<uint32_t, SfntTable>& tables, unsigned& count)
{
    const SfntTable* head = Find(tables, "head");
    const SfntTable* maxp = Find(tables, "maxp");
    const SfntTable* loca = Find(tables, "loca");
    const SfntTable* glyf = Find(tables, "glyf");
    std::vector<uint32_t> offsets;
    // The minimum lengths cover the fields read below, and also the bytes that Subset later
    // overwrites in its copy of head.
    if (!head || !maxp || !loca || !glyf || head->length < 54 || maxp->length < 6)
        return offsets;
    // The count is set before the remaining tests, so a caller must go by the returned vector, not
    // by the count.
    count = f.U16(maxp->offset + 4);
    // Zero in this field of head means two-byte entries in loca, other values four-byte ones.
    const bool longOffsets = f.S16(head->offset + 50) != 0;
    const size_t entry = longOffsets ? 4 : 2;
    // One entry more than there are glyphs is needed, the extra one closing the last outline.
    if (count == 0 || loca->length < (size_t(count) + 1) * entry)
        return offsets;
    offsets.resize(size_t(count) + 1);
    for (size_t g = 0; g <= count; ++g) {
        const size_t at = loca->offset + g * entry;
        // Short entries store half the offset: 50 stands for byte 100.
        offsets[g] = longOffsets ? f.U32(at) : uint32_t(f.U16(at)) * 2;
        // Offsets may not pass the end of glyf or go backwards. This lets the users subtract
        // neighbouring entries without wrapping round. Equal neighbours are fine and mean a glyph
        // without an outline.
        if (offsets[g] > glyf->length || (g > 0 && offsets[g] < offsets[g - 1]))
            return {};
    }
    return offsets;
}

// Adds the parts of a composite glyph; false when its records run past its outline.
bool AddComponents(const FontBytes& f, size_t start, size_t end, unsigned count, std::vector<unsigned>& pending)
{
    // An empty outline has no header to read, and a contour count of 0 or more marks a simple
    // glyph. Neither has parts, so both succeed without adding anything; a negative count marks a
    // composite.
    if (end - start < 10 || f.S16(start) >= 0)
        return true;
    size_t at = start + 10;
    for (;;) {
        if (at + 4 > end)
            return false;
        const unsigned flags = f.U16(at), glyph = f.U16(at + 2);
        // A part outside the font would later index past the glyph offsets, so it fails the whole
        // composite.
        if (glyph >= count)
            return false;
        pending.push_back(glyph);
        // The length of a record depends on its flags: 0x1 makes the two arguments words instead
        // of bytes, and 0x8, 0x40 or 0x80 appends one scale, two scales or a 2 by 2 matrix. Flags
        // 0x21 without a scale make 8 bytes.
        at += 4 + ((flags & 0x1) ? 4 : 2);
        at += (flags & 0x8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0;
        // Bit 0x20 announces a further record. After the last one its arguments and scales must
        // still lie inside the outline.
        if (!(flags & 0x20))
            return at <= end;
    }
}

// Adds the data up as big-endian 32-bit words, letting the sum wrap and reading missing bytes at
// the end as zeros. The five bytes "abcde" give 0x61626364 + 0x65000000 = 0xC6626364.
uint32_t Checksum(const std::string& data)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < data.size(); i += 4) {
        uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < data.size() ? uint8_t(data[i + k]) : 0);
        sum += word;
    }
    return sum;
}

void Put16(std::string& out, unsigned v)
{
    out += char((v >> 8) & 0xFF);
    out += char(v & 0xFF);
}

void Put32(std::string& out, uint32_t v)
{
    Put16(out, v >> 16);
    Put16(out, v & 0xFFFF);
}

// Overwrites four existing bytes, highest first; the string must already reach to at + 4.
void Set32(std::string& out, size_t at, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        out[at + k] = char((v >> (24 - 8 * k)) & 0xFF);
}

// The sfnt file of the tables, in tag order, each padded to four bytes, with its checksums.
std::string AssembleSfnt(const std::map<uint32_t, std::string>& tables)
{
    // The header wants the largest power of two not above the table count, to help a binary
    // search. Fourteen tables give power 8 and log2 3, so the fields written are 128, 3 and 224 -
    // 128 = 96.
    const unsigned count = static_cast<unsigned>(tables.size());
    unsigned power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    std::string out;
    Put32(out, 0x00010000);
    Put16(out, count);
    Put16(out, power * 16);
    Put16(out, log2);
    Put16(out, count * 16 - power * 16);
    // The first table starts straight after the directory, whose size is known from the count
    // alone, so the offsets can be written before the tables.
    uint32_t offset = 12 + 16 * count;
    for (const auto& table : tables) {
        Put32(out, table.first);
        Put32(out, Checksum(table.second));
        Put32(out, offset);
        Put32(out, static_cast<uint32_t>(table.second.size()));
        // Rounds the length up to a multiple of four, 54 to 56. It must agree with the padding
        // added below, or the offsets would miss their tables.
        offset += (static_cast<uint32_t>(table.second.size()) + 3) & ~3u;
    }
    // Zero can stand for "no head table", since the directory always comes before the first table.
    size_t headAt = 0;
    for (const auto& table : tables) {
        if (table.first == Tag("head"))
            headAt = out.size();
        out += table.second;
        // The outer remainder keeps a table of aligned length from getting four needless bytes.
        out.append((4 - table.second.size() % 4) % 4, '\0');
    }
    // The value stored in head makes the checksum of the finished file come out as 0xB1B0AFBA. It
    // has to be worked out last, over the complete file, and while the field itself still holds
    // zero.
    if (headAt != 0)
        Set32(out, headAt + 8, 0xB1B0AFBAu - Checksum(out));
    return out;
}

// The tables a subset keeps: outlines, metrics, hinting, the character maps and the names.
bool IsKeptTable(uint32_t tag)
{
    // glyf and loca are missing here because Subset puts in its own.
    for (const char* kept : {"head", "hhea", "hmtx", "maxp", "cmap", "cvt ", "fpgm", "prep", "name", "OS/2", "post",
                             "gasp"})
        if (tag == Tag(kept))
            return true;
    return false;
}

// The bytes of one CFF INDEX's entries; false when it runs past the data.
bool ReadCffIndex(const FontBytes& f, size_t& at, std::vector<std::pair<size_t, size_t>>& entries)
{
    if (!f.Has(at, 2))
        return false;
    const unsigned count = f.U16(at);
    at += 2;
    // An empty INDEX consists of its count alone, so at already stands behind it.
    if (count == 0)
        return true;
    if (!f.Has(at, 1))
        return false;
    const unsigned offSize = f.U8(at++);
    // Offsets take one to four bytes each, and there is one more of them than there are entries.
    if (offSize < 1 || offSize > 4 || !f.Has(at, (size_t(count) + 1) * offSize))
        return false;
    auto offsetAt = [&](size_t i) {
        size_t v = 0;
        for (unsigned k = 0; k < offSize; ++k)
            v = (v << 8) | f.U8(at + i * offSize + k);
        return v;
    };
    // Offsets count from 1, so the base lies one byte before the data. For an INDEX at 0 with two
    // entries, one-byte offsets 1, 4 and 6 and base 5, the entries are 3 bytes at 6 and 2 bytes at
    // 9, and at ends as 11.
    const size_t data = at + (size_t(count) + 1) * offSize - 1;
    for (size_t i = 0; i < count; ++i) {
        const size_t a = offsetAt(i), b = offsetAt(i + 1);
        // Offsets below 1, running backwards or leading past the data make the INDEX unreadable;
        // entries already added stay in the vector.
        if (a < 1 || b < a || !f.Has(data + a, b - a))
            return false;
        entries.emplace_back(data + a, b - a);
    }
    // Leaves at just behind the INDEX, where the next one begins.
    at = data + offsetAt(count);
    return f.Has(at, 0);
}

// The operators of a CFF DICT with their integer operands (a real counts as 0), an escaped
// operator as 1200 plus its second byte; false when the DICT cannot be read.
bool ReadCffDict(const FontBytes& f, size_t at, size_t length, std::map<unsigned, std::vector<long>>& ops)
{
    // The range is not tested here and must lie inside the data, as the entries of ReadCffIndex
    // do.
    const size_t end = at + length;
    std::vector<long> operands;
    while (at < end) {
        const unsigned b = f.U8(at);
        if (b <= 21) {
            unsigned op = b;
            // Byte 12 is an escape and the operator proper follows, so 12 30 is stored as 1230,
            // clear of the one-byte operators 0 to 21.
            if (b == 12) {
                if (at + 1 >= end)
                    return false;
                op = 1200 + f.U8(++at);
            }
            ++at;
            // Operands stand before their operator, so those gathered so far belong to this one.
            // If an operator is repeated, its last operands count.
            ops[op] = operands;
            operands.clear();
        } else if (b == 28 || b == 29) {
            const size_t n = b == 28 ? 2 : 4;
            if (at + 1 + n > end)
                return false;
            operands.push_back(b == 28 ? long(f.S16(at + 1)) : long(int32_t(f.U32(at + 1))));
            at += 1 + n;
        } else if (b == 30) {
            ++at;
            // A real is packed two digits to a byte and ends with a half-byte of all ones, in
            // either half. If none comes, the step below moves at past the end and the final
            // comparison fails.
            while (at < end && (f.U8(at) & 0x0F) != 0x0F && (f.U8(at) & 0xF0) != 0xF0)
                ++at;
            ++at;
            operands.push_back(0);
        } else if (b >= 32 && b <= 246) {
            // One byte covers -107 to 107, with 139 standing for 0.
            operands.push_back(long(b) - 139);
            ++at;
        } else if (b >= 247 && b <= 254) {
            if (at + 1 >= end)
                return false;
            // Two bytes cover 108 to 1131 and the same range below zero: 250 255 is 3 * 256 + 255
            // + 108 = 1131, and 251 0 is -108.
            const long v = (long(b) - (b <= 250 ? 247 : 251)) * 256 + f.U8(at + 1) + 108;
            operands.push_back(b <= 250 ? v : -v);
            at += 2;
        } else {
            // Bytes 22 to 27, 31 and 255 begin nothing known here.
            return false;
        }
    }
    return at == end;
}

// The CFF data's one font: its Top DICT and its strings; false when it has more fonts or does
// not read.
bool ReadCffFont(const FontBytes& f, std::map<unsigned, std::vector<long>>& top,
                 std::vector<std::pair<size_t, size_t>>& strings)
{
    if (!f.Has(0, 4) || f.U8(0) != 1)
        return false;
    // The third byte gives the header's length, which is where the first INDEX starts.
    size_t at = f.U8(2);
    std::vector<std::pair<size_t, size_t>> names, dicts;
    // The order of the calls matters, since each leaves at where the next INDEX begins: names, Top
    // DICTs, strings. The DICT is read last, once exactly one font is certain.
    return ReadCffIndex(f, at, names) && names.size() == 1 && ReadCffIndex(f, at, dicts) && dicts.size() == 1 &&
           ReadCffIndex(f, at, strings) && ReadCffDict(f, dicts[0].first, dicts[0].second, top);
}

// The string id of each glyph from the font's charset; empty when it cannot be read.
std::vector<unsigned> CffGlyphStrings(const FontBytes& f, const std::map<unsigned, std::vector<long>>& top)
{
    auto first = [&](unsigned op, long fallback) {
        auto it = top.find(op);
        return it == top.end() || it->second.empty() ? fallback : it->second.front();
    };
    // Operator 17 gives the position of the glyph programs, without which nothing can be counted;
    // operator 15 gives the charset, and its default 0 is a predefined set.
    const long charStrings = first(17, -1), charset = first(15, 0);
    if (charStrings < 0 || !f.Has(size_t(charStrings), 2))
        return {};
    // The INDEX of glyph programs begins with its entry count, which is the number of glyphs.
    const unsigned count = f.U16(size_t(charStrings));
    std::vector<unsigned> sids(count, 0);
    if (charset <= 2) {
        // The predefined sets; only ISOAdobe's ids are standard strings.
        for (unsigned g = 0; g < count && charset == 0; ++g)
            sids[g] = g < kCffStandardStringCount ? g : 0;
        return sids;
    }
    size_t at = size_t(charset);
    if (!f.Has(at, 1))
        return {};
    const unsigned format = f.U8(at++);
    // Glyph 0 is not listed in a charset and keeps the id 0 it was given above, so the list starts
    // with glyph 1.
    for (unsigned g = 1; g < count;) {
        if (format == 0) {
            if (!f.Has(at, 2))
                return {};
            sids[g++] = f.U16(at);
            at += 2;
        } else if (format == 1 || format == 2) {
            const size_t size = format == 1 ? 3 : 4;
            if (!f.Has(at, size))
                return {};
            // Formats 1 and 2 store runs, a first id and how many more follow it, and differ in
            // the width of that number. A first id of 34 with 2 left names three glyphs: 34, 35
            // and 36.
            const unsigned sid = f.U16(at), left = format == 1 ? f.U8(at + 2) : f.U16(at + 2);
            at += size;
            // The glyph count also ends the loop, because a run may claim more glyphs than the
            // font has.
            for (unsigned k = 0; k <= left && g < count; ++k)
                sids[g++] = sid + k;
        } else {
            return {};
        }
    }
    return sids;
}

}  // namespace

CTrueTypeSubsetter::ProgramKind CTrueTypeSubsetter::KindOf(const std::string& font)
{
    const FontBytes f(font);
    std::map<uint32_t, SfntTable> tables;
    uint32_t version = 0;
    if (!ReadDirectory(f, tables, version))
        return kUnknown;
    // The version and the tables must agree: a TrueType version without glyf and loca stays
    // unknown.
    if ((version == 0x00010000 || version == Tag("true")) && Find(tables, "glyf") && Find(tables, "loca"))
        return kTrueType;
    if (version == Tag("OTTO") && Find(tables, "CFF "))
        return kOpenTypeCff;
    return kUnknown;
}

std::set<unsigned> CTrueTypeSubsetter::GlyphsOfCodes(const std::string& font, const std::set<unsigned char>& codes)
{
    const FontBytes f(font);
    std::map<uint32_t, SfntTable> tables;
    uint32_t version = 0;
    std::set<unsigned> glyphs;
    unsigned count = 0;
    if (!ReadDirectory(f, tables, version))
        return glyphs;
    const std::vector<uint32_t> offsets = GlyphOffsets(f, tables, count);
    const SfntTable* cmap = Find(tables, "cmap");
    const SfntTable* glyf = Find(tables, "glyf");
    if (offsets.empty() || !cmap || cmap->length < 4)
        return glyphs;
    // Glyph 0, the shape for missing characters, is put in first. A successful result is therefore
    // never empty, and an empty set tells the caller that the used glyphs could not be determined.
    std::vector<unsigned> pending{0};
    const size_t cmapEnd = size_t(cmap->offset) + cmap->length;
    const unsigned subtables = f.U16(cmap->offset + 2);
    bool windowsOrUnicode = false;
    for (unsigned i = 0; i < subtables; ++i) {
        const size_t record = cmap->offset + 4 + size_t(i) * 8;
        if (record + 8 > cmapEnd)
            break;
        const unsigned platform = f.U16(record), encoding = f.U16(record + 2);
        windowsOrUnicode = windowsOrUnicode || platform == 0 || platform == 3;
        const size_t sub = cmap->offset + size_t(f.U32(record + 4));
        for (unsigned char code : codes) {
            // The codes belong to the ANSI code page, so Unicode subtables have to be asked for
            // the converted character.
            const uint32_t unicode = AnsiToUnicode(code);
            // What to ask for depends on the subtable. A symbol map may hold its characters under
            // the plain code or in a private range, so code 0x41 is tried as 0x41, 0xF041, 0xF141
            // and 0xF241, and then as Unicode.
            std::vector<uint32_t> keys;
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
                keys = {unicode};
            else if (platform == 3 && encoding == 0)
                keys = {code, 0xF000u + code, 0xF100u + code, 0xF200u + code, unicode};
            else
                keys = {code};
            // The search does not stop at the first hit, nor at the first subtable. The set may
            // hold a few glyphs too many, but does not depend on which map a viewer picks.
            for (uint32_t key : keys)
                if (const unsigned g = LookUp(f, sub, cmapEnd, key); g != 0 && g < count)
                    pending.push_back(g);
        }
    }
    // A face with a Macintosh cmap alone is shown through glyph names and Mac Roman codes,
    // which this reading does not follow: it keeps all its glyphs.
    if (!windowsOrUnicode)
        return glyphs;
    // The parts of composite glyphs, level by level.
    for (int depth = 0; depth <= kMaxCompositeDepth && !pending.empty(); ++depth) {
        std::vector<unsigned> next;
        for (unsigned g : pending) {
            // A glyph already in the set is not opened again, which also ends composites that
            // contain each other.
            if (!glyphs.insert(g).second)
                continue;
            const size_t start = glyf->offset + size_t(offsets[g]), end = glyf->offset + size_t(offsets[g + 1]);
            // A damaged composite drops the whole result, since a set without its parts would
            // leave the glyph incomplete.
            if (!AddComponents(f, start, end, count, next))
                return {};
        }
        pending.swap(next);
    }
    // Parts still waiting after the deepest level mean that the nesting is too deep to follow, and
    // the result is dropped as well.
    if (!pending.empty())
        return {};
    return glyphs;
}

// Glyphs keep their numbers and the dropped ones just lose their outlines, so cmap, hmtx and the
// references inside composites stay valid as they are. The set must already contain the parts of
// its composites. On failure out is left untouched.
bool CTrueTypeSubsetter::Subset(const std::string& font, const std::set<unsigned>& glyphs, std::string& out)
{
    const FontBytes f(font);
    std::map<uint32_t, SfntTable> tables;
    uint32_t version = 0;
    unsigned count = 0;
    if (!ReadDirectory(f, tables, version) || glyphs.empty())
        return false;
    const std::vector<uint32_t> offsets = GlyphOffsets(f, tables, count);
    // The set is sorted, so its last element is the highest glyph number and one comparison checks
    // them all.
    if (offsets.empty() || *glyphs.rbegin() >= count || !Find(tables, "hhea") || !Find(tables, "hmtx") ||
        !Find(tables, "cmap"))
        return false;
    const SfntTable* glyf = Find(tables, "glyf");
    std::string newGlyf, newLoca;
    for (unsigned g = 0; g < count; ++g) {
        // The offset is noted before the outline is added, so a dropped glyph shares its offset
        // with the next one and is empty. With five glyphs, of which 0 (10 bytes) and 3 (20 bytes)
        // are kept, loca becomes 0, 12, 12, 12, 32, 32.
        Put32(newLoca, static_cast<uint32_t>(newGlyf.size()));
        if (glyphs.count(g) == 0)
            continue;
        newGlyf += f.Slice(glyf->offset + size_t(offsets[g]), offsets[g + 1] - offsets[g]);
        newGlyf.append((4 - newGlyf.size() % 4) % 4, '\0');
    }
    Put32(newLoca, static_cast<uint32_t>(newGlyf.size()));

    std::map<uint32_t, std::string> kept;
    for (const auto& table : tables)
        if (IsKeptTable(table.first))
            kept[table.first] = f.Slice(table.second.offset, table.second.length);
    kept[Tag("glyf")] = newGlyf;
    kept[Tag("loca")] = newLoca;
    std::string& head = kept[Tag("head")];
    // The copied checksum field must be cleared here, because AssembleSfnt sums the file with the
    // field in it before filling it.
    Set32(head, 8, 0);
    // These two bytes now announce four-byte loca entries, the width used for newLoca, whatever
    // the source font had.
    head[50] = 0;
    head[51] = 1;
    // Glyph names are of no use to a PDF viewer once the cmap is kept: the short form drops them.
    auto post = kept.find(Tag("post"));
    if (post != kept.end()) {
        // The short form consists of the 32-byte header alone. A table too small to have one is
        // left out.
        if (post->second.size() >= 32) {
            post->second.resize(32);
            Set32(post->second, 0, 0x00030000);
        } else {
            kept.erase(post);
        }
    }
    out = AssembleSfnt(kept);
    return true;
}

std::string CTrueTypeSubsetter::PostScriptName(const std::string& font)
{
    const FontBytes f(font);
    std::map<uint32_t, SfntTable> tables;
    uint32_t version = 0;
    const SfntTable* name = ReadDirectory(f, tables, version) ? Find(tables, "name") : nullptr;
    if (!name || name->length < 6)
        return std::string();
    const size_t base = name->offset, end = base + name->length;
    const unsigned records = f.U16(base + 2);
    // String positions count from this storage area, whose own offset counts from the start of the
    // table.
    const size_t strings = base + f.U16(base + 4);
    for (unsigned i = 0; i < records; ++i) {
        const size_t r = base + 6 + size_t(i) * 12;
        if (r + 12 > end)
            break;
        const unsigned platform = f.U16(r), nameId = f.U16(r + 6);
        const size_t length = f.U16(r + 8), at = strings + f.U16(r + 10);
        // Name id 6 is the PostScript name. A record whose text runs past the table is passed
        // over, so that a later one may still serve.
        if (nameId != 6 || at + length > end)
            continue;
        std::string text;
        if (platform == 3 || platform == 0) {
            // These platforms store two bytes per character, the higher first. A character whose
            // high byte is not zero is left out rather than cut to a wrong one.
            for (size_t k = 0; k + 1 < length; k += 2)
                if (f.U8(at + k) == 0)
                    text += char(f.U8(at + k + 1));
        } else if (platform == 1) {
            // This platform stores single bytes. For other platforms the text stays empty and the
            // search goes on.
            text = f.Slice(at, length);
        }
        text = CExportEscapes::EscapeName(text);
        // The first record that leaves a usable name wins, cut to 63 characters.
        if (!text.empty())
            return text.substr(0, 63);
    }
    return std::string();
}

// Hands the table back unchanged if it holds a single font whose glyphs go by name, and an empty
// string otherwise; nothing is converted.
std::string CTrueTypeSubsetter::NameKeyedCff(const std::string& cffTable)
{
    const FontBytes f(cffTable);
    if (!f.Has(0, 4) || f.U8(0) != 1)
        return std::string();
    std::map<unsigned, std::vector<long>> top;
    std::vector<std::pair<size_t, size_t>> strings;
    // A registry and ordering (12 30) mark a CID-keyed font.
    return ReadCffFont(f, top, strings) && top.count(1230) == 0 ? cffTable : std::string();
}

std::vector<std::string> CTrueTypeSubsetter::SymbolGlyphNames(const std::string& font)
{
    // The result has 256 entries from the start, so a caller can index it by code even after an
    // early return; an empty entry means no name was found.
    std::vector<std::string> names(256);
    const FontBytes f(font);
    std::map<uint32_t, SfntTable> tables;
    uint32_t version = 0;
    if (!ReadDirectory(f, tables, version))
        return names;
    const SfntTable* cffTable = Find(tables, "CFF ");
    const SfntTable* cmap = Find(tables, "cmap");
    if (!cffTable || !cmap || cmap->length < 4)
        return names;
    // Offsets inside CFF data count from the start of the table, so it gets a view of its own. The
    // copy must live as long as that view.
    const std::string cffData = f.Slice(cffTable->offset, cffTable->length);
    const FontBytes cff(cffData);
    std::map<unsigned, std::vector<long>> top;
    std::vector<std::pair<size_t, size_t>> strings;
    if (!ReadCffFont(cff, top, strings))
        return names;
    // If the charset cannot be read this is empty, and the comparison with its size below then
    // skips every code.
    const std::vector<unsigned> sids = CffGlyphStrings(cff, top);
    // The symbol cmap first, then the Unicode ones, as the platform draws a symbol face.
    std::vector<size_t> maps;
    const size_t cmapEnd = size_t(cmap->offset) + cmap->length;
    for (int pass = 0; pass < 2; ++pass)
        for (unsigned i = 0; i < f.U16(cmap->offset + 2); ++i) {
            const size_t record = cmap->offset + 4 + size_t(i) * 8;
            if (record + 8 > cmapEnd)
                break;
            const unsigned platform = f.U16(record), encoding = f.U16(record + 2);
            const bool symbol = platform == 3 && encoding == 0;
            const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
            if (pass == 0 ? symbol : unicode)
                maps.push_back(cmap->offset + size_t(f.U32(record + 4)));
        }
    for (unsigned code = 0; code < 256; ++code) {
        unsigned glyph = 0;
        for (size_t k = 0; k < maps.size() && glyph == 0; ++k) {
            // Symbol faces usually keep their characters at 0xF000 plus the code, so that is asked
            // before the plain code. The first map that gives a glyph ends the search.
            glyph = LookUp(f, maps[k], cmapEnd, 0xF000 + code);
            if (glyph == 0)
                glyph = LookUp(f, maps[k], cmapEnd, code);
        }
        if (glyph == 0 || glyph >= sids.size())
            continue;
        const unsigned sid = sids[glyph];
        // Id 0 is .notdef and counts as no name. Ids between the two ranges match neither branch
        // and leave the entry empty.
        if (sid < kCffStandardStringCount)
            names[code] = sid == 0 ? std::string() : kCffStandardStrings[sid];
        else if (sid >= kCffFirstCustomString && sid - kCffFirstCustomString < strings.size())
            names[code] = cff.Slice(strings[sid - kCffFirstCustomString].first, strings[sid - kCffFirstCustomString].second);
        names[code] = CExportEscapes::EscapeName(names[code]);
    }
    return names;
}

std::string CTrueTypeSubsetter::SubsetTag(const std::string& name, const std::set<unsigned>& glyphs)
{
    // The tag depends on nothing but the name and the glyph numbers. The set hands these over in
    // rising order, so the same subset gets the same tag however it was gathered.
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](unsigned v) {
        hash ^= v;
        hash *= 1099511628211ull;
    };
    for (char c : name)
        mix(static_cast<unsigned char>(c));
    for (unsigned g : glyphs)
        mix(g);
    std::string tag;
    for (int i = 0; i < 6; ++i) {
        // Takes the hash as a number to the base 26, lowest digit first, and writes six letters
        // from A to Z. A hash of 27 would give BBAAAA.
        tag += char('A' + hash % 26);
        hash /= 26;
    }
    return tag;
}

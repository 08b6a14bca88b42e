/*
 * Handles text in the single-byte code page 1252: conversion to and from UTF-16, case mapping,
 * classification, comparison and string stepping, with UTF-8 as a second encoding for the
 * conversions. Both conversions build their whole result in a local string and copy it out at the
 * end, so a failing call leaves the destination untouched. Splitting a letter into base and mark
 * serves two ends: composite conversion and the sort keys behind lstrcmpA and lstrcmpiA. The _mbs
 * comparisons don't use those keys and go by byte values. One byte is one character throughout,
 * which the stepping and search functions rely on.
 */
#include "platform/win/CodePage.h"

#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/LastError.h"

namespace {

// Bytes 0x80-0x9F; the rest of the code page is Latin-1.
const char16_t kRow80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A letter without an upper case in the code page comes back unchanged, such as 0xDF (ß) or 0xB5
// (µ).
unsigned char UpperByte(unsigned char ch)
{
    // Both Latin ranges keep the cases 0x20 apart: 0xE9 (é) becomes 0xC9 (É). 0xF7 is the division
    // sign and would turn into the multiplication sign.
    if ((ch >= 'a' && ch <= 'z') || (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7))
        return static_cast<unsigned char>(ch - 0x20);
    // Pairs that involve the row 0x80-0x9F don't follow the 0x20 distance, so they are listed one
    // by one.
    switch (ch) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return ch;
    }
}

unsigned char LowerByte(unsigned char ch)
{
    // 0xD7 is the multiplication sign, the counterpart of the 0xF7 left out in UpperByte.
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7))
        return static_cast<unsigned char>(ch + 0x20);
    switch (ch) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return ch;
    }
}

// Unicode's case properties of the mapped characters; the ordinal indicators ª and º are
// lower-case letters without an upper case.
bool IsUpperByte(unsigned char ch)
{
    // Exactly the bytes LowerByte changes; the two must be kept in step.
    return (ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) || ch == 0x8A || ch == 0x8C ||
           ch == 0x8E || ch == 0x9F;
}

bool IsLowerByte(unsigned char ch)
{
    // Wider than the set UpperByte changes: 0x83, 0xAA, 0xB5, 0xBA and 0xDF are lower case but
    // have no partner, so a true result doesn't promise an upper-case form.
    return (ch >= 'a' && ch <= 'z') || (ch >= 0xDF && ch != 0xF7) || ch == 0x83 || ch == 0x9A || ch == 0x9C ||
           ch == 0x9E || ch == 0xB5 || ch == 0xAA || ch == 0xBA;
}

bool IsAlphaByte(unsigned char ch)
{
    // U+02C6 is a modifier letter (Lm).
    return IsUpperByte(ch) || IsLowerByte(ch) || ch == 0x88;
}

// Decimal digits, with the superscripts one, two and three.
int DigitValue(unsigned char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    // The superscript one isn't next to the two and three in Latin-1, so no range test fits.
    switch (ch) {
    case 0xB9: return 1;
    case 0xB2: return 2;
    case 0xB3: return 3;
    default: return -1;
    }
}

// Marks that tell a letter from its base letter; the first eight are Unicode's combining marks.
enum Mark : uint8_t {
    // The order carries meaning three times over: the values index kCombiningMark, IsCanonicalMark
    // tests the range kGrave to kCedilla, and as secondary weights they set the order in which
    // accents sort.
    kNoMark,
    kGrave,
    kAcute,
    kCircumflex,
    kTilde,
    kDiaeresis,
    kRing,
    kCaron,
    kCedilla,
    kStroke,
    kHook,
    kOrdinal,
    kSuperscript,
    kLigature,
};

// The leading 0 stands in for kNoMark, so that a Mark is its own index. Marks after kCedilla have
// no entry; test with IsCanonicalMark before indexing.
const char16_t kCombiningMark[] = {0, 0x0300, 0x0301, 0x0302, 0x0303, 0x0308, 0x030A, 0x030C, 0x0327};

bool IsCanonicalMark(Mark mark)
{
    return mark >= kGrave && mark <= kCedilla;
}

// A letter of the code page as base letters and a mark: 'A' kGrave for À, "AE" kLigature for Æ.
// Thorn and mu are letters of their own, given as 'Z' + 1 and 'Z' + 2.
struct Letter {
    // Held in upper case, whatever the case of the byte; callers that need the case ask
    // IsUpperByte or IsLowerByte.
    char base;
    // 0 unless the byte is a ligature.
    char second;
    Mark mark;
};

// Splits a byte into base and mark, or returns false if it is no letter. The contents of letter
// count only after true, as the table's gap is copied out before it is rejected.
bool DecomposeLetter(unsigned char ch, Letter& letter)
{
    static const Letter kC0[32] = {
        {'A', 0, kGrave}, {'A', 0, kAcute}, {'A', 0, kCircumflex}, {'A', 0, kTilde},
        {'A', 0, kDiaeresis}, {'A', 0, kRing}, {'A', 'E', kLigature}, {'C', 0, kCedilla},
        {'E', 0, kGrave}, {'E', 0, kAcute}, {'E', 0, kCircumflex}, {'E', 0, kDiaeresis},
        {'I', 0, kGrave}, {'I', 0, kAcute}, {'I', 0, kCircumflex}, {'I', 0, kDiaeresis},
        {'D', 0, kStroke}, {'N', 0, kTilde}, {'O', 0, kGrave}, {'O', 0, kAcute},
        {'O', 0, kCircumflex}, {'O', 0, kTilde}, {'O', 0, kDiaeresis}, {0, 0, kNoMark},
        {'O', 0, kStroke}, {'U', 0, kGrave}, {'U', 0, kAcute}, {'U', 0, kCircumflex},
        {'U', 0, kDiaeresis}, {'Y', 0, kAcute}, {'Z' + 1, 0, kNoMark}, {'S', 'S', kLigature},
    };
    // Folding first lets one table serve both cases: é and É both give 'E' with kAcute.
    const unsigned char upper = UpperByte(ch);
    if (upper >= 'A' && upper <= 'Z') {
        letter = {static_cast<char>(upper), 0, kNoMark};
        return true;
    }
    // 0xDF has no upper case and arrives here as itself, reaching the last slot, "SS". The
    // multiplication sign at 0xD7 hits the slot with base 0 and is refused.
    if (upper >= 0xC0 && upper <= 0xDF) {
        letter = kC0[upper - 0xC0];
        return letter.base != 0;
    }
    // 0x83, 0xAA, 0xB5 and 0xBA are lower-case letters that UpperByte leaves alone, so they are
    // matched under their own values.
    switch (upper) {
    case 0x83: letter = {'F', 0, kHook}; return true;
    case 0x8A: letter = {'S', 0, kCaron}; return true;
    case 0x8C: letter = {'O', 'E', kLigature}; return true;
    case 0x8E: letter = {'Z', 0, kCaron}; return true;
    case 0x9F: letter = {'Y', 0, kDiaeresis}; return true;
    case 0xAA: letter = {'A', 0, kOrdinal}; return true;
    case 0xBA: letter = {'O', 0, kOrdinal}; return true;
    case 0xB5: letter = {'Z' + 2, 0, kNoMark}; return true;
    default: return false;
    }
}

// The byte of a base letter with a canonical combining mark, or 0.
unsigned char ComposeLetter(char16_t base, char16_t combining)
{
    // Only an ASCII letter can be a base, so an already accented letter takes no second mark.
    if (base > 0x7F || !IsAlphaByte(static_cast<unsigned char>(base)))
        return 0;
    // After the check above the base is A-Z or a-z, so one comparison settles the case.
    const bool lower = base >= 'a';
    const char upperBase = static_cast<char>(lower ? base - 0x20 : base);
    // Searches the upper half by decomposing each byte. For 'e' and U+0301 it looks for a
    // lower-case byte with base 'E' and kAcute, and stops at 0xE9.
    for (int ch = 0x80; ch <= 0xFF; ++ch) {
        Letter letter;
        if (IsLowerByte(static_cast<unsigned char>(ch)) != lower || !DecomposeLetter(static_cast<unsigned char>(ch), letter))
            continue;
        // IsCanonicalMark must come before the lookup, since kCombiningMark ends at kCedilla.
        if (letter.base == upperBase && letter.second == 0 && IsCanonicalMark(letter.mark) &&
            kCombiningMark[letter.mark] == combining)
            return static_cast<unsigned char>(ch);
    }
    return 0;
}

bool IsCombiningMark(char16_t ch)
{
    // The whole block of combining diacritics, far more than the eight marks ComposeLetter can
    // join.
    return ch >= 0x0300 && ch <= 0x036F;
}

enum class Encoding { kInvalid, kAnsi, kUtf8 };

Encoding EncodingOf(UINT codePage)
{
    // The system and thread defaults are both fixed to 1252, whatever the host's locale.
    switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP:
    case 1252: return Encoding::kAnsi;
    case CP_UTF8: return Encoding::kUtf8;
    default: return Encoding::kInvalid;
    }
}

// One code point from UTF-8; on ill-formed input returns the length of the maximal
// ill-formed subpart (at least one byte), which becomes one U+FFFD.
size_t DecodeUtf8(const unsigned char* s, size_t n, char32_t& cp, bool& valid)
{
    // Needs n to be at least 1; both the lead byte and the result rest on it.
    const unsigned char lead = s[0];
    valid = false;
    if (lead < 0x80) {
        cp = lead;
        valid = true;
        return 1;
    }
    size_t trail;
    unsigned char lo = 0x80, hi = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms, so they fall to the last branch with stray
    // trail bytes and leads above 0xF4, each counted as one bad byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            lo = 0xA0;  // no overlong forms
        if (lead == 0xED)
            hi = 0x9F;  // no encoded surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        cp = lead & 0x07;
        if (lead == 0xF0)
            lo = 0x90;
        if (lead == 0xF4)
            hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 1;
    }
    size_t i = 1;
    // The narrowed bounds hold for the first trail byte only and are then reset to 0x80-0xBF. E2
    // 82 AC builds 0x2, 0x82 and 0x20AC in turn.
    for (; i <= trail; ++i) {
        // The offending byte isn't consumed, so it starts the next character: E2 82 41 returns 2,
        // and the 'A' survives. cp is then only partly built and must not be used.
        if (i >= n || s[i] < lo || s[i] > hi)
            return i;
        cp = (cp << 6) | (s[i] & 0x3F);
        lo = 0x80;
        hi = 0xBF;
    }
    valid = true;
    return i;
}

// Expects a code point that is no surrogate; WideCharToMultiByte replaces lone ones beforehand.
// U+20AC takes the third branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsHighSurrogate(char16_t ch)
{
    return ch >= 0xD800 && ch <= 0xDBFF;
}

bool IsLowSurrogate(char16_t ch)
{
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

// Gives the conversions one way to fail. Their input is never empty and every character yields
// output, so a 0 from them always means failure.
int Fail(DWORD error)
{
    SetLastError(error);
    return 0;
}

// --- Linguistic comparison ------------------------------------------------------------------

// Primary weights: ignorable < symbols (by code point) < digits < letters.
const uint16_t kSymbolBase = 0x0010;
// The gaps keep the bands apart: a symbol weighs kSymbolBase plus its code point, and the highest
// in the code page, U+2122, gives 0x2132, below the digits.
const uint16_t kDigitBase = 0x3000;
// Weights run from 'A' at 0x4000 to 'Z' + 2 at 0x401B, so thorn and mu sort after Z.
const uint16_t kLetterBase = 0x4000;

// Three levels of difference, compared one level at a time over the whole string: letter, then
// mark, then case.
struct Weight {
    uint16_t primary;
    uint8_t secondary;  // the mark
    uint8_t tertiary;   // 0 lower case or uncased, 1 upper case
};

// What one byte contributes to the sort keys.
struct Collation {
    enum Kind : uint8_t { kIgnorable, kSpecial, kWeighted } kind;
    // 0 for ignorable and special bytes, 2 for a ligature, otherwise 1.
    uint8_t count;
    Weight weights[2];
};

Collation CollationOf(unsigned char ch)
{
    Collation c{Collation::kWeighted, 0, {}};
    // Hyphen and apostrophe stay out of the weights so that "co-op" sorts beside "coop";
    // MakeSortKey records them separately as a late tie-breaker.
    if (ch == '-' || ch == '\'') {
        c.kind = Collation::kSpecial;
        return c;
    }
    // Controls, the undefined bytes and the soft hyphen carry no weight.
    if ((ch > 0 && ch < 0x09) || (ch > 0x0D && ch < 0x20) || ch == 0x7F || ch == 0x81 || ch == 0x8D ||
        ch == 0x8F || ch == 0x90 || ch == 0x9D || ch == 0xAD) {
        c.kind = Collation::kIgnorable;
        return c;
    }
    const uint8_t tertiary = IsUpperByte(ch) ? 1 : 0;
    Letter letter;
    // A ligature counts as its two letters, both marked kLigature: Æ equals "AE" in the primaries
    // and sorts after it by the secondaries.
    if (DecomposeLetter(ch, letter)) {
        c.weights[c.count++] = {static_cast<uint16_t>(kLetterBase + (letter.base - 'A')), letter.mark, tertiary};
        if (letter.second)
            c.weights[c.count++] = {static_cast<uint16_t>(kLetterBase + (letter.second - 'A')), kLigature, tertiary};
        return c;
    }
    const int digit = DigitValue(ch);
    if (digit >= 0) {
        // DigitValue accepts nothing above '9' but the superscripts, so this test picks them out.
        // ² shares the primary 0x3002 with '2' and follows it on the secondary level.
        c.weights[c.count++] = {static_cast<uint16_t>(kDigitBase + digit),
                                static_cast<uint8_t>(ch > '9' ? kSuperscript : kNoMark), 0};
        return c;
    }
    // What remains sorts by code point, not by byte. That includes 0x88, which IsAlphaByte calls a
    // letter but DecomposeLetter doesn't know.
    c.weights[c.count++] = {static_cast<uint16_t>(kSymbolBase + AnsiToUnicode(ch)), kNoMark, 0};
    return c;
}

const Collation& CollationTable(unsigned char ch)
{
    // Built on the first call and never changed after, so the references handed out stay valid.
    // The language guarantees that concurrent first calls build it once.
    static const std::vector<Collation> table = [] {
        std::vector<Collation> t;
        for (int i = 0; i < 256; ++i)
            t.push_back(CollationOf(static_cast<unsigned char>(i)));
        return t;
    }();
    return table[ch];
}

struct SortKey {
    // The three weight lists grow together, so an index means the same character in each and their
    // lengths are equal.
    std::vector<uint16_t> primary;
    std::vector<uint8_t> secondary;
    std::vector<uint8_t> tertiary;
    std::vector<std::pair<size_t, unsigned char>> special;  // position among the primaries, byte
};

SortKey MakeSortKey(const unsigned char* text)
{
    SortKey key;
    for (; *text; ++text) {
        const Collation& c = CollationTable(*text);
        if (c.kind == Collation::kSpecial) {
            // The position is the number of primaries so far: "co-op" records (2, '-').
            key.special.emplace_back(key.primary.size(), *text);
            continue;
        }
        // An ignorable byte has a count of 0 and leaves no trace in the key.
        for (int i = 0; i < c.count; ++i) {
            key.primary.push_back(c.weights[i].primary);
            key.secondary.push_back(c.weights[i].secondary);
            key.tertiary.push_back(c.weights[i].tertiary);
        }
    }
    return key;
}

// Lexicographic order, with a prefix before the longer sequence. It serves the weights and also
// the special pairs, which compare by position and then by byte.
template <typename T>
int CompareSequences(const std::vector<T>& a, const std::vector<T>& b)
{
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareLinguistic(LPCSTR a, LPCSTR b, bool ignoreCase)
{
    // Null sorts before every string, even the empty one, and two nulls are equal.
    if (!a || !b)
        return a == b ? 0 : (a ? 1 : -1);
    const auto* ua = reinterpret_cast<const unsigned char*>(a);
    const auto* ub = reinterpret_cast<const unsigned char*>(b);
    const SortKey ka = MakeSortKey(ua);
    const SortKey kb = MakeSortKey(ub);
    // Letters over the whole string outrank any accent or case: "Rose" comes before "rosf"
    // although R and r differ first.
    int result = CompareSequences(ka.primary, kb.primary);
    if (result == 0)
        result = CompareSequences(ka.secondary, kb.secondary);
    // Ignoring case drops this level alone; accents still count.
    if (result == 0 && !ignoreCase)
        result = CompareSequences(ka.tertiary, kb.tertiary);
    // "coop" precedes "co-op" here, because its list is empty.
    if (result == 0)
        result = CompareSequences(ka.special, kb.special);
    if (result != 0)
        return result;
    // Last of all the bytes themselves, so that only equal strings compare equal.
    for (;; ++ua, ++ub) {
        // Reached when the keys agree, for instance if the strings differ only in control
        // characters. Folding again keeps "A" and "a" equal for lstrcmpiA.
        const unsigned char ca = ignoreCase ? UpperByte(*ua) : *ua;
        const unsigned char cb = ignoreCase ? UpperByte(*ub) : *ub;
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Both strings end here together, so neither pointer runs past its terminator.
        if (ca == 0)
            return 0;
    }
}

// Compares by byte value, up to count bytes or the common terminator. A null argument gives
// _NLSCMPERROR even when count is 0.
int CompareBytes(const unsigned char* a, const unsigned char* b, size_t count, bool ignoreCase)
{
    if (!a || !b)
        return _NLSCMPERROR;
    for (size_t i = 0; i < count; ++i) {
        // Folding goes to lower case, which decides where the characters between 'Z' and 'a' sort:
        // '_' (0x5F) comes before 'A', now 0x61.
        const unsigned char ca = ignoreCase ? LowerByte(a[i]) : a[i];
        const unsigned char cb = ignoreCase ? LowerByte(b[i]) : b[i];
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // The end of both strings stops the loop, so callers may pass SIZE_MAX for "no limit".
        if (ca == 0)
            return 0;
    }
    return 0;
}

}  // namespace

char16_t AnsiToUnicode(unsigned char ch)
{
    return ch >= 0x80 && ch <= 0x9F ? kRow80[ch - 0x80] : static_cast<char16_t>(ch);
}

// Exact matches only, with no look-alikes. out may be null for a mere test and is written only on
// success.
BOOL UnicodeToAnsi(char16_t ch, unsigned char* out)
{
    unsigned char byte = 0;
    bool found = false;
    // U+0080 to U+009F must go through the table: the bytes that map to themselves are found
    // there, while U+0085 is not and counts as unmappable.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        byte = static_cast<unsigned char>(ch);
        found = true;
    } else {
        for (int i = 0; i < 32 && !found; ++i) {
            if (kRow80[i] == ch) {
                byte = static_cast<unsigned char>(0x80 + i);
                found = true;
            }
        }
    }
    if (found && out)
        *out = byte;
    return found ? TRUE : FALSE;
}

// Returns the number of UTF-16 units. A dstLength of 0 asks for the size needed; a srcLength of -1
// takes in the terminator, and with any other length none is added.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLength, LPWSTR dst, int dstLength)
{
    const Encoding encoding = EncodingOf(codePage);
    if (encoding == Encoding::kInvalid || !src || srcLength == 0 || srcLength < -1 || dstLength < 0 ||
        (dstLength > 0 && !dst))
        return Fail(ERROR_INVALID_PARAMETER);
    // For 1252 the precomposed and composite flags exclude each other. MB_ERR_INVALID_CHARS is
    // accepted there but changes nothing, as every byte has a mapping.
    if (encoding == Encoding::kUtf8 ? (flags & ~DWORD(MB_ERR_INVALID_CHARS)) != 0
                                    : ((flags & ~DWORD(MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS |
                                                      MB_ERR_INVALID_CHARS)) != 0 ||
                                       (flags & (MB_PRECOMPOSED | MB_COMPOSITE)) == (MB_PRECOMPOSED | MB_COMPOSITE)))
        return Fail(ERROR_INVALID_FLAGS);
    const size_t length = srcLength == -1 ? std::strlen(src) + 1 : static_cast<size_t>(srcLength);
    if (length > static_cast<size_t>(INT_MAX))
        return Fail(ERROR_INVALID_PARAMETER);
    const auto* bytes = reinterpret_cast<const unsigned char*>(src);

    std::u16string out;
    out.reserve(length);
    if (encoding == Encoding::kAnsi) {
        for (size_t i = 0; i < length; ++i) {
            Letter letter;
            // 0xE9 becomes 'e' and U+0301. Æ and Ø have no canonical mark and are converted whole,
            // so the output may be up to twice the input.
            if ((flags & MB_COMPOSITE) && DecomposeLetter(bytes[i], letter) && letter.second == 0 &&
                IsCanonicalMark(letter.mark)) {
                out += static_cast<char16_t>(IsLowerByte(bytes[i]) ? letter.base + 0x20 : letter.base);
                out += kCombiningMark[letter.mark];
            } else {
                out += AnsiToUnicode(bytes[i]);
            }
        }
    } else {
        for (size_t i = 0; i < length;) {
            char32_t cp = 0;
            bool valid = false;
            // The decoder consumes at least one byte even on bad input, so the loop always ends.
            i += DecodeUtf8(bytes + i, length - i, cp, valid);
            if (!valid) {
                if (flags & MB_ERR_INVALID_CHARS)
                    return Fail(ERROR_NO_UNICODE_TRANSLATION);
                out += u'\xFFFD';
            } else if (cp >= 0x10000) {
                // U+1F600 less 0x10000 is 0xF600; the upper ten bits give D83D and the lower ten
                // DE00.
                out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
                out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                out += static_cast<char16_t>(cp);
            }
        }
    }
    if (out.size() > static_cast<size_t>(INT_MAX))
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    const int needed = static_cast<int>(out.size());
    // The size query must come before the capacity check, which a dstLength of 0 would never pass.
    if (dstLength == 0)
        return needed;
    if (needed > dstLength)
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(dst, out.data(), out.size() * sizeof(char16_t));
    return needed;
}

// The reverse of MultiByteToWideChar, with the same rules for srcLength, dstLength and the
// terminator; lengths of the result are in bytes.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int srcLength, LPSTR dst, int dstLength,
                        LPCSTR defaultChar, LPBOOL usedDefaultChar)
{
    const Encoding encoding = EncodingOf(codePage);
    if (encoding == Encoding::kInvalid || !src || srcLength == 0 || srcLength < -1 || dstLength < 0 ||
        (dstLength > 0 && !dst))
        return Fail(ERROR_INVALID_PARAMETER);
    // The UTF-8 conversion never substitutes, so it takes no default character.
    if (encoding == Encoding::kUtf8 && (defaultChar || usedDefaultChar))
        return Fail(ERROR_INVALID_PARAMETER);
    // WC_SEPCHARS and WC_NO_BEST_FIT_CHARS pass the check but steer nothing below: characters are
    // kept separate and matched exactly in any case.
    const DWORD allowed = encoding == Encoding::kUtf8
                              ? DWORD(WC_ERR_INVALID_CHARS)
                              : DWORD(WC_COMPOSITECHECK | WC_DEFAULTCHAR | WC_DISCARDNS | WC_SEPCHARS |
                                      WC_NO_BEST_FIT_CHARS);
    if (flags & ~allowed)
        return Fail(ERROR_INVALID_FLAGS);
    const size_t length =
        srcLength == -1 ? std::char_traits<char16_t>::length(src) + 1 : static_cast<size_t>(srcLength);
    if (length > static_cast<size_t>(INT_MAX))
        return Fail(ERROR_INVALID_PARAMETER);

    std::string out;
    out.reserve(length);
    bool usedDefault = false;
    if (encoding == Encoding::kAnsi) {
        // Only the first byte counts, as a character of this code page is a single byte.
        const char substitute = defaultChar ? defaultChar[0] : '?';
        for (size_t i = 0; i < length; ++i) {
            const char16_t ch = src[i];
            // A mark is looked at together with the character before it, so a mark at the very
            // start is converted on its own.
            if ((flags & WC_COMPOSITECHECK) && i + 1 < length && IsCombiningMark(src[i + 1])) {
                if (const unsigned char composed = ComposeLetter(ch, src[i + 1])) {
                    out += static_cast<char>(composed);
                    ++i;
                    continue;
                }
                // For 'x' and U+0301, which don't compose, WC_DISCARDNS gives "x" and
                // WC_DEFAULTCHAR gives "?"; with both set, discarding wins. With neither, the two
                // are converted apart and give "x?".
                if (flags & (WC_DISCARDNS | WC_DEFAULTCHAR)) {
                    unsigned char base = 0;
                    if (flags & WC_DISCARDNS) {
                        if (!UnicodeToAnsi(ch, &base)) {
                            base = static_cast<unsigned char>(substitute);
                            usedDefault = true;
                        }
                    } else {
                        base = static_cast<unsigned char>(substitute);
                        usedDefault = true;
                    }
                    out += static_cast<char>(base);
                    // Skips the mark, which the byte just written already accounts for.
                    ++i;
                    continue;
                }
            }
            unsigned char byte = 0;
            if (UnicodeToAnsi(ch, &byte)) {
                out += static_cast<char>(byte);
            } else {
                // Works per UTF-16 unit, so a surrogate pair leaves two substitutes.
                out += substitute;
                usedDefault = true;
            }
        }
    } else {
        for (size_t i = 0; i < length; ++i) {
            char32_t cp = src[i];
            // Undoes the split: D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            if (IsHighSurrogate(src[i]) && i + 1 < length && IsLowSurrogate(src[i + 1])) {
                cp = 0x10000 + ((char32_t(src[i]) - 0xD800) << 10) + (char32_t(src[i + 1]) - 0xDC00);
                ++i;
            } else if (IsHighSurrogate(src[i]) || IsLowSurrogate(src[i])) {
                // A surrogate without its partner has no UTF-8 form, so it is an error or becomes
                // U+FFFD.
                if (flags & WC_ERR_INVALID_CHARS)
                    return Fail(ERROR_NO_UNICODE_TRANSLATION);
                cp = 0xFFFD;
            }
            AppendUtf8(out, cp);
        }
    }
    // Set before the size is checked, so a size query and a call with too small a buffer report it
    // too.
    if (usedDefaultChar)
        *usedDefaultChar = usedDefault ? TRUE : FALSE;
    if (out.size() > static_cast<size_t>(INT_MAX))
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    const int needed = static_cast<int>(out.size());
    if (dstLength == 0)
        return needed;
    if (needed > dstLength)
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(dst, out.data(), out.size());
    return needed;
}

char CharUpperChar(char ch)
{
    return static_cast<char>(UpperByte(static_cast<unsigned char>(ch)));
}

char CharLowerChar(char ch)
{
    return static_cast<char>(LowerByte(static_cast<unsigned char>(ch)));
}

// Takes a string to change in place or, if all bits above the low 16 are zero, a single character
// in the low byte, returned the same way: 'a' comes back as 'A'. Null falls under the second case
// and returns null.
LPSTR CharUpperA(LPSTR text)
{
    const auto value = reinterpret_cast<uintptr_t>(text);
    if ((value >> 16) == 0)
        return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(UpperByte(static_cast<unsigned char>(value & 0xFF))));
    for (char* p = text; *p; ++p)
        *p = CharUpperChar(*p);
    return text;
}

// Tells a character from a string in the same way as CharUpperA.
LPSTR CharLowerA(LPSTR text)
{
    const auto value = reinterpret_cast<uintptr_t>(text);
    if ((value >> 16) == 0)
        return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(LowerByte(static_cast<unsigned char>(value & 0xFF))));
    for (char* p = text; *p; ++p)
        *p = CharLowerChar(*p);
    return text;
}

// The length alone sets the end; a zero byte inside the buffer doesn't stop it.
DWORD CharUpperBuffA(LPSTR text, DWORD length)
{
    if (!text)
        return 0;
    for (DWORD i = 0; i < length; ++i)
        text[i] = CharUpperChar(text[i]);
    return length;
}

DWORD CharLowerBuffA(LPSTR text, DWORD length)
{
    if (!text)
        return 0;
    for (DWORD i = 0; i < length; ++i)
        text[i] = CharLowerChar(text[i]);
    return length;
}

BOOL IsCharAlphaA(char ch)
{
    return IsAlphaByte(static_cast<unsigned char>(ch)) ? TRUE : FALSE;
}

BOOL IsCharAlphaNumericA(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    // The superscripts ¹, ² and ³ pass as digits.
    return IsAlphaByte(byte) || DigitValue(byte) >= 0 ? TRUE : FALSE;
}

BOOL IsCharUpperA(char ch)
{
    return IsUpperByte(static_cast<unsigned char>(ch)) ? TRUE : FALSE;
}

BOOL IsCharLowerA(char ch)
{
    return IsLowerByte(static_cast<unsigned char>(ch)) ? TRUE : FALSE;
}

// Stays on the terminator, so a loop that steps with it can't leave the string.
LPSTR CharNextA(LPCSTR text)
{
    if (!text)
        return nullptr;
    return const_cast<LPSTR>(*text ? text + 1 : text);
}

// Never goes back beyond start.
LPSTR CharPrevA(LPCSTR start, LPCSTR current)
{
    if (!start || !current)
        return const_cast<LPSTR>(current);
    return const_cast<LPSTR>(current > start ? current - 1 : start);
}

// Follows the linguistic order, so its sign can differ from _mbscmp: "a" comes before "B" here but
// after it by bytes.
int lstrcmpA(LPCSTR a, LPCSTR b)
{
    return CompareLinguistic(a, b, false);
}

int lstrcmpiA(LPCSTR a, LPCSTR b)
{
    return CompareLinguistic(a, b, true);
}

int lstrlenA(LPCSTR text)
{
    if (!text)
        return 0;
    const size_t length = std::strlen(text);
    // Clamped, as a longer length would not fit the return type.
    return length > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

LPSTR lstrcpyA(LPSTR dst, LPCSTR src)
{
    if (!dst || !src)
        return nullptr;
    // The count takes in the terminator, and memmove allows the two strings to overlap. dst must
    // have room for it all.
    std::memmove(dst, src, std::strlen(src) + 1);
    return dst;
}

LPSTR lstrcpynA(LPSTR dst, LPCSTR src, int maxLength)
{
    if (!dst || !src)
        return nullptr;
    // Without room for even the terminator, dst is left as it was.
    if (maxLength <= 0)
        return dst;
    int i = 0;
    // maxLength includes the terminator: "hello" with 4 gives "hel".
    for (; i < maxLength - 1 && src[i]; ++i)
        dst[i] = src[i];
    dst[i] = '\0';
    return dst;
}

LPSTR lstrcatA(LPSTR dst, LPCSTR src)
{
    if (!dst || !src)
        return nullptr;
    // Both lengths are taken before any byte moves, so appending a string to itself works: "ab"
    // becomes "abab".
    std::memmove(dst + std::strlen(dst), src, std::strlen(src) + 1);
    return dst;
}

int _mbscmp(const unsigned char* a, const unsigned char* b)
{
    return CompareBytes(a, b, SIZE_MAX, false);
}

int _mbsicmp(const unsigned char* a, const unsigned char* b)
{
    return CompareBytes(a, b, SIZE_MAX, true);
}

int _mbsncmp(const unsigned char* a, const unsigned char* b, size_t count)
{
    return CompareBytes(a, b, count, false);
}

int _mbsnicmp(const unsigned char* a, const unsigned char* b, size_t count)
{
    return CompareBytes(a, b, count, true);
}

// Changes the text in place and returns it; null passes through.
unsigned char* _mbslwr(unsigned char* text)
{
    if (text)
        for (unsigned char* p = text; *p; ++p)
            *p = LowerByte(*p);
    return text;
}

unsigned char* _mbsupr(unsigned char* text)
{
    if (text)
        for (unsigned char* p = text; *p; ++p)
            *p = UpperByte(*p);
    return text;
}

size_t _mbslen(const unsigned char* text)
{
    return text ? std::strlen(reinterpret_cast<const char*>(text)) : 0;
}

unsigned char* _mbschr(const unsigned char* text, unsigned int ch)
{
    if (!text)
        return nullptr;
    const unsigned char wanted = static_cast<unsigned char>(ch);
    for (const unsigned char* p = text;; ++p) {
        // Tested before the end check, so a search for 0 finds the terminator.
        if (*p == wanted)
            return const_cast<unsigned char*>(p);
        if (*p == 0)
            return nullptr;
    }
}

unsigned char* _mbsrchr(const unsigned char* text, unsigned int ch)
{
    if (!text)
        return nullptr;
    const unsigned char wanted = static_cast<unsigned char>(ch);
    const unsigned char* found = nullptr;
    for (const unsigned char* p = text;; ++p) {
        // Also ahead of the end check, so here too 0 finds the terminator; otherwise the last
        // match wins, or null if there was none.
        if (*p == wanted)
            found = p;
        if (*p == 0)
            return const_cast<unsigned char*>(found);
    }
}

unsigned char* _mbsstr(const unsigned char* text, const unsigned char* sub)
{
    if (!text || !sub)
        return nullptr;
    return reinterpret_cast<unsigned char*>(
        const_cast<char*>(std::strstr(reinterpret_cast<const char*>(text), reinterpret_cast<const char*>(sub))));
}

// Doesn't look at the byte it leaves, unlike CharNextA, so the caller must stop at the terminator.
unsigned char* _mbsinc(const unsigned char* text)
{
    return text ? const_cast<unsigned char*>(text + 1) : nullptr;
}

// Returns null once the start is reached, where CharPrevA returns start; a backward loop can end
// on it.
unsigned char* _mbsdec(const unsigned char* start, const unsigned char* current)
{
    if (!start || !current || current <= start)
        return nullptr;
    return const_cast<unsigned char*>(current - 1);
}

// No byte of a single-byte code page leads a pair, which is what lets the functions above step by
// one.
int _ismbblead(unsigned int)
{
    return 0;
}

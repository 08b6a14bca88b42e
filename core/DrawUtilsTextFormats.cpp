// Conversions between the text-format records and their file forms, and the small comparisons
// on them.
#include <cmath>
#include <cstring>

#include "core/BulletFormat.h"
#include "core/BulletFormatUnicode.h"
#include "core/CharFormat.h"
#include "core/CharFormatCompact.h"
#include "core/CharFormatUnicode.h"
#include "core/CharFormatUnicodeCompact.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "core/ParaFormatCompact.h"
#include "core/ParaFormatUnicode.h"
#include "core/ParaFormatUnicodeCompact.h"
#include "core/ParagraphStyle.h"
#include "core/ParagraphStyleUnicode.h"
#include "core/RecordFields.h"

namespace {

// A text between two forms' fields of one size: narrow to UTF-16, UTF-16 to narrow, or the
// whole field copied when both have one character type.
template <size_t N>
void ConvertText(WCHAR (&target)[N], const char (&source)[N])
{
    // ToWide zeroes from the last unit written through index n itself, so the length passed may be
    // at most N - 1.
    CDrawUtils::ToWide(target, source, static_cast<int>(FieldTextLength(source, N)));
}

template <size_t N>
void ConvertText(char (&target)[N], const WCHAR (&source)[N])
{
    // A failed conversion counts as nothing written, so the places from 0 through n become zero
    // and the text is empty.
    CDrawUtils::ToNarrow(target, source, static_cast<int>(FieldTextLength(source, N)));
}

template <class Char, size_t N>
void ConvertText(Char (&target)[N], const Char (&source)[N])
{
    // The array reference keeps the full extent, so sizeof counts bytes for either character type;
    // whatever follows the terminator is copied too.
    std::memcpy(target, source, sizeof target);
}

// The leading that counts as automatic for a size: trunc(abs(size) x 1.2).
LONG AutomaticLeading(LONG size)
{
    // Going to double before taking the magnitude keeps the most negative LONG from overflowing. A
    // size of -11 gives 13.2, hence 13.
    const double leading = std::fabs(static_cast<double>(size)) * 1.2;
    // A double beyond LONG's range has no defined conversion, so sizes from 1789569706 up get the
    // largest LONG.
    return leading >= 2147483647.0 ? 2147483647 : static_cast<LONG>(leading);
}

// What a run made from a compact form gets for the fields the form lacks.
void FillCompactDefaults(CharFormat& out)
{
    // Derived from out.size, so both callers copy the run body before they come here.
    out.leading = AutomaticLeading(out.size);
    out.kerning = 0;
    out.auxByte = 12;
    out.auxValue1 = 100;
    out.auxValue2 = 100;
    out.auxValue3 = 0;
}

// Between the narrow and the Unicode bullet forms; the reserved value is not carried.
template <class Target, class Source>
void ConvertBullet(Target& out, const Source& in)
{
    // The cast assigns only the shared base part; the texts differ in character type and go
    // through ConvertText.
    static_cast<BulletValues&>(out) = in;
    // IsSameBulletFormat compares this value, so a bullet with a nonzero one no longer equals
    // itself after a round trip.
    out.reserved = 0;
    ConvertText(out.faceName, in.faceName);
    ConvertText(out.prefix, in.prefix);
    ConvertText(out.suffix, in.suffix);
}

// The paragraph fields every form has, between any two of them, the bullet aside.
template <class Target, class Source>
void CopyParagraphBody(Target& out, const Source& in)
{
    out.mask = in.mask;
    out.paragraphCount = in.paragraphCount;
    static_cast<ParagraphLayoutValues&>(out) = in;
}

// The run fields the compact forms have, the face name included.
template <class Target, class Source>
void CopyCompactRunBody(Target& out, const Source& in)
{
    static_cast<CharRunValues&>(out) = in;
    ConvertText(out.faceName, in.faceName);
}

// The run fields both full forms have.
template <class Target, class Source>
void CopyFullRunBody(Target& out, const Source& in)
{
    static_cast<CharRunFullValues&>(out) = in;
    ConvertText(out.faceName, in.faceName);
}

// The paragraph fields both full forms have.
template <class Target, class Source>
void CopyFullParagraph(Target& out, const Source& in)
{
    CopyParagraphBody(out, in);
    out.overrideMask = in.overrideMask;
    ConvertText(out.styleName, in.styleName);
    ConvertBullet(out.bullet, in.bullet);
}

// One body serves both directions: the array types pick the ConvertText overload, and paired
// fields must have equal lengths or the call does not compile.
template <class Target, class Source>
void ConvertParaStyle(Target& out, const Source& in)
{
    ConvertText(out.name, in.name);
    ConvertText(out.secondName, in.secondName);
    out.styleValue = in.styleValue;
    CopyFullParagraph(out.paragraph, in.paragraph);
    CopyFullRunBody(out.character, in.character);
}

}  // namespace

void CDrawUtils::CharFormatToUnicode(CharFormatUnicode& out, const CharFormat& in)
{
    CopyFullRunBody(out, in);
}

void CDrawUtils::CharFormatFromUnicode(CharFormat& out, const CharFormatUnicode& in)
{
    // Resetting first gives default values to whatever the copy does not write, including text
    // places past the terminator.
    out = CharFormat();
    CopyFullRunBody(out, in);
}

void CDrawUtils::CharFormatToCompact(CharFormatCompact& out, const CharFormat& in)
{
    CopyCompactRunBody(out, in);
}

void CDrawUtils::CharFormatFromCompact(CharFormat& out, const CharFormatCompact& in)
{
    out = CharFormat();
    CopyCompactRunBody(out, in);
    // Leading is recomputed, not restored: size 11 with leading 20 comes back from a compact form
    // with leading 13.
    FillCompactDefaults(out);
}

void CDrawUtils::CharFormatToUnicodeCompact(CharFormatUnicodeCompact& out, const CharFormat& in)
{
    CopyCompactRunBody(out, in);
}

void CDrawUtils::CharFormatFromUnicodeCompact(CharFormat& out, const CharFormatUnicodeCompact& in)
{
    out = CharFormat();
    CopyCompactRunBody(out, in);
    FillCompactDefaults(out);
}

void CDrawUtils::ParaFormatToCompact(ParaFormatCompact& out, const ParaFormat& in)
{
    CopyParagraphBody(out, in);
    // Assigned whole, without ConvertBullet, so the reserved value survives here.
    out.bullet = in.bullet;
}

void CDrawUtils::ParaFormatFromCompact(ParaFormat& out, const ParaFormatCompact& in)
{
    // The compact form supplies no overrideMask or styleName; they keep the defaults set here.
    out = ParaFormat();
    CopyParagraphBody(out, in);
    out.bullet = in.bullet;
}

void CDrawUtils::ParaFormatToUnicodeCompact(ParaFormatUnicodeCompact& out, const ParaFormat& in)
{
    CopyParagraphBody(out, in);
    // The bullet texts change character type, so this goes through ConvertBullet and the reserved
    // value becomes 0.
    ConvertBullet(out.bullet, in.bullet);
}

void CDrawUtils::ParaFormatFromUnicodeCompact(ParaFormat& out, const ParaFormatUnicodeCompact& in)
{
    out = ParaFormat();
    CopyParagraphBody(out, in);
    ConvertBullet(out.bullet, in.bullet);
}

void CDrawUtils::ParaFormatToUnicode(ParaFormatUnicode& out, const ParaFormat& in)
{
    CopyFullParagraph(out, in);
}

void CDrawUtils::ParaFormatFromUnicode(ParaFormat& out, const ParaFormatUnicode& in)
{
    out = ParaFormat();
    CopyFullParagraph(out, in);
}

void CDrawUtils::ParaStyleToUnicode(ParagraphStyleUnicode& out, const ParagraphStyle& in)
{
    ConvertParaStyle(out, in);
}

void CDrawUtils::ParaStyleFromUnicode(ParagraphStyle& out, const ParagraphStyleUnicode& in)
{
    // The reset covers the nested paragraph and character records as well, before their fields are
    // filled.
    out = ParagraphStyle();
    ConvertParaStyle(out, in);
}

BOOL CDrawUtils::IsSameBulletFormat(const BulletFormat& a, const BulletFormat& b)
{
    // strncmp stops at the terminator, so leftover bytes behind it do not matter, and the field
    // size bounds a text that fills its field.
    return std::strncmp(a.faceName, b.faceName, sizeof a.faceName) == 0 && a.fontStyle == b.fontStyle &&
           a.size == b.size && a.colour == b.colour && a.symbol == b.symbol && a.startNumber == b.startNumber &&
           a.charSet == b.charSet && a.pitchAndFamily == b.pitchAndFamily && a.reserved == b.reserved &&
           std::strncmp(a.prefix, b.prefix, sizeof a.prefix) == 0 &&
           std::strncmp(a.suffix, b.suffix, sizeof a.suffix) == 0;
}

BOOL CDrawUtils::IsSameTabStops(WORD tabCount, const WORD* tabKinds, const LONG* tabStops, const ParaFormat& para)
{
    // The cast wraps large counts before comparing: 65535 becomes -1.
    if (para.tabCount != static_cast<SHORT>(tabCount))
        return FALSE;
    // Entries past kMaxTabs are not compared, which keeps the index inside para's arrays. With a
    // count of 0 neither pointer is read and equal counts suffice.
    const int count = tabCount < ParaFormat::kMaxTabs ? tabCount : ParaFormat::kMaxTabs;
    for (int i = 0; i < count; ++i)
        if (tabKinds[i] != para.tabKinds[i] || tabStops[i] != para.tabStops[i])
            return FALSE;
    return TRUE;
}

int CDrawUtils::GetAlignmentIndex(WORD alignment)
{
    // Only these exact values match; 0, 1 and combinations such as 6 give index 0.
    switch (alignment) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
    default: return 0;
    }
}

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

template <size_t N>
void TextToWide(WCHAR (&target)[N], const char (&source)[N])
{
    CDrawUtils::ToWide(target, source, static_cast<int>(FieldTextLength(source, N)));
}

template <size_t N>
void TextToNarrow(char (&target)[N], const WCHAR (&source)[N])
{
    CDrawUtils::ToNarrow(target, source, static_cast<int>(FieldTextLength(source, N)));
}

// The leading that counts as automatic for a size: trunc(abs(size) x 1.2).
LONG AutomaticLeading(LONG size)
{
    const double leading = std::fabs(static_cast<double>(size)) * 1.2;
    return leading >= 2147483647.0 ? 2147483647 : static_cast<LONG>(leading);
}

// What a run made from a compact form gets for the fields the form lacks.
void FillCompactDefaults(CharFormat& out)
{
    out.leading = AutomaticLeading(out.size);
    out.kerning = 0;
    out.auxByte = 12;
    out.auxValue1 = 100;
    out.auxValue2 = 100;
    out.auxValue3 = 0;
}

// The reserved value is not carried between the narrow and the Unicode bullet forms.
void BulletToUnicode(BulletFormatUnicode& out, const BulletFormat& in)
{
    out.fontStyle = in.fontStyle;
    out.size = in.size;
    out.colour = in.colour;
    out.reserved = 0;
    TextToWide(out.faceName, in.faceName);
    out.charSet = in.charSet;
    out.pitchAndFamily = in.pitchAndFamily;
    out.symbol = in.symbol;
    out.startNumber = in.startNumber;
    TextToWide(out.prefix, in.prefix);
    TextToWide(out.suffix, in.suffix);
}

void BulletFromUnicode(BulletFormat& out, const BulletFormatUnicode& in)
{
    out.fontStyle = in.fontStyle;
    out.size = in.size;
    out.colour = in.colour;
    out.reserved = 0;
    TextToNarrow(out.faceName, in.faceName);
    out.charSet = in.charSet;
    out.pitchAndFamily = in.pitchAndFamily;
    out.symbol = in.symbol;
    out.startNumber = in.startNumber;
    TextToNarrow(out.prefix, in.prefix);
    TextToNarrow(out.suffix, in.suffix);
}

// The paragraph fields every form has, between any two of them.
template <class Target, class Source>
void CopyParagraphBody(Target& out, const Source& in)
{
    out.mask = in.mask;
    out.paragraphCount = in.paragraphCount;
    out.alignment = in.alignment;
    out.leftIndent = in.leftIndent;
    out.rightIndent = in.rightIndent;
    out.firstLineIndent = in.firstLineIndent;
    out.spaceBefore = in.spaceBefore;
    out.spaceAfter = in.spaceAfter;
    out.lineSpacing = in.lineSpacing;
    out.tabCount = in.tabCount;
    out.listKind = in.listKind;
    std::memcpy(out.tabStops, in.tabStops, sizeof out.tabStops);
    std::memcpy(out.tabKinds, in.tabKinds, sizeof out.tabKinds);
    out.dropCapLines = in.dropCapLines;
}

// The run fields the compact forms have.
template <class Target, class Source>
void CopyCompactRunBody(Target& out, const Source& in)
{
    out.length = in.length;
    out.mask = in.mask;
    out.effects = in.effects;
    out.size = in.size;
    out.spacing = in.spacing;
    out.baselineShift = in.baselineShift;
    out.colour = in.colour;
    out.charSet = in.charSet;
    out.pitchAndFamily = in.pitchAndFamily;
}

}  // namespace

void CDrawUtils::CharFormatToUnicode(CharFormatUnicode& out, const CharFormat& in)
{
    CopyCompactRunBody(out, in);
    out.leading = in.leading;
    out.kerning = in.kerning;
    out.auxByte = in.auxByte;
    out.auxValue1 = in.auxValue1;
    out.auxValue2 = in.auxValue2;
    out.auxValue3 = in.auxValue3;
    TextToWide(out.faceName, in.faceName);
}

void CDrawUtils::CharFormatFromUnicode(CharFormat& out, const CharFormatUnicode& in)
{
    out = CharFormat();
    CopyCompactRunBody(out, in);
    out.leading = in.leading;
    out.kerning = in.kerning;
    out.auxByte = in.auxByte;
    out.auxValue1 = in.auxValue1;
    out.auxValue2 = in.auxValue2;
    out.auxValue3 = in.auxValue3;
    TextToNarrow(out.faceName, in.faceName);
}

void CDrawUtils::CharFormatToCompact(CharFormatCompact& out, const CharFormat& in)
{
    CopyCompactRunBody(out, in);
    std::memcpy(out.faceName, in.faceName, sizeof out.faceName);
}

void CDrawUtils::CharFormatFromCompact(CharFormat& out, const CharFormatCompact& in)
{
    out = CharFormat();
    CopyCompactRunBody(out, in);
    std::memcpy(out.faceName, in.faceName, sizeof out.faceName);
    FillCompactDefaults(out);
}

void CDrawUtils::CharFormatToUnicodeCompact(CharFormatUnicodeCompact& out, const CharFormat& in)
{
    CopyCompactRunBody(out, in);
    TextToWide(out.faceName, in.faceName);
}

void CDrawUtils::CharFormatFromUnicodeCompact(CharFormat& out, const CharFormatUnicodeCompact& in)
{
    out = CharFormat();
    CopyCompactRunBody(out, in);
    TextToNarrow(out.faceName, in.faceName);
    FillCompactDefaults(out);
}

void CDrawUtils::ParaFormatToCompact(ParaFormatCompact& out, const ParaFormat& in)
{
    CopyParagraphBody(out, in);
    out.bullet = in.bullet;
}

void CDrawUtils::ParaFormatFromCompact(ParaFormat& out, const ParaFormatCompact& in)
{
    out = ParaFormat();
    CopyParagraphBody(out, in);
    out.bullet = in.bullet;
}

void CDrawUtils::ParaFormatToUnicodeCompact(ParaFormatUnicodeCompact& out, const ParaFormat& in)
{
    CopyParagraphBody(out, in);
    BulletToUnicode(out.bullet, in.bullet);
}

void CDrawUtils::ParaFormatFromUnicodeCompact(ParaFormat& out, const ParaFormatUnicodeCompact& in)
{
    out = ParaFormat();
    CopyParagraphBody(out, in);
    BulletFromUnicode(out.bullet, in.bullet);
}

void CDrawUtils::ParaFormatToUnicode(ParaFormatUnicode& out, const ParaFormat& in)
{
    CopyParagraphBody(out, in);
    out.overrideMask = in.overrideMask;
    TextToWide(out.styleName, in.styleName);
    BulletToUnicode(out.bullet, in.bullet);
}

void CDrawUtils::ParaFormatFromUnicode(ParaFormat& out, const ParaFormatUnicode& in)
{
    out = ParaFormat();
    CopyParagraphBody(out, in);
    out.overrideMask = in.overrideMask;
    TextToNarrow(out.styleName, in.styleName);
    BulletFromUnicode(out.bullet, in.bullet);
}

void CDrawUtils::ParaStyleToUnicode(ParagraphStyleUnicode& out, const ParagraphStyle& in)
{
    TextToWide(out.name, in.name);
    TextToWide(out.secondName, in.secondName);
    out.styleValue = in.styleValue;
    ParaFormatToUnicode(out.paragraph, in.paragraph);
    CharFormatToUnicode(out.character, in.character);
}

void CDrawUtils::ParaStyleFromUnicode(ParagraphStyle& out, const ParagraphStyleUnicode& in)
{
    out = ParagraphStyle();
    TextToNarrow(out.name, in.name);
    TextToNarrow(out.secondName, in.secondName);
    out.styleValue = in.styleValue;
    ParaFormatFromUnicode(out.paragraph, in.paragraph);
    CharFormatFromUnicode(out.character, in.character);
}

BOOL CDrawUtils::IsSameBulletFormat(const BulletFormat& a, const BulletFormat& b)
{
    return std::strncmp(a.faceName, b.faceName, sizeof a.faceName) == 0 && a.fontStyle == b.fontStyle &&
           a.size == b.size && a.colour == b.colour && a.symbol == b.symbol && a.startNumber == b.startNumber &&
           a.charSet == b.charSet && a.pitchAndFamily == b.pitchAndFamily && a.reserved == b.reserved &&
           std::strncmp(a.prefix, b.prefix, sizeof a.prefix) == 0 &&
           std::strncmp(a.suffix, b.suffix, sizeof a.suffix) == 0;
}

BOOL CDrawUtils::IsSameTabStops(WORD tabCount, const WORD* tabKinds, const LONG* tabStops, const ParaFormat& para)
{
    if (para.tabCount != static_cast<SHORT>(tabCount))
        return FALSE;
    const int count = tabCount < ParaFormat::kMaxTabs ? tabCount : ParaFormat::kMaxTabs;
    for (int i = 0; i < count; ++i)
        if (tabKinds[i] != para.tabKinds[i] || tabStops[i] != para.tabStops[i])
            return FALSE;
    return TRUE;
}

int CDrawUtils::GetAlignmentIndex(WORD alignment)
{
    switch (alignment) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
    default: return 0;
    }
}

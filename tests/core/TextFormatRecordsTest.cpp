// The text-format records and their fixed-size file forms: sizes, layouts, conversions and
// damaged images.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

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
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace text_format_records_tests {

namespace {

// A run with a distinct value in every field.
CharFormat MakeRun()
{
    // The image comparisons below see only fields that differ from what a fresh record or a
    // conversion default would supply, which is why nearly everything here is set to an unusual
    // value.
    CharFormat run;
    run.length = 17;
    run.mask = CharFormat::kCompleteMask;
    run.overrideMask = 0x21;
    std::strcpy(run.styleName, "Heading \xE9");
    run.effects = 0x10003;
    run.size = -240;
    run.leading = 300;
    run.spacing = -15;
    run.baselineShift = 40;
    run.colour = RGB(10, 20, 30);
    run.charSet = 238;
    run.pitchAndFamily = 34;
    run.kerning = 1;
    run.auxByte = 12;
    run.auxValue1 = 101;
    run.auxValue2 = 102;
    run.auxValue3 = 7;
    // Byte 0x80 is the telling character: in the Windows Western code page it is the euro sign,
    // U+20AC, so a conversion that merely widened bytes would give U+0080 and fail. 0xE9 has the
    // same value in both and could not show that.
    std::strcpy(run.faceName, "Times New Roman \x80");
    return run;
}

BulletFormat MakeBullet()
{
    BulletFormat bullet;
    bullet.fontStyle = 3;
    bullet.size = -200;
    bullet.colour = RGB(1, 2, 3);
    // Must stay 0 here: the Unicode forms do not carry this value, and any other number would
    // break the byte-for-byte comparisons after a round trip.
    bullet.reserved = 0;
    std::strcpy(bullet.faceName, "Symbol");
    bullet.charSet = 2;
    bullet.pitchAndFamily = 34;
    bullet.symbol = 4;
    bullet.startNumber = 9;
    std::strcpy(bullet.prefix, "(\xA7");
    std::strcpy(bullet.suffix, ").");
    return bullet;
}

ParaFormat MakeParagraph()
{
    ParaFormat para;
    para.mask = 0xFFF;
    para.overrideMask = 0x40;
    std::strcpy(para.styleName, "Body");
    para.paragraphCount = 3;
    para.alignment = 8;
    para.leftIndent = 720;
    para.rightIndent = 360;
    para.firstLineIndent = -288;
    para.spaceBefore = 120;
    para.spaceAfter = 60;
    para.lineSpacing = 150;
    // The table is filled to its limit of 32, so every stop and kind is in use and must survive
    // the conversions.
    para.tabCount = 32;
    para.listKind = 2;
    para.bullet = MakeBullet();
    // Stop i is 100 * (i + 1), running from 100 to 3200, and the kinds repeat 0, 1, 2. A shifted
    // or shortened table therefore shows up in the offset checks and the image comparisons.
    for (int i = 0; i < 32; ++i) {
        para.tabStops[i] = 100 * (i + 1);
        para.tabKinds[i] = static_cast<WORD>(i % 3);
    }
    para.dropCapLines = 3;
    return para;
}

// The style, its paragraph and its run carry different names ("Normal", "Body", "Heading" and a
// letter), so a name written into the wrong nested record is noticed.
ParagraphStyle MakeStyle()
{
    ParagraphStyle style;
    std::strcpy(style.name, "Normal");
    std::strcpy(style.secondName, "Spare");
    style.styleValue = 5;
    style.paragraph = MakeParagraph();
    style.character = MakeRun();
    return style;
}

// ToBytes is given no length, so the buffer has to be exactly what kByteSize promises.
// BytesWritten is the check that no form writes beyond that.
template <class Record>
Bytes ImageOf(const Record& record)
{
    Bytes bytes(Record::kByteSize);
    record.ToBytes(bytes.data());
    return bytes;
}

// Puts the number together byte by byte, since offsets such as 114 are not aligned for a LONG. The
// top byte is widened to DWORD before the shift because 0xFF << 24 does not fit a signed int. For
// example 10 FF FF FF becomes 0xFFFFFF10, which the final cast turns into -240.
LONG LongAt(const Bytes& b, size_t at)
{
    return static_cast<LONG>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<DWORD>(b[at + 3]) << 24));
}

WORD WordAt(const Bytes& b, size_t at)
{
    return static_cast<WORD>(b[at] | (b[at + 1] << 8));
}

// Reads up to the first zero byte, so the field must be terminated, and bytes behind the
// terminator go unseen. ExpectImageKept covers those.
std::string TextAt(const Bytes& b, size_t at)
{
    return std::string(reinterpret_cast<const char*>(&b[at]));
}

// Stops only at a unit whose two bytes are both zero; the zero high byte of an ordinary Latin
// letter does not end the text.
std::u16string UnitsAt(const Bytes& b, size_t at)
{
    std::u16string text;
    for (size_t i = at; WordAt(b, i) != 0; i += 2)
        text += static_cast<char16_t>(WordAt(b, i));
    return text;
}

// Writes the record into a larger buffer and reports how many bytes were touched.
template <class Record>
size_t BytesWritten(const Record& record)
{
    // Two buffers with different fills are needed because a written byte may happen to equal one
    // fill: a stored 0xCC leaves the first buffer looking untouched but changes the second. The 64
    // spare bytes give an overrun somewhere to land where it can be seen.
    std::vector<BYTE> buffer(Record::kByteSize + 64, 0xCC);
    std::vector<BYTE> second(Record::kByteSize + 64, 0x33);
    record.ToBytes(buffer.data());
    record.ToBytes(second.data());
    size_t last = 0;
    for (size_t i = 0; i < buffer.size(); ++i)
        if (buffer[i] != 0xCC || second[i] != 0x33)
            last = i + 1;
    // One past the last touched byte, which equals the size when the form writes up to its end: a
    // last index of 183 gives 184.
    return last;
}

}  // namespace

TEST(TextFormatRecords, EveryFormHasItsFileSizeAndWritesNoFurther)
{
    struct Case {
        const char* name;
        UINT declared;
        size_t written;
        UINT expected;
    };
    // The sizes can be checked against each other. A narrow style is 204 bytes of its own fields
    // plus 398 for the paragraph and 184 for the run, 786 in all; the Unicode one is 404 + 538 +
    // 316 = 1258. A field added to a nested record therefore changes the outer sizes too.
    const Case cases[] = {
        {"CharFormat", CharFormat::kByteSize, BytesWritten(MakeRun()), 184},
        {"BulletFormat", BulletFormat::kByteSize, BytesWritten(MakeBullet()), 62},
        {"ParaFormat", ParaFormat::kByteSize, BytesWritten(MakeParagraph()), 398},
        {"ParagraphStyle", ParagraphStyle::kByteSize, BytesWritten(MakeStyle()), 786},
        {"CharFormatUnicode", CharFormatUnicode::kByteSize, BytesWritten(CharFormatUnicode()), 316},
        {"CharFormatCompact", CharFormatCompact::kByteSize, BytesWritten(CharFormatCompact()), 62},
        {"CharFormatUnicodeCompact", CharFormatUnicodeCompact::kByteSize, BytesWritten(CharFormatUnicodeCompact()),
         94},
        {"ParaFormatCompact", ParaFormatCompact::kByteSize, BytesWritten(ParaFormatCompact()), 294},
        {"ParaFormatUnicodeCompact", ParaFormatUnicodeCompact::kByteSize, BytesWritten(ParaFormatUnicodeCompact()),
         334},
        {"BulletFormatUnicode", BulletFormatUnicode::kByteSize, BytesWritten(BulletFormatUnicode()), 102},
        {"ParaFormatUnicode", ParaFormatUnicode::kByteSize, BytesWritten(ParaFormatUnicode()), 538},
        {"ParagraphStyleUnicode", ParagraphStyleUnicode::kByteSize, BytesWritten(ParagraphStyleUnicode()), 1258},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.declared, c.expected) << c.name;
        EXPECT_EQ(c.written, c.expected) << c.name;
    }
}

TEST(TextFormatRecords, NarrowImagesPutEachFieldAtItsOffset)
{
    const Bytes run = ImageOf(MakeRun());
    EXPECT_EQ(LongAt(run, 0), 17);
    // The mask has its top bit set, so LongAt returns it as a negative number; the cast brings
    // back the unsigned value.
    EXPECT_EQ(static_cast<DWORD>(LongAt(run, 4)), 0xF820002Fu);
    EXPECT_EQ(TextAt(run, 12), "Heading \xE9");
    EXPECT_EQ(LongAt(run, 112), 0x10003);
    EXPECT_EQ(LongAt(run, 116), -240);
    EXPECT_EQ(LongAt(run, 128), 40);
    EXPECT_EQ(static_cast<DWORD>(LongAt(run, 132)), RGB(10, 20, 30));
    EXPECT_EQ(run[136], 238);
    EXPECT_EQ(run[139], 12);
    EXPECT_EQ(LongAt(run, 148), 7);
    EXPECT_EQ(TextAt(run, 152), "Times New Roman \x80");

    const Bytes para = ImageOf(MakeParagraph());
    EXPECT_EQ(TextAt(para, 8), "Body");
    EXPECT_EQ(LongAt(para, 108), 3);
    EXPECT_EQ(WordAt(para, 112), 8);
    EXPECT_EQ(LongAt(para, 114), 720);
    EXPECT_EQ(LongAt(para, 122), -288);
    EXPECT_EQ(LongAt(para, 134), 150);
    EXPECT_EQ(WordAt(para, 138), 32);
    EXPECT_EQ(WordAt(para, 140), 2);
    // The bullet's image starts at 142 inside the paragraph; the second number in these sums is
    // the offset within the bullet itself.
    EXPECT_EQ(TextAt(para, 142 + 16), "Symbol");
    EXPECT_EQ(WordAt(para, 142 + 50), 4);
    EXPECT_EQ(WordAt(para, 142 + 52), 9);
    EXPECT_EQ(TextAt(para, 142 + 54), "(\xA7");
    EXPECT_EQ(TextAt(para, 142 + 58), ").");
    // The stops begin where the 62-byte bullet ends, 142 + 62 = 204. After 32 stops of four bytes
    // the kinds begin at 332, and after 32 kinds of two bytes the drop cap lines stand at 396.
    EXPECT_EQ(LongAt(para, 204), 100);
    EXPECT_EQ(LongAt(para, 204 + 31 * 4), 3200);
    EXPECT_EQ(WordAt(para, 332 + 2 * 2), 2);
    EXPECT_EQ(WordAt(para, 396), 3);

    const Bytes style = ImageOf(MakeStyle());
    EXPECT_EQ(TextAt(style, 0), "Normal");
    EXPECT_EQ(TextAt(style, 100), "Spare");
    EXPECT_EQ(LongAt(style, 200), 5);
    EXPECT_EQ(TextAt(style, 204 + 8), "Body");
    // The run follows the paragraph at 204 + 398 = 602, and its first field is the length, 17.
    EXPECT_EQ(LongAt(style, 602), 17);
}

TEST(TextFormatRecords, UnicodeAndCompactFormsPutEachFieldAtItsOffset)
{
    CDrawUtils du;
    const CharFormat run = MakeRun();
    CharFormatUnicode wide;
    du.CharFormatToUnicode(wide, run);
    const Bytes w = ImageOf(wide);
    EXPECT_EQ(LongAt(w, 4), static_cast<LONG>(CharFormat::kCompleteMask));
    // These 204 bytes are the override mask and a name of 100 two-byte units. MakeRun fills both,
    // so zeros prove that the conversion drops them. The assertion is a fatal one so that a
    // mistake is reported once and not for every byte.
    for (size_t i = 8; i < 212; ++i)
        ASSERT_EQ(w[i], 0) << "style fields are not carried, byte " << i;
    EXPECT_EQ(LongAt(w, 216), -240);
    EXPECT_EQ(LongAt(w, 220), 300);
    EXPECT_EQ(w[239], 12);
    EXPECT_EQ(LongAt(w, 244), 102);
    EXPECT_EQ(UnitsAt(w, 252), u"Times New Roman \u20AC");

    CharFormatCompact compact;
    du.CharFormatToCompact(compact, run);
    const Bytes c = ImageOf(compact);
    EXPECT_EQ(LongAt(c, 12), -240);
    // Spacing comes straight after the size, as the compact form has no place for the leading.
    EXPECT_EQ(LongAt(c, 16), -15);
    EXPECT_EQ(c[28], 238);
    EXPECT_EQ(TextAt(c, 30), "Times New Roman \x80");

    CharFormatUnicodeCompact wideCompact;
    du.CharFormatToUnicodeCompact(wideCompact, run);
    EXPECT_EQ(UnitsAt(ImageOf(wideCompact), 30), u"Times New Roman \u20AC");

    const ParaFormat para = MakeParagraph();
    ParaFormatUnicode widePara;
    du.ParaFormatToUnicode(widePara, para);
    const Bytes p = ImageOf(widePara);
    // Unlike the run, the paragraph keeps its override mask and style name in the Unicode form.
    EXPECT_EQ(LongAt(p, 4), 0x40);
    EXPECT_EQ(UnitsAt(p, 8), u"Body");
    EXPECT_EQ(LongAt(p, 208), 3);
    EXPECT_EQ(WordAt(p, 212), 8);
    EXPECT_EQ(WordAt(p, 238), 32);
    EXPECT_EQ(UnitsAt(p, 242 + 16), u"Symbol");
    EXPECT_EQ(WordAt(p, 242 + 82), 4);
    EXPECT_EQ(UnitsAt(p, 242 + 86), u"(\u00A7");
    EXPECT_EQ(UnitsAt(p, 242 + 94), u").");
    // The Unicode bullet takes 102 bytes, so the stops start at 242 + 102 = 344.
    EXPECT_EQ(LongAt(p, 344), 100);
    EXPECT_EQ(WordAt(p, 536), 3);

    ParaFormatCompact paraCompact;
    du.ParaFormatToCompact(paraCompact, para);
    const Bytes pc = ImageOf(paraCompact);
    // The compact paragraph leaves out the override mask and the 100-byte style name, which moves
    // the fields behind them forward by 104: the tab count goes from 138 to 34 and the bullet from
    // 142 to 38.
    EXPECT_EQ(LongAt(pc, 4), 3);
    EXPECT_EQ(WordAt(pc, 34), 32);
    EXPECT_EQ(TextAt(pc, 38 + 16), "Symbol");
    EXPECT_EQ(LongAt(pc, 100), 100);
    EXPECT_EQ(WordAt(pc, 292), 3);

    ParaFormatUnicodeCompact paraWideCompact;
    du.ParaFormatToUnicodeCompact(paraWideCompact, para);
    const Bytes pw = ImageOf(paraWideCompact);
    EXPECT_EQ(UnitsAt(pw, 38 + 16), u"Symbol");
    // Same start of the bullet as in the narrow compact form, but 102 bytes of it instead of 62,
    // so the stops move from 100 to 140.
    EXPECT_EQ(LongAt(pw, 140), 100);
    EXPECT_EQ(WordAt(pw, 332), 3);

    ParagraphStyleUnicode wideStyle;
    du.ParaStyleToUnicode(wideStyle, MakeStyle());
    const Bytes s = ImageOf(wideStyle);
    EXPECT_EQ(UnitsAt(s, 0), u"Normal");
    EXPECT_EQ(UnitsAt(s, 200), u"Spare");
    EXPECT_EQ(LongAt(s, 400), 5);
    EXPECT_EQ(UnitsAt(s, 404 + 8), u"Body");
    // Two names of 200 bytes and the style value put the paragraph at 404; its 538 bytes put the
    // run at 942.
    EXPECT_EQ(LongAt(s, 942), 17);
}

// Record -> form -> bytes -> form -> bytes: the image comes back byte for byte, and the record
// made from it has every carried field.
template <class Form>
Form ThroughBytes(const Form& form)
{
    // The form that was read is handed back, so callers convert from what came out of the bytes
    // and not from the form they made. The checks here are non-fatal because a fatal googletest
    // assertion cannot be used in a function that returns a value.
    const Bytes first = ImageOf(form);
    Form read;
    EXPECT_TRUE(read.FromBytes(first.data()));
    EXPECT_EQ(ImageOf(read), first);
    return read;
}

// Takes the image by value because it alters a byte. The caller must pick a hidden byte behind the
// terminator but before the last byte of the field; elsewhere it would change another value or
// leave a text without its end.
template <class Record>
void ExpectImageKept(Bytes image, size_t hiddenByte)
{
    // A byte behind a text's terminator belongs to the image too.
    image[hiddenByte] = 0x55;
    Record record;
    ASSERT_TRUE(record.FromBytes(image.data()));
    EXPECT_EQ(ImageOf(record), image);
}

TEST(TextFormatRecords, NarrowFullFormsRoundTripByteForByte)
{
    // Each offset is the start of a text field plus a distance past its short text. The face name,
    // for instance, has 17 characters in a 32-byte field, so byte 30 is unused and byte 31 still
    // ends it.
    ExpectImageKept<CharFormat>(ImageOf(MakeRun()), 152 + 30);
    ExpectImageKept<ParaFormat>(ImageOf(MakeParagraph()), 8 + 50);
    ExpectImageKept<ParagraphStyle>(ImageOf(MakeStyle()), 100 + 60);
}

TEST(TextFormatRecords, CharacterFormsRoundTripWithTheFieldsTheyCarry)
{
    CDrawUtils du;
    const CharFormat run = MakeRun();

    CharFormatUnicode wide;
    du.CharFormatToUnicode(wide, run);
    CharFormat fromWide;
    du.CharFormatFromUnicode(fromWide, ThroughBytes(wide));
    CharFormat expected = run;
    expected.overrideMask = 0;
    // Clears the whole field and not just the first character, because the images are compared
    // with the bytes behind the terminator included.
    std::memset(expected.styleName, 0, sizeof expected.styleName);
    EXPECT_EQ(ImageOf(fromWide), ImageOf(expected));

    // The compact forms lack leading, kerning and the further values: the defaults come in.
    expected.leading = 288;
    // The run started with a kerning of 1 and further values of 101, 102 and 7, so these defaults
    // show that nothing was carried over. The leading is not a fixed default: it is worked out
    // from the size, here 240 * 1.2 = 288 in place of the original 300.
    expected.kerning = 0;
    expected.auxByte = 12;
    expected.auxValue1 = 100;
    expected.auxValue2 = 100;
    expected.auxValue3 = 0;
    CharFormatCompact compact;
    du.CharFormatToCompact(compact, run);
    CharFormat fromCompact;
    du.CharFormatFromCompact(fromCompact, ThroughBytes(compact));
    EXPECT_EQ(ImageOf(fromCompact), ImageOf(expected));

    CharFormatUnicodeCompact wideCompact;
    du.CharFormatToUnicodeCompact(wideCompact, run);
    CharFormat fromWideCompact;
    du.CharFormatFromUnicodeCompact(fromWideCompact, ThroughBytes(wideCompact));
    // One expectation serves both compact forms: the euro sign goes from 0x80 to U+20AC and back
    // to 0x80.
    EXPECT_EQ(ImageOf(fromWideCompact), ImageOf(expected));
}

TEST(TextFormatRecords, CompactFormsGiveAutomaticLeadingOfTheSize)
{
    CDrawUtils du;
    struct Case {
        LONG size;
        LONG leading;
    };
    // The leading is 1.2 times the size without its sign, with the fraction dropped: 10 gives 12,
    // and 1 gives 1 and not 1.2. The last case has no positive counterpart in a LONG and would
    // overflow when scaled, so the result stops at the largest LONG.
    for (const Case& c : {Case{-240, 288}, Case{240, 288}, Case{-10, 12}, Case{-1, 1}, Case{0, 0},
                          Case{LONG(-2147483647 - 1), 2147483647}}) {
        CharFormatCompact compact;
        compact.size = c.size;
        CharFormat run;
        du.CharFormatFromCompact(run, compact);
        EXPECT_EQ(run.leading, c.leading) << c.size;
        CharFormatUnicodeCompact wide;
        wide.size = c.size;
        du.CharFormatFromUnicodeCompact(run, wide);
        EXPECT_EQ(run.leading, c.leading) << c.size;
    }
}

TEST(TextFormatRecords, ParagraphFormsRoundTripWithTheFieldsTheyCarry)
{
    CDrawUtils du;
    const ParaFormat para = MakeParagraph();

    ParaFormatUnicode wide;
    du.ParaFormatToUnicode(wide, para);
    ParaFormat fromWide;
    du.ParaFormatFromUnicode(fromWide, ThroughBytes(wide));
    EXPECT_EQ(ImageOf(fromWide), ImageOf(para));   // style value and name included

    // Both compact forms lack the style fields, so this one expectation, with those cleared, holds
    // for the narrow and the Unicode conversion alike.
    ParaFormat expected = para;
    expected.overrideMask = 0;
    std::memset(expected.styleName, 0, sizeof expected.styleName);

    ParaFormatCompact compact;
    du.ParaFormatToCompact(compact, para);
    ParaFormat fromCompact;
    du.ParaFormatFromCompact(fromCompact, ThroughBytes(compact));
    EXPECT_EQ(ImageOf(fromCompact), ImageOf(expected));

    ParaFormatUnicodeCompact wideCompact;
    du.ParaFormatToUnicodeCompact(wideCompact, para);
    ParaFormat fromWideCompact;
    du.ParaFormatFromUnicodeCompact(fromWideCompact, ThroughBytes(wideCompact));
    EXPECT_EQ(ImageOf(fromWideCompact), ImageOf(expected));
}

TEST(TextFormatRecords, BulletReservedValueIsNotCarriedToOrFromUnicode)
{
    CDrawUtils du;
    ParaFormat para = MakeParagraph();
    para.bullet.reserved = 77;
    ParaFormatUnicode wide;
    du.ParaFormatToUnicode(wide, para);
    EXPECT_EQ(wide.bullet.reserved, 0u);
    // A new value on the Unicode side tests the way back by itself; with the 0 that the first
    // conversion left, the last check would prove nothing.
    wide.bullet.reserved = 99;
    ParaFormat back;
    du.ParaFormatFromUnicode(back, wide);
    EXPECT_EQ(back.bullet.reserved, 0u);
}

TEST(TextFormatRecords, ParagraphStyleRoundTripsThroughItsUnicodeForm)
{
    CDrawUtils du;
    const ParagraphStyle style = MakeStyle();
    ParagraphStyleUnicode wide;
    du.ParaStyleToUnicode(wide, style);
    ParagraphStyle back;
    du.ParaStyleFromUnicode(back, ThroughBytes(wide));
    ParagraphStyle expected = style;
    // The character part travels in the Unicode run form, which has no style fields.
    expected.character.overrideMask = 0;
    std::memset(expected.character.styleName, 0, sizeof expected.character.styleName);
    // Comparing whole images also covers the nested bullet and the tab tables without naming their
    // fields.
    EXPECT_EQ(ImageOf(back), ImageOf(expected));
    // The paragraph keeps its style name on the same trip on which the run loses its own.
    EXPECT_STREQ(back.paragraph.styleName, "Body");
}

TEST(TextFormatRecords, FullLengthTextsConvertWithoutOverrunningTheirFields)
{
    CDrawUtils du;
    ParagraphStyle style = MakeStyle();
    // The lengths 99, 3 and 31 are each one less than the field, the longest text that leaves room
    // for a terminator. memset writes no terminator, so the text relies on the last byte of the
    // field still being zero.
    std::memset(style.name, 'n', 99);
    std::memset(style.paragraph.styleName, 's', 99);
    std::memset(style.paragraph.bullet.prefix, 'p', 3);
    std::memset(style.character.faceName, 'f', 31);
    ParagraphStyleUnicode wide;
    du.ParaStyleToUnicode(wide, style);
    ParagraphStyle back;
    du.ParaStyleFromUnicode(back, ThroughBytes(wide));
    EXPECT_EQ(std::string(back.name), std::string(99, 'n'));
    EXPECT_EQ(std::string(back.paragraph.styleName), std::string(99, 's'));
    EXPECT_EQ(std::string(back.paragraph.bullet.prefix), "ppp");
    EXPECT_EQ(std::string(back.character.faceName), std::string(31, 'f'));
    // The second name directly follows the name in the image, so a name written one character too
    // far would damage it.
    EXPECT_EQ(std::string(back.secondName), "Spare");
}

TEST(TextFormatRecords, DamagedImagesAreRefused)
{
    // One kind of damage, tried through both ways in: `read` takes the bytes from memory and
    // reports failure by its result, while `load` goes through an archive and reports it by an
    // exception.
    struct Case {
        const char* what;
        UINT size;
        size_t offset;       // where the damage goes
        std::vector<BYTE> bytes;
        std::function<BOOL(const BYTE*)> read;
        std::function<void(CArchive&)> load;
    };
    // Non-zero bytes across a whole field: a text without its terminator.
    auto fill = [](size_t count, BYTE value) { return std::vector<BYTE>(count, value); };
    // Each fill covers its field exactly, so no zero is left to end the text; in a Unicode field
    // the units become 0x6161. The tab counts are little-endian words: {33, 0} is one more than
    // the table holds, and {0xFF, 0xFF} is -1 or 65535 depending on the sign, out of range either
    // way. Damage inside a nested bullet or run must make the outer record fail as well.
    const std::vector<Case> cases = {
        {"run style name", 184, 12, fill(100, 'a'), [](const BYTE* p) { CharFormat r; return r.FromBytes(p); },
         [](CArchive& ar) { CharFormat r; r.Read(ar); }},
        {"run face name", 184, 152, fill(32, 'a'), [](const BYTE* p) { CharFormat r; return r.FromBytes(p); },
         [](CArchive& ar) { CharFormat r; r.Read(ar); }},
        {"paragraph style name", 398, 8, fill(100, 'a'),
         [](const BYTE* p) { ParaFormat r; return r.FromBytes(p); }, [](CArchive& ar) { ParaFormat r; r.Read(ar); }},
        {"paragraph with 33 tabs", 398, 138, {33, 0}, [](const BYTE* p) { ParaFormat r; return r.FromBytes(p); },
         [](CArchive& ar) { ParaFormat r; r.Read(ar); }},
        {"paragraph with -1 tabs", 398, 138, {0xFF, 0xFF},
         [](const BYTE* p) { ParaFormat r; return r.FromBytes(p); }, [](CArchive& ar) { ParaFormat r; r.Read(ar); }},
        {"bullet suffix", 398, 142 + 58, fill(4, 'a'), [](const BYTE* p) { ParaFormat r; return r.FromBytes(p); },
         [](CArchive& ar) { ParaFormat r; r.Read(ar); }},
        {"style name", 786, 0, fill(100, 'a'), [](const BYTE* p) { ParagraphStyle r; return r.FromBytes(p); },
         [](CArchive& ar) { ParagraphStyle r; r.Read(ar); }},
        {"style's run face", 786, 602 + 152, fill(32, 'a'),
         [](const BYTE* p) { ParagraphStyle r; return r.FromBytes(p); },
         [](CArchive& ar) { ParagraphStyle r; r.Read(ar); }},
        {"Unicode run face", 316, 252, fill(64, 'a'),
         [](const BYTE* p) { CharFormatUnicode r; return r.FromBytes(p); },
         [](CArchive& ar) { CharFormatUnicode r; r.Read(ar); }},
        {"compact run face", 62, 30, fill(32, 'a'),
         [](const BYTE* p) { CharFormatCompact r; return r.FromBytes(p); },
         [](CArchive& ar) { CharFormatCompact r; r.Read(ar); }},
        {"Unicode compact run face", 94, 30, fill(64, 'a'),
         [](const BYTE* p) { CharFormatUnicodeCompact r; return r.FromBytes(p); },
         [](CArchive& ar) { CharFormatUnicodeCompact r; r.Read(ar); }},
        {"compact paragraph tabs", 294, 34, {40, 0},
         [](const BYTE* p) { ParaFormatCompact r; return r.FromBytes(p); },
         [](CArchive& ar) { ParaFormatCompact r; r.Read(ar); }},
        {"Unicode compact bullet face", 334, 38 + 16, fill(64, 'a'),
         [](const BYTE* p) { ParaFormatUnicodeCompact r; return r.FromBytes(p); },
         [](CArchive& ar) { ParaFormatUnicodeCompact r; r.Read(ar); }},
        {"Unicode paragraph name", 538, 8, fill(200, 'a'),
         [](const BYTE* p) { ParaFormatUnicode r; return r.FromBytes(p); },
         [](CArchive& ar) { ParaFormatUnicode r; r.Read(ar); }},
        {"Unicode style second name", 1258, 200, fill(200, 'a'),
         [](const BYTE* p) { ParagraphStyleUnicode r; return r.FromBytes(p); },
         [](CArchive& ar) { ParagraphStyleUnicode r; r.Read(ar); }},
    };
    for (const Case& c : cases) {
        const Bytes clean(c.size, 0);
        // An image of zeros is valid, with empty texts and no tabs. Checking that first ties the
        // later refusal to the damage alone.
        EXPECT_TRUE(c.read(clean.data())) << c.what;
        EXPECT_EQ(LoadError(clean, c.load), -1) << c.what;
        // A single missing byte at the end has to be reported as the end of the file and not as
        // bad content.
        EXPECT_EQ(LoadError(Bytes(clean.begin(), clean.end() - 1), c.load), CArchiveException::endOfFile)
            << c.what;

        Bytes damaged = clean;
        std::copy(c.bytes.begin(), c.bytes.end(), damaged.begin() + static_cast<std::ptrdiff_t>(c.offset));
        EXPECT_FALSE(c.read(damaged.data())) << c.what;
        // A failed check of the contents reaches archive callers as badIndex, which keeps it apart
        // from the endOfFile of a short file.
        EXPECT_EQ(LoadError(damaged, c.load), CArchiveException::badIndex) << c.what;
    }
}

TEST(TextFormatRecords, RefusedImageStillLeavesTerminatedTexts)
{
    // No byte is zero, so both texts run on past their fields.
    Bytes damaged(CharFormat::kByteSize, 'a');
    CharFormat run;
    EXPECT_FALSE(run.FromBytes(damaged.data()));
    // Although the image is refused, the last byte of each text is zero, leaving 99 of 100 and 31
    // of 32 characters. Code that still reads the strings after a FALSE stays within the fields.
    EXPECT_EQ(std::strlen(run.styleName), 99u);
    EXPECT_EQ(std::strlen(run.faceName), 31u);
}

TEST(TextFormatComparisons, BulletFormatsDifferInAnyComparedField)
{
    CDrawUtils du;
    const BulletFormat base = MakeBullet();
    EXPECT_TRUE(du.IsSameBulletFormat(base, base));
    // `reserved` counts here even though the Unicode forms drop it, so a bullet with a value there
    // compares as different after a trip through Unicode.
    std::vector<std::function<void(BulletFormat&)>> changes = {
        [](BulletFormat& b) { std::strcpy(b.suffix, ")"); },
        [](BulletFormat& b) { std::strcpy(b.prefix, ""); },
        [](BulletFormat& b) { std::strcpy(b.faceName, "Wingdings"); },
        [](BulletFormat& b) { b.fontStyle = 1; },
        [](BulletFormat& b) { b.size = -240; },
        [](BulletFormat& b) { b.colour = 0; },
        [](BulletFormat& b) { b.reserved = 1; },
        [](BulletFormat& b) { b.charSet = 0; },
        [](BulletFormat& b) { b.pitchAndFamily = 0; },
        [](BulletFormat& b) { b.symbol = 183; },
        [](BulletFormat& b) { b.startNumber = 0; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        BulletFormat changed = base;
        changes[i](changed);
        EXPECT_FALSE(du.IsSameBulletFormat(base, changed)) << "change " << i;
    }
    // Texts compare as texts: bytes after the terminator do not count.
    BulletFormat a = MakeBullet(), b = MakeBullet();
    std::strcpy(a.suffix, ".");
    std::strcpy(b.suffix, ".");
    // Index 2 lies behind the "." and its terminator at index 1. The images of these two bullets
    // would differ at this byte, yet the comparison calls them the same.
    b.suffix[2] = 'x';
    EXPECT_TRUE(du.IsSameBulletFormat(a, b));
    std::strcpy(b.suffix, ")");
    EXPECT_FALSE(du.IsSameBulletFormat(a, b));
}

TEST(TextFormatComparisons, TabStopsCompareOnlyTheCountedStops)
{
    CDrawUtils du;
    ParaFormat para;
    para.tabCount = 2;
    para.tabStops[0] = 720;
    para.tabStops[1] = 1440;
    para.tabKinds[1] = 2;
    // Lies beyond the count of 2 and has no match in the array below. IsSameParaFormat, by
    // contrast, does count such leftover stops.
    para.tabStops[5] = 9999;
    WORD kinds[32] = {0, 2};
    LONG stops[32] = {720, 1440};
    EXPECT_TRUE(du.IsSameTabStops(2, kinds, stops, para));
    // The count itself is compared, so a caller with three stops gets FALSE against a record with
    // two.
    EXPECT_FALSE(du.IsSameTabStops(3, kinds, stops, para));
    kinds[1] = 1;
    EXPECT_FALSE(du.IsSameTabStops(2, kinds, stops, para));
    // Restores the kind, leaving the stop position as the only difference for the next check.
    kinds[1] = 2;
    stops[0] = 721;
    EXPECT_FALSE(du.IsSameTabStops(2, kinds, stops, para));
    para.tabCount = 0;
    // stops[0] is still 721 against 720, but with a count of 0 on both sides no entry is looked
    // at.
    EXPECT_TRUE(du.IsSameTabStops(0, kinds, stops, para));
}

TEST(TextFormatComparisons, AlignmentIndexOfEachAlignment)
{
    CDrawUtils du;
    // The alignments 1, 2, 4, 8 and 16 are single bits and map to 0 to 4 by the position of the
    // bit. Anything else falls back to 0: no bit at all, two bits together as in 3, or a bit too
    // high as in 32.
    const std::pair<WORD, int> cases[] = {{1, 0}, {0, 0}, {2, 1}, {4, 2}, {8, 3}, {16, 4}, {3, 0}, {32, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(du.GetAlignmentIndex(c.first), c.second) << c.first;
        EXPECT_EQ(du.GetSegmentTypeIndex(c.first), c.second) << c.first;
    }
}

}  // namespace text_format_records_tests

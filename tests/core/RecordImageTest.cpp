// The fixed-size records' images made from their one field list: numbers in each width, and
// the forms no other test takes through their own bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "core/BulletFormat.h"
#include "core/BulletFormatUnicode.h"
#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/ExtrudeParameterBlockForm.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace record_image_tests {

namespace {

template <class Record>
Bytes ImageOf(const Record& record)
{
    Bytes bytes(Record::kByteSize);
    record.ToBytes(bytes.data());
    return bytes;
}

// Loads the image into a fresh record and stores that again: the same bytes must come back.
template <class Record>
void ExpectImageKept(const Bytes& image, const char* what)
{
    Record record;
    EXPECT_TRUE(record.FromBytes(image.data())) << what;
    EXPECT_EQ(ImageOf(record), image) << what;
}

// The narrow and the Unicode extrude block.
template <class Char>
ExtrudeParameterBlockForm<Char> MakeBlock()
{
    ExtrudeParameterBlockForm<Char> block;
    block.extrusionType = 2;
    block.depth = -720;
    block.lightDirection = CVector3D(0.125, -0.5, 1e-300);
    block.turn = -45;
    block.tilt = 300;
    block.sideColour = 0x00ABCDEF;
    for (int i = 0; i < 4; ++i) {
        block.outlinePart[i] = 0xA0A0A0A0u + static_cast<DWORD>(i);
        block.fillPart[i] = 0x0B0B0B0Bu * static_cast<DWORD>(i + 1);
        block.fillTail[i] = static_cast<WORD>(0xF00D + i);
    }
    const char* text = "Tiefe \xE9";
    for (size_t i = 0; text[i] != 0; ++i)
        block.text[i] = static_cast<Char>(static_cast<BYTE>(text[i]));
    return block;
}

// Bytes 1, 2, 3, ... with zeros where the given texts end.
Bytes PatternImage(size_t size, std::initializer_list<size_t> terminators)
{
    Bytes image(size);
    for (size_t i = 0; i < size; ++i)
        image[i] = static_cast<BYTE>(i + 1);
    for (size_t at : terminators)
        image[at] = 0;
    return image;
}

}  // namespace

TEST(ByteCoding, NumbersOfEveryWidthGoLittleEndianAndComeBack)
{
    BYTE bytes[40] = {};
    ByteWriter w(bytes);
    w.Value(static_cast<char>(-2));
    w.Value(static_cast<BYTE>(0xC3));
    w.Value(static_cast<SHORT>(-2));
    w.Value(static_cast<WORD>(0xBEEF));
    w.Value(static_cast<WCHAR>(0x20AC));
    w.Value(static_cast<LONG>(-2147483647 - 1));
    w.Value(static_cast<DWORD>(0x01020304));
    w.Value(-0.5);
    w.Value(static_cast<LONGLONG>(-3));
    EXPECT_EQ(w.p - bytes, 32);
    EXPECT_EQ(Bytes(bytes, bytes + 32), MakeBytes("FE C3 FE FF EF BE AC 20 00 00 00 80 04 03 02 01 "
                                                  "00 00 00 00 00 00 E0 BF FD FF FF FF FF FF FF FF"));

    ByteReader r(bytes);
    char c = 0;
    BYTE b = 0;
    SHORT s = 0;
    WORD u = 0;
    WCHAR ch = 0;
    LONG l = 0;
    DWORD d = 0;
    double f = 0;
    LONGLONG ll = 0;
    r.Value(c);
    r.Value(b);
    r.Value(s);
    r.Value(u);
    r.Value(ch);
    r.Value(l);
    r.Value(d);
    r.Value(f);
    r.Value(ll);
    EXPECT_EQ(r.p - bytes, 32);
    EXPECT_EQ(c, -2);
    EXPECT_EQ(b, 0xC3);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(u, 0xBEEF);
    EXPECT_EQ(ch, u'\u20AC');
    EXPECT_EQ(l, -2147483647 - 1);
    EXPECT_EQ(d, 0x01020304u);
    EXPECT_EQ(f, -0.5);
    EXPECT_EQ(ll, -3);
}

TEST(FixedRecords, FormsComeBackFromTheirOwnImagesByteForByte)
{
    // Each image with a byte behind a text's terminator, which belongs to the image too.
    Bytes narrow = ImageOf(MakeBlock<char>());
    narrow[76 + 200] = 0x5A;
    ExpectImageKept<ExtrudeParameterBlockForm<char>>(narrow, "extrude block");
    Bytes wide = ImageOf(MakeBlock<WCHAR>());
    EXPECT_EQ(wide[76 + 2 * 6], 0xE9);
    wide[76 + 2 * 200 + 1] = 0xA5;
    ExpectImageKept<ExtrudeParameterBlockForm<WCHAR>>(wide, "Unicode extrude block");

    // Every byte of a bullet image different, but for the ends of its texts.
    ExpectImageKept<BulletFormat>(PatternImage(BulletFormat::kByteSize, {16 + 31, 54 + 3, 58 + 3}), "bullet");
    ExpectImageKept<BulletFormatUnicode>(
        PatternImage(BulletFormatUnicode::kByteSize, {16 + 62, 16 + 63, 86 + 6, 86 + 7, 94 + 6, 94 + 7}),
        "Unicode bullet");
}

}  // namespace record_image_tests

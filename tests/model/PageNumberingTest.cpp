// The document's page-numbering block: its 192-byte image, and the values it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "model/PageNumbering.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace page_numbering_tests {

namespace {

// Comparing whole images rather than single members lets one check cover every byte that ToBytes
// writes, the unused ones included.
Bytes ImageOf(const PageNumbering& numbering)
{
    Bytes bytes(PageNumbering::kByteSize);
    numbering.ToBytes(bytes.data());
    return bytes;
}

// In the top margin, centred, starting at 0x1234, style 4, the first page numbered, then the
// format of the number.
Bytes MakeImage()
{
    CharFormat format;
    format.length = 3;
    std::strcpy(format.faceName, "Arial");
    // The words are little-endian: 01 00 is alignment 1 and 34 12 is 0x1234. Style and first page
    // take one byte each, so the format begins at offset 8.
    Bytes image = MakeBytes("00 00 01 00 34 12 04 01");
    Bytes formatImage(CharFormat::kByteSize);
    format.ToBytes(formatImage.data());
    image.insert(image.end(), formatImage.begin(), formatImage.end());
    // "Arial" and its terminator fill bytes 0 to 5 of the name, so byte 10 carries no text. A
    // non-zero value there shows whether a round trip keeps the whole field or only the string.
    image[8 + 152 + 10] = 0x7E;   // behind the face name's terminator
    return image;
}

}  // namespace

TEST(PageNumberingBlock, FieldsComeFromTheirOffsetsAndGoBackByteForByte)
{
    const Bytes image = MakeImage();
    PageNumbering back;
    ASSERT_TRUE(back.FromBytes(image.data()));
    EXPECT_EQ(back.position, 0);
    EXPECT_EQ(back.alignment, 1);
    EXPECT_EQ(back.start, 0x1234);
    EXPECT_EQ(back.style, 4);
    EXPECT_EQ(back.firstPage, 1);
    EXPECT_EQ(back.format.length, 3);
    EXPECT_STREQ(back.format.faceName, "Arial");
    EXPECT_EQ(ImageOf(back), image);

    const Bytes stored = StoreBytes([&](CArchive& ar) { back.Write(ar); });
    EXPECT_EQ(stored, image);
    PageNumbering read;
    LoadBytes(stored, [&](CArchive& ar) { read.Read(ar); });
    EXPECT_EQ(ImageOf(read), image);
}

TEST(PageNumberingBlock, ValuesOutsideTheirRangesLeaveTheSettingsAsTheyWere)
{
    const Bytes good = MakeImage();
    struct Damage {
        const char* what;
        size_t offset;
        Bytes bytes;   // written there
    };
    // Position is a 16-bit word, so a 1 at offset 1 makes it 256. A check of the low byte alone
    // would let that through.
    const Damage damages[] = {
        {"position 2", 0, {2}},
        {"position above a byte", 1, {1}},
        {"alignment 3", 2, {3}},
        {"style 5", 6, {5}},
        {"face name without its end", 8 + 152, Bytes(32, 'a')},
    };
    for (const Damage& d : damages) {
        Bytes damaged = good;
        std::copy(d.bytes.begin(), d.bytes.end(), damaged.begin() + static_cast<std::ptrdiff_t>(d.offset));
        PageNumbering numbering;
        EXPECT_FALSE(numbering.FromBytes(damaged.data())) << d.what;
        // The image must still equal that of a fresh object, so FromBytes may not assign some
        // fields before it refuses a later one.
        EXPECT_EQ(ImageOf(numbering), ImageOf(PageNumbering())) << d.what;
        EXPECT_EQ(LoadError(damaged, [](CArchive& ar) { PageNumbering n; n.Read(ar); }), CArchiveException::generic)
            << d.what;
    }
    // One byte short is a different failure: the archive runs out before any value can be judged.
    EXPECT_EQ(LoadError(Bytes(good.begin(), good.end() - 1), [](CArchive& ar) { PageNumbering n; n.Read(ar); }),
              CArchiveException::endOfFile);
}

}  // namespace page_numbering_tests

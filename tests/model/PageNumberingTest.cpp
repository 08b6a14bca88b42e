// The document's page-numbering block: its 192-byte image, and the values it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/PageNumbering.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace {

PageNumbering MakeNumbering()
{
    PageNumbering numbering;
    numbering.position = 0;
    numbering.alignment = 1;
    numbering.start = 0x1234;
    numbering.style = 4;
    numbering.firstPage = 1;
    numbering.format.length = 3;
    numbering.format.size = -200;
    std::strcpy(numbering.format.faceName, "Arial");
    return numbering;
}

Bytes ImageOf(const PageNumbering& numbering)
{
    Bytes bytes(PageNumbering::kByteSize);
    numbering.ToBytes(bytes.data());
    return bytes;
}

}  // namespace

TEST(PageNumberingBlock, FieldsStandAtTheirOffsetsAndComeBackByteForByte)
{
    Bytes image = ImageOf(MakeNumbering());
    EXPECT_EQ(Bytes(image.begin(), image.begin() + 12), MakeBytes("00 00 01 00 34 12 04 01 03 00 00 00"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[8 + 152])), "Arial");
    image[8 + 152 + 10] = 0x7E;   // behind the face name's terminator

    PageNumbering back;
    ASSERT_TRUE(back.FromBytes(image.data()));
    EXPECT_EQ(ImageOf(back), image);
    EXPECT_EQ(back.start, 0x1234);

    const Bytes stored = StoreBytes([&](CArchive& ar) { back.Write(ar); });
    EXPECT_EQ(stored, image);
    PageNumbering read;
    LoadBytes(stored, [&](CArchive& ar) { read.Read(ar); });
    EXPECT_EQ(ImageOf(read), image);
}

TEST(PageNumberingBlock, ValuesOutsideTheirRangesLeaveTheSettingsAsTheyWere)
{
    const Bytes good = ImageOf(MakeNumbering());
    struct Case {
        const char* what;
        size_t offset;
        size_t count;
        BYTE value;
    };
    const Case cases[] = {
        {"position 2", 0, 1, 2},
        {"position above a byte", 1, 1, 1},
        {"alignment 3", 2, 1, 3},
        {"style 5", 6, 1, 5},
        {"face name without its end", 8 + 152, 32, 'a'},
    };
    for (const Case& c : cases) {
        Bytes damaged = good;
        std::memset(&damaged[c.offset], c.value, c.count);
        PageNumbering numbering;
        EXPECT_FALSE(numbering.FromBytes(damaged.data())) << c.what;
        EXPECT_EQ(ImageOf(numbering), ImageOf(PageNumbering())) << c.what;
        EXPECT_EQ(LoadError(damaged, [](CArchive& ar) { PageNumbering n; n.Read(ar); }), CArchiveException::generic)
            << c.what;
    }
    EXPECT_EQ(LoadError(Bytes(good.begin(), good.end() - 1), [](CArchive& ar) { PageNumbering n; n.Read(ar); }),
              CArchiveException::endOfFile);
}

#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/ByteArray.h"
#include "platform/mfc/DWordArray.h"
#include "platform/mfc/WordArray.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace d_word_array_tests {

TEST(DWordArraySerialize, CountThenLittleEndianValues)
{
    CDWordArray a;
    a.Add(0x12345678);
    a.Add(0);
    a.Add(0xFFFFFFFF);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    EXPECT_EQ(bytes, MakeBytes("03 00 78 56 34 12 00 00 00 00 FF FF FF FF"));

    CDWordArray loaded;
    for (int i = 0; i < 10; ++i)
        loaded.Add(7);   // replaced, not appended to
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 3);
    EXPECT_EQ(loaded[0], 0x12345678u);
    EXPECT_EQ(loaded[2], 0xFFFFFFFFu);

    CDWordArray empty;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { empty.Serialize(ar); }), MakeBytes("00 00"));
    LoadBytes(MakeBytes("00 00"), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(loaded.IsEmpty());
}

TEST(DWordArraySerialize, LargeCountUsesTheLongForm)
{
    CDWordArray a;
    a.SetSize(70000);
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        a[i] = static_cast<DWORD>(i * 0x10001);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    ASSERT_EQ(bytes.size(), 6u + 70000u * 4u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), MakeBytes("FF FF 70 11 01 00"));
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), MakeBytes("6F 11 70 11"));   // 69999 * 0x10001, truncated

    CDWordArray loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }, 512);
    ASSERT_EQ(loaded.GetSize(), 70000);
    for (INT_PTR i = 0; i < loaded.GetSize(); i += 4999)
        ASSERT_EQ(loaded[i], static_cast<DWORD>(i * 0x10001));
}

TEST(DWordArraySerialize, CountBeyondTheDataRaisesEndOfFileAndKeepsTheArray)
{
    const char* cases[] = {
        "FF FF FF FF FF 7F 00 00 00 00",   // 0x7FFFFFFF DWORDs
        "FF FF FF FF FF FF",               // 4 G DWORDs
        "05 00 01 00 00 00 02 00 00 00 03 00 00 00",   // the count fits the bytes, not the DWORDs
        "02 00 01 00 00 00 02 00 00",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        CDWordArray a;
        a.Add(42);
        EXPECT_EQ(LoadError(MakeBytes(c), [&](CArchive& ar) { a.Serialize(ar); }), CArchiveException::endOfFile);
        ASSERT_EQ(a.GetSize(), 1);   // nothing was allocated for the claimed elements
        EXPECT_EQ(a[0], 42u);
    }
}

TEST(DWordArraySerialize, WordAndByteArraysUseTheirWidths)
{
    CWordArray words;
    words.Add(0x0102);
    words.Add(0xFFFE);
    const Bytes wordBytes = StoreBytes([&](CArchive& ar) { words.Serialize(ar); });
    EXPECT_EQ(wordBytes, MakeBytes("02 00 02 01 FE FF"));
    CWordArray loadedWords;
    LoadBytes(wordBytes, [&](CArchive& ar) { loadedWords.Serialize(ar); });
    ASSERT_EQ(loadedWords.GetSize(), 2);
    EXPECT_EQ(loadedWords[1], 0xFFFE);

    CByteArray bytes;
    bytes.Add(0xAB);
    bytes.Add(0x00);
    bytes.Add(0x7F);
    const Bytes byteBytes = StoreBytes([&](CArchive& ar) { bytes.Serialize(ar); });
    EXPECT_EQ(byteBytes, MakeBytes("03 00 AB 00 7F"));
    CByteArray loadedBytes;
    LoadBytes(byteBytes, [&](CArchive& ar) { loadedBytes.Serialize(ar); });
    ASSERT_EQ(loadedBytes.GetSize(), 3);
    EXPECT_EQ(loadedBytes[0], 0xAB);

    EXPECT_EQ(LoadError(MakeBytes("03 00 01 00 02 00"), [&](CArchive& ar) { loadedWords.Serialize(ar); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(LoadError(MakeBytes("03 00 01 02"), [&](CArchive& ar) { loadedBytes.Serialize(ar); }),
              CArchiveException::endOfFile);
}

}  // namespace d_word_array_tests

/*
 * Checks the archive format of the string array, list and map in both directions. Storing is
 * compared with exact bytes: a count, then each string with its length in front. Loading starts
 * from such bytes, some of them cut short. The array replaces what it held when it loads, whereas
 * the list appends.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/mfc/MapStringToString.h"
#include "platform/mfc/StringArray.h"
#include "platform/mfc/StringList.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace string_array_tests {

TEST(StringArraySerialize, CountThenEachString)
{
    CStringArray a;
    a.Add("Page");
    a.Add("");
    a.Add(CString('x', 300));   // the WORD length form
    // Counts and long lengths are stored low byte first. A length of 300 doesn't fit one byte, so
    // FF announces a WORD, and 2C 01 is 0x012C = 300.
    const Bytes bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    const Bytes expected = Concat({MakeBytes("03 00 04 'Page' 00 FF 2C 01"), Bytes(300, 'x')});
    EXPECT_EQ(bytes, expected);

    CStringArray loaded;
    // Four old entries against three stored ones: a load that only overwrote the front would leave
    // a fourth.
    loaded.Add("old");
    loaded.Add("old");
    loaded.Add("old");
    loaded.Add("old");
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 3);
    EXPECT_STREQ(loaded[0], "Page");
    EXPECT_TRUE(loaded[1].IsEmpty());
    EXPECT_EQ(loaded[2].GetLength(), 300);
}

TEST(StringArraySerialize, DamagedCountsAndLengthsRaiseEndOfFile)
{
    const char* cases[] = {
        "FF FF FF FF FF 7F 00 00",   // 0x7FFFFFFF strings
        "03 00 01 'a' 01 'b'",       // one string short
        "01 00 05 'abc'",            // string cut short
    };
    // The same damaged bytes go to the array and the list. The huge count has to end in the
    // exception too, once the data runs out.
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        CStringArray a;
        EXPECT_EQ(LoadError(MakeBytes(c), [&](CArchive& ar) { a.Serialize(ar); }), CArchiveException::endOfFile);
        CStringList list;
        EXPECT_EQ(LoadError(MakeBytes(c), [&](CArchive& ar) { list.Serialize(ar); }), CArchiveException::endOfFile);
    }
}

TEST(StringListSerialize, CountThenEachStringAndLoadingAppends)
{
    CStringList list;
    list.AddTail("one");
    list.AddTail("two");
    const Bytes bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(bytes, MakeBytes("02 00 03 'one' 03 'two'"));

    // Loads into the list that was just stored, so its two strings appear twice.
    LoadBytes(bytes, [&](CArchive& ar) { list.Serialize(ar); });
    std::string all;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        all += list.GetNext(pos).str() + ",";
    EXPECT_EQ(all, "one,two,one,two,");
}

TEST(MapStringToStringSerialize, CountThenKeyValuePairs)
{
    CMapStringToString map;
    // With a single pair the expected bytes don't depend on the order in which the map is walked.
    map["k"] = "value";
    const Bytes bytes = StoreBytes([&](CArchive& ar) { map.Serialize(ar); });
    EXPECT_EQ(bytes, MakeBytes("01 00 01 'k' 05 'value'"));

    CMapStringToString loaded;
    LoadBytes(MakeBytes("02 00 01 'a' 01 '1' 01 'B' 00"), [&](CArchive& ar) { loaded.Serialize(ar); });
    CString value;
    EXPECT_TRUE(loaded.Lookup("a", value));
    EXPECT_STREQ(value, "1");
    // A key with an empty value is still found.
    EXPECT_TRUE(loaded.Lookup("B", value));
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(loaded.GetCount(), 2);
}

}  // namespace string_array_tests

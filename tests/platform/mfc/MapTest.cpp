/*
 * Exercises the hash maps through their public interface, mainly with an int-to-int map, and then
 * the typed maps for their key and value types. Walk and Order both step from GetStartPosition
 * with GetNextAssoc until the position turns null; Walk checks contents whatever their order,
 * while Order keeps the sequence itself. The tests build their own maps, so no state passes
 * between them. The last test covers the archive format: it compares stored bytes and loads them
 * into a map that already holds an entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/mfc/Map.h"
#include "platform/mfc/MapPtrToPtr.h"
#include "platform/mfc/MapPtrToWord.h"
#include "platform/mfc/MapStringToOb.h"
#include "platform/mfc/MapStringToPtr.h"
#include "platform/mfc/MapStringToString.h"
#include "platform/mfc/MapWordToOb.h"
#include "platform/mfc/MapWordToPtr.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace map_tests {

namespace {

typedef CMap<int, int, int, int> CIntMap;

// Walks the whole map, failing on a key seen twice.
std::map<int, int> Walk(const CIntMap& map)
{
    std::map<int, int> seen;
    // GetNextAssoc both returns the entry and moves pos on, so the loop has no step of its own. An
    // empty map starts with a null position and skips the body.
    for (POSITION pos = map.GetStartPosition(); pos;) {
        int key = 0;
        int value = 0;
        map.GetNextAssoc(pos, key, value);
        // emplace refuses a key that is already present and says so in second, so a repeated visit
        // fails here instead of vanishing into the std::map.
        EXPECT_TRUE(seen.emplace(key, value).second) << "key " << key << " visited twice";
    }
    return seen;
}

// Keeps keys in visiting order, so two calls can be compared for reordering; Walk cannot show that
// because std::map sorts its keys.
std::vector<int> Order(const CIntMap& map)
{
    std::vector<int> keys;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        int key = 0;
        int value = 0;
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

TEST(MapTest, LookupSetAtIndexAndRemoveKey)
{
    CIntMap map;
    int value = -1;
    EXPECT_FALSE(map.Lookup(1, value));
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    EXPECT_FALSE(map.RemoveKey(1));

    map.SetAt(1, 10);
    map.SetAt(2, 20);
    map.SetAt(1, 11);   // replaces
    EXPECT_EQ(map[3], 0);   // inserts a zero value
    // Key 4 is absent, so operator[] first inserts 0 and the addition makes it 40. With the
    // insertion of key 3 above, the count becomes 4.
    map[4] += 40;
    EXPECT_EQ(map.GetCount(), 4);
    EXPECT_TRUE(map.Lookup(1, value));
    EXPECT_EQ(value, 11);
    EXPECT_EQ(Walk(map), (std::map<int, int>{{1, 11}, {2, 20}, {3, 0}, {4, 40}}));

    EXPECT_TRUE(map.RemoveKey(2));
    EXPECT_FALSE(map.RemoveKey(2));
    EXPECT_FALSE(map.Lookup(2, value));
    EXPECT_EQ(map.GetSize(), 3);
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    map[5] = 50;
    EXPECT_EQ(Walk(map), (std::map<int, int>{{5, 50}}));
}

TEST(MapTest, ManyEntriesGrowTheTableAndStayReachable)
{
    CIntMap map;
    // The largest key is 99999 * 7919 = 791892081, which still fits in an int.
    for (int i = 0; i < 100000; ++i)
        map[i * 7919] = i;
    // A new map has 17 buckets, so a size above 50000 shows that insertion enlarges the table.
    EXPECT_GT(map.GetHashTableSize(), 100000u / 2);
    // Looks up a sample of 991 keys; the walk below then counts all the entries.
    for (int i = 0; i < 100000; i += 101) {
        int value = -1;
        ASSERT_TRUE(map.Lookup(i * 7919, value));
        ASSERT_EQ(value, i);
    }
    EXPECT_EQ(Walk(map).size(), 100000u);
}

TEST(MapTest, IterationIsStableAndSurvivesRemovingTheCurrentEntry)
{
    CIntMap map;
    // Forty keys in a table that starts with seven buckets must share buckets or make it grow, and
    // both are settled before the order is recorded.
    map.InitHashTable(7);
    for (int i = 0; i < 40; ++i)
        map[i] = i;
    const std::vector<int> order = Order(map);
    EXPECT_EQ(Order(map), order);
    int value = 0;
    map.Lookup(3, value);   // reading does not disturb the order
    EXPECT_EQ(Order(map), order);

    // The walk's usual clean-up: remove each entry just returned.
    for (POSITION pos = map.GetStartPosition(); pos;) {
        int key = 0;
        // pos has moved past the returned entry by the time the call ends, so that entry can be
        // removed without breaking the walk. Removing some other entry during a walk is not
        // covered here.
        map.GetNextAssoc(pos, key, value);
        if (key % 3 != 0)
            map.RemoveKey(key);
    }
    // The multiples of 3 from 0 to 39 remain: 0, 3, and so on up to 39, which makes 14.
    EXPECT_EQ(Walk(map).size(), 14u);
    for (POSITION pos = map.GetStartPosition(); pos;) {
        int key = 0;
        map.GetNextAssoc(pos, key, value);
        map.RemoveKey(key);
    }
    EXPECT_TRUE(map.IsEmpty());

    POSITION none = nullptr;
    EXPECT_THROW(map.GetNextAssoc(none, value, value), std::out_of_range);
}

TEST(MapTest, InitHashTableKeepsExistingEntries)
{
    CIntMap map;
    EXPECT_EQ(map.GetHashTableSize(), 17u);
    for (int i = 0; i < 10; ++i)
        map[i] = -i;
    // A changed bucket count changes where keys belong, so resizing a filled map has to place its
    // entries anew for Lookup to find them.
    map.InitHashTable(101);
    EXPECT_EQ(map.GetHashTableSize(), 101u);
    EXPECT_EQ(Walk(map).size(), 10u);
    int value = 0;
    EXPECT_TRUE(map.Lookup(9, value));
    EXPECT_EQ(value, -9);
    EXPECT_THROW(map.InitHashTable(0), std::invalid_argument);
}

TEST(MapTest, StringKeysAreCaseSensitiveAndAgreeAcrossCStringAndText)
{
    CMapStringToString map;
    map.SetAt("Key", "upper");
    map.SetAt("key", "lower");
    map[CString("KEY")] = "all";
    EXPECT_EQ(map.GetCount(), 3);
    CString value;
    EXPECT_TRUE(map.Lookup(CString("key"), value));
    EXPECT_STREQ(value, "lower");
    EXPECT_TRUE(map.Lookup("Key", value));
    EXPECT_STREQ(value, "upper");
    EXPECT_FALSE(map.Lookup("kEy", value));
    EXPECT_TRUE(map.RemoveKey(CString("KEY")));
    EXPECT_FALSE(map.Lookup("KEY", value));

    map.SetAt("", "empty key");
    EXPECT_TRUE(map.Lookup("", value));
    EXPECT_STREQ(value, "empty key");
}

TEST(MapTest, TypedMapsTakeTheirKeyAndValueTypes)
{
    CMapStringToOb objects;
    CMapStringToPtr pointers;
    CMapPtrToPtr ptrToPtr;
    CMapPtrToWord ptrToWord;
    CMapWordToPtr wordToPtr;
    CMapWordToOb wordToOb;

    // The map is a CObject itself, so its own address serves as a value and no helper class is
    // needed.
    objects.SetAt("self", &objects);
    CObject* object = nullptr;
    EXPECT_TRUE(objects.Lookup("self", object));
    EXPECT_EQ(object, &objects);
    EXPECT_EQ(objects["missing"], nullptr);

    int x = 0;
    pointers["x"] = &x;
    ptrToPtr[&x] = &pointers;
    ptrToWord[&x] = 0xBEEF;
    wordToPtr[0xFFFF] = &x;
    wordToOb[7] = &wordToOb;

    void* p = nullptr;
    WORD w = 0;
    EXPECT_TRUE(pointers.Lookup("x", p));
    EXPECT_EQ(p, &x);
    EXPECT_TRUE(ptrToPtr.Lookup(&x, p));
    EXPECT_EQ(p, &pointers);
    EXPECT_TRUE(ptrToWord.Lookup(&x, w));
    EXPECT_EQ(w, 0xBEEF);
    // The address of w was not stored as a key, so this lookup must fail.
    EXPECT_FALSE(ptrToWord.Lookup(&w, w));
    EXPECT_TRUE(wordToPtr.Lookup(0xFFFF, p));
    EXPECT_EQ(p, &x);
    EXPECT_TRUE(wordToOb.Lookup(7, object));
    EXPECT_EQ(object, &wordToOb);

    // The map holds a single entry, so one step returns it and leaves the position null.
    POSITION pos = wordToPtr.GetStartPosition();
    WORD key = 0;
    wordToPtr.GetNextAssoc(pos, key, p);
    EXPECT_EQ(key, 0xFFFF);
    EXPECT_EQ(pos, nullptr);
}

TEST(MapTest, TemplateSerializesKeyValuePairsAndLoadingAdds)
{
    CIntMap map;
    map[0x0A] = 0x01020304;
    // The 16-bit count 1 comes first, then key and value as 32-bit integers with the low byte
    // first: 0x01020304 becomes 04 03 02 01.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { map.Serialize(ar); }),
              MakeBytes("01 00 0A 00 00 00 04 03 02 01"));

    CMap<CString, const CString&, CString, const CString&> strings;
    strings[CString("k")] = CString("vv");
    const Bytes bytes = StoreBytes([&](CArchive& ar) { strings.Serialize(ar); });
    // After the count, each string is a length byte followed by its characters.
    EXPECT_EQ(bytes, MakeBytes("01 00 01 'k' 02 'vv'"));

    CMap<CString, const CString&, CString, const CString&> loaded;
    loaded[CString("other")] = CString("kept");
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    CString value;
    EXPECT_TRUE(loaded.Lookup(CString("k"), value));
    EXPECT_STREQ(value, "vv");
    EXPECT_EQ(loaded.GetCount(), 2);

    // The count promises two pairs, but the data stops after the second key's length byte, before
    // its character.
    EXPECT_EQ(LoadError(MakeBytes("02 00 01 'k' 02 'vv' 01"), [&](CArchive& ar) { loaded.Serialize(ar); }),
              CArchiveException::endOfFile);
}

}  // namespace map_tests

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/mfc/Array.h"
#include "platform/mfc/ByteArray.h"
#include "platform/mfc/DWordArray.h"
#include "platform/mfc/ObArray.h"
#include "platform/mfc/PtrArray.h"
#include "platform/mfc/StringArray.h"
#include "platform/mfc/UIntArray.h"
#include "platform/mfc/WordArray.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace array_tests {

namespace {

std::vector<int> Contents(const CArray<int, int>& a)
{
    return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

void Fill(CArray<int, int>& a, std::initializer_list<int> values)
{
    a.RemoveAll();
    for (int v : values)
        a.Add(v);
}

struct Record {
    int id;
    double weight;
    char tag[3];
};

}  // namespace

TEST(ArrayTest, SetSizeZeroFillsGrowthKeepsPrefixAndEmptiesOnZero)
{
    CArray<int, int> a;
    Fill(a, {5, 6});
    a.SetSize(5);
    EXPECT_EQ(Contents(a), (std::vector<int>{5, 6, 0, 0, 0}));
    a.SetSize(1);
    EXPECT_EQ(Contents(a), (std::vector<int>{5}));
    // Growing again must not resurrect the old values behind the size.
    a.SetSize(3, 100);
    EXPECT_EQ(Contents(a), (std::vector<int>{5, 0, 0}));
    a.SetSize(0);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetData(), nullptr);
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_THROW(a.SetSize(-1), std::out_of_range);

    CArray<Record> records;
    records.SetSize(2);
    EXPECT_EQ(records[1].id, 0);
    EXPECT_EQ(records[1].weight, 0.0);
    EXPECT_EQ(records[1].tag[2], 0);
}

TEST(ArrayTest, InsertAtShiftsOrGrowsPastTheEnd)
{
    struct Case {
        INT_PTR index;
        int value;
        INT_PTR count;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, 9, 1, {9, 1, 2, 3}},
        {1, 9, 2, {1, 9, 9, 2, 3}},
        {3, 9, 1, {1, 2, 3, 9}},           // at the end
        {5, 9, 2, {1, 2, 3, 0, 0, 9, 9}},  // past the end: the gap is zero
        {2, 9, 0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        CArray<int, int> a;
        Fill(a, {1, 2, 3});
        a.InsertAt(c.index, c.value, c.count);
        EXPECT_EQ(Contents(a), c.expected) << "index " << c.index << " count " << c.count;
    }

    CArray<int, int> a;
    Fill(a, {1, 2});
    EXPECT_THROW(a.InsertAt(-1, 9), std::out_of_range);
    EXPECT_THROW(a.InsertAt(0, 9, -1), std::out_of_range);
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 2}));
}

TEST(ArrayTest, InsertAtArrayIncludingItself)
{
    CArray<int, int> a;
    CArray<int, int> b;
    Fill(a, {1, 2, 3});
    Fill(b, {7, 8});
    a.InsertAt(1, &b);
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 7, 8, 2, 3}));
    a.InsertAt(7, &b);
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 7, 8, 2, 3, 0, 0, 7, 8}));

    Fill(a, {1, 2, 3});
    a.InsertAt(1, &a);
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 1, 2, 3, 2, 3}));

    CArray<int, int> empty;
    a.InsertAt(100, &empty);
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_THROW(a.InsertAt(0, static_cast<CArray<int, int>*>(nullptr)), std::invalid_argument);
}

TEST(ArrayTest, RemoveAtChecksTheWholeRange)
{
    CArray<int, int> a;
    Fill(a, {1, 2, 3, 4, 5});
    a.RemoveAt(1, 2);
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 4, 5}));
    a.RemoveAt(2);
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 4}));
    a.RemoveAt(2, 0);
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 4}));

    const std::pair<INT_PTR, INT_PTR> bad[] = {{-1, 1}, {2, 1}, {1, 2}, {0, 3}, {0, -1}, {INT_PTR(1) << 62, 1}};
    for (const auto& [index, count] : bad) {
        EXPECT_THROW(a.RemoveAt(index, count), std::out_of_range) << index << "," << count;
        EXPECT_EQ(Contents(a), (std::vector<int>{1, 4}));
    }
}

TEST(ArrayTest, EveryIndexedAccessIsCheckedAtBothEnds)
{
    CArray<int, int> a;
    Fill(a, {1, 2});
    const CArray<int, int>& c = a;
    for (INT_PTR index : {INT_PTR(-1), INT_PTR(2)}) {
        EXPECT_THROW(a.GetAt(index), std::out_of_range);
        EXPECT_THROW(c.GetAt(index), std::out_of_range);
        EXPECT_THROW(a.SetAt(index, 0), std::out_of_range);
        EXPECT_THROW(a.ElementAt(index), std::out_of_range);
        EXPECT_THROW(a[index], std::out_of_range);
        EXPECT_THROW(c[index], std::out_of_range);
    }
    EXPECT_THROW(a.SetAtGrow(-1, 0), std::out_of_range);
    a[1] = 7;
    a.ElementAt(0) += 10;
    EXPECT_EQ(Contents(a), (std::vector<int>{11, 7}));
}

TEST(ArrayTest, SetAtGrowZeroFillsTheGap)
{
    CArray<int, int> a;
    a.SetAtGrow(3, 4);
    EXPECT_EQ(Contents(a), (std::vector<int>{0, 0, 0, 4}));
    a.SetAtGrow(1, 2);
    a.SetAtGrow(4, 5);
    EXPECT_EQ(Contents(a), (std::vector<int>{0, 2, 0, 4, 5}));
}

// Adding an element of the array itself must survive the storage moving.
TEST(ArrayTest, ElementsOfTheArrayItselfSurviveReallocation)
{
    CStringArray a;
    a.Add(CString("a long string that is not stored inline in the object"));
    for (int i = 0; i < 100; ++i)
        a.Add(a[0]);
    a.SetAtGrow(1000, a[0]);
    a.InsertAt(0, a[a.GetUpperBound()], 3);
    for (INT_PTR i : {INT_PTR(0), INT_PTR(3), INT_PTR(100), INT_PTR(1003)})
        EXPECT_STREQ(a[i], "a long string that is not stored inline in the object") << i;
    EXPECT_TRUE(a[500].IsEmpty());
    EXPECT_EQ(a.GetSize(), 1004);
}

TEST(ArrayTest, AppendAndCopyIncludingItself)
{
    CArray<int, int> a;
    CArray<int, int> b;
    Fill(a, {1, 2});
    Fill(b, {3});
    EXPECT_EQ(a.Append(b), 2);
    EXPECT_EQ(a.Append(a), 3);
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    b.Copy(a);
    EXPECT_EQ(Contents(b), Contents(a));
    b.Copy(b);
    EXPECT_EQ(b.GetSize(), 6);
    a.FreeExtra();
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

TEST(ArrayTest, ManyAddsKeepIndicesAndOrder)
{
    CDWordArray a;
    for (DWORD i = 0; i < 200000; ++i)
        ASSERT_EQ(a.Add(i * 3), INT_PTR(i));
    for (INT_PTR i = 0; i < a.GetSize(); i += 997)
        ASSERT_EQ(a[i], DWORD(i * 3));
    EXPECT_EQ(a.GetUpperBound(), 199999);
}

TEST(ArrayTest, TypedArraysTakeTheirElementTypes)
{
    CStringArray strings;
    strings.Add("one");
    strings.SetAt(0, "uno");
    strings.InsertAt(1, "dos");
    strings.SetSize(3);
    EXPECT_STREQ(strings[0], "uno");
    EXPECT_STREQ(strings[1], "dos");
    EXPECT_TRUE(strings[2].IsEmpty());

    CObArray objects;
    CObArray more;
    more.Add(&objects);   // any CObject
    objects.SetSize(1);
    EXPECT_EQ(objects[0], nullptr);
    objects.InsertAt(0, &more);   // the array overload, not an element
    EXPECT_EQ(objects.GetSize(), 2);
    EXPECT_EQ(objects[0], &objects);

    CPtrArray pointers;
    int x = 0;
    pointers.Add(&x);
    pointers.InsertAt(1, &pointers);
    EXPECT_EQ(pointers.GetSize(), 2);
    EXPECT_EQ(pointers[1], &x);

    CByteArray bytes;
    bytes.Add(0xFF);
    CWordArray words;
    words.Add(0xFFFF);
    CUIntArray uints;
    uints.Add(0xFFFFFFFFu);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(words[0], 0xFFFF);
    EXPECT_EQ(uints[0], 0xFFFFFFFFu);
}

TEST(ArrayTest, TemplateSerializesRawElements)
{
    CArray<POINT, const POINT&> points;
    points.Add(POINT{1, -1});
    points.Add(POINT{0x01020304, 0});
    const Bytes bytes = StoreBytes([&](CArchive& ar) { points.Serialize(ar); });
    EXPECT_EQ(bytes, MakeBytes("02 00 01 00 00 00 FF FF FF FF 04 03 02 01 00 00 00 00"));

    CArray<POINT, const POINT&> loaded;
    loaded.Add(POINT{9, 9});
    loaded.Add(POINT{9, 9});
    loaded.Add(POINT{9, 9});
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded[1].x, 0x01020304);
    EXPECT_EQ(loaded[0].y, -1);

    CArray<CString> strings;
    strings.Add("ab");
    strings.Add("");
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { strings.Serialize(ar); }), MakeBytes("02 00 02 'ab' 00"));
}

TEST(ArrayTest, TemplateLoadOfADamagedCountFailsAtTheEndOfTheData)
{
    // The count fits the bytes left, the POINTs (8 bytes each) do not.
    CArray<POINT, const POINT&> points;
    EXPECT_EQ(LoadError(MakeBytes("04 00 01 00 00 00 02 00 00 00"), [&](CArchive& ar) { points.Serialize(ar); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(LoadError(MakeBytes("FF FF FF FF FF 7F 00 00"), [&](CArchive& ar) { points.Serialize(ar); }),
              CArchiveException::endOfFile);
}

}  // namespace array_tests

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/mfc/List.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/PtrList.h"
#include "platform/mfc/StringList.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace list_tests {

namespace {

typedef CList<int, int> CIntList;

// The elements read forwards; reading backwards must give the same, or the links are broken.
std::vector<int> Contents(const CIntList& list)
{
    std::vector<int> forward;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        forward.push_back(list.GetNext(pos));
    std::vector<int> backward;
    for (POSITION pos = list.GetTailPosition(); pos;)
        backward.insert(backward.begin(), list.GetPrev(pos));
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(list.GetCount(), INT_PTR(forward.size()));
    return forward;
}

void Fill(CIntList& list, std::initializer_list<int> values)
{
    list.RemoveAll();
    for (int v : values)
        list.AddTail(v);
}

}  // namespace

TEST(ListTest, InsertBeforeAndAfterAtEveryKindOfPosition)
{
    enum Where { none, head, tail, middle };
    struct Case {
        bool before;
        Where where;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {true, none, {9, 1, 2, 3}},   // NULL inserts at the head
        {false, none, {1, 2, 3, 9}},  // NULL inserts at the tail
        {true, head, {9, 1, 2, 3}},
        {false, head, {1, 9, 2, 3}},
        {true, tail, {1, 2, 9, 3}},
        {false, tail, {1, 2, 3, 9}},
        {true, middle, {1, 9, 2, 3}},
        {false, middle, {1, 2, 9, 3}},
    };
    for (const Case& c : cases) {
        CIntList list;
        Fill(list, {1, 2, 3});
        const POSITION pos = c.where == none   ? nullptr
                             : c.where == head ? list.GetHeadPosition()
                             : c.where == tail ? list.GetTailPosition()
                                               : list.FindIndex(1);
        const POSITION added = c.before ? list.InsertBefore(pos, 9) : list.InsertAfter(pos, 9);
        EXPECT_EQ(Contents(list), c.expected) << c.before << " " << c.where;
        EXPECT_EQ(list.GetAt(added), 9);
    }

    CIntList empty;
    empty.InsertAfter(nullptr, 1);
    empty.InsertBefore(nullptr, 0);
    EXPECT_EQ(Contents(empty), (std::vector<int>{0, 1}));
}

TEST(ListTest, FindStartsAfterTheGivenPosition)
{
    CIntList list;
    Fill(list, {4, 7, 4, 8, 4});
    const POSITION first = list.Find(4);
    EXPECT_EQ(first, list.GetHeadPosition());
    const POSITION second = list.Find(4, first);
    EXPECT_EQ(second, list.FindIndex(2));
    const POSITION third = list.Find(4, second);
    EXPECT_EQ(third, list.GetTailPosition());
    EXPECT_EQ(list.Find(4, third), nullptr);
    EXPECT_EQ(list.Find(5), nullptr);
    EXPECT_EQ(list.Find(8, list.FindIndex(3)), nullptr);
}

TEST(ListTest, FindIndexFromEitherEnd)
{
    CIntList list;
    Fill(list, {10, 11, 12, 13, 14, 15, 16});
    for (INT_PTR i = 0; i < list.GetCount(); ++i)
        EXPECT_EQ(list.GetAt(list.FindIndex(i)), 10 + i);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.FindIndex(7), nullptr);
}

TEST(ListTest, RemoveAtDuringIterationTakingTheNextPositionFirst)
{
    CIntList list;
    Fill(list, {1, 2, 3, 4, 5, 6});
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const POSITION current = pos;
        if (list.GetNext(pos) % 2 == 0 || list.GetAt(current) == 1)
            list.RemoveAt(current);
    }
    EXPECT_EQ(Contents(list), (std::vector<int>{3, 5}));

    // Removing the last elements from the tail backwards empties the list cleanly.
    for (POSITION pos = list.GetTailPosition(); pos;) {
        const POSITION current = pos;
        list.GetPrev(pos);
        list.RemoveAt(current);
    }
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
    // The list is usable after its nodes were all given back.
    list.AddHead(8);
    EXPECT_EQ(Contents(list), (std::vector<int>{8}));
}

TEST(ListTest, HeadAndTailAccessAndRemoval)
{
    CStringList list;
    list.AddTail("b");
    list.AddHead("a");
    list.AddTail(CString("c"));
    EXPECT_STREQ(list.GetHead(), "a");
    EXPECT_STREQ(list.GetTail(), "c");
    list.GetHead() += "!";
    EXPECT_STREQ(list.RemoveHead(), "a!");
    EXPECT_STREQ(list.RemoveTail(), "c");
    EXPECT_STREQ(list.RemoveTail(), "b");
    EXPECT_TRUE(list.IsEmpty());

    EXPECT_THROW(list.GetHead(), std::out_of_range);
    EXPECT_THROW(list.GetTail(), std::out_of_range);
    EXPECT_THROW(list.RemoveHead(), std::out_of_range);
    EXPECT_THROW(list.RemoveTail(), std::out_of_range);
    POSITION none = nullptr;
    EXPECT_THROW(list.GetNext(none), std::out_of_range);
    EXPECT_THROW(list.GetAt(nullptr), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(nullptr), std::out_of_range);
}

TEST(ListTest, AddListsAtEitherEndIncludingItself)
{
    CIntList list;
    CIntList other;
    Fill(list, {1, 2});
    Fill(other, {8, 9});
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ(Contents(list), (std::vector<int>{8, 9, 1, 2, 8, 9}));
    EXPECT_EQ(Contents(other), (std::vector<int>{8, 9}));

    Fill(list, {1, 2});
    list.AddTail(&list);
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2, 1, 2}));
    Fill(list, {1, 2});
    list.AddHead(&list);
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2, 1, 2}));
}

TEST(ListTest, TypedListsFindByValue)
{
    CStringList strings;
    strings.AddTail("Alpha");
    strings.AddTail("beta");
    EXPECT_EQ(strings.Find("beta"), strings.GetTailPosition());
    EXPECT_EQ(strings.Find("Beta"), nullptr);   // case-sensitive, by content
    strings.SetAt(strings.GetHeadPosition(), "gamma");
    EXPECT_EQ(strings.Find(CString("gamma")), strings.GetHeadPosition());

    CObList objects;
    CObList more;
    CPtrList element;
    more.AddTail(&element);
    more.AddTail(&element);
    objects.AddTail(&more);   // a list argument adds its elements, as in the framework
    EXPECT_EQ(objects.GetCount(), 2);
    EXPECT_EQ(objects.GetHead(), &element);
    objects.AddHead(static_cast<CObject*>(&more));
    EXPECT_EQ(objects.Find(&more), objects.GetHeadPosition());
    EXPECT_EQ(objects.Find(&element, objects.FindIndex(1)), objects.GetTailPosition());

    CPtrList pointers;
    int x = 0;
    pointers.AddTail(&x);
    EXPECT_EQ(pointers.Find(&x), pointers.GetHeadPosition());
}

TEST(ListTest, ManyElementsKeepTheirOrder)
{
    CIntList list;
    for (int i = 0; i < 100000; ++i)
        list.AddTail(i);
    for (int i = 0; i < 50000; ++i)
        list.RemoveHead();
    int expected = 50000;
    for (POSITION pos = list.GetHeadPosition(); pos; ++expected)
        ASSERT_EQ(list.GetNext(pos), expected);
    EXPECT_EQ(expected, 100000);
}

TEST(ListTest, TemplateSerializesRawElementsAndLoadingAppends)
{
    CList<WORD, WORD> list;
    list.AddTail(0x0102);
    list.AddTail(0xFFFF);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(bytes, MakeBytes("02 00 02 01 FF FF"));

    LoadBytes(bytes, [&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetAt(list.FindIndex(2)), 0x0102);

    CList<WORD, WORD> truncated;
    EXPECT_EQ(LoadError(MakeBytes("02 00 02 01 FF"), [&](CArchive& ar) { truncated.Serialize(ar); }),
              CArchiveException::endOfFile);
}

}  // namespace list_tests

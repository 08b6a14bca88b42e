/*
 * Checks how arrays, lists and maps store object references in an archive and restore them, and
 * what their runtime classes report. CCollectionItem is a small serializable object recognized by
 * its value after loading, and NewItem builds the bytes expected when one is first written. The
 * tests store a collection, compare the bytes and load them again. Loading creates objects on the
 * heap and the collections do not delete them, so the tests hand loaded pointers to unique_ptr,
 * while stored items can live on the stack.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/mfc/ByteArray.h"
#include "platform/mfc/DWordArray.h"
#include "platform/mfc/MapPtrToPtr.h"
#include "platform/mfc/MapPtrToWord.h"
#include "platform/mfc/MapStringToOb.h"
#include "platform/mfc/MapStringToPtr.h"
#include "platform/mfc/MapStringToString.h"
#include "platform/mfc/MapWordToOb.h"
#include "platform/mfc/MapWordToPtr.h"
#include "platform/mfc/ObArray.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/PtrArray.h"
#include "platform/mfc/PtrList.h"
#include "platform/mfc/StringArray.h"
#include "platform/mfc/StringList.h"
#include "platform/mfc/UIntArray.h"
#include "platform/mfc/WordArray.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace ob_array_tests {

// A stored object with one value, so references and identity can be checked after loading.
class CCollectionItem : public CObject {
    DECLARE_SERIAL(CCollectionItem)
public:
    // Loading needs a default constructor: the object is created first and Serialize then fills in
    // its value.
    CCollectionItem() = default;
    explicit CCollectionItem(LONG value) : m_value(value) {}
    void Serialize(CArchive& ar) override
    {
        // One function serves both directions, so the two branches must handle the same fields in
        // the same order.
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    LONG m_value = 0;
};

// The schema number 1 given here is written with the class and shows up as 01 00 in the bytes
// NewItem builds.
IMPLEMENT_SERIAL(CCollectionItem, CObject, 1)

namespace {

// "CCollectionItem" as a new class of schema 1, then the object's LONG.
Bytes NewItem(const char* valueBytes)
{
    // FF FF announces a class not yet seen in this archive, 01 00 is its schema and 0F 00 the
    // length of its 15-character name. Renaming the class would therefore change these bytes.
    return Concat({MakeBytes("FF FF 01 00 0F 00 'CCollectionItem'"), MakeBytes(valueBytes)});
}

}  // namespace

TEST(ObArraySerialize, ObjectReferencesWithNullAndBackReference)
{
    CCollectionItem item(0x11223344);
    CObArray a;
    a.Add(&item);
    a.Add(nullptr);
    a.Add(&item);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    // Archive numbering: 1 the class, 2 the item.
    EXPECT_EQ(bytes, Concat({MakeBytes("03 00"), NewItem("44 33 22 11"), MakeBytes("00 00 02 00")}));

    CObArray loaded;
    // An element already present shows that loading replaces an array's contents: the size becomes
    // 3, not 4.
    loaded.Add(&item);
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 3);
    // Elements 0 and 2 are the same object, so there must be just one owner; a second would delete
    // it twice.
    std::unique_ptr<CObject> owner(loaded[0]);
    ASSERT_TRUE(loaded[0]->IsKindOf(RUNTIME_CLASS(CCollectionItem)));
    EXPECT_EQ(static_cast<CCollectionItem*>(loaded[0])->m_value, 0x11223344);
    EXPECT_EQ(loaded[1], nullptr);
    EXPECT_EQ(loaded[2], loaded[0]);
}

TEST(ObArraySerialize, CountBeyondTheDataRaisesEndOfFileAndKeepsTheArray)
{
    CCollectionItem item;
    // In the first input FF FF says that a 32-bit count follows, here 0x7FFFFFFF, with data for a
    // single null reference. The second promises three references and holds only two nulls.
    for (const char* c : {"FF FF FF FF FF 7F 00 00", "03 00 00 00 00 00"}) {
        SCOPED_TRACE(c);
        CObArray a;
        a.Add(&item);
        EXPECT_EQ(LoadError(MakeBytes(c), [&](CArchive& ar) { a.Serialize(ar); }), CArchiveException::endOfFile);
        // The failed load must leave the old element in place rather than an emptied or partly
        // filled array.
        ASSERT_EQ(a.GetSize(), 1);
        EXPECT_EQ(a[0], &item);
    }
}

TEST(ObListSerialize, SameLayoutAsTheArrayAndLoadingAppends)
{
    CCollectionItem item(5);
    CObList list;
    list.AddTail(&item);
    // AddTail also accepts a whole list, so a bare nullptr would be ambiguous; the cast selects
    // the version that adds one element.
    list.AddTail(static_cast<CObject*>(nullptr));
    const Bytes bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(bytes, Concat({MakeBytes("02 00"), NewItem("05 00 00 00"), MakeBytes("00 00")}));

    // Loads into the list that was just stored. Unlike an array, a list keeps its entries and
    // appends, so two become four.
    LoadBytes(bytes, [&](CArchive& ar) { list.Serialize(ar); });
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetHead(), &item);
    // Indexes 0 and 1 are the original entries, so index 2 is the first loaded one. It must be a
    // new object with the same value, not the stack item.
    CObject* loaded = list.GetAt(list.FindIndex(2));
    std::unique_ptr<CObject> owner(loaded);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, &item);
    EXPECT_EQ(static_cast<CCollectionItem*>(loaded)->m_value, 5);
    EXPECT_EQ(list.GetTail(), nullptr);
}

TEST(ObMapSerialize, KeysThenObjectReferences)
{
    CCollectionItem item(-1);
    CMapStringToOb byName;
    byName["shape"] = &item;
    const Bytes named = StoreBytes([&](CArchive& ar) { byName.Serialize(ar); });
    // The key is a length byte and its characters, followed by the object reference; the value -1
    // is stored as FF FF FF FF.
    EXPECT_EQ(named, Concat({MakeBytes("01 00 05 'shape'"), NewItem("FF FF FF FF")}));

    CMapWordToOb byNumber;
    byNumber[0x0102] = &item;
    const Bytes numbered = StoreBytes([&](CArchive& ar) { byNumber.Serialize(ar); });
    // A WORD key takes two bytes with the low one first, so 0x0102 becomes 02 01.
    EXPECT_EQ(numbered, Concat({MakeBytes("01 00 02 01"), NewItem("FF FF FF FF")}));

    CMapStringToOb loadedByName;
    LoadBytes(named, [&](CArchive& ar) { loadedByName.Serialize(ar); });
    CObject* object = nullptr;
    ASSERT_TRUE(loadedByName.Lookup("shape", object));
    // Ownership is taken now because object is reused for the second lookup below.
    std::unique_ptr<CObject> owner1(object);
    EXPECT_EQ(static_cast<CCollectionItem*>(object)->m_value, -1);

    CMapWordToOb loadedByNumber;
    LoadBytes(numbered, [&](CArchive& ar) { loadedByNumber.Serialize(ar); });
    ASSERT_TRUE(loadedByNumber.Lookup(0x0102, object));
    std::unique_ptr<CObject> owner2(object);
    EXPECT_EQ(static_cast<CCollectionItem*>(object)->m_value, -1);
}

// A collection stored by reference is created again from its class name.
TEST(ObArraySerialize, CollectionsInsideCollectionsComeBackAsTheirClasses)
{
    CStringArray strings;
    strings.Add("inner");
    CDWordArray numbers;
    numbers.Add(9);
    CObArray outer;
    outer.Add(&strings);
    outer.Add(&numbers);
    // Writing through a pointer records the array's class as well as its contents, so the reader
    // can create it without knowing the type. Calling Serialize directly, as the tests above do,
    // stores the contents alone.
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &outer; });

    CObject* loaded = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> loaded; });
    std::unique_ptr<CObject> owner(loaded);
    ASSERT_TRUE(loaded && loaded->IsKindOf(RUNTIME_CLASS(CObArray)));
    CObArray& array = *static_cast<CObArray*>(loaded);
    ASSERT_EQ(array.GetSize(), 2);
    // The outer array does not delete its elements, so each needs its own owner. Locals are
    // destroyed in reverse order, so the elements go before the array that points to them.
    std::unique_ptr<CObject> owner1(array[0]);
    std::unique_ptr<CObject> owner2(array[1]);
    ASSERT_TRUE(array[0]->IsKindOf(RUNTIME_CLASS(CStringArray)));
    ASSERT_TRUE(array[1]->IsKindOf(RUNTIME_CLASS(CDWordArray)));
    EXPECT_STREQ(static_cast<CStringArray*>(array[0])->GetAt(0), "inner");
    EXPECT_EQ(static_cast<CDWordArray*>(array[1])->GetAt(0), 9u);
}

TEST(ArrayListMapClasses, NamesSchemasAndWhichAreSerializable)
{
    struct Case {
        const CRuntimeClass* cls;
        const char* name;
        bool serializable;
    };
    // The classes marked false hold raw pointers or UINT values; those holding objects, strings,
    // BYTE, WORD or DWORD values are serializable.
    const Case cases[] = {
        {RUNTIME_CLASS(CObArray), "CObArray", true},
        {RUNTIME_CLASS(CPtrArray), "CPtrArray", false},
        {RUNTIME_CLASS(CDWordArray), "CDWordArray", true},
        {RUNTIME_CLASS(CWordArray), "CWordArray", true},
        {RUNTIME_CLASS(CUIntArray), "CUIntArray", false},
        {RUNTIME_CLASS(CByteArray), "CByteArray", true},
        {RUNTIME_CLASS(CStringArray), "CStringArray", true},
        {RUNTIME_CLASS(CObList), "CObList", true},
        {RUNTIME_CLASS(CPtrList), "CPtrList", false},
        {RUNTIME_CLASS(CStringList), "CStringList", true},
        {RUNTIME_CLASS(CMapStringToOb), "CMapStringToOb", true},
        {RUNTIME_CLASS(CMapStringToPtr), "CMapStringToPtr", false},
        {RUNTIME_CLASS(CMapStringToString), "CMapStringToString", true},
        {RUNTIME_CLASS(CMapPtrToPtr), "CMapPtrToPtr", false},
        {RUNTIME_CLASS(CMapPtrToWord), "CMapPtrToWord", false},
        {RUNTIME_CLASS(CMapWordToPtr), "CMapWordToPtr", false},
        {RUNTIME_CLASS(CMapWordToOb), "CMapWordToOb", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.cls->m_lpszClassName, c.name);
        EXPECT_EQ(c.cls->IsSerializable() != FALSE, c.serializable);
        EXPECT_TRUE(c.cls->IsDerivedFrom(RUNTIME_CLASS(CObject)));
        // Finding a class by name and creating an object from it is what loading relies on, so
        // both are checked just for the serializable classes.
        if (c.serializable) {
            EXPECT_EQ(c.cls->m_wSchema, 0u);
            EXPECT_EQ(CRuntimeClass::FromName(c.name), c.cls);
            std::unique_ptr<CObject> created(c.cls->CreateObject());
            ASSERT_NE(created.get(), nullptr);
            EXPECT_EQ(created->GetRuntimeClass(), c.cls);
        }
    }
}

TEST(ArrayListMapClasses, PointerCollectionsStoreNothing)
{
    int x = 0;
    CPtrArray pointers;
    pointers.Add(&x);
    CPtrList list;
    list.AddTail(&x);
    CMapPtrToPtr map;
    map[&x] = &x;
    CUIntArray uints;
    uints.Add(1);
    // All four collections hold an element, yet not even a count reaches the archive.
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) {
                    pointers.Serialize(ar);
                    list.Serialize(ar);
                    map.Serialize(ar);
                    uints.Serialize(ar);
                }).empty());
}

}  // namespace ob_array_tests

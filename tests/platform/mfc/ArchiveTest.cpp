/*
 * Checks the byte format and failure behaviour of CArchive. Values, strings, counts and object
 * graphs are stored into a byte vector, compared with bytes spelled out by hand, and loaded back;
 * damaged, truncated or misdirected input must raise a particular CArchiveException cause. The
 * small serializable classes supply links, a derived class, a versionable schema and a count of
 * live objects. Loaded objects belong to the test, so distinct ones go into Owned or are deleted
 * directly. Reads must follow the order of the writes, because plain values carry no type tag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/File.h"
#include "platform/mfc/FileException.h"
#include "platform/mfc/MemFile.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace archive_tests {

// A record with a value and a link to another record, so graphs and back references can be built.
class CTestItem : public CObject {
    DECLARE_SERIAL(CTestItem)
public:
    // Loading needs a default constructor: the archive makes the object from its class record
    // first, then calls Serialize to fill it.
    CTestItem() = default;
    explicit CTestItem(LONG value, CTestItem* link = nullptr) : m_value(value), m_link(link) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_value;
            // The link goes through the object operator, not out as raw fields, so it becomes
            // null, a back reference or a whole nested record. That nested record is written
            // before the outer Serialize returns.
            ar << static_cast<const CObject*>(m_link);
        } else {
            ar >> m_value;
            // The typed read also checks the class, so a stored link of an unrelated class raises
            // badClass rather than landing in a CTestItem pointer.
            ar >> m_link;
        }
    }
    LONG m_value = 0;
    // Not owned: no destructor deletes it, so the linked record must be kept or freed by whoever
    // holds the graph.
    CTestItem* m_link = nullptr;
};
// The 1 is the schema number. It appears as the word 01 00 after the FF FF tag in the expected
// bytes, so changing it changes those tests.
IMPLEMENT_SERIAL(CTestItem, CObject, 1)

class CTestDerived : public CTestItem {
    // Serialize is inherited, so the record has the base's fields and differs from a CTestItem
    // record only in its class name.
    DECLARE_SERIAL(CTestDerived)
public:
    CTestDerived() = default;
};
IMPLEMENT_SERIAL(CTestDerived, CTestItem, 1)

// Accepts every stored schema and remembers which one it was read with.
class CTestVersioned : public CObject {
    DECLARE_SERIAL(CTestVersioned)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading()) {
            // The schema can be asked for once per object. The second call yields -1, and both
            // results are kept so the test can check that.
            m_schemaRead = ar.GetObjectSchema();
            m_schemaAfter = ar.GetObjectSchema();
        }
    }
    UINT m_schemaRead = 0;
    UINT m_schemaAfter = 0;
};
// VERSIONABLE_SCHEMA is a flag on the class only: it lets Serialize see differing schemas, while
// the number stored is plain 3.
IMPLEMENT_SERIAL(CTestVersioned, CObject, VERSIONABLE_SCHEMA | 3)

// Deletes the distinct objects a test loaded.
struct Owned {
    std::vector<std::unique_ptr<CObject>> objects;
    // Takes ownership and hands the pointer back, so it can wrap a read. An object already held is
    // not added again, since two unique_ptrs on one object would delete it twice; null passes
    // through and is not stored.
    template <typename T>
    T* Keep(T* object)
    {
        for (const auto& held : objects)
            if (held.get() == object)
                return object;
        if (object)
            objects.emplace_back(object);
        return object;
    }
};

TEST(ArchiveValues, AreLittleEndianAndExact)
{
    const Bytes bytes = StoreBytes([](CArchive& ar) {
        // The casts fix the width of each integer, so the expected bytes do not depend on literal
        // types. 1.5 goes out as an eight-byte double and 2.0f as a four-byte float.
        ar << BYTE(0xAB) << WORD(0x1234) << DWORD(0x89ABCDEF) << LONG(-2) << SHORT(-3) << 1.5 << 2.0f << 'x';
    });
    // No padding or tags separate the values: 0x1234 is 34 12, LONG -2 is FE FF FF FF, and SHORT
    // -3 follows at once as FD FF.
    EXPECT_EQ(bytes, MakeBytes("AB 34 12 EF CD AB 89 FE FF FF FF FD FF 00 00 00 00 00 00 F8 3F 00 00 00 40 78"));

    LoadBytes(bytes, [](CArchive& ar) {
        BYTE b;
        WORD w;
        DWORD d;
        LONG l;
        SHORT s;
        double dbl;
        float f;
        char c;
        ar >> b >> w >> d >> l >> s >> dbl >> f >> c;
        EXPECT_EQ(b, 0xAB);
        EXPECT_EQ(w, 0x1234);
        EXPECT_EQ(d, 0x89ABCDEFu);
        EXPECT_EQ(l, -2);
        EXPECT_EQ(s, -3);
        EXPECT_EQ(dbl, 1.5);
        EXPECT_EQ(f, 2.0f);
        EXPECT_EQ(c, 'x');
    });
}

TEST(ArchiveValues, GeometryRecordsAreFieldsInOrder)
{
    const RECT rect = {1, -2, 3, 4};
    const POINT pt = {5, 6};
    const SIZE size = {-7, 8};
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << rect << pt << size; });
    // RECT is left, top, right, bottom, POINT is x, y and SIZE is cx, cy, each a four-byte
    // little-endian value.
    EXPECT_EQ(bytes, MakeBytes("01 00 00 00 FE FF FF FF 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00"
                               " F9 FF FF FF 08 00 00 00"));
    LoadBytes(bytes, [](CArchive& ar) {
        RECT r;
        POINT p;
        SIZE s;
        ar >> r >> p >> s;
        EXPECT_EQ(r.top, -2);
        EXPECT_EQ(p.y, 6);
        EXPECT_EQ(s.cx, -7);
    });
}

TEST(ArchiveStrings, LengthPrefixFollowsTheFormsAroundEachLimit)
{
    struct Case {
        int length;
        const char* prefix;
    };
    // Below 255 the length is one byte. From there FF introduces a word, up to 65533; the words
    // FFFE and FFFF are taken, one marking UTF-16 and the other a following double word. So 65534
    // already needs the longest form, and 70000, which is 0x11170, ends in 70 11 01 00.
    const Case cases[] = {
        {0, "00"},
        {1, "01"},
        {254, "FE"},
        {255, "FF FF 00"},
        {256, "FF 00 01"},
        {65533, "FF FD FF"},
        {65534, "FF FF FF FE FF 00 00"},
        {65535, "FF FF FF FF FF 00 00"},
        {70000, "FF FF FF 70 11 01 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        CString text('q', c.length);
        const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << text; });
        const Bytes prefix = MakeBytes(c.prefix);
        // Asserted, not just expected, because the comparison below reads prefix.size() bytes from
        // the start of the stored data.
        ASSERT_EQ(bytes.size(), prefix.size() + c.length);
        EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), bytes.begin()));
        LoadBytes(bytes, [&](CArchive& ar) {
            CString back;
            ar >> back;
            EXPECT_EQ(back.GetLength(), c.length);
            EXPECT_TRUE(back == text);
        });
    }
}

TEST(ArchiveStrings, PlainTextIsWrittenAsAString)
{
    // A literal gets the same count prefix as a CString, and its terminating zero is not written.
    EXPECT_EQ(StoreBytes([](CArchive& ar) { ar << "ab"; }), MakeBytes("02 'ab'"));
}

TEST(ArchiveStrings, UnicodeFormIsReadAndConvertedToTheAnsiCodePage)
{
    // 0xFF 0xFFFE marks UTF-16; then the usual length forms count UTF-16 units.
    LoadBytes(MakeBytes("FF FE FF 03 61 00 AC 20 62 00"), [](CArchive& ar) {
        CString text;
        ar >> text;
        // U+20AC becomes the single byte 0x80 in the Western ANSI code page. The literal is split
        // because "\x80b" would be read as one longer hex escape.
        EXPECT_TRUE(text == "a\x80" "b");
    });
    // After the UTF-16 mark, FF introduces a word count, 00 01, which is 256 units. The loop then
    // adds 512 bytes, two for each 'z'.
    Bytes longForm = MakeBytes("FF FE FF FF 00 01");
    for (int i = 0; i < 256; ++i) {
        longForm.push_back('z');
        longForm.push_back(0);
    }
    LoadBytes(longForm, [](CArchive& ar) {
        CString text;
        ar >> text;
        EXPECT_EQ(text.GetLength(), 256);
        EXPECT_EQ(text[255], 'z');
    });
}

TEST(ArchiveCounts, UseTheWordFormBelow0xFFFF)
{
    struct Case {
        DWORD count;
        const char* bytes;
    };
    // FFFF in the word position announces a double word, so the count 0xFFFF itself cannot use the
    // short form and takes six bytes.
    const Case cases[] = {
        {0, "00 00"},
        {0xFFFE, "FE FF"},
        {0xFFFF, "FF FF FF FF 00 00"},
        {0x10000, "FF FF 00 00 01 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const Bytes bytes = StoreBytes([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(bytes, MakeBytes(c.bytes));
        Bytes withElements = bytes;
        // ReadCount refuses a count larger than the bytes that remain, so the input is padded with
        // one byte per element. With the bare prefix, each nonzero case would fail with endOfFile.
        withElements.resize(bytes.size() + c.count, 0);
        LoadBytes(withElements, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.count); });
    }
}

// Classes and objects share one numbering. A new class is FF FF, schema, name length and name; a
// known class is its number with the top bit set, so 01 80 is class 1; an object already stored is
// just its number, and 00 00 is null. The link inside b is therefore 02 00, pointing at a.
TEST(ArchiveObjects, FirstClassRepeatedClassBackReferenceAndNull)
{
    CTestItem a(7);
    CTestItem b(8, &a);
    CTestDerived c;
    c.m_value = 9;
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        ar << static_cast<const CObject*>(&a) << static_cast<const CObject*>(&b) << static_cast<const CObject*>(&a)
           << static_cast<const CObject*>(nullptr) << static_cast<const CObject*>(&c);
    });
    // Numbering: 1 class CTestItem, 2 a, 3 b, 4 class CTestDerived, 5 c.
    EXPECT_EQ(bytes, MakeBytes("FF FF 01 00 09 00 'CTestItem' 07 00 00 00 00 00"
                               " 01 80 08 00 00 00 02 00"
                               " 02 00"
                               " 00 00"
                               " FF FF 01 00 0C 00 'CTestDerived' 09 00 00 00 00 00"));

    // Declared outside the lambda, so the objects outlive the archive that made them. ra2 needs no
    // Keep because it is ra again.
    Owned owned;
    LoadBytes(bytes, [&](CArchive& ar) {
        CTestItem *ra, *rb, *ra2, *rnull, *rc;
        ar >> ra >> rb >> ra2 >> rnull >> rc;
        owned.Keep(ra);
        owned.Keep(rb);
        owned.Keep(rc);
        EXPECT_EQ(ra->m_value, 7);
        EXPECT_EQ(rb->m_link, ra);
        EXPECT_EQ(ra2, ra);
        EXPECT_EQ(rnull, nullptr);
        EXPECT_TRUE(rc->IsKindOf(RUNTIME_CLASS(CTestDerived)));
        EXPECT_EQ(rc->m_value, 9);
    });
}

TEST(ArchiveObjects, NumbersFrom0x7FFFUseTheBigIndexForms)
{
    // Class CTestItem is number 1, its objects 2 .. 0x8001.
    const int objectCount = 0x8000;
    std::vector<std::unique_ptr<CTestItem>> items;
    // Object i gets number i + 2, as the class takes number 1. Hence items[0x7FFD] is 0x7FFF, the
    // first number that no longer fits the word form.
    for (int i = 0; i < objectCount; ++i)
        items.emplace_back(new CTestItem(i));
    CTestDerived derivedA, derivedB;
    derivedB.m_link = &derivedA;
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        for (const auto& item : items)
            ar << static_cast<const CObject*>(item.get());
        ar << static_cast<const CObject*>(items[0x7FFD].get());   // number 0x7FFF
        ar << static_cast<const CObject*>(items.back().get());    // number 0x8001
        ar << static_cast<const CObject*>(items[0].get());        // number 2
        ar << static_cast<const CObject*>(&derivedA);             // class 0x8002, object 0x8003
        ar << static_cast<const CObject*>(&derivedB);             // class reference 0x8002
    });
    // The word 0x7FFF announces a double word number, whose top bit marks a class. FF 7F 02 80 00
    // 80 is thus class 0x8002, then come derivedB's zero value and its link to object 0x8003.
    // Number 2 still uses the plain word 02 00.
    const Bytes tail = Concat({MakeBytes("FF 7F FF 7F 00 00"), MakeBytes("FF 7F 01 80 00 00"), MakeBytes("02 00"),
                               MakeBytes("FF FF 01 00 0C 00 'CTestDerived' 00 00 00 00 00 00"),
                               MakeBytes("FF 7F 02 80 00 80 00 00 00 00 FF 7F 03 80 00 00")});
    // Ensures that the iterator stepped back from the end stays inside the vector.
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - tail.size(), bytes.end()), tail);

    Owned owned;
    LoadBytes(bytes, [&](CArchive& ar) {
        std::vector<CTestItem*> read(objectCount);
        for (int i = 0; i < objectCount; ++i) {
            ar >> read[i];
            // The back references read afterwards are not kept: they must equal pointers already
            // held here.
            owned.Keep(read[i]);
        }
        CTestItem *ref7fff, *refLast, *refFirst, *da, *db;
        ar >> ref7fff >> refLast >> refFirst >> da >> db;
        owned.Keep(da);
        owned.Keep(db);
        EXPECT_EQ(ref7fff, read[0x7FFD]);
        EXPECT_EQ(refLast, read.back());
        EXPECT_EQ(refFirst, read[0]);
        EXPECT_EQ(read.back()->m_value, objectCount - 1);
        EXPECT_TRUE(db->IsKindOf(RUNTIME_CLASS(CTestDerived)));
        EXPECT_EQ(db->m_link, da);
    });
}

TEST(ArchiveSchemas, DifferentSchemaIsRefusedUnlessVersionable)
{
    // A well-formed record except for schema 2, where CTestItem is declared with 1 and without the
    // versionable flag.
    const Bytes wrongSchema = MakeBytes("FF FF 02 00 09 00 'CTestItem' 07 00 00 00 00 00");
    EXPECT_EQ(LoadError(wrongSchema, [](CArchive& ar) { CObject* o; ar >> o; }), CArchiveException::badSchema);

    CTestVersioned* read = nullptr;
    // The stored schema 1 differs from the class's 3, yet the read succeeds and Serialize is told
    // 1, the number in the data.
    LoadBytes(MakeBytes("FF FF 01 00 0E 00 'CTestVersioned'"), [&](CArchive& ar) { ar >> read; });
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_schemaRead, 1u);
    EXPECT_EQ(read->m_schemaAfter, static_cast<UINT>(-1));
    delete read;

    // A versionable class stores its schema without the flag.
    CTestVersioned versioned;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(&versioned); }),
              MakeBytes("FF FF 03 00 0E 00 'CTestVersioned'"));
}

TEST(ArchiveBadInput, EachDamageRaisesItsCause)
{
    struct Case {
        const char* name;
        const char* bytes;
        int cause;
    };
    // The 0x40 name length comes with no name bytes, so badClass shows that the length is refused
    // before the name is read. In the case of a class reference to an object, the first record
    // loads normally as class 1 and object 2; then 02 80 asks for class 2 and fails.
    const Case cases[] = {
        {"unknown class", "FF FF 01 00 05 00 'CNone'", CArchiveException::badClass},
        {"class name too long", "FF FF 01 00 40 00", CArchiveException::badClass},
        {"class not serializable", "FF FF FF FF 07 00 'CObject'", CArchiveException::badClass},
        {"back reference ahead", "05 00", CArchiveException::badIndex},
        {"class reference undefined", "05 80", CArchiveException::badIndex},
        {"class reference zero", "00 80", CArchiveException::badIndex},
        {"object reference to a class", "FF FF 01 00 09 00 'CTestItem' 07 00 00 00 01 00", CArchiveException::badIndex},
        {"class reference to an object", "FF FF 01 00 09 00 'CTestItem' 07 00 00 00 00 00 02 80",
         CArchiveException::badIndex},
        {"big object reference ahead", "FF 7F 00 90 00 00", CArchiveException::badIndex},
        {"big class reference ahead", "FF 7F 00 90 00 80", CArchiveException::badIndex},
        {"truncated class name", "FF FF 01 00 09 00 'CTest'", CArchiveException::endOfFile},
        {"empty", "", CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CObject*> read;
        EXPECT_EQ(LoadError(MakeBytes(c.bytes),
                            [&](CArchive& ar) {
                                // Reads until something throws, so a case may hold valid records
                                // before the damage. The loop has no other exit.
                                for (;;) {
                                    CObject* o = nullptr;
                                    ar >> o;
                                    read.push_back(o);
                                }
                            }),
                  c.cause);
    }
}

// The second record in these bytes is a back reference to the first, so one input covers both a
// newly made object and one already loaded.
TEST(ArchiveBadInput, TypedReadOfAnotherClassIsBadClass)
{
    CTestItem base(1);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(&base) << static_cast<const CObject*>(&base); });
    EXPECT_EQ(LoadError(bytes, [](CArchive& ar) { CTestDerived* d; ar >> d; }), CArchiveException::badClass);
    // The back reference is checked too.
    Owned owned;
    EXPECT_EQ(LoadError(bytes,
                        [&](CArchive& ar) {
                            CTestItem* first;
                            CTestDerived* second;
                            ar >> first;
                            // Must come before the next read, which throws: first would otherwise
                            // have no owner once the lambda is left.
                            owned.Keep(first);
                            ar >> second;
                        }),
              CArchiveException::badClass);
}

TEST(ArchiveBadInput, EveryTruncationEndsWithEndOfFile)
{
    CTestItem a(1);
    CTestItem b(2, &a);
    // The mix covers a short string, one with a word length, a count, nested objects and plain
    // values, so the cuts fall inside each kind of field. The 300 characters also exceed the
    // 16-byte buffer used below.
    const Bytes full = StoreBytes([&](CArchive& ar) {
        ar << CString("name") << CString('x', 300);
        ar.WriteCount(3);
        ar << static_cast<const CObject*>(&b) << 3.25 << DWORD(5);
    });
    // Stops before the full size, since the complete data would load without an error.
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        const Bytes cut(full.begin(), full.begin() + length);
        Owned owned;
        // The small buffer makes fields straddle refills, the large one holds the whole input; the
        // cause must not depend on which is used.
        for (int bufferSize : {16, 4096}) {
            EXPECT_EQ(LoadError(cut,
                                [&](CArchive& ar) {
                                    CString s1, s2;
                                    CTestItem* item;
                                    double d;
                                    DWORD w;
                                    ar >> s1 >> s2;
                                    // The count of 3 passes only if three more bytes exist, so
                                    // some cuts fail here and not at the object after it.
                                    ar.ReadCount();
                                    ar >> item;
                                    owned.Keep(item);
                                    ar >> d >> w;
                                },
                                bufferSize),
                      CArchiveException::endOfFile);
        }
    }
}

TEST(ArchiveBadInput, LengthsBeyondTheDataAreRefusedBeforeAllocating)
{
    const char* cases[] = {
        "FF FF FF FF FF FF 7F 61 62",   // 2 GB string
        "FF FF FF FF FF FF FF",         // 4 GB string
        "FF FE FF FF FF FF 00 00 00 40",// Unicode string of 1 G units
        "FF FF 10 00",                  // 4351-byte string with nothing after it
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        EXPECT_EQ(LoadError(MakeBytes(c), [](CArchive& ar) { CString s; ar >> s; }), CArchiveException::endOfFile);
    }
    // FFFF and then FFFFFFFF give the largest possible count, with two bytes left.
    EXPECT_EQ(LoadError(MakeBytes("FF FF FF FF FF FF 00 00"), [](CArchive& ar) { ar.ReadCount(); }),
              CArchiveException::endOfFile);
    // The smallest miss: a count of 4 with three bytes behind it.
    EXPECT_EQ(LoadError(MakeBytes("04 00 01 02 03"), [](CArchive& ar) { ar.ReadCount(); }),
              CArchiveException::endOfFile);
}

TEST(ArchiveModes, WrongDirectionRaisesReadOnlyOrWriteOnly)
{
    EXPECT_EQ(LoadError(MakeBytes("01 02 03 04"), [](CArchive& ar) { ar << DWORD(1); }), CArchiveException::readOnly);
    EXPECT_EQ(LoadError(MakeBytes("01 02 03 04"), [](CArchive& ar) { ar.Write("x", 1); }), CArchiveException::readOnly);
    // Starts at a value that is no expected cause, so the final check fails if nothing is thrown.
    int cause = -1;
    try {
        StoreBytes([](CArchive& ar) {
            DWORD d;
            ar >> d;
        });
    } catch (CArchiveException* e) {
        // Copied before Delete, because the exception is a heap object that the catcher has to
        // release and must not read afterwards.
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::writeOnly);
}

TEST(ArchiveRaw, LargeReadsAndWritesCrossTheBuffer)
{
    Bytes payload(100000);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<BYTE>(i * 7);
    const Bytes bytes = StoreBytes(
        [&](CArchive& ar) {
            // Two bytes ahead of the payload keep the raw writes from starting on a buffer
            // boundary.
            ar << WORD(1);
            ar.Write(payload.data(), 10);
            ar.Write(payload.data(), static_cast<UINT>(payload.size()));
            ar << WORD(2);
        },
        64);
    ASSERT_EQ(bytes.size(), 2 + 10 + payload.size() + 2);
    LoadBytes(
        bytes,
        [&](CArchive& ar) {
            WORD first, last;
            Bytes small(10), big(payload.size());
            ar >> first;
            // Small enough to fit in the buffer, while the next read spans many times its size and
            // must continue where this one stopped.
            EXPECT_EQ(ar.Read(small.data(), 10), 10u);
            EXPECT_EQ(ar.Read(big.data(), static_cast<UINT>(big.size())), big.size());
            ar >> last;
            EXPECT_EQ(big, payload);
            EXPECT_EQ(last, 2);
            BYTE extra[4];
            EXPECT_EQ(ar.Read(extra, 4), 0u);   // a short read at the end is not an error
        },
        64);
}

TEST(ArchiveRaw, ZeroLengthReadsAndWritesTouchNoBufferAndMoveNothing)
{
    // An empty record hands over no buffer at all: before the first byte, between values and
    // after the last, nothing is copied and the values around it are read as written.
    const Bytes bytes = StoreBytes([](CArchive& ar) {
        ar.Write(nullptr, 0);
        ar << WORD(7);
        ar.Write(nullptr, 0);
        ar << WORD(8);
    });
    ASSERT_EQ(bytes, MakeBytes("07 00 08 00"));
    LoadBytes(bytes, [](CArchive& ar) {
        WORD first = 0, second = 0;
        EXPECT_EQ(ar.Read(nullptr, 0), 0u);
        ar >> first;
        EXPECT_EQ(ar.Read(nullptr, 0), 0u);
        ar >> second;
        EXPECT_EQ(ar.Read(nullptr, 0), 0u);
        EXPECT_EQ(first, 7);
        EXPECT_EQ(second, 8);
    });
}

// Neither CR LF nor a lone LF is left in the line. The last line has no ending and still counts as
// read; false comes only when no characters remain.
TEST(ArchiveText, ReadStringSplitsLinesWithEitherEnding)
{
    LoadBytes(MakeBytes("'one' 0D 0A 'two' 0A 'three'"), [](CArchive& ar) {
        CString line;
        ASSERT_TRUE(ar.ReadString(line));
        EXPECT_TRUE(line == "one");
        ASSERT_TRUE(ar.ReadString(line));
        EXPECT_TRUE(line == "two");
        ASSERT_TRUE(ar.ReadString(line));
        EXPECT_TRUE(line == "three");
        EXPECT_FALSE(ar.ReadString(line));
    });
}

TEST(ArchiveFile, RoundTripThroughAFileOnDisk)
{
    char path[] = "/tmp/quillomark-archive-XXXXXX";
    // mkstemp replaces the X's in path itself and creates the file, so path holds the real name
    // only from here on.
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the name is wanted; CFile opens the file again by path.
    close(fd);
    CTestItem a(42);
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        EXPECT_TRUE(ar.m_strFileName == path);
        ar << CString("hello") << static_cast<const CObject*>(&a);
        // The archive is closed before its file, because closing writes out what is still buffered
        // and needs the file open.
        ar.Close();
        file.Close();
    }
    {
        CFile file(path, CFile::modeRead);
        // Declared after the file, so on leaving the block the archive is destroyed first.
        CArchive ar(&file, CArchive::load);
        CString text;
        CTestItem* item;
        ar >> text >> item;
        std::unique_ptr<CTestItem> owned(item);
        EXPECT_TRUE(text == "hello");
        EXPECT_EQ(item->m_value, 42);
    }
    unlink(path);
}

// A record that owns the record it links to, and counts the live ones, so that what a failed
// load leaves behind can be seen without a leak checker.
class CTestOwner : public CObject {
    DECLARE_SERIAL(CTestOwner)
public:
    CTestOwner() { ++s_live; }
    explicit CTestOwner(CTestOwner* child) : m_child(child) { ++s_live; }
    // Deleting one owner deletes the whole chain below it, so s_live drops by the chain's length.
    ~CTestOwner() override
    {
        delete m_child;
        --s_live;
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            // The tail follows the child, so in a chain the tails come last, innermost first.
            // Until its own tail arrives an outer record is unfinished, even though its child may
            // be complete.
            ar << static_cast<const CObject*>(m_child) << m_tail;
            return;
        }
        // Stored in the member at once, so if the tail then fails, the destructor frees the child.
        // If this read itself throws, m_child is still null and nothing is deleted twice.
        m_child = static_cast<CTestOwner*>(ar.ReadObject(RUNTIME_CLASS(CTestOwner)));
        ar >> m_tail;
    }
    CTestOwner* m_child = nullptr;
    LONG m_tail = 0x11223344;
    static int s_live;
};
IMPLEMENT_SERIAL(CTestOwner, CObject, 1)
int CTestOwner::s_live = 0;

TEST(ArchiveObjects, AFailedRecordIsDeletedWithWhatItHadRead)
{
    CTestOwner* chain = nullptr;
    // Each new owner takes the previous one as its child, so the last made is the outermost and
    // the first has a null child.
    for (int i = 0; i < 5; ++i)
        chain = new CTestOwner(chain);
    // 46 bytes: 16 for the first class and its name, 2 for each of four class references, 2 for
    // the null child and 4 for each of five tails. Cut at 26, all five records exist and none has
    // its tail.
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(chain); });
    delete chain;
    // A zero start makes the later checks absolute: a count above zero is a leftover, one below it
    // a double delete.
    ASSERT_EQ(CTestOwner::s_live, 0);
    // Cut anywhere, the load fails and every record made so far is gone again.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(LoadError(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)),
                            [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CTestOwner)); }),
                  CArchiveException::endOfFile);
        EXPECT_EQ(CTestOwner::s_live, 0);
    }
    CObject* whole = nullptr;
    // The uncut data must still load, which shows that the failures above come from the cuts and
    // not from the bytes themselves.
    LoadBytes(bytes, [&](CArchive& ar) { whole = ar.ReadObject(RUNTIME_CLASS(CTestOwner)); });
    EXPECT_EQ(CTestOwner::s_live, 5);
    delete whole;
    EXPECT_EQ(CTestOwner::s_live, 0);
}

TEST(ArchiveObjects, ANamedReadTakesTheClassOrItsDerivedClassesAndRefusesOthersBeforeMakingThem)
{
    CTestItem item(3);
    CTestDerived derived;
    CTestOwner owner;
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        ar << static_cast<const CObject*>(&item) << static_cast<const CObject*>(&derived)
           << static_cast<const CObject*>(&owner) << static_cast<const CObject*>(&owner);
    });
    // The local owner is already alive, so the count is compared with this value and not with
    // zero.
    const int liveBefore = CTestOwner::s_live;
    Owned owned;
    // The owner is refused by name before it is made; its later back reference finds nothing
    // made, and the refusal of a reference never frees what another read owns.
    EXPECT_EQ(LoadError(bytes,
                        [&](CArchive& ar) {
                            EXPECT_EQ(owned.Keep(ar.ReadObjectNamed("CTestItem"))->GetRuntimeClass(),
                                      RUNTIME_CLASS(CTestItem));
                            // The base name accepts a derived record, and the object made is a
                            // real CTestDerived, not a CTestItem.
                            EXPECT_EQ(owned.Keep(ar.ReadObjectNamed("CTestItem"))->GetRuntimeClass(),
                                      RUNTIME_CLASS(CTestDerived));
                            ar.ReadObjectNamed("CTestItem");
                        }),
              CArchiveException::badClass);
    EXPECT_EQ(CTestOwner::s_live, liveBefore);
    EXPECT_EQ(owned.objects.size(), 2u);

    CObject* first = nullptr;
    EXPECT_EQ(LoadError(bytes,
                        [&](CArchive& ar) {
                            // A null class means no check, so these two reads simply step over the
                            // first two records.
                            owned.Keep(ar.ReadObject(nullptr));
                            owned.Keep(ar.ReadObject(nullptr));
                            first = owned.Keep(ar.ReadObjectNamed("CTestOwner"));
                            // This record is a back reference to first, which is now loaded but is
                            // not a CTestItem.
                            ar.ReadObjectNamed("CTestItem");
                        }),
              CArchiveException::badClass);
    ASSERT_NE(first, nullptr);
    // The refused object is still alive and held by owned. Had the refusal freed it, the count
    // would be back at liveBefore and owned would delete it a second time.
    EXPECT_EQ(CTestOwner::s_live, liveBefore + 1);
}

}  // namespace archive_tests

/*
 * Checks a tree of named streams and storages: name lookup, replacement, stream position, removal,
 * name validation and deep copying. Every test builds its own root CStorage as a local, so nothing
 * carries over from one test to the next. Elements are made and opened through their parent, which
 * hands back plain pointers that the tests use but never delete. Fill, Text and Strings turn
 * contents and name lists into standard strings, so a whole list can be compared at once.
 */
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/FileException.h"

namespace storage_tests {

namespace {

// Keeps the order of the names, so comparing the result checks creation order as well as which
// names exist.
std::vector<std::string> Strings(const std::vector<CString>& names)
{
    std::vector<std::string> result;
    for (const CString& name : names)
        result.push_back(name.str());
    return result;
}

// Writes at the stream's current position. That is the start for a stream just created or opened,
// so filling an opened stream overwrites its old bytes. No terminating zero is written.
void Fill(CStorageStream* stream, const std::string& text)
{
    stream->Write(text.data(), static_cast<UINT>(text.size()));
}

// Reads through GetData instead of Read, so the position left at the end by Fill does not matter.
// GetData is called twice and has to refer to one container, or the two iterators would not belong
// together.
std::string Text(const CStorageStream* stream)
{
    return std::string(stream->GetData().begin(), stream->GetData().end());
}

TEST(StorageTest, NamesIgnoreCaseAndKeepCreationOrder)
{
    CStorage root;
    Fill(root.CreateStream("Contents"), "doc");
    // Neither the streams nor the storages are created in alphabetical order, so a sorted list
    // would fail the comparisons below.
    root.CreateStorage("Embedding 2");
    root.CreateStream("Alpha");
    root.CreateStorage("Embedding 1");

    EXPECT_EQ(Strings(root.GetStreamNames()), (std::vector<std::string>{"Contents", "Alpha"}));
    EXPECT_EQ(Strings(root.GetStorageNames()),
              (std::vector<std::string>{"Embedding 2", "Embedding 1"}));

    ASSERT_NE(root.OpenStream("CONTENTS"), nullptr);
    EXPECT_EQ(Text(root.OpenStream("contents")), "doc");
    EXPECT_NE(root.OpenStorage("embedding 1"), nullptr);
    EXPECT_TRUE(root.Exists("ALPHA"));

    // A name opens only the kind of element it names.
    EXPECT_EQ(root.OpenStream("Embedding 1"), nullptr);
    EXPECT_EQ(root.OpenStorage("Contents"), nullptr);
    EXPECT_EQ(root.OpenStream("Missing"), nullptr);
    EXPECT_FALSE(root.Exists("Missing"));
}

TEST(StorageTest, CreateReplacesAnElementInPlace)
{
    CStorage root;
    Fill(root.CreateStream("First"), "old");
    root.CreateStream("Second");
    CStorage* child = root.CreateStorage("Third");
    child->CreateStream("Inner");

    // Re-creating truncates; the new spelling is kept and the place in the order too.
    CStorageStream* again = root.CreateStream("FIRST");
    EXPECT_EQ(again->GetLength(), 0u);
    EXPECT_EQ(Strings(root.GetStreamNames()), (std::vector<std::string>{"FIRST", "Second"}));

    // An element may change kind; the old one goes entirely.
    root.CreateStream("third");
    // The storage behind child has been replaced, so child must not be used from here on.
    EXPECT_EQ(root.OpenStorage("Third"), nullptr);
    EXPECT_EQ(Strings(root.GetStreamNames()),
              (std::vector<std::string>{"FIRST", "Second", "third"}));
    // Second changes the other way, from stream to storage, and starts empty. It is then the only
    // storage, because Third has become a stream.
    EXPECT_TRUE(root.CreateStorage("Second")->IsEmpty());
    EXPECT_EQ(Strings(root.GetStorageNames()), (std::vector<std::string>{"Second"}));
}

TEST(StorageTest, OpenStreamRewinds)
{
    CStorage root;
    CStorageStream* stream = root.CreateStream("Contents");
    Fill(stream, "abc");
    char ch = 0;
    ASSERT_EQ(stream->Read(&ch, 1), 0u);   // still at the end of what was written
    stream = root.OpenStream("Contents");
    // Opening moved the position back to 0, so this read gets the first of the three bytes.
    ASSERT_EQ(stream->Read(&ch, 1), 1u);
    EXPECT_EQ(ch, 'a');
}

TEST(StorageTest, RemoveDeletesOneElement)
{
    CStorage root;
    root.CreateStream("A");
    root.CreateStorage("B")->CreateStream("Inner");
    root.CreateStream("C");
    // Lookup ignores case here too: "b" removes "B" although it is not empty, and the second call
    // finds nothing to remove.
    EXPECT_TRUE(root.Remove("b"));
    EXPECT_FALSE(root.Remove("B"));
    EXPECT_TRUE(root.GetStorageNames().empty());
    EXPECT_EQ(Strings(root.GetStreamNames()), (std::vector<std::string>{"A", "C"}));
    root.RemoveAll();
    EXPECT_TRUE(root.IsEmpty());
}

TEST(StorageTest, InvalidNamesRaiseBadPath)
{
    // The limit is inclusive: a name of exactly maxNameLength characters is accepted, one more is
    // refused.
    const std::string longest(CStorage::maxNameLength, 'n');
    CStorage root;
    EXPECT_NE(root.CreateStream(longest.c_str()), nullptr);
    EXPECT_NE(root.CreateStream("\x01Ole"), nullptr);   // control characters are allowed

    const std::string tooLong = longest + "n";
    for (const char* name : {tooLong.c_str(), "", "a/b", "a\\b", "a:b", "a!b"}) {
        SCOPED_TRACE(name);
        for (int kind = 0; kind < 2; ++kind) {
            try {
                if (kind == 0)
                    root.CreateStream(name);
                else
                    root.CreateStorage(name);
                ADD_FAILURE() << "no exception";
            } catch (CFileException* e) {
                EXPECT_EQ(e->m_cause, CFileException::badPath);
                EXPECT_EQ(e->m_strFileName, CString(name));
                // The exception is caught by pointer and Delete releases it, so the checks on its
                // members have to come first.
                e->Delete();
            }
        }
    }
    // Just the two valid names from the top are left: a refused name leaves no element behind.
    EXPECT_EQ(root.GetStreamNames().size(), 2u);
    EXPECT_TRUE(root.GetStorageNames().empty());
}

TEST(StorageTest, CopyToIsDeep)
{
    CStorage source;
    source.SetClassId(CStorage::ClassId{1, 2, 3});
    Fill(source.CreateStream("Contents"), "root");
    CStorage* child = source.CreateStorage("Embedding 1");
    child->SetClassId(CStorage::ClassId{9});
    Fill(child->CreateStream("Data"), "inner");

    CStorage dest;
    // An element that the source lacks shows that CopyTo replaces the destination's contents and
    // does not merge into them.
    dest.CreateStream("Stale");
    source.CopyTo(dest);
    EXPECT_FALSE(dest.Exists("Stale"));
    EXPECT_EQ(dest.GetClassId(), source.GetClassId());
    ASSERT_NE(dest.OpenStorage("Embedding 1"), nullptr);
    EXPECT_EQ(dest.OpenStorage("Embedding 1")->GetClassId()[0], 9);

    // Changing the copy leaves the source alone.
    Fill(dest.OpenStorage("Embedding 1")->OpenStream("Data"), "changed");
    EXPECT_EQ(Text(child->FindStream("Data")), "inner");

    // Copying a storage into its own child reads the source as it was.
    source.CopyTo(*child);
    // CopyTo clears its destination, which here is part of the source. The old contents of child
    // must therefore be read before they are replaced: child ends up with the root's Contents and
    // a nested Embedding 1 that still holds "inner".
    EXPECT_EQ(Text(child->FindStream("Contents")), "root");
    ASSERT_NE(child->FindStorage("Embedding 1"), nullptr);
    EXPECT_EQ(Text(child->FindStorage("Embedding 1")->FindStream("Data")), "inner");
}

}  // namespace

}  // namespace storage_tests

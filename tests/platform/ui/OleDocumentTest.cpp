/*
 * Saves and opens OleNoteDoc documents in a scratch folder and looks at the files from outside
 * through CCompoundFile and CStorage. The document's archive goes into a stream named "Contents",
 * while the storages under Root() sit beside it in the same file. The tests follow both through a
 * save and an open, read a plain archive file as well, and check what document and file look like
 * after a failed open or save.
 */
#include "platform/ui/OleDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "platform/ui/DocItem.h"
#include "tests/platform/ui/DocumentTestSupport.h"

namespace ole_document_tests {

namespace {

// An item with one value, stored with the document.
class ValueItem : public CDocItem {
    DECLARE_SERIAL(ValueItem)
public:
    // Reading an archive creates the item through this constructor, and Serialize then fills in
    // the value.
    ValueItem() = default;
    explicit ValueItem(LONG value) : value(value) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    // Any negative value makes the item blank, which keeps it out of the saved file.
    BOOL IsBlank() const override { return value < 0; }
    LONG value = 0;
};

IMPLEMENT_SERIAL(ValueItem, CDocItem, 1)

std::string StreamText(const CStorageStream* stream)
{
    const std::vector<BYTE>& data = stream->GetData();
    // Built from the range and not from a pointer, so zero bytes in the archive do not end the
    // string early.
    return std::string(data.begin(), data.end());
}

// What a flat archive of the note holds, for comparing with the stream.
std::string FlatArchive(OleNoteDoc& doc)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        // The archive buffers its output, so it has to be closed before the file's length and
        // bytes are read.
        ar.Close();
    }
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    // Writing left the file position at the end; reading from there would return nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

}  // namespace

TEST(OleDocumentTest, SaveWritesTheArchiveIntoTheContentsStreamOfACompoundFile)
{
    ScratchFolder folder;
    OleNoteDoc doc;
    // The document lives on the stack, so it must not delete itself when it is closed. The other
    // tests set this for the same reason.
    doc.m_bAutoDelete = FALSE;
    doc.note.text = "compound";
    doc.note.number = 99;
    // Set first, so that the check after the save shows that saving cleared it.
    doc.SetModifiedFlag();
    const std::string path = folder.Path("ole.qmk");
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_FALSE(doc.IsModified());

    ASSERT_TRUE(CCompoundFile::IsCompoundFile(path.c_str()));
    CStorage root;
    CCompoundFile::Load(path.c_str(), root);
    const CStorageStream* contents = root.FindStream("Contents");
    ASSERT_NE(nullptr, contents);
    EXPECT_EQ(FlatArchive(doc), StreamText(contents));
}

TEST(OleDocumentTest, ItemsAndTheStoragesBesideTheContentsSurviveASaveAndOpen)
{
    ScratchFolder folder;
    const std::string path = folder.Path("items.qmk");
    {
        OleNoteDoc doc;
        doc.m_bAutoDelete = FALSE;
        doc.note.text = "with items";
        doc.AddItem(new ValueItem(11));
        doc.AddItem(new ValueItem(-1));   // blank: not stored
        doc.AddItem(new ValueItem(22));
        // This storage is not part of the archive; it has to reach the file by way of the root
        // storage.
        doc.Root().CreateStorage("Embedding 1")->CreateStream("data")->SetData({1, 2, 3});
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    }
    OleNoteDoc reread;
    reread.m_bAutoDelete = FALSE;
    ASSERT_TRUE(reread.OnOpenDocument(path.c_str()));
    EXPECT_EQ("with items", std::string(reread.note.text));
    std::vector<LONG> values;
    POSITION pos = reread.GetStartPosition();
    while (pos != nullptr) {
        // GetNextItem moves pos on and sets it to null after the last item, which ends the loop.
        CDocItem* item = reread.GetNextItem(pos);
        ASSERT_TRUE(item->IsKindOf(RUNTIME_CLASS(ValueItem)));
        EXPECT_EQ(&reread, item->GetDocument());
        values.push_back(static_cast<ValueItem*>(item)->value);
    }
    // The blank item between the two is gone and the order is kept.
    EXPECT_EQ((std::vector<LONG>{11, 22}), values);

    // Saving again keeps the items' storages in the file.
    ASSERT_TRUE(reread.OnSaveDocument(path.c_str()));
    // Read into a fresh root, so what is found comes from the file and not from the document's
    // memory.
    CStorage root;
    CCompoundFile::Load(path.c_str(), root);
    const CStorage* embedding = root.FindStorage("Embedding 1");
    ASSERT_NE(nullptr, embedding);
    ASSERT_NE(nullptr, embedding->FindStream("data"));
    EXPECT_EQ((std::vector<BYTE>{1, 2, 3}), embedding->FindStream("data")->GetData());
}

TEST(OleDocumentTest, APlainArchiveFileOpensAndIsSavedAsACompoundFile)
{
    ScratchFolder folder;
    const std::string path = folder.Path("flat.qmk");
    {
        OleNoteDoc flat;   // the same archive, written as a plain file
        flat.m_bAutoDelete = FALSE;
        flat.EnableCompoundFile(FALSE);
        flat.note.text = "flat";
        flat.note.number = 5;
        ASSERT_TRUE(flat.OnSaveDocument(path.c_str()));
    }
    ASSERT_FALSE(CCompoundFile::IsCompoundFile(path.c_str()));

    OleNoteDoc doc;
    doc.m_bAutoDelete = FALSE;
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    EXPECT_EQ("flat", std::string(doc.note.text));
    EXPECT_EQ(5, doc.note.number);
    // Having been opened from a plain file does not change how the document saves: only
    // EnableCompoundFile(FALSE) does, and it was called on the other document.
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_TRUE(CCompoundFile::IsCompoundFile(path.c_str()));
}

TEST(OleDocumentTest, DamagedCompoundFilesAreReportedAsUnexpectedFormat)
{
    ScratchFolder folder;
    const std::string saved = SavedNote<OleNoteDoc>(folder, "good.qmk", "good");
    const std::string cut = folder.Path("cut.qmk");
    // The 512-byte header with its signature survives, so the file still looks like a compound
    // file, but the sectors it refers to are cut off.
    WriteBytes(cut, ReadBytes(saved).substr(0, 700));
    const std::string noContents = folder.Path("empty.qmk");
    {
        CStorage root;
        // A sound compound file that merely lacks the "Contents" stream.
        root.CreateStream("Other")->SetData({1});
        CCompoundFile::Save(noContents.c_str(), root);
    }
    for (const std::string& path : {cut, noContents}) {
        SCOPED_TRACE(path);
        const std::string before = ReadBytes(path);
        OleNoteDoc doc;
        doc.m_bAutoDelete = FALSE;
        // A failed open must leave an empty document, not the earlier text.
        doc.note.text = "was here";
        MessageBoxRecorder boxes;
        EXPECT_FALSE(doc.OnOpenDocument(path.c_str()));
        ASSERT_EQ(1u, boxes.Texts().size());
        EXPECT_EQ("Unexpected file format.", boxes.Texts()[0]);
        EXPECT_TRUE(doc.note.text.IsEmpty());
        EXPECT_EQ(nullptr, doc.GetStartPosition());
        EXPECT_EQ(before, ReadBytes(path));
    }
}

TEST(OleDocumentTest, FailedSaveLeavesTheOldCompoundFileWhole)
{
    ScratchFolder folder;
    const std::string path = folder.Path("keep.qmk");
    OleNoteDoc doc;
    doc.m_bAutoDelete = FALSE;
    doc.note.text = "first";
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    const std::string before = ReadBytes(path);

    doc.note.text = "second";
    doc.SetModifiedFlag();
    // Makes the write fail partway. The limit is static and outlives this test, so it is lifted
    // right after the save, before any check.
    CCompoundFile::SetWriteLimitForTesting(100);
    MessageBoxRecorder boxes;
    BOOL saved = doc.OnSaveDocument(path.c_str());
    CCompoundFile::SetWriteLimitForTesting(-1);
    EXPECT_FALSE(saved);
    EXPECT_EQ(1u, boxes.Texts().size());
    EXPECT_EQ(before, ReadBytes(path));
    // The changes are still unsaved, so the flag has to stay set.
    EXPECT_TRUE(doc.IsModified());
    // No temporary file may stay behind beside the old one.
    EXPECT_EQ(std::vector<std::string>{"keep.qmk"}, folder.Names());
}

}  // namespace ole_document_tests

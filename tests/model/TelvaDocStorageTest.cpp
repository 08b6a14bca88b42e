/*
 * Saves documents to real files and opens them again, checking which version is written, when the
 * user is asked for one, and what a cancelled, failed or refused operation leaves behind. Tests
 * fill a document, save it, then look at the result at three levels: the raw file bytes, the
 * "Contents" stream inside the compound file, and a second document that opens the file. The
 * version chooser and the write limit are static settings shared by the whole process, so a test
 * that sets one relies on it being reset afterwards. Message boxes are recorded, so the error
 * texts can be compared.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "tests/model/ModelTestSupport.h"

namespace telva_doc_storage_tests {

namespace {

// Documents saved to and opened from real ".qmk" files in a folder of their own.
class DocumentFiles : public ::testing::Test {
protected:
    // The chooser is static and some tests install lambdas that hold references to their own
    // locals. Left in place, such a lambda would outlive the test and be called by a later Save As
    // with dangling references.
    void TearDown() override { CTelvaDoc::SetSaveVersionChooser(nullptr); }

    CString PathOf(const char* name) const { return CString(dir.filePath(name).toUtf8().constData()); }

    // OnNewDocument must come first, because the objects need a page to go on. The result is a
    // modified document with two objects and one added user colour, and the counts of 2 that the
    // tests expect come from here.
    static void Populate(CTelvaDoc& doc)
    {
        doc.OnNewDocument();
        doc.Add(new CTelvaObj(CRect(100, 200, 300, 400)));
        doc.Add(new CTelvaObj(CRect(-500, 0, 700, 900)));
        doc.AddUserColor(RGB(10, 20, 30));
    }

    // Returns the archive bytes without the compound file around them, so two saves can be
    // compared by content alone. A file that has no "Contents" stream gives an empty result
    // instead of a null dereference.
    static Bytes ContentsOf(const CString& path)
    {
        CStorage root;
        CCompoundFile::Load(path, root);
        const CStorageStream* contents = root.FindStream("Contents");
        return contents ? contents->GetData() : Bytes();
    }

    // Binary mode keeps the bytes as given; text mode could translate line ends on Windows and
    // change the damaged file that a case describes.
    static void WriteFile(const CString& path, const Bytes& bytes)
    {
        std::ofstream out(static_cast<LPCSTR>(path), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static Bytes ReadFile(const CString& path)
    {
        std::ifstream in(static_cast<LPCSTR>(path), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Counts the objects of the first page. The result -1 means that there is no page, which keeps
    // a document that failed to load apart from one whose page is merely empty.
    static int ObjectCount(CTelvaDoc& doc)
    {
        return doc.m_pages.GetSize() ? static_cast<int>(static_cast<CPage*>(doc.m_pages[0])->m_objects.GetCount()) : -1;
    }

    // A new fixture object is built for each test, so each gets its own folder, which is deleted
    // with its files when the fixture goes.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(DocumentFiles, SavedFilesOpenAsTheSameDocument)
{
    CTelvaDoc doc;
    Populate(doc);
    const CString path = PathOf("drawing.qmk");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());

    // A compound file whose "Contents" stream holds the version 200 archive.
    ASSERT_TRUE(CCompoundFile::IsCompoundFile(path));
    const Bytes contents = ContentsOf(path);
    // An assertion that stops the test, because the next line forms an iterator four bytes into
    // the data.
    ASSERT_GE(contents.size(), 4u);
    // Two little-endian words: AE 0D is 0x0DAE, the magic 3502, and C8 00 is 0x00C8, version 200.
    EXPECT_EQ(Bytes(contents.begin(), contents.begin() + 4), MakeBytes("AE 0D C8 00"));

    CTelvaDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    EXPECT_FALSE(back.IsModified());
    EXPECT_EQ(ObjectCount(back), 2);
    EXPECT_EQ(back.m_userColors.GetSize(), 3);
    EXPECT_EQ(back.GetSaveVersion(), 200);
    const CString again = PathOf("again.qmk");
    ASSERT_TRUE(back.OnSaveDocument(again));
    // Byte equality after open and save covers the fields that the checks above do not name: a
    // value lost or changed on loading would show up as a different archive.
    EXPECT_EQ(ContentsOf(again), contents);
}

TEST_F(DocumentFiles, SaveAsWritesTheChosenVersionAndSaveKeepsIt)
{
    CTelvaDoc doc;
    Populate(doc);
    int offered = -1;
    // The chooser is given the index to preselect and returns the chosen one. Here index 0 stands
    // for version 150 and index 2 for version 200; a negative result cancels the save.
    CTelvaDoc::SetSaveVersionChooser([&](int nInitial) {
        offered = nInitial;
        return 0;   // "Quillomark 1.50"
    });
    doc.m_bSaveAs = TRUE;
    const CString path = PathOf("old.qmk");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(doc.GetSaveVersion(), 150);
    // The format version steers how records are serialized, so it must be back at 200 once the
    // old-format save is done. The choice itself lives on in the save version.
    EXPECT_EQ(doc.GetFormatVersion(), 200);
    EXPECT_EQ(ContentsOf(path)[0], 0xAF);   // magic 3503

    // Opened again, a plain Save writes version 150 without asking.
    CTelvaDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    EXPECT_EQ(back.GetSaveVersion(), 150);
    // The first chooser is still installed and writes to this variable. Setting it back to -1 lets
    // the check after the save show that nobody was asked.
    offered = -1;
    const CString resaved = PathOf("resaved.qmk");
    ASSERT_TRUE(back.OnSaveDocument(resaved));
    EXPECT_EQ(offered, -1);
    EXPECT_EQ(ContentsOf(resaved), ContentsOf(path));

    // Save As offers the version the document was read in.
    back.m_bSaveAs = TRUE;
    // Installed anew with a different answer: the preselected index must be 0, for version 150,
    // while the returned 2 moves the document up to version 200.
    CTelvaDoc::SetSaveVersionChooser([&](int nInitial) {
        offered = nInitial;
        return 2;
    });
    ASSERT_TRUE(back.OnSaveDocument(resaved));
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(back.GetSaveVersion(), 200);
}

TEST_F(DocumentFiles, CancelledSaveAsWritesNothing)
{
    CTelvaDoc doc;
    Populate(doc);
    doc.m_bSaveAs = TRUE;
    CTelvaDoc::SetSaveVersionChooser([](int) { return -1; });
    const CString path = PathOf("never.qmk");
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_FALSE(QFile::exists(static_cast<LPCSTR>(path)));
    EXPECT_EQ(doc.GetSaveVersion(), 200);
    EXPECT_EQ(doc.GetFormatVersion(), 200);
    // Cancelling must leave the unsaved changes marked as such, or the document could be closed
    // without a prompt and lose them.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentFiles, AFailedSaveKeepsTheSaveVersionAndTheOldFile)
{
    CTelvaDoc doc;
    Populate(doc);
    const CString path = PathOf("kept.qmk");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const Bytes before = ReadFile(path);
    doc.m_bSaveAs = TRUE;
    // Index 1 differs from index 2, which stands for version 200, so finding 200 after the failure
    // shows that the choice was rolled back.
    CTelvaDoc::SetSaveVersionChooser([](int) { return 1; });
    MessageBoxRecorder boxes;
    // The limit makes the write fail before the file is complete. It is static, so it is lifted
    // with -1 straight after the save, before the checks and before another test writes a file.
    CCompoundFile::SetWriteLimitForTesting(100);
    EXPECT_FALSE(doc.OnSaveDocument(path));
    CCompoundFile::SetWriteLimitForTesting(-1);
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(doc.GetSaveVersion(), 200);
    EXPECT_EQ(doc.GetFormatVersion(), 200);
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(DocumentFiles, OtherExtensionsAreRefusedWithoutTouchingTheDocument)
{
    CTelvaDoc doc;
    Populate(doc);
    const CString path = PathOf("picture.png");
    // The file has to exist and hold a valid document; otherwise the refusal below could be put
    // down to a missing file instead of its extension.
    ASSERT_TRUE(doc.OnSaveDocument(path));   // saving does not look at the name
    MessageBoxRecorder boxes;
    // The last name begins with the right extension and goes on, so a comparison of the first four
    // characters would wrongly let it through.
    for (const char* name : {"picture.png", "noextension", "four.qmkx"}) {
        EXPECT_FALSE(doc.OnOpenDocument(PathOf(name))) << name;
        // The two objects are still there, so the name is checked before the old content is thrown
        // away.
        EXPECT_EQ(ObjectCount(doc), 2) << name;
    }
    ASSERT_EQ(boxes.texts.size(), 3u);
    EXPECT_EQ(boxes.texts[0], "Incorrect file type\n");
}

TEST_F(DocumentFiles, DamagedFilesFailWithTheFrameworkMessageAndTouchNoOtherDocument)
{
    CTelvaDoc good;
    Populate(good);
    const CString goodPath = PathOf("good.qmk");
    ASSERT_TRUE(good.OnSaveDocument(goodPath));
    const Bytes file = ReadFile(goodPath);
    const Bytes contents = ContentsOf(goodPath);

    struct Case {
        const char* name;
        Bytes bytes;
        BOOL compound;   // written as a compound file around the bytes
    };
    // The cases fail at different depths: not a compound file, an empty or halved archive, a magic
    // of 3501 (AD 0D) instead of 3502, and a compound file cut at 700 bytes, which is past its
    // 512-byte header.
    const Case cases[] = {
        {"text.qmk", MakeBytes("48 65 6C 6C 6F 0A"), FALSE},
        {"empty-contents.qmk", Bytes(), TRUE},
        {"cut-contents.qmk", Bytes(contents.begin(), contents.begin() + contents.size() / 2), TRUE},
        {"bad-magic.qmk", MakeBytes("AD 0D C8 00 00 00"), TRUE},
        {"cut-file.qmk", Bytes(file.begin(), file.begin() + 700), FALSE},
        {"empty-file.qmk", Bytes(), FALSE},   // the framework reads nothing from it
    };
    for (const Case& c : cases) {
        const CString path = PathOf(c.name);
        if (c.compound) {
            CStorage root;
            CStorageStream* stream = root.CreateStream("Contents");
            stream->Write(c.bytes.data(), static_cast<UINT>(c.bytes.size()));
            CCompoundFile::Save(path, root);
        } else {
            WriteFile(path, c.bytes);
        }
        // A bystander document with known content. Loading keeps state while it runs, and a
        // failure halfway must not spill into another open document.
        CTelvaDoc other;
        Populate(other);
        // Filling the document marks it modified, so the flag is cleared here; only then does the
        // check after the failed load mean something.
        other.SetModifiedFlag(FALSE);
        CTelvaDoc doc;
        MessageBoxRecorder boxes;
        EXPECT_FALSE(doc.OnOpenDocument(path)) << c.name;
        ASSERT_EQ(boxes.texts.size(), 1u) << c.name;
        // Which of the two messages appears depends on how far the load got, so both are accepted,
        // but exactly one box may be shown.
        EXPECT_TRUE(boxes.texts[0] == "Unexpected file format." || boxes.texts[0] == "Failed to open document.")
            << c.name << ": " << boxes.texts[0];
        EXPECT_EQ(doc.m_pages.GetSize(), 0) << c.name;
        EXPECT_EQ(ObjectCount(other), 2) << c.name;
        EXPECT_FALSE(other.IsModified()) << c.name;
    }
}

// Until every class of the file format exists, a document holding an object of one that does
// not says which kind of object it is, not that the file is damaged.
TEST_F(DocumentFiles, ObjectsOfClassesThisVersionLacksAreNamed)
{
    CTelvaDoc good;
    good.OnNewDocument();
    const CString goodPath = PathOf("new.qmk");
    ASSERT_TRUE(good.OnSaveDocument(goodPath));
    const Bytes contents = ContentsOf(goodPath);
    // Everything up to the picture array, then one picture of the named class.
    const size_t pictures = 24 + 786 + 68;
    // Offset 24 + 786 + 68 = 878 must hold the low byte of a zero picture count. If the layout
    // before it changes, the test stops here instead of splicing its record into the wrong place.
    ASSERT_EQ(contents[pictures], 0);
    struct Case {
        std::string className;
        std::string message;
    };
    // Just one case expects its class to be named. The names "no class" and "C" are unknown too,
    // yet they get the message for a damaged file, so being unknown is not enough.
    const Case cases[] = {
        // Blends, text frames, tables, artistic text and text on a path are read now: a broken
        // record of theirs is a damaged file, not a missing class.
        {"CArtisticTextBlock", "Unexpected file format."},
        {"CTextOnCurve", "Unexpected file format."},
        {"CCurveUE", "Unexpected file format."},
        {"CTextFrame", "Unexpected file format."},
        {"CTable", "Unexpected file format."},
        {"CWidget2", "This version of Quillomark cannot open documents that hold CWidget2 objects."},
        {"no class", "Unexpected file format."},
        {"C", "Unexpected file format."},
    };
    for (const Case& c : cases) {
        Bytes bytes(contents.begin(), contents.begin() + pictures);
        // A picture count of 1, then the archive's mark for a new class (FF FF) and schema 1. The
        // name's length and characters follow, as CArchive writes them for the first object of a
        // class.
        const Bytes tag = MakeBytes("01 00 FF FF 01 00");
        bytes.insert(bytes.end(), tag.begin(), tag.end());
        // The length is a little-endian word. The names here are shorter than 256 characters, so
        // the low byte carries the length and the high byte is zero.
        bytes.push_back(static_cast<BYTE>(c.className.size()));
        bytes.push_back(0);
        bytes.insert(bytes.end(), c.className.begin(), c.className.end());
        // Zeros after the name give a reader that knows the class something to read, so the stream
        // does not end right behind the name.
        bytes.resize(bytes.size() + 64, 0);
        const CString path = PathOf("unknown.qmk");
        CStorage root;
        root.CreateStream("Contents")->Write(bytes.data(), static_cast<UINT>(bytes.size()));
        CCompoundFile::Save(path, root);

        CTelvaDoc doc;
        MessageBoxRecorder boxes;
        EXPECT_FALSE(doc.OnOpenDocument(path)) << c.className;
        ASSERT_EQ(boxes.texts.size(), 1u) << c.className;
        EXPECT_EQ(boxes.texts[0], c.message);
        EXPECT_EQ(doc.m_pages.GetSize(), 0) << c.className;
    }
}

}  // namespace telva_doc_storage_tests

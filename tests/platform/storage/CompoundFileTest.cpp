/*
 * Saves CStorage trees with CCompoundFile, loads them back and compares the two, then checks what
 * a failed load or save leaves behind. BuildDocument fills a tree from a seed through Pattern, and
 * ExpectSameTree walks the expected tree and looks up its names in the loaded one. FileErrorOf
 * turns a raised CFileException into a plain value, and RunUnprivileged carries such a cause out
 * of a child process as its exit status. Two tests hand the saved file to the Python library
 * olefile, so the format is also judged by a second reader. The fixture gives a test its own
 * temporary folder, while the write limit is state of the whole process and has to be lifted
 * again.
 */
#include "platform/storage/CompoundFile.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mfc/Archive.h"
#include "platform/mfc/FileException.h"
#include "platform/storage/Storage.h"

namespace compound_file_tests {

namespace fs = std::filesystem;

namespace {

// 5 MiB is 5,242,880 bytes: with 512-byte sectors that is 10,240 sectors, whose 4-byte entries
// fill 80 FAT sectors. The interrupted save stops at byte 3,000,000 and expects to be inside this
// stream, so a smaller size would move that case elsewhere.
constexpr size_t kBigStream = 5 * 1024 * 1024;

// The class id {0003000C-0000-0000-C000-000000000046} as the file stores it.
const CStorage::ClassId kPackageClassId = {0x0C, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Bytes that differ per seed and position, so that a misplaced sector shows.
std::vector<BYTE> Pattern(size_t size, uint32_t seed)
{
    // A xorshift generator: the same size and seed give the same bytes again, so a test can
    // rebuild the data instead of keeping it. Such a generator stays at zero once its state is
    // zero; the added 1 keeps seed 0 from starting there. The multiplication wraps at 32 bits,
    // which is defined for unsigned values.
    std::vector<BYTE> bytes(size);
    uint32_t x = seed * 2654435761u + 1;
    for (BYTE& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<BYTE>(x);
    }
    return bytes;
}

std::vector<BYTE> ReadBytes(const fs::path& path)
{
    // The stream buffer iterators take the bytes raw, without skipping white space as formatted
    // input would. A file that cannot be opened gives an empty vector, not an exception.
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the file's former content. The stream closes when the function returns, so the bytes
// are out of its buffer before the caller loads the file.
void WriteBytes(const fs::path& path, const std::vector<BYTE>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What a call raised, held by value so that it outlives the exception object. When nothing was
// raised, thrown is false, cause is -1 and fileName is empty.
struct Raised {
    bool thrown = false;
    int cause = -1;
    std::string fileName;
};

// Runs the call and reports the CFileException it raises. MFC exceptions are thrown as pointers
// and freed with Delete, so the cause and name are copied out first. An exception of another type
// passes through to the test.
template <typename F>
Raised FileErrorOf(F&& call)
{
    Raised raised;
    try {
        call();
    } catch (CFileException* e) {
        raised = Raised{true, e->m_cause, e->m_strFileName.str()};
        e->Delete();
    }
    return raised;
}

// Runs body in a child process without root's rights (root ignores permission bits) and
// returns its exit status.
int RunUnprivileged(const std::function<int()>& body)
{
    // Empties the stdio buffers first; otherwise the child would inherit a copy of pending output
    // and could print it a second time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Groups go first and the user id last, because after setuid the process no longer has the
        // right to change its groups. A child that is not root to begin with keeps its identity.
        // Status 200 tells a failure to drop the rights apart from a result of body.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(200);
        // Stays 201 when body throws, so that an exception that escapes is not taken for a cause.
        int code = 201;
        try {
            code = body();
        } catch (...) {
        }
        // _exit ends the child here, without exit handlers and without returning into the test,
        // where the child would go on to run TearDown and delete the parent's folder.
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // An exit status carries 8 bits, so body has to return a small non-negative number: the -1 of
    // a call that raised nothing arrives as 255. A child ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every kind of element a document holds: a big stream past the mini stream and several FAT
// sectors, streams around the mini stream cutoff, an empty one, an item's storage with its
// class id and an empty storage.
void BuildDocument(CStorage& root, uint32_t seed)
{
    // Each stream gets a seed of its own, seed to seed + 6, so content that ends up under the
    // wrong name does not match. Streams shorter than 4096 bytes belong in the mini stream and the
    // others in ordinary sectors: 4095 and 4096 lie on either side of that line.
    root.CreateStream("Contents")->SetData(Pattern(kBigStream, seed));
    root.CreateStream("Small")->SetData(Pattern(3000, seed + 1));
    root.CreateStream("Below Cutoff")->SetData(Pattern(4095, seed + 2));
    root.CreateStream("At Cutoff")->SetData(Pattern(4096, seed + 3));
    root.CreateStream("Empty");
    CStorage* item = root.CreateStorage("Embedding 1");
    item->SetClassId(kPackageClassId);
    item->CreateStream("Contents")->SetData(Pattern(12000, seed + 4));
    // The name begins with the control character 1. The hex escape ends before the O, which is not
    // a hex digit.
    item->CreateStream("\x01Ole")->SetData(Pattern(20, seed + 5));
    item->CreateStorage("Nested")->CreateStream("Deep")->SetData(Pattern(7, seed + 6));
    root.CreateStorage("Embedding 2");
}

void ExpectSameTree(const CStorage& expected, const CStorage& actual, const std::string& where)
{
    // The trace grows with the recursion, for example to "root/Embedding 1/Nested", and names the
    // storage in which a check failed.
    SCOPED_TRACE(where);
    EXPECT_EQ(actual.GetClassId(), expected.GetClassId());
    // The file keeps its own order of names, not the order they were made in.
    EXPECT_EQ(actual.GetStreamNamesUtf16().size(), expected.GetStreamNamesUtf16().size());
    // The loops below look up just the expected names; the equal counts are what rules out extra
    // elements in the actual tree.
    EXPECT_EQ(actual.GetStorageNamesUtf16().size(), expected.GetStorageNamesUtf16().size());
    for (const std::u16string& name : expected.GetStreamNamesUtf16()) {
        const std::string text = CString::FromUtf16(name).str();
        const CStorageStream* stream = actual.FindStream(name);
        // A failed ASSERT leaves this call only. The caller goes on with the next storage, so one
        // run can report several differences.
        ASSERT_NE(stream, nullptr) << text;
        // Compared as a bool, so a mismatch prints the stream's name and not its bytes.
        EXPECT_TRUE(stream->GetData() == expected.FindStream(name)->GetData()) << text;
    }
    for (const std::u16string& name : expected.GetStorageNamesUtf16()) {
        const std::string text = CString::FromUtf16(name).str();
        const CStorage* storage = actual.FindStorage(name);
        ASSERT_NE(storage, nullptr) << text;
        ExpectSameTree(*expected.FindStorage(name), *storage, where + "/" + text);
    }
}

// Restores the writer when a test ends, also when it fails half-way.
struct WriteLimit {
    // The limit is set through a static function and holds for later saves too, until it is set
    // back to -1. Limits do not nest: the end of an inner one also lifts the outer one.
    explicit WriteLimit(LONGLONG bytes) { CCompoundFile::SetWriteLimitForTesting(bytes); }
    ~WriteLimit() { CCompoundFile::SetWriteLimitForTesting(-1); }
};

// Gives each test a fresh folder and removes it afterwards. Being in the unnamed namespace does
// not hide it from the last test, which stands outside that namespace but in the same source file.
class CompoundFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal. The folder it makes is open to its owner alone, hence
        // the wider permissions below.
        char folder[] = "/tmp/quillomark-storage-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        // Unprivileged children must reach the files inside.
        fs::permissions(m_folder, fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
    }
    void TearDown() override
    {
        // Some tests take rights away from a file or folder. The owner's rights are put back
        // first, since without root's rights the entries of a read-only folder cannot be deleted.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_folder, ignored);
    }

    std::vector<std::string> FolderListing(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator has no fixed order, so the names are sorted before a test compares
        // the list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_folder;
};

TEST_F(CompoundFileTest, RoundTripKeepsEveryStreamAndStorage)
{
    CStorage written;
    BuildDocument(written, 1);
    const std::string path = (m_folder / "doc.qmk").string();
    CCompoundFile::Save(path.c_str(), written);
    EXPECT_TRUE(CCompoundFile::IsCompoundFile(path.c_str()));

    CStorage read;
    // Loading has to replace the tree, not add to it: this stream is not in the file and must be
    // gone afterwards.
    read.CreateStream("Left Over");
    CCompoundFile::Load(path.c_str(), read);
    EXPECT_FALSE(read.Exists("Left Over"));
    ExpectSameTree(written, read, "root");
    // Empty elements are checked by name as well, because an empty stream or storage has to come
    // back as present and empty, not be dropped.
    ASSERT_NE(read.OpenStorage("Embedding 2"), nullptr);
    EXPECT_TRUE(read.OpenStorage("Embedding 2")->IsEmpty());
    ASSERT_NE(read.OpenStream("Empty"), nullptr);
    EXPECT_EQ(read.OpenStream("Empty")->GetLength(), 0u);
}

// A mistake that Save and Load share would cancel out in the round trip above; a reader with its
// own code does not share it.
TEST_F(CompoundFileTest, OlefileReadsWhatWeWrite)
{
    CStorage written;
    BuildDocument(written, 2);
    const fs::path path = m_folder / "doc.qmk";
    CCompoundFile::Save(path.c_str(), written);

    // olefile, strict about every structural fault, dumps each stream to a numbered file.
    const fs::path script = m_folder / "dump.py";
    // The temporary ofstream is destroyed at the end of this statement, which closes the script
    // before Python runs it. The dump files are named by the entry's index, since entry paths
    // contain slashes. Storages count in the index too, so the file numbers have gaps.
    std::ofstream(script) << R"(import olefile, os, sys
ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
print('root\t' + ole.root.clsid)
for i, entry in enumerate(ole.listdir(streams=True, storages=True)):
    name = '/'.join(entry)
    if ole.get_type(entry) == olefile.STGTY_STREAM:
        data = ole.openstream(entry).read()
        with open(os.path.join(sys.argv[2], str(i)), 'wb') as out:
            out.write(data)
        print('stream\t%s\t%d' % (name, i))
    else:
        print('storage\t%s\t%s' % (name, ole.getclsid(entry)))
)";
    const fs::path dump = m_folder / "dump";
    fs::create_directory(dump);
    // The error output is joined to the normal output, so that a Python traceback shows up in the
    // message of the failed assertion. The single quotes hold because none of these paths is built
    // with a quote in it.
    const std::string command = std::string("'") + QUILLOMARK_PYTHON3 + "' '" + script.string() +
                                "' '" + path.string() + "' '" + dump.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // Reads until the script closes its end. The pipe has to be drained before pclose, which waits
    // for the script: a script blocked on a full pipe could not finish normally.
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    ASSERT_EQ(pclose(pipe), 0) << output;

    std::map<std::string, std::string> storages;   // name -> class id text
    std::map<std::string, std::vector<BYTE>> streams;
    std::istringstream lines(output);
    std::string line;
    // A line has up to three fields between tabs. "storage", "Embedding 2" and nothing after the
    // last tab leaves value empty, which stands for no class id; for a stream, value is the number
    // of its dump file.
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind, name, value;
        std::getline(fields, kind, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, value, '\t');
        if (kind == "stream")
            streams[name] = ReadBytes(dump / value);
        else if (kind == "storage")
            storages[name] = value;
        else if (kind == "root") {
            EXPECT_EQ(name, "") << "the root has no class id";
        }
    }

    EXPECT_EQ(storages, (std::map<std::string, std::string>{
                            {"Embedding 1", "0003000C-0000-0000-C000-000000000046"},
                            {"Embedding 1/Nested", ""},
                            {"Embedding 2", ""}}));
    // Five streams at the root, two in "Embedding 1" and one in "Nested". The count has to come
    // before the lookups below, because operator[] on a map adds an empty entry for a name it does
    // not find.
    ASSERT_EQ(streams.size(), 8u) << output;
    EXPECT_TRUE(streams["Contents"] == written.FindStream("Contents")->GetData());
    EXPECT_TRUE(streams["Small"] == written.FindStream("Small")->GetData());
    EXPECT_TRUE(streams["Below Cutoff"] == written.FindStream("Below Cutoff")->GetData());
    EXPECT_TRUE(streams["At Cutoff"] == written.FindStream("At Cutoff")->GetData());
    EXPECT_TRUE(streams["Empty"].empty());
    const CStorage* item = written.FindStorage("Embedding 1");
    EXPECT_TRUE(streams["Embedding 1/Contents"] == item->FindStream("Contents")->GetData());
    EXPECT_TRUE(streams["Embedding 1/\x01Ole"] == item->FindStream("\x01Ole")->GetData());
    EXPECT_TRUE(streams["Embedding 1/Nested/Deep"] ==
                item->FindStorage("Nested")->FindStream("Deep")->GetData());
}

TEST_F(CompoundFileTest, ArchiveWrittenIntoContentsReadsBack)
{
    CStorage root;
    {
        // 3000 values of 4 bytes make 12,000 bytes, above the mini stream cutoff. Close writes out
        // what the archive still buffers, so it has to come before the tree is saved.
        CArchive ar(root.CreateStream("Contents"), CArchive::store);
        for (DWORD i = 0; i < 3000; ++i)
            ar << i;
        ar.Close();
    }
    const std::string path = (m_folder / "archive.qmk").string();
    CCompoundFile::Save(path.c_str(), root);

    CStorage loaded;
    CCompoundFile::Load(path.c_str(), loaded);
    CStorageStream* contents = loaded.OpenStream("Contents");
    ASSERT_NE(contents, nullptr);
    CArchive ar(contents, CArchive::load);
    for (DWORD i = 0; i < 3000; ++i) {
        // Reset for each value, so that a read that stores nothing is not hidden by the number
        // before it.
        DWORD value = 0;
        ar >> value;
        ASSERT_EQ(value, i);
    }
}

TEST_F(CompoundFileTest, WhatIsNotAnIntactCompoundFileIsInvalid)
{
    CStorage document;
    BuildDocument(document, 3);
    const fs::path good = m_folder / "good.qmk";
    CCompoundFile::Save(good.c_str(), document);
    const std::vector<BYTE> bytes = ReadBytes(good);

    std::vector<BYTE> header(bytes.begin(), bytes.begin() + 512);
    std::vector<BYTE> signatureOnly(bytes.begin(), bytes.begin() + 8);
    signatureOnly.resize(4096, 0x5A);
    std::vector<BYTE> badFat = bytes;   // the first FAT sector number points far outside the file
    // Stored low byte first, FF FF FF 7F is 0x7FFFFFFF. That is below the reserved values at the
    // top of the range, so it reads as an ordinary sector number and not as a marker for an unused
    // entry.
    badFat[0x4C] = badFat[0x4D] = badFat[0x4E] = 0xFF;
    badFat[0x4F] = 0x7F;
    // The cases go from no signature at all to a right signature with a broken structure behind
    // it. Cutting 600 bytes removes more than one 512-byte sector, so the loss is not limited to a
    // partly filled last one.
    const struct {
        const char* name;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"random", Pattern(8192, 99)},
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', '\n'}},
        {"header only", header},
        {"signature and garbage", signatureOnly},
        {"cut in the big stream", std::vector<BYTE>(bytes.begin(), bytes.begin() + bytes.size() / 2)},
        {"cut before the end", std::vector<BYTE>(bytes.begin(), bytes.end() - 600)},
        {"damaged FAT", badFat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = m_folder / c.name;
        WriteBytes(path, c.bytes);
        CStorage root;
        root.CreateStream("Kept");
        // All cases have to end in the same cause, and the exception has to name the file that was
        // being loaded.
        const Raised raised = FileErrorOf([&] { CCompoundFile::Load(path.c_str(), root); });
        EXPECT_TRUE(raised.thrown);
        EXPECT_EQ(raised.cause, CFileException::invalidFile);
        EXPECT_EQ(raised.fileName, path.string());
        EXPECT_TRUE(root.Exists("Kept"));   // a failed load leaves the tree alone
    }
}

TEST_F(CompoundFileTest, MissingUnreadableAndFolderPaths)
{
    const fs::path missing = m_folder / "missing.qmk";
    Raised raised = FileErrorOf([&] {
        CStorage root;
        CCompoundFile::Load(missing.c_str(), root);
    });
    EXPECT_EQ(raised.cause, CFileException::fileNotFound);
    EXPECT_EQ(raised.fileName, missing.string());
    // Called outside FileErrorOf: for a missing file the answer is false, and an exception here
    // would fail the test.
    EXPECT_FALSE(CCompoundFile::IsCompoundFile(missing.c_str()));

    // A folder exists but cannot be read as a file, which is reported as accessDenied and not as
    // fileNotFound or invalidFile.
    raised = FileErrorOf([&] {
        CStorage root;
        CCompoundFile::Load(m_folder.c_str(), root);
    });
    EXPECT_EQ(raised.cause, CFileException::accessDenied);

    CStorage document;
    document.CreateStream("Contents");
    const fs::path locked = m_folder / "locked.qmk";
    CCompoundFile::Save(locked.c_str(), document);
    fs::permissions(locked, fs::perms::none);
    // The child hands back just the cause and the parent does the check, because a failed
    // expectation inside the child would not reach the parent's test result.
    const int cause = RunUnprivileged([&] {
        CStorage root;
        return FileErrorOf([&] { CCompoundFile::Load(locked.c_str(), root); }).cause;
    });
    EXPECT_EQ(cause, CFileException::accessDenied);

    // Backslashes are folder separators, as in the paths documents keep.
    std::string windowsStyle = (m_folder / "sub").string() + "\\doc.qmk";
    // The folder has to exist before the save, which does not create missing folders.
    fs::create_directory(m_folder / "sub");
    CCompoundFile::Save(windowsStyle.c_str(), document);
    // On Linux a backslash may be part of a file name, so an untranslated path would leave a file
    // called "sub\doc.qmk" in the outer folder.
    EXPECT_TRUE(fs::exists(m_folder / "sub" / "doc.qmk"));
}

TEST_F(CompoundFileTest, InterruptedSaveLeavesTheOldFileIntact)
{
    CStorage oldDocument;
    BuildDocument(oldDocument, 4);
    const fs::path path = m_folder / "doc.qmk";
    CCompoundFile::Save(path.c_str(), oldDocument);
    const std::vector<BYTE> oldBytes = ReadBytes(path);

    CStorage newDocument;
    // The same names and sizes as the old document with other bytes. That is why nearEnd, measured
    // on the old file, also falls inside the new one, and why a partly replaced file would differ
    // from the old bytes.
    BuildDocument(newDocument, 5);
    // At the start, in the header, among the small streams, in the big stream, near the end.
    const LONGLONG nearEnd = static_cast<LONGLONG>(oldBytes.size()) - 100;
    for (LONGLONG limit : {LONGLONG(0), LONGLONG(300), LONGLONG(20000), LONGLONG(3000000), nearEnd}) {
        SCOPED_TRACE(limit);
        // Lives for one round of the loop, so the limit is lifted before the next round sets its
        // own.
        WriteLimit failing(limit);
        const Raised raised = FileErrorOf([&] { CCompoundFile::Save(path.c_str(), newDocument); });
        EXPECT_TRUE(raised.thrown);
        EXPECT_EQ(raised.cause, CFileException::diskFull);
        // The exception has to carry the path the caller gave, whatever file the save was writing
        // to at that moment.
        EXPECT_EQ(raised.fileName, path.string());
        EXPECT_TRUE(ReadBytes(path) == oldBytes);
        // The folder may hold nothing else: a partial file left by the broken save would show
        // here.
        EXPECT_EQ(FolderListing(m_folder), std::vector<std::string>{"doc.qmk"});
    }

    // With room to spare the same path writes the whole new file.
    {
        // A limit above the file's size shows that the limit being set is not in itself what makes
        // a save fail. The block ends it before the file is loaded.
        WriteLimit roomy(static_cast<LONGLONG>(oldBytes.size()) + 100000);
        CCompoundFile::Save(path.c_str(), newDocument);
    }
    CStorage read;
    CCompoundFile::Load(path.c_str(), read);
    ExpectSameTree(newDocument, read, "root");
    EXPECT_EQ(FolderListing(m_folder), std::vector<std::string>{"doc.qmk"});
}

TEST_F(CompoundFileTest, SaveIntoReadOnlyFolderFailsCleanly)
{
    const fs::path folder = m_folder / "readonly";
    fs::create_directory(folder);
    const fs::path path = folder / "doc.qmk";
    CStorage oldDocument;
    oldDocument.CreateStream("Contents")->SetData(Pattern(100, 6));
    CCompoundFile::Save(path.c_str(), oldDocument);
    const std::vector<BYTE> oldBytes = ReadBytes(path);
    // The write permission goes only after the first save, which has to create the file here. Read
    // and search rights stay, so that the path can still be reached and the folder listed.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);

    // Seed 7 gives bytes other than those of the old document, so a save that did get through
    // would show in the comparison below.
    const int cause = RunUnprivileged([&] {
        CStorage document;
        document.CreateStream("Contents")->SetData(Pattern(100, 7));
        return FileErrorOf([&] { CCompoundFile::Save(path.c_str(), document); }).cause;
    });
    EXPECT_EQ(cause, CFileException::accessDenied);
    EXPECT_TRUE(ReadBytes(path) == oldBytes);
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"doc.qmk"});

    // A folder that does not exist.
    const fs::path nowhere = m_folder / "no" / "such" / "doc.qmk";
    // The parent folders are missing and Save does not make them; the cause tells this apart from
    // a folder that refuses the write.
    const Raised raised = FileErrorOf([&] { CCompoundFile::Save(nowhere.c_str(), oldDocument); });
    EXPECT_EQ(raised.cause, CFileException::fileNotFound);
    EXPECT_EQ(raised.fileName, nowhere.string());
}

TEST_F(CompoundFileTest, SaveKeepsPermissionsAndFollowsLinks)
{
    CStorage document;
    document.CreateStream("Contents")->SetData(Pattern(10, 8));
    const fs::path path = m_folder / "doc.qmk";

    // With this mask a new file gets 0666 less 022, which is 0644. The mask belongs to the whole
    // process, so the former one is put back right after the save.
    const mode_t previous = umask(022);
    CCompoundFile::Save(path.c_str(), document);
    umask(previous);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);

    // 0640 differs from the 0644 of the first save, so finding it again after the second save
    // shows that the existing file's permissions were carried over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    CCompoundFile::Save(path.c_str(), document);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const fs::path link = m_folder / "link.qmk";
    fs::create_symlink(path, link);
    // Twenty bytes instead of ten: loading through the real path then shows whether the save
    // reached the link's target, while the check on the link shows that it was not replaced by a
    // file.
    document.CreateStream("Contents")->SetData(Pattern(20, 9));
    CCompoundFile::Save(link.c_str(), document);
    EXPECT_TRUE(fs::is_symlink(link));
    CStorage read;
    CCompoundFile::Load(path.c_str(), read);
    ExpectSameTree(document, read, "root");
}

}  // namespace

TEST_F(CompoundFileTest, NamesOutsideCodePage1252KeepTheirCharactersThroughLoadAndSave)
{
    // Two names that code page 1252 would both turn into "?????", in a storage and at the root.
    const std::u16string greek = u"\u03a9\u03bc\u03ad\u03b3\u03b1";
    const std::u16string cyrillic = u"\u0414\u0430\u043d\u043d\u044b";
    const std::u16string chinese = u"\u6570\u636e Data";
    CStorage written;
    // The streams get contents of different lengths where they could be mixed up: two bytes under
    // the Greek name and three under the Cyrillic one in the same storage.
    written.CreateStream("Contents")->Write("x", 1);
    CStorage* item = written.CreateStorage("Embedding 1");
    item->CreateStream(greek)->Write("ab", 2);
    item->CreateStream(cyrillic)->Write("cde", 3);
    written.CreateStorage(chinese)->CreateStream(greek)->Write("f", 1);
    const fs::path path = m_folder / "names.qmk";
    CCompoundFile::Save(path.c_str(), written);

    // olefile reads the names in the file as they were given.
    const fs::path script = m_folder / "names.py";
    // Writes UTF-8 bytes straight to the output buffer, since print would depend on the encoding
    // of the environment. Sorting makes the order independent of the file: a storage comes before
    // its own entries, and U+03A9 before U+0414.
    std::ofstream(script) << R"(import olefile, sys
ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
for entry in sorted(ole.listdir(streams=True, storages=True)):
    sys.stdout.buffer.write(('/'.join(entry) + '\n').encode('utf-8'))
)";
    const std::string command = std::string("'") + QUILLOMARK_PYTHON3 + "' '" + script.string() + "' '" +
                                path.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    ASSERT_EQ(pclose(pipe), 0) << output;
    EXPECT_EQ(output, "Contents\n"
                      "Embedding 1\n"
                      "Embedding 1/\u03a9\u03bc\u03ad\u03b3\u03b1\n"
                      "Embedding 1/\u0414\u0430\u043d\u043d\u044b\n"
                      "\u6570\u636e Data\n"
                      "\u6570\u636e Data/\u03a9\u03bc\u03ad\u03b3\u03b1\n");

    // Loaded, the two names stay apart and keep their streams; saved again, nothing changes.
    CStorage read;
    CCompoundFile::Load(path.c_str(), read);
    ExpectSameTree(written, read, "root");
    const CStorage* loadedItem = read.FindStorage("Embedding 1");
    ASSERT_NE(loadedItem, nullptr);
    // If the names had gone through code page 1252 they would be equal, and one of the two streams
    // could not be told from the other.
    EXPECT_EQ(loadedItem->GetStreamNamesUtf16().size(), 2u);
    ASSERT_NE(loadedItem->FindStream(greek), nullptr);
    ASSERT_NE(loadedItem->FindStream(cyrillic), nullptr);
    EXPECT_EQ(loadedItem->FindStream(cyrillic)->GetData(), (std::vector<BYTE>{'c', 'd', 'e'}));
    ASSERT_NE(read.FindStorage(chinese), nullptr);
    // The program's 8-bit names still find what they spell; case does not matter in either.
    EXPECT_NE(read.FindStream("CONTENTS"), nullptr);
    // The same five letters with their case swapped: U+03A9 has become U+03C9, and the accented
    // U+03AD has become U+0388. Ignoring case therefore has to work beyond the Latin letters.
    EXPECT_NE(loadedItem->FindStream(u"\u03c9\u039c\u0388\u0393\u0391"), nullptr);

    CStorage copy;
    // The copy is what gets saved, so CopyTo has to carry the UTF-16 names as well. The result is
    // compared with the first tree, not with the loaded one, so a loss at any step would show.
    read.CopyTo(copy);
    const fs::path again = m_folder / "again.qmk";
    CCompoundFile::Save(again.c_str(), copy);
    CStorage reread;
    CCompoundFile::Load(again.c_str(), reread);
    ExpectSameTree(written, reread, "root");
}

}  // namespace compound_file_tests

// Units, text conversion, plain-text line ends, the extrude block's file forms and the search
// for moved linked files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/DrawUtils.h"
#include "core/ProgramFolder.h"
#include "core/ExtrudeParameterBlock.h"
#include "core/ExtrudeParameterBlockUnicode.h"
#include "platform/win/FileSystem.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace draw_utils_units_tests {

namespace fs = std::filesystem;

// A point is 20 twips, and y is turned over because twips run down the page while points run up
// from its bottom. A page height of 15840 twips therefore puts y = 0 at 792 points.
TEST(DrawUtilsUnits, TwipsBecomePagePoints)
{
    CDrawUtils du;
    DoublePoint pt;
    // The function returns the point it was given to fill, so a call can be used directly as an
    // argument.
    EXPECT_EQ(&du.TwipsToPagePoint(pt, 1440, 0, 15840, 0, 0, 0), &pt);
    EXPECT_DOUBLE_EQ(pt.x, 72.0);
    EXPECT_DOUBLE_EQ(pt.y, 792.0);
    // Left edge and shift come off x; y is measured from the page's top edge.
    du.TwipsToPagePoint(pt, 3000, 2000, 15840, 1000, 560, 1000);
    // x is 3000 - 560 - 1000 = 1440 twips, or 72 points. y lies 2000 - 1000 = 1000 twips below the
    // page's top edge, so (15840 - 1000) / 20 = 742.
    EXPECT_DOUBLE_EQ(pt.x, 72.0);
    EXPECT_DOUBLE_EQ(pt.y, (15840.0 - 1000.0) / 20.0);

    // The second point lies left of the page and below it. Both coordinates come out as -10 / 20 =
    // -0.5, so nothing is clamped to the page.
    const POINT in[2] = {{1440, 0}, {-10, 15850}};
    DoublePoint out[2];
    du.TwipsToPointsArray(out, in, 2, 15840, 0, 0, 0);
    EXPECT_DOUBLE_EQ(out[0].x, 72.0);
    EXPECT_DOUBLE_EQ(out[0].y, 792.0);
    EXPECT_DOUBLE_EQ(out[1].x, -0.5);
    EXPECT_DOUBLE_EQ(out[1].y, -0.5);

    // Without a page height this form can only change the sign of y: 20 twips down is -1 point,
    // and -10 twips is +0.5.
    du.TwipsToPoints(pt, 20, 20);
    EXPECT_DOUBLE_EQ(pt.x, 1.0);
    EXPECT_DOUBLE_EQ(pt.y, -1.0);
    du.TwipsToPoints(pt, 30, -10);
    EXPECT_DOUBLE_EQ(pt.x, 1.5);
    EXPECT_DOUBLE_EQ(pt.y, 0.5);
}

TEST(DrawUtilsUnits, WholePointsTruncateTowardZero)
{
    CDrawUtils du;
    // 39 / 20 = 1.95 is cut to 1 and -39 to -1, where rounding down would give -2. Anything
    // between -20 and 20 gives 0.
    const std::pair<int, double> cases[] = {{39, 1.0}, {-39, -1.0}, {40, 2.0}, {19, 0.0}, {-19, 0.0}, {0, 0.0}};
    for (const auto& c : cases)
        EXPECT_EQ(du.TwipsToPointsInt(c.first), c.second) << c.first;
}

TEST(DrawUtilsUnits, PointsBecomeTwips)
{
    CDrawUtils du;
    POINT pt;
    // y is measured from the page height in points: (792 - 790) * 20 = 40 twips.
    du.PointsToTwips(pt, 72.99, 790.0, 792);
    EXPECT_EQ(pt.x, 1459);   // 1459.8 cut
    EXPECT_EQ(pt.y, 40);
    // Both products are -0.8 and are cut to 0; rounding down would give -1.
    du.PointsToTwips(pt, -0.04, 792.04, 792);
    EXPECT_EQ(pt.x, 0);
    EXPECT_EQ(pt.y, 0);

    // The array form takes its input first and its output second, the reverse of
    // TwipsToPointsArray. It reads whole points and writes doubles: 3 * 20 = 60 and (792 - 790) *
    // 20 = 40.
    const POINT in[1] = {{3, 790}};
    DoublePoint out[1];
    du.PointsToTwipsArray(in, out, 1, 792);
    EXPECT_DOUBLE_EQ(out[0].x, 60.0);
    EXPECT_DOUBLE_EQ(out[0].y, 40.0);
}

TEST(DrawUtilsUnits, TextConvertsBetweenCodePageAndUtf16)
{
    CDrawUtils du;
    // The '#' filling shows which elements a conversion writes. A buffer needs room for n
    // characters and the terminator.
    WCHAR wide[8];
    std::fill(std::begin(wide), std::end(wide), u'#');
    // Byte 0x80 is the euro sign in code page 1252 but U+20AC in UTF-16, so widening the bytes one
    // by one would give a wrong character. 0xE9 keeps its value.
    EXPECT_EQ(du.ToWide(wide, "a\x80\xE9z", 4), 4);
    EXPECT_EQ(std::u16string(wide), u"a\u20AC\u00E9z");

    // Only n characters are converted; the terminator goes at n.
    std::fill(std::begin(wide), std::end(wide), u'#');
    EXPECT_EQ(du.ToWide(wide, "abcdef", 2), 2);
    EXPECT_EQ(std::u16string(wide), u"ab");
    // The terminator went to index 2, and the element behind it is untouched.
    EXPECT_EQ(wide[3], u'#');

    char narrow[8];
    std::memset(narrow, '#', sizeof narrow);
    EXPECT_EQ(du.ToNarrow(narrow, u"a\u20AC\u00E9z", 4), 4);
    EXPECT_STREQ(narrow, "a\x80\xE9z");
    // A character the code page lacks becomes '?'.
    EXPECT_EQ(du.ToNarrow(narrow, u"\u4E2Dx", 2), 2);
    EXPECT_STREQ(narrow, "?x");

    // Zero characters still write a terminator, so the buffer is a valid empty string afterwards,
    // and nothing beyond index 0 changes.
    std::memset(narrow, '#', sizeof narrow);
    EXPECT_EQ(du.ToNarrow(narrow, u"", 0), 0);
    EXPECT_EQ(narrow[0], 0);
    EXPECT_EQ(narrow[1], '#');
    std::fill(std::begin(wide), std::end(wide), u'#');
    EXPECT_EQ(du.ToWide(wide, "", 0), 0);
    EXPECT_EQ(wide[0], 0);
}

TEST(DrawUtilsUnits, PlainTextGetsWindowsLineEnds)
{
    // A line feed is put behind a carriage return without a look at what follows. Text that
    // already has "\r\n" therefore gains a second line feed, so callers should pass text whose
    // lines end in a bare '\r'.
    const std::pair<std::string, std::string> cases[] = {
        {"a\rb", "a\r\nb"},
        {"abc", "abc"},
        {"", ""},
        {"x\r\ny", "x\r\n\ny"},
        {"\r\r", "\r\n\r\n"},
    };
    for (const auto& c : cases) {
        // The length is passed along instead of being found from a terminator. StoreBytes then
        // collects what the archive received, so the comparison covers exactly the bytes that
        // would reach a file.
        const CString text(c.first.data(), static_cast<int>(c.first.size()));
        const Bytes bytes = StoreBytes([&](CArchive& ar) { CDrawUtils::WriteTextCRLF(ar, text); });
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.second);
    }
}

TEST(DrawUtilsUnits, ExtrudeBlockFormsHaveTheirSizesAndOffsets)
{
    // Fields at the start and end of each part get values whose bytes can be recognised, so a
    // shifted or swapped field shows up in the byte checks below.
    ExtrudeParameterBlock block;
    block.extrusionType = 1;
    block.depth = 1440;
    block.lightDirection = CVector3D(0.0, -0.5, 0.25);
    block.turn = -30;
    block.tilt = 75;
    block.sideColour = 8421504;
    block.outlinePart[3] = 0xA1A2A3A4;
    block.fillPart[0] = 0xB1B2B3B4;
    std::strcpy(block.text, "Caf\xE9");
    block.fillTail[0] = 0x1234;
    block.fillTail[3] = 0xFEDC;

    // The two forms differ in the text field alone: 76 + 256 + 8 = 340 bytes with one byte a
    // character, and 76 + 512 + 8 = 596 with two.
    EXPECT_EQ(ExtrudeParameterBlock::kByteSize, 340u);
    EXPECT_EQ(ExtrudeParameterBlockUnicode::kByteSize, 596u);
    // Eight extra bytes of 0xCC stand behind the image; a write past its end would change the
    // first of them.
    Bytes narrow(340 + 8, 0xCC);
    block.ToBytes(narrow.data());
    EXPECT_EQ(narrow[340], 0xCC);
    // Values are stored low byte first: 1440 is 0x05A0, so its first byte is 0xA0.
    EXPECT_EQ(narrow[4], 0xA0);                           // 1440
    double v = 0;
    // Offset 16 is the second of the three light direction doubles, which start at 8. memcpy
    // avoids reading a double through a pointer into a byte buffer.
    std::memcpy(&v, &narrow[16], 8);
    EXPECT_EQ(v, -0.5);
    // The three doubles end at 32, where the turn begins; -30 is 0xFFFFFFE2.
    EXPECT_EQ(narrow[32], 0xE2);                          // -30
    EXPECT_EQ(narrow[56], 0xA4);                          // last outline value
    EXPECT_EQ(narrow[60], 0xB4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&narrow[76])), "Caf\xE9");
    EXPECT_EQ(narrow[332], 0x34);
    // The last byte of the image is the high byte of the last tail value, 0xFEDC.
    EXPECT_EQ(narrow[339], 0xFE);

    CDrawUtils du;
    ExtrudeParameterBlockUnicode wide;
    du.ExtrudeBlockToUnicode(wide, block);
    Bytes unicode(596 + 8, 0xCC);
    wide.ToBytes(unicode.data());
    EXPECT_EQ(unicode[596], 0xCC);
    // The first 76 bytes are the same in both forms, so only the text and the position of the tail
    // behind it differ.
    EXPECT_TRUE(std::equal(narrow.begin(), narrow.begin() + 76, unicode.begin()));
    // The fourth character starts 3 * 2 = 6 bytes into the text, low byte first.
    EXPECT_EQ(unicode[76 + 6], 0xE9);
    EXPECT_EQ(unicode[76 + 7], 0x00);
    EXPECT_EQ(unicode[588], 0x34);
    EXPECT_EQ(unicode[595], 0xFE);

    // Through the Unicode bytes and back to the same narrow block.
    ExtrudeParameterBlockUnicode read;
    // The result must be checked before the block is used: a text without a terminator makes the
    // block invalid.
    ASSERT_TRUE(read.FromBytes(unicode.data()));
    ExtrudeParameterBlock back;
    du.ExtrudeParamsFromWide(back, read);
    Bytes again(340 + 8, 0xCC);
    back.ToBytes(again.data());
    // Both buffers include their 0xCC bytes, so this compares the whole image and also shows that
    // nothing was written behind it.
    EXPECT_EQ(again, narrow);
}

TEST(DrawUtilsUnits, ExtrudeBlockTextFillsAtMostItsField)
{
    CDrawUtils du;
    ExtrudeParameterBlock block;
    // 255 characters are the longest text: the field has 256 places, and the last must stay zero
    // as the terminator.
    std::memset(block.text, 'q', 255);
    block.fillTail[0] = 7;
    ExtrudeParameterBlockUnicode wide;
    // ExtrudeParamsToWide and ExtrudeBlockFromUnicode are used here as a pair, where the test
    // above uses ExtrudeBlockToUnicode and ExtrudeParamsFromWide. Both pairs must carry text and
    // tail unchanged.
    du.ExtrudeParamsToWide(wide, block);
    EXPECT_EQ(wide.text[254], u'q');
    EXPECT_EQ(wide.text[255], 0);
    EXPECT_EQ(wide.fillTail[0], 7);
    ExtrudeParameterBlock back;
    du.ExtrudeBlockFromUnicode(back, wide);
    EXPECT_EQ(std::string(back.text), std::string(255, 'q'));

    // A stored block whose text does not end inside its field is a damaged file.
    Bytes bytes(340, 0);
    // All 256 bytes of the field are filled, so no terminator is left. Reading on for one would
    // run into the tail.
    std::memset(&bytes[76], 'q', 256);
    EXPECT_EQ(LoadError(bytes, [](CArchive& ar) { ExtrudeParameterBlock b; b.Read(ar); }),
              CArchiveException::badIndex);
    Bytes wideBytes(596, 0);
    // The wide field is 512 bytes, or 256 units of 0x7171, none of them zero.
    std::memset(&wideBytes[76], 'q', 512);
    EXPECT_EQ(LoadError(wideBytes, [](CArchive& ar) { ExtrudeParameterBlockUnicode b; b.Read(ar); }),
              CArchiveException::badIndex);
    // One byte less than the image is reported as the end of the file, which keeps a cut-off file
    // distinct from a damaged one.
    EXPECT_EQ(LoadError(Bytes(339, 0), [](CArchive& ar) { ExtrudeParameterBlock b; b.Read(ar); }),
              CArchiveException::endOfFile);
}

// Linked files in a scratch folder, the search path and the program folder's links folder.
class ResolveLinkedFileTest : public testing::Test {
protected:
    // The process id in the folder name keeps test processes that run at the same time apart.
    // create_directories accepts folders that already exist, which the shared links folder needs.
    void SetUp() override
    {
        m_scratch = fs::temp_directory_path() / ("qm-links-" + std::to_string(::getpid()));
        fs::create_directories(m_scratch);
        m_links = fs::path(GetProgramFolder().GetString()) / "Drawing Samples" / "Links";
        fs::create_directories(m_links);
        const char* path = std::getenv("PATH");
        // The text is copied because the pointer from getenv may become invalid once a test calls
        // setenv.
        m_savedPath = path ? path : "";
    }
    void TearDown() override
    {
        ::setenv("PATH", m_savedPath.c_str(), 1);
        fs::remove_all(m_scratch);
        // The links folder stays: tests running in parallel processes share it.
        for (const fs::path& file : m_linkFiles)
            fs::remove(file);
    }
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // when Touch returns. Its folder must exist already, since a stream creates none.
    static void Touch(const fs::path& file) { std::ofstream(file) << "picture"; }
    // Creates a file in the shared links folder and notes its path before writing it, so TearDown
    // removes it even when the test fails. Names must be unique to the process.
    fs::path LinkFile(const std::string& name)
    {
        m_linkFiles.push_back(m_links / name);
        Touch(m_linkFiles.back());
        return m_linkFiles.back();
    }

    fs::path m_scratch;
    fs::path m_links;
    std::vector<fs::path> m_linkFiles;
    std::string m_savedPath;
};

TEST_F(ResolveLinkedFileTest, AnExistingStoredPathIsTakenAsItIs)
{
    const fs::path file = m_scratch / "here.png";
    Touch(file);
    // The preset text tells a result that was written from one that was left alone.
    CString resolved = "unchanged";
    EXPECT_TRUE(CDrawUtils::ResolveLinkedFile(CString(file.c_str()), resolved));
    EXPECT_STREQ(resolved, file.c_str());
}

TEST_F(ResolveLinkedFileTest, AMovedFileIsFoundBesideTheDocumentButNeverOnTheSearchPath)
{
    // The file is put in a folder that is first on PATH, so a lookup along the search path would
    // find it and fail the test.
    const fs::path folder = m_scratch / "onpath";
    fs::create_directories(folder);
    const std::string name = "moved-" + std::to_string(::getpid()) + ".png";
    Touch(folder / name);
    ::setenv("PATH", (folder.string() + ":" + m_savedPath).c_str(), 1);
    CString resolved = "unchanged";
    // A name read from a document file is not looked up among the programs.
    EXPECT_FALSE(CDrawUtils::ResolveLinkedFile(CString(("C:\\Old Pictures\\" + name).c_str()), resolved));
    EXPECT_STREQ(resolved, "unchanged");

    // The folder of the document being read is.
    const CString previous = CDrawUtils::GetLinkedDocumentFolder();
    // The document folder is state of the class, shared by all callers, so the former value is put
    // back. The EXPECT checks in between do not leave the test, so that line is reached even when
    // one fails.
    CDrawUtils::SetLinkedDocumentFolder(CString(folder.c_str()));
    EXPECT_TRUE(CDrawUtils::ResolveLinkedFile(CString(("C:\\Old Pictures\\" + name).c_str()), resolved));
    CDrawUtils::SetLinkedDocumentFolder(previous);
    // The result is compared with the canonical path, so it must come back with symbolic links
    // resolved, which matters where the temporary folder is itself a link.
    EXPECT_EQ(fs::path(resolved.GetString()), fs::canonical(folder / name));
}

TEST_F(ResolveLinkedFileTest, AMovedFileIsFoundInTheLinksFolder)
{
    // The process id in the name keeps this file apart from those of other processes using the
    // same folder.
    const std::string name = "linked-" + std::to_string(::getpid()) + ".bmp";
    const fs::path file = LinkFile(name);
    CString resolved;
    EXPECT_TRUE(CDrawUtils::ResolveLinkedFile(CString(("D:\\Samples\\Art\\" + name).c_str()), resolved));
    EXPECT_EQ(fs::path(resolved.GetString()), fs::canonical(file));

    // Without any backslash the whole stored text is the file name.
    resolved.Empty();
    EXPECT_TRUE(CDrawUtils::ResolveLinkedFile(CString(name.c_str()), resolved));
    EXPECT_EQ(fs::path(resolved.GetString()), fs::canonical(file));

    // Paths this system stored name their folders with '/'.
    resolved.Empty();
    EXPECT_TRUE(CDrawUtils::ResolveLinkedFile(CString(("/gone/away/" + name).c_str()), resolved));
    EXPECT_EQ(fs::path(resolved.GetString()), fs::canonical(file));
}

TEST_F(ResolveLinkedFileTest, AMissingFileLeavesTheResultAlone)
{
    // Three ways to find nothing: a name that exists nowhere, an empty path, and a path that ends
    // in a backslash and so has no file name. The output keeps its old text in each.
    CString resolved = "unchanged";
    EXPECT_FALSE(CDrawUtils::ResolveLinkedFile("C:\\nowhere\\qm-missing-picture.png", resolved));
    EXPECT_FALSE(CDrawUtils::ResolveLinkedFile("", resolved));
    EXPECT_FALSE(CDrawUtils::ResolveLinkedFile("C:\\folder\\", resolved));
    EXPECT_STREQ(resolved, "unchanged");
}

TEST_F(ResolveLinkedFileTest, AFolderMovedWithItsPicturesFolderFindsThemBelowTheDocument)
{
    // The document and its "pics" folder moved from C:\Work\Job to another place.
    const fs::path moved = m_scratch / "moved";
    fs::create_directories(moved / "pics" / "old");
    const std::string name = "sub-" + std::to_string(::getpid()) + ".png";
    // The same file name exists in "pics", in "pics/old" and outside the document's folder, so a
    // search by name alone could return the wrong one.
    Touch(moved / "pics" / name);
    Touch(moved / "pics" / "old" / name);
    fs::create_directories(m_scratch / "outside");
    Touch(m_scratch / "outside" / name);
    const CString previous = CDrawUtils::GetLinkedDocumentFolder();
    CDrawUtils::SetLinkedDocumentFolder(CString(moved.c_str()));
    // The path in "at" is compared when the file is expected to be found; otherwise it stays
    // empty.
    struct Case {
        std::string stored;
        bool found;
        fs::path at;
    };
    // The trailing parts of the stored path are looked up below the document's folder.
    // "/home/me/job/pics/old/" plus the name matches as "pics/old/" plus the name. The two ".."
    // cases name a file that really exists beside that folder and must still be refused. The last
    // case names a folder, which does not count as a linked file.
    const Case cases[] = {
        {"C:\\Work\\Job\\pics\\" + name, true, moved / "pics" / name},
        {"/home/me/job/pics/old/" + name, true, moved / "pics" / "old" / name},
        // The nearest folder wins.
        {"/home/me/job/pics/" + name, true, moved / "pics" / name},
        // Nothing climbs out of the document's folder.
        {"/x/../outside/" + name, false, {}},
        {"../outside/" + name, false, {}},
        {"/home/me/job/pics", false, {}},
    };
    for (const Case& c : cases) {
        CString resolved = "unchanged";
        // BOOL is an integer type, so it is turned into a bool before it is compared with one.
        EXPECT_EQ(CDrawUtils::ResolveLinkedFile(CString(c.stored.c_str()), resolved) != FALSE, c.found) << c.stored;
        if (c.found)
            EXPECT_EQ(fs::canonical(fs::path(resolved.GetString())), fs::canonical(c.at)) << c.stored;
        else
            EXPECT_STREQ(resolved, "unchanged") << c.stored;
    }
    CDrawUtils::SetLinkedDocumentFolder(previous);
}

TEST_F(ResolveLinkedFileTest, AMovedDocumentInAForeignFolderFindsPicturesStoredInTheCodePage)
{
    // The document now lies in "παράδειγμα"; its picture "café" was stored in code page 1252
    // below the old folder, and a Chinese name in UTF-8.
    const fs::path moved = m_scratch / "\xCF\x80\xCE\xB1\xCF\x81\xCE\xAC\xCE\xB4\xCE\xB5\xCE\xB9\xCE\xB3\xCE\xBC\xCE\xB1";
    // On disk the names are UTF-8, where the accented letter takes the two bytes C3 A9.
    fs::create_directories(moved / "caf\xC3\xA9");
    Touch(moved / "caf\xC3\xA9" / "caf\xC3\xA9.png");
    Touch(moved / "caf\xC3\xA9" / "\xE7\xA4\xBA\xE4\xBE\x8B.png");
    const CString previous = CDrawUtils::GetLinkedDocumentFolder();
    CDrawUtils::SetLinkedDocumentFolder(CString(moved.c_str()));
    // The first path holds that letter as the single byte E9 and matches only after conversion
    // from the code page. The second is UTF-8 already and must not be converted again.
    for (const char* stored : {"C:\\Work\\caf\xE9\\caf\xE9.png", "/old/caf\xC3\xA9/\xE7\xA4\xBA\xE4\xBE\x8B.png"}) {
        CString resolved;
        EXPECT_TRUE(CDrawUtils::ResolveLinkedFile(stored, resolved)) << stored;
        // This checks that the returned path can be opened as it stands, without fixing how it is
        // spelled.
        EXPECT_NE(GetFileAttributes(resolved), INVALID_FILE_ATTRIBUTES) << resolved.GetString();
    }
    CDrawUtils::SetLinkedDocumentFolder(previous);
}

}  // namespace draw_utils_units_tests

// The font catalogue: names read from crafted naming tables (Macintosh records, Microsoft-only
// fonts, damaged and oversized tables), the file suffix rule, and the catalogue of the fonts
// installed on this machine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "text/services/TrueTypeCatalog.h"

namespace true_type_catalog_tests {

namespace {

// One entry of the crafted naming table. Platform 1 is Macintosh and 3 is Microsoft; name ids 1,
// 2, 4 and 6 are the family, subfamily, full name and PostScript name.
struct NameRecord {
    unsigned short platform, encoding, language, nameId;
    std::string text;   // Microsoft records are written as UTF-16 of these bytes
};

// Font files store numbers high byte first, so 0x0409 becomes 04 09. The two bytes must already
// exist in the vector, and bits above the low sixteen are dropped.
void PutWord(std::vector<unsigned char>& out, size_t at, unsigned value)
{
    out[at] = static_cast<unsigned char>(value >> 8);
    out[at + 1] = static_cast<unsigned char>(value);
}

void PutLong(std::vector<unsigned char>& out, size_t at, unsigned long value)
{
    PutWord(out, at, static_cast<unsigned>(value >> 16));
    PutWord(out, at + 2, static_cast<unsigned>(value & 0xFFFF));
}

// A font file of `tables` directory records, the naming table's record at `nameIndex` (the
// others are 'glyf' records pointing nowhere), its table after the directory.
std::vector<unsigned char> FontWith(const std::vector<NameRecord>& names, int tables = 1, int nameIndex = 0)
{
    // The offset table takes 12 bytes and each directory record 16, so three tables give 60 bytes
    // and the naming table starts at byte 60. The damage test computes its patch positions from
    // these sizes.
    std::vector<unsigned char> font(12 + 16 * size_t(tables), 0);
    PutLong(font, 0, 0x00010000);
    PutWord(font, 4, static_cast<unsigned>(tables));
    const size_t tableOffset = font.size();
    std::vector<unsigned char> strings;
    // A 6-byte header and 12 bytes for each record. The strings follow directly, so the table's
    // size at this point is also the offset of the string storage written into the header.
    std::vector<unsigned char> table(6 + 12 * names.size(), 0);
    PutWord(table, 2, static_cast<unsigned>(names.size()));
    PutWord(table, 4, static_cast<unsigned>(table.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        const NameRecord& n = names[i];
        std::vector<unsigned char> bytes;
        for (char ch : n.text) {
            // UTF-16 with the high byte first: a zero goes before each character, so "English"
            // takes 14 bytes and the length field counts bytes, not characters.
            if (n.platform == 3)
                bytes.push_back(0);
            bytes.push_back(static_cast<unsigned char>(ch));
        }
        const size_t at = 6 + 12 * i;
        PutWord(table, at, n.platform);
        PutWord(table, at + 2, n.encoding);
        PutWord(table, at + 4, n.language);
        PutWord(table, at + 6, n.nameId);
        PutWord(table, at + 8, static_cast<unsigned>(bytes.size()));
        // String offsets count from the start of the string storage, so this must be written
        // before the bytes are appended: the size so far is where this string will begin.
        PutWord(table, at + 10, static_cast<unsigned>(strings.size()));
        strings.insert(strings.end(), bytes.begin(), bytes.end());
    }
    table.insert(table.end(), strings.begin(), strings.end());
    for (int i = 0; i < tables; ++i) {
        const size_t at = 12 + 16 * size_t(i);
        if (i == nameIndex) {
            // Only this record gets an offset and a length; the others keep the zeros the vector
            // was filled with.
            PutLong(font, at, 0x6E616D65);
            PutLong(font, at + 8, tableOffset);
            PutLong(font, at + 12, table.size());
        } else {
            PutLong(font, at, 0x676C7966);
        }
    }
    font.insert(font.end(), table.begin(), table.end());
    return font;
}

CTrueTypeCatalog::ReadResult Read(const std::vector<unsigned char>& font, TrueTypeFontEntry& entry)
{
    CTrueTypeCatalog::MemorySource source(font.data(), font.size());
    return CTrueTypeCatalog::ReadFontNamesFrom(source, entry);
}

// strnlen stops at size, so a field without a zero gives size and false instead of a read past its
// end.
bool Terminated(const char* field, size_t size)
{
    return strnlen(field, size) < size;
}

// The family record must stay first, because the damage test patches the string offset of the
// first record and expects the family alone to be lost.
const std::vector<NameRecord> kMacNames = {
    {1, 0, 0, 1, "Quill Sans"}, {1, 0, 0, 2, "Bold Italic"}, {1, 0, 0, 4, "Quill Sans Bold Italic"},
    {1, 0, 0, 6, "QuillSans-BoldItalic"}, {1, 0, 0, 3, "unique id is not kept"},
};

}  // namespace

TEST(TrueTypeCatalogTest, MacintoshRecordsFillTheFourNames)
{
    TrueTypeFontEntry entry;
    EXPECT_EQ(Read(FontWith(kMacNames), entry), CTrueTypeCatalog::ReadResult::kRead);
    EXPECT_STREQ(entry.family, "Quill Sans");
    EXPECT_STREQ(entry.subfamily, "Bold Italic");
    EXPECT_STREQ(entry.fullName, "Quill Sans Bold Italic");
    EXPECT_STREQ(entry.postScriptName, "QuillSans-BoldItalic");
    EXPECT_STREQ(entry.path, "");
}

TEST(TrueTypeCatalogTest, WhichRecordFillsAField)
{
    struct Case {
        const char* name;
        std::vector<NameRecord> records;
        const char* family;
        const char* postScript;
    };
    // The order of the records matters. In the first case "Francais" wins by coming last, although
    // its language number 1 is below the 2 of "Deutsch"; in the fourth the Macintosh name wins
    // although the Microsoft one comes first.
    const Case cases[] = {
        {"several languages: the last Macintosh record stays",
         {{1, 0, 0, 1, "English"}, {1, 0, 2, 1, "Deutsch"}, {1, 0, 1, 1, "Francais"}, {1, 0, 0, 6, "PS"}},
         "Francais", "PS"},
        {"Microsoft records only: taken in US English",
         {{3, 1, 0x0407, 1, "Deutsch"}, {3, 1, 0x0409, 1, "English"}, {3, 1, 0x040C, 1, "Francais"},
          {3, 1, 0x0409, 6, "Quill-Regular"}},
         "English", "Quill-Regular"},
        {"Microsoft records without English: the first",
         {{3, 1, 0x0407, 1, "Deutsch"}, {3, 1, 0x040C, 1, "Francais"}}, "Deutsch", ""},
        {"Macintosh before Microsoft", {{3, 1, 0x0409, 1, "Windows"}, {1, 0, 0, 1, "Mac"}}, "Mac", ""},
        {"other platforms are passed over", {{0, 3, 0, 1, "Unicode"}, {2, 0, 0, 1, "ISO"}}, "", ""},
        {"a string ends at its own zero", {{1, 0, 0, 1, std::string("Cut\0here", 8)}}, "Cut", ""},
    };
    // A new entry for each case, so that no name from the case before can stand in for a missing
    // one. The cases expecting "" rely on a new entry starting with empty names.
    for (const Case& c : cases) {
        TrueTypeFontEntry entry;
        EXPECT_EQ(Read(FontWith(c.records), entry), CTrueTypeCatalog::ReadResult::kRead) << c.name;
        EXPECT_STREQ(entry.family, c.family) << c.name;
        EXPECT_STREQ(entry.postScriptName, c.postScript) << c.name;
    }
}

TEST(TrueTypeCatalogTest, OnlyTheFirstFortyTablesAreLookedAt)
{
    // Index 39 is the fortieth record, the last one looked at, and 40 is the forty-first. A naming
    // table beyond the limit is not damage: the answer is still kRead, with the names left empty.
    TrueTypeFontEntry entry;
    EXPECT_EQ(Read(FontWith(kMacNames, 45, 39), entry), CTrueTypeCatalog::ReadResult::kRead);
    EXPECT_STREQ(entry.family, "Quill Sans");
    TrueTypeFontEntry beyond;
    EXPECT_EQ(Read(FontWith(kMacNames, 45, 40), beyond), CTrueTypeCatalog::ReadResult::kRead);
    EXPECT_STREQ(beyond.family, "");
}

TEST(TrueTypeCatalogTest, LongNamesAreCutInsideTheirFields)
{
    const std::string longFamily(40, 'f');
    const std::string longFull(300, 'n');
    TrueTypeFontEntry entry;
    // Filled with a visible value so that a write straying into the path would show.
    std::memset(entry.path, 'x', sizeof entry.path);
    // The full name comes only as a Microsoft record, among Macintosh records for the other two
    // names. It is still taken, so the choice of platform is made for each name and not for the
    // whole font.
    EXPECT_EQ(Read(FontWith({{1, 0, 0, 1, longFamily}, {3, 1, 0x409, 4, longFull}, {1, 0, 0, 6, longFamily}}), entry),
              CTrueTypeCatalog::ReadResult::kRead);
    EXPECT_EQ(std::string(entry.family), std::string(32, 'f'));
    EXPECT_EQ(std::string(entry.postScriptName), std::string(32, 'f'));
    EXPECT_EQ(std::string(entry.fullName), std::string(255, 'n'));
    // The path before the names was not touched; each field holds a terminated string.
    EXPECT_EQ(entry.path[0], 'x');
    EXPECT_TRUE(Terminated(entry.family, sizeof entry.family));
    EXPECT_TRUE(Terminated(entry.fullName, sizeof entry.fullName));

    const std::string longPath(400, 'p');
    CTrueTypeCatalog::CopyField(entry.path, sizeof entry.path, longPath.c_str(), longPath.size());
    EXPECT_EQ(std::string(entry.path), std::string(255, 'p'));
}

TEST(TrueTypeCatalogTest, DamagedAndShortFilesKeepWhatWasRead)
{
    // With three tables the directory ends at 12 + 48 = 60, where the naming table begins. The
    // patches below count from there.
    const std::vector<unsigned char> sound = FontWith(kMacNames, 3, 0);
    struct Case {
        const char* name;
        std::vector<unsigned char> font;
        CTrueTypeCatalog::ReadResult result;
        const char* family;
    };
    std::vector<unsigned char> shortDirectory = FontWith(kMacNames, 3, 0);
    // 900 records would need 12 + 900 * 16 = 14412 bytes. The naming table's record comes first
    // and is still read, so the names are kept although the result is kDamaged.
    PutWord(shortDirectory, 4, 900);   // the table records run past the file's end
    std::vector<unsigned char> outside = sound;
    // Byte 60 starts the naming table, 6 skips its header and 10 reaches the string offset in the
    // first record, at byte 76.
    PutWord(outside, 12 + 48 + 6 + 10, 0xFFF0);   // the family's string lies beyond the file
    std::vector<unsigned char> farTable = sound;
    // The first directory record starts at byte 12, and its table offset lies 8 bytes further.
    PutLong(farTable, 12 + 8, 0x7FFFFFF0);   // the naming table starts beyond the file
    // Leaves 30 bytes of name records, two whole ones and half of the third, and none of the
    // strings.
    std::vector<unsigned char> cutRecords(sound.begin(), sound.begin() + 12 + 48 + 6 + 30);
    const Case cases[] = {
        {"a sound file", sound, CTrueTypeCatalog::ReadResult::kRead, "Quill Sans"},
        {"a directory past the end", shortDirectory, CTrueTypeCatalog::ReadResult::kDamaged, "Quill Sans"},
        {"a string outside the file", outside, CTrueTypeCatalog::ReadResult::kDamaged, ""},
        {"a naming table outside the file", farTable, CTrueTypeCatalog::ReadResult::kDamaged, ""},
        {"name records cut off", cutRecords, CTrueTypeCatalog::ReadResult::kDamaged, ""},
        {"an empty file", {}, CTrueTypeCatalog::ReadResult::kUnreadable, ""},
        {"a file shorter than its offset table", {0, 1, 0, 0, 0}, CTrueTypeCatalog::ReadResult::kUnreadable, ""},
    };
    for (const Case& c : cases) {
        TrueTypeFontEntry entry;
        EXPECT_EQ(Read(c.font, entry), c.result) << c.name;
        EXPECT_STREQ(entry.family, c.family) << c.name;
        // The subfamily shows how far the damage reaches: one bad string offset costs only its own
        // name, while a lost or cut naming table costs them all.
        if (c.result == CTrueTypeCatalog::ReadResult::kDamaged && std::strlen(c.family) == 0) {
            // What the damage left alone is still read.
            EXPECT_STREQ(entry.subfamily, std::string(c.name) == "a string outside the file" ? "Bold Italic" : "")
                << c.name;
        }
    }
    TrueTypeFontEntry none;
    CTrueTypeCatalog catalog;
    EXPECT_EQ(catalog.ReadFontNames("/nonexistent/font.ttf", none), CTrueTypeCatalog::ReadResult::kUnreadable);
    // An empty path is not counted as a failure, unlike a path that cannot be opened.
    EXPECT_EQ(catalog.ReadFontNames("", none), CTrueTypeCatalog::ReadResult::kRead);
}

TEST(TrueTypeCatalogTest, TheSuffixRuleTakesTrueTypeAndOpenTypeNames)
{
    struct Case {
        const char* name;
        BOOL listed;
    };
    // "XTTF" is listed without a dot, so only the last letters count, in either case. "tf" is
    // shorter than the suffix and must be refused, not read before its start.
    const Case cases[] = {
        {"/fonts/FONT.TTF", TRUE}, {"/fonts/font.ttf", TRUE}, {"/fonts/XTTF", TRUE},  {"/fonts/Font.otf", TRUE},
        {"/fonts/font.ttc", FALSE}, {"/fonts/font.pfb", FALSE}, {"tf", FALSE},        {"/fonts/font.ttf.gz", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTrueTypeCatalog::HasFontFileSuffix(c.name), c.listed) << c.name;
}

TEST(TrueTypeCatalogTest, TheInstalledFontsAreCataloguedWithTheirPostScriptNames)
{
    CTrueTypeCatalog catalog;
    std::vector<TrueTypeFontEntry> table;
    const int count = catalog.Build(table);
    ASSERT_EQ(count, static_cast<int>(table.size()));
    // The path list and the table are built together and must have the same length.
    ASSERT_EQ(catalog.GetPaths().size(), table.size());
    if (count == 0)
        GTEST_SKIP() << "no TrueType or OpenType fonts installed";
    bool liberationSansBold = false;
    for (const TrueTypeFontEntry& entry : table) {
        EXPECT_TRUE(Terminated(entry.path, sizeof entry.path));
        EXPECT_TRUE(CTrueTypeCatalog::HasFontFileSuffix(entry.path)) << entry.path;
        EXPECT_TRUE(Terminated(entry.postScriptName, sizeof entry.postScriptName));
        EXPECT_NE(entry.family[0], '\0') << entry.path;
        EXPECT_NE(entry.postScriptName[0], '\0') << entry.path;
        if (std::strcmp(entry.postScriptName, "LiberationSans-Bold") == 0) {
            liberationSansBold = true;
            EXPECT_STREQ(entry.family, "Liberation Sans");
            EXPECT_STREQ(entry.subfamily, "Bold");
        }
    }
    // As soon as any font is found, this needs Liberation Sans Bold to be among the installed
    // ones.
    EXPECT_TRUE(liberationSansBold);
    EXPECT_TRUE(catalog.GetDamagedPaths().empty());
}

}  // namespace true_type_catalog_tests

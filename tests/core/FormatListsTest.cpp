// Storing and loading a text's run and paragraph lists in the forms of each file version, and
// the version-200 paragraph stream forms.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "core/ParaFormatUnicode.h"
#include "core/StoredCoordinates.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace format_lists_tests {

namespace {

// Two lists that own their records, as a story or a text block holds them.
struct FormatLists {
    // The arrays hold untyped pointers, so nothing but the code around them says which record type
    // each contains.
    CPtrArray runs;
    CPtrArray paras;

    FormatLists() = default;
    // A copy would hold the same pointers, and both destructors would delete the same records.
    FormatLists(const FormatLists&) = delete;
    // The casts are required: deleting through a void pointer is undefined and would run no
    // destructor.
    ~FormatLists()
    {
        for (INT_PTR i = 0; i < runs.GetSize(); ++i)
            delete static_cast<CharFormat*>(runs[i]);
        for (INT_PTR i = 0; i < paras.GetSize(); ++i)
            delete static_cast<ParaFormat*>(paras[i]);
    }
    // The lists get heap copies, so callers may pass temporaries and the destructor can delete
    // whatever it finds.
    void Add(const CharFormat& run) { runs.Add(new CharFormat(run)); }
    void Add(const ParaFormat& para) { paras.Add(new ParaFormat(para)); }
    const CharFormat& Run(INT_PTR i) const { return *static_cast<const CharFormat*>(runs[i]); }
    const ParaFormat& Para(INT_PTR i) const { return *static_cast<const ParaFormat*>(paras[i]); }
};

// A run with a style name and an override mask, so that the forms that drop these two can be told
// from those that keep them. The negative size also shows whether the sign survives storing.
CharFormat StyledRun()
{
    CharFormat run;
    run.length = 5;
    run.mask = CharFormat::kCompleteMask;
    run.overrideMask = 3;
    std::strcpy(run.styleName, "Quote");
    run.size = -240;
    run.leading = 288;
    run.auxByte = 12;
    run.auxValue1 = 100;
    run.auxValue2 = 100;
    run.colour = RGB(200, 0, 0);
    std::strcpy(run.faceName, "Arial");
    return run;
}

// The lengths are all different and one is negative, so fields stored in the wrong order or
// without their sign show up in the bytes. There is no list and there are no tabs, which gives the
// shortest paragraph for a given name.
ParaFormat SimpleParagraph(const char* styleName)
{
    ParaFormat para;
    para.mask = 0x9FF;
    para.overrideMask = 0;
    std::strcpy(para.styleName, styleName);
    para.paragraphCount = 1;
    para.alignment = 2;
    para.leftIndent = 1;
    para.rightIndent = 2;
    para.firstLineIndent = -3;
    para.spaceBefore = 4;
    para.spaceAfter = 5;
    para.lineSpacing = 100;
    return para;
}

// Adds what SimpleParagraph leaves out: a bullet with texts of different lengths before and after
// the number, and three tabs of different kinds. The style name is empty, so the stored size
// depends on the bullet and tabs.
ParaFormat NumberedParagraph()
{
    ParaFormat para = SimpleParagraph("");
    para.listKind = 2;
    para.bullet.fontStyle = 1;
    para.bullet.size = -240;
    para.bullet.colour = 0x112233;
    std::strcpy(para.bullet.faceName, "Arial");
    para.bullet.charSet = 0;
    para.bullet.pitchAndFamily = 34;
    para.bullet.symbol = 3;
    para.bullet.startNumber = 2;
    std::strcpy(para.bullet.prefix, "(");
    std::strcpy(para.bullet.suffix, ").");
    para.tabCount = 3;
    para.tabStops[0] = 720;
    para.tabStops[1] = 1440;
    para.tabStops[2] = 2160;
    para.tabKinds[1] = 1;
    para.tabKinds[2] = 2;
    return para;
}

// SerializeFormatLists works in both directions, and the archive's mode decides which. Store and
// Load must therefore be given the same version and flags, since the bytes do not say which form
// they are in.
Bytes Store(int version, BOOL unicode, BOOL shortCounts, FormatLists& lists)
{
    return StoreBytes([&](CArchive& ar) {
        CDrawUtils().SerializeFormatLists(version, unicode, ar, lists.runs, lists.paras, shortCounts);
    });
}

// Loaded records are allocated by SerializeFormatLists and belong to the lists passed in, so those
// should be empty at the start.
void Load(const Bytes& bytes, int version, BOOL unicode, BOOL shortCounts, FormatLists& lists)
{
    LoadBytes(bytes, [&](CArchive& ar) {
        CDrawUtils().SerializeFormatLists(version, unicode, ar, lists.runs, lists.paras, shortCounts);
    });
}

// The image covers the stored fields at once, so comparing two images finds a difference that a
// check of single fields could miss.
Bytes ImageOf(const CharFormat& run)
{
    Bytes b(CharFormat::kByteSize);
    run.ToBytes(b.data());
    return b;
}

Bytes ImageOf(const ParaFormat& para)
{
    Bytes b(ParaFormat::kByteSize);
    para.ToBytes(b.data());
    return b;
}

// Low byte first: Le32(0x7FFFFFFF) gives FF FF FF 7F.
Bytes Le32(DWORD v)
{
    return {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)};
}

}  // namespace

TEST(FormatLists, EmptyListsAreTwoZeroCounts)
{
    // With nothing in the lists, only the width of the counts is left to see. The 16-bit form
    // needs both the flag and an old version: at 151 and 200 the flag is set in some cases and the
    // counts still take 4 bytes.
    struct Case {
        int version;
        BOOL unicode;
        BOOL shortCounts;
        const char* bytes;
    };
    const Case cases[] = {
        {150, FALSE, TRUE, "00 00 00 00"},               // a story of version 150: 16-bit counts
        {150, FALSE, FALSE, "00 00 00 00 00 00 00 00"},  // a text block: 32-bit counts
        {100, TRUE, TRUE, "00 00 00 00"},
        {151, TRUE, TRUE, "00 00 00 00 00 00 00 00"},
        {200, FALSE, TRUE, "00 00 00 00 00 00 00 00"},
        {200, TRUE, FALSE, "00 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        FormatLists empty;
        const Bytes bytes = Store(c.version, c.unicode, c.shortCounts, empty);
        EXPECT_EQ(bytes, MakeBytes(c.bytes)) << c.version << " " << c.unicode << " " << c.shortCounts;
        FormatLists loaded;
        Load(bytes, c.version, c.unicode, c.shortCounts, loaded);
        EXPECT_EQ(loaded.runs.GetSize(), 0);
        EXPECT_EQ(loaded.paras.GetSize(), 0);
    }
}

TEST(FormatLists, EachVersionStoresItsFormsAndLoadsThemBack)
{
    // Size of one run and one paragraph without bullet, name or tabs in each version's forms.
    const size_t stream = 46;
    // The 46 bytes are two masks (8), the name's length (2), paragraph count (4), alignment (2),
    // six lengths (24), list kind (2), tab count (2) and a closing word (2). The style name's
    // characters come on top.
    struct Case {
        int version;
        BOOL unicode;
        BOOL shortCounts;
        size_t expected;
        bool keepsRunStyle;
        bool keepsParaStyle;
    };
    // Each sum is run count, run, paragraph count, paragraph. Version 150 gives 62 and 294 bytes
    // whether or not Unicode is asked for; from 151 the flag changes the forms. At 200 "Title"
    // adds 5 bytes, or 10 as UTF-16. The wide run form is larger and still loses the run's style
    // name, while both paragraph forms keep theirs.
    const Case cases[] = {
        {150, FALSE, TRUE, 2 + 62 + 2 + 294, false, false},
        {150, TRUE, FALSE, 4 + 62 + 4 + 294, false, false},
        {151, FALSE, FALSE, 4 + 62 + 4 + 294, false, false},
        {151, TRUE, TRUE, 4 + 94 + 4 + 334, false, false},
        {200, FALSE, TRUE, 4 + 184 + 4 + stream + 5, true, true},
        {200, TRUE, FALSE, 4 + 316 + 4 + stream + 10, false, true},
        {160, FALSE, FALSE, 4 + 184 + 4 + stream + 5, true, true},   // later versions as 200
    };
    for (const Case& c : cases) {
        // Names the case in any failure inside the loop, since the same checks run for every form.
        SCOPED_TRACE(testing::Message() << c.version << " unicode " << c.unicode);
        FormatLists lists;
        const CharFormat run = StyledRun();
        lists.Add(run);
        lists.Add(SimpleParagraph("Title"));
        const Bytes bytes = Store(c.version, c.unicode, c.shortCounts, lists);
        EXPECT_EQ(bytes.size(), c.expected);

        FormatLists loaded;
        Load(bytes, c.version, c.unicode, c.shortCounts, loaded);
        ASSERT_EQ(loaded.runs.GetSize(), 1);
        ASSERT_EQ(loaded.paras.GetSize(), 1);
        EXPECT_STREQ(loaded.Run(0).faceName, "Arial");
        EXPECT_EQ(loaded.Run(0).colour, run.colour);
        EXPECT_EQ(loaded.Run(0).leading, 288);
        // Where a form has no room for the style name, the loaded record must have it empty and
        // the override mask at zero.
        EXPECT_STREQ(loaded.Run(0).styleName, c.keepsRunStyle ? "Quote" : "");
        EXPECT_EQ(loaded.Run(0).overrideMask, c.keepsRunStyle ? 3u : 0u);
        EXPECT_STREQ(loaded.Para(0).styleName, c.keepsParaStyle ? "Title" : "");
        EXPECT_EQ(loaded.Para(0).firstLineIndent, -3);

        // What was loaded stores again as the same bytes.
        EXPECT_EQ(Store(c.version, c.unicode, c.shortCounts, loaded), bytes);
    }
}

TEST(FormatLists, ParagraphLengthsBeyondTheStoredRangeAreADamagedFileInEveryVersion)
{
    // A frame's width less such indents would leave the 32-bit range while its lines are laid out.
    struct Field {
        // A pointer to member lets one loop set and check each length without repeating the test
        // for it.
        const char* name;
        LONG ParaFormat::*field;
    };
    const Field fields[] = {{"left indent", &ParaFormat::leftIndent},
                            {"right indent", &ParaFormat::rightIndent},
                            {"first-line indent", &ParaFormat::firstLineIndent},
                            {"space before", &ParaFormat::spaceBefore},
                            {"space after", &ParaFormat::spaceAfter}};
    const struct {
        int version;
        BOOL unicode;
        BOOL shortCounts;
    } forms[] = {{150, FALSE, TRUE}, {151, TRUE, TRUE}, {200, FALSE, FALSE}, {200, TRUE, FALSE}};
    for (const auto& form : forms) {
        for (const Field& f : fields) {
            SCOPED_TRACE(testing::Message() << form.version << " unicode " << form.unicode << " " << f.name);
            // The limit itself is still valid on both sides and must come back unchanged.
            for (LONG value : {kMaxStoredCoordinate, -kMaxStoredCoordinate}) {
                FormatLists lists;
                lists.Add(StyledRun());
                ParaFormat para = SimpleParagraph("");
                // The member access in f.field binds first, so this sets the paragraph field that
                // the table entry names.
                para.*f.field = value;
                lists.Add(para);
                FormatLists loaded;
                Load(Store(form.version, form.unicode, form.shortCounts, lists), form.version, form.unicode,
                     form.shortCounts, loaded);
                ASSERT_EQ(loaded.paras.GetSize(), 1);
                EXPECT_EQ(loaded.Para(0).*f.field, value);
            }
            // One more than the limit, and a value close to the lowest a LONG can hold. The second
            // also catches a check that looks at the upper bound alone.
            for (LONG value : {kMaxStoredCoordinate + 1, LONG(-0x7FFFFFFF)}) {
                FormatLists lists;
                lists.Add(StyledRun());
                ParaFormat para = SimpleParagraph("");
                para.*f.field = value;
                lists.Add(para);
                const Bytes bytes = Store(form.version, form.unicode, form.shortCounts, lists);
                FormatLists loaded;
                // LoadError gives -1 when nothing was raised. Any archive error will do here; the
                // test does not fix which.
                EXPECT_NE(LoadError(bytes, [&](CArchive& ar) {
                              CDrawUtils().SerializeFormatLists(form.version, form.unicode, ar, loaded.runs,
                                                                loaded.paras, form.shortCounts);
                          }),
                          -1);
            }
        }
    }
}

TEST(FormatLists, RunLengthsBeyondTheStoredRangeAreADamagedFile)
{
    // A line's positions and heights add these up while it is laid out. Only the full run forms
    // hold 32-bit lengths; the compact ones of the older versions cannot carry such values.
    struct Field {
        const char* name;
        LONG CharFormat::*field;
    };
    const Field fields[] = {{"size", &CharFormat::size},
                            {"leading", &CharFormat::leading},
                            {"spacing", &CharFormat::spacing},
                            {"baseline shift", &CharFormat::baselineShift}};
    const struct {
        int version;
        BOOL unicode;
        BOOL shortCounts;
    } forms[] = {{200, FALSE, FALSE}, {200, TRUE, FALSE}};
    for (const auto& form : forms) {
        for (const Field& f : fields) {
            SCOPED_TRACE(testing::Message() << form.version << " unicode " << form.unicode << " " << f.name);
            // The list mixes valid and invalid values, and IsStoredCoordinate below decides which
            // outcome is expected. The test thus follows the limit if that changes, and requires
            // the loader to apply the same rule.
            for (const LONG value : {kMaxStoredCoordinate, -kMaxStoredCoordinate, kMaxStoredCoordinate + 1,
                                     LONG(1936510192), LONG(-0x7FFFFFFF)}) {
                FormatLists lists;
                CharFormat run = StyledRun();
                run.*f.field = value;
                lists.Add(run);
                lists.Add(SimpleParagraph(""));
                const Bytes bytes = Store(form.version, form.unicode, form.shortCounts, lists);
                FormatLists loaded;
                const int error = LoadError(bytes, [&](CArchive& ar) {
                    CDrawUtils().SerializeFormatLists(form.version, form.unicode, ar, loaded.runs, loaded.paras,
                                                      form.shortCounts);
                });
                if (IsStoredCoordinate(value)) {
                    EXPECT_EQ(error, -1) << value;
                    // A run that is accepted must also have been added to its list, not just read
                    // without an error.
                    ASSERT_EQ(loaded.runs.GetSize(), 1);
                } else {
                    EXPECT_NE(error, -1) << value;
                }
            }
        }
    }
}

TEST(FormatLists, NarrowVersion200RunsAreTheirRawImages)
{
    FormatLists lists;
    lists.Add(StyledRun());
    const Bytes bytes = Store(200, FALSE, FALSE, lists);
    // In this form a run is written exactly as ToBytes lays it out, so the file is 4 + 184 + 4 =
    // 192 bytes: a count of one, the image and an empty paragraph list.
    const Bytes expected = Concat({Le32(1), ImageOf(StyledRun()), Le32(0)});
    EXPECT_EQ(bytes, expected);
    FormatLists loaded;
    Load(bytes, 200, FALSE, FALSE, loaded);
    EXPECT_EQ(ImageOf(loaded.Run(0)), ImageOf(StyledRun()));
}

TEST(ParagraphStream, ParagraphWithoutListWritesNoBulletBlock)
{
    const ParaFormat para = SimpleParagraph("Body");
    const Bytes narrow = StoreBytes([&](CArchive& ar) { CDrawUtils::WriteParaFormat(ar, para); });
    // Mask 0x9FF comes first as FF 09 00 00, and the indent of -3 is FD FF FF FF. A list kind of
    // zero is followed directly by the tab count, so a reader must look at the kind before it
    // expects a bullet.
    EXPECT_EQ(narrow, MakeBytes("FF 09 00 00  00 00 00 00  04 00 'Body'  01 00 00 00  02 00"
                                "01 00 00 00  02 00 00 00  FD FF FF FF  04 00 00 00  05 00 00 00  64 00 00 00"
                                "00 00  00 00  00 00"));

    ParaFormatUnicode wide;
    CDrawUtils::ParaFormatToUnicode(wide, para);
    const Bytes unicode = StoreBytes([&](CArchive& ar) { CDrawUtils::WriteParaFormatUnicode(ar, wide); });
    // The name's length counts characters, not bytes: 04 00 stands before eight bytes of UTF-16.
    // Everything else matches the narrow stream.
    EXPECT_EQ(unicode, MakeBytes("FF 09 00 00  00 00 00 00  04 00 42 00 6F 00 64 00 79 00  01 00 00 00  02 00"
                                 "01 00 00 00  02 00 00 00  FD FF FF FF  04 00 00 00  05 00 00 00  64 00 00 00"
                                 "00 00  00 00  00 00"));
}

TEST(ParagraphStream, NumberedParagraphWritesBulletAndCountedTabs)
{
    const ParaFormat para = NumberedParagraph();
    const Bytes bytes = StoreBytes([&](CArchive& ar) { CDrawUtils::WriteParaFormat(ar, para); });
    // The bullet follows its list kind: size -240 is 10 FF FF FF, and its texts are stored with a
    // length and without a terminator. A tab takes six bytes, a 4-byte position and a 2-byte kind,
    // so 720 of kind 0 is D0 02 00 00 00 00.
    const Bytes tail = MakeBytes("02 00"                                   // list kind
                                 "01 00 00 00  10 FF FF FF  33 22 11 00  00 00 00 00"
                                 "05 00 'Arial'  00  22  03 00  02 00  01 00 '('  02 00 ').'"
                                 "03 00  D0 02 00 00 00 00  A0 05 00 00 01 00  70 08 00 00 02 00"
                                 "00 00");
    // The next line steps back from the end by the tail's size, which would leave the buffer if
    // fewer bytes had been written.
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);

    ParaFormat read;
    std::memset(&read.tabStops, 0x7F, sizeof read.tabStops);   // the reader clears the rest
    LoadBytes(bytes, [&](CArchive& ar) { CDrawUtils::ReadParaFormat(ar, read); });
    EXPECT_EQ(ImageOf(read), ImageOf(para));
    for (int i = 3; i < 32; ++i) {
        EXPECT_EQ(read.tabStops[i], 0);
        EXPECT_EQ(read.tabKinds[i], 0);
    }
}

TEST(ParagraphStream, UnicodeStreamKeepsStyleNamesPerParagraph)
{
    // The nameless paragraph stands between two others, so a name carried over from the one
    // before, or a misread length of zero, would show in what follows.
    FormatLists lists;
    lists.Add(SimpleParagraph("Heading"));
    lists.Add(SimpleParagraph(""));
    lists.Add(NumberedParagraph());
    const Bytes bytes = Store(200, TRUE, FALSE, lists);
    FormatLists loaded;
    Load(bytes, 200, TRUE, FALSE, loaded);
    ASSERT_EQ(loaded.paras.GetSize(), 3);
    EXPECT_STREQ(loaded.Para(0).styleName, "Heading");
    EXPECT_STREQ(loaded.Para(1).styleName, "");
    // Comparing images covers the bullet and tabs of the third paragraph as well as the plain
    // fields.
    for (INT_PTR i = 0; i < 3; ++i)
        EXPECT_EQ(ImageOf(loaded.Para(i)), ImageOf(*static_cast<ParaFormat*>(lists.paras[i]))) << i;
}

TEST(ParagraphStream, ListKindZeroLeavesTheBulletZeroed)
{
    ParaFormat para = SimpleParagraph("");
    // These bullet values are set while the list kind is zero, so the writer has to leave them
    // out.
    para.bullet.size = -240;                 // not written without a list
    std::strcpy(para.bullet.faceName, "Symbol");
    const Bytes bytes = StoreBytes([&](CArchive& ar) { CDrawUtils::WriteParaFormat(ar, para); });
    ParaFormat read;
    // A leftover value in the target shows that the reader clears the bullet itself and does not
    // rely on a fresh record.
    read.bullet.size = 5;
    LoadBytes(bytes, [&](CArchive& ar) { CDrawUtils::ReadParaFormat(ar, read); });
    EXPECT_EQ(read.bullet.size, 0);
    EXPECT_STREQ(read.bullet.faceName, "");
}

TEST(ParagraphStream, DamagedStreamsRaiseTheArchiveError)
{
    const Bytes good = StoreBytes([&](CArchive& ar) { CDrawUtils::WriteParaFormat(ar, NumberedParagraph()); });
    // Each call reads into a new record, so a failed read leaves nothing behind for the next
    // check.
    auto readNarrow = [](CArchive& ar) {
        ParaFormat p;
        CDrawUtils::ReadParaFormat(ar, p);
    };
    auto readUnicode = [](CArchive& ar) {
        ParaFormatUnicode p;
        CDrawUtils::ReadParaFormatUnicode(ar, p);
    };
    // The undamaged stream must load first; otherwise the failures below would prove nothing about
    // the damage.
    EXPECT_EQ(LoadError(good, readNarrow), -1);

    // The two 4-byte masks that stand before the style name's length.
    const Bytes nameHead = MakeBytes("00 00 00 00  00 00 00 00");
    Bytes longName = Concat({nameHead, MakeBytes("64 00"), Bytes(100, 'a')});   // 100 > 99 characters
    EXPECT_EQ(LoadError(longName, readNarrow), CArchiveException::badIndex);
    // 100 characters take 200 bytes here, and all of them are present, so the refusal comes from
    // the length and not from running out of data.
    Bytes longWideName = Concat({nameHead, MakeBytes("64 00"), Bytes(200, 'a')});
    EXPECT_EQ(LoadError(longWideName, readUnicode), CArchiveException::badIndex);
    // 99 characters (0x63) and a terminator just fill the name field. The 36 zero bytes are the
    // rest of the 46-byte paragraph after the masks and the length: 46 - 8 - 2.
    Bytes maxName = Concat({nameHead, MakeBytes("63 00"), Bytes(99, 'a'), Bytes(36, 0)});
    EXPECT_EQ(LoadError(maxName, readNarrow), -1);

    // Bullet texts: the face name fits 31 characters, the left and right texts 3.
    Bytes longPrefix = good;
    // Counted from the end: closing word, three tabs and their count make 22 bytes, the text ")."
    // with its length 4, and "(" with its length 3, so the length sits 29 bytes back. The
    // assertion after it guards this sum against a change of format.
    const size_t prefixAt = good.size() - (2 + 3 * 6 + 2) - (2 + 2) - (2 + 1);   // the count before "("
    ASSERT_EQ(longPrefix[prefixAt], 1);
    longPrefix[prefixAt] = 4;
    EXPECT_EQ(LoadError(longPrefix, readNarrow), CArchiveException::badIndex);

    Bytes tooManyTabs = good;
    // The tab count lies 2 + 18 + 2 = 22 bytes before the end. A record has room for 32 tabs, so
    // 33 is the first count that would write past the arrays.
    const size_t tabsAt = good.size() - 2 - 3 * 6 - 2;
    ASSERT_EQ(tooManyTabs[tabsAt], 3);
    tooManyTabs[tabsAt] = 33;
    EXPECT_EQ(LoadError(tooManyTabs, readNarrow), CArchiveException::badIndex);

    // One byte is missing from the closing word, after all fields have been read, and that still
    // counts as an error.
    EXPECT_EQ(LoadError(Bytes(good.begin(), good.end() - 1), readNarrow), CArchiveException::endOfFile);
}

TEST(FormatLists, CountsBeyondTheDataAreRefusedBeforeAllocating)
{
    struct Case {
        int version;
        BOOL unicode;
        BOOL shortCounts;
        Bytes bytes;
    };
    // Each count promises more than the data holds. The first three have no records behind them at
    // all. The fourth has one run of 94 bytes, then announces two paragraphs with data for one.
    // The last announces two runs and holds one of 184 bytes.
    const Case cases[] = {
        {200, FALSE, FALSE, Le32(0x7FFFFFFF)},
        {200, TRUE, FALSE, Concat({Le32(0), Le32(0xFFFFFFFF)})},
        {150, FALSE, TRUE, MakeBytes("FF FF")},
        {151, TRUE, FALSE, Concat({Le32(1), Bytes(94, 0), Le32(2), Bytes(334, 0)})},
        {200, FALSE, FALSE, Concat({Le32(2), Bytes(184, 0)})},
    };
    for (const Case& c : cases) {
        FormatLists lists;
        // Checking the count against the remaining bytes first avoids reserving memory for
        // billions of records that cannot follow.
        EXPECT_EQ(LoadError(c.bytes,
                              [&](CArchive& ar) {
                                  CDrawUtils::SerializeFormatLists(c.version, c.unicode, ar, lists.runs, lists.paras,
                                                                   c.shortCounts);
                              }),
                  CArchiveException::endOfFile)
            << c.version;
        // The refused list got no record, even where the data held a first one.
        EXPECT_EQ(lists.paras.GetSize(), 0) << c.version;
        // The fourth case may keep a run, since its run list was complete before the paragraph
        // count failed.
        EXPECT_LE(lists.runs.GetSize(), 1) << c.version;
        // Only the last case has 188 bytes, so the size picks it out. Its first run was complete
        // in the data and must still not have been added.
        if (c.bytes.size() == 4 + 184) {
            EXPECT_EQ(lists.runs.GetSize(), 0);
        }
    }
}

TEST(FormatLists, LoadedRecordsStayOwnedByTheListsWhenLoadingFails)
{
    FormatLists lists;
    lists.Add(StyledRun());
    lists.Add(StyledRun());
    // Two runs of 184 bytes follow the 4-byte count, so the second starts at 188. Its style name
    // begins 12 bytes in and fills 100 bytes, all of which are overwritten next.
    Bytes bytes = Store(200, FALSE, FALSE, lists);
    // The second run's style name loses its terminator.
    std::memset(&bytes[4 + 184 + 12], 'x', 100);
    FormatLists loaded;
    EXPECT_EQ(LoadError(bytes,
                          [&](CArchive& ar) {
                              CDrawUtils::SerializeFormatLists(200, FALSE, ar, loaded.runs, loaded.paras, FALSE);
                          }),
              CArchiveException::badIndex);
    // The first run was added before the second was read, and the failed one is not in the list. A
    // caller must therefore free its lists after an error too.
    EXPECT_EQ(loaded.runs.GetSize(), 1);   // freed by the lists' owner
}

TEST(FormatLists, ShortCountsRefuseListsTheyCannotTell)
{
    // One run on the stack fills every slot, so plain arrays are used here: the destructor of
    // FormatLists would try to delete it 65536 times.
    CharFormat run;
    CPtrArray runs, paras;
    // 0x10000 is the smallest count that does not fit 16 bits; it would be stored as 0 and the
    // file would look empty.
    runs.SetSize(0x10000);
    for (INT_PTR i = 0; i < runs.GetSize(); ++i)
        runs[i] = &run;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    try {
        CDrawUtils::SerializeFormatLists(150, FALSE, ar, runs, paras, TRUE);
        // Reached when no exception was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "stored a count that does not fit 16 bits";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::generic);
        // MFC throws its exceptions as pointers, so the handler has to release this one itself.
        e->Delete();
    }
    // Storing stopped halfway, so the archive is closed without writing out what it still holds in
    // its buffer.
    ar.Abort();
}

}  // namespace format_lists_tests

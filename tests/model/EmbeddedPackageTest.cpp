/*
 * Puts one valid package through a storage round trip, feeds the byte reader damaged records, and
 * checks which packages are refused when opened. Sample() supplies the valid package, and every
 * damaged record except the empty one is its serialized form altered in one respect, so a refusal
 * points at that alteration. Both readers report failure through their return value, and the
 * output package is inspected as well. The opening test needs no storage, since the decision rests
 * on name, content and mode alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/EmbeddedPackage.h"
#include "platform/storage/Storage.h"

namespace embedded_package_tests {

CEmbeddedPackage Sample()
{
    CEmbeddedPackage package;
    package.m_strName = "notes.txt";
    package.m_dwMode = 0640;
    package.m_content = {'a', 'b', 'c'};
    return package;
}

TEST(EmbeddedPackage, TheRecordReadsBackThroughTheItemsStorage)
{
    CStorage storage;
    Sample().Write(storage);
    CEmbeddedPackage read;
    ASSERT_TRUE(CEmbeddedPackage::Read(storage, read));
    EXPECT_STREQ(read.m_strName, "notes.txt");
    EXPECT_EQ(read.m_dwMode, 0640u);
    EXPECT_EQ(read.m_content, (std::vector<BYTE>{'a', 'b', 'c'}));
    EXPECT_FALSE(read.IsLinked());

    CStorage empty;   // an object of another container, or of a file written before packages
    EXPECT_FALSE(CEmbeddedPackage::Read(empty, read));
}

TEST(EmbeddedPackage, DamagedRecordsAreRefusedWhole)
{
    // The edits below rely on fixed offsets in these bytes: layout number at 0, linked flag at 2,
    // name length at 8 to 11, name from 12. A change to the record's layout must move them too.
    const std::vector<BYTE> good = Sample().ToBytes();
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"cut short", std::vector<BYTE>(good.begin(), good.end() - 1)});
    std::vector<BYTE> longer = good;
    longer.push_back(0);
    cases.push_back({"bytes after the end", longer});
    std::vector<BYTE> layout = good;
    layout[0] = 2;
    cases.push_back({"another layout", layout});
    std::vector<BYTE> flag = good;
    flag[2] = 1;   // says linked, names no file
    cases.push_back({"a link without a path", flag});
    std::vector<BYTE> zero = good;
    zero[12] = 0;   // the name's first byte
    cases.push_back({"a zero byte in the name", zero});
    std::vector<BYTE> huge = good;
    // Read low byte first, the four bytes give 0x7FFFFFFF, the largest signed 32-bit value. A
    // bounds check that added it to the offset 12 in signed arithmetic would overflow.
    huge[8] = 0xFF;
    huge[9] = 0xFF;
    huge[10] = 0xFF;
    huge[11] = 0x7F;   // a name longer than the record
    cases.push_back({"a length past the end", huge});
    for (const Case& c : cases) {
        CEmbeddedPackage read = Sample();
        // The damaged bytes still carry "notes.txt", so a different name here shows up a reader
        // that fills in fields before it has checked the whole record.
        read.m_strName = "kept";
        EXPECT_FALSE(CEmbeddedPackage::FromBytes(c.bytes, read)) << c.what;
        EXPECT_STREQ(read.m_strName, "kept") << c.what;   // the package is left as it was
    }
}

TEST(EmbeddedPackage, ProgramsAndDesktopEntriesAreRefusedToOpen)
{
    struct Case {
        const char* name;
        std::vector<BYTE> content;
        DWORD mode;
        bool refused;
    };
    // Name, first bytes and mode can each cause refusal alone. "# n" passes where "#!/" does not,
    // 0601 is refused for its single execute bit, and the desktop suffix matches in any letter
    // case.
    const Case cases[] = {
        {"photo.png", {0x89, 'P', 'N', 'G'}, 0644, false},
        {"notes.txt", {'#', ' ', 'n'}, 0600, false},
        {"run", {'#', '!', '/'}, 0644, true},
        {"a.out", {0x7F, 'E', 'L', 'F'}, 0644, true},
        {"data.bin", {'x'}, 0700, true},
        {"data.bin", {'x'}, 0601, true},
        {"app.desktop", {'x'}, 0644, true},
        {"../-App.Desktop", {'x'}, 0644, true},
        {"named", {'[', 'D', 'e', 's', 'k', 't', 'o', 'p', ' ', 'E', 'n', 't', 'r', 'y', ']'}, 0644, true},
    };
    for (const Case& c : cases) {
        CEmbeddedPackage package;
        package.m_strName = c.name;
        package.m_content = c.content;
        package.m_dwMode = c.mode;
        EXPECT_EQ(package.IsRefusedToOpen() != FALSE, c.refused) << c.name << " mode " << std::oct << c.mode;
    }
}

}  // namespace embedded_package_tests

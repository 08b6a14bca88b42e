/*
 * Checks CProfile, which keeps settings in an ini text file: where the default file lies, how
 * entries are found and parsed, and how writes edit the text. Tests prepare the file with
 * WriteText or through the profile and compare it with ReadText, so comments, blank lines and line
 * ends count as well as values. The fixture supplies a separate folder, and ScopedEnv redirects
 * the environment variables that select the default path. A read may rely on text loaded earlier,
 * but a write has to take in what is on disk at that moment.
 */
#include "platform/mfc/Profile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace profile_tests {

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path)
{
    // Reads the bytes unchanged, so line ends can be compared exactly. A file that cannot be
    // opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // The text is copied before the variable is changed, because setenv and unsetenv may
        // invalidate the pointer getenv returned. A variable that was not set leaves m_old without
        // a value, which differs from one set to empty text.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Objects in nested scopes are destroyed in reverse order, so each puts back the value that
    // was in force when it was created.
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp fills in the X characters in place and so needs a writable array.
        char folder[] = "/tmp/quillomark-profile-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        m_ini = m_folder / "test.ini";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
    fs::path m_ini;
};

TEST_F(ProfileTest, DefaultPathFollowsXdgConfigHome)
{
    // Only path text is compared here, so these folders do not have to exist.
    ScopedEnv home("HOME", "/home/someone");
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/custom/config");
        EXPECT_EQ(CProfile::DefaultPath(), CString("/custom/config/quillomark/quillomark.ini"));
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "");
        EXPECT_EQ(CProfile::DefaultPath(), CString("/home/someone/.config/quillomark/quillomark.ini"));
    }
    ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(CProfile().GetFilePath(), CString("/home/someone/.config/quillomark/quillomark.ini"));
}

TEST_F(ProfileTest, RoundTripThroughTheConfigFolder)
{
    // The config folder does not exist yet, so the first write has to create it and the folder
    // below it.
    ScopedEnv xdg("XDG_CONFIG_HOME", (m_folder / "config").c_str());
    {
        CProfile profile;
        EXPECT_EQ(profile.GetProfileString("Settings", "Units", "mm"), CString("mm"));
        EXPECT_TRUE(profile.WriteProfileString("Settings", "Units", "inch"));
        EXPECT_TRUE(profile.WriteProfileInt("Settings", "Zoom", -150));
        // Written through at once: another reader sees it while this profile is still open.
        CProfile other;
        EXPECT_EQ(other.GetProfileString("Settings", "Units"), CString("inch"));
        EXPECT_EQ(profile.GetProfileString("Settings", "Units"), CString("inch"));
    }
    const fs::path folder = m_folder / "config" / "quillomark";
    // The folder made by that write is open to its owner alone.
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(ReadText(folder / "quillomark.ini"), "[Settings]\nUnits=inch\nZoom=-150\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    CProfile again;
    // GetProfileInt returns a UINT, so the cast is needed to see the stored -150 as a negative
    // number again.
    EXPECT_EQ(static_cast<int>(again.GetProfileInt("Settings", "Zoom", 0)), -150);
}

TEST_F(ProfileTest, WritesKeepChangesOtherProcessesSaved)
{
    CProfile first(m_ini.c_str());
    CProfile second(m_ini.c_str());
    // Both profiles load the still missing file before either writes. The second one's copy
    // therefore lacks x=1 when it saves y, and writing that copy out as it stands would lose the
    // first one's change.
    EXPECT_EQ(first.GetProfileString("A", "x", "none"), CString("none"));   // loaded now
    EXPECT_EQ(second.GetProfileString("A", "y", "none"), CString("none"));
    EXPECT_TRUE(first.WriteProfileString("A", "x", "1"));
    EXPECT_TRUE(second.WriteProfileString("A", "y", "2"));
    EXPECT_TRUE(first.WriteProfileString("B", "z", "3"));
    // A section added at the end is set off from the one before it by a blank line.
    EXPECT_EQ(ReadText(m_ini), "[A]\nx=1\ny=2\n\n[B]\nz=3\n");
}

TEST_F(ProfileTest, LookupIgnoresCaseBlanksAndQuotes)
{
    WriteText(m_ini,
              "[Settings]\n"
              "  Zoom =  150  \n"
              "Title=\"  quoted  \"\n"
              "Single='x'\n"
              "Unbalanced=\"x\n"
              "; Hidden=comment\n"
              "[other]\n"
              "Zoom=1\n");
    CProfile profile(m_ini.c_str());
    // Blanks around the key and the value are dropped; the quoted title in the next check keeps
    // its inner blanks.
    EXPECT_EQ(profile.GetProfileString("SETTINGS", "zoom"), CString("150"));
    EXPECT_EQ(profile.GetProfileString("settings", "TITLE"), CString("  quoted  "));
    EXPECT_EQ(profile.GetProfileString("Settings", "Single"), CString("x"));
    // Quotes are removed only as a matching pair, so a lone opening quote stays part of the value.
    EXPECT_EQ(profile.GetProfileString("Settings", "Unbalanced"), CString("\"x"));
    // A line that starts with a semicolon is a comment, so even its exact text does not work as a
    // key.
    EXPECT_EQ(profile.GetProfileString("Settings", "; Hidden", "none"), CString("none"));
    EXPECT_EQ(profile.GetProfileString("OTHER", "Zoom"), CString("1"));
    EXPECT_EQ(profile.GetProfileString("Missing", "Zoom"), CString(""));

    // A write finds the entry whatever its case and keeps the file's spelling of the key.
    EXPECT_TRUE(profile.WriteProfileString("settings", "ZOOM", "200"));
    // The changed line is written afresh: the blanks around the old key and value are gone, but
    // Zoom keeps the file's spelling rather than the caller's ZOOM.
    EXPECT_NE(ReadText(m_ini).find("\nZoom=200\n"), std::string::npos);
}

TEST_F(ProfileTest, IntegersParseLikeThePlatform)
{
    WriteText(m_ini, "[N]\na=12abc\nb=-3\nc=+7\nd=abc\ne=\nf=  42  \ng=4294967297\nh=--1\n");
    CProfile profile(m_ini.c_str());
    // Parsing takes an optional sign and then digits up to the first other character, so 12abc
    // gives 12 and --1 gives 0. An entry with text but no digits gives 0, not the default.
    // 4294967297 is 2 to the power 32 plus 1, which leaves 1 after wrapping.
    const struct {
        const char* entry;
        UINT expected;
    } cases[] = {
        {"a", 12u},
        {"b", static_cast<UINT>(-3)},
        {"c", 7u},
        {"d", 0u},
        {"e", 99u},          // empty: the default
        {"f", 42u},
        {"g", 1u},           // wraps at 32 bits
        {"h", 0u},
        {"missing", 99u},
    };
    // The default 99 matches none of the parsed results, so it shows plainly when the default was
    // used.
    for (const auto& c : cases)
        EXPECT_EQ(profile.GetProfileInt("n", c.entry, 99), c.expected) << c.entry;
    // A negative default comes back converted to UINT, just as a stored negative number does.
    EXPECT_EQ(profile.GetProfileInt("No Section", "a", -5), static_cast<UINT>(-5));
}

TEST_F(ProfileTest, EditsKeepEveryLineTheyDoNotChange)
{
    WriteText(m_ini,
              "; Quillomark settings\n"
              "\n"
              "[Settings]\n"
              "# kept comment\n"
              "Units = mm\n"
              "Grid=1\n"
              "a line without equals\n"
              "\n"
              "[Recent File List]\n"
              "File1=/a.qmk\n"
              "\n"
              "[Window]\n"
              "Left=10\n");
    CProfile profile(m_ini.c_str());
    EXPECT_TRUE(profile.WriteProfileString("Settings", "Grid", "0"));          // change
    // The new entry goes after the section's last line with text, ahead of the blank line that
    // separates the sections.
    EXPECT_TRUE(profile.WriteProfileString("Settings", "Snap", "1"));          // add to a section
    // A null value deletes the entry, but its header stays even though the section is now empty.
    EXPECT_TRUE(profile.WriteProfileString("Window", "Left", nullptr));        // delete an entry
    // A null entry name deletes the section with its header, and just one blank line remains
    // between its neighbours.
    EXPECT_TRUE(profile.WriteProfileString("Recent File List", nullptr, nullptr));  // a section
    EXPECT_TRUE(profile.WriteProfileString("Colors", "Paper", "255"));         // a new section
    // Writing the value already stored leaves the line alone, so the blanks in "Units = mm"
    // survive; a rewritten line would have none.
    EXPECT_TRUE(profile.WriteProfileString("Settings", "Units", "mm"));        // unchanged value
    // Deleting what is not there succeeds and changes nothing.
    EXPECT_TRUE(profile.WriteProfileString("Window", "Missing", nullptr));
    EXPECT_TRUE(profile.WriteProfileString("Missing", nullptr, nullptr));

    EXPECT_EQ(ReadText(m_ini),
              "; Quillomark settings\n"
              "\n"
              "[Settings]\n"
              "# kept comment\n"
              "Units = mm\n"
              "Grid=0\n"
              "a line without equals\n"
              "Snap=1\n"
              "\n"
              "[Window]\n"
              "\n"
              "[Colors]\n"
              "Paper=255\n");
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1", "gone"), CString("gone"));
    EXPECT_EQ(profile.GetProfileString("Window", "Left", "gone"), CString("gone"));
}

TEST_F(ProfileTest, KeepsLineEndsAndPermissionsOfTheFile)
{
    WriteText(m_ini, "[A]\r\nx=1\r\n");
    fs::permissions(m_ini, fs::perms::owner_read | fs::perms::owner_write);
    CProfile profile(m_ini.c_str());
    EXPECT_EQ(profile.GetProfileString("A", "x"), CString("1"));
    EXPECT_TRUE(profile.WriteProfileString("A", "y", "2"));
    // The added line takes the file's own CR LF ending instead of a bare line feed.
    EXPECT_EQ(ReadText(m_ini), "[A]\r\nx=1\r\ny=2\r\n");
    EXPECT_EQ(fs::status(m_ini).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProfileTest, BinaryValuesUseTheFrameworkLetters)
{
    CProfile profile(m_ini.c_str());
    const BYTE bytes[] = {0x00, 0x0F, 0xF0, 0xAB, 0xFF};
    ASSERT_TRUE(profile.WriteProfileBinary("Data", "Blob", bytes, sizeof bytes));
    // Each byte becomes two letters counted from A, low half first. For 0xAB the low half 11 gives
    // L and the high half 10 gives K, hence LK.
    EXPECT_EQ(profile.GetProfileString("Data", "Blob"), CString("AAPAAPLKPP"));

    LPBYTE data = nullptr;
    UINT size = 0;
    // The profile is a temporary that is gone after this statement, but the buffer belongs to the
    // caller, who frees it with delete[].
    ASSERT_TRUE(CProfile(m_ini.c_str()).GetProfileBinary("data", "blob", &data, &size));
    // The size has to match before memcmp runs, or the comparison could read past the end of
    // bytes.
    ASSERT_EQ(size, sizeof bytes);
    EXPECT_EQ(std::memcmp(data, bytes, size), 0);
    delete[] data;

    // Bad in turn: an odd number of letters, a letter beyond P, lower-case letters and no data at
    // all. The loop adds an entry that does not exist.
    WriteText(m_ini, "[Data]\nOdd=ABC\nOutside=AZ\nLower=aa\nEmpty=\n");
    CProfile damaged(m_ini.c_str());
    for (const char* entry : {"Odd", "Outside", "Lower", "Empty", "Missing"}) {
        // The outputs start with values that cannot be mistaken for a result, which shows that a
        // failed read resets them to null and 0.
        data = reinterpret_cast<LPBYTE>(1);
        size = 7;
        EXPECT_FALSE(damaged.GetProfileBinary("Data", entry, &data, &size)) << entry;
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(size, 0u);
    }
}

TEST_F(ProfileTest, FailedWritesReturnFalseAndChangeNothing)
{
    // The folder cannot be created: a regular file stands where it should be.
    WriteText(m_folder / "file", "x");
    CProfile blocked((m_folder / "file" / "quillomark.ini").c_str());
    EXPECT_FALSE(blocked.WriteProfileString("A", "x", "1"));
    // The refused value must not linger in memory either, so the read falls back to the default.
    EXPECT_EQ(blocked.GetProfileString("A", "x", "default"), CString("default"));

    // A profile that exists but cannot be read is never overwritten.
    fs::create_directory(m_folder / "dir.ini");
    // A folder with the profile's name exists but cannot be read as a file.
    CProfile unreadable((m_folder / "dir.ini").c_str());
    EXPECT_FALSE(unreadable.WriteProfileString("A", "x", "1"));
    EXPECT_TRUE(fs::is_directory(m_folder / "dir.ini"));

    // What the file could not hold is refused rather than written wrongly.
    CProfile profile(m_ini.c_str());
    // A line break would cut the entry in two, an equals sign in the key would shift where the
    // value begins, and a bracket in the section name would close the header early. A null section
    // names no place to write.
    EXPECT_FALSE(profile.WriteProfileString("A", "x", "two\nlines"));
    EXPECT_FALSE(profile.WriteProfileString("A", "x=y", "1"));
    EXPECT_FALSE(profile.WriteProfileString("A]", "x", "1"));
    EXPECT_FALSE(profile.WriteProfileString(nullptr, "x", "1"));
    // The four refused writes must not even create an empty file.
    EXPECT_FALSE(fs::exists(m_ini));
}

}  // namespace

}  // namespace profile_tests

// The application object: settings kept from run to run, units, text defaults, palettes,
// drawing defaults, the gradient presets and the word list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "commands/FindReplaceState.h"
#include "app/TelvaApp.h"
#include "app/UnitTable.h"
#include "app/UnitTableEntry.h"
#include "app/res/resource.h"
#include "core/ProgramFolder.h"
#include "model/DrawingDefaults.h"
#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "core/OutlineRecord.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/FileSystem.h"

namespace telva_app_tests {

namespace fs = std::filesystem;

namespace {

// Each test gets its own configuration folder, set before the profile is first used, and one
// application object at a time.
class TelvaAppTest : public ::testing::Test {
protected:
    // The order matters here: the folder is created first, the environment then points at it, and
    // only after that is the application object built, so settings read or written by the object
    // land in the temporary folder and not in the home of whoever runs the suite.
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place with a unique suffix, so the pattern has
        // to be a writable array; a pointer to a string literal would not do.
        char pattern[] = "/tmp/quillomark-app-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // The last argument, 1, overwrites a value already in the environment, including the one
        // the previous test left behind.
        setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        m_app = std::make_unique<CTelvaApp>();
    }

    // The application object goes first, while its folder still exists. The message box answer is
    // global and may hold a lambda that captures a local of the test body by reference, so it has
    // to be cleared before another test can call it.
    void TearDown() override
    {
        m_app.reset();
        SetMessageBoxAnswer(nullptr);
        fs::remove_all(m_folder);
    }

    // The next run of the program, reading what this one saved.
    void Restart()
    {
        // make_unique builds the new object before the assignment destroys the old one. Without
        // this reset two application objects would exist for a moment.
        m_app.reset();
        m_app = std::make_unique<CTelvaApp>();
    }

    // Names a file inside this test's folder, so TearDown removes it with the rest.
    std::string Path(const char* name) const { return (fs::path(m_folder) / name).string(); }

    std::string m_folder;
    std::unique_ptr<CTelvaApp> m_app;
};

// --- Application object ---------------------------------------------------------------------

TEST_F(TelvaAppTest, ConstructorSetsTheDocumentedDefaults)
{
    // Constructing the object is enough to register it: AfxGetApp returns the very object the
    // fixture holds.
    EXPECT_EQ(m_app.get(), AfxGetApp());
    EXPECT_EQ(m_app->m_guiFontId, DEFAULT_GUI_FONT);   // the platform reports version 5
    EXPECT_EQ(m_app->m_newShell, 1);
    EXPECT_EQ(m_app->m_jpegQuality, 100);
    EXPECT_EQ(m_app->m_hitTolerance, 40);
    EXPECT_EQ(m_app->m_transformPage, 2);
    // A negative LOGFONT height asks for a character height rather than a cell height.
    EXPECT_EQ(m_app->m_defaultLogFont.lfHeight, -240);
    EXPECT_EQ(m_app->m_defaultLogFont.lfCharSet, DEFAULT_CHARSET);
    // 0x22 is FF_SWISS (0x20) combined with VARIABLE_PITCH (0x02).
    EXPECT_EQ(m_app->m_defaultLogFont.lfPitchAndFamily, 0x22);
    EXPECT_STREQ(m_app->m_defaultLogFont.lfFaceName, "Arial");
    EXPECT_EQ(m_app->m_scriptSizeDivisor, 2);
    // The resolution depends on the display the test runs on, so only its sign can be checked.
    EXPECT_GT(m_app->m_screenDpiX, 0);
}

TEST_F(TelvaAppTest, BitmapBudgetDependsOnThePlatform)
{
    EXPECT_EQ(CTelvaApp::GetWindowsPlatform(), VER_PLATFORM_WIN32_NT);
    // 2048 * 2048 * 4 is 16777216, exactly the smaller of the two budgets, so a bitmap of that
    // size still fits. One more row makes 16785408 bytes, which is over the smaller budget but
    // well under the larger one, 33554432.
    const long long bitmap2048 = 2048LL * 2048 * 4;
    const long long bitmap2049 = 2049LL * 2048 * 4;
    // The stored platform is overwritten to reach both branches on one machine. GetMaxBitmapBytes
    // goes by this member and not by a fresh call of GetWindowsPlatform.
    m_app->m_platform = VER_PLATFORM_WIN32_NT;
    EXPECT_EQ(m_app->GetMaxBitmapBytes(), 33554432);
    EXPECT_LE(bitmap2049, m_app->GetMaxBitmapBytes());
    m_app->m_platform = VER_PLATFORM_WIN32_WINDOWS;
    EXPECT_EQ(m_app->GetMaxBitmapBytes(), 16777216);
    EXPECT_LE(bitmap2048, m_app->GetMaxBitmapBytes());
    EXPECT_GT(bitmap2049, m_app->GetMaxBitmapBytes());
}

TEST_F(TelvaAppTest, ProgramFolderIsTheExecutablesFolder)
{
    char folder[MAX_PATH];
    ASSERT_TRUE(CTelvaApp::GetProgramFolder(folder));
    // The folder comes back with a trailing slash, which GetExecutableFolder and the free
    // GetProgramFolder leave off. Code that joins file names has to know which of them it called.
    EXPECT_EQ(std::string(folder), GetExecutableFolder() + "/");
    EXPECT_EQ(std::string(folder), std::string(GetProgramFolder().GetString()) + "/");
    // The relative path is given with backslashes and a leading one; the result has forward
    // slashes and a single separator after the folder.
    EXPECT_EQ(std::string(CTelvaApp::GetProgramFilePath("\\Resources\\Gradient Preset.dat").GetString()),
              GetExecutableFolder() + "/Resources/Gradient Preset.dat");
}

TEST_F(TelvaAppTest, MouseMovesDoNotRestartIdleProcessing)
{
    // In MFC's message loop a message for which IsIdleMessage returns FALSE does not start a new
    // round of idle calls. A key press does, so commands get updated after typing but not on each
    // mouse move.
    MSG msg = {};
    msg.message = WM_MOUSEMOVE;
    EXPECT_FALSE(m_app->IsIdleMessage(&msg));
    msg.message = WM_NCMOUSEMOVE;
    EXPECT_FALSE(m_app->IsIdleMessage(&msg));
    msg.message = WM_KEYDOWN;
    EXPECT_TRUE(m_app->IsIdleMessage(&msg));
}

TEST_F(TelvaAppTest, TextUpdateWaitsForAnActiveView)
{
    // There is no view in this test, so the pending flag has to survive the idle call. The first
    // pass, count 0, returns TRUE to ask for another; the next returns FALSE, so the loop can go
    // to sleep although the update is still waiting.
    m_app->m_textUpdatePending = 1;
    EXPECT_TRUE(m_app->OnIdle(0));
    EXPECT_EQ(m_app->m_textUpdatePending, 1);
    EXPECT_FALSE(m_app->OnIdle(1));
}

TEST_F(TelvaAppTest, FindStatePointsAtTheApplicationsTexts)
{
    // Text is put in beforehand to show that InitFindState clears the buffer and does not take
    // over an earlier search.
    std::strcpy(m_app->m_findText, "old");
    m_app->InitFindState();
    ASSERT_NE(m_app->m_findState, nullptr);
    EXPECT_EQ(m_app->m_findState->dialog, nullptr);
    // This compares addresses, not characters: the state refers to the application's own buffers,
    // so an edit made through either is seen by both, and the state must not outlive the
    // application object.
    EXPECT_EQ(m_app->m_findState->findText, m_app->m_findText);
    EXPECT_EQ(m_app->m_findState->replaceText, m_app->m_replaceText);
    EXPECT_STREQ(m_app->m_findText, "");
    EXPECT_EQ(m_app->m_findState->firstSearch, 1);
    EXPECT_EQ(m_app->m_findState->found, 0);
    m_app->FreeFindState();
    EXPECT_EQ(m_app->m_findState, nullptr);
}

TEST_F(TelvaAppTest, PdfDefaults)
{
    // Two fields are set to other values first, so the checks below prove that InitPdfDefaults
    // writes them and does not merely find them untouched.
    m_app->m_pdfSettings.bitmapQuality = 3;
    m_app->m_pdfSettings.markFlags[2] = 1;
    m_app->InitPdfDefaults();
    const PdfExportSettings& pdf = m_app->m_pdfSettings;
    EXPECT_EQ(pdf.bitmapCompression, 1);
    EXPECT_EQ(pdf.bitmapQuality, 80);
    EXPECT_EQ(pdf.target, 0);
    EXPECT_EQ(pdf.compressTextAndLineArt, 1);
    EXPECT_EQ(pdf.embedAllFonts, 1);
    EXPECT_EQ(pdf.includeMarksAndBleeds, 0);
    EXPECT_EQ(pdf.markFlags[2], 0);
    EXPECT_EQ(pdf.markMeasurements[0], 5);
    EXPECT_EQ(pdf.markMeasurements[2], 360);
    EXPECT_EQ(pdf.bleed.left, 180);
    EXPECT_EQ(pdf.bleed.bottom, 180);
}

// --- Option settings ------------------------------------------------------------------------

// Each option by its key; the two "UseCurrent" flags are kept where the model reads them.
int* IntOption(CTelvaApp& app, const std::string& key)
{
    // The table is built on each call because it holds the addresses of this particular object's
    // members. GridLineType and the two UseCurrent keys are not in it, so for them the search ends
    // in the null return below.
    const struct {
        const char* key;
        int* value;
    } options[] = {
        {"MeasurementUnits", &app.m_measurementUnit}, {"FitError", &app.m_fitError},
        {"ObjectNudgeSize", &app.m_objectNudgeSize},  {"GridSize", &app.m_gridSize},
        {"ShadowOffset", &app.m_shadowOffset},        {"ExtrudeRotationStep", &app.m_extrudeRotationStep},
        {"BitmapExportPad", &app.m_bitmapExportPad},  {"UseGrid", &app.m_useGrid},
        {"SnapToGrid", &app.m_snapToGrid},            {"ShowTextFrameOutline", &app.m_showTextFrameOutline},
        {"ShowTipAtStartUp", &app.m_showTipAtStartUp}, {"JpegQuality", &app.m_jpegQuality},
        {"ColorModel", &app.m_colorModel},            {"UndoLevels", &app.m_undoLevels},
    };
    for (const auto& option : options)
        if (key == option.key)
            return option.value;
    return nullptr;
}

int OptionValue(CTelvaApp& app, const std::string& key)
{
    // The three special keys have to be dealt with before the last line, which dereferences the
    // result of IntOption. A key added to kOptions therefore needs either a row in that table or a
    // branch both here and in SetOptionValue.
    if (key == "GridLineType")
        return app.m_gridLineType;
    if (key == "UseCurrentFill")
        return DrawingDefaults::UseCurrentFill() ? 1 : 0;
    if (key == "UseCurrentOutline")
        return DrawingDefaults::UseCurrentOutline() ? 1 : 0;
    return *IntOption(app, key);
}

// Mirrors OptionValue. The UseCurrent functions return references, so calling them on the left of
// an assignment changes the shared flag itself.
void SetOptionValue(CTelvaApp& app, const std::string& key, int value)
{
    // This member is a SHORT, which is why it cannot share the table of int pointers; a value
    // outside 16 bits would lose its upper part.
    if (key == "GridLineType")
        app.m_gridLineType = static_cast<SHORT>(value);
    else if (key == "UseCurrentFill")
        DrawingDefaults::UseCurrentFill() = value != 0;
    else if (key == "UseCurrentOutline")
        DrawingDefaults::UseCurrentOutline() = value != 0;
    else
        *IntOption(app, key) = value;
}

// One row serves two tests: the default is checked with an empty profile, and the saved value is
// carried through an exit and a restart.
struct OptionCase {
    const char* key;
    int loadDefault;   // with no profile entry
    // It has to differ from loadDefault, or a setting that was lost would still pass the round
    // trip.
    int saved;         // a value that differs from it
};

// These are the values LoadOptions falls back on, which need not be those the constructor sets:
// JpegQuality is 100 after construction but 30 after loading without an entry.
const OptionCase kOptions[] = {
    {"MeasurementUnits", 0, 2},     {"FitError", 80, 100},          {"ObjectNudgeSize", 4, 7},
    {"GridSize", 360, 720},         {"GridLineType", 1, 3},         {"ShadowOffset", 72, 144},
    {"ExtrudeRotationStep", 5, 9},  {"BitmapExportPad", 80, 40},    {"UseCurrentOutline", 0, 1},
    {"UseCurrentFill", 0, 1},       {"UseGrid", 0, 1},              {"SnapToGrid", 0, 1},
    {"ShowTextFrameOutline", 1, 0}, {"ShowTipAtStartUp", 1, 0},     {"JpegQuality", 30, 75},
    {"ColorModel", 0, 1},           {"UndoLevels", 100, 20},
};

TEST_F(TelvaAppTest, MissingSettingsGiveTheLoadDefaults)
{
    m_app->LoadOptions(4);
    for (const OptionCase& option : kOptions)
        EXPECT_EQ(OptionValue(*m_app, option.key), option.loadDefault) << option.key;
    // A recent file list has to exist after loading even though the fresh profile names no files.
    ASSERT_NE(m_app->m_pRecentFileList, nullptr);
}

TEST_F(TelvaAppTest, SettingsWrittenAtExitAreReadAtTheNextStart)
{
    // Each option gets its non-default value before ExitInstance writes the profile.
    for (const OptionCase& option : kOptions)
        SetOptionValue(*m_app, option.key, option.saved);
    m_app->ExitInstance();
    ASSERT_TRUE(fs::exists(fs::path(m_folder) / "quillomark" / "quillomark.ini"));

    Restart();
    // The flag is reached through a static function, so it does not live in the application
    // object. It was set to true above, and false here shows that the restart cleared it; the true
    // found after LoadOptions must therefore come from the file.
    EXPECT_FALSE(DrawingDefaults::UseCurrentFill());
    m_app->LoadOptions(4);
    for (const OptionCase& option : kOptions)
        EXPECT_EQ(OptionValue(*m_app, option.key), option.saved) << option.key;
}

// A value placed in the profile by hand and what the application holds after loading it.
struct CorrectionCase {
    const char* key;
    int stored;
    int expected;
};

TEST_F(TelvaAppTest, LoadingCorrectsOutOfRangeSettings)
{
    // A correction is neither a clamp nor the load default in general. ObjectNudgeSize below 1
    // becomes 2, though its load default is 4; GridSize below 80 becomes 360; ShadowOffset outside
    // 20 to 1440 becomes 20 at either end, so 1441 gives 20 and not 1440. Flags become 0 when
    // negative and 1 when above 1. Units 0 to 6 are kept and others become 0.
    const CorrectionCase cases[] = {
        {"ObjectNudgeSize", 0, 2},    {"ObjectNudgeSize", -3, 2},  {"ObjectNudgeSize", 1, 1},
        {"GridSize", 79, 360},        {"GridSize", 80, 80},        {"ShadowOffset", 19, 20},
        {"ShadowOffset", 1441, 20},   {"ShadowOffset", 20, 20},    {"ShadowOffset", 1440, 1440},
        {"UseGrid", -1, 0},           {"UseGrid", 5, 1},           {"UseCurrentFill", 2, 1},
        {"GridLineType", 65537, 1},   {"MeasurementUnits", 6, 6},  {"MeasurementUnits", 7, 0},
        {"MeasurementUnits", -1, 0},
    };
    for (const CorrectionCase& c : cases) {
        // Entries from earlier rows stay in the profile, so only the key just written is checked.
        m_app->WriteProfileInt("Options", c.key, c.stored);
        m_app->LoadOptions(4);
        EXPECT_EQ(OptionValue(*m_app, c.key), c.expected) << c.key << " = " << c.stored;
    }
}

// --- Measurement units ----------------------------------------------------------------------

class TelvaAppUnitsTest : public TelvaAppTest {
protected:
    void SetUp() override
    {
        // The base SetUp creates m_app, so it has to run before the names can be loaded.
        TelvaAppTest::SetUp();
        m_app->LoadUnitNames();
    }
};

TEST_F(TelvaAppUnitsTest, TableAndNames)
{
    // Units 0, 4, 5 and 6 are all inches with different spellings. A centimetre counts as 568
    // twips, a little more than 1440 / 2.54 = 566.9, and that difference shows up in the parsing
    // results below.
    const char* names[kUnitCount] = {"in", "cm", "pt", "pi", "in", "inch", "inches"};
    const int twips[kUnitCount] = {1440, 568, 20, 240, 1440, 1440, 1440};
    for (int i = 0; i < kUnitCount; ++i) {
        EXPECT_STREQ(CTelvaApp::GetUnitName(i), names[i]) << i;
        EXPECT_EQ(CTelvaApp::GetUnitTwips(i), twips[i]) << i;
    }
    // Half of the pica's 240 twips.
    EXPECT_EQ(GetUnitEntry(3).snapStep, 120);
    // An index outside the table is inches.
    EXPECT_EQ(CTelvaApp::GetUnitTwips(7), 1440);
    EXPECT_STREQ(CTelvaApp::GetUnitName(-1), "in");
    // The index is stored as given and not corrected; only the lookup falls back to inches.
    // GetCurrentUnit can therefore return a number outside the table.
    m_app->SetCurrentUnit(99);
    EXPECT_EQ(m_app->GetCurrentUnit(), 99);
    EXPECT_EQ(m_app->GetCurrentUnitTwips(), 1440);
}

TEST_F(TelvaAppUnitsTest, ParseMeasurement)
{
    // The unit in the text wins over the current one, which applies only to bare numbers: "1" in
    // unit 1 is 568. Case is ignored, and a unit name without a number counts as zero. A blank
    // after a unit name is refused, but blanks around a bare number are accepted. Halves round
    // away from zero: -0.625 pt is -12.5 twips and becomes -13. 2.54cm is 1442.72 and becomes
    // 1443, not 1440.
    struct Case {
        int unit;
        const char* text;
        BOOL ok;
        int twips;
    } cases[] = {
        {0, "1in", TRUE, 1440},      {0, "1 in", TRUE, 1440},     {0, "1 inch", TRUE, 1440},
        {0, "1 INCHES", TRUE, 1440}, {0, "1 in ", FALSE, -1},     {0, "2.54cm", TRUE, 1443},
        {0, "-0.5 pt", TRUE, -10},   {0, "-0.625 pt", TRUE, -13}, {0, "0.625 pt", TRUE, 13},
        {0, "cm", TRUE, 0},          {0, "abc", FALSE, -1},       {0, "", FALSE, -1},
        {1, "1", TRUE, 568},         {2, " 36 ", TRUE, 720},
    };
    for (const Case& c : cases) {
        m_app->SetCurrentUnit(c.unit);
        // The starting value of -1 shows that a failed parse leaves the caller's variable as it
        // was.
        int twips = -1;
        EXPECT_EQ(m_app->ParseMeasurement(c.text, &twips), c.ok) << c.text;
        EXPECT_EQ(twips, c.twips) << c.text;
    }
}

TEST_F(TelvaAppUnitsTest, FormatMeasurement)
{
    // Trailing zeros are dropped after rounding: 1439 / 1440 is 0.9993, which at two decimals is
    // 1.00 and prints as 1. The inch spellings in units 0 and 6 follow the number directly, while
    // cm, pt and pi are set off by a blank.
    struct Case {
        int unit;
        int twips;
        int precision;
        const char* text;
    } cases[] = {
        {0, 1440, 3, "1in"},   {1, 1443, 2, "2.54 cm"}, {2, 720, 2, "36 pt"},   {0, 1439, 2, "1in"},
        {0, 720, 3, "0.5in"},  {6, 1440, 2, "1inches"}, {0, -1080, 2, "-0.75in"}, {3, 360, 1, "1.5 pi"},
    };
    for (const Case& c : cases) {
        m_app->SetCurrentUnit(c.unit);
        char buffer[64];
        m_app->FormatMeasurement(buffer, c.twips, c.precision);
        EXPECT_STREQ(buffer, c.text) << c.twips << " in unit " << c.unit;
    }
}

TEST_F(TelvaAppUnitsTest, RangeAndNumericChecks)
{
    // The limit of 28800 twips, 20 inches, is itself allowed on both sides of zero; one twip more
    // on a single edge is enough to refuse the rectangle.
    EXPECT_TRUE(CTelvaApp::IsRectInRange({-28800, 0, 28800, 28800}));
    EXPECT_FALSE(CTelvaApp::IsRectInRange({0, 0, 28801, 0}));
    EXPECT_FALSE(CTelvaApp::IsRectInRange({0, -28801, 0, 0}));
    EXPECT_TRUE(CTelvaApp::IsNumericText("-1.25"));
    // Unlike ParseMeasurement, this check accepts no unit name after the number.
    EXPECT_FALSE(CTelvaApp::IsNumericText("1.25in"));
}

// --- Text defaults --------------------------------------------------------------------------

TEST_F(TelvaAppTest, TextDefaultsNeedTheDefaultFont)
{
    ASSERT_TRUE(m_app->InitTextDefaults());
    EXPECT_GT(m_app->m_defaultFontHeight, 0);
    EXPECT_STREQ(m_app->m_defaultBullet.faceName, "Symbol");
    EXPECT_EQ(m_app->m_defaultBullet.charSet, SYMBOL_CHARSET);
    EXPECT_EQ(m_app->m_defaultBullet.size, -240);
    EXPECT_EQ(m_app->m_baseParaFormat.mask, 0x9FFu);
    EXPECT_EQ(m_app->m_baseParaFormat.alignment, 1);
    EXPECT_EQ(m_app->m_baseParaFormat.lineSpacing, 100);
    EXPECT_STREQ(m_app->m_defaultParaFormat.bullet.faceName, "Symbol");
    EXPECT_EQ(m_app->m_bulletPresets[1].bullet.symbol, 167);
    EXPECT_EQ(m_app->m_bulletPresets[3].secondIndent, 240);
    EXPECT_STREQ(m_app->m_numberPresets[2].bullet.faceName, "Times New Roman");
    EXPECT_EQ(m_app->m_numberPresets[2].bullet.symbol, 2);
    EXPECT_STREQ(m_app->m_numberPresets[2].bullet.suffix, ".");
    EXPECT_EQ(m_app->m_numberPresets[0].secondIndent, 576);

    // The face name is the only thing changed, so the failure comes from the missing font: a
    // substitute supplied by the font system does not count as success.
    std::strcpy(m_app->m_defaultLogFont.lfFaceName, "No Such Face Quillomark");
    EXPECT_FALSE(m_app->InitTextDefaults());
}

TEST_F(TelvaAppTest, PageNumbersGetTheDefaultTextAttributes)
{
    // The page numbering is checked after InitTextDefaults because its text format is made from
    // the same defaults, Arial at -240.
    ASSERT_TRUE(m_app->InitTextDefaults());
    const PageNumbering& numbering = m_app->m_defaultPageNumbering;
    EXPECT_EQ(numbering.position, 1);
    EXPECT_EQ(numbering.alignment, 2);
    EXPECT_STREQ(numbering.format.faceName, "Arial");
    EXPECT_EQ(numbering.format.size, -240);
    EXPECT_EQ(numbering.format.pitchAndFamily, 0x22);
    // The low bits of effects carry the style flags, 0x1 for bold, 0x2 for italic and 0x4 for
    // underline, so page numbers start out plain.
    EXPECT_EQ(numbering.format.effects & 0xF, 0u);
}

TEST_F(TelvaAppTest, LogFontsFromTextRecords)
{
    // Either of the bits 0x10000 and 0x20000 divides the height by two, the application's script
    // divisor, and both together still divide it once. The division drops the fraction: -241 gives
    // -120. In the last row 0x6 sets italic and underline, yet only italic reaches the font, as
    // the underline check in the loop shows.
    struct Case {
        LONG size;
        DWORD effects;
        LONG height;
        LONG weight;
        BYTE italic;
    } cases[] = {
        {-240, 0x10000, -120, 400, 0}, {-240, 0x30000, -120, 400, 0}, {-241, 0x20000, -120, 400, 0},
        {-240, 0x1, -240, 700, 0},     {-200, 0x6, -200, 400, 1},
    };
    for (const Case& c : cases) {
        CharFormat cf;
        cf.size = c.size;
        cf.effects = c.effects;
        std::strcpy(cf.faceName, "Courier New");
        LOGFONT lf;
        // Escapement in a LOGFONT is in tenths of a degree, so 900 is a quarter turn.
        m_app->MakeLogFontAngle(&lf, cf, 900);
        EXPECT_EQ(lf.lfHeight, c.height) << c.effects;
        EXPECT_EQ(lf.lfWeight, c.weight) << c.effects;
        EXPECT_EQ(lf.lfItalic, c.italic) << c.effects;
        EXPECT_EQ(lf.lfUnderline, 0);
        EXPECT_EQ(lf.lfEscapement, 900);
        EXPECT_STREQ(lf.lfFaceName, "Courier New");
    }
    // A bullet keeps its style in fontStyle and not in effects; 0x3 is bold plus italic.
    BulletFormat bullet;
    bullet.size = -300;
    bullet.fontStyle = 0x3;
    std::strcpy(bullet.faceName, "Symbol");
    LOGFONT lf;
    m_app->MakeBulletLogFont(&lf, bullet);
    EXPECT_EQ(lf.lfHeight, -300);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1);
}

TEST_F(TelvaAppTest, CharFormatFromLogFontCountsOnlyWeight700AsBold)
{
    LOGFONT lf = m_app->m_defaultLogFont;
    // A weight of 600 leaves the bold bit clear, so only underline, 0x4, is set. At 700 the bold
    // bit joins it and gives 0x5, as the underline in lf is still on.
    lf.lfWeight = 600;
    lf.lfUnderline = 1;
    CharFormat cf;
    m_app->CharFormatFromLogFont(&cf, lf, 0x123456);
    EXPECT_EQ(cf.effects, 0x4u);
    EXPECT_EQ(cf.colour, 0x123456u);
    EXPECT_STREQ(cf.faceName, "Arial");
    lf.lfWeight = 700;
    m_app->CharFormatFromLogFont(&cf, lf, 0);
    EXPECT_EQ(cf.effects, 0x5u);
}

TEST_F(TelvaAppTest, StringResourcesSplitAtSemicolons)
{
    CString pieces[4];
    ASSERT_TRUE(CTelvaApp::SplitStringResource(pieces, IDS_CONTOUR_DIRECTIONS));
    EXPECT_STREQ(pieces[0].GetString(), "Outside");
    EXPECT_STREQ(pieces[1].GetString(), "Inside");
    // The resource holds two pieces, so the entries after them stay empty; a caller can look for
    // the first empty string to find the end.
    EXPECT_TRUE(pieces[2].IsEmpty());

    std::string shown;
    // The hook stands in for the user: it notes the text and answers OK, so the test does not wait
    // at a dialog. It refers to a local variable and must be cleared when the test is over, which
    // TearDown does.
    SetMessageBoxAnswer([&shown](LPCSTR text, LPCSTR, UINT) {
        shown = text;
        return IDOK;
    });
    EXPECT_FALSE(CTelvaApp::SplitStringResource(pieces, 64999));
    EXPECT_EQ(shown, "Error Loading String: resID");
}

// --- Palettes and drawing defaults ----------------------------------------------------------

TEST_F(TelvaAppTest, PaletteLookups)
{
    // The two tables run in opposite directions. Palette index 0 is black and 215 white, while
    // m_paletteColors starts with white, carrying index 215, and has black at entry 215, carrying
    // index 0. Later entries such as 251 keep their own number.
    m_app->InitPalettes();
    EXPECT_EQ(m_app->FindPaletteIndex(RGB(255, 255, 255)), 215);
    EXPECT_EQ(m_app->FindPaletteIndex(RGB(0, 0, 128)), 216);
    EXPECT_EQ(m_app->FindPaletteIndex(RGB(0, 0, 85)), 223);
    EXPECT_EQ(m_app->FindPaletteIndex(RGB(170, 170, 170)), 248);
    EXPECT_EQ(m_app->FindPaletteIndex(RGB(216, 216, 216)), 249);
    // A colour that is not in the palette gives 0, which is also the index of black, so the result
    // alone cannot tell a miss from a match.
    EXPECT_EQ(m_app->FindPaletteIndex(RGB(1, 2, 3)), 0);
    EXPECT_EQ(m_app->m_paletteColors[0].colour, 0xFFFFFFu);
    EXPECT_EQ(m_app->m_paletteColors[0].paletteIndex, 215);
    EXPECT_EQ(m_app->m_paletteColors[215].colour, 0u);
    EXPECT_EQ(m_app->m_paletteColors[215].paletteIndex, 0);
    EXPECT_EQ(m_app->m_paletteColors[251].paletteIndex, 251);
    EXPECT_EQ(m_app->m_namedColors[41].colour, 0xFFFF00u);
    EXPECT_EQ(m_app->m_namedColors[41].paletteIndex, m_app->FindPaletteIndex(0xFFFF00));
    EXPECT_EQ(m_app->m_greyRamp[77], RGB(77, 77, 77));
    // 256 entries of three bytes each; byte k of entry i is at i * 3 + k. The function returns the
    // buffer it was given, and null for null.
    BYTE palette[768];
    ASSERT_EQ(m_app->CopyDefaultPalette(palette), palette);
    EXPECT_EQ(palette[215 * 3], 255);
    EXPECT_EQ(palette[252 * 3 + 2], 255);
    EXPECT_EQ(palette[255 * 3 + 1], 255);
    EXPECT_EQ(palette[255 * 3 + 2], 128);
    EXPECT_EQ(m_app->CopyDefaultPalette(nullptr), nullptr);
}

TEST_F(TelvaAppTest, DrawingDefaults)
{
    // The current outline is changed first to show that InitDrawingDefaults resets the current
    // records as well as the defaults they start from.
    DrawingDefaults::CurrentOutline().width = 99;
    m_app->InitDrawingDefaults();
    const FillRecord& fill = CTelvaApp::DefaultFill();
    EXPECT_EQ(fill.kind, FillRecord::kNone);
    EXPECT_EQ(fill.colour, 0xFFFFFFu);
    EXPECT_EQ(fill.gradientSteps, 100);
    EXPECT_EQ(fill.stopBlock, nullptr);
    EXPECT_EQ(CTelvaApp::DefaultOutline().style, 0x10000u);
    EXPECT_EQ(CTelvaApp::DefaultOutline().width, 2);
    EXPECT_EQ(CTelvaApp::DefaultOutline().miterLimit, 10);
    EXPECT_EQ(DrawingDefaults::CurrentOutline().width, 2);
    EXPECT_EQ(DrawingDefaults::CurrentFill().kind, FillRecord::kNone);
    EXPECT_EQ(m_app->m_textFrameOutlineColor, 0xCCCCCCu);
    EXPECT_EQ(m_app->m_dashPatterns[7].count, 6);
    EXPECT_EQ(m_app->m_dashPatterns[5].lengths[0], 4);
    EXPECT_EQ(m_app->m_dashPatterns[0].lengths[0], 10);
    // The comparison is exact, so the stored angle is pi / 2 cut to seven decimals; replacing it
    // by a more precise constant would fail here.
    EXPECT_EQ(m_app->m_arrowStyles[2].angle2, 1.5707963);
    EXPECT_EQ(m_app->m_arrowStyles[0].size, 1);
    EXPECT_EQ(m_app->m_rectangleRoundness.x, 320);
    EXPECT_EQ(m_app->m_contourDefaults.offset, 28);
    EXPECT_EQ(m_app->m_blendDefaults[0], 10);
}

// --- Gradient presets and the word list -----------------------------------------------------

FillRecord* MakePreset(const char* name, int stops)
{
    // The record is made on the heap, together with its stop block, and the callers hand it to the
    // application's preset list. Stops are spread from 0 in steps of 100 / stops, so three stops
    // lie at 0, 33.3 and 66.7, and their first colour bytes are 0, 10 and 20.
    FillRecord* fill = new FillRecord;
    fill->kind = FillRecord::kGradient;
    fill->subKind = FillRecord::kMultiColor;
    fill->colour = 0x112233;
    fill->secondColour = 0x445566;
    fill->gradientSteps = 50;
    fill->gradientAngle = -45;
    fill->centerOffsetX = 10;
    fill->centerOffsetY = -20;
    fill->stopBlock = new GradientStopBlock;
    fill->stopBlock->shape = 1;
    std::strcpy(fill->stopBlock->presetName, name);
    fill->stopBlock->stopCount = stops;
    for (int i = 0; i < stops; ++i) {
        fill->stopBlock->stops[i].position = 100.0 * i / stops;
        fill->stopBlock->stops[i].midpoint = 50.0;
        fill->stopBlock->stops[i].colour[0] = static_cast<BYTE>(i * 10);
    }
    return fill;
}

// Reads in binary mode, so the size is the exact number of bytes on disk. A file that cannot be
// opened gives an empty vector.
std::vector<char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const FillRecord& PresetAt(CTelvaApp& app, int i)
{
    // The list holds untyped pointers, so this cast is right only as long as nothing but
    // FillRecord objects is put into it.
    return *static_cast<const FillRecord*>(app.m_gradientPresets[i]);
}

TEST_F(TelvaAppTest, GradientPresetsRoundTrip)
{
    m_app->m_gradientPresets.Add(MakePreset("Sunset", 3));
    m_app->m_gradientPresets.Add(MakePreset("", 2));
    const std::string path = Path("presets.dat");
    // Worked out, the first record takes 26 + 6 + 3 * 22 = 98 bytes and the second 26 + 0 + 2 * 22
    // = 70, which with the header makes 176.
    m_app->SaveGradientPresetsTo(path.c_str());
    // Header 8, then 26 + n + 22 m per record.
    EXPECT_EQ(ReadBytes(path).size(), 8u + (26 + 6 + 66) + (26 + 0 + 44));

    // A new application object starts with an empty list, so the two presets found after loading
    // can only come from the file.
    Restart();
    m_app->LoadGradientPresetsFrom(path.c_str());
    ASSERT_EQ(m_app->m_gradientPresets.GetSize(), 2);
    const FillRecord& first = PresetAt(*m_app, 0);
    EXPECT_EQ(first.kind, FillRecord::kGradient);
    EXPECT_EQ(first.subKind, FillRecord::kMultiColor);
    EXPECT_EQ(first.colour, 0x112233u);
    EXPECT_EQ(first.secondColour, 0x445566u);
    EXPECT_EQ(first.gradientSteps, 50);
    EXPECT_EQ(first.gradientAngle, -45);
    EXPECT_EQ(first.centerOffsetY, -20);
    ASSERT_NE(first.stopBlock, nullptr);
    EXPECT_EQ(first.stopBlock->shape, 1);
    EXPECT_STREQ(first.stopBlock->presetName, "Sunset");
    EXPECT_EQ(first.stopBlock->stopCount, 3);
    EXPECT_EQ(first.stopBlock->stops[2].colour[0], 20);
    // One third of 100 has no short decimal form; getting it back unchanged shows that positions
    // are stored as full doubles.
    EXPECT_DOUBLE_EQ(first.stopBlock->stops[1].position, 100.0 / 3);
    EXPECT_STREQ(PresetAt(*m_app, 1).stopBlock->presetName, "");
    EXPECT_EQ(PresetAt(*m_app, 1).stopBlock->stopCount, 2);
}

TEST_F(TelvaAppTest, EmptyMissingAndShortPresetFiles)
{
    const std::string empty = Path("empty.dat");
    WriteBytes(empty, {});
    m_app->LoadGradientPresetsFrom(empty.c_str());
    const std::string zero = Path("zero.dat");
    // Eight bytes are a complete header: two little-endian 32-bit numbers, the second being the
    // record count, here zero.
    WriteBytes(zero, {1, 0, 0, 0, 0, 0, 0, 0});
    m_app->LoadGradientPresetsFrom(zero.c_str());
    m_app->LoadGradientPresetsFrom(Path("missing.dat").c_str());
    EXPECT_EQ(m_app->m_gradientPresets.GetSize(), 0);

    // A count of two with only one whole record is a damaged file: nothing of it is taken.
    m_app->m_gradientPresets.Add(MakePreset("One", 2));
    const std::string path = Path("short.dat");
    m_app->SaveGradientPresetsTo(path.c_str());
    // The list is emptied before the damaged file is loaded, so that a size of zero afterwards
    // means nothing was added.
    m_app->FreeGradientPresets();
    std::vector<char> bytes = ReadBytes(path);
    // Byte 4 is the low byte of the record count, which rises from one to two. The four bytes
    // appended next begin a second record that breaks off.
    bytes[4] = 2;
    bytes.insert(bytes.end(), {20, 0, 1, 2});
    WriteBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    m_app->LoadGradientPresetsFrom(path.c_str());
    EXPECT_EQ(m_app->m_gradientPresets.GetSize(), 0);
}

// One record with a name of the given length and the given number of stops.
std::vector<unsigned char> PresetFileOf(int nameLength, int stopCount)
{
    // The header, then the record's fields up to the name.
    std::vector<unsigned char> bytes = {1, 0, 0, 0, 1, 0, 0, 0, 20, 0, 1, 0, 0, 0, 2, 0, 0, 0, 5, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Name length and stop count are 16-bit numbers, low byte first. With the 22 bytes of fields
    // above they account for the fixed 26 bytes of a record.
    bytes.push_back(static_cast<unsigned char>(nameLength & 0xFF));
    bytes.push_back(static_cast<unsigned char>(nameLength >> 8));
    bytes.insert(bytes.end(), nameLength, 'x');
    bytes.push_back(static_cast<unsigned char>(stopCount & 0xFF));
    bytes.push_back(static_cast<unsigned char>(stopCount >> 8));
    for (int i = 0; i < stopCount; ++i) {
        GradientStop stop;
        // Each stop's position is its index, so a reader can check that the last one, 31 of 32,
        // arrived in the right place.
        stop.position = i;
        BYTE image[GradientStop::kByteSize];
        stop.ToBytes(image);
        bytes.insert(bytes.end(), image, image + sizeof(image));
    }
    return bytes;
}

TEST_F(TelvaAppTest, PresetRecordsTooBigForTheBlockAreRefused)
{
    // The largest record the block holds is taken whole.
    const std::string fits = Path("fits.dat");
    // 99 characters and the terminating zero make 100 bytes of name, and 32 is the greatest number
    // of stops.
    WriteBytes(fits, PresetFileOf(99, 32));
    m_app->LoadGradientPresetsFrom(fits.c_str());
    ASSERT_EQ(m_app->m_gradientPresets.GetSize(), 1);
    const GradientStopBlock& block = *PresetAt(*m_app, 0).stopBlock;
    EXPECT_EQ(std::strlen(block.presetName), 99u);
    EXPECT_EQ(block.stopCount, 32);
    EXPECT_DOUBLE_EQ(block.stops[31].position, 31.0);
    // A 100-byte name or 33 stops would not fit: the file is refused and the list kept as it was.
    for (const auto& record : {PresetFileOf(100, 2), PresetFileOf(120, 34), PresetFileOf(3, 33)}) {
        // The three records exceed the limits in turn by the name alone, by both, and by the stops
        // alone, so each check has to work without help from the other.
        const std::string big = Path("big.dat");
        WriteBytes(big, record);
        m_app->LoadGradientPresetsFrom(big.c_str());
        ASSERT_EQ(m_app->m_gradientPresets.GetSize(), 1);
        EXPECT_EQ(std::strlen(PresetAt(*m_app, 0).stopBlock->presetName), 99u);
    }
}

TEST_F(TelvaAppTest, ExitWithoutPresetsLeavesThePresetsFileAlone)
{
    // This path lies beside the program and not in the test's folder, so the test compares the
    // file before and after and makes no assumption about whether it exists.
    const CString path = CTelvaApp::GetProgramFilePath("\\Resources\\Gradient Preset.dat");
    const bool existed = fs::exists(path.GetString());
    const std::vector<char> before = existed ? ReadBytes(path.GetString()) : std::vector<char>();
    m_app->ExitInstance();
    EXPECT_EQ(fs::exists(path.GetString()), existed);
    if (existed) {
        EXPECT_EQ(ReadBytes(path.GetString()), before);
    }
}

TEST_F(TelvaAppTest, WordListKeepsEachWordOnce)
{
    const std::string path = Path("wlb.dat");
    {
        // The inner block closes the file before it is read again: the archive is closed first and
        // the file when it goes out of scope.
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
        CArchive ar(&file, CArchive::store);
        // The count comes first and includes the repeated word, so four are read and three are
        // kept. The 300-letter word is there because MFC's string format uses a longer length
        // prefix from 255 characters on.
        ar << static_cast<DWORD>(4) << CString("apple") << CString("pear") << CString("apple")
           << CString(std::string(300, 'z').c_str());
        ar.Close();
    }
    m_app->LoadWordListFrom(path.c_str());
    EXPECT_EQ(m_app->GetDictionarySize(), 3);
    EXPECT_TRUE(m_app->IsDictionaryWord("pear"));
    EXPECT_TRUE(m_app->IsDictionaryWord(std::string(300, 'z').c_str()));
    EXPECT_FALSE(m_app->IsDictionaryWord("plum"));

    Restart();
    m_app->LoadWordListFrom(Path("none.dat").c_str());
    EXPECT_EQ(m_app->GetDictionarySize(), 0);
}

}  // namespace

}  // namespace telva_app_tests

// What the paragraph and list dialogs reach of the running program: its unit setting, its
// default formats and its list presets, which the dialogs' OK writes back.
#include "app/ProgramTextDialogServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/TelvaApp.h"
#include "dialogs/BulletDlg.h"
#include "dialogs/NumberingDlg.h"

namespace program_text_dialog_services_tests {

namespace fs = std::filesystem;

namespace {

class ProgramTextDialogServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quillomark-text-dialogs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        app = std::make_unique<CTelvaApp>();
        // Fills the default formats and list presets, which the dialogs copy or read as they are
        // constructed.
        ASSERT_TRUE(app->InitTextDefaults());
        // Register returns the services it replaces; they are kept so that TearDown can put them
        // back.
        before = CTextDialogServices::Register(&services);
    }
    void TearDown() override
    {
        // Comes first, while the application and this fixture's services still exist: nothing may
        // reach them through the registration afterwards.
        CTextDialogServices::Register(before);
        app.reset();
        fs::remove_all(folder);
    }

    std::string folder;
    std::unique_ptr<CTelvaApp> app;
    CProgramTextDialogServices services;
    CTextDialogServices* before = nullptr;
};

}  // namespace

TEST_F(ProgramTextDialogServices, TheDialogsReadAndKeepTheApplicationsPresets)
{
    app->SetCurrentUnit(0);
    // Unit 0 is the inch, which has 1440 twips.
    EXPECT_EQ(services.GetCurrentUnitTwips(), 1440);
    EXPECT_EQ(services.GetDefaultParaFormat().alignment, app->m_defaultParaFormat.alignment);
    // Constructing the dialog is enough to fill its grid; no window is opened.
    CNumberingDlg numbers;
    EXPECT_STREQ(numbers.m_numberGrid.m_cells[2].faceName, "Times New Roman");
    numbers.m_numberGrid.m_nSelection = 3;
    numbers.m_format.leftIndent = 720;
    numbers.m_format.firstLineIndent = -360;
    numbers.SavePresets();
    EXPECT_EQ(app->m_selectedNumberPreset, 3);
    EXPECT_EQ(app->m_selectedBulletPreset, 0);
    // The selection is one index, but the indents go to every number preset, not just to the
    // chosen preset 3.
    for (const ListPreset& preset : app->m_numberPresets) {
        EXPECT_EQ(preset.secondIndent, 720);
        EXPECT_EQ(preset.firstIndent, -360);
    }
    EXPECT_EQ(app->m_bulletPresets[0].secondIndent, 240);   // the bullets' stay as they were
    // Changed before the second dialog is constructed, which must therefore show the application's
    // present symbol and not an earlier copy.
    app->m_bulletPresets[1].bullet.symbol = 'x';
    CBulletDlg bullets;
    EXPECT_EQ(bullets.m_bulletGrid.m_cells[1].symbol, 'x');
}

}  // namespace program_text_dialog_services_tests

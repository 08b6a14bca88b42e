// New text blocks take the application's text settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/TelvaApp.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextBlockDefaults.h"
#include "text/blocks/OTTextBlock.h"

namespace program_text_block_defaults_tests {

namespace {

class ProgramTextBlockDefaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's name over the X's, so the pattern must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/quillomark-blockdefaults-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // Set before the application is made, so that a settings path it takes from this variable
        // lies in the test's own folder.
        setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        m_app = std::make_unique<CTelvaApp>();
    }
    void TearDown() override
    {
        // The application goes before the folder it may still use. The test below has already
        // reset it, and a second reset does nothing.
        m_app.reset();
        std::filesystem::remove_all(m_folder);
    }

    std::string m_folder;
    std::unique_ptr<CTelvaApp> m_app;
};

}  // namespace

TEST_F(ProgramTextBlockDefaults, NewBlocksTakeTheApplicationsTextSettings)
{
    // The values differ from one another, so each check below points to one setting.
    m_app->m_defaultTextInsets = {1, 2, 3, 4};
    m_app->m_defaultTabInterval = 900;
    m_app->m_defaultFontHeight = 333;
    m_app->m_defaultCharFormat.size = 480;
    m_app->m_defaultParaFormat.alignment = 4;

    COTTextBlock made;
    EXPECT_EQ(CRect(made.m_rcInsets), CRect(1, 2, 3, 4));
    EXPECT_EQ(made.m_nTabWidth, 900);

    COTTextBlock block(CRect(0, 0, 2000, 1000));
    EXPECT_EQ(block.m_nTabWidth, 900);
    EXPECT_EQ(block.m_layout.lineEmptyHeight[0], 333u);
    EXPECT_EQ(static_cast<CharFormat*>(block.m_charRuns[0])->size, 480);
    // A block made without text still has one character run, of length 1, and that run carries the
    // default format.
    EXPECT_EQ(static_cast<CharFormat*>(block.m_charRuns[0])->length, 1);
    EXPECT_EQ(static_cast<ParaFormat*>(block.m_paraFormats[0])->alignment, 4);

    // Before the screen font is measured the first line takes the built-in height.
    m_app->m_defaultFontHeight = 0;
    // A height of 0 stands for "not measured yet" and must not reach the line layout.
    EXPECT_EQ(CTextBlockDefaults::Get().GetDefaultFirstLineHeight(), CTextBlockDefaults::kBuiltInFirstLineHeight);
    // Without the application the built-in settings serve.
    m_app.reset();
    EXPECT_EQ(CTextBlockDefaults::Get().GetDefaultTabSpacing(), CTextBlockDefaults::kBuiltInTabSpacing);
}

}  // namespace program_text_block_defaults_tests

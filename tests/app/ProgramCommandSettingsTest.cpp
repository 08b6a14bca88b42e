// The application's settings as the view's commands see them: only while the program's
// application runs, and each setting read from and written to the application's own field.
#include "app/ProgramCommandSettings.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/TelvaApp.h"
#include "commands/CommandSettings.h"
#include "model/DrawingDefaults.h"
#include "platform/ui/WinApp.h"

namespace program_command_settings_tests {

namespace {

TEST(ProgramCommandSettings, AnswerOnlyWhileTheProgramsApplicationRuns)
{
    {
        // An application object exists here, but of the base class: Find has to go by the kind of
        // application, not by whether there is one. The scope ends it before the next one is made.
        CWinApp plain("QuillomarkPlainApp");
        EXPECT_EQ(CCommandSettings::Find(), nullptr);
    }
    // On the heap so that the test can end it midway; pSettings is not used after the reset.
    auto app = std::make_unique<CTelvaApp>();
    CCommandSettings* pSettings = CCommandSettings::Find();
    ASSERT_NE(pSettings, nullptr);
    // Starts from 0, so the 1 read below can only have come through the setter.
    app->m_useGrid = 0;
    pSettings->SetUseGrid(TRUE);
    EXPECT_EQ(app->m_useGrid, 1);
    app.reset();
    EXPECT_EQ(CCommandSettings::Find(), nullptr);
}

TEST(ProgramCommandSettings, ContourDefaultsAndOptionsMapToTheApplicationsFields)
{
    CTelvaApp app;
    CCommandSettings& settings = *CCommandSettings::Find();
    // All six values differ, so two fields swapped on the way to ContourParams would show.
    app.m_contourDefaults = {144, 7, RGB(1, 2, 3), RGB(4, 5, 6), 1, 2};
    const ContourParams contour = settings.GetContourDefaults();
    EXPECT_EQ(contour.offset, 144);
    EXPECT_EQ(contour.steps, 7);
    EXPECT_EQ(contour.lineColour, RGB(1, 2, 3));
    EXPECT_EQ(contour.fillColour, RGB(4, 5, 6));
    EXPECT_EQ(contour.direction, 1);
    EXPECT_EQ(contour.method, 2);

    // Apart from unit and printGrid, which are both 1, no two values are alike, so one written to
    // the wrong field fails its check.
    OptionSettings options;
    options.fitError = 81;
    options.nudge = 6;
    options.gridSize = 720;
    options.gridLineType = 2;
    options.shadowOffset = 90;
    options.extrudeStep = 15;
    options.bitmapPad = 40;
    options.showFrameOutline = 0;
    options.unit = 1;
    options.undoLevels = 12;
    options.printGrid = 1;
    settings.SetOptionSettings(options);
    EXPECT_EQ(app.m_fitError, 81);
    EXPECT_EQ(app.m_objectNudgeSize, 6);
    EXPECT_EQ(app.m_gridSize, 720);
    EXPECT_EQ(app.m_gridLineType, 2);
    EXPECT_EQ(app.m_shadowOffset, 90);
    EXPECT_EQ(app.m_extrudeRotationStep, 15);
    EXPECT_EQ(app.m_bitmapExportPad, 40);
    EXPECT_EQ(app.m_showTextFrameOutline, 0);
    EXPECT_EQ(app.GetCurrentUnit(), 1);
    // The application keeps the unit's name as a string of its own beside the unit; setting the
    // unit has to renew both.
    EXPECT_EQ(app.m_unitName, CString(app.GetCurrentUnitName()));
    EXPECT_EQ(app.m_undoLevels, 12);
    EXPECT_EQ(app.m_printGrid, 1);

    // The checks above read the application's fields and prove only the setter. Reading everything
    // back proves that the getter takes each option from the same field.
    const OptionSettings read = settings.GetOptionSettings();
    EXPECT_EQ(read.fitError, options.fitError);
    EXPECT_EQ(read.nudge, options.nudge);
    EXPECT_EQ(read.gridSize, options.gridSize);
    EXPECT_EQ(read.gridLineType, options.gridLineType);
    EXPECT_EQ(read.shadowOffset, options.shadowOffset);
    EXPECT_EQ(read.extrudeStep, options.extrudeStep);
    EXPECT_EQ(read.bitmapPad, options.bitmapPad);
    EXPECT_EQ(read.showFrameOutline, options.showFrameOutline);
    EXPECT_EQ(read.unit, options.unit);
    EXPECT_EQ(read.undoLevels, options.undoLevels);
    EXPECT_EQ(read.printGrid, options.printGrid);
}

// Text frames below the application read the frame-outline option where the drawing layers keep
// the application's settings.
TEST(ProgramCommandSettings, FrameOutlineOptionReachesTheTextFrames)
{
    CTelvaApp app;
    CCommandSettings& settings = *CCommandSettings::Find();
    // Begins with the current options, since SetOptionSettings writes the whole set; only the
    // frame outline is meant to change.
    OptionSettings options = settings.GetOptionSettings();
    options.showFrameOutline = 0;
    settings.SetOptionSettings(options);
    EXPECT_FALSE(DrawingDefaults::ShowTextFrameOutline());
    // Both values are tried in turn, so at least one of the two writes changes the setting,
    // whatever it was at the start.
    options.showFrameOutline = 1;
    settings.SetOptionSettings(options);
    EXPECT_TRUE(DrawingDefaults::ShowTextFrameOutline());
}

}  // namespace

}  // namespace program_command_settings_tests

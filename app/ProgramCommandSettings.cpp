/*
 * Hands the commands the settings kept in the application object's fields. One static object is
 * registered while statics are initialised, before the application need exist, so nothing is
 * cached here and each call looks the application up again. IsApplicationRunning() is the one
 * method that works without it; the others dereference the pointer and need a TRUE answer first.
 * Structures are returned as copies, so a change takes effect through a setter.
 */
#include "app/ProgramCommandSettings.h"

#include "app/TelvaApp.h"
#include "model/DrawingDefaults.h"

namespace {

CProgramCommandSettings s_commandSettings;
// The comma expression discards what Register() returns and yields true, which makes the call part
// of this constant's initialisation. The object above is defined first, so it is already
// constructed when its address is passed.
const bool s_commandSettingsRegistered = (CCommandSettings::Register(&s_commandSettings), true);

// Only asked once Find() has seen the application running.
CTelvaApp& SettingsApp()
{
    // There is no null test here: a call before the application exists would dereference a null
    // pointer.
    return *CTelvaApp::GetProgramApp();
}

}  // namespace

BOOL CProgramCommandSettings::IsApplicationRunning()
{
    return CTelvaApp::GetProgramApp() != nullptr;
}

BOOL CProgramCommandSettings::GetUseGrid()
{
    return SettingsApp().m_useGrid ? TRUE : FALSE;
}

void CProgramCommandSettings::SetUseGrid(BOOL bUse)
{
    // Any nonzero BOOL is stored as 1, so 5 and 1 both read back as TRUE.
    SettingsApp().m_useGrid = bUse ? 1 : 0;
}

int CProgramCommandSettings::GetBeginArrow()
{
    return SettingsApp().m_currentBeginArrow;
}

int CProgramCommandSettings::GetEndArrow()
{
    return SettingsApp().m_currentEndArrow;
}

void CProgramCommandSettings::SetArrows(int nBeginArrow, int nEndArrow)
{
    SettingsApp().m_currentBeginArrow = nBeginArrow;
    SettingsApp().m_currentEndArrow = nEndArrow;
}

ContourParams CProgramCommandSettings::GetContourDefaults()
{
    const ContourDefaults& d = SettingsApp().m_contourDefaults;
    ContourParams params;
    params.offset = d.offset;
    params.steps = d.steps;
    // The start colour goes to the line and the end colour to the fill.
    params.lineColour = d.startColour;
    params.fillColour = d.endColour;
    // The cast keeps the low 16 bits: 2 stays 2, but -1 would arrive as 65535.
    params.direction = static_cast<WORD>(d.direction);
    params.method = static_cast<WORD>(d.method);
    return params;
}

int CProgramCommandSettings::GetShadowOffset()
{
    return SettingsApp().m_shadowOffset;
}

int CProgramCommandSettings::GetExtrudeRotationStep()
{
    return SettingsApp().m_extrudeRotationStep;
}

int CProgramCommandSettings::GetBitmapExportPad()
{
    return SettingsApp().m_bitmapExportPad;
}

int CProgramCommandSettings::GetObjectNudgeSize()
{
    return SettingsApp().m_objectNudgeSize;
}

// Gathers a copy for editing; the application changes when SetOptionSettings() writes it back. A
// field added to OptionSettings has to be added to both methods, or it is lost on the round trip.
OptionSettings CProgramCommandSettings::GetOptionSettings()
{
    const CTelvaApp& app = SettingsApp();
    OptionSettings settings;
    settings.fitError = app.m_fitError;
    settings.nudge = app.m_objectNudgeSize;
    settings.gridSize = app.m_gridSize;
    settings.gridLineType = app.m_gridLineType;
    settings.shadowOffset = app.m_shadowOffset;
    settings.extrudeStep = app.m_extrudeRotationStep;
    settings.bitmapPad = app.m_bitmapExportPad;
    settings.showFrameOutline = app.m_showTextFrameOutline;
    settings.unit = app.GetCurrentUnit();
    settings.undoLevels = app.m_undoLevels;
    settings.printGrid = app.m_printGrid;
    return settings;
}

void CProgramCommandSettings::SetOptionSettings(const OptionSettings& settings)
{
    CTelvaApp& app = SettingsApp();
    app.m_fitError = settings.fitError;
    app.m_objectNudgeSize = settings.nudge;
    app.m_gridSize = settings.gridSize;
    // The field is a SHORT, so values outside -32768 to 32767 do not survive the cast.
    app.m_gridLineType = static_cast<SHORT>(settings.gridLineType);
    app.m_extrudeRotationStep = settings.extrudeStep;
    app.m_shadowOffset = settings.shadowOffset;
    app.m_bitmapExportPad = settings.bitmapPad;
    // The option is stored twice. The application keeps the number as given, while the drawing
    // layers get a yes or no: 1 gives true, 0 and -1 give false.
    app.m_showTextFrameOutline = settings.showFrameOutline;
    // Text frames read the option where the drawing layers keep the application's settings.
    DrawingDefaults::ShowTextFrameOutline() = settings.showFrameOutline > 0;
    // The unit is set before its name is fetched; the other way round, m_unitName would keep the
    // name of the previous unit.
    app.SetCurrentUnit(settings.unit);
    app.m_unitName = app.GetCurrentUnitName();
    app.m_undoLevels = settings.undoLevels;
    app.m_printGrid = settings.printGrid;
}

int CProgramCommandSettings::GetTransformPage()
{
    return SettingsApp().m_transformPage;
}

void CProgramCommandSettings::SetTransformPage(int nPage)
{
    SettingsApp().m_transformPage = nPage;
}

PdfExportSettings CProgramCommandSettings::GetPdfExportSettings()
{
    return SettingsApp().m_pdfSettings;
}

void CProgramCommandSettings::SetPdfExportSettings(const PdfExportSettings& settings)
{
    SettingsApp().m_pdfSettings = settings;
}

// These are the same two fields that CProgramStoryDefaults and CProgramTextBlockDefaults return as
// default formats, so text created afterwards from those defaults picks them up.
void CProgramCommandSettings::SetCurrentTextFormats(const ParaFormat& paragraph, const CharFormat& character)
{
    SettingsApp().m_defaultParaFormat = paragraph;
    SettingsApp().m_defaultCharFormat = character;
}

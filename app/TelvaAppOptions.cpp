// The user options in the profile section "Options": read once at start-up, written once at exit.
#include "app/TelvaApp.h"

#include "app/UnitTable.h"
#include "model/DrawingDefaults.h"
#include "model/UndoStack.h"

namespace {

const char kSection[] = "Options";

// The cast to a signed type makes a stored -1, which arrives as 0xFFFFFFFF, count as off. Any
// positive number, such as 5, becomes 1.
int AsFlag(UINT value)
{
    return static_cast<int>(value) > 0 ? 1 : 0;
}

}  // namespace

void CTelvaApp::LoadOptions(UINT nMaxMRU)
{
    LoadStdProfileSettings(nMaxMRU);

    // A missing key keeps the constructor's value, except where a fixed default is given.
    m_measurementUnit = static_cast<int>(GetProfileInt(kSection, "MeasurementUnits", m_measurementUnit));
    // The index comes from the user's profile, so it goes through ValidUnitIndex before
    // GetCurrentUnitName looks it up in the unit table.
    m_measurementUnit = ValidUnitIndex(m_measurementUnit);
    // InitInstance sets this again after LoadUnitNames, since the names are loaded from the
    // resources only after the options are read.
    m_unitName = GetCurrentUnitName();
    m_fitError = static_cast<int>(GetProfileInt(kSection, "FitError", m_fitError));
    m_objectNudgeSize = static_cast<int>(GetProfileInt(kSection, "ObjectNudgeSize", m_objectNudgeSize));
    // Too small a step is replaced by 2, not raised to the limit: 0 gives 2, while 1 is kept.
    if (m_objectNudgeSize < 1)
        m_objectNudgeSize = 2;
    m_gridSize = static_cast<int>(GetProfileInt(kSection, "GridSize", m_gridSize));
    // 79 becomes 360 and 80 is kept; there is no upper limit.
    if (m_gridSize < 80)
        m_gridSize = 360;
    m_gridLineType = static_cast<SHORT>(GetProfileInt(kSection, "GridLineType", m_gridLineType));
    m_shadowOffset = static_cast<int>(GetProfileInt(kSection, "ShadowOffset", m_shadowOffset));
    // Values beyond either end fall back to the lower limit: 2000 gives 20, not 1440.
    if (m_shadowOffset < 20 || m_shadowOffset > 1440)
        m_shadowOffset = 20;
    m_extrudeRotationStep = static_cast<int>(GetProfileInt(kSection, "ExtrudeRotationStep", m_extrudeRotationStep));
    m_bitmapExportPad = static_cast<int>(GetProfileInt(kSection, "BitmapExportPad", m_bitmapExportPad));
    // These accessors return references, so the assignment changes the shared drawing defaults. A
    // missing key means off, whatever the default was before.
    DrawingDefaults::UseCurrentOutline() = AsFlag(GetProfileInt(kSection, "UseCurrentOutline", 0)) != 0;
    DrawingDefaults::UseCurrentFill() = AsFlag(GetProfileInt(kSection, "UseCurrentFill", 0)) != 0;
    m_useGrid = AsFlag(GetProfileInt(kSection, "UseGrid", 0));
    m_snapToGrid = AsFlag(GetProfileInt(kSection, "SnapToGrid", 0));
    m_showTextFrameOutline = AsFlag(GetProfileInt(kSection, "ShowTextFrameOutline", 1));
    // The setting lives in two places. SaveOptions writes the member, so code that changes one
    // copy must change the other too.
    DrawingDefaults::ShowTextFrameOutline() = m_showTextFrameOutline != 0;
    m_showTipAtStartUp = AsFlag(GetProfileInt(kSection, "ShowTipAtStartUp", 1));
    m_jpegQuality = static_cast<int>(GetProfileInt(kSection, "JpegQuality", 30));
    m_colorModel = static_cast<int>(GetProfileInt(kSection, "ColorModel", 0));
    m_undoLevels = static_cast<int>(GetProfileInt(kSection, "UndoLevels", 100));
    // The documents' undo and redo arrays are bounded by the setting, not by a number of their own.
    CUndoStack::SetLevelLimit(m_undoLevels);
}

// Writes the members as they stand, under the keys LoadOptions reads. A value corrected on loading
// therefore replaces the bad one in the profile: a GridSize of 50 is loaded as 360 and, if not
// changed meanwhile, saved as 360.
void CTelvaApp::SaveOptions()
{
    WriteProfileInt(kSection, "MeasurementUnits", m_measurementUnit);
    WriteProfileInt(kSection, "FitError", m_fitError);
    WriteProfileInt(kSection, "ObjectNudgeSize", m_objectNudgeSize);
    WriteProfileInt(kSection, "GridSize", m_gridSize);
    // Going through WORD keeps a negative value within 16 bits: -1 is stored as 65535, and the
    // cast to SHORT on loading turns it back into -1.
    WriteProfileInt(kSection, "GridLineType", static_cast<WORD>(m_gridLineType));
    WriteProfileInt(kSection, "ShadowOffset", m_shadowOffset);
    WriteProfileInt(kSection, "ExtrudeRotationStep", m_extrudeRotationStep);
    WriteProfileInt(kSection, "BitmapExportPad", m_bitmapExportPad);
    // The two "use current" flags have no member in the application; DrawingDefaults holds their
    // only copy, so they are read back from there.
    WriteProfileInt(kSection, "UseCurrentOutline", DrawingDefaults::UseCurrentOutline() ? 1 : 0);
    WriteProfileInt(kSection, "UseCurrentFill", DrawingDefaults::UseCurrentFill() ? 1 : 0);
    WriteProfileInt(kSection, "ShowTextFrameOutline", m_showTextFrameOutline);
    WriteProfileInt(kSection, "ShowTipAtStartUp", m_showTipAtStartUp);
    WriteProfileInt(kSection, "JpegQuality", m_jpegQuality);
    WriteProfileInt(kSection, "ColorModel", m_colorModel);
    WriteProfileInt(kSection, "UseGrid", m_useGrid);
    WriteProfileInt(kSection, "SnapToGrid", m_snapToGrid);
    WriteProfileInt(kSection, "UndoLevels", m_undoLevels);
}

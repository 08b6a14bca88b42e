/*
 * Copies the current unit's spacing from the unit table into a RulerUnit, using table entry 0 when
 * the program's application object is not running.
 */
#include "app/RulerUnit.h"

#include "app/TelvaApp.h"
#include "app/UnitTable.h"
#include "app/UnitTableEntry.h"

RulerUnit RulerUnit::GetCurrent()
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    const CUnitTableEntry& entry = GetUnitEntry(pApp != nullptr ? pApp->GetCurrentUnit() : 0);
    RulerUnit unit;
    unit.twipsPerUnit = entry.twipsPerUnit;
    unit.minorStep = entry.minorStep;
    unit.middleStep = entry.middleStep;
    unit.labelStep = entry.labelStep;
    unit.snapStep = entry.snapStep;
    return unit;
}

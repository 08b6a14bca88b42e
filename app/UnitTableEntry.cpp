/*
 * Fills the seven numeric fields from parameters of the same names; name starts empty, because no
 * constructor argument sets it.
 */
#include "app/UnitTableEntry.h"

CUnitTableEntry::CUnitTableEntry(int twipsPerUnit, int minorStep, int middleStep, int labelStep, int snapStep,
                                 int nameId, int spaceBeforeName)
    : twipsPerUnit(twipsPerUnit),
      minorStep(minorStep),
      middleStep(middleStep),
      labelStep(labelStep),
      snapStep(snapStep),
      nameId(nameId),
      spaceBeforeName(spaceBeforeName)
{
}

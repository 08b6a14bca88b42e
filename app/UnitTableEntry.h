// One measurement unit: its size in twips, the ruler tick spacing and its name.
#pragma once

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CUnitTableEntry {
public:
    CUnitTableEntry(int twipsPerUnit, int minorStep, int middleStep, int labelStep, int snapStep, int nameId,
                    int spaceBeforeName);
    CUnitTableEntry(const CUnitTableEntry& other) = default;
    CUnitTableEntry& operator=(const CUnitTableEntry& other) = default;

    LONG twipsPerUnit;
    LONG minorStep;     // ruler ticks, twips
    LONG middleStep;
    LONG labelStep;
    LONG snapStep;      // what ruler drags snap to, twips
    LONG nameId;        // string resource of the name
    LONG spaceBeforeName;
    CString name;       // loaded from nameId at start-up
};

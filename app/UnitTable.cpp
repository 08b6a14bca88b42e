/*
 * One table, built on the first call, is shared by all callers; its entries can be written to, so
 * a change made by one is seen by the others.
 */
#include "app/UnitTable.h"

#include "app/UnitTableEntry.h"
#include "app/res/resource.h"

// The centimetre's quarter ticks fit without a remainder: 4 x 142 = 568.
CUnitTableEntry* GetUnitTable()
{
    // A centimetre is 568 twips in this program, not 567.
    static CUnitTableEntry table[kUnitCount] = {
        {1440, 90, 360, 1440, 45, IDS_UNIT_INCHES, 0},
        {568, 142, 284, 568, 142, IDS_UNIT_CENTIMETERS, 1},
        {20, 120, 720, 720, 100, IDS_UNIT_POINTS, 1},
        {240, 240, 1440, 1440, 120, IDS_UNIT_PICAS, 1},
        {1440, 180, 720, 1440, 90, IDS_UNIT_IN, 0},
        {1440, 180, 720, 1440, 90, IDS_UNIT_INCH, 0},
        {1440, 180, 720, 1440, 90, IDS_UNIT_INCHES_LONG, 0},
    };
    return table;
}

int ValidUnitIndex(int index)
{
    // Index 6 stays 6; 7 and -1 both become 0.
    return index >= 0 && index < kUnitCount ? index : 0;
}

CUnitTableEntry& GetUnitEntry(int index)
{
    return GetUnitTable()[ValidUnitIndex(index)];
}

// The program's seven measurement units, indexed by the "MeasurementUnits" setting.
#pragma once

class CUnitTableEntry;

constexpr int kUnitCount = 7;

// The table itself; entry 0 is inches.
CUnitTableEntry* GetUnitTable();
// A stored index outside the table counts as inches, so that no caller reads past it.
int ValidUnitIndex(int index);
CUnitTableEntry& GetUnitEntry(int index);

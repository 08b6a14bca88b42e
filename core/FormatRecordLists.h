// Record lists that count units (runs counting characters, paragraph records counting
// paragraphs): finding the record that holds a unit, and making a record boundary at a unit so
// that a change can go to whole records.
#pragma once

#include "core/FormatRecordArrays.h"
#include "platform/mfc/Afx.h"

// The record holding unit nPos and nPos's offset in it; past the end, the last record and the
// offset beyond its count. -1 for an empty list.
template <typename Record>
int FindRecordHolding(const CPtrArray& records, LONG Record::*count, LONG nPos, LONG* pOffset)
{
    LONG start = 0;
    const int size = static_cast<int>(records.GetSize());
    for (int i = 0; i < size; ++i) {
        const LONG units = static_cast<const Record*>(records[i])->*count;
        if (nPos < start + units || i == size - 1) {
            if (pOffset)
                *pOffset = nPos - start;
            return i;
        }
        start += units;
    }
    if (pOffset)
        *pOffset = 0;
    return -1;
}

// Makes a record boundary before unit nPos: the record holding it keeps the units before nPos
// and a copy of it takes the rest. The index of the record that begins at nPos (the list's size
// when nPos lies at or past the end); -1, the list unchanged, when memory runs out.
template <typename Record>
int SplitRecordsAt(CPtrArray& records, LONG Record::*count, LONG nPos)
{
    const int size = static_cast<int>(records.GetSize());
    if (nPos <= 0)
        return 0;
    LONG offset = 0;
    const int index = FindRecordHolding<Record>(records, count, nPos, &offset);
    if (index < 0)
        return size;
    Record* pRecord = static_cast<Record*>(records[index]);
    if (offset >= pRecord->*count)
        return size;
    if (offset == 0)
        return index;
    Record* pRest = NewRecordCopy(*pRecord);
    if (!pRest)
        return -1;
    pRest->*count = pRecord->*count - offset;
    pRecord->*count = offset;
    records.InsertAt(index + 1, pRest);
    return index + 1;
}

// Copies of every record of the list, appended to copies; FALSE, nothing appended, when memory
// runs out.
template <typename Record>
BOOL CopyRecordList(const CPtrArray& records, CPtrArray& copies)
{
    CPtrArray made;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        Record* pCopy = NewRecordCopy(*static_cast<const Record*>(records[i]));
        if (!pCopy) {
            DeleteRecordArray<Record>(made);
            return FALSE;
        }
        made.Add(pCopy);
    }
    MoveRecordArray(copies, made);
    return TRUE;
}

// The records of the list become an undo record's held set (held and owned name the same
// records), and the list goes on with copies of them. FALSE, nothing changed, when memory runs
// out.
template <typename Record>
BOOL HandRecordsToHeldSet(CPtrArray& inObject, CPtrArray& held, CPtrArray& owned)
{
    CPtrArray copies;
    if (!CopyRecordList<Record>(inObject, copies))
        return FALSE;
    held.Copy(inObject);
    owned.Copy(inObject);
    inObject.Copy(copies);
    return TRUE;
}

// Joins each record that Same calls equal to the previous kept record, which Absorb grows;
// Joinable lets further records join whatever they hold. Nothing changes without an equal pair.
template <typename Record, typename Same, typename Absorb, typename Joinable>
void JoinEqualNeighbours(CPtrArray& records, Same same, Absorb absorb, Joinable joinable)
{
    if (records.GetSize() < 2)
        return;
    BOOL anyPair = FALSE;
    for (INT_PTR i = 1; i < records.GetSize() && !anyPair; ++i)
        anyPair = same(*static_cast<Record*>(records[i - 1]), *static_cast<Record*>(records[i]));
    if (!anyPair)
        return;
    CPtrArray joined;
    joined.Add(records[0]);
    for (INT_PTR i = 1; i < records.GetSize(); ++i) {
        Record* pLast = static_cast<Record*>(joined[joined.GetSize() - 1]);
        Record* pRecord = static_cast<Record*>(records[i]);
        if (same(*pLast, *pRecord) || joinable(*pRecord)) {
            absorb(*pLast, *pRecord);
            delete pRecord;
        } else {
            joined.Add(pRecord);
        }
    }
    records.Copy(joined);
}

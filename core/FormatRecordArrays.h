// Arrays of owned format records (runs or paragraph records held as CPtrArray elements).
#pragma once

#include <new>

#include "platform/mfc/Afx.h"

// A copy the caller owns; NULL when memory runs out.
template <typename Record>
Record* NewRecordCopy(const Record& record)
{
    return new (std::nothrow) Record(record);
}

// Deletes the records, last first, and empties the array.
template <typename Record>
void DeleteRecordArray(CPtrArray& records)
{
    for (INT_PTR i = records.GetSize() - 1; i >= 0; --i)
        delete static_cast<Record*>(records[i]);
    records.RemoveAll();
}

template <typename Record>
void AppendRecordCopies(CPtrArray& target, const CPtrArray& source)
{
    for (INT_PTR i = 0; i < source.GetSize(); ++i)
        target.Add(new Record(*static_cast<const Record*>(source[i])));
}

// The same, FALSE when memory runs out (the copies made so far stay in the target).
template <typename Record>
BOOL TryAppendRecordCopies(CPtrArray& target, const CPtrArray& source)
{
    for (INT_PTR i = 0; i < source.GetSize(); ++i) {
        Record* pCopy = NewRecordCopy(*static_cast<const Record*>(source[i]));
        if (!pCopy)
            return FALSE;
        target.Add(pCopy);
    }
    return TRUE;
}

// Appends the source's records to the target, which takes them over.
inline void MoveRecordArray(CPtrArray& target, CPtrArray& source)
{
    target.Append(source);
    source.RemoveAll();
}

// Exchanges the contents of two arrays.
inline void SwapRecordArrays(CPtrArray& a, CPtrArray& b)
{
    CPtrArray held;
    held.Copy(a);
    a.Copy(b);
    b.Copy(held);
}

// The exchange of a format undo record with its object: the object's set becomes the record's
// (held and owned), the held set goes back to the object, and in use names the object's set.
inline void RotateHeldRecords(CPtrArray& inObject, CPtrArray& held, CPtrArray& owned, CPtrArray& inUse)
{
    owned.Copy(inObject);
    inObject.Copy(held);
    held.Copy(owned);
    inUse.Copy(inObject);
}

// Format records (runs and paragraph records) that carry a paragraph style's name: finding
// those of one style and taking the style off them.
#pragma once

#include <cstring>

#include "platform/mfc/Afx.h"

// The record's style name is the given one; an empty name is no style.
inline BOOL HasStyleName(const char* styleName, LPCSTR lpszName)
{
    return lpszName && lpszName[0] != '\0' && std::strcmp(styleName, lpszName) == 0;
}

// The record belongs to no style, and keeps no local changes over one.
template <typename Record>
void ClearStyle(Record& record)
{
    record.styleName[0] = '\0';
    record.overrideMask = 0;
}

template <typename Record, typename Action>
void ForEachRecordOfStyle(const CPtrArray& records, LPCSTR lpszName, Action action)
{
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        Record& record = *static_cast<Record*>(records[i]);
        if (HasStyleName(record.styleName, lpszName))
            action(record);
    }
}

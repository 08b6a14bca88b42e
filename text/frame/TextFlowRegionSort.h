// The flow region's lists are short (the crossings of one scan line, the jump objects of one
// frame) or sorted once per build, and their order among equal keys is part of what the scans
// see: position i takes the first item with the smallest key among positions i onwards.
#pragma once

#include <utility>

#include "platform/mfc/Afx.h"

template <class Array, class Less>
void SelectionSortFlowItems(Array& items, Less less)
{
    const INT_PTR count = items.GetSize();
    for (INT_PTR i = 0; i + 1 < count; ++i) {
        INT_PTR smallest = i;
        for (INT_PTR j = i + 1; j < count; ++j) {
            if (less(items[j], items[smallest]))
                smallest = j;
        }
        if (smallest != i)
            std::swap(items[i], items[smallest]);
    }
}

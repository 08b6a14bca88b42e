// What toolbars and status bars do alike with their items: find one by its command id, and hand
// out the rectangle it has in the bar's layout.
#pragma once

#include <vector>

#include "platform/mfc/Rect.h"

// The first item whose nID is the id, -1 for none.
template <typename Item>
int IndexOfItemID(const std::vector<Item>& items, UINT nID)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].nID == nID)
            return static_cast<int>(i);
    return -1;
}

// An index the layout has no rectangle for gives an empty one.
inline void CopyItemRect(const std::vector<CRect>& rects, int nIndex, LPRECT lpRect)
{
    if (lpRect == nullptr)
        return;
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= rects.size())
        *lpRect = {0, 0, 0, 0};
    else
        *lpRect = rects[static_cast<size_t>(nIndex)];
}

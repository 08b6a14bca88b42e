// One entry of a thumbnail list of pages or masters: what the Pages panel draws and what the
// Insert Page and Apply Master dialogs list by name.
#pragma once

#include "platform/mfc/Afx.h"

struct PageThumbnail {
    int master = 0;        // 1 in the master list, 0 in the page list
    int kind = 1;          // 1 one page, 2 a two-page spread
    CString name;
    CString leftLabel;
    CString rightLabel;
    int leftIndex = -1;    // -1 when there is no left page or master
    int rightIndex = -1;   // -1 when there is no right (or only) page or master
};

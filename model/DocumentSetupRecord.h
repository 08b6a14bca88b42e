// The page set-up as Document Setup applies it and its undo record keeps it; lengths in twips.
#pragma once

#include "platform/mfc/Afx.h"

struct DocumentSetupRecord {
    int pageCount = 0;     // informative
    CSize pageSize;
    CRect margins;         // left, top, right, bottom
    int columns = 1;
    int gutter = 0;
    int facing = 0;
    int landscape = 0;     // informative: wider than high when the command started
};

// A range of a story's paragraph records saved for undo: the first record, how many, and their
// whole contents, which the frame exchanges with its own records one by one.
#pragma once

#include <vector>

#include "core/ParaFormat.h"

struct SavedParagraphRange {
    LONG firstRecord = 0;
    LONG count = 0;
    std::vector<ParaFormat> records;
};

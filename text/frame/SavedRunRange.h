// A range of a story's runs saved for undo: the first run, how many, and their contents, which
// the story exchanges with its own record by record.
#pragma once

#include <vector>

#include "core/CharFormat.h"

struct SavedRunRange {
    LONG firstRun = 0;
    LONG count = 0;
    std::vector<CharFormat> runs;
};

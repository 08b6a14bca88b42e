// How formats were joined, saved so that the join can be taken back: per record, how many
// records it stood for, and for runs the lengths of the records it is split back into.
#pragma once

#include <vector>

#include "platform/win/WinTypes.h"

struct FormatRepeatRecord {
    std::vector<LONG> counts;
    std::vector<LONG> lengths;
};

// The layer's accelerator tables behind HACCEL. Internal to platform/ui.
#pragma once

#include <vector>

#include "platform/res/ResourceRecords.h"
#include "platform/ui/UiTypes.h"

// Every table registers itself while it lives, so a stale or foreign handle is refused.
struct HACCEL__ {
    HACCEL__();
    ~HACCEL__();
    HACCEL__(const HACCEL__&) = delete;
    HACCEL__& operator=(const HACCEL__&) = delete;

    std::vector<ACCEL> entries;
    const ACCELTABLERESOURCE* resource = nullptr;   // the resource a loaded table came from
    int loads = 0;                                   // loads not yet destroyed
};

// The live table behind a handle, or NULL for NULL, stale and foreign handles.
HACCEL__* AcceleratorTableFromHandle(HACCEL table);

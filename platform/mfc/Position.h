// The opaque iteration position of the framework's lists and maps.
#pragma once

#include <cstdint>

struct __POSITION {};
typedef __POSITION* POSITION;

// A map's start position: the first GetNextAssoc finds the first entry.
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(static_cast<intptr_t>(-1)))

// The libFuzzer entry of one target: the build names its function with QUILLOMARK_FUZZ_ENTRY
// and links only that entry and what it reads with.
#include <cstddef>
#include <cstdint>

#include "tools/fuzz/FuzzEnvironment.h"
#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return QUILLOMARK_FUZZ_ENTRY(data, size);
}

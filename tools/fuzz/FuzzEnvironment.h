// What the readers expect around them when a fuzzer or the corpus replay runs them: a headless
// Qt application, message boxes that answer themselves, and a scratch file for the readers that
// only take a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzEnvironment {
public:
    // Once per process, before the first input.
    static void Init();
    // Writes the bytes to this process's scratch file of that suffix and returns its path.
    static std::string WriteScratchFile(const uint8_t* data, size_t size, const char* suffix);
    // Another scratch path of this process, for what a reader writes.
    static std::string ScratchPath(const char* suffix);
    // A check of a target that failed: says what, and aborts, so the fuzzer keeps the input.
    [[noreturn]] static void Fail(const char* what);
};

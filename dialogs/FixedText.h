// A text copied into a fixed field of a record or a LOGFONT (a face or style name, the characters
// around a number): cut to fit with its end, and the rest of the field cleared so that records
// compare byte for byte.
#pragma once

#include <cstddef>

class CFixedText {
public:
    static void Copy(char* out, size_t outSize, const char* text);
};

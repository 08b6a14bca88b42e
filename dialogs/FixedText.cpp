/*
 * Fills a fixed-size field from a text; a null text just clears it.
 */
#include "dialogs/FixedText.h"

#include <cstring>

void CFixedText::Copy(char* out, size_t outSize, const char* text)
{
    if (outSize == 0)
        return;
    // One byte is kept for the end: a field of 8 takes at most 7 characters.
    const size_t length = text != nullptr ? strnlen(text, outSize - 1) : 0;
    std::memset(out, 0, outSize);
    if (length > 0)
        std::memcpy(out, text, length);
}

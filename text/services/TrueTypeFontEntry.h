// One installed TrueType or OpenType font file as the font catalogue lists it: the file and four
// names of its naming table. Entries lie back to back in one block, entry i at byte i x 611;
// every field holds a zero-terminated 8-bit string.
#pragma once

struct TrueTypeFontEntry {
    static constexpr unsigned kByteSize = 611;
    static constexpr unsigned kPathSize = 256;
    static constexpr unsigned kFullNameSize = 256;
    static constexpr unsigned kShortNameSize = 33;

    char path[kPathSize] = {};            // the font file
    char fullName[kFullNameSize] = {};    // name 4
    char family[kShortNameSize] = {};     // name 1
    char subfamily[kShortNameSize] = {};  // name 2: Regular, Bold Italic, ...
    char postScriptName[kShortNameSize] = {};   // name 6
};

static_assert(sizeof(TrueTypeFontEntry) == TrueTypeFontEntry::kByteSize, "entries lie 611 bytes apart");

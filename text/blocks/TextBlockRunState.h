// How a text block's runs are held against the export's text state: which of a run's attributes
// make it one to write again. The state keeps a block's face as the run names it.
#pragma once

#include <string>

#include "platform/win/WinTypes.h"

struct CharFormat;
struct ExportTextStyle;

class CTextBlockRunState {
public:
    static std::string FaceOf(const CharFormat& run);
    // Face, size, tracking, leading, baseline shift, colour, bold, italic and the two script
    // bits; the kerning flag too when asked (Illustrator writes it on a line of its own).
    static BOOL IsChanged(const CharFormat& run, const ExportTextStyle& state, BOOL withKerning);
};

// Formats a printf format and its arguments into a string, byte for byte as vsnprintf would:
// the conversions vector output writes line after line (integers, characters, strings and
// fixed decimals, with "-" and "0" flags and widths) are done here; any other format is handed
// to vsnprintf whole. Either way numbers come out in the C locale (a decimal point), whatever
// locale the process runs in.
#pragma once

#include <cstdarg>
#include <string>

class CPrintfFormatter {
public:
    // Appends the formatted text to out.
    static void AppendV(std::string& out, const char* format, va_list args);
    static void Append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Whether AppendV formats this format itself.
    static bool IsHandled(const char* format);
};

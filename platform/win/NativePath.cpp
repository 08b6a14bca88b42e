#include "platform/win/NativePath.h"

#include "platform/win/CodePage.h"

namespace {

void AppendPathUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when it is not valid UTF-8.
size_t DecodeUtf8(const std::string& text, size_t i, char32_t& code)
{
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    static const char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

std::string NativePath(LPCSTR path)
{
    std::string native;
    if (path == nullptr)
        return native;
    for (const char* p = path; *p; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (ch == '\\')
            native += '/';
        else if (ch < 0x80)
            native += static_cast<char>(ch);
        else
            AppendPathUtf8(native, AnsiToUnicode(ch));
    }
    return native;
}

std::string ProgramPath(const std::string& nativePath)
{
    std::string path;
    for (size_t i = 0; i < nativePath.size();) {
        char32_t code = 0;
        const size_t length = DecodeUtf8(nativePath, i, code);
        unsigned char ansi = '?';
        if (length == 0) {
            ++i;
        } else {
            i += length;
            if (code > 0xFFFF || !UnicodeToAnsi(static_cast<char16_t>(code), &ansi))
                ansi = '?';
        }
        path += static_cast<char>(ansi);
    }
    return path;
}

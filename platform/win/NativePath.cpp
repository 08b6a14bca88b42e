/*
 * Converts paths between UTF-8 and code page 1252, telling the two apart by strict decoding: text
 * that decodes to its end counts as UTF-8, anything else as code page 1252. DecodeUtf8 carries
 * that test and also feeds ProgramPath. StoredPath converts with ProgramPath, then back with
 * CodePageToUtf8, to learn whether anything was lost. No state is kept between calls.
 */
#include "platform/win/NativePath.h"

#include "platform/win/CodePage.h"

namespace {

// Writes three bytes at most, so code must not exceed 0xFFFF.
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
    // Indexed by length: the smallest code that needs that many bytes. C0 AF decodes to 0x2F,
    // below 0x80, and is refused as overlong; surrogates and codes above 0x10FFFF are refused too.
    static const char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// True when every byte sequence of text is valid UTF-8.
bool IsUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const size_t length = DecodeUtf8(text, i, code);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// Pure ASCII reads alike in both forms, so only a high byte can make a spelling ambiguous.
bool HasHighBytes(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

// Code page 1252 text as UTF-8, separators kept.
std::string CodePageToUtf8(const std::string& text)
{
    std::string utf8;
    for (const char c : text) {
        const unsigned char ch = static_cast<unsigned char>(c);
        if (ch < 0x80)
            utf8 += c;
        else
            AppendPathUtf8(utf8, AnsiToUnicode(ch));
    }
    return utf8;
}

}  // namespace

std::string NativePath(LPCSTR path)
{
    if (path == nullptr)
        return std::string();
    std::string native = path;
    if (!IsUtf8(native))
        native = CodePageToUtf8(native);
    // Runs after the conversion; no byte of a multi-byte UTF-8 character equals '\', so a
    // byte-wise replacement cannot split one.
    for (char& c : native)
        if (c == '\\')
            c = '/';
    return native;
}

std::string StoredPath(const std::string& path)
{
    if (!IsUtf8(path))
        return path;   // code page 1252 already
    // A character the code page lacks becomes '?' here, so converting back no longer matches path
    // and the UTF-8 form is kept. C3 A9 becomes E9, which converts back exactly and is not valid
    // UTF-8 alone, so E9 is stored.
    const std::string codePage = ProgramPath(path);
    // A code page spelling that is itself valid UTF-8 ("\xC3\xA9") would be read back as UTF-8.
    if (CodePageToUtf8(codePage) == path && !(HasHighBytes(codePage) && IsUtf8(codePage)))
        return codePage;
    return path;
}

bool IsCodePagePath(const std::string& path) { return !IsUtf8(path); }

std::string DisplayPath(const std::string& path) { return IsUtf8(path) ? ProgramPath(path) : path; }

std::string ProgramPath(const std::string& nativePath)
{
    std::string path;
    for (size_t i = 0; i < nativePath.size();) {
        char32_t code = 0;
        const size_t length = DecodeUtf8(nativePath, i, code);
        unsigned char ansi = '?';
        if (length == 0) {
            // A bad byte yields one '?' and decoding resumes at the very next byte.
            ++i;
        } else {
            i += length;
            // The range test comes first because the cast drops the high bits: 0x10041 would turn
            // into 'A'.
            if (code > 0xFFFF || !UnicodeToAnsi(static_cast<char16_t>(code), &ansi))
                ansi = '?';
        }
        path += static_cast<char>(ansi);
    }
    return path;
}

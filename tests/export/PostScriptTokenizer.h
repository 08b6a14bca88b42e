// Reads PostScript and PDF operator text the way their readers do, for checking what the export
// writers make: literal strings with every escape and line end decoded, hexadecimal strings,
// names (with PDF's #xx escapes decoded on request), comments and the other tokens.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct PostScriptToken {
    enum Kind { kString, kName, kComment, kOther };
    Kind kind = kOther;
    std::string bytes;    // a string's or a name's decoded bytes; the token itself otherwise

    bool operator==(const PostScriptToken& other) const { return kind == other.kind && bytes == other.bytes; }
};

// For test failures: the kind and the bytes, those outside printable ASCII in hexadecimal.
void PrintTo(const PostScriptToken& token, std::ostream* out);

class CPostScriptTokenizer {
public:
    // Splits the text into tokens; false with the reason in error when a string is left open, a
    // string closes that never opened, or (for PDF names) a "#" is not followed by two hex digits.
    static bool Tokenize(const std::string& text, bool pdfNames, std::vector<PostScriptToken>& tokens,
                         std::string& error);
    // The same tokens with every string, name, comment and number replaced by a placeholder of its
    // kind: the operators and the structure, which no text of a document may change.
    static std::vector<PostScriptToken> Skeleton(const std::vector<PostScriptToken>& tokens);
    // Whether one of the tokens is a string of exactly these bytes.
    static bool HoldsString(const std::vector<PostScriptToken>& tokens, const std::string& bytes);
};

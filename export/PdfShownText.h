// The character codes that PDF content streams show in each font resource: a reading of the
// operators that select a font (Tf, with q and Q saving and restoring it) and show strings
// (Tj, TJ, ' and "), so an embedded font can keep only the glyphs the file draws with it.
// Whatever the reading cannot follow (an inline image, a string shown before any font is
// chosen) makes it incomplete, and the fonts then keep every code they have.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class CPdfShownText {
public:
    // Adds the codes the stream's operators show.
    void Scan(const char* data, size_t size);
    // The codes shown in the resource so far; none when it showed nothing.
    std::set<unsigned char> CodesOf(const std::string& resource) const;
    // False once a stream held something the reading cannot follow.
    bool IsComplete() const { return m_complete; }

private:
    struct Operand {
        enum Kind { kName, kString, kStrings, kOther } kind = kOther;
        std::string text;
    };
    void Apply(const std::string& op, std::vector<Operand>& operands, std::vector<std::string>& saved,
               std::string& font);
    void Show(const std::string& font, const std::string& codes);

    std::map<std::string, std::set<unsigned char>> m_codes;
    bool m_complete = true;
};

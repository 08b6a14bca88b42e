// The C preprocessor subset resource scripts use: #include, object-like #define and #undef,
// #if/#ifdef/#ifndef/#elif/#else/#endif, #error and #pragma code_page. Headers (.h, .c) give only
// their definitions, as the resource compiler reads them, and skip the <system> headers they include
// that are not on the include path; scripts give their tokens, expanded.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/rc/Token.h"

class CPreprocessor {
public:
    CPreprocessor();

    void AddIncludeDirectory(const std::string& directory);
    // A -D definition; value is tokenized like a #define body.
    void Define(const std::string& name, const std::string& value);
    // Reads a file for its definitions only, searched like an #include.
    void ReadHeader(const std::string& name);
    // Reads the script; its expanded tokens are appended to Tokens().
    void ReadScript(const std::string& path);

    const std::vector<CToken>& Tokens() const { return m_output; }
    // Every file read, in order, for the depfile.
    const std::vector<std::string>& Dependencies() const { return m_dependencies; }
    // Where a file named in the script is looked for: beside the including file, then the include path.
    std::string Locate(const std::string& name, const std::string& besideFile) const;

private:
    struct Macro {
        std::vector<CToken> body;
        bool functionLike = false;
    };
    struct Conditional {
        bool active;        // this branch's lines are read
        bool taken;         // some branch was taken
        bool parentActive;
        bool seenElse;
        int line;
    };

    void ReadFile(const std::string& path, bool headerOnly, int depth);
    void Directive(const std::vector<CToken>& line, std::vector<Conditional>& conditionals,
                   const std::string& path, bool headerOnly, int depth);
    bool EvaluateCondition(const std::vector<CToken>& line, size_t start);
    // Replaces defined macros, with the tokens placed where the name was written.
    void Expand(const CToken& token, std::vector<CToken>& out, std::set<std::string>& active,
                const CToken& site);
    const std::string* Intern(const std::string& name);

    std::vector<std::string> m_includeDirectories;
    std::map<std::string, Macro> m_macros;
    std::set<std::string> m_onceFiles;
    std::deque<std::string> m_fileNames;
    std::vector<std::string> m_dependencies;
    std::vector<CToken> m_output;
    const std::string* m_lastFile = nullptr;
    int m_lastLine = 0;
};

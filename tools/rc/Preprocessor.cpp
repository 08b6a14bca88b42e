/*
 * Turns a script and the files it includes into one flat list of macro-expanded tokens. ReadFile
 * tokenizes a whole file, hands lines that start with # to Directive and passes other tokens of
 * active branches to Expand, which appends to m_output. Directive calls ReadFile again for an
 * #include, so the output follows reading order. Macros and once-files are shared by all reads, so
 * include directories, definitions and headers must be given before the ReadScript that relies on
 * them.
 */
#include "tools/rc/Preprocessor.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <strings.h>
#include <sys/stat.h>

#include "tools/rc/CompileError.h"
#include "tools/rc/ExpressionEvaluator.h"
#include "tools/rc/Lexer.h"

namespace {

// The script and the command-line headers are at depth 0; a quoted #include in a file at depth 32
// is refused, which stops a file that includes itself.
const int kMaxIncludeDepth = 32;

bool FileExists(const std::string& path)
{
    // A directory with the wanted name does not count, so the search goes on to the next place.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string DirectoryOf(const std::string& path)
{
    // "res/app.rc" gives "res", "app.rc" gives "." and "/app.rc" gives an empty string, to which
    // Locate adds the slash.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Scripts write paths with backslashes.
std::string Slashes(std::string path)
{
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    return path;
}

// Files the resource compiler reads for their definitions only.
bool IsHeaderName(const std::string& path)
{
    // A slash after the last dot means the dot belongs to a directory: "v1.h/ids" has no
    // extension.
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return false;
    std::string ext = path.substr(dot + 1);
    return strcasecmp(ext.c_str(), "h") == 0 || strcasecmp(ext.c_str(), "hpp") == 0 ||
           strcasecmp(ext.c_str(), "hh") == 0 || strcasecmp(ext.c_str(), "c") == 0;
}

std::string CanonicalPath(const std::string& path)
{
    // With a null buffer realpath allocates the result, so it must be freed after the copy.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string result(resolved);
    std::free(resolved);
    return result;
}

}  // namespace

CPreprocessor::CPreprocessor()
{
    // The resource compiler's own predefined names, so headers can tell it from a C++ compiler.
    Define("RC_INVOKED", "1");
    Define("_WIN32", "1");
}

// Tokens point to their file name. A deque's push_back leaves existing elements in place, so the
// pointers last as long as the preprocessor; a vector would move the strings when it grows.
const std::string* CPreprocessor::Intern(const std::string& name)
{
    m_fileNames.push_back(name);
    return &m_fileNames.back();
}

void CPreprocessor::AddIncludeDirectory(const std::string& directory)
{
    m_includeDirectories.push_back(directory);
}

void CPreprocessor::Define(const std::string& name, const std::string& value)
{
    CLexer lexer(value, Intern("<command line>"));
    std::vector<CToken> body = lexer.Tokenize();
    // The closing End token must go, or expanding the name would put an End in the middle of the
    // output.
    body.pop_back();
    m_macros[name] = Macro{body, false};
}

// An absolute path is tried alone, an empty besideFile skips the first place, and the first
// regular file found wins; an empty result means none was found.
std::string CPreprocessor::Locate(const std::string& name, const std::string& besideFile) const
{
    std::string path = Slashes(name);
    if (!path.empty() && path[0] == '/')
        return FileExists(path) ? path : std::string();
    if (!besideFile.empty()) {
        std::string candidate = DirectoryOf(besideFile) + "/" + path;
        if (FileExists(candidate))
            return candidate;
    }
    for (const std::string& directory : m_includeDirectories) {
        std::string candidate = directory + "/" + path;
        if (FileExists(candidate))
            return candidate;
    }
    return std::string();
}

void CPreprocessor::ReadHeader(const std::string& name)
{
    std::string path = Locate(name, std::string());
    if (path.empty())
        throw CCompileError("<command line>", 0, "cannot find header '" + name + "'");
    ReadFile(path, true, 0);
}

void CPreprocessor::ReadScript(const std::string& path)
{
    if (!FileExists(path))
        throw CCompileError(path, 0, "cannot open the script");
    ReadFile(path, IsHeaderName(path), 0);
    CToken end;
    end.kind = TokenKind::End;
    end.file = m_lastFile;
    end.line = m_lastLine;
    m_output.push_back(end);
}

void CPreprocessor::ReadFile(const std::string& path, bool headerOnly, int depth)
{
    // Keyed by the resolved path, so a file reached by two spellings or a symbolic link counts as
    // one.
    std::string canonical = CanonicalPath(path);
    if (m_onceFiles.count(canonical))
        return;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CCompileError(path, 0, "cannot read the file");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    m_dependencies.push_back(canonical);
    const std::string* file = Intern(path);
    CLexer lexer(text, file);
    std::vector<CToken> tokens = lexer.Tokenize();

    // Local to this call: an #if must be closed in the file that opened it.
    std::vector<Conditional> conditionals;
    size_t i = 0;
    while (tokens[i].kind != TokenKind::End) {
        const CToken& token = tokens[i];
        bool active = conditionals.empty() || conditionals.back().active;
        if (token.startOfLine && token.IsPunct("#")) {
            std::vector<CToken> line;
            // Only startOfLine stops this scan, so the lexer's End token must carry that mark too.
            for (++i; !tokens[i].startOfLine; ++i)
                line.push_back(tokens[i]);
            // The End copy makes line[0] valid even for a lone # and gives Directive a token to
            // stop at; it takes the directive's line for error messages.
            CToken end = tokens[i];
            end.kind = TokenKind::End;
            end.line = token.line;
            line.push_back(end);
            Directive(line, conditionals, path, headerOnly, depth);
            // An #include or #pragma once may have changed what is read next; nothing else to do.
            continue;
        }
        if (active && !headerOnly) {
            std::set<std::string> activeMacros;
            Expand(token, m_output, activeMacros, token);
        }
        ++i;
    }
    if (!conditionals.empty())
        throw CCompileError(path, conditionals.back().line, "#if without #endif");
    // The end of the script is reported at its last token's line.
    m_lastFile = file;
    m_lastLine = tokens.size() > 1 ? tokens[tokens.size() - 2].line : tokens.back().line;
}

// The body's tokens are expanded in turn, while active holds the names being replaced. With A
// defined as B + 1 and B as A, the text A gives A + 1: the inner A is found in active and copied
// as it stands. Output tokens take the file and line of site, so errors point at the use and not
// at the definition.
void CPreprocessor::Expand(const CToken& token, std::vector<CToken>& out, std::set<std::string>& active,
                           const CToken& site)
{
    if (token.kind == TokenKind::Identifier && !active.count(token.text)) {
        auto macro = m_macros.find(token.text);
        if (macro != m_macros.end()) {
            if (macro->second.functionLike)
                throw CCompileError(site, "function-like macro '" + token.text + "' is not supported here");
            active.insert(token.text);
            for (const CToken& part : macro->second.body)
                Expand(part, out, active, site);
            // Removed again so that a second use beside this one, as in a body of X X, is expanded
            // too.
            active.erase(token.text);
            return;
        }
    }
    CToken placed = token;
    placed.file = site.file;
    placed.line = site.line;
    placed.startOfLine = false;
    out.push_back(placed);
}

// Builds a second token list in which names and 'defined' tests have become numbers, then
// evaluates it. With FOO defined and VER as 4, defined(FOO) && VER >= 3 becomes 1 && 4 >= 3, which
// is true.
bool CPreprocessor::EvaluateCondition(const std::vector<CToken>& line, size_t start)
{
    std::vector<CToken> expanded;
    for (size_t i = start; i < line.size() && line[i].kind != TokenKind::End; ++i) {
        const CToken& token = line[i];
        // Handled before expansion, which would replace the name being asked about by its body.
        if (token.kind == TokenKind::Identifier && token.text == "defined") {
            bool paren = line[i + 1].IsPunct("(");
            size_t nameAt = i + (paren ? 2 : 1);
            if (line[nameAt].kind != TokenKind::Identifier || (paren && !line[nameAt + 1].IsPunct(")")))
                throw CCompileError(token, "'defined' needs a macro name");
            CToken number = token;
            number.kind = TokenKind::Number;
            number.value = m_macros.count(line[nameAt].text) ? 1 : 0;
            expanded.push_back(number);
            // Leaves i on the last token used, the name or the closing parenthesis; the loop steps
            // past it.
            i = nameAt + (paren ? 1 : 0);
            continue;
        }
        std::set<std::string> active;
        std::vector<CToken> parts;
        Expand(token, parts, active, token);
        for (CToken& part : parts) {
            // Names left after expansion are 0, as in C.
            if (part.kind == TokenKind::Identifier) {
                part.kind = TokenKind::Number;
                part.value = 0;
            }
            expanded.push_back(part);
        }
    }
    CToken end = line.back();
    end.kind = TokenKind::End;
    if (expanded.empty())
        throw CCompileError(end, "#if needs an expression");
    expanded.push_back(end);
    size_t pos = 0;
    CExpressionEvaluator evaluator(expanded, pos);
    CExpressionEvaluator::Value value = evaluator.Evaluate();
    // The evaluator moves pos past what it used, so anything but End here is text left after a
    // complete expression.
    if (expanded[pos].kind != TokenKind::End)
        throw CCompileError(expanded[pos], "unexpected '" + expanded[pos].text + "' in #if");
    return value.value != 0;
}

void CPreprocessor::Directive(const std::vector<CToken>& line, std::vector<Conditional>& conditionals,
                              const std::string& path, bool headerOnly, int depth)
{
    const CToken& name = line[0];
    if (name.kind == TokenKind::End)
        return;   // a lone '#'
    bool active = conditionals.empty() || conditionals.back().active;
    const std::string& d = name.text;

    if (d == "if" || d == "ifdef" || d == "ifndef") {
        bool value = false;
        // In a skipped region the condition is not evaluated, so it cannot raise an error, but an
        // entry is still pushed to pair with its #endif. Its parentActive is false, which keeps
        // the #elif and #else branches off too.
        if (active) {
            if (d == "if") {
                value = EvaluateCondition(line, 1);
            } else {
                if (line[1].kind != TokenKind::Identifier)
                    throw CCompileError(name, "#" + d + " needs a macro name");
                value = m_macros.count(line[1].text) == (d == "ifdef" ? 1u : 0u);
            }
        }
        conditionals.push_back(Conditional{active && value, active && value, active, false, name.line});
        return;
    }
    if (d == "elif" || d == "else" || d == "endif") {
        if (conditionals.empty())
            throw CCompileError(name, "#" + d + " without #if");
        Conditional& c = conditionals.back();
        if (d == "endif") {
            conditionals.pop_back();
            return;
        }
        if (c.seenElse)
            throw CCompileError(name, "#" + d + " after #else");
        if (d == "else") {
            c.seenElse = true;
            c.active = c.parentActive && !c.taken;
        } else {
            // The order of the tests matters: after a taken branch the condition is not evaluated.
            c.active = c.parentActive && !c.taken && EvaluateCondition(line, 1);
        }
        // For #if 0, #elif 1, #else, taken goes false, true, true, so the #else branch stays off.
        c.taken = c.taken || c.active;
        return;
    }
    // Conditionals come first because nesting must be followed in skipped text too; from here on a
    // skipped directive has no effect, even an unknown one.
    if (!active)
        return;

    if (d == "define") {
        if (line[1].kind != TokenKind::Identifier)
            throw CCompileError(name, "#define needs a macro name");
        Macro macro;
        size_t i = 2;
        // "NAME(" with no space makes a function-like macro: noted, so using one is an error.
        if (line[2].IsPunct("(") && !line[2].spaceBefore) {
            macro.functionLike = true;
            while (line[i].kind != TokenKind::End && !line[i].IsPunct(")"))
                ++i;
            if (line[i].kind == TokenKind::End)
                throw CCompileError(name, "macro parameters not closed");
            ++i;
        }
        // By now i is past a function-like macro's parameter list, otherwise still 2. A name with
        // nothing after it gets an empty body and expands to nothing.
        for (; line[i].kind != TokenKind::End; ++i)
            macro.body.push_back(line[i]);
        m_macros[line[1].text] = macro;
        return;
    }
    if (d == "undef") {
        if (line[1].kind != TokenKind::Identifier)
            throw CCompileError(name, "#undef needs a macro name");
        m_macros.erase(line[1].text);
        return;
    }
    if (d == "include") {
        if (line[1].kind == TokenKind::String) {
            std::string found = Locate(line[1].text, path);
            if (found.empty())
                throw CCompileError(name, "cannot find include file '" + line[1].text + "'");
            if (depth >= kMaxIncludeDepth)
                throw CCompileError(name, "#include nested too deeply");
            // headerOnly is passed down, so what a header includes gives only definitions,
            // whatever its extension.
            ReadFile(found, headerOnly || IsHeaderName(found), depth + 1);
            return;
        }
        if (line[1].IsPunct("<")) {
            std::string file;
            size_t i = 2;
            // However the lexer splits the name, its pieces are joined without the white space
            // between them.
            for (; line[i].kind != TokenKind::End && !line[i].IsPunct(">"); ++i)
                file += line[i].text;
            if (line[i].kind == TokenKind::End)
                throw CCompileError(name, "#include <...> not closed");
            std::string found = Locate(file, std::string());
            // A header's system includes (<vector>...) hold no resource ids.
            if (found.empty() && headerOnly)
                return;
            if (found.empty())
                throw CCompileError(name, "cannot find include file '" + file + "'");
            ReadFile(found, headerOnly || IsHeaderName(found), depth + 1);
            return;
        }
        throw CCompileError(name, "#include needs a file name");
    }
    if (d == "pragma") {
        if (line[1].Is(TokenKind::Identifier, "once")) {
            // Takes effect at the next read of this file; the rest of the current read goes on.
            m_onceFiles.insert(CanonicalPath(path));
        } else if (line[1].Is(TokenKind::Identifier, "code_page")) {
            const CToken& page = line[3];
            bool ok = line[2].IsPunct("(") && line[4].IsPunct(")") &&
                      ((page.kind == TokenKind::Number && page.value == 1252) ||
                       (page.kind == TokenKind::Identifier && strcasecmp(page.text.c_str(), "DEFAULT") == 0));
            if (!ok)
                throw CCompileError(name, "only #pragma code_page(1252) is supported: scripts are code page 1252");
        }
        return;   // other pragmas mean nothing to resources
    }
    if (d == "error") {
        std::string message;
        for (size_t i = 1; line[i].kind != TokenKind::End; ++i)
            message += (i > 1 ? " " : "") + line[i].text;
        throw CCompileError(name, "#error " + message);
    }
    if (d == "line")
        return;
    throw CCompileError(name, "unknown directive #" + d);
}

// quillomark-rc: compiles a resource script into C++ tables; see CodeGenerator.h for the output.
//
//   quillomark-rc [-I dir]... [-D name[=value]]... [--include header]... [--depfile file] -o out.cpp script.rc
//
// Errors are printed as "file(line): error: message" and make the exit status 1.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/rc/CodeGenerator.h"
#include "tools/rc/CompileError.h"
#include "tools/rc/Parser.h"
#include "tools/rc/Preprocessor.h"

namespace {

// What the command line asks for. An empty depfile means none is written, while script and output
// must be set for main to go on. The defines keep their order, so a later -D of a name replaces an
// earlier one.
struct Options {
    std::vector<std::string> includeDirectories;
    std::vector<std::pair<std::string, std::string>> defines;
    std::vector<std::string> headers;
    std::string depfile;
    std::string output;
    std::string script;
};

// The 2 becomes the exit status, which tells a wrong command line from the 1 of a failed compile.
int Usage(const std::string& problem)
{
    std::cerr << "quillomark-rc: error: " << problem << "\n"
              << "usage: quillomark-rc [-I dir]... [-D name[=value]]... [--include header]... "
                 "[--depfile file] -o out.cpp script.rc\n";
    return 2;
}

// Make's escaping for a depfile path.
std::string DepfilePath(const std::string& path)
{
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#')
            out += '\\';
        if (c == '$')
            out += '$';
        out += c;
    }
    return out;
}

// Leaves an unchanged file alone, so the build need not recompile the tables.
bool WriteFile(const std::string& path, const std::string& text)
{
    {
        std::ifstream in(path, std::ios::binary);
        if (in && std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) == text)
            return true;
    }
    // The text goes to a file beside the target, which is then renamed over it, so a failed write
    // leaves the old file whole.
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << text;
        // The flush brings out write errors, such as a full disk, before the rename.
        if (!out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string AbsolutePath(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string result(resolved);
    std::free(resolved);
    return result;
}

std::string BaseName(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Gives an option's value and moves i on when that is the next argument. -Idir gives dir
        // at once, as only two-character flags can be joined to their value. With no argument left
        // the value is empty, so a final -o ends in the message for a missing output.
        auto value = [&](const std::string& flag) -> std::string {
            if (arg.size() > flag.size() && arg.compare(0, flag.size(), flag) == 0 && flag.size() == 2)
                return arg.substr(2);
            if (i + 1 >= argc)
                return std::string();
            return argv[++i];
        };
        if (arg.compare(0, 2, "-I") == 0) {
            options.includeDirectories.push_back(value("-I"));
        } else if (arg.compare(0, 2, "-D") == 0) {
            std::string definition = value("-D");
            // Only the first = splits: A=B=C defines A as B=C, a lone A is 1, and A= has an empty
            // body.
            size_t equals = definition.find('=');
            if (equals == std::string::npos)
                options.defines.emplace_back(definition, "1");
            else
                options.defines.emplace_back(definition.substr(0, equals), definition.substr(equals + 1));
        } else if (arg == "--include") {
            options.headers.push_back(value(arg));
        } else if (arg == "--depfile") {
            options.depfile = value(arg);
        } else if (arg == "-o") {
            options.output = value(arg);
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage("unknown option " + arg);
        } else if (options.script.empty()) {
            options.script = arg;
        } else {
            return Usage("more than one script");
        }
    }
    if (options.script.empty())
        return Usage("no script given");
    if (options.output.empty())
        return Usage("no output given (-o)");

    try {
        // The order counts: headers are searched in the include directories, their conditionals
        // see the definitions, and the script uses the macros of both.
        CPreprocessor preprocessor;
        for (const std::string& directory : options.includeDirectories)
            preprocessor.AddIncludeDirectory(directory);
        for (const auto& definition : options.defines)
            preprocessor.Define(definition.first, definition.second);
        for (const std::string& header : options.headers)
            preprocessor.ReadHeader(header);
        preprocessor.ReadScript(options.script);

        // The parser keeps references to the preprocessor and its tokens, so the preprocessor must
        // outlive it.
        CParser parser(preprocessor.Tokens(), preprocessor);
        Script script = parser.Parse();
        CCodeGenerator generator(script, BaseName(options.script));
        if (!WriteFile(options.output, generator.Generate())) {
            std::cerr << "quillomark-rc: error: cannot write " << options.output << "\n";
            return 1;
        }
        if (!options.depfile.empty()) {
            // A single make rule, with each input on its own continued line. ReadFile has already
            // resolved the dependencies; the picture paths are resolved here.
            std::string text = DepfilePath(options.output) + ":";
            for (const std::string& file : preprocessor.Dependencies())
                text += " \\\n  " + DepfilePath(file);
            for (const std::string& file : parser.Pictures())
                text += " \\\n  " + DepfilePath(AbsolutePath(file));
            text += "\n";
            if (!WriteFile(options.depfile, text)) {
                std::cerr << "quillomark-rc: error: cannot write " << options.depfile << "\n";
                return 1;
            }
        }
    } catch (const CCompileError& error) {
        std::cerr << error.File() << "(" << error.Line() << "): error: " << error.what() << "\n";
        // An output left from an earlier run could look up to date to the build; without it the
        // next build has to run this step again.
        std::remove(options.output.c_str());
        return 1;
    }
    return 0;
}
